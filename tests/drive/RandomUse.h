// Seeded random use of the whole window for the soak tests, one tick's worth a
// call: keys, switches, the baseblock, the board, knobs and slider, settings
// that steer the model into its corners (maximum frequencies up to 400 Hz),
// fault, alarm and error injection, and the main power.
#pragma once

#include <functional>
#include <iterator>
#include <random>
#include <utility>

#include "app/SimForm.h"

namespace qd::testing {

// The only state is rng_. Each Step makes its draws in a fixed order, so the same seed gives the
// same sequence of draws.
class RandomUse {
public:
    // The seed fully decides the mt19937 sequence, so a failing soak run can be repeated with its
    // seed.
    explicit RandomUse(unsigned seed) : rng_(seed) {}

    // `set` stores a parameter as the test's fixture does.
    void Step(TSimForm& form, const std::function<void(const char*, float)>& set) {
        // Returns true with odds perTenThousand in 10000. For example, chance(1) fires about once
        // in 10000 steps and chance(40) about once in 250.
        auto chance = [this](int perTenThousand) {
            return std::uniform_int_distribution<int>(0, 9999)(rng_) < perTenThousand;
        };
        // Gives a whole number from 0 to n - 1, so n must be at least 1.
        auto pick = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); };
        // The array holds eight member function pointers, which matches pick(8) when choosing one
        // to call.
        void (TSimForm::*const keys[])() = {&TSimForm::EscKeyClick,   &TSimForm::LeftKeyClick,
                                            &TSimForm::EnterKeyClick, &TSimForm::UpKeyClick,
                                            &TSimForm::DownkeyClick,  &TSimForm::RunKeyClick,
                                            &TSimForm::StopKeyClick,  &TSimForm::LOREKEYClick};
        // Settings that steer the model into its corners: sources, times, limits.
        const std::pair<const char*, float> settings[] = {
            {"B1-01", 0},    {"B1-01", 1},    {"B1-01", 2},    {"B1-01", 4},    {"B1-02", 0},
            {"B1-02", 1},    {"B1-04", 0},    {"C1-01", 0},    {"C1-01", 0.1f}, {"C1-01", 5},
            {"C1-02", 0},    {"C1-02", 3},    {"B5-01", 1},    {"B5-01", 0},    {"H3-10", 11},
            {"H3-10", 0},    {"E1-09", 0},    {"E1-09", 1.5f}, {"H1-03", 0x0A}, {"H1-03", 0x24},
            {"H1-05", 0x15}, {"H1-05", 0x03}, {"L1-01", 1},    {"L1-02", 0.1f}, {"B1-03", 1},
            {"B1-03", 0},    {"D1-01", 400},  {"D1-01", 30},   {"H6-07", 0},    {"H4-02", 1000},
            {"H3-02", 1000}, {"H3-03", -100}, {"D1-02", 250},  {"D1-17", 6},    {"E1-09", 400}};

        if (chance(1)) form.MainPower.on = !form.MainPower.on;
        // The key handler is called through form.Run, like every other button handler in Step.
        if (chance(30)) form.Run([&] { (form.*keys[pick(8)])(); });
        if (chance(40)) {
            // pick(7) only ever reaches the first seven switches returned by Inputs().
            Switch* s = form.Inputs()[static_cast<size_t>(pick(7))];
            s->on = !s->on;
        }
        if (chance(3)) form.BASEBLOCK_EXT.on = !form.BASEBLOCK_EXT.on;
        if (chance(1)) {
            form.TerminalVersion.checked = !form.TerminalVersion.checked;
            form.Run([&] { form.TerminalVersionClick(); });
        }
        // pick(1001) / 100.0 gives 0.00 to 10.00 in steps of 0.01.
        if (chance(20)) form.A1POT.position = pick(1001) / 100.0;
        if (chance(20)) form.A2POT.position = pick(1001) / 100.0;
        // The slider and the two motor knobs use whole-number positions: 0 to 100 for the slider
        // and 0 to 200 for the knobs.
        if (chance(20)) form.RPINPUT.position = pick(101);
        if (chance(10)) form.MotorCurrent.position = pick(201);
        if (chance(10)) form.MotorTorque.position = pick(201);
        // pick(3601) / 10 gives 0.0 to 360.0 in steps of 0.1, which the added 40 turns into 40.0
        // to 400.0.
        if (chance(3)) set("E1-04", 40 + pick(3601) / 10.0f);  // 40 to 400 Hz
        if (chance(5)) {
            // std::size keeps the pick in range for all 35 pairs, so new pairs can be added
            // without changing a count.
            const auto& [code, value] = settings[pick(static_cast<int>(std::size(settings)))];
            set(code, value);
        }
        // chance is drawn before the empty check, so an empty list still uses up one draw. The
        // item is chosen first, then its Change handler runs, then the button, each in its own Run
        // call.
        if (chance(2) && !form.Fault_List.items.empty()) {
            form.Fault_List.itemIndex = pick(static_cast<int>(form.Fault_List.items.size()));
            form.Run([&] { form.Fault_ListChange(); });
            form.Run([&] { form.FaultButtonClick(); });
        }
        if (chance(2) && !form.Autotune_Fault.items.empty()) {
            form.Autotune_Fault.itemIndex =
                pick(static_cast<int>(form.Autotune_Fault.items.size()));
            form.Run([&] { form.Autotune_FaultChange(); });
            form.Run([&] { form.AutotuneButtonClick(); });
        }
        if (chance(3) && !form.Opr_Alarm_List.items.empty()) {
            form.Opr_Alarm_List.itemIndex =
                pick(static_cast<int>(form.Opr_Alarm_List.items.size()));
            form.Run([&] { form.Opr_Alarm_ListChange(); });
            form.Run([&] { form.OprAlarmButtonMouseDown(); });
        }
        // Releases are drawn apart from presses, so a pressed button stays down for a random
        // number of steps; at 5 in 10000, a release comes on average once in 2000 steps.
        if (chance(5)) form.Run([&] { form.OprAlarmButtonMouseUp(); });
        if (chance(3) && !form.Alarm_List.items.empty()) {
            form.Alarm_List.itemIndex = pick(static_cast<int>(form.Alarm_List.items.size()));
            form.Run([&] { form.Alarm_ListChange(); });
            form.Run([&] { form.AlarmButtonMouseDown(); });
        }
        if (chance(5)) form.Run([&] { form.AlarmButtonMouseUp(); });
    }

private:
    std::mt19937 rng_;
};

}  // namespace qd::testing
