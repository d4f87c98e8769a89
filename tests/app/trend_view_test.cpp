#include <gtest/gtest.h>

#include "app/TrendView.h"

namespace qd {
namespace {

// A recorder holding `n` samples 10 ms apart from t = 10, output frequency `value(i)`.
template <class F>
TrendRecorder Recorded(int n, F value) {
    TrendRecorder rec;
    DriveState state;
    DriveSimulation sim;
    FormControls form;
    rec.Start();
    for (int i = 0; i < n; ++i) {
        state.outputFrequency = value(i);
        rec.Sample(10 * (i + 1), state, sim, form);
    }
    return rec;
}

TEST(TrendViewTest, ThinsALongSpanToTwoPointsAColumnKeepingSpikesAndOrder) {
    // Ten minutes of a slow ramp with one 10 ms spike and one dip.
    const TrendRecorder rec = Recorded(TrendRecorder::kCapacity, [](int i) {
        return i == 31337 ? 500.0f : i == 40000 ? -500.0f : static_cast<float>(i) / 1000;
    });
    std::vector<TrendPoint> points;
    float lo = 0, hi = 0;
    ThinTrace(rec, TrendChannel::OutputFrequency, 0, 600000, 800, points, lo, hi);
    EXPECT_LE(points.size(), 1600u);
    EXPECT_GE(points.size(), 800u);
    EXPECT_FLOAT_EQ(hi, 500);
    EXPECT_FLOAT_EQ(lo, -500);
    for (size_t i = 1; i < points.size(); ++i) ASSERT_LT(points[i - 1].t, points[i].t);
    EXPECT_EQ(points.front().t, 10);
    EXPECT_FLOAT_EQ(points.back().value, 59.999f);

    // A short span is drawn sample by sample.
    ThinTrace(rec, TrendChannel::OutputFrequency, 1000, 1990, 800, points, lo, hi);
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(points[0].t, 1000);
    EXPECT_FLOAT_EQ(lo, 0.099f);
    EXPECT_FLOAT_EQ(hi, 0.198f);

    // Nothing held in the span: nothing drawn.
    ThinTrace(rec, TrendChannel::OutputFrequency, 700000, 710000, 800, points, lo, hi);
    EXPECT_TRUE(points.empty());
}

TEST(TrendViewTest, ReadsTheValueHeldAtAMoment) {
    const TrendRecorder rec = Recorded(100, [](int i) { return static_cast<float>(i); });
    EXPECT_FALSE(TrendValueAt(rec, TrendChannel::OutputFrequency, 9));
    EXPECT_EQ(TrendValueAt(rec, TrendChannel::OutputFrequency, 10), 0.0f);
    EXPECT_EQ(TrendValueAt(rec, TrendChannel::OutputFrequency, 255), 24.0f);
    EXPECT_EQ(TrendValueAt(rec, TrendChannel::OutputFrequency, 1000), 99.0f);
    EXPECT_FALSE(TrendValueAt(rec, TrendChannel::OutputFrequency, 1001));
    EXPECT_FALSE(TrendValueAt(TrendRecorder{}, TrendChannel::OutputFrequency, 0));
}

}  // namespace
}  // namespace qd
