/*
 * Turns the seven digital inputs into signal bits according to their H1 function codes, judges the
 * three outputs and the U1-12 status word according to H2 codes, and sets the AM and MP analog
 * readouts. ReadTerminalFunctions fills the input and output function tables, using −1 for a
 * missing parameter. DecodeInputs then clears both signal words and conditionBits and rebuilds
 * them from that table and the terminal states. UpdateTerminalOutputs gathers one OutputConditions
 * per cycle and passes it through EvaluateOutput for both the status bits and each output, so an
 * output and its matching status bit follow the same rule.
 */
#include "drive/Terminals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MonitorCatalogue.h"
#include "drive/OutputTimers.h"
#include "drive/ParameterAccess.h"
#include "drive/Sources.h"

namespace qd {

namespace {

constexpr int kDriveEnableInput = 0x6A;

// Maps one H1 setting to a bit. secondWord selects inputSignals2, and the bit is set when the
// terminal state equals whenOn.
struct InputRule {
    int setting;
    bool secondWord;  // inputSignals2
    uint32_t bit;
    bool whenOn;
};

// The lookup stops at the first matching setting. Some settings, such as 0x08 (ON) and 0x17 (OFF),
// share one bit with opposite polarity.
constexpr InputRule kInputRules[] = {
    {0x00, false, signal::kThreeWire, true},     {0x03, false, signal::kMultiStep1, true},
    {0x04, false, signal::kMultiStep2, true},    {0x05, false, signal::kMultiStep3, true},
    {0x32, false, signal::kMultiStep4, true},    {0x06, true, signal2::kJog, true},
    {0x07, false, signal::kAccelTime1, true},    {0x1A, false, signal::kAccelTime2, true},
    {0x08, false, signal::kBaseblock, true},     {0x17, false, signal::kBaseblock, false},
    {0x09, false, signal::kBaseblockNc, false},  {0x0A, true, signal2::kRampHold, true},
    {0x0B, false, signal::kOh2, true},           {0x12, false, signal::kForwardJog, true},
    {0x13, false, signal::kReverseJog, true},    {0x14, false, signal::kFaultReset, true},
    {0x15, false, signal::kEmergencyStop, true}, {0x19, false, signal::kPidDisable, true},
};

float Fout(const OutputConditions& in) {
    return std::fabs(in.outputFrequency);
}
float Fref(const OutputConditions& in) {
    return std::fabs(in.frequencyReference);
}

bool InWindow(float v, float low, float high) {
    return low <= v && v <= high;
}

bool On(const DriveContext& c, int k) {
    return c.form.Inputs()[static_cast<size_t>(k)]->on;
}

}  // namespace

void DecodeInput(bool on, int setting, int terminal, uint32_t& inputSignals,
                 uint32_t& inputSignals2) {
    // Settings 0x20..0x2F raise an external fault only while the terminal is ON, and only for
    // terminals 1..7. Odd settings pass true as the second argument.
    if (setting >= 0x20 && setting <= 0x2F) {
        if (on && terminal >= 1 && terminal <= 7)
            inputSignals2 |= signal2::ExternalFault(terminal, (setting & 1) != 0);
        return;
    }
    // An unset terminal (−1) or an unlisted setting matches no rule and sets nothing.
    for (const InputRule& r : kInputRules) {
        if (r.setting != setting) continue;
        if (on == r.whenOn) (r.secondWord ? inputSignals2 : inputSignals) |= r.bit;
        return;
    }
}

bool EvaluateOutput(int setting, const OutputConditions& in) {
    // Every condition compares magnitudes, so reverse running is judged like forward.
    const float fout = Fout(in);
    const float fref = Fref(in);
    switch (setting) {
        case 0x00:
            return in.running;
        case 0x01:
            return fout < in.minimumFrequency;
        case 0x02:
            // The window comes from the caller, e.g. output 50 with width 2 gives 48..52, and a
            // reference of 49 counts as agreeing.
            return InWindow(fref, in.lower, in.upper) && in.running;
        case 0x03: {
            if (!in.l401Found) return false;
            // Both frequencies must lie within L4-01 ± width, with the low end clipped at 0, e.g.
            // L4-01 30 and width 2 give 28..32.
            const float low = std::max(0.0f, in.l401 - in.agreeWidth);
            const float high = in.l401 + in.agreeWidth;
            return InWindow(fref, low, high) && InWindow(fout, low, high);
        }
        case 0x04:
            return in.l401Found && fout <= std::max(0.0f, in.l401 - in.agreeWidth);
        case 0x05:
            return in.l401Found && fout >= in.l401 + in.agreeWidth;
        case 0x06:
            return in.driveReadyLed;
        case 0x0A:
            return in.localLed;
        case 0x0B:
            return in.torque1Lasting;
        case 0x0E:
            return in.faultLatched;
        case 0x10:
            return in.alarmActive;
        case 0x12:
            return in.timerOutput;
        case 0x13:
            // Output frequency within the reference ± L4-04, with the low end clipped at 0.
            return in.l404Found && InWindow(fout, std::max(0.0f, fref - in.l404), fref + in.l404);
        case 0x14: {
            if (!in.l403Found || !in.l404Found) return false;
            const float low = std::max(0.0f, in.l403 - in.l404);
            const float high = in.l403 + in.l404;
            return InWindow(fref, low, high) && InWindow(fout, low, high);
        }
        case 0x15:
            // These two detections use half of L4-04, e.g. L4-03 40 and L4-04 4 switch 0x15 ON at
            // ≤ 42 and 0x16 ON at ≥ 38.
            return in.l403Found && in.l404Found && fout <= in.l403 + in.l404 / 2;
        case 0x16:
            return in.l403Found && in.l404Found && fout >= std::max(0.0f, in.l403 - in.l404 / 2);
        case 0x17:
            return !in.torque1Lasting;
        case 0x18:
            return in.torque2Lasting;
        case 0x19:
            return !in.torque2Lasting;
        case 0x1A:
            return in.reverseLed;
        case 0x1F:
            return in.errorIndex == 11;
        case 0x37:
            return in.e109Found && fout >= in.e109 && in.running;
        case 0x38:
            return in.driveEnable;
        case 0x3C:
            return !in.localLed;
        // A missing parameter in any case above, an unknown setting or −1 gives OFF.
        default:
            return false;
    }
}

uint16_t DriveStatusBits(const OutputConditions& in, bool faultResetInput) {
    // Each bit is judged as an output set to the same function would be.
    static constexpr int kFunctions[8] = {0x00, 0x01, 0x1A, -1, 0x02, 0x06, 0x10, 0x0E};
    uint16_t bits = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const bool on = bit == 3 ? faultResetInput : EvaluateOutput(kFunctions[bit], in);
        if (on) bits |= static_cast<uint16_t>(1u << bit);
    }
    return bits;
}

bool HardwireBaseblockOpen(const DriveContext& c) {
    // Open when the external contact is off, or, with the alternate board, when S7 is off.
    return !c.form.BASEBLOCK_EXT.on || (c.form.TerminalVersion.checked && !c.form.S7.on);
}

bool InputBaseblock(const DriveContext& c) {
    return (c.sim.inputSignals & (signal::kBaseblock | signal::kBaseblockNc)) != 0;
}

void ReadTerminalFunctions(DriveContext& c) {
    auto inputs = c.form.Inputs();
    for (int k = 0; k < 7; ++k) {
        const FoundValue v = FindParameterValue(c.data, 'H', '1', static_cast<uint16_t>(k + 1));
        c.sim.inputFunctions[static_cast<size_t>(k)] =
            v.found ? static_cast<int>(RoundWhole(v.value)) : -1;
        // The hint takes currentSettingText as it stands right after the lookup, and it is cleared
        // when the H1 setting is missing.
        inputs[static_cast<size_t>(k)]->hint = v.found ? c.data.currentSettingText : "";
    }
    // With the alternate board, S7's hint is replaced because S7 serves as the baseblock contact.
    if (c.form.TerminalVersion.checked) c.form.S7.hint = "Click here to connect/disconnect";
    for (int k = 0; k < 3; ++k) {
        const FoundValue v = FindParameterValue(c.data, 'H', '2', static_cast<uint16_t>(k + 1));
        c.sim.outputFunctions[static_cast<size_t>(k)] =
            v.found ? static_cast<int>(RoundWhole(v.value)) : -1;
    }
}

void DecodeInputs(DriveContext& c) {
    DriveSimulation& m = c.sim;
    // This also clears conditionBits, so any condition bit set earlier in the cycle is lost.
    // ReadTerminalFunctions must have filled inputFunctions before this runs.
    m.inputSignals = m.inputSignals2 = m.conditionBits = 0;
    for (int k = 0; k < 7; ++k) {
        if (!IsMultiFunctionTerminal(c, k)) continue;
        DecodeInput(On(c, k), m.inputFunctions[static_cast<size_t>(k)], k + 1, m.inputSignals,
                    m.inputSignals2);
    }
}

float MonitorPercent(DriveContext& c, long n) {
    // n = 102 gives group digit '1' and number 2, so U1-02. Only the first digit of n / 100 is
    // used.
    const std::string hundreds = std::to_string(n / 100);
    const char groupDigit = hundreds.empty() ? '0' : hundreds[0];
    const auto number = static_cast<uint16_t>(std::abs(n % 100));
    const MonitorValue mv = FindMonitorValue(c.data, 'U', groupDigit, number);
    if (!mv.found) return 0;
    float fullScale = mv.maximum;
    // U1-01 and U1-02 are scaled to E1-04 and U1-06 to E1-05 when present, e.g. U1-02 at 30 with
    // E1-04 60 gives 50%. A zero full scale gives 0.
    if (groupDigit == '1' && (number == 1 || number == 2))
        fullScale = ReadOr(c.data, "E1-04", fullScale);
    if (groupDigit == '1' && number == 6) fullScale = ReadOr(c.data, "E1-05", fullScale);
    if (fullScale == 0) return 0;
    return Finite(mv.value / static_cast<double>(fullScale) * 100.0);
}

void UpdateTerminalOutputs(DriveContext& c) {
    DriveState& s = c.data.state;
    DriveSimulation& m = c.sim;
    auto inputs = c.form.Inputs();

    s.terminalInputBits = 0;
    // All seven raw terminal states, including S7 whatever board is fitted.
    for (int k = 0; k < 7; ++k)
        if (inputs[static_cast<size_t>(k)]->on)
            s.terminalInputBits |= static_cast<uint16_t>(1 << k);

    const FoundValue l402 = Read(c.data, "L4-02");
    // A missing L4-02 keeps the previous width.
    if (l402.found) m.agreeWidth = l402.value;

    // The torque timers and timerOutput are read after this call.
    UpdateOutputTimers(c);

    OutputConditions in;
    in.outputFrequency = s.outputFrequency;
    in.frequencyReference = s.frequencyReference;
    in.running = s.runningForward || s.runningReverse;
    in.minimumFrequency = m.minimumFrequency;
    in.agreeWidth = m.agreeWidth;
    // The speed-agreement window is centred on the output frequency, with its low end clipped at
    // 0.
    in.lower = std::max(0.0f, std::fabs(s.outputFrequency) - m.agreeWidth);
    in.upper = std::fabs(s.outputFrequency) + m.agreeWidth;
    const FoundValue l401 = Read(c.data, "L4-01"), l403 = Read(c.data, "L4-03"),
                     l404 = Read(c.data, "L4-04"), e109 = Read(c.data, "E1-09");
    in.l401Found = l401.found, in.l401 = l401.value;
    in.l403Found = l403.found, in.l403 = l403.value;
    in.l404Found = l404.found, in.l404 = l404.value;
    in.e109Found = e109.found, in.e109 = e109.value;
    in.driveReadyLed = c.form.DRVLED.lit;
    in.localLed = c.form.LOCAL_REMOTE_LED.lit;
    in.reverseLed = c.form.REVLED.lit;
    in.faultLatched = s.faultLatched;
    in.alarmActive = s.alarmActive;
    in.errorIndex = s.errorIndex;
    in.torque1Lasting = m.torqueTimers[0].done;
    in.torque2Lasting = m.torqueTimers[2].done;
    in.timerOutput = m.timerOutput;
    // Drive enable is true if any participating terminal with function 0x6A is ON.
    for (int k = 0; k < 7; ++k)
        if (IsMultiFunctionTerminal(c, k) &&
            m.inputFunctions[static_cast<size_t>(k)] == kDriveEnableInput && On(c, k))
            in.driveEnable = true;

    s.statusBits = DriveStatusBits(in, (m.inputSignals & signal::kFaultReset) != 0);

    s.terminalOutputBits = 0;
    static constexpr uint16_t kBits[3] = {1, 2, 4};
    for (int k = 0; k < 3; ++k)
        if (EvaluateOutput(m.outputFunctions[static_cast<size_t>(k)], in))
            s.terminalOutputBits |= kBits[k];

    c.form.MA.lit = (s.terminalOutputBits & 1) != 0;
    // MB always shows the opposite of MA.
    c.form.MB.lit = !c.form.MA.lit;
    c.form.P1.lit = (s.terminalOutputBits & 2) != 0;
    c.form.P2.lit = (s.terminalOutputBits & 4) != 0;

    const FoundValue h401 = Read(c.data, "H4-01");
    if (h401.found) {
        // A monitor at 100% gives 10 V. H4-02 then scales it as a percentage and H4-03 adds a
        // bias, e.g. 50% with 100 and 0 gives 5. If either is missing, AMOUTPUT keeps its last
        // value.
        const double volts = MonitorPercent(c, RoundWhole(h401.value)) * 10.0 / 100.0;
        const FoundValue h402 = Read(c.data, "H4-02"), h403 = Read(c.data, "H4-03");
        if (h402.found && h403.found)
            c.form.AMOUTPUT.value = Finite(volts * h402.value / 100.0 + h403.value);
    }
    const FoundValue h606 = Read(c.data, "H6-06"), h607 = Read(c.data, "H6-07");
    // MP is the monitor percentage times H6-07 / 100, e.g. 50% with H6-07 1440 gives 720. It is 0
    // when H6-06 or H6-07 is missing.
    c.form.MPOUTPUT.value =
        h606.found && h607.found
            ? Finite(MonitorPercent(c, RoundWhole(h606.value)) * h607.value / 100.0)
            : 0;
}

}  // namespace qd
