/*
 * Latches, clears and injects faults, tuning errors, operation errors and alarms in the shared
 * drive state. A latched item is described by faultLatched, errorState and errorIndex. In
 * errorState, 0 is a fault, 1 a tuning error, and 3 an operation error held by the button;
 * OperationErrorChecks uses 2. Only errorState 0 reaches the fault history through RecordFault.
 * Self-detected faults come from the overload check and the external-fault input bits. Injected
 * items come from the form's lists and need main power on.
 */
#include "drive/Faults.h"

#include "core/FaultCatalogue.h"
#include "drive/FaultHistory.h"
#include "drive/Motor.h"

namespace qd {

namespace {

constexpr uint16_t kOverloadCode = 11;
constexpr const char* kFaultPowerOff =
    "To use the fault simulation the Main Power Switch has to be in the On position";
constexpr const char* kAlarmPowerOff =
    "To use the alarm simulation the Main Power Switch has to be in the On position";

void ShowFrequencyReference(DriveContext& c) {
    c.menuState = 0;
}

// The code of the list's selected entry; false when nothing valid is selected.
// The entry is kept in `injected` (its slot of injectedEntry).
template <int N>
bool SelectedCode(const FaultList<N>& list, int32_t count, const ComboBox& box, uint16_t& code,
                  int& injected) {
    // itemIndex counts from 0, so no selection (-1) gives n = 0 and is rejected. n must also lie
    // within both the list's used count and N. injected is written only on success.
    const int n = box.itemIndex + 1;
    if (n < 1 || n > count || n > N) return false;
    code = list.Entry(n).code;
    injected = n;
    return true;
}

// EF1..EF7 as the fault list names them; the code of "EFk", else 0.
uint16_t ExternalFaultCode(const DriveContext& c, int terminal) {
    const std::string want = "EF" + std::to_string(terminal);
    const auto& list = c.data.faults.faults;
    const int32_t count = c.data.state.faultCounts[0];
    for (int n = 1; n <= count && n <= list.capacity; ++n) {
        const std::string& t = list.Entry(n).displayText;
        const size_t first = t.find_first_not_of(' ');
        // Leading spaces are skipped before comparing, so "  EF3" matches terminal 3; trailing
        // spaces are not removed.
        if (first != std::string::npos && t.substr(first) == want) return list.Entry(n).code;
    }
    return 0;
}

}  // namespace

void LatchFault(DriveContext& c, uint16_t code) {
    DriveState& s = c.data.state;
    // Only an already latched fault (errorState 0) makes this a rename; a latched tuning or
    // operation error counts as a new trip.
    const bool newTrip = !(s.faultLatched && s.errorState == 0);
    // The keypad switches to the frequency reference only on the first latch, not on each rename.
    if (!s.faultLatched) {
        ShowFrequencyReference(c);
        s.faultShown = true;
    }
    s.faultLatched = true;
    s.errorState = 0;
    s.errorIndex = code;
    // A self-detected fault has no list entry, so the history names it by code alone.
    c.sim.injectedEntry[0] = 0;
    RecordFault(c, newTrip);
}

void ClearLatchedError(DriveContext& c) {
    DriveState& s = c.data.state;
    s.errorState = 0;
    s.faultShown = false;
    s.faultLatched = false;
}

void ApplyFaultResetInput(DriveContext& c) {
    // The reset input clears any latched item. An operation error that still applies is latched
    // again at step 30 of the same cycle.
    if ((c.sim.inputSignals & signal::kFaultReset) && c.data.state.faultLatched)
        ClearLatchedError(c);
}

void RaiseSelfDetectedFaults(DriveContext& c) {
    const uint32_t in2 = c.sim.inputSignals2;
    // In this chain, overload takes precedence over the OH2 alarm and terminal 1's first
    // external-fault bit. The loops below still run, so several faults can latch in one call and
    // the last one decides errorIndex. For example, with EF1 and EF3 set, EF1 trips and EF3
    // renames that trip.
    if (OverloadCheck(c)) {
        LatchFault(c, kOverloadCode);
    } else if (c.sim.inputSignals & signal::kOh2) {
        DriveState& s = c.data.state;
        // The alarm display is requested only when the alarm goes from inactive to active.
        if (!s.alarmActive) s.alarmShowRequest = true;
        s.alarmActive = true;
    } else if (in2 & signal2::ExternalFault(1, false)) {
        LatchFault(c, ExternalFaultCode(c, 1));
    }
    for (int k = 2; k <= 7; ++k)
        if (in2 & signal2::ExternalFault(k, false)) LatchFault(c, ExternalFaultCode(c, k));
    for (int k = 1; k <= 7; ++k)
        if (in2 & signal2::ExternalFault(k, true)) LatchFault(c, ExternalFaultCode(c, k));
}

void InjectFault(DriveContext& c) {
    if (!c.form.MainPower.on) {
        c.messages.Information(kFaultPowerOff);
        return;
    }
    DriveState& s = c.data.state;
    uint16_t code = 0;
    if (!SelectedCode(c.data.faults.faults, s.faultCounts[0], c.form.Fault_List, code,
                      c.sim.injectedEntry[0]))
        return;
    // This must be computed before the flags below are set.
    const bool newTrip = !(s.faultLatched && s.errorState == 0);
    s.errorIndex = code;
    s.faultLatched = true;
    s.faultShown = true;
    // Unlike LatchFault, an injection switches the display every time, even when a fault is
    // already shown.
    ShowFrequencyReference(c);
    RecordFault(c, newTrip);
}

void InjectTuningError(DriveContext& c) {
    if (!c.form.MainPower.on) {
        c.messages.Information(kFaultPowerOff);
        return;
    }
    DriveState& s = c.data.state;
    uint16_t code = 0;
    if (!SelectedCode(c.data.faults.tuningErrors, s.faultCounts[3], c.form.Autotune_Fault, code,
                      c.sim.injectedEntry[3]))
        return;
    // errorState 1 keeps tuning errors out of the history because RecordFault is not called.
    s.errorState = 1;
    s.errorIndex = code;
    s.faultLatched = true;
    s.faultShown = true;
    ShowFrequencyReference(c);
}

void PressOperationError(DriveContext& c) {
    if (!c.form.MainPower.on) {
        c.messages.Information(kAlarmPowerOff);
        return;
    }
    DriveState& s = c.data.state;
    uint16_t code = 0;
    if (!SelectedCode(c.data.faults.operationErrors, s.faultCounts[2], c.form.Opr_Alarm_List, code,
                      c.sim.injectedEntry[2]))
        return;
    s.errorIndex = code;
    s.faultLatched = true;
    // errorState 3 marks the error as held by the button; ReleaseOperationError only clears that
    // state, leaving faults and the cycle's own operation errors (state 2) alone.
    s.errorState = 3;
}

void ReleaseOperationError(DriveContext& c) {
    DriveState& s = c.data.state;
    if (s.errorState != 3) return;
    s.faultLatched = false;
    s.faultShown = false;
    s.errorState = 0;
}

void PressAlarm(DriveContext& c) {
    if (!c.form.MainPower.on) {
        c.messages.Information(kAlarmPowerOff);
        return;
    }
    uint16_t code = 0;
    // An invalid selection keeps the previous selectedAlarm, but the button still counts as held.
    if (SelectedCode(c.data.faults.alarms, c.data.state.faultCounts[1], c.form.Alarm_List, code,
                     c.sim.injectedEntry[1]))
        c.sim.selectedAlarm = code;
    c.sim.alarmButtonHeld = true;
    // Step 31 of ControlCycle enables this timer again from alarmActive.
    c.form.AlarmActiveTimer.SetEnabled(false);
}

void ReleaseAlarm(DriveContext& c) {
    c.sim.alarmButtonHeld = false;
}

void AlarmTimerElapsed(DriveContext& c) {
    // Disabling the timer here makes each expiry a single display request.
    c.form.AlarmActiveTimer.SetEnabled(false);
    c.data.state.alarmShowRequest = true;
}

}  // namespace qd
