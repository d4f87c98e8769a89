// What the page reads: the layout, controls and menus once, the state every frame.
#include <array>

#include "app/ControlTips.h"
#include "app/HelpWindows.h"
#include "app/WindowLayout.h"
#include "operator/SegmentDisplay.h"
#include "platform/web/WebControls.h"
#include "platform/web/WebSimulator.h"
#include "script/Snapshot.h"

namespace qd::web {

using script::Json;
using script::Num;

namespace {

// Indexes the names by the kind's underlying value: value 6 gives "Digit". A value past the 25
// names gives an empty string instead of reading beyond the array.
const char* KindName(LayoutKind kind) {
    static constexpr std::array<const char*, 25> names = {
        "Housing",  "Panel",    "Area",    "Tabs",           "Page",   "Caption", "Digit",
        "RoundLamp", "RectLamp", "Key",    "Button",         "Rocker", "SwitchLamp", "Toggle",
        "Knob",     "Slider",   "Readout", "SegmentReadout", "Motor",  "Picture", "Text",
        "List",     "CheckBox", "Link",    "Icon"};
    const auto i = static_cast<size_t>(kind);
    return i < names.size() ? names[i] : "";
}

// The Help tab's link captions and descriptions are the shell's rows.
std::string CaptionOf(TSimForm& form, const LayoutItem& row) {
    // Help tab rows are checked in order, and the first match wins. A row named exactly as a help
    // link's form member takes that help row's caption, and one named as the link plus "Text"
    // takes its description; any other row keeps its layout caption.
    const std::string name = row.name;
    for (const HelpTabRow& r : HelpTabRows()) {
        const std::string link = (form.*(r.link)).name;
        if (name == link) return r.caption;
        if (name == link + "Text") return r.description;
    }
    return row.caption;
}

// A hint is not included here; the callers put label hints into the shared hints object.
Json Text(const Label& l) {
    Json j = {{"text", l.text}, {"visible", l.visible}, {"color", l.color}};
    return j;
}

}  // namespace

// Rows that OmittedOnTheWeb names are skipped. Without a form, each row gets its static layout
// caption instead of the Help tab texts.
std::string WebSimulator::layout() const {
    Json rows = Json::array();
    TSimForm* f = program_.form.get();
    for (const LayoutItem& row : MainWindowLayout()) {
        if (OmittedOnTheWeb(row.name)) continue;
        const LayoutRect c = ClientRectOf(row);
        rows.push_back({{"name", row.name},
                        {"kind", KindName(row.kind)},
                        {"parent", row.parent},
                        {"x", row.rect.x},
                        {"y", row.rect.y},
                        {"w", row.rect.w},
                        {"h", row.rect.h},
                        {"cx", c.x},
                        {"cy", c.y},
                        {"caption", f ? CaptionOf(*f, row) : std::string(row.caption)},
                        {"fontPx", row.fontPx},
                        {"bold", (row.style & kBold) != 0},
                        {"centred", (row.style & kCentred) != 0},
                        {"wrapped", (row.style & kWrapped) != 0},
                        {"white", (row.style & kWhite) != 0},
                        {"page", TabPageOf(row)},
                        {"tip", std::string(ControlTip(row.name))}});
    }
    // The readouts in seven segments draw their digits through the display's font.
    Json font = Json::object();
    // The eleven characters 0 to 9 and "-" are keyed by themselves, each with its CharacterCode.
    for (char c : std::string("0123456789-")) font[std::string(1, c)] = CharacterCode(c);
    return script::Dump(
        {{"width", kDesignWidth}, {"height", kDesignHeight}, {"rows", rows}, {"font", font}});
}

std::string WebSimulator::controls() const {
    Json all = Json::object();
    for (const WebControl& c : WebControls()) {
        // Menu commands are left out here because menus() reports them with their captions and
        // keys.
        if (c.action == ControlAction::Menu) continue;
        Json keys = Json::array();
        for (const char* k : c.keys) keys.push_back(k);
        all[c.name] = {{"action", ActionName(c.action)},
                       {"tip", std::string(ControlTip(c.name))},
                       {"keys", keys}};
    }
    return script::Dump(all);
}

std::string WebSimulator::menus() const {
    Json all = Json::array();
    for (const WebMenu& m : WebMenus()) {
        Json items = Json::array();
        for (const WebMenuItem& i : m.items) {
            // An item with an empty name stands for a separator.
            if (!*i.name)
                items.push_back({{"separator", true}});
            else
                items.push_back({{"name", i.name}, {"caption", i.caption}, {"key", i.key}});
        }
        all.push_back({{"menu", m.caption}, {"items", items}});
    }
    return script::Dump(all);
}

std::string WebSimulator::items(const std::string& name) const {
    TSimForm* f = program_.form.get();
    const ComboBox* list = f ? FindList(*f, name) : nullptr;
    // A missing form or an unknown list name gives an empty array rather than an error.
    return script::Dump(list ? Json(list->items) : Json::array());
}

std::string WebSimulator::state() const {
    TSimForm* f = program_.form.get();
    // Without a form only "halted" is present, so the page must check it before reading any other
    // key.
    if (!f) return script::Dump({{"halted", true}});
    Json digits = Json::object();
    for (const SevenSegmentChar* d : f->Digits())
        digits[d->name] = {{"segments", d->segments},
                           {"dark", d->dark},
                           {"glyph", std::string(1, script::GlyphOf(d->segments))}};
    Json lamps = Json::object(), hints = Json::object();
    const Lamp* lampList[] = {&f->DSP1,   &f->DSP2,   &f->DSP3,    &f->DSP4,   &f->DSP5,
                              &f->ALMLED, &f->REVLED, &f->FOUTLED, &f->DRVLED, &f->RUNLED,
                              &f->LOCAL_REMOTE_LED, &f->MA, &f->MB, &f->P1, &f->P2};
    for (const Lamp* l : lampList) {
        // A hint is added only when it is non-empty. Lamps, switches, labels and lists share one
        // "hints" object keyed by control name.
        lamps[l->name] = l->lit;
        if (!l->hint.empty()) hints[l->name] = l->hint;
    }
    Json switches = Json::object();
    for (const Switch* s : {&f->MainPower, &f->S1, &f->S2, &f->S3, &f->S4, &f->S5, &f->S6,
                            &f->S7, &f->BASEBLOCK_EXT}) {
        switches[s->name] = s->on;
        if (!s->hint.empty()) hints[s->name] = s->hint;
    }
    Json knobs = Json::object();
    for (const Knob* k : {&f->A1POT, &f->A2POT, &f->RPINPUT, &f->MotorCurrent, &f->MotorTorque})
        knobs[k->name] = {{"min", Num(k->minimum)}, {"max", Num(k->maximum)},
                          {"position", Num(k->position)}};
    Json readouts = Json::object();
    for (const Readout* r : {&f->RPM, &f->AMOUTPUT, &f->MPOUTPUT})
        readouts[r->name] = {{"value", Num(r->value)}, {"powered", r->powered}};
    Json labels = Json::object();
    for (const Label* l : {&f->StatusLabel, &f->InfoLabel, &f->InfoMainLabel, &f->Output_current2}) {
        labels[l->name] = Text(*l);
        if (!l->hint.empty()) hints[l->name] = l->hint;
    }
    Json lists = Json::object();
    for (const ComboBox* l : {&f->Fault_List, &f->Alarm_List, &f->Opr_Alarm_List, &f->Autotune_Fault}) {
        lists[l->name] = {{"index", l->itemIndex}};
        if (!l->hint.empty()) hints[l->name] = l->hint;
    }
    Json pictures = Json::object();
    for (const Picture* p : {&f->USA_Term, &f->EuroTerminal, &f->RJ45_OPEN, &f->RJ45_CLOSED,
                             &f->Connector, &f->FacePlate, &f->Shape8, &f->Shape9})
        pictures[p->name] = p->visible;
    Json links = Json::object();
    for (const Link* l : {&f->URL, &f->URL1, &f->URL2, &f->URL4, &f->URL5})
        links[l->name] = {{"caption", l->caption}, {"target", l->target}};
    Json state = {{"now", f->clock.Now()},
                  {"halted", f->halted || platform_.fatalStopped},
                  {"caption", f->caption},
                  {"digits", digits},
                  {"lamps", lamps},
                  {"hints", hints},
                  {"switches", switches},
                  {"knobs", knobs},
                  {"readouts", readouts},
                  {"labels", labels},
                  {"lists", lists},
                  {"pictures", pictures},
                  {"checks", {{"TerminalVersion", f->TerminalVersion.checked}}},
                  {"motor", {{"running", f->MOTOR.running}, {"interval", f->MOTOR.interval}}},
                  {"links", links}};
    return script::Dump(state);
}

}  // namespace qd::web
