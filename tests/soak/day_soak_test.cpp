// A day of simulated time with seeded random use: keys, switches, knobs, the
// slider, fault and alarm injection, board and power changes and maximum
// frequencies up to 400 Hz. After every 10 ms tick every quantity must be finite
// and within its physical range. Built and run in the release build.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/MonitorCatalogue.h"
#include "drive/RandomUse.h"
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
    testing::RandomUse use(kSeed);
    form->MainPower.on = true;
    const int64_t ticks = kHours * 60 * 60 * 100;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t t = 0; t < ticks; ++t) {
        use.Step(*form, [this](const char* code, float value) { Set(code, value); });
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
