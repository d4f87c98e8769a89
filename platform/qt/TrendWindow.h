// The Trend window: up to eight of the recorder's channels over a time base of
// 5 s to 10 min, run and pause, scrolling back through the ten minutes held,
// two cursors, a trigger with history before it, and export of what is shown.
// It redraws at a modest rate and only while it is visible.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "app/SimForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QTimer;

namespace qd::qt {

class TrendChart;

// Adds "Trend..." to `menu`; the window belongs to `window` and opens once.
void AddTrendMenuItem(QMenu* menu, QWidget* window, TSimForm& form);

class TrendWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kRefreshMs = 50;

    explicit TrendWindow(TSimForm& form, QWidget* parent = nullptr);

    // What the controls set, for the menu, tests and the benchmark.
    void SetChannels(const std::vector<TrendChannel>& channels);
    std::vector<TrendChannel> Channels() const { return channels_; }
    void SetSpanMs(int64_t ms);
    void SetRunning(bool run);
    bool Running() const { return running_; }
    void SetTrigger(TrendTrigger trigger, int preTriggerPercent);
    // Pauses and shows the span ending at `t`.
    void ScrollTo(int64_t t);
    std::pair<int64_t, int64_t> VisibleSpan() const { return {from_, to_}; }
    void SetCursors(int64_t a, int64_t b);
    std::optional<std::pair<int64_t, int64_t>> Cursors() const { return cursors_; }
    // The cursor readout: a row per channel with its values at A and B.
    const QTableWidget* Readout() const { return readout_; }
    bool ExportCsv(const QString& path);
    bool ExportPng(const QString& path);
    // One refresh now: follow the recorder, watch the trigger, redraw if needed.
    void Refresh();
    const TrendChart* Chart() const { return chart_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void BuildControls();
    void ChannelToggled(QListWidgetItem* item);
    void Pointer(int64_t t, bool press);
    void UpdateScrollBar(int64_t oldest, int64_t newest);
    void UpdateReadout();
    void UpdateStatus();
    void ChooseCsv();
    void ChoosePng();

    TSimForm& form_;
    TrendRecorder& rec_;
    std::vector<TrendChannel> channels_;
    int64_t span_ = 10000;
    bool running_ = true;
    // A trigger armed and not yet captured.
    bool waiting_ = false;
    int prePercent_ = 25;
    std::optional<int64_t> captured_;  // the trigger moment shown
    int64_t right_ = 0;                // the right edge while paused
    int64_t from_ = 0, to_ = 0;
    std::optional<std::pair<int64_t, int64_t>> cursors_;
    int dragging_ = 0;  // 1 or 2: the cursor the left button moves
    bool dirty_ = true;
    int64_t drawnNewest_ = -1;
    int64_t scrolledSecond_ = -1;

    QTimer* timer_ = nullptr;
    TrendChart* chart_ = nullptr;
    QListWidget* list_ = nullptr;
    QComboBox* spanBox_ = nullptr;
    QComboBox* triggerBox_ = nullptr;
    QComboBox* preBox_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QCheckBox* cursorBox_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QTableWidget* readout_ = nullptr;
    QLabel* cursorTimes_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace qd::qt
