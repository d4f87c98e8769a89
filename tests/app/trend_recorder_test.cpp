/*
 * Checks TrendRecorder, a fixed-capacity ring of time-stamped samples taken from drive state,
 * simulation and form controls. Samples are kept only between Start and Stop; Arm sets a trigger
 * whose time is the first beginning of its condition after arming; Csv writes the chosen channels
 * with units over a span. The last test runs the recorder inside the simulator, where each 10 ms
 * control cycle takes one sample.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/QD720SIM.h"
#include "app/TrendRecorder.h"
#include "core/ParameterCatalogue.h"
#include "support/RecordingPlatform.h"

namespace qd {
namespace {

// A recorder fed by hand: one "cycle" per call with the output at `hz`.
struct Feed {
    TrendRecorder rec;
    DriveState state;
    DriveSimulation sim;
    FormControls form;
    // t starts at 0 and each Cycle adds 10 before sampling, so samples fall at 10, 20, 30 ms.
    int64_t t = 0;

    void Cycle(float hz, bool run = false, bool fault = false) {
        t += 10;
        state.outputFrequency = hz;
        // The reference is fixed at 30 so the OnReference case reaches it when the output is 30.
        state.frequencyReference = 30;
        state.runningForward = run;
        state.faultLatched = fault;
        rec.Sample(t, state, sim, form);
    }
};

TEST(TrendRecorderTest, RingKeepsTheNewestTenMinutesOldestFirst) {
    Feed f;
    f.Cycle(1);  // not recording yet
    f.rec.Start();
    EXPECT_EQ(f.rec.Size(), 0);
    // 250 samples more than the capacity, so the 250 oldest are overwritten: At(0) then holds the
    // value 250 and the last slot holds total - 1.
    const int total = TrendRecorder::kCapacity + 250;
    for (int i = 0; i < total; ++i) f.Cycle(static_cast<float>(i));
    ASSERT_EQ(f.rec.Size(), TrendRecorder::kCapacity);
    EXPECT_EQ(f.rec.At(0).values[0], 250);
    EXPECT_EQ(f.rec.At(TrendRecorder::kCapacity - 1).values[0], total - 1);
    EXPECT_EQ(f.rec.At(1).t - f.rec.At(0).t, 10);
    f.rec.Stop();
    // After Stop a cycle adds nothing, so the newest sample is unchanged.
    f.Cycle(-1);
    EXPECT_EQ(f.rec.At(TrendRecorder::kCapacity - 1).values[0], total - 1);
}

TEST(TrendRecorderTest, TriggersOnTheNextBeginningWithHistoryBeforeIt) {
    struct Case {
        TrendTrigger trigger;
        bool run, fault;
    };
    for (const Case& c :
         {Case{TrendTrigger::OnRun, true, false}, Case{TrendTrigger::OnFault, false, true}}) {
        Feed f;
        f.rec.Start();
        f.Cycle(0, c.run, c.fault);  // already true when armed: not a beginning
        f.rec.Arm(c.trigger);
        // The condition was already true in the previous cycle, so this is no beginning.
        f.Cycle(0, c.run, c.fault);
        EXPECT_FALSE(f.rec.TriggeredAt());
        // Fifty cycles with the condition false make the next true cycle a beginning.
        for (int i = 0; i < 50; ++i) f.Cycle(0);
        f.Cycle(5, c.run, c.fault);
        ASSERT_TRUE(f.rec.TriggeredAt());
        EXPECT_EQ(*f.rec.TriggeredAt(), f.t);
        f.Cycle(0);
        f.Cycle(0, c.run, c.fault);
        // One sample before arming, one after, 50 quiet, the trigger and two more give 55.
        EXPECT_EQ(*f.rec.TriggeredAt(), f.t - 20) << "only the first beginning counts";
        // The history before the trigger is still held.
        EXPECT_EQ(f.rec.Size(), 55);
    }
    // Reaching the reference: running with the output on it.
    Feed f;
    f.rec.Start();
    f.rec.Arm(TrendTrigger::OnReference);
    // 29.5 is below the reference of 30, so running there does not trigger; 30 does.
    f.Cycle(29.5f, true);
    EXPECT_FALSE(f.rec.TriggeredAt());
    f.Cycle(30, true);
    EXPECT_EQ(f.rec.TriggeredAt(), f.t);
}

TEST(TrendRecorderTest, CsvNamesTheChosenChannelsWithUnitsAndKeepsTheSpan) {
    Feed f;
    f.form.S2.on = true;
    f.rec.Start({TrendChannel::OutputFrequency, TrendChannel::S2, TrendChannel::Overload});
    // 25000 appears as 25 in the overload column.
    f.sim.overloadEstimate = 25000;
    f.Cycle(1.5f);
    f.Cycle(-2.125f);
    f.Cycle(3);
    EXPECT_EQ(f.rec.Csv(),
              "t (ms),outputFrequency (Hz),S2,overload (%)\n"
              "10,1.5,1,25\n"
              "20,-2.125,1,25\n"
              "30,3,1,25\n");
    // Both bounds are inclusive, so a span from 20 to 20 keeps only the sample at t = 20.
    EXPECT_EQ(f.rec.Csv(20, 20), "t (ms),outputFrequency (Hz),S2,overload (%)\n20,-2.125,1,25\n");
    // Channel names match regardless of case, and an unknown name gives an empty result.
    EXPECT_EQ(FindTrendChannel("OUTPUTFREQUENCY"), TrendChannel::OutputFrequency);
    EXPECT_FALSE(FindTrendChannel("speed"));
}

TEST(TrendRecorderTest, TheSimulatorFeedsItEveryControlCycle) {
    testing::RecordingPlatform p;
    p.SeedReturningUser();
    Program program = StartProgram(p.services, "/tmp/qd720/qd720sim");
    TSimForm& f = *program.form;
    for (auto [code, value] : {std::pair{"B1-01", 0.0f}, {"D1-01", 30.0f}, {"H1-01", 64.0f}}) {
        ParameterCode pc;
        ASSERT_TRUE(ParseParameterCode(code, pc));
        StoreParameterValue(*f.data, pc.groupLetter, pc.groupDigit, pc.number, value);
    }
    f.MainPower.on = true;
    f.trend.Start({TrendChannel::OutputFrequency, TrendChannel::S1});
    // 100 ms of 10 ms cycles give 10 samples; 1000 ms more give 110, the last at t = 1100.
    f.clock.Advance(100);
    EXPECT_EQ(f.trend.Size(), 10);
    f.S1.on = true;
    f.clock.Advance(1000);
    ASSERT_EQ(f.trend.Size(), 110);
    const TrendSample& last = f.trend.At(109);
    EXPECT_EQ(last.t, 1100);
    // Each sample's values are indexed by the channel's enum value, not by its place in the list
    // given to Start.
    EXPECT_EQ(last.values[static_cast<int>(TrendChannel::S1)], 1);
    // Taken by the cycle, before the ramp tick due at the same instant.
    EXPECT_NEAR(last.values[0], f.data->state.outputFrequency, 0.121);
    // The output rises one accel step per 20 ms ramp tick: never falls while accelerating.
    for (int i = 11; i < 110; ++i) EXPECT_GE(f.trend.At(i).values[0], f.trend.At(i - 1).values[0]);
}

}  // namespace
}  // namespace qd
