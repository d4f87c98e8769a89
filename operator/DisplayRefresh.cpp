// The 10 ms display refresh: drive quantities, lamps, the display content, the
// per-digit blink step and the two labels under the keypad.
#include "operator/DisplayRefresh.h"

#include <cmath>

#include "drive/RefreshHooks.h"
#include "operator/RefreshTexts.h"
#include "operator/SegmentDisplay.h"

namespace qd {

namespace {
// The counter runs 0..36, so a blink step happens on every 37th call without an active
// BlinkTimer2..4.
constexpr int kTicksPerBlinkStep = 37;

// Alarm text shows while a show request is pending or while the alarm button is held.
bool AlarmTextShown(const OperatorContext& c) {
    return c.data.state.alarmShowRequest || c.sim.alarmButtonHeld;
}

bool HardwireBaseblockClosed(const OperatorContext& c) {
    // The exact negation of HardwireBaseblockOpen in Terminals.cpp.
    return c.form.BASEBLOCK_EXT.on && (!c.form.TerminalVersion.checked || c.form.S7.on);
}

void UpdateLamps(OperatorContext& c) {
    const DriveState& s = c.data.state;
    FormControls& f = c.form;
    f.FOUTLED.lit = false;
    // The −0.001 threshold keeps tiny negative frequencies from lighting REV.
    f.REVLED.lit = s.outputFrequency < -0.001f;
    f.DRVLED.lit = IsDriveModeState(c.panel.state);
    f.LOCAL_REMOTE_LED.lit = s.localMode || s.referenceFromOperator;
    // ALM turns on for a latched fault whose errorState is not 2, and off only when there is no
    // fault, alarm or held button. Otherwise it is left for the blink step to toggle.
    if (s.faultLatched && s.errorState != 2)
        f.ALMLED.lit = true;
    else if (!s.faultLatched && !s.alarmActive && !c.sim.alarmButtonHeld)
        f.ALMLED.lit = false;
}

void ShowErrorOrAlarm(OperatorContext& c) {
    const DriveState& s = c.data.state;
    if (s.faultShown) {
        // errorState 0 selects faults, 1 tuning errors, and any other value operation errors.
        const ErrorList list = s.errorState == 0   ? ErrorList::Faults
                               : s.errorState == 1 ? ErrorList::TuningErrors
                                                   : ErrorList::OperationErrors;
        ShowText(c.form, c.display, ErrorDisplayText(c, list, s.errorIndex));
        return;
    }
    if (AlarmTextShown(c)) {
        const uint32_t inputs = c.sim.inputSignals;
        int code = c.sim.selectedAlarm;
        // Baseblock takes precedence over OH2, then the forward/reverse conflict; otherwise
        // selectedAlarm is shown.
        if (inputs & (signal::kBaseblock | signal::kBaseblockNc))
            code = 1;
        else if (inputs & signal::kOh2)
            code = 25;
        else if (c.sim.conditionBits & kForwardReverseConflict)
            code = 7;
        ShowText(c.form, c.display, ErrorDisplayText(c, ErrorList::Alarms, code), kNoOverrides,
                 kAllBlink, 0);
        return;
    }
    // Reached when an alarm is present but its text is not requested, so AlarmActiveTimer is
    // started.
    if (s.alarmActive) c.form.AlarmActiveTimer.SetEnabled(true);
    ShowMenuState(c);
}

void UpdateAlarmLampAtBlinkStep(OperatorContext& c) {
    const DriveState& s = c.data.state;
    Lamp& alm = c.form.ALMLED;
    if (s.faultLatched) {
        // Fault with errorState 2 blinks the lamp; other faults keep it steady.
        alm.lit = s.errorState != 2 ? true : !alm.lit;
    } else if (s.alarmActive || c.sim.alarmButtonHeld) {
        if (AlarmTextShown(c)) {
            bool allLit = true;
            // With alarm text shown, the lamp is lit only when no digit is dark, so it blinks in
            // step with the text.
            for (const SevenSegmentChar* d : c.form.Digits()) allLit = allLit && !d->dark;
            alm.lit = allLit;
        } else {
            alm.lit = !alm.lit;
        }
    } else {
        alm.lit = false;
    }
}

void BlinkStepEvery37Ticks(OperatorContext& c) {
    const FormControls& f = c.form;
    int& ticks = c.panel.blinkTicks;
    // Any running BlinkTimer2..4 holds the counter at zero.
    if (f.BlinkTimer2.Enabled() || f.BlinkTimer3.Enabled() || f.BlinkTimer4.Enabled()) {
        ticks = 0;
    } else if (ticks < kTicksPerBlinkStep - 1) {
        ++ticks;
    } else {
        BlinkStep(c.form, c.display);
        UpdateAlarmLampAtBlinkStep(c);
        ticks = 0;
    }
}

void PowerOff(OperatorContext& c) {
    FormControls& f = c.form;
    DriveState& s = c.data.state;
    ShowText(f, c.display, "      ");
    // Power-off returns the panel to frequency reference mode and stops both directions.
    c.panel.state = FrequencyReferenceMode;
    s.runningForward = false;
    s.runningReverse = false;
    for (Lamp* lamp : {&f.FOUTLED, &f.DRVLED, &f.ALMLED, &f.REVLED, &f.MA, &f.MB, &f.P1, &f.P2})
        lamp->lit = false;
    f.RPM.value = 0;
    for (Readout* r : {&f.AMOUTPUT, &f.MPOUTPUT}) {
        r->value = 0;
        r->powered = false;
    }
    s.outputCurrent = 0;
    f.Output_current2.text = "0.0 A";
    // With the power off the label is always set, and InfoLabel is cleared so InfoMainLabel hides.
    f.StatusLabel.text =
        "Drive is currently turned Off, to turn the drive On click on the Main Power button.";
    f.InfoLabel.text.clear();
}

void UpdateLabels(OperatorContext& c) {
    const DriveState& s = c.data.state;
    FormControls& f = c.form;
    if (s.faultLatched) {
        f.StatusLabel.text = "Drive Fault";
        f.InfoLabel.text = c.panel.faultDescription;
    } else if (AlarmTextShown(c)) {
        f.StatusLabel.text = "Drive Alarm";
        f.InfoLabel.text = c.panel.alarmDescription;
    } else {
        UpdateStateLabels(c);
    }
}
}  // namespace

void RefreshDisplay(OperatorContext& c) {
    FormControls& f = c.form;
    DriveState& s = c.data.state;
    // MainTimer is off for the whole refresh and re-enabled at the end on both paths.
    f.MainTimer.SetEnabled(false);
    if (f.MainPower.on) {
        DriveContext drive{c.form, c.data, c.sim, c.messages, c.panel.state};
        f.AMOUTPUT.powered = true;
        f.MPOUTPUT.powered = true;
        // With the safety input closed and a fault latched, both run flags are dropped.
        if (HardwireBaseblockClosed(c) && s.faultLatched) {
            s.runningForward = false;
            s.runningReverse = false;
        }
        RefreshMotorQuantities(drive);
        f.Output_current2.text = MakeRefreshTexts(s).current + " A";
        UpdateLamps(c);
        // Runs before ShowErrorOrAlarm and UpdateLabels, so any fault state it changes is shown in
        // this same tick.
        CheckSelfRaisedFaults(drive);
        ShowErrorOrAlarm(c);
        BlinkStepEvery37Ticks(c);
        UpdateLabels(c);
    } else {
        PowerOff(c);
    }
    f.InfoMainLabel.visible = !f.InfoLabel.text.empty();
    f.MainTimer.SetEnabled(true);
}

}  // namespace qd
