// The Trend window's traces: one strip per analog channel on its own scale and
// unit, and one strip of the on/off channels stacked, all on one time axis and
// with their plot areas aligned so the cursors cross every strip at one moment.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/TrendView.h"

class QChart;
class QLabel;
class QChartView;
class QLineSeries;
class QValueAxis;
class QVBoxLayout;

namespace qd::qt {

class TrendChart : public QWidget {
public:
    explicit TrendChart(QWidget* parent = nullptr);
    ~TrendChart() override;

    void SetChannels(const std::vector<TrendChannel>& channels);
    // Draws [from, to] (ms) of the recorder, with the trigger moment and the
    // two cursors when given.
    void Draw(const TrendRecorder& r, int64_t from, int64_t to, std::optional<int64_t> trigger,
              std::optional<std::pair<int64_t, int64_t>> cursors);
    // Points drawn in the last Draw, over every trace.
    int PointsDrawn() const { return points_; }
    // A press (true) or drag (false) of the left button over the traces, at a moment.
    std::function<void(int64_t t, bool press)> onPointer;
    // The width of the plot areas in pixels: one column of thinned points each.
    int PlotWidth() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Strip;
    Strip* AddStrip(bool digital);
    void AddTrace(Strip* s, TrendChannel channel, const QColor& color);
    void LayOut();
    void Align();

    QVBoxLayout* layout_ = nullptr;
    std::vector<Strip*> strips_;  // analog ones, then the on/off strip if any
    std::vector<TrendChannel> channels_;
    std::vector<TrendPoint> scratch_;
    int64_t from_ = 0, to_ = 1;
    int points_ = 0;
    bool alignPending_ = false;
    QLabel* hint_ = nullptr;  // while no channel is chosen
};

}  // namespace qd::qt
