// An hour of virtual time with seeded random input under the sanitizers,
// checking after every 10 ms that nothing the trainee can see is broken.
#include <cmath>

#include "RandomUse.h"
#include "SimulatorFixture.h"
#include "operator/OperatorPanel.h"

namespace qd {
namespace {

// Runs the drive simulation under random input and checks, after every step, the values the
// trainee can see.
class SoakTest : public SimulatorTest {
protected:
    // Fails through ASSERT on the first value that is not finite or is out of range. t is the
    // virtual time in milliseconds and only labels the message. An ASSERT here returns from this
    // method alone, so the caller has to stop the run itself.
    void CheckInvariants(int64_t t) {
        const DriveState& s = State();
        const DriveSimulation& m = form->sim;
        const float quantities[] = {s.outputFrequency, s.frequencyReference, s.motorFrequency,
                                    s.outputCurrent,   s.outputVoltage,      s.outputTorque,
                                    s.analogInputA1,   s.analogInputA2,      m.overloadEstimate,
                                    m.pidOutput,       m.pidSetpoint,        m.accelStep,
                                    m.decelStep,       m.maximumFrequency};
        for (float q : quantities) ASSERT_TRUE(std::isfinite(q)) << "t=" << t;
        ASSERT_TRUE(std::isfinite(form->AMOUTPUT.value) && std::isfinite(form->MPOUTPUT.value) &&
                    std::isfinite(form->RPM.value))
            << "t=" << t;
        ASSERT_LE(std::fabs(s.outputFrequency), 400.0f) << "t=" << t;
        ASSERT_TRUE(IsValidMenuState(form->panel.state)) << "t=" << t;
        // 127 is seven bits all set, so a larger code would set a bit beyond the seven segments.
        for (const SevenSegmentChar* d : form->Digits()) ASSERT_LE(d->segments, 127) << "t=" << t;
    }
};

TEST_F(SoakTest, AnHourOfRandomUseKeepsEveryQuantitySane) {
    testing::RandomUse use(720);
    form->MainPower.on = true;
    // 360 000 ticks of 10 ms each make 3 600 000 ms, which is one hour.
    const int64_t kTicks = 60 * 60 * 100;
    for (int64_t t = 0; t < kTicks; ++t) {
        // Parameter writes chosen by the random input go through the fixture's Set.
        use.Step(*form, [this](const char* code, float value) { Set(code, value); });
        form->clock.Advance(10);
        Refresh();
        CheckInvariants(t * 10);
        // Ends the loop at the first failed check instead of repeating the failure for every later
        // tick.
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(platform.fatalMessages.empty());
}

}  // namespace
}  // namespace qd
