/*
 * Holds the fixed tables the page works from: the operable controls by inventory name, with each
 * one's kind of input, the form handlers it runs and its keyboard keys, and a menu bar built from
 * Menu-kind controls. Both tables are function-local statics, built once on first call and
 * returned by reference for the life of the program, so pointers into them stay valid. Menu items
 * name controls rather than handlers, and FindWebControl turns those names into handlers. The Find
 * lookups search these tables or the form's own members by name and return null when nothing
 * matches, so callers can refuse unknown names.
 */
#include "platform/web/WebControls.h"

namespace qd::web {

namespace {
using A = ControlAction;
using F = TSimForm;
}  // namespace

// clang-format off
const std::vector<WebControl>& WebControls() {
    // FindWebControl returns the first entry whose name matches; the 51 names here are all
    // different, so each name has one answer. Entries with no handler, such as the toggles, knobs
    // and the slider, are changed through setSwitch or setKnob rather than clicked.
    static const std::vector<WebControl> controls = {
        // The keypad.
        {"EscKey", A::Click, &F::EscKeyClick, nullptr, {"Escape"}},
        {"LeftKey", A::Click, &F::LeftKeyClick, nullptr, {"ArrowRight", "ArrowLeft", "Backspace"}},
        {"EnterKey", A::Click, &F::EnterKeyClick, nullptr, {"Enter"}},
        {"RunKey", A::Click, &F::RunKeyClick, nullptr, {"F5"}},
        {"UpKey", A::Click, &F::UpKeyClick, nullptr, {"ArrowUp"}},
        {"StopKey", A::Click, &F::StopKeyClick, nullptr, {"F6"}},
        {"LOREKEY", A::Click, &F::LOREKEYClick, nullptr, {"F7"}},
        {"Downkey", A::Click, &F::DownkeyClick, nullptr, {"ArrowDown"}},
        {"BitBtn6", A::Click, &F::BitBtn6Click, nullptr, {}},
        // Power, motor load and the terminal board.
        {"MainPower", A::Toggle, nullptr, nullptr, {}},
        {"MotorCurrent", A::Knob, nullptr, nullptr, {}},
        {"MotorTorque", A::Knob, nullptr, nullptr, {}},
        {"S1", A::Toggle, nullptr, nullptr, {}},
        {"S2", A::Toggle, nullptr, nullptr, {}},
        {"S3", A::Toggle, nullptr, nullptr, {}},
        {"S4", A::Toggle, nullptr, nullptr, {}},
        {"S5", A::Toggle, nullptr, nullptr, {}},
        {"S6", A::Toggle, nullptr, nullptr, {}},
        {"S7", A::Toggle, nullptr, nullptr, {}},
        {"BASEBLOCK_EXT", A::Toggle, nullptr, nullptr, {}},
        {"A1POT", A::Knob, nullptr, nullptr, {}},
        {"A2POT", A::Knob, nullptr, nullptr, {}},
        {"RPINPUT", A::Slider, nullptr, nullptr, {}},
        {"TerminalVersion", A::Check, &F::TerminalVersionClick, nullptr, {}},
        {"URL", A::Click, &F::btnHomePageClick, nullptr, {}},
        // Fault and Alarms.
        {"Fault_List", A::Select, &F::Fault_ListChange, nullptr, {}},
        {"FaultButton", A::Click, &F::FaultButtonClick, nullptr, {}},
        {"Alarm_List", A::Select, &F::Alarm_ListChange, nullptr, {}},
        {"AlarmButton", A::Hold, &F::AlarmButtonMouseDown, &F::AlarmButtonMouseUp, {}},
        {"Opr_Alarm_List", A::Select, &F::Opr_Alarm_ListChange, nullptr, {}},
        {"OprAlarmButton", A::Hold, &F::OprAlarmButtonMouseDown, &F::OprAlarmButtonMouseUp, {}},
        {"Autotune_Fault", A::Select, &F::Autotune_FaultChange, nullptr, {}},
        {"AutotuneButton", A::Click, &F::AutotuneButtonClick, nullptr, {}},
        {"RJ45_OPEN", A::Click, &F::RJ45_OPENClick, nullptr, {}},
        {"RJ45_CLOSED", A::Click, &F::RJ45_CLOSEDClick, nullptr, {}},
        // The Help tab: each icon does what the link of its row does.
        {"URL1", A::Click, &F::PDFClick, nullptr, {}},
        {"URL1Icon", A::Click, &F::PDFClick, nullptr, {}},
        {"URL4", A::Click, &F::PDFClick2, nullptr, {}},
        {"URL4Icon", A::Click, &F::PDFClick2, nullptr, {}},
        {"URL5", A::Click, &F::PDFClick3, nullptr, {}},
        {"URL5Icon", A::Click, &F::PDFClick3, nullptr, {}},
        {"URL2", A::Click, &F::HelpClick, nullptr, {}},
        {"URL2Icon", A::Click, &F::HelpClick, nullptr, {}},
        // Menu commands.
        {"dxBarButton2Click", A::Menu, &F::dxBarButton2Click, nullptr, {}},
        {"HelpClick", A::Menu, &F::HelpClick, nullptr, {"F1"}},
        {"SimInfoClick", A::Menu, &F::SimInfoClick, nullptr, {}},
        {"PDFClick", A::Menu, &F::PDFClick, nullptr, {}},
        {"PDFClick2", A::Menu, &F::PDFClick2, nullptr, {}},
        {"PDFClick3", A::Menu, &F::PDFClick3, nullptr, {}},
        {"btnHomePageClick", A::Menu, &F::btnHomePageClick, nullptr, {}},
        {"btnAboutUsClick", A::Menu, &F::btnAboutUsClick, nullptr, {}},
    };
    // The static is never rebuilt, so a caller may keep this reference or a pointer to an entry.
    return controls;
}

// Each item is a control name, its caption and a shortcut caption; an item with an empty name is a
// separator. The shortcut text is only shown here: pressing F1 works because of the keys in the
// HelpClick entry of WebControls.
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
    // Linear search comparing the std::string against each const char* by content. A separator's
    // empty name matches no entry, so it yields null.
    for (const WebControl& c : WebControls())
        if (name == c.name) return &c;
    return nullptr;
}

// Gives the lowercase word the page uses for each kind.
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
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "";
}

bool OmittedOnTheWeb(const std::string& name) {
    // Exact, case-sensitive matches only.
    return name == "URL3" || name == "URL3Icon" || name == "URL3Text" || name == "STATUSPANEL4";
}

// Checks the two named switches first, then the form's input switches, comparing each switch's own
// name field. The page's name must therefore equal what the form gives that switch.
Switch* FindSwitch(TSimForm& form, const std::string& name) {
    if (name == form.MainPower.name) return &form.MainPower;
    if (name == form.BASEBLOCK_EXT.name) return &form.BASEBLOCK_EXT;
    for (Switch* s : form.Inputs())
        if (name == s->name) return s;
    return nullptr;
}

Knob* FindKnob(TSimForm& form, const std::string& name) {
    // Only these five can be set. RPINPUT is a Slider in the control table but a Knob here, so
    // setKnob moves it too; any other name gives null.
    for (Knob* k : {&form.A1POT, &form.A2POT, &form.RPINPUT, &form.MotorCurrent, &form.MotorTorque})
        if (name == k->name) return k;
    return nullptr;
}

ComboBox* FindList(TSimForm& form, const std::string& name) {
    // The four drop-down lists. select also needs a WebControl entry of the same name for the
    // handler it runs after the change.
    for (ComboBox* l : {&form.Fault_List, &form.Alarm_List, &form.Opr_Alarm_List, &form.Autotune_Fault})
        if (name == l->name) return l;
    return nullptr;
}

}  // namespace qd::web
