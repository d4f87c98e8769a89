/*
 * Finds the operation error that the current settings cause, and latches or clears it.
 * GatherOperationErrorInputs reads parameters, with 0 for any not found and some rounded to whole
 * numbers. It also collects the terminal and analog functions, run source, PID state and drive
 * model into one struct. FindOperationError checks the groups in a fixed order and returns the
 * first code that applies, or 0. OperationErrorChecks runs once per control cycle and puts an open
 * hardwire baseblock ahead of every setting check.
 */
#include "drive/OperationErrors.h"

#include <algorithm>
#include <initializer_list>

#include "drive/ParameterAccess.h"
#include "drive/Terminals.h"

namespace qd {

namespace {

constexpr int kHardwireBaseblockCode = 10;

// The inner loop tests every ordered pair of terminals, so an entry listed under only one setting
// still catches either terminal order.
struct Conflict {
    int setting;
    std::initializer_list<int> others;
};

// A setting on one terminal conflicts with any of its set on another terminal.
const Conflict kConflicts[] = {
    {0x10, {0x0A, 0x1E, 0x44, 0x45, 0x46, 0x75, 0x76}},
    {0x11, {0x0A, 0x1E, 0x44, 0x45, 0x46, 0x75, 0x76}},
    {0x0A, {0x10, 0x11, 0x1E, 0x44, 0x45, 0x46, 0x75, 0x76}},
    {0x44, {0x0A, 0x10, 0x11, 0x1E, 0x75, 0x76}},
    {0x45, {0x0A, 0x10, 0x11, 0x1E, 0x75, 0x76}},
    {0x46, {0x0A, 0x10, 0x11, 0x1E, 0x75, 0x76}},
    {0x75, {0x0A, 0x1E, 0x44, 0x45, 0x46}},
    {0x76, {0x0A, 0x1E, 0x44, 0x45, 0x46}},
    {0x61, {0x62}},
    {0x15, {0x17}},
    {0x65, {0x66, 0x68, 0x7A, 0x7B}},
    {0x66, {0x65, 0x68, 0x7A, 0x7B}},
    {0x68, {0x65, 0x66, 0x7A, 0x7B}},
    {0x7A, {0x65, 0x66, 0x68, 0x7B}},
    {0x7B, {0x65, 0x66, 0x68, 0x7A}},
    {0x16, {0x1A}},
    {0x40, {0x42, 0x43}},
    {0x41, {0x42, 0x43}},
    {0x60, {0x6A}},
};

bool Holds(const std::array<int, 7>& f, int setting) {
    return std::find(f.begin(), f.end(), setting) != f.end();
}

// First pass: a duplicate or table conflict between any two assigned terminals. Unassigned
// terminals (-1) are skipped, and settings 0x0F and 0x20 to 0x2F may repeat. The single-setting
// rules follow.
bool MultiFunctionInputError(const OperationErrorInputs& in) {
    const auto& f = in.inputFunctions;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] < 0) continue;
        for (size_t j = 0; j < f.size(); ++j) {
            if (i == j) continue;
            const bool shared = f[i] == 0x0F || (f[i] >= 0x20 && f[i] <= 0x2F);
            if (f[i] == f[j] && !shared) return true;
            for (const Conflict& c : kConflicts)
                if (c.setting == f[i] &&
                    std::find(c.others.begin(), c.others.end(), f[j]) != c.others.end())
                    return true;
        }
    }
    // B1-15 equal to 1 needs both analog functions nonzero.
    if (in.b115 == 1 && (in.a1Function == 0 || in.a2Function == 0)) return true;
    if (Holds(f, 0x7E) && in.h601 != 3) return true;
    // Up and down settings must come as a pair and are refused while PID is active. Up on one
    // terminal with no down anywhere is an error even with PID off.
    const bool up = Holds(f, 0x10) || Holds(f, 0x75);
    const bool down = Holds(f, 0x11) || Holds(f, 0x76);
    if (in.pidActive && (up || down)) return true;
    if (up != down) return true;
    // Option/inverter selection switching back to a pulse-train reference while
    // the pulse input is set to something other than the frequency reference.
    if (Holds(f, 0x02) && in.h601 != 0 && in.b101 == 4) return true;
    return false;
}

bool AnalogInputError(const OperationErrorInputs& in) {
    const float a1 = in.a1Function, a2 = in.a2Function;
    // The same nonzero function on A1 and A2 is an error, except 15. With PID active this applies
    // only when both are 11; for example, a1 = a2 = 2 with PID off returns true.
    if (a1 != 0 && a1 != 15 && a1 == a2 && (!in.pidActive || a1 == 11)) return true;
    // The remaining analog rules apply only while PID is active.
    if (!in.pidActive) return false;
    if ((a1 == 11 || a2 == 11) && in.h601 == 1) return true;
    if ((a1 == 12 || a2 == 12) && in.h601 == 2) return true;
    if ((a1 == 12 || a2 == 12) && in.b518 == 1) return true;
    return false;
}

bool ControlMethodError(const OperationErrorInputs& in) {
    // Two of these rules depend on A1-02 = 2: it shares the H6-01 = 3 rule with A1-02 = 0, and it
    // also requires N2-02 ≤ N2-03 and C4-02 ≤ C4-06.
    if ((in.a102 == 0 || in.a102 == 2) && in.h601 == 3) return true;
    if (in.a102 == 2 && (in.n202 > in.n203 || in.c402 > in.c406)) return true;
    // With A1-02 = 5, E5-02 to E5-07 all zero is an error, as is E5-03 zero while both E5-09 and
    // E5-24 are set.
    if (in.a102 == 5) {
        if (in.e502 == 0 && in.e503 == 0 && in.e504 == 0 && in.e505 == 0 && in.e506 == 0 &&
            in.e507 == 0)
            return true;
        if (in.e503 == 0 && in.e509 != 0 && in.e524 != 0) return true;
    }
    return false;
}

bool VfPatternError(const OperationErrorInputs& in) {
    // For A1-02 = 5 only E1-04 ≥ E1-06 is required. Otherwise both motors' points must not rise:
    // 60, 60, 3, 1.5 passes, while 60, 50, 55, 1.5 fails.
    if (in.a102 == 5) return in.e104 < in.e106;
    const bool motor1 = in.e104 >= in.e106 && in.e106 >= in.e107 && in.e107 >= in.e109;
    const bool motor2 = in.e304 >= in.e306 && in.e306 >= in.e307 && in.e307 >= in.e309;
    return !motor1 || !motor2;
}

}  // namespace

// The first matching check wins, so a model mismatch hides any terminal conflict behind code 1.
int FindOperationError(const OperationErrorInputs& in) {
    if (in.o204 != in.driveModelCode) return 1;
    if (MultiFunctionInputError(in)) return 3;
    if (in.runSourceCode == 3) return 4;
    if (AnalogInputError(in)) return 5;
    if (ControlMethodError(in)) return 6;
    if (in.b515 > 0 && (in.b103 == 2 || in.b103 == 3) && in.pidActive) return 7;
    if (VfPatternError(in)) return 8;
    // C6-05 is compared after rounding: 6.4 rounds to 6 and skips the check, while 6.6 rounds to 7
    // and makes C6-04 > C6-03 an error.
    if (RoundWhole(in.c605) > 6 && in.c604 > in.c603) return 9;
    return 0;
}

OperationErrorInputs GatherOperationErrorInputs(DriveContext& c) {
    DriveData& d = c.data;
    // A missing parameter reads as 0, and whole() also rounds it, so 2.6 becomes 3.
    auto value = [&d](const char* code) { return ReadOr(d, code, 0); };
    auto whole = [&d](const char* code) {
        return static_cast<int>(RoundWhole(ReadOr(d, code, 0)));
    };
    OperationErrorInputs in;
    in.inputFunctions = c.sim.inputFunctions;
    in.o204 = whole("O2-04");
    in.h601 = whole("H6-01");
    in.a102 = whole("A1-02");
    in.b101 = whole("B1-01");
    in.n202 = whole("N2-02"), in.n203 = whole("N2-03");
    in.c402 = whole("C4-02"), in.c406 = whole("C4-06");
    in.e502 = value("E5-02"), in.e503 = value("E5-03"), in.e504 = value("E5-04");
    in.e505 = value("E5-05"), in.e506 = value("E5-06"), in.e507 = value("E5-07");
    in.e509 = value("E5-09"), in.e524 = value("E5-24");
    in.e104 = value("E1-04"), in.e106 = value("E1-06"), in.e107 = value("E1-07");
    in.e109 = value("E1-09");
    in.e304 = value("E3-04"), in.e306 = value("E3-06"), in.e307 = value("E3-07");
    in.e309 = value("E3-09");
    in.c603 = value("C6-03"), in.c604 = value("C6-04"), in.c605 = value("C6-05");
    in.b515 = value("B5-15");
    in.b518 = whole("B5-18"), in.b103 = whole("B1-03"), in.b115 = whole("B1-15");
    in.a1Function = c.sim.a1Function;
    in.a2Function = c.sim.a2Function;
    in.runSourceCode = c.sim.runSourceCode;
    in.driveModelCode = c.data.state.driveModelCode;
    in.pidActive = c.sim.pidActive;
    return in;
}

void OperationErrorChecks(DriveContext& c) {
    DriveState& s = c.data.state;
    // The settings are examined only while the hardwire baseblock is closed.
    int code = HardwireBaseblockOpen(c) ? kHardwireBaseblockCode : 0;
    if (code == 0) code = FindOperationError(GatherOperationErrorInputs(c));
    // A detected error overwrites errorState and errorIndex whatever was latched before, and
    // clears the injected entry so the keypad names it by code.
    if (code != 0) {
        s.errorState = 2;
        s.faultLatched = true;
        s.errorIndex = static_cast<uint16_t>(code);
        c.sim.injectedEntry[2] = 0;
    } else if (s.errorState == 2) {
        s.runBlocked = false;
        s.faultLatched = false;
        s.faultShown = false;
        s.errorState = 0;
    }
}

}  // namespace qd
