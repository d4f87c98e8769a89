/*
 * Builds the JSON view a script gets of the simulator at one instant. The kFields table of named
 * readers drives both entry points. TakeSnapshot runs every reader in table order, and
 * TakeSnapshotField finds one reader by case-insensitive name and runs only that one. The display
 * fields turn each digit's segment code into a character through GlyphOf and append '.' after a
 * digit whose point is lit. Readers take their values from the form's panel, display and
 * simulation, and from the drive state reached through form.data.
 */
#include "script/Snapshot.h"

#include <cctype>
#include <string>
#include <utility>

namespace qd::script {

// The table is scanned in order and the first equal code wins, so an entry shadows any later entry
// with the same code. A code found nowhere in the table reads as '?'.
char GlyphOf(uint8_t segments) {
    static const std::pair<uint8_t, char> table[] = {
        // Digits, then the hexadecimal letters and the hyphen.
        {63, '0'},
        {6, '1'},
        {91, '2'},
        {79, '3'},
        {102, '4'},
        {109, '5'},
        {125, '6'},
        {7, '7'},
        {127, '8'},
        {103, '9'},
        {119, 'A'},
        {124, 'b'},
        {57, 'C'},
        {94, 'd'},
        {121, 'E'},
        {113, 'F'},
        {64, '-'},
        // Other capitals, then small letters; the first match wins.
        {61, 'G'},
        {118, 'H'},
        {31, 'J'},
        {117, 'K'},
        {56, 'L'},
        {43, 'M'},
        {115, 'P'},
        {49, 'R'},
        {120, 'T'},
        {62, 'U'},
        {106, 'W'},
        {73, 'X'},
        {110, 'Y'},
        {111, 'g'},
        {116, 'h'},
        {5, 'i'},
        {14, 'j'},
        {24, 'l'},
        {85, 'm'},
        {84, 'n'},
        {92, 'o'},
        {107, 'q'},
        {80, 'r'},
        {100, 's'},
        {112, 't'},
        {28, 'u'},
        {29, 'w'},
        {82, 'z'},
    };
    // A digit with no lit segments is a blank, not '?'.
    if (segments == 0) return ' ';
    for (const auto& [code, glyph] : table)
        if (code == segments) return glyph;
    return '?';
}

namespace {

// The items are pointers. f is applied to each pointed-to item, and the results keep the
// container's order.
template <typename T, typename F>
Json ArrayOf(const T& items, F f) {
    std::vector<Json> out;
    for (const auto* item : items) out.push_back(f(*item));
    return Json(out);
}

// The digits and points are indexed together, so Points() must have at least as many entries as
// Digits(). When honourDark is set, a dark digit reads as a space whatever its segments hold. A
// lit point follows its digit, so "1" and "2" with the first point lit give "1.2".
std::string DisplayText(TSimForm& form, bool honourDark) {
    std::string s;
    const auto digits = form.Digits();
    const auto points = form.Points();
    for (size_t i = 0; i < digits.size(); ++i) {
        // "display" passes true and "text" passes false, so the two fields differ only where
        // digits are dark.
        s += honourDark && digits[i]->dark ? ' ' : GlyphOf(digits[i]->segments);
        if (points[i]->lit) s += '.';
    }
    return s;
}

}  // namespace

namespace {

Json Lamps(TSimForm& form) {
    return {{"ALM", Flag(form.ALMLED.lit)}, {"REV", Flag(form.REVLED.lit)},
            {"DRV", Flag(form.DRVLED.lit)}, {"FOUT", Flag(form.FOUTLED.lit)},
            {"RUN", Flag(form.RUNLED.lit)}, {"LORE", Flag(form.LOCAL_REMOTE_LED.lit)}};
}

Json Outputs(TSimForm& form) {
    return {{"MA", Flag(form.MA.lit)},
            {"MB", Flag(form.MB.lit)},
            {"P1", Flag(form.P1.lit)},
            {"P2", Flag(form.P2.lit)},
            {"AM", Num(form.AMOUTPUT.value)},
            {"MP", Num(form.MPOUTPUT.value)},
            {"AMpowered", Flag(form.AMOUTPUT.powered)},
            {"MPpowered", Flag(form.MPOUTPUT.powered)},
            {"RPM", Num(form.RPM.value)},
            {"fan", Flag(form.MOTOR.running)}};
}

// Reads through form.data, so it is valid only while the form holds drive data.
const DriveState& S(TSimForm& f) {
    return f.data->state;
}

// A capture-free lambda converts to the plain function pointer in take, which keeps the whole
// table constant.
struct FieldDef {
    const char* name;
    Json (*take)(TSimForm&);
};

// The snapshot's fields in the order the output lines list them.
const FieldDef kFields[] = {
    {"type", [](TSimForm&) { return Json("snapshot"); }},
    {"t", [](TSimForm& f) { return Num(static_cast<double>(f.clock.Now())); }},
    {"state", [](TSimForm& f) { return Num(f.panel.state); }},
    {"segments",
     [](TSimForm& f) {
         return ArrayOf(f.Digits(), [](const SevenSegmentChar& d) { return Num(d.segments); });
     }},
    {"dark",
     [](TSimForm& f) {
         return ArrayOf(f.Digits(), [](const SevenSegmentChar& d) { return Flag(d.dark); });
     }},
    {"points",
     [](TSimForm& f) { return ArrayOf(f.Points(), [](const Lamp& l) { return Flag(l.lit); }); }},
    {"blink",
     [](TSimForm& f) {
         Json blink = Json::array();
         // The length of this array follows display.blink, not Digits(), unlike the three arrays
         // above it.
         for (bool b : f.display.blink) blink.push_back(Flag(b));
         return blink;
     }},
    {"display", [](TSimForm& f) { return Json(DisplayText(f, true)); }},
    {"text", [](TSimForm& f) { return Json(DisplayText(f, false)); }},
    {"lamps", Lamps},
    {"status", [](TSimForm& f) { return Json(f.StatusLabel.text); }},
    {"info", [](TSimForm& f) { return Json(f.InfoLabel.text); }},
    {"current2", [](TSimForm& f) { return Json(f.Output_current2.text); }},
    {"outputs", Outputs},
    {"editValue", [](TSimForm& f) { return Num(f.panel.editValue); }},
    {"digitCursor", [](TSimForm& f) { return Num(f.panel.digitCursor); }},
    {"keyLock", [](TSimForm& f) { return Flag(f.panel.keyLock); }},
    {"verifyCount", [](TSimForm& f) { return Num(f.panel.verifyCount); }},
    {"outputFrequency", [](TSimForm& f) { return Num(S(f).outputFrequency); }},
    {"frequencyReference", [](TSimForm& f) { return Num(S(f).frequencyReference); }},
    {"motorFrequency", [](TSimForm& f) { return Num(S(f).motorFrequency); }},
    {"outputCurrent", [](TSimForm& f) { return Num(S(f).outputCurrent); }},
    {"outputVoltage", [](TSimForm& f) { return Num(S(f).outputVoltage); }},
    {"outputTorque", [](TSimForm& f) { return Num(S(f).outputTorque); }},
    {"overloadEstimate", [](TSimForm& f) { return Num(f.sim.overloadEstimate); }},
    {"runningForward", [](TSimForm& f) { return Flag(S(f).runningForward); }},
    {"runningReverse", [](TSimForm& f) { return Flag(S(f).runningReverse); }},
    {"runFlashing", [](TSimForm& f) { return Flag(f.sim.runFlashing); }},
    {"runBlocked", [](TSimForm& f) { return Flag(S(f).runBlocked); }},
    {"localMode", [](TSimForm& f) { return Flag(S(f).localMode); }},
    {"reverseSelected", [](TSimForm& f) { return Flag(S(f).reverseSelected); }},
    {"faultLatched", [](TSimForm& f) { return Flag(S(f).faultLatched); }},
    {"faultShown", [](TSimForm& f) { return Flag(S(f).faultShown); }},
    {"errorState", [](TSimForm& f) { return Num(S(f).errorState); }},
    {"errorIndex", [](TSimForm& f) { return Num(S(f).errorIndex); }},
    {"alarmActive", [](TSimForm& f) { return Flag(S(f).alarmActive); }},
    {"alarmShowRequest", [](TSimForm& f) { return Flag(S(f).alarmShowRequest); }},
    {"activeColumn", [](TSimForm& f) { return Num(S(f).activeColumn); }},
    {"lastInitialisation", [](TSimForm& f) { return Num(S(f).lastInitialisation); }},
};

// Letters are compared with tolower. The names match only if both end at the same position, so
// "lamp" does not match "lamps".
bool SameName(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == 0;
}

}  // namespace

Json TakeSnapshot(TSimForm& form) {
    Json snapshot = Json::object();
    // Every reader runs on each call, including the ones that build arrays and display text.
    for (const FieldDef& d : kFields) snapshot[d.name] = d.take(form);
    return snapshot;
}

std::optional<Json> TakeSnapshotField(TSimForm& form, const std::string& name) {
    // This is a linear scan that stops at the first match and reads only that field.
    for (const FieldDef& d : kFields)
        if (SameName(name, d.name)) return d.take(form);
    return std::nullopt;
}

}  // namespace qd::script
