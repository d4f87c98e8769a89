#include "script/Snapshot.h"

#include <string>
#include <utility>

namespace qd::script {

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
    if (segments == 0) return ' ';
    for (const auto& [code, glyph] : table)
        if (code == segments) return glyph;
    return '?';
}

namespace {

template <typename T, typename F>
Json ArrayOf(const T& items, F f) {
    std::vector<Json> out;
    for (const auto* item : items) out.push_back(f(*item));
    return Json(out);
}

std::string DisplayText(TSimForm& form, bool honourDark) {
    std::string s;
    const auto digits = form.Digits();
    const auto points = form.Points();
    for (size_t i = 0; i < digits.size(); ++i) {
        s += honourDark && digits[i]->dark ? ' ' : GlyphOf(digits[i]->segments);
        if (points[i]->lit) s += '.';
    }
    return s;
}

}  // namespace

Json TakeSnapshot(TSimForm& form) {
    const DriveState& s = form.data->state;
    std::vector<Json> blink;
    for (bool b : form.display.blink) blink.push_back(Flag(b));

    Json lamps = {{"ALM", Flag(form.ALMLED.lit)}, {"REV", Flag(form.REVLED.lit)},
                  {"DRV", Flag(form.DRVLED.lit)}, {"FOUT", Flag(form.FOUTLED.lit)},
                  {"RUN", Flag(form.RUNLED.lit)}, {"LORE", Flag(form.LOCAL_REMOTE_LED.lit)}};

    Json outputs = {{"MA", Flag(form.MA.lit)},
                    {"MB", Flag(form.MB.lit)},
                    {"P1", Flag(form.P1.lit)},
                    {"P2", Flag(form.P2.lit)},
                    {"AM", Num(form.AMOUTPUT.value)},
                    {"MP", Num(form.MPOUTPUT.value)},
                    {"AMpowered", Flag(form.AMOUTPUT.powered)},
                    {"MPpowered", Flag(form.MPOUTPUT.powered)},
                    {"RPM", Num(form.RPM.value)},
                    {"fan", Flag(form.MOTOR.running)}};

    return {
        {"type", "snapshot"},
        {"t", Num(static_cast<double>(form.clock.Now()))},
        {"state", Num(form.panel.state)},
        {"segments",
         ArrayOf(form.Digits(), [](const SevenSegmentChar& d) { return Num(d.segments); })},
        {"dark", ArrayOf(form.Digits(), [](const SevenSegmentChar& d) { return Flag(d.dark); })},
        {"points", ArrayOf(form.Points(), [](const Lamp& l) { return Flag(l.lit); })},
        {"blink", Json(blink)},
        {"display", Json(DisplayText(form, true))},
        {"text", Json(DisplayText(form, false))},
        {"lamps", lamps},
        {"status", Json(form.StatusLabel.text)},
        {"info", Json(form.InfoLabel.text)},
        {"current2", Json(form.Output_current2.text)},
        {"outputs", outputs},
        {"editValue", Num(form.panel.editValue)},
        {"digitCursor", Num(form.panel.digitCursor)},
        {"keyLock", Flag(form.panel.keyLock)},
        {"verifyCount", Num(form.panel.verifyCount)},
        {"outputFrequency", Num(s.outputFrequency)},
        {"frequencyReference", Num(s.frequencyReference)},
        {"motorFrequency", Num(s.motorFrequency)},
        {"outputCurrent", Num(s.outputCurrent)},
        {"outputVoltage", Num(s.outputVoltage)},
        {"outputTorque", Num(s.outputTorque)},
        {"overloadEstimate", Num(form.sim.overloadEstimate)},
        {"runningForward", Flag(s.runningForward)},
        {"runningReverse", Flag(s.runningReverse)},
        {"runFlashing", Flag(form.sim.runFlashing)},
        {"runBlocked", Flag(s.runBlocked)},
        {"localMode", Flag(s.localMode)},
        {"reverseSelected", Flag(s.reverseSelected)},
        {"faultLatched", Flag(s.faultLatched)},
        {"faultShown", Flag(s.faultShown)},
        {"errorState", Num(s.errorState)},
        {"errorIndex", Num(s.errorIndex)},
        {"alarmActive", Flag(s.alarmActive)},
        {"alarmShowRequest", Flag(s.alarmShowRequest)},
        {"activeColumn", Num(s.activeColumn)},
        {"lastInitialisation", Num(s.lastInitialisation)}};
}

}  // namespace qd::script
