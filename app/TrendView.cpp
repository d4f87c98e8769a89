/*
 * Turns the recorder's samples into what a plot draws. A binary search finds the first sample at
 * or after a time, and ThinTrace and TrendValueAt build on it. ThinTrace keeps one channel over a
 * time span with at most a lowest and a highest sample per pixel column. TrendValueAt steps back
 * to the latest sample at or before a moment. The search requires the held times to rise from
 * oldest to newest, as the recorder's At returns them.
 */
#include "app/TrendView.h"

#include <algorithm>

namespace qd {

// Finds the lower bound: with times 0, 10 and 20, t = 15 gives 2, and t = 25 gives 3, which is
// Size().
int FirstSampleAtOrAfter(const TrendRecorder& r, int64_t t) {
    int lo = 0, hi = r.Size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (r.At(mid).t < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void ThinTrace(const TrendRecorder& r, TrendChannel channel, int64_t from, int64_t to, int columns,
               std::vector<TrendPoint>& out, float& lo, float& hi) {
    out.clear();
    const auto k = static_cast<size_t>(channel);
    const int first = FirstSampleAtOrAfter(r, from);
    // Searching for to + 1 makes `end` exclusive while still keeping samples stamped exactly `to`.
    const int end = FirstSampleAtOrAfter(r, to + 1);
    const int n = end - first;
    if (n <= 0) return;
    const auto take = [&](int i) {
        const TrendSample& s = r.At(i);
        out.push_back({s.t, s.values[k]});
        // The first point taken sets lo and hi outright, so their values on entry never count.
        lo = out.size() == 1 ? s.values[k] : std::min(lo, s.values[k]);
        hi = out.size() == 1 ? s.values[k] : std::max(hi, s.values[k]);
    };
    columns = std::max(columns, 1);
    // With at most two samples per column there is nothing to thin, so every sample is kept.
    if (n <= 2 * columns) {
        for (int i = first; i < end; ++i) take(i);
        return;
    }
    // Columns by time, so a gap in the recording stays a gap.
    const double width = static_cast<double>(to - from + 1) / columns;
    int i = first;
    for (int c = 0; c < columns && i < end; ++c) {
        // For example, from 0 to 999 over 100 columns gives a width of 10, so column 3 takes the
        // samples before time 40.
        const auto limit = from + static_cast<int64_t>((c + 1) * width);
        int minI = -1, maxI = -1;
        // `i` carries on from one column to the next, so each sample in the span is read once.
        for (; i < end && r.At(i).t < limit; ++i) {
            const float v = r.At(i).values[k];
            if (minI < 0 || v < r.At(minI).values[k]) minI = i;
            if (maxI < 0 || v > r.At(maxI).values[k]) maxI = i;
        }
        // A column with no samples adds no point, which leaves the gap visible.
        if (minI < 0) continue;
        // Taking the lower index first keeps the two points in time order. When one sample is both
        // lowest and highest, it is added once.
        take(std::min(minI, maxI));
        if (minI != maxI) take(std::max(minI, maxI));
    }
}

std::optional<float> TrendValueAt(const TrendRecorder& r, TrendChannel channel, int64_t t) {
    if (r.Size() == 0 || t < r.At(0).t || t > r.At(r.Size() - 1).t) return std::nullopt;
    int i = FirstSampleAtOrAfter(r, t);
    // Because t is not before the first sample, stepping back from a later sample never goes below
    // index 0.
    if (r.At(i).t > t) --i;
    return r.At(i).values[static_cast<size_t>(channel)];
}

}  // namespace qd
