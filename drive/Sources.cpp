/*
 * Works out the frequency reference, the run command and the PID values each control cycle, from
 * parameters, terminal inputs and the analog and pulse inputs. Results go into the drive state
 * (c.data.state) and the simulation (c.sim), which every step shares. SelectBaseReference sets a
 * base reference, then RunCommandFromTerminals, ApplyMultiStepAndJog and ApplyAnalogFunctions may
 * zero, replace or scale it, so the final value depends on the order of these calls. RunPid reads
 * the result. ReadAnalogInputs and ReadSourceSettings supply the analog levels, the A1/A2
 * functions and the PID settings that the other steps read.
 */
#include "drive/Sources.h"

#include <algorithm>
#include <cmath>

#include "drive/ParameterAccess.h"

namespace qd {

namespace {

constexpr int kRunForward = 0x40, kRunReverse = 0x41;
constexpr int kRunForwardNc = 0x42, kRunReverseNc = 0x43;
constexpr int kThreeWireRun = 0x0F;

// Indexes the form's input list without a bounds check; callers pass terminals 0..6.
bool On(const DriveContext& c, int k) {
    return c.form.Inputs()[static_cast<size_t>(k)]->on;
}

// Clamps to plus or minus the magnitude of limit, so a limit of 0 forces the value to 0.
float Limit(float v, float limit) {
    return std::clamp(v, -std::fabs(limit), std::fabs(limit));
}

bool IsTerminalReference(DriveContext& c) {
    const FoundValue b101 = Read(c.data, "B1-01");
    return b101.found && RoundWhole(b101.value) == 1;
}

}  // namespace

// Terminals S1..S6 (k < 6) always take part; S7 (k = 6) takes part only while TerminalVersion is
// unchecked.
bool IsMultiFunctionTerminal(const DriveContext& c, int k) {
    return k < 6 || !c.form.TerminalVersion.checked;
}

void ReadOperatorFlags(DriveContext& c) {
    DriveState& s = c.data.state;
    const FoundValue b101 = Read(c.data, "B1-01");
    // A missing parameter leaves the previous flag as it was.
    if (b101.found) s.referenceFromOperator = RoundWhole(b101.value) == 0;
    const FoundValue b102 = Read(c.data, "B1-02");
    if (b102.found) s.runFromOperator = RoundWhole(b102.value) == 0;
}

void SelectBaseReference(DriveContext& c) {
    DriveState& s = c.data.state;
    const DriveSimulation& m = c.sim;
    // In operator or local mode, D1-01 alone sets the reference, and B1-01 is not consulted.
    if (s.referenceFromOperator || s.localMode) {
        const FoundValue d101 = Read(c.data, "D1-01");
        if (d101.found) s.frequencyReference = d101.value;
        return;
    }
    const FoundValue b101 = Read(c.data, "B1-01");
    if (!b101.found) return;
    const FoundValue e104 = Read(c.data, "E1-04");
    switch (RoundWhole(b101.value)) {
        case 1:
            s.frequencyReference = 0;
            // Case 1 scales A1 by E1-04 when either analog function is 0, e.g. A1 500 and E1-04 60
            // give 30. Otherwise the reference stays 0.
            if (e104.found && (m.a1Function == 0 || m.a2Function == 0))
                s.frequencyReference = Finite(s.analogInputA1 * e104.value / 1000.0);
            break;
        case 4:
            // Without E1-04 the reference takes the value of B1-01 read last.
            s.frequencyReference =
                e104.found ? Finite(m.pulseInputLevel * e104.value / 100.0) : b101.value;
            break;
        default:
            s.frequencyReference = 0;
            break;
    }
}

void RunCommandFromTerminals(DriveContext& c) {
    DriveState& s = c.data.state;
    DriveSimulation& m = c.sim;
    // Cleared first, so the code stays 0 whenever the operator or local mode owns the run command
    // or B1-02 is missing.
    m.runSourceCode = 0;
    if (s.runFromOperator || s.localMode) return;
    const FoundValue b102 = Read(c.data, "B1-02");
    if (!b102.found) return;
    m.runSourceCode = static_cast<int>(RoundWhole(b102.value));
    // Any run source other than 1 zeroes the reference; the run flags are then left untouched.
    if (m.runSourceCode != 1) {
        s.frequencyReference = 0;
        return;
    }
    const auto& f = m.inputFunctions;
    const bool threeWire =
        s.lastInitialisation != 2220 || (m.inputSignals & signal::kThreeWire) != 0;
    if (!threeWire) {
        // Two-wire mode rebuilds both run flags from scratch each call. The normally-open pass
        // runs first, and the normally-closed pass can then only add to its result.
        s.runningForward = s.runningReverse = false;
        for (int k = 0; k < 7; ++k) {
            if (!IsMultiFunctionTerminal(c, k)) continue;
            if (f[k] == kRunForward && On(c, k))
                s.runningForward = true;
            else if (f[k] == kRunReverse && On(c, k))
                s.runningReverse = true;
        }
        for (int k = 0; k < 7; ++k) {
            if (!IsMultiFunctionTerminal(c, k)) continue;
            // A normally-closed run input asserts its direction while its contact is OFF.
            if (f[k] == kRunForwardNc && !On(c, k))
                s.runningForward = true;
            else if (f[k] == kRunReverseNc && !On(c, k))
                s.runningReverse = true;
        }
        return;
    }
    // Three-wire: S1 is the run button, S2 the stop contact; the run latches.
    s.runningReverse = false;
    // Only S1 and S2 are checked here, whatever IsMultiFunctionTerminal says. Forward starts when
    // both carry function 0x0F and are ON, and it holds until S2 opens.
    if (f[0] == kThreeWireRun && On(c, 0) && f[1] == kThreeWireRun && On(c, 1))
        s.runningForward = true;
    if (s.runningForward && f[1] == kThreeWireRun && !On(c, 1)) s.runningForward = false;
}

void ApplyMultiStepAndJog(DriveContext& c) {
    DriveState& s = c.data.state;
    const uint32_t in = c.sim.inputSignals;
    // The four step bits form a binary index, e.g. step 1 and step 3 ON give 1 + 4 = 5, which
    // selects D1-06. Index 0 keeps the current reference.
    const int index = ((in & signal::kMultiStep1) ? 1 : 0) + ((in & signal::kMultiStep2) ? 2 : 0) +
                      ((in & signal::kMultiStep3) ? 4 : 0) + ((in & signal::kMultiStep4) ? 8 : 0);
    if (index > 0) {
        const FoundValue step =
            FindParameterValue(c.data, 'D', '1', static_cast<uint16_t>(index + 1));
        if (step.found) s.frequencyReference = step.value;
    }
    const FoundValue jog = Read(c.data, "D1-17");
    // Without D1-17, no jog input has any effect.
    if (!jog.found) return;
    if (c.sim.inputSignals2 & signal2::kJog) s.frequencyReference = jog.value;
    if (in & signal::kForwardJog) {
        s.frequencyReference = jog.value;
        s.runningForward = true;
        s.runningReverse = false;
    }
    // Checked after the forward jog, so with both jog inputs ON the reverse jog wins.
    if (in & signal::kReverseJog) {
        s.frequencyReference = jog.value;
        s.runningForward = false;
        s.runningReverse = true;
    }
}

void ApplyAnalogFunctions(DriveContext& c) {
    // Acts only when B1-01 is 1.
    if (!IsTerminalReference(c)) return;
    DriveState& s = c.data.state;
    const DriveSimulation& m = c.sim;
    // An A1 function of 1 zeroes the reference and skips the A2 gain branch.
    if (m.a1Function == 1) {
        s.frequencyReference = 0;
    } else if (m.a2Function == 1) {
        // The A2 gain scales the reference by A2/1000, e.g. A2 500 halves it.
        s.frequencyReference =
            Limit(Finite(s.frequencyReference * s.analogInputA2 / 1000.0), m.maximumFrequency);
    }
    // The A2 bias adds maximum × A2/1000, e.g. maximum 60 and A2 250 add 15, clamped to plus or
    // minus the maximum.
    if (m.a2Function == 0) {
        s.frequencyReference =
            Limit(Finite(m.maximumFrequency * s.analogInputA2 / 1000.0 + s.frequencyReference),
                  m.maximumFrequency);
    }
}

void RunPid(DriveContext& c) {
    const DriveState& s = c.data.state;
    DriveSimulation& m = c.sim;
    // This gate uses pidMode, not pidActive, so disabling PID through an input does not zero these
    // values here.
    if (m.pidMode == 0) {
        m.pidSetpoint = m.pidOutput = m.pidFeedback = m.pidDeviation = 0;
        return;
    }
    // A maximum frequency of 0 gives no setpoint rather than a division by zero.
    m.pidSetpoint =
        m.maximumFrequency != 0 ? Finite(s.frequencyReference / m.maximumFrequency * 100.0) : 0;
    // An A1 or A2 function of 12 overrides the setpoint with input/10 (1000 gives 100). A2 is
    // checked last, so it wins when both are set.
    if (m.a1Function == 12) m.pidSetpoint = s.analogInputA1 / 10;
    if (m.a2Function == 12) m.pidSetpoint = s.analogInputA2 / 10;
    // For feedback (function 11), A1 takes precedence over A2, and the feedback is 0 when neither
    // input carries it.
    m.pidFeedback = m.a1Function == 11   ? s.analogInputA1 / 10
                    : m.a2Function == 11 ? s.analogInputA2 / 10
                                         : 0;
    m.pidDeviation = m.pidSetpoint - m.pidFeedback;
    m.pidIntegralTerm =
        m.pidIntegralTime < 0.01f ? 0 : Finite(m.pidDeviation / (200.0 * m.pidIntegralTime));
    m.pidDerivativeTerm = Finite(m.pidDeviation * m.pidDerivativeTime / 200.0);
    // The output accumulates from its previous value. For example, a deviation of 10 with gain 1,
    // integral time 1 and derivative time 0 adds 10 + 100 × 0.05 = 15 per call, held within
    // 0..100.
    const double next = static_cast<double>(m.pidOutput) + m.pidDeviation * m.pidGain +
                        100.0 * m.pidIntegralTerm + 100.0 * m.pidDerivativeTerm;
    m.pidOutput = std::clamp(Finite(next), 0.0f, 100.0f);
}

void CheckForwardReverseConflict(DriveContext& c) {
    DriveState& s = c.data.state;
    const bool conflict = s.runningForward && s.runningReverse;
    // conditionBits is only ORed here; DecodeInputs clears it each cycle.
    if (conflict) c.sim.conditionBits |= kForwardReverseConflict;
    // The OH2 input is an alarm as well, present for as long as the input is ON;
    // clearing it here each cycle would keep it from ever being seen.
    const bool oh2 = (c.sim.inputSignals & signal::kOh2) != 0;
    if (conflict || oh2) {
        // The show request is raised only when the alarm first appears. It is dropped, and
        // AlarmActiveTimer disabled, once both causes have gone.
        if (!s.alarmActive) s.alarmShowRequest = true;
        s.alarmActive = true;
    } else if (s.alarmActive) {
        s.alarmActive = false;
        s.alarmShowRequest = false;
        c.form.AlarmActiveTimer.SetEnabled(false);
    }
}

void ReadAnalogInputs(DriveContext& c) {
    DriveState& s = c.data.state;
    const DriveSimulation& m = c.sim;
    // Reduces to position × gain + bias × 10, e.g. position 10, gain 100 and bias 0 give 1000, and
    // bias 5 adds 50.
    s.analogInputA1 =
        Finite(c.form.A1POT.position * 1000.0 / 10.0 * m.a1Gain / 100.0 + m.a1Bias * 10.0);
    s.analogInputA2 =
        Finite(c.form.A2POT.position * 1000.0 / 10.0 * m.a2Gain / 100.0 + m.a2Bias * 10.0);
    // The pulse level is the raw slider position, with no gain or bias.
    c.sim.pulseInputLevel = Finite(c.form.RPINPUT.position);
}

void ReadSourceSettings(DriveContext& c) {
    DriveSimulation& m = c.sim;
    const FoundValue b501 = Read(c.data, "B5-01");
    // With B5-01 missing, the previous PID mode is kept.
    if (b501.found) m.pidMode = static_cast<int>(RoundWhole(b501.value));
    // This depends on inputSignals already being decoded for this cycle.
    m.pidActive = m.pidMode != 0 && (m.inputSignals & signal::kPidDisable) == 0;
    if (m.pidActive) {
        // The current values serve as fallbacks, so a missing B5 parameter keeps the last one
        // read.
        m.pidGain = ReadOr(c.data, "B5-02", m.pidGain);
        m.pidIntegralTime = ReadOr(c.data, "B5-03", m.pidIntegralTime);
        m.pidDerivativeTime = ReadOr(c.data, "B5-05", m.pidDerivativeTime);
    } else {
        m.pidGain = 1.0f;
        m.pidIntegralTime = 1.0f;
        m.pidDerivativeTime = 0;
    }
    m.pulseInputScale = ReadOr(c.data, "H6-02", 1000.0f);

    const FoundValue h302 = Read(c.data, "H3-02");
    // With H3-02 or H3-10 missing, that input keeps its previous function, gain and bias. When it
    // is present, a missing gain or bias falls back to 100 or 0.
    if (h302.found) {
        m.a1Function = h302.value;
        m.a1Gain = ReadOr(c.data, "H3-03", 100.0f);
        m.a1Bias = ReadOr(c.data, "H3-04", 0.0f);
    }
    const FoundValue h310 = Read(c.data, "H3-10");
    if (h310.found) {
        m.a2Function = h310.value;
        m.a2Gain = ReadOr(c.data, "H3-11", 100.0f);
        m.a2Bias = ReadOr(c.data, "H3-12", 0.0f);
    }
}

}  // namespace qd
