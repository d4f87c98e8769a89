// The main window's handlers of the drive model: control loop, ramp, output
// timers, terminal board and fault injection.
#include "app/SimForm.h"
#include "drive/ControlCycle.h"
#include "drive/Faults.h"
#include "drive/Motor.h"
#include "drive/OutputTimers.h"
#include "drive/Ramp.h"

namespace qd {

// Builds the drive context, runs one control cycle and only then samples the trend, so each
// recorded sample shows the state that this cycle has just produced.
void TSimForm::ControlLoopTimerTimer() {
    DriveContext c = Drive();
    ControlCycle(c);
    trend.Sample(clock.Now(), data->state, sim, *this);
}

// The ramp advances on its own timer, separate from the control cycle, through the same kind of
// context that ControlLoopTimerTimer builds.
void TSimForm::ADTimer() {
    DriveContext c = Drive();
    RampTick(c);
}

void TSimForm::DelayTimerTimer() {
    AdvanceOutputTimers(sim);
}
void TSimForm::OLTIMERTimer() {
    IntegrateOverload(sim);
}

void TSimForm::MonitorTimerTimer() {
    DriveContext c = Drive();
    StoreDcBusMonitor(c);
}

void TSimForm::AlarmActiveTimerTimer() {
    DriveContext c = Drive();
    AlarmTimerElapsed(c);
}

void TSimForm::FaultButtonClick() {
    DriveContext c = Drive();
    InjectFault(c);
}

void TSimForm::AutotuneButtonClick() {
    DriveContext c = Drive();
    InjectTuningError(c);
}

// Mouse down and mouse up go to separate calls, so the alarm acts on the press and again on the
// release, not on a click.
void TSimForm::AlarmButtonMouseDown() {
    DriveContext c = Drive();
    PressAlarm(c);
}

void TSimForm::AlarmButtonMouseUp() {
    DriveContext c = Drive();
    ReleaseAlarm(c);
}

// The operation-error button is split into press and release in the same way as the alarm button.
void TSimForm::OprAlarmButtonMouseDown() {
    DriveContext c = Drive();
    PressOperationError(c);
}

void TSimForm::OprAlarmButtonMouseUp() {
    DriveContext c = Drive();
    ReleaseOperationError(c);
}

namespace {
// A drop-down's hint is the text of its current item.
void CopyItemToHint(ComboBox& list) {
    // An item index of -1 (nothing selected) or one past the end of the list gives an empty hint
    // instead of reading outside the items.
    const bool valid = list.itemIndex >= 0 && list.itemIndex < static_cast<int>(list.items.size());
    list.hint = valid ? list.items[static_cast<size_t>(list.itemIndex)] : "";
}
}  // namespace

void TSimForm::Fault_ListChange() {
    CopyItemToHint(Fault_List);
}
void TSimForm::Alarm_ListChange() {
    CopyItemToHint(Alarm_List);
}
void TSimForm::Opr_Alarm_ListChange() {
    CopyItemToHint(Opr_Alarm_List);
}
void TSimForm::Autotune_FaultChange() {
    CopyItemToHint(Autotune_Fault);
}

void TSimForm::RJ45_OPENClick() {
    // The two pictures swap on each click, so after either handler exactly one of RJ45_OPEN and
    // RJ45_CLOSED is visible.
    RJ45_OPEN.visible = false;
    RJ45_CLOSED.visible = true;
}

void TSimForm::RJ45_CLOSEDClick() {
    RJ45_CLOSED.visible = false;
    RJ45_OPEN.visible = true;
}

// ReadStoredFlags sets the check box and then calls this, so the stored terminal-board flag is
// applied at start-up. When checked, this turns S7 on and shows the Euro board instead of the USA
// one.
void TSimForm::TerminalVersionClick() {
    S7.on = TerminalVersion.checked;
    USA_Term.visible = !TerminalVersion.checked;
    EuroTerminal.visible = TerminalVersion.checked;
}

}  // namespace qd
