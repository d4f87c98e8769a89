// What the five digits show in each menu state.
#include <algorithm>
#include <cmath>

#include "drive/FaultHistory.h"
#include "operator/DisplayRefresh.h"
#include "operator/OpenEntry.h"
#include "operator/ParameterEditing.h"
#include "operator/RefreshTexts.h"
#include "operator/SegmentDisplay.h"
#include "operator/ValueFormat.h"

namespace qd {

namespace {
// Override code that puts a hyphen in a digit in place of the character from the text.
constexpr int kHyphen = 64;

// Pads only numbers below 10: 7 gives "07", 12 stays "12" and 123 keeps all three digits.
std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// "  End" while the End sequence runs; true when it was shown.
bool ShowEndSequence(OperatorContext& c) {
    // While endCount is below 1 this draws nothing and returns false, so callers fall through to
    // their normal text. While it runs, BlinkTimer2 is switched on and the field keeps the panel's
    // digitCount.
    if (c.display.endCount < 1) return false;
    c.form.BlinkTimer2.SetEnabled(true);
    ShowText(c.form, c.display, "  End", kNoOverrides, kNoBlink, c.panel.digitCount);
    return true;
}

// Titles and codes are drawn with a digit count of 0, unlike edit fields, which pass the panel's
// digitCount.
void ShowTitle(OperatorContext& c, const std::string& text, const SegmentOverrides& codes,
               const BlinkFlags& blink) {
    ShowText(c.form, c.display, text, codes, blink, 0);
}

// Builds letter, digit, a blank, then the two-digit number, so 'b', '1', 5 gives "b1 05". The
// override then draws the blank third position as a hyphen, and the cursor mask picks which digits
// blink.
void ShowSelectorCode(OperatorContext& c, char letter, char digit, int number, int cursorMask) {
    ShowText(c.form, c.display, std::string{letter, digit, ' '} + TwoDigits(number),
             {-1, -1, kHyphen, -1, -1}, BlinkFromMask(cursorMask), 0);
}

// Chooses a parameter code as the edited value. Unlike the selector code, the third character here
// is a decimal point.
void ShowCodeSelector(OperatorContext& c) {
    OperatorPanel& p = c.panel;
    // Eight cursor positions normally; set to 0 below when the letter is '-', so the cursor has
    // nowhere to move.
    p.codeCursorMax = 8;
    const char letter = p.codeLetters.Selected();
    // The '-' choice shows a blank first digit and four blinking hyphens instead of a code.
    if (letter == '-') {
        ShowText(c.form, c.display, "     ", {-1, kHyphen, kHyphen, kHyphen, kHyphen}, kAllBlink,
                 0);
        p.codeCursorMax = 0;
        return;
    }
    const std::string text =
        std::string{letter, p.codeDigits.Selected(), '.'} + TwoDigits(p.codeNumbers.Selected());
    ShowText(c.form, c.display, text, kNoOverrides, BlinkFromMask(p.codeCursor), 0);
}

// Exactly one blink rule applies, in this order: above maximum, below minimum, run interlock
// (steady), and otherwise the digit cursor. The F in front of a reference appears only in that
// last case.
void ShowEditField(OperatorContext& c) {
    OperatorPanel& p = c.panel;
    // An edit of type 2 picks a parameter code rather than a number.
    if (p.state == ParameterEdit && p.openEditType == 2) {
        ShowCodeSelector(c);
        return;
    }
    // The field layout depends on the maximum frequency, so it is worked out again before each
    // draw.
    LayoutEditField(p, EditMaximumFrequency(c));
    const std::string text = EditFieldText(p);
    SegmentOverrides overrides = kNoOverrides;
    BlinkFlags blink = BlinkFromMask(p.digitCursor);
    // While an out-of-range count is at least 1, the whole field blinks and that count's own blink
    // timer is on. Above-maximum wins when both counts are set.
    if (c.display.aboveMaximumCount >= 1) {
        c.form.BlinkTimer3.SetEnabled(true);
        blink = kAllBlink;
    } else if (c.display.belowMinimumCount >= 1) {
        c.form.BlinkTimer4.SetEnabled(true);
        blink = kAllBlink;
    } else if (RunInterlockHolds(c)) {
        blink = kNoBlink;
    } else if (p.state == ReferenceEdit) {
        overrides[0] = 113;  // F, never part of the field
    }
    ShowText(c.form, c.display, text, overrides, blink, p.digitCount);
}

// Only monitor kinds 0 and 1 can show a minus sign. A negative magnitude is zero-padded to 5
// characters when it has decimals (the point counts) or to 4 without, so a four-character
// magnitude with decimals gets one leading 0 before the minus is added.
std::string MonitorValueText(const OperatorPanel& p, int decimals) {
    const bool signedKind = p.monitorKind == 0 || p.monitorKind == 1;
    if (!signedKind || p.editValue >= 0) return FixedText(p.editValue, decimals);
    std::string magnitude = FixedText(std::fabs(p.editValue), decimals);
    const size_t width = decimals > 0 ? 5 : 4;
    if (magnitude.size() < width) magnitude.insert(0, width - magnitude.size(), '0');
    return "-" + magnitude;
}

// The code of the parameter holding a register, as " b1.01".
std::string RegisterCodeText(const OperatorContext& c, long reg) {
    // A register of 0, or one that no parameter holds, gives " ----". Otherwise the first
    // parameter from 1 to parameterCount whose reg matches wins, and empty entries are skipped.
    if (reg == 0) return " ----";
    for (int i = 1; i <= c.data.state.parameterCount; ++i) {
        const ParameterEntry* e = c.data.parameters.Entry(i);
        if (e && e->reg == reg)
            return std::string{' ', e->groupLetter, e->groupDigit, '.'} + TwoDigits(e->number);
    }
    return " ----";
}

void ShowMonitorView(OperatorContext& c) {
    OperatorPanel& p = c.panel;
    FormControls& f = c.form;
    // Must run first: it loads monitorKind, editValue, monitorStep and monitorMaximum, which
    // everything below reads.
    OpenSelectedMonitor(c);
    const int decimals = DecimalsOfStep(p.monitorStep);
    // Used only by kind 10; the other kinds pass a fixed count or none.
    const int digitCount = DigitCountFor(p.monitorMaximum, decimals);
    const std::string value = MonitorValueText(p, decimals);
    // Rounded value for the bit-pattern and register-code kinds, so 5.6 becomes 6.
    const long whole = std::lround(p.editValue);
    switch (p.monitorKind) {
        case 8:
            ShowText(f, c.display, FixedText(p.editValue, 2) + "A");
            return;
        case 9:
            ShowText(f, c.display, FixedText(p.editValue, 1) + "u");
            return;
        case 10:
            ShowText(f, c.display, "Pn" + FixedText(p.editValue, 0), kNoOverrides, kNoBlink,
                     digitCount);
            return;
        case 11:
        case 12:
        case 13: {
            // Digits 2 to 5 show the low eight bits of the rounded value as bars. The first
            // digit's code depends on the kind, and the text itself stays blank.
            const auto bars = BitPatternSegments(whole);
            const int first = p.monitorKind == 11 ? 57 : p.monitorKind == 12 ? 92 : 0;
            ShowText(f, c.display, "     ", {first, bars[0], bars[1], bars[2], bars[3]}, kNoBlink,
                     0);
            return;
        }
        case 14:
            ShowText(f, c.display, value, kNoOverrides, kNoBlink, 5);
            return;
        case 20:
        case 23:
        case 24:
            ShowText(f, c.display, RegisterCodeText(c, whole));
            return;
        case 21: {
            // The fault a trace or history monitor holds; "   --" before the first trip.
            const int entry = FaultMonitorEntry(c.sim.faultHistory, p.monitorDigits.Selected(),
                                                p.monitorNumbers.Selected());
            // Naming it must not change the description of a latched error.
            const std::string description = c.panel.faultDescription;
            ShowText(f, c.display,
                     ErrorDisplayText(c, ErrorList::Faults, static_cast<int>(whole), entry));
            c.panel.faultDescription = description;
            return;
        }
        case 22:
            // Kinds 22, 25 and 26 show fixed segment patterns whatever the value; only 26 blinks,
            // on all five digits.
            ShowSegments(f, c.display, {127, 127, 127, 127, 127}, {});
            return;
        case 25:
            ShowSegments(f, c.display, {6, 6, 64, 63, 6}, {});
            return;
        case 26:
            ShowSegments(f, c.display, {6, 6, 64, 63, 63}, {true, true, true, true, true});
            return;
        default:
            ShowText(f, c.display, value);
            return;
    }
}
}  // namespace

// Each digit takes two bits, starting at bit 6 for DIS2 and bit 0 for DIS5, so bits above 7 are
// ignored. Code bits 2 and 4 are always set; bit 1 is added for the lower bit of the pair and bit
// 5 for the upper. For value 2, DIS5 has low = 0, right 0 and left 1, giving 4 + 48 = 52, while a
// digit with both bits clear gives 20.
std::array<int, 4> BitPatternSegments(long value) {
    std::array<int, 4> codes{};
    for (int digit = 0; digit < 4; ++digit) {
        // DIS5 holds bits 0 and 1, DIS2 bits 6 and 7.
        const int low = 2 * (3 - digit);
        const bool right = (value >> low) & 1;
        const bool left = (value >> (low + 1)) & 1;
        codes[static_cast<size_t>(digit)] = (right ? 2 + 4 : 4) + (left ? 16 + 32 : 16);
    }
    return codes;
}

// Prefers the entry that injectedEntry records for this list, indexed by the list's enum value.
std::string ErrorDisplayText(OperatorContext& c, ErrorList list, int code) {
    return ErrorDisplayText(c, list, code, c.sim.injectedEntry[static_cast<size_t>(list)]);
}

// Code 0 always yields "   --". Otherwise the preferred entry wins if it lies within both the
// list's count and its capacity and holds the code; failing that, the first entry from 1 to count
// with that code is used. A found entry's description is written to alarmDescription for alarms
// and to faultDescription for the other three lists, so callers that want only the text must
// restore it.
std::string ErrorDisplayText(OperatorContext& c, ErrorList list, int code, int injected) {
    const FaultCatalogue& f = c.data.faults;
    const auto find = [&](const auto& entries, int count) -> const FaultEntry* {
        if (code == 0) return nullptr;
        if (injected >= 1 && injected <= count && injected <= entries.capacity &&
            entries.Entry(injected).code == code)
            return &entries.Entry(injected);
        for (int n = 1; n <= count && n <= entries.capacity; ++n)
            if (entries.Entry(n).code == code) return &entries.Entry(n);
        return nullptr;
    };
    // faultCounts holds the used length of each list, in the enum's order.
    const int32_t* counts = c.data.state.faultCounts;
    const FaultEntry* e = nullptr;
    switch (list) {
        case ErrorList::Faults:
            e = find(f.faults, counts[0]);
            break;
        case ErrorList::Alarms:
            e = find(f.alarms, counts[1]);
            break;
        case ErrorList::OperationErrors:
            e = find(f.operationErrors, counts[2]);
            break;
        case ErrorList::TuningErrors:
            e = find(f.tuningErrors, counts[3]);
            break;
    }
    if (e == nullptr) return "   --";
    (list == ErrorList::Alarms ? c.panel.alarmDescription : c.panel.faultDescription) =
        e->description;
    return e->displayText;
}

// Each state writes the digits once per call; states not listed leave whatever was shown before.
void ShowMenuState(OperatorContext& c) {
    OperatorPanel& p = c.panel;
    DriveState& s = c.data.state;
    const RefreshTexts texts = MakeRefreshTexts(s);
    switch (p.state) {
        case FrequencyReferenceMode:
            // With a fault latched, this state draws nothing and only records that the fault is
            // being shown.
            if (s.faultLatched) {
                s.faultShown = true;
                return;
            }
            if (ShowEndSequence(c)) return;
            ShowText(c.form, c.display, "F" + texts.reference);
            return;
        case DirectionMode: {
            // In local mode, or when run from the operator, the chosen direction is shown;
            // otherwise the direction the drive is actually running is shown.
            const bool reverse =
                s.localMode || s.runFromOperator ? s.reverseSelected : s.runningReverse;
            ShowText(c.form, c.display, reverse ? "  rEu" : "  For");
            return;
        }
        case OutputFrequencyMode: {
            SegmentOverrides minus = kNoOverrides;
            // A negative frequency puts a hyphen in the first digit, ahead of the blank, and the
            // FOUT lamp marks this view.
            if (s.outputFrequency < 0) minus[0] = kHyphen;
            ShowText(c.form, c.display, " " + texts.outputFrequency, minus, kNoBlink, 0);
            c.form.FOUTLED.lit = true;
            return;
        }
        case OutputCurrentMode:
            ShowText(c.form, c.display, " " + texts.current + "A");
            return;
        case OutputVoltageMode:
            ShowText(c.form, c.display, " " + texts.voltage + "u");
            return;
        case MonitorMode:
            ShowTitle(c, "     ", {-1, 49, 7, 92, 84}, kAllBlink);
            return;
        case VerifyMode:
            ShowTitle(c, "     ", {-1, 28, 80, 113, 110}, kAllBlink);
            return;
        case SetupMode:
            ShowTitle(c, "     ", {-1, 109, 49, 62, 115}, kAllBlink);
            return;
        case ParameterMode:
            // Unlike the other titles, only the last three digits blink.
            ShowTitle(c, "     ", {-1, -1, 115, 119, 80}, {false, false, true, true, true});
            return;
        case AutoTuningMode:
            ShowTitle(c, " .   ", {-1, 119, 49, 62, 84}, kAllBlink);
            return;
        case MonitorSelect:
            ShowSelectorCode(c, p.monitorLetters.Selected(), p.monitorDigits.Selected(),
                             p.monitorNumbers.Selected(), p.monitorCursor);
            return;
        case ParameterSelect:
            if (ShowEndSequence(c)) return;
            ShowSelectorCode(c, p.paramLetters.Selected(), p.paramDigits.Selected(),
                             p.paramNumbers.Selected(), p.selectCursor);
            return;
        case ParameterEdit:
        case VerifyEdit:
        case ReferenceEdit:
            ShowEditField(c);
            return;
        case MonitorView:
            ShowMonitorView(c);
            return;
        case VerifySelect:
            if (ShowEndSequence(c)) return;
            // An empty verify list shows " nonE" with the first digit steady.
            if (p.verifyCount < 1) {
                ShowText(c.form, c.display, " nonE", kNoOverrides, {false, true, true, true, true},
                         0);
                return;
            }
            // verifyIndex is 1-based and is clamped to 1..kVerifyCapacity before use, so an
            // out-of-range index shows the first or last slot. The third digit shows a hyphen and
            // stays steady.
            ShowText(c.form, c.display,
                     p.verifyCodes[static_cast<size_t>(
                         std::clamp(p.verifyIndex, 1, kVerifyCapacity) - 1)],
                     {-1, -1, kHyphen, -1, -1}, {true, true, false, true, true}, 0);
            return;
        // Unlike DirectionMode, this always shows the chosen direction, with every digit blinking
        // while it is edited.
        case DirectionEdit:
            ShowText(c.form, c.display, s.reverseSelected ? "  rEu" : "  For", kNoOverrides,
                     kAllBlink, 0);
            return;
        default:
            return;
    }
}

}  // namespace qd
