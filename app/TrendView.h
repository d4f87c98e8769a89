// What a trend display draws from the recorder: a span of a channel thinned to
// a point or two per pixel column, and a channel's value at a moment. Toolkit-
// free, so the desktop and a browser front end draw the same traces.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/TrendRecorder.h"

namespace qd {

struct TrendPoint {
    int64_t t;  // ms
    float value;
};

// The index of the first held sample at or after `t` (Size() when none).
int FirstSampleAtOrAfter(const TrendRecorder& r, int64_t t);

// The samples of `channel` in [from, to], at most two per column of `columns`:
// where a column covers several samples, their lowest and highest in the order
// they came, so a spike or a switching edge still shows. `lo` and `hi` receive
// the range of what was drawn (untouched when nothing was).
void ThinTrace(const TrendRecorder& r, TrendChannel channel, int64_t from, int64_t to, int columns,
               std::vector<TrendPoint>& out, float& lo, float& hi);

// The value of `channel` in the last sample at or before `t`; none before the
// first sample or after the last.
std::optional<float> TrendValueAt(const TrendRecorder& r, TrendChannel channel, int64_t t);

}  // namespace qd
