/*
 * Holds the main window's layout in one static table and answers lookups on it. FindLayoutItem
 * scans the table by name. ClientRectOf and TabPageOf walk from a row up through its parent names
 * until a name matches no row. For top-level rows that name is "". TabPageOf numbers pages by the
 * order of the Page rows in the table. The zoom helpers step through kZoomSteps and keep the
 * choice in the registry under PRG\ZOOM. Bad stored values fall back to kZoomFit.
 */
#include "app/WindowLayout.h"

#include <algorithm>

#include "app/Registry.h"

namespace qd {

namespace {

using K = LayoutKind;
// Short aliases keep the rows on one line each. Styles combine bitwise; for example B | C | Wh is
// 1 | 2 | 8 = 11. Each row's rect is relative to its parent's rect, so a parent row must exist
// under exactly the name given.
constexpr unsigned B = kBold, C = kCentred, W = kWrapped, Wh = kWhite;

// clang-format off
const std::vector<LayoutItem> kRows = {
    // The keypad.
    {"Keypad", K::Housing, "", {8, 8, 336, 644}, "", 0, 0},
    {"KeypadTitle", K::Caption, "Keypad", {0, 6, 336, 18}, "Control Panel", 12, B | C | Wh},
    {"DIS1", K::Digit, "Keypad", {30, 42, 44, 72}, "", 0, 0},
    {"DIS2", K::Digit, "Keypad", {86, 42, 44, 72}, "", 0, 0},
    {"DIS3", K::Digit, "Keypad", {142, 42, 44, 72}, "", 0, 0},
    {"DIS4", K::Digit, "Keypad", {198, 42, 44, 72}, "", 0, 0},
    {"DIS5", K::Digit, "Keypad", {254, 42, 44, 72}, "", 0, 0},
    {"DSP1", K::RoundLamp, "Keypad", {75, 106, 8, 8}, "", 0, 0},
    {"DSP2", K::RoundLamp, "Keypad", {131, 106, 8, 8}, "", 0, 0},
    {"DSP3", K::RoundLamp, "Keypad", {187, 106, 8, 8}, "", 0, 0},
    {"DSP4", K::RoundLamp, "Keypad", {243, 106, 8, 8}, "", 0, 0},
    {"DSP5", K::RoundLamp, "Keypad", {299, 106, 8, 8}, "", 0, 0},
    {"ALMLED", K::RectLamp, "Keypad", {26, 138, 62, 20}, "ALM", 11, B | C},
    {"REVLED", K::RectLamp, "Keypad", {100, 138, 62, 20}, "REV", 11, B | C},
    {"DRVLED", K::RectLamp, "Keypad", {174, 138, 62, 20}, "DRV", 11, B | C},
    {"FOUTLED", K::RectLamp, "Keypad", {248, 138, 62, 20}, "FOUT", 11, B | C},
    {"EscKey", K::Key, "Keypad", {20, 172, 92, 48}, "ESC", 13, B | C},
    {"LeftKey", K::Key, "Keypad", {122, 172, 92, 48}, "RESET", 13, B | C},
    {"EnterKey", K::Key, "Keypad", {224, 172, 92, 48}, "ENTER", 13, B | C},
    {"RunKey", K::Key, "Keypad", {20, 228, 92, 48}, "RUN", 13, B | C},
    {"UpKey", K::Key, "Keypad", {122, 228, 92, 48}, "UP", 13, B | C},
    {"StopKey", K::Key, "Keypad", {224, 228, 92, 48}, "STOP", 13, B | C},
    {"LOREKEY", K::Key, "Keypad", {20, 284, 92, 48}, "LO/RE", 13, B | C},
    {"Downkey", K::Key, "Keypad", {122, 284, 92, 48}, "DOWN", 13, B | C},
    {"RUNLED", K::RoundLamp, "RunKey", {8, 8, 12, 12}, "", 0, 0},
    {"LOCAL_REMOTE_LED", K::RoundLamp, "LOREKEY", {8, 8, 12, 12}, "", 0, 0},
    // The lower operator area: information, terminals or faceplate.
    {"LowerArea", K::Area, "Keypad", {12, 344, 312, 290}, "", 0, 0},
    {"BitBtn6", K::Button, "LowerArea", {280, 0, 32, 24}, "\xe2\x86\xbb", 14, C},
    {"Shape8", K::Picture, "LowerArea", {0, 28, 312, 44}, "", 0, 0},
    {"Shape9", K::Picture, "LowerArea", {0, 78, 312, 210}, "", 0, 0},
    {"StatusLabel", K::Text, "LowerArea", {8, 32, 296, 36}, "", 12, W},
    {"InfoLabel", K::Text, "LowerArea", {8, 84, 296, 198}, "", 12, W},
    {"Connector", K::Picture, "LowerArea", {0, 28, 312, 260}, "", 0, 0},
    {"FacePlate", K::Picture, "LowerArea", {0, 28, 312, 260}, "", 0, 0},

    // Main power.
    {"PowerPanel", K::Panel, "", {352, 8, 150, 240}, "", 0, 0},
    {"MainPowerCaption", K::Caption, "PowerPanel", {0, 6, 150, 18}, "Main Power", 12, B | C},
    {"MainPower", K::Rocker, "PowerPanel", {33, 40, 84, 140}, "", 0, 0},
    {"MainPowerOffOn", K::Caption, "PowerPanel", {0, 186, 150, 16}, "Off / On", 11, C},

    // The motor and its load.
    {"MotorPanel", K::Panel, "", {510, 8, 506, 240}, "", 0, 0},
    {"MotorCaption", K::Caption, "MotorPanel", {10, 6, 200, 18}, "Motor Simulation", 12, B},
    {"MOTOR", K::Motor, "MotorPanel", {10, 34, 200, 130}, "", 0, 0},
    {"RPM", K::Readout, "MotorPanel", {20, 178, 180, 42}, " RPM", 22, B},
    {"MotorLoadCaption", K::Caption, "MotorPanel", {224, 6, 272, 18}, "Motor Load", 12, B | C},
    {"MotorCurrentCaption", K::Caption, "MotorPanel", {224, 26, 136, 16}, "Motor Current", 11, C},
    {"OutputTorqueCaption", K::Caption, "MotorPanel", {362, 26, 136, 16}, "Output Torque", 11, C},
    {"MotorCurrent", K::Knob, "MotorPanel", {230, 44, 124, 140}, " %", 10, 0},
    {"MotorTorque", K::Knob, "MotorPanel", {368, 44, 124, 140}, " %", 10, 0},
    {"Output_current2", K::Text, "MotorPanel", {230, 192, 124, 22}, "", 12, B | C},

    // The tabs.
    {"PageControl", K::Tabs, "", {352, 256, 664, 396}, "", 12, 0},
    {"TerminalsPage", K::Page, "PageControl", {2, 26, 660, 368}, "User Terminals", 12, 0},
    {"FaultsPage", K::Page, "PageControl", {2, 26, 660, 368}, "Fault and Alarms", 12, 0},
    {"HelpPage", K::Page, "PageControl", {2, 26, 660, 368}, "Help", 12, 0},

    // User Terminals: the board with its inputs and outputs.
    {"USA_Term", K::Picture, "TerminalsPage", {6, 6, 646, 126}, "", 10, B},
    {"EuroTerminal", K::Picture, "TerminalsPage", {6, 6, 646, 126}, "", 10, B},
    {"S1", K::SwitchLamp, "TerminalsPage", {16, 12, 44, 62}, "S1", 11, B | C | Wh},
    {"S2", K::SwitchLamp, "TerminalsPage", {68, 12, 44, 62}, "S2", 11, B | C | Wh},
    {"S3", K::SwitchLamp, "TerminalsPage", {120, 12, 44, 62}, "S3", 11, B | C | Wh},
    {"S4", K::SwitchLamp, "TerminalsPage", {172, 12, 44, 62}, "S4", 11, B | C | Wh},
    {"S5", K::SwitchLamp, "TerminalsPage", {224, 12, 44, 62}, "S5", 11, B | C | Wh},
    {"S6", K::SwitchLamp, "TerminalsPage", {276, 12, 44, 62}, "S6", 11, B | C | Wh},
    {"S7", K::SwitchLamp, "TerminalsPage", {328, 12, 44, 62}, "S7", 11, B | C | Wh},
    {"BASEBLOCK_EXT", K::SwitchLamp, "TerminalsPage", {384, 12, 72, 76}, "Hardwire Baseblock", 11, B | C | W | Wh},
    {"RelayCaption", K::Caption, "TerminalsPage", {492, 12, 76, 30}, "Relay Output", 10, C | W | Wh},
    {"PhotoCaption", K::Caption, "TerminalsPage", {572, 12, 80, 30}, "Photocoupler Output", 10, C | W | Wh},
    {"MA", K::RoundLamp, "TerminalsPage", {502, 44, 18, 18}, "", 0, 0},
    {"MB", K::RoundLamp, "TerminalsPage", {540, 44, 18, 18}, "", 0, 0},
    {"P1", K::RoundLamp, "TerminalsPage", {586, 44, 18, 18}, "", 0, 0},
    {"P2", K::RoundLamp, "TerminalsPage", {624, 44, 18, 18}, "", 0, 0},
    {"MACaption", K::Caption, "TerminalsPage", {496, 64, 30, 14}, "MA", 10, B | C | Wh},
    {"MBCaption", K::Caption, "TerminalsPage", {534, 64, 30, 14}, "MB", 10, B | C | Wh},
    {"P1Caption", K::Caption, "TerminalsPage", {580, 64, 30, 14}, "P1", 10, B | C | Wh},
    {"P2Caption", K::Caption, "TerminalsPage", {618, 64, 30, 14}, "P2", 10, B | C | Wh},
    // Analog and pulse inputs.
    {"AnalogInputsCaption", K::Caption, "TerminalsPage", {10, 140, 220, 16}, "Analog Inputs", 12, B},
    {"A1Caption", K::Caption, "TerminalsPage", {10, 158, 110, 14}, "A1 (V)", 11, C},
    {"A2Caption", K::Caption, "TerminalsPage", {124, 158, 110, 14}, "A2 (V)", 11, C},
    {"A1POT", K::Knob, "TerminalsPage", {10, 174, 110, 128}, "", 10, 0},
    {"A2POT", K::Knob, "TerminalsPage", {124, 174, 110, 128}, "", 10, 0},
    {"PulseInputCaption", K::Caption, "TerminalsPage", {252, 140, 190, 16}, "Pulse Input", 12, B},
    {"RPINPUT", K::Slider, "TerminalsPage", {252, 176, 190, 30}, "", 0, 0},
    {"RPScale0", K::Caption, "TerminalsPage", {248, 206, 30, 14}, "0", 10, C},
    {"RPScale50", K::Caption, "TerminalsPage", {332, 206, 30, 14}, "50", 10, C},
    {"RPScale100", K::Caption, "TerminalsPage", {416, 206, 30, 14}, "100", 10, C},
    {"SinkSourceSwitch", K::Toggle, "TerminalsPage", {252, 232, 190, 22}, "SINK|SOURCE", 10, B},
    {"VoltageCurrentSwitch", K::Toggle, "TerminalsPage", {252, 258, 190, 22}, "V|I", 10, B},
    {"TerminationSwitch", K::Toggle, "TerminalsPage", {252, 284, 190, 22}, "Off|On", 10, B},
    // Outputs, the board choice, the home page and the update status.
    {"AnalogOutputCaption", K::Caption, "TerminalsPage", {462, 140, 186, 16}, "Analog Output (V)", 11, B},
    {"AMOUTPUT", K::SegmentReadout, "TerminalsPage", {462, 158, 186, 52}, "", 0, 0},
    {"PulseOutputCaption", K::Caption, "TerminalsPage", {462, 218, 186, 16}, "Pulse Output (Hz)", 11, B},
    {"MPOUTPUT", K::SegmentReadout, "TerminalsPage", {462, 236, 186, 52}, "", 0, 0},
    {"TerminalVersion", K::CheckBox, "TerminalsPage", {12, 318, 230, 24}, "Alternate Terminal Board", 12, 0},
    {"URL", K::Link, "TerminalsPage", {252, 318, 200, 24}, "", 12, 0},
    {"STATUSPANEL4", K::Text, "TerminalsPage", {462, 318, 186, 24}, "", 12, B | C},

    // Fault and Alarms: four lists with their buttons, and the operator's connector.
    {"FaultsCaption", K::Caption, "FaultsPage", {12, 14, 300, 18}, "Faults", 12, B},
    {"Fault_List", K::List, "FaultsPage", {12, 34, 440, 28}, "", 12, 0},
    {"FaultButton", K::Button, "FaultsPage", {464, 33, 184, 30}, "Simulate Fault", 12, C},
    {"AlarmsCaption", K::Caption, "FaultsPage", {12, 78, 300, 18}, "Alarms", 12, B},
    {"Alarm_List", K::List, "FaultsPage", {12, 98, 440, 28}, "", 12, 0},
    {"AlarmButton", K::Button, "FaultsPage", {464, 97, 184, 30}, "Hold to Simulate Alarm", 12, C},
    {"OperationErrorsCaption", K::Caption, "FaultsPage", {12, 142, 300, 18}, "Operation Errors", 12, B},
    {"Opr_Alarm_List", K::List, "FaultsPage", {12, 162, 440, 28}, "", 12, 0},
    {"OprAlarmButton", K::Button, "FaultsPage", {464, 161, 184, 30}, "Hold to Simulate Error", 12, C},
    {"TuningErrorsCaption", K::Caption, "FaultsPage", {12, 206, 300, 18}, "Auto-Tuning Errors", 12, B},
    {"Autotune_Fault", K::List, "FaultsPage", {12, 226, 440, 28}, "", 12, 0},
    {"AutotuneButton", K::Button, "FaultsPage", {464, 225, 184, 30}, "Simulate Tuning Error", 12, C},
    {"OperatorConnectorCaption", K::Caption, "FaultsPage", {12, 276, 300, 18}, "Operator Connector", 12, B},
    {"RJ45_OPEN", K::Picture, "FaultsPage", {12, 296, 90, 60}, "", 0, 0},
    {"RJ45_CLOSED", K::Picture, "FaultsPage", {12, 296, 90, 60}, "", 0, 0},

    // Help: one row per manual or command; texts and order are the shell's rows.
    {"URL1Icon", K::Icon, "HelpPage", {12, 14, 34, 44}, "PDF", 0, 0},
    {"URL1", K::Link, "HelpPage", {58, 14, 400, 20}, "", 12, 0},
    {"URL1Text", K::Caption, "HelpPage", {58, 34, 590, 36}, "", 11, W},
    {"URL4Icon", K::Icon, "HelpPage", {12, 80, 34, 44}, "PDF", 0, 0},
    {"URL4", K::Link, "HelpPage", {58, 80, 400, 20}, "", 12, 0},
    {"URL4Text", K::Caption, "HelpPage", {58, 100, 590, 36}, "", 11, W},
    {"URL5Icon", K::Icon, "HelpPage", {12, 146, 34, 44}, "PDF", 0, 0},
    {"URL5", K::Link, "HelpPage", {58, 146, 400, 20}, "", 12, 0},
    {"URL5Text", K::Caption, "HelpPage", {58, 166, 590, 36}, "", 11, W},
    {"URL2Icon", K::Icon, "HelpPage", {12, 212, 34, 44}, "?", 0, 0},
    {"URL2", K::Link, "HelpPage", {58, 212, 400, 20}, "", 12, 0},
    {"URL2Text", K::Caption, "HelpPage", {58, 232, 590, 36}, "", 11, W},
    {"URL3Icon", K::Icon, "HelpPage", {12, 278, 34, 44}, "\xe2\x86\x91", 0, 0},
    {"URL3", K::Link, "HelpPage", {58, 278, 400, 20}, "", 12, 0},
    {"URL3Text", K::Caption, "HelpPage", {58, 298, 590, 36}, "", 11, W},
    // Opens the manuals; never shown.
    {"PDFLINK", K::Link, "HelpPage", {0, 0, 10, 10}, "", 12, 0},
};
// clang-format on

}  // namespace

// Returns the static table itself, valid for the whole run, in the row order front ends create
// views in.
const std::vector<LayoutItem>& MainWindowLayout() {
    return kRows;
}

// A linear scan in which the first row with an equal name wins. No row is named "", so the empty
// parent of a top-level row yields nullptr and ends the parent walks.
const LayoutItem* FindLayoutItem(std::string_view name) {
    for (const LayoutItem& item : kRows)
        if (name == item.name) return &item;
    return nullptr;
}

LayoutRect ClientRectOf(const LayoutItem& item) {
    LayoutRect r = item.rect;
    // Adds each ancestor's offset in turn. Example: RUNLED at (8, 8) sits in RunKey at (20, 228),
    // which sits in Keypad at (8, 8), a top-level row. The result is (36, 244). The walk ends only
    // at a name no row has, so no row may be its own ancestor.
    for (const LayoutItem* p = FindLayoutItem(item.parent); p; p = FindLayoutItem(p->parent)) {
        r.x += p->rect.x;
        r.y += p->rect.y;
    }
    return r;
}

int TabPageOf(const LayoutItem& item) {
    // The walk starts at the item itself, so a Page row reports its own index. Otherwise the
    // nearest Page ancestor is used.
    for (const LayoutItem* p = &item; p; p = FindLayoutItem(p->parent)) {
        if (p->kind != LayoutKind::Page) continue;
        int page = 0;
        // Pages are matched by address, so the row must come from this table, for example via
        // MainWindowLayout or FindLayoutItem. Example: HelpPage is the third Page row, so it and
        // URL1 under it give 2. A key on the keypad reaches no Page and gives -1.
        for (const LayoutItem& row : kRows) {
            if (&row == p) return page;
            if (row.kind == LayoutKind::Page) ++page;
        }
    }
    return -1;
}

int NextZoomStep(double effectivePercent, int direction) {
    // A little slack, so 124.99 % from a fitted window counts as 125 %.
    constexpr double kSlack = 0.5;
    // Example: at 124.99 % zooming in, 125 is not above 125.49, so the result is 150. Zooming out,
    // 100 is below 124.49, so the result is 100. At 112 % the steps are 125 upward and 100
    // downward.
    if (direction > 0) {
        for (int step : kZoomSteps)
            if (step > effectivePercent + kSlack) return step;
        // Nothing lies above the effective zoom plus slack, for example at 200 %, so the top step
        // holds.
        return kZoomSteps.back();
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < effectivePercent - kSlack) return *it;
    // Nothing lies below the effective zoom minus slack, so the result is the lowest step, 100.
    // This holds even from a fitted zoom under 100 %.
    return kZoomSteps.front();
}

int ReadZoomSetting(TCustomRegistry& reg) {
    // A missing value reads as kZoomFit. A stored value that is no step, such as 175 or a negative
    // number, also becomes kZoomFit.
    const int v = reg.ReadInteger("PRG", "ZOOM", kZoomFit);
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), v) != kZoomSteps.end() ? v : kZoomFit;
}

void WriteZoomSetting(TCustomRegistry& reg, int setting) {
    // Stores the value as given. ReadZoomSetting screens it when it is read back.
    reg.WriteInteger("PRG", "ZOOM", setting);
}

}  // namespace qd
