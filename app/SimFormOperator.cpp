// The main window's keypad handlers and display timers.
#include "app/SimForm.h"
#include "operator/DisplayRefresh.h"
#include "operator/OperatorKeys.h"

namespace qd {

// Redraws the display first, then runs the optional afterRefresh hook only when one is set, so the
// hook sees the display as it was just drawn.
void TSimForm::MainTimerTimer() {
    OperatorContext c = Operator();
    RefreshDisplay(c);
    if (afterRefresh) afterRefresh();
}

// The three blink timers share WholeDisplayTick, each passing its own display counter and its own
// timer. Only this one passes false as the last argument.
void TSimForm::BlinkTimer2Timer() {
    OperatorContext c = Operator();
    WholeDisplayTick(c, display.endCount, BlinkTimer2, false);
}

void TSimForm::BlinkTimer3Timer() {
    OperatorContext c = Operator();
    WholeDisplayTick(c, display.aboveMaximumCount, BlinkTimer3, true);
}

void TSimForm::BlinkTimer4Timer() {
    OperatorContext c = Operator();
    WholeDisplayTick(c, display.belowMinimumCount, BlinkTimer4, true);
}

void TSimForm::OperatorLedTimerTimer() {
    OperatorContext c = Operator();
    OperatorLedTick(c);
}

void TSimForm::RunLedSeqTimer() {
    OperatorContext c = Operator();
    RunLedSequenceTick(c);
}

// Every keypad handler adds one to keyPresses before dispatching, so the count grows on each click
// whatever the key then does.
void TSimForm::EscKeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    EscKey(c);
}

// The left key's click is dispatched to ResetKey.
void TSimForm::LeftKeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    ResetKey(c);
}

void TSimForm::EnterKeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    EnterKey(c);
}

void TSimForm::UpKeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    UpKey(c);
}

void TSimForm::DownkeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    DownKey(c);
}

void TSimForm::RunKeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    RunKey(c);
}

void TSimForm::StopKeyClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    StopKey(c);
}

// The LO/RE key counts its press like the other keys before LoReKey runs.
void TSimForm::LOREKEYClick() {
    ++keyPresses;
    OperatorContext c = Operator();
    LoReKey(c);
}

}  // namespace qd
