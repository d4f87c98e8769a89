#include "platform/web/WebControls.h"

namespace qd::web {

namespace {
using A = ControlAction;
using F = TSimForm;
}  // namespace

// clang-format off
const std::vector<WebControl>& WebControls() {
    static const std::vector<WebControl> controls = {
        // The keypad.
        {"EscKey", A::Click, &F::EscKeyClick, nullptr, "ESC (Esc)", {"Escape"}},
        {"LeftKey", A::Click, &F::LeftKeyClick, nullptr,
         "RESET: moves the blinking cursor one digit to the right, resets a fault "
         "(Right arrow; Left arrow or Backspace also work)",
         {"ArrowRight", "ArrowLeft", "Backspace"}},
        {"EnterKey", A::Click, &F::EnterKeyClick, nullptr, "ENTER (Enter)", {"Enter"}},
        {"RunKey", A::Click, &F::RunKeyClick, nullptr, "RUN (F5)", {"F5"}},
        {"UpKey", A::Click, &F::UpKeyClick, nullptr, "UP (Up arrow)", {"ArrowUp"}},
        {"StopKey", A::Click, &F::StopKeyClick, nullptr, "STOP (F6)", {"F6"}},
        {"LOREKEY", A::Click, &F::LOREKEYClick, nullptr, "LO/RE (F7)", {"F7"}},
        {"Downkey", A::Click, &F::DownkeyClick, nullptr, "DOWN (Down arrow)", {"ArrowDown"}},
        {"BitBtn6", A::Click, &F::BitBtn6Click, nullptr, "Show Info / Terminals / Faceplate", {}},
        // Power, motor load and the terminal board.
        {"MainPower", A::Toggle, nullptr, nullptr, "Click to switch the drive's main power on or off", {}},
        {"MotorCurrent", A::Knob, nullptr, nullptr,
         "Motor load current in percent of rated: drag or turn the mouse wheel", {}},
        {"MotorTorque", A::Knob, nullptr, nullptr,
         "Load torque in percent of rated: drag or turn the mouse wheel", {}},
        {"S1", A::Toggle, nullptr, nullptr, "Digital input S1: click to close or open", {}},
        {"S2", A::Toggle, nullptr, nullptr, "Digital input S2: click to close or open", {}},
        {"S3", A::Toggle, nullptr, nullptr, "Digital input S3: click to close or open", {}},
        {"S4", A::Toggle, nullptr, nullptr, "Digital input S4: click to close or open", {}},
        {"S5", A::Toggle, nullptr, nullptr, "Digital input S5: click to close or open", {}},
        {"S6", A::Toggle, nullptr, nullptr, "Digital input S6: click to close or open", {}},
        {"S7", A::Toggle, nullptr, nullptr, "Digital input S7: click to close or open", {}},
        {"BASEBLOCK_EXT", A::Toggle, nullptr, nullptr, "Hardwire Baseblock", {}},
        {"A1POT", A::Knob, nullptr, nullptr, "Analog input A1, 0 to 10 V: drag or turn the mouse wheel", {}},
        {"A2POT", A::Knob, nullptr, nullptr, "Analog input A2, 0 to 10 V: drag or turn the mouse wheel", {}},
        {"RPINPUT", A::Slider, nullptr, nullptr, "Pulse train input RP, 0 to 100 %: drag the slider", {}},
        {"TerminalVersion", A::Check, &F::TerminalVersionClick, nullptr, "Show the alternate terminal board", {}},
        {"URL", A::Click, &F::btnHomePageClick, nullptr, "Click here to visit our website", {}},
        // Fault and Alarms.
        {"Fault_List", A::Select, &F::Fault_ListChange, nullptr, "Choose the fault to simulate", {}},
        {"FaultButton", A::Click, &F::FaultButtonClick, nullptr, "Click here to simulate fault", {}},
        {"Alarm_List", A::Select, &F::Alarm_ListChange, nullptr, "Choose the alarm to simulate", {}},
        {"AlarmButton", A::Hold, &F::AlarmButtonMouseDown, &F::AlarmButtonMouseUp,
         "Hold button to simulate alarm", {}},
        {"Opr_Alarm_List", A::Select, &F::Opr_Alarm_ListChange, nullptr,
         "Choose the operation error to simulate", {}},
        {"OprAlarmButton", A::Hold, &F::OprAlarmButtonMouseDown, &F::OprAlarmButtonMouseUp,
         "Hold button to simulate the operation error", {}},
        {"Autotune_Fault", A::Select, &F::Autotune_FaultChange, nullptr,
         "Choose the auto-tuning error to simulate", {}},
        {"AutotuneButton", A::Click, &F::AutotuneButtonClick, nullptr,
         "Click here to simulate the tuning error", {}},
        {"RJ45_OPEN", A::Click, &F::RJ45_OPENClick, nullptr, "Click to close", {}},
        {"RJ45_CLOSED", A::Click, &F::RJ45_CLOSEDClick, nullptr, "Click to open", {}},
        // The Help tab: each icon does what the link of its row does.
        {"URL1", A::Click, &F::PDFClick, nullptr, "Open the Quick Start Guide (PDF)", {}},
        {"URL1Icon", A::Click, &F::PDFClick, nullptr, "Open the Quick Start Guide (PDF)", {}},
        {"URL4", A::Click, &F::PDFClick2, nullptr, "Open the Cheat Sheet (PDF)", {}},
        {"URL4Icon", A::Click, &F::PDFClick2, nullptr, "Open the Cheat Sheet (PDF)", {}},
        {"URL5", A::Click, &F::PDFClick3, nullptr, "Open the Technical Manual (PDF)", {}},
        {"URL5Icon", A::Click, &F::PDFClick3, nullptr, "Open the Technical Manual (PDF)", {}},
        {"URL2", A::Click, &F::HelpClick, nullptr, "Open the program's help", {}},
        {"URL2Icon", A::Click, &F::HelpClick, nullptr, "Open the program's help", {}},
        // Menu commands.
        {"dxBarButton2Click", A::Menu, &F::dxBarButton2Click, nullptr, "", {}},
        {"HelpClick", A::Menu, &F::HelpClick, nullptr, "", {"F1"}},
        {"SimInfoClick", A::Menu, &F::SimInfoClick, nullptr, "", {}},
        {"PDFClick", A::Menu, &F::PDFClick, nullptr, "", {}},
        {"PDFClick2", A::Menu, &F::PDFClick2, nullptr, "", {}},
        {"PDFClick3", A::Menu, &F::PDFClick3, nullptr, "", {}},
        {"btnHomePageClick", A::Menu, &F::btnHomePageClick, nullptr, "", {}},
        {"btnAboutUsClick", A::Menu, &F::btnAboutUsClick, nullptr, "", {}},
    };
    return controls;
}

const std::vector<WebMenu>& WebMenus() {
    // No Exit or update check: on the web they would offer what the page
    // cannot do. Program Setup keeps its start-up choices.
    static const std::vector<WebMenu> menus = {
        {"File", {
            {"dxBarButton2Click", "Program Setup", ""},
        }},
        {"Help", {
            {"HelpClick", "Help contents", "F1"},
            {"SimInfoClick", "Simulator Information", ""},
            {"", "", ""},
            {"PDFClick", "QD720 Quick Start Guide (PDF)", ""},
            {"PDFClick2", "QD720 Cheat Sheet (PDF)", ""},
            {"PDFClick3", "QD720 Technical Manual (PDF)", ""},
            {"", "", ""},
            {"btnHomePageClick", "Torvane Home page", ""},
            {"", "", ""},
            {"btnAboutUsClick", "About", ""},
        }},
    };
    return menus;
}
// clang-format on

const WebControl* FindWebControl(const std::string& name) {
    for (const WebControl& c : WebControls())
        if (name == c.name) return &c;
    return nullptr;
}

const char* ActionName(ControlAction action) {
    switch (action) {
    case A::Click: return "click";
    case A::Hold: return "hold";
    case A::Toggle: return "toggle";
    case A::Check: return "check";
    case A::Knob: return "knob";
    case A::Slider: return "slider";
    case A::Select: return "select";
    case A::Menu: return "menu";
    }
    return "";
}

bool OmittedOnTheWeb(const std::string& name) {
    return name == "URL3" || name == "URL3Icon" || name == "URL3Text" || name == "STATUSPANEL4";
}

Switch* FindSwitch(TSimForm& form, const std::string& name) {
    if (name == form.MainPower.name) return &form.MainPower;
    if (name == form.BASEBLOCK_EXT.name) return &form.BASEBLOCK_EXT;
    for (Switch* s : form.Inputs())
        if (name == s->name) return s;
    return nullptr;
}

Knob* FindKnob(TSimForm& form, const std::string& name) {
    for (Knob* k : {&form.A1POT, &form.A2POT, &form.RPINPUT, &form.MotorCurrent, &form.MotorTorque})
        if (name == k->name) return k;
    return nullptr;
}

ComboBox* FindList(TSimForm& form, const std::string& name) {
    for (ComboBox* l : {&form.Fault_List, &form.Alarm_List, &form.Opr_Alarm_List, &form.Autotune_Fault})
        if (name == l->name) return l;
    return nullptr;
}

}  // namespace qd::web
