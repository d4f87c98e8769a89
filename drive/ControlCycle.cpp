/*
 * Runs one control cycle of the drive model. With main power on it works through the numbered
 * steps in a fixed order: ramp inputs, references, terminals, PID, ramp target, run and fault
 * inputs, outputs, monitors, operation-error checks and run blocking. With power off it ends any
 * run and stops the motor and output timers. The control-loop timer is disabled for the length of
 * the cycle and enabled again once the cycle is done.
 */
#include "drive/ControlCycle.h"

#include <cmath>

#include "drive/Faults.h"
#include "drive/Motor.h"
#include "drive/OperationErrors.h"
#include "drive/OutputTimers.h"
#include "drive/ParameterAccess.h"
#include "drive/Ramp.h"
#include "drive/Sources.h"
#include "drive/Terminals.h"

namespace qd {

namespace {

// Both direction flags are cleared here, so the next power-on starts from stop rather than
// resuming the old run.
void PowerOff(DriveContext& c) {
    c.sim.runFlashing = false;
    c.form.MOTOR.running = false;
    c.data.state.runningForward = c.data.state.runningReverse = false;
    StopMotorAtPowerOff(c);
    StopOutputTimers(c.sim);
}

bool Running(const DriveState& s) {
    return s.runningForward || s.runningReverse;
}

// The steps run in this order on purpose: values read late (analog levels,
// settings, input signals) feed the early steps of the next cycle.
void PoweredCycle(DriveContext& c) {
    DriveState& s = c.data.state;
    DriveSimulation& m = c.sim;
    m.faultHistory.poweredMs += 10;  // the cycle's period: the drive's operating time

    // E1-04 is taken up only at standstill, meaning not running and output below 0.01 Hz; the
    // fallback is 60 when the parameter is not found.
    if (!Running(s) && std::fabs(s.outputFrequency) < 0.01f)  // 1
        m.maximumFrequency = ReadOr(c.data, "E1-04", 60.0f);
    // The two accel-time inputs form a two-bit selector: input 1 alone gives 1, input 2 alone
    // gives 2, both give 3 and neither gives 0.
    m.accelTimeSet = static_cast<uint16_t>(((m.inputSignals & signal::kAccelTime1) ? 1 : 0) +
                                           ((m.inputSignals & signal::kAccelTime2) ? 2 : 0));  // 2
    ComputeStepSizes(c);                                                                       // 3
    ReadOperatorFlags(c);                                                                      // 4
    SelectBaseReference(c);                                                                    // 5
    ReadTerminalFunctions(c);                                                                  // 6
    RunCommandFromTerminals(c);                                                                // 7
    ApplyMultiStepAndJog(c);                                                                   // 8
    ApplyAnalogFunctions(c);                                                                   // 9
    RunPid(c);                                                                                 // 10
    if (m.conditionBits & kForwardReverseConflict) s.frequencyReference = 0;                   // 11
    // Once a run is blocked, a residual output under 1 Hz is snapped to zero instead of ramping
    // out.
    if (s.runBlocked && std::fabs(s.outputFrequency) < 1.0f) s.outputFrequency = 0;            // 12

    // Rounded to two decimals, so 29.996 becomes 30.00; outputSnapshot is reused as the threshold
    // value at step 26.
    m.rampTarget = RoundDecimals(s.frequencyReference, 2);  // 13
    m.outputSnapshot = RoundDecimals(s.outputFrequency, 2);
    const FoundValue b104 = Read(c.data, "B1-04");  // 14
    // With B1-04 rounding to 0, a reverse run negates the target, so a 30 Hz reference becomes
    // -30. If B1-04 is not found or is any other value, the target keeps its sign.
    if (b104.found && RoundWhole(b104.value) == 0 && s.runningReverse) m.rampTarget = -m.rampTarget;
    if (!Running(s)) m.rampTarget = 0;  // 15

    // ComputeRunFlashing fills minimumFound and MinimumFrequencyStart consumes it, so these two
    // calls must stay in this order.
    bool minimumFound = false;  // 16
    m.runFlashing = ComputeRunFlashing(c, minimumFound);
    DecodeInputs(c);                              // 17
    CheckForwardReverseConflict(c);               // 18
    MinimumFrequencyStart(c, minimumFound);       // 19
    ApplyFaultResetInput(c);                      // 20
    if (m.inputSignals & signal::kEmergencyStop)  // 21
        s.runningForward = s.runningReverse = false;
    // B1-03 equal to 1 makes a stop cut the output and motor frequency at once instead of letting
    // them ramp down.
    const FoundValue b103 = Read(c.data, "B1-03");  // 22
    if (!Running(s) && b103.found && RoundWhole(b103.value) == 1)
        s.outputFrequency = s.motorFrequency = 0;

    UpdateTerminalOutputs(c);  // 23
    ReadAnalogInputs(c);       // 24
    UpdateMotorPicture(c);
    // A latched fault or blocked run clears any output under 2 Hz.
    if ((s.faultLatched || s.runBlocked) && std::fabs(s.outputFrequency) < 2.0f)  // 25
        s.outputFrequency = 0;
    // With PID on, a PID output rounding to 0 and a step-13 snapshot under 2 Hz, the output is
    // zeroed.
    if (m.pidMode != 0 && RoundWhole(m.pidOutput) == 0 && m.outputSnapshot < 2.0)  // 26
        s.outputFrequency = 0;
    StoreMonitors(c);                // 27
    ReadSourceSettings(c);           // 28
    // runEdge makes each start count once: a run held for 100 cycles raises runCommandCount by 1,
    // and the edge re-arms only after a stop.
    if (Running(s) && !m.runEdge) {  // 29
        ++m.runCommandCount;
        m.runEdge = true;
    } else if (!Running(s)) {
        m.runEdge = false;
    }
    OperationErrorChecks(c);                            // 30
    c.form.AlarmActiveTimer.SetEnabled(s.alarmActive);  // 31
    // A fault latched during a run blocks it, and the block outlives a fault reset until the run
    // command drops.
    if (Running(s) && s.faultLatched)                   // 32
        s.runBlocked = true;
    else if (!Running(s))
        s.runBlocked = false;
}

}  // namespace

void ControlCycle(DriveContext& c) {
    c.form.ControlLoopTimer.SetEnabled(false);
    if (c.form.MainPower.on)
        PoweredCycle(c);
    else
        PowerOff(c);
    c.form.ControlLoopTimer.SetEnabled(true);
}

}  // namespace qd
