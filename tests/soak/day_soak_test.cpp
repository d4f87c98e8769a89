// A day of simulated time with seeded random use: keys, switches, knobs, the
// slider, fault and alarm injection, board and power changes and maximum
// frequencies up to 400 Hz. After every 10 ms tick every quantity must be finite
// and within its physical range. Built and run in the release build.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "core/MonitorCatalogue.h"
#include "drive/SimulatorFixture.h"
#include "operator/OperatorPanel.h"

namespace qd {
namespace {

constexpr int64_t kHours = 24;
constexpr unsigned kSeed = 20261212;

constexpr float kMaxFrequency = 400;              // E1-04 at most
constexpr float kMaxVoltage = 400 / 60.0f * 230;  // the V/f line at 400 Hz
constexpr float kMaxTorque = 200;                 // the load knob's range, %
constexpr float kMaxOverload = 100000;
constexpr float kSlack = 1e-3f;

class DaySoakTest : public SimulatorTest {
protected:
    // Returns the first broken rule, or an empty text.
    std::string Broken() {
        const DriveState& s = State();
        const DriveSimulation& m = form->sim;
        const struct {
            const char* name;
            double value, lo, hi;
        } checks[] = {
            {"outputFrequency", s.outputFrequency, -kMaxFrequency, kMaxFrequency},
            {"frequencyReference", s.frequencyReference, -kMaxFrequency, kMaxFrequency},
            {"motorFrequency", s.motorFrequency, -kMaxFrequency, kMaxFrequency},
            {"outputCurrent", s.outputCurrent, 0, 2 * m.ratedCurrent},
            {"outputVoltage", s.outputVoltage, 0, kMaxVoltage},
            {"outputTorque", s.outputTorque, 0, kMaxTorque},
            {"overloadEstimate", m.overloadEstimate, 0, kMaxOverload},
            {"pidOutput", m.pidOutput, 0, 100},
            {"maximumFrequency", m.maximumFrequency, 0, kMaxFrequency},
            // A time of 0 steps twice the maximum at once.
            {"accelStep", m.accelStep, 0, 2 * kMaxFrequency},
            {"decelStep", m.decelStep, 0, 2 * kMaxFrequency},
            {"RPM", form->RPM.value, 0, kMaxFrequency * 1800 / 60},
            {"analogInputA1", s.analogInputA1, -1e6, 1e6},
            {"analogInputA2", s.analogInputA2, -1e6, 1e6},
            {"AM", form->AMOUTPUT.value, -1e6, 1e6},
            {"MP", form->MPOUTPUT.value, -1e6, 1e6},
        };
        for (const auto& c : checks)
            if (!std::isfinite(c.value) || c.value < c.lo - kSlack || c.value > c.hi + kSlack)
                return std::string(c.name) + " = " + std::to_string(c.value);
        for (int i = 1; i <= s.monitorCount; ++i)
            if (const MonitorEntry* e = form->data->monitors.Entry(i))
                for (float v : e->values)
                    if (!std::isfinite(v)) return "monitor " + e->Code() + " not finite";
        if (!IsValidMenuState(form->panel.state)) return "menu state";
        for (const SevenSegmentChar* d : form->Digits())
            if (d->segments > 127) return "segments";
        return {};
    }
};

TEST_F(DaySoakTest, ADayOfRandomUseKeepsEveryQuantityFiniteAndInRange) {
    std::mt19937 rng(kSeed);
    auto chance = [&rng](int perTenThousand) {
        return std::uniform_int_distribution<int>(0, 9999)(rng) < perTenThousand;
    };
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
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

    form->MainPower.on = true;
    const int64_t ticks = kHours * 60 * 60 * 100;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t t = 0; t < ticks; ++t) {
        if (chance(1)) form->MainPower.on = !form->MainPower.on;
        if (chance(30)) form->Run([&] { (form.get()->*keys[pick(8)])(); });
        if (chance(40)) {
            Switch* s = form->Inputs()[static_cast<size_t>(pick(7))];
            s->on = !s->on;
        }
        if (chance(3)) form->BASEBLOCK_EXT.on = !form->BASEBLOCK_EXT.on;
        if (chance(1)) {
            form->TerminalVersion.checked = !form->TerminalVersion.checked;
            form->Run([&] { form->TerminalVersionClick(); });
        }
        if (chance(20)) form->A1POT.position = pick(1001) / 100.0;
        if (chance(20)) form->A2POT.position = pick(1001) / 100.0;
        if (chance(20)) form->RPINPUT.position = pick(101);
        if (chance(10)) form->MotorCurrent.position = pick(201);
        if (chance(10)) form->MotorTorque.position = pick(201);
        if (chance(3)) Set("E1-04", 40 + pick(3601) / 10.0f);  // 40 to 400 Hz
        if (chance(5)) {
            const auto& [code, value] = settings[pick(static_cast<int>(std::size(settings)))];
            Set(code, value);
        }
        if (chance(2) && !form->Fault_List.items.empty()) {
            form->Fault_List.itemIndex = pick(static_cast<int>(form->Fault_List.items.size()));
            form->Run([&] { form->Fault_ListChange(); });
            form->Run([&] { form->FaultButtonClick(); });
        }
        if (chance(2) && !form->Autotune_Fault.items.empty()) {
            form->Autotune_Fault.itemIndex =
                pick(static_cast<int>(form->Autotune_Fault.items.size()));
            form->Run([&] { form->Autotune_FaultChange(); });
            form->Run([&] { form->AutotuneButtonClick(); });
        }
        if (chance(3) && !form->Opr_Alarm_List.items.empty()) {
            form->Opr_Alarm_List.itemIndex =
                pick(static_cast<int>(form->Opr_Alarm_List.items.size()));
            form->Run([&] { form->Opr_Alarm_ListChange(); });
            form->Run([&] { form->OprAlarmButtonMouseDown(); });
        }
        if (chance(5)) form->Run([&] { form->OprAlarmButtonMouseUp(); });
        if (chance(3) && !form->Alarm_List.items.empty()) {
            form->Alarm_List.itemIndex = pick(static_cast<int>(form->Alarm_List.items.size()));
            form->Run([&] { form->Alarm_ListChange(); });
            form->Run([&] { form->AlarmButtonMouseDown(); });
        }
        if (chance(5)) form->Run([&] { form->AlarmButtonMouseUp(); });

        form->clock.Advance(10);
        Refresh();
        const std::string broken = Broken();
        ASSERT_TRUE(broken.empty()) << broken << " at t=" << t * 10 << " ms";
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %lld simulated hours in %.1f s, %.2f simulated hours per wall second\n",
                static_cast<long long>(kHours), seconds, static_cast<double>(kHours) / seconds);
    EXPECT_TRUE(platform.fatalMessages.empty());
}

}  // namespace
}  // namespace qd
