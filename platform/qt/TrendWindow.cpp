/*
 * Trend window over the form's recorder. It has a control bar for time base, run/pause, trigger
 * and history; a side panel with channel list and cursor readout; and a TrendChart with a scroll
 * bar. Every setter records its change, sets dirty_ and calls Refresh, which the timer also calls
 * while the window is shown. Refresh works out the visible [from_, to_] from the oldest and newest
 * samples and from the running, waiting, captured or scrolled state. It redraws the chart, scroll
 * bar, readout and status only when something changed.
 */
#include "platform/qt/TrendWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/TrendView.h"
#include "platform/qt/TrendChart.h"

namespace qd::qt {

namespace {

struct Span {
    const char* text;
    int64_t ms;
};
// Choices of the time-base box. SetSpanMs selects an entry only when its ms matches the span
// exactly; any other span leaves the box showing its previous entry.
constexpr Span kSpans[] = {{"5 s", 5000},     {"10 s", 10000},   {"20 s", 20000},
                           {"30 s", 30000},   {"1 min", 60000},  {"2 min", 120000},
                           {"5 min", 300000}, {"10 min", 600000}};
// Indexed by TrendTrigger's value: the box index is cast to TrendTrigger, and UpdateStatus looks
// names up by the enum. The order must therefore match the enum.
constexpr const char* kTriggerNames[] = {"Free running", "On RUN", "On a fault",
                                         "On reaching the reference"};
// Share of the span, in percent, shown before the trigger moment. The box starts on index 1, the
// 25 % entry.
constexpr int kPreTrigger[] = {10, 25, 50, 75};

QString Seconds(int64_t ms) {
    // Milliseconds to seconds with two decimals: 1234 gives "1.23 s".
    return QString::number(static_cast<double>(ms) / 1000, 'f', 2) + QStringLiteral(" s");
}

// A missing value shows a dash, and on/off channels read "on" for any non-zero value. Motor speed
// gets no decimals and other analog channels two, so 12.5 with unit A reads "12.50 A".
QString ValueText(TrendChannel c, std::optional<float> v) {
    if (!v) return QStringLiteral("-");
    const TrendChannelInfo& info = ChannelInfo(c);
    if (info.digital) return *v != 0 ? QStringLiteral("on") : QStringLiteral("off");
    const int decimals = c == TrendChannel::MotorSpeed ? 0 : 2;
    return QString::number(static_cast<double>(*v), 'f', decimals) + QLatin1Char(' ') +
           QString::fromLatin1(info.unit);
}

}  // namespace

// An existing TrendWindow child of the window is reused, so choosing the item again brings back
// the same window instead of opening another.
void AddTrendMenuItem(QMenu* menu, QWidget* window, TSimForm& form) {
    QAction* a = menu->addAction(QStringLiteral("Trend..."));
    QObject::connect(a, &QAction::triggered, window, [window, &form] {
        auto* w = window->findChild<TrendWindow*>();
        if (!w) w = new TrendWindow(form, window);
        w->show();
        w->raise();
        w->activateWindow();
    });
}

// BuildControls must run before SetChannels, because SetChannels and its Refresh use list_,
// chart_, the readout and the status line built there.
TrendWindow::TrendWindow(TSimForm& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), rec_(form.trend) {
    setObjectName(QStringLiteral("TrendWindow"));
    setWindowTitle(QStringLiteral("Trend"));
    BuildControls();
    timer_ = new QTimer(this);
    timer_->setInterval(kRefreshMs);
    connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
    // The default channel set; SetChannels also ticks these in the list.
    SetChannels({TrendChannel::OutputFrequency, TrendChannel::FrequencyReference,
                 TrendChannel::OutputCurrent, TrendChannel::MotorSpeed});
    resize(1180, 700);
}

void TrendWindow::BuildControls() {
    auto* top = new QHBoxLayout;
    const auto caption = [this, top](const char* text) {
        top->addWidget(new QLabel(QString::fromLatin1(text), this));
    };
    caption("Time base:");
    spanBox_ = new QComboBox(this);
    spanBox_->setObjectName(QStringLiteral("TimeBase"));
    for (const Span& s : kSpans) spanBox_->addItem(QString::fromLatin1(s.text));
    // Index 1 is the "10 s" entry; this only sets what the box shows.
    spanBox_->setCurrentIndex(1);
    // activated is emitted only for user choices, not for setCurrentIndex, so SetSpanMs selecting
    // an entry does not call back into itself.
    connect(spanBox_, &QComboBox::activated, this,
            [this](int i) { SetSpanMs(kSpans[static_cast<size_t>(i)].ms); });
    top->addWidget(spanBox_);
    runButton_ = new QPushButton(QStringLiteral("Pause"), this);
    runButton_->setObjectName(QStringLiteral("RunPause"));
    runButton_->setMinimumWidth(80);
    connect(runButton_, &QPushButton::clicked, this, [this] { SetRunning(!running_); });
    top->addWidget(runButton_);
    top->addSpacing(12);
    caption("Trigger:");
    triggerBox_ = new QComboBox(this);
    triggerBox_->setObjectName(QStringLiteral("Trigger"));
    for (const char* t : kTriggerNames) triggerBox_->addItem(QString::fromLatin1(t));
    connect(triggerBox_, &QComboBox::activated, this,
            [this](int i) { SetTrigger(static_cast<TrendTrigger>(i), prePercent_); });
    top->addWidget(triggerBox_);
    caption("History before it:");
    preBox_ = new QComboBox(this);
    preBox_->setObjectName(QStringLiteral("PreTrigger"));
    for (int p : kPreTrigger) preBox_->addItem(QStringLiteral("%1 %").arg(p));
    preBox_->setCurrentIndex(1);
    connect(preBox_, &QComboBox::activated, this, [this](int i) {
        prePercent_ = kPreTrigger[static_cast<size_t>(i)];
        // With a capture held, the right edge moves so the trigger sits at the new share of the
        // span. For example, span 10000 ms at 25 % puts the right edge 7500 ms after the trigger.
        if (captured_) right_ = *captured_ + span_ - span_ * prePercent_ / 100;
        dirty_ = true;
        Refresh();
    });
    top->addWidget(preBox_);
    top->addSpacing(12);
    cursorBox_ = new QCheckBox(QStringLiteral("Cursors"), this);
    cursorBox_->setObjectName(QStringLiteral("Cursors"));
    connect(cursorBox_, &QCheckBox::toggled, this, [this](bool on) {
        // Cursors start at a third and two thirds of the visible span: 0 to 9000 ms gives 3000 and
        // 6000.
        if (on)
            SetCursors(from_ + (to_ - from_) / 3, from_ + 2 * (to_ - from_) / 3);
        else
            cursors_.reset();
        dirty_ = true;
        Refresh();
    });
    top->addWidget(cursorBox_);
    top->addStretch();
    auto* csv = new QPushButton(QStringLiteral("Export CSV..."), this);
    csv->setObjectName(QStringLiteral("ExportCsv"));
    connect(csv, &QPushButton::clicked, this, [this] { ChooseCsv(); });
    top->addWidget(csv);
    auto* png = new QPushButton(QStringLiteral("Export PNG..."), this);
    png->setObjectName(QStringLiteral("ExportPng"));
    connect(png, &QPushButton::clicked, this, [this] { ChoosePng(); });
    top->addWidget(png);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Channels (up to %1):").arg(kMaxChannels), this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ChannelList"));
    for (int i = 0; i < kTrendChannels; ++i) {
        const TrendChannelInfo& info = ChannelInfo(static_cast<TrendChannel>(i));
        QString text = QString::fromLatin1(info.title);
        // Tests the unit's first character, so a channel whose unit string is empty gets no
        // parentheses.
        if (*info.unit) text += QStringLiteral(" (%1)").arg(QString::fromLatin1(info.unit));
        auto* item = new QListWidgetItem(text, list_);
        // The channel number is stored on the item, so SetChannels and ChannelToggled map rows to
        // channels without depending on row order.
        item->setData(Qt::UserRole, i);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(list_, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { ChannelToggled(item); });
    side->addWidget(list_, 3);
    cursorTimes_ = new QLabel(this);
    cursorTimes_->setObjectName(QStringLiteral("CursorTimes"));
    cursorTimes_->setWordWrap(true);
    side->addWidget(cursorTimes_);
    readout_ = new QTableWidget(0, 4, this);
    readout_->setObjectName(QStringLiteral("CursorReadout"));
    readout_->setHorizontalHeaderLabels({QStringLiteral("Channel"), QStringLiteral("A"),
                                         QStringLiteral("B"), QStringLiteral("B - A")});
    readout_->verticalHeader()->hide();
    readout_->verticalHeader()->setDefaultSectionSize(readout_->fontMetrics().height() + 6);
    readout_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    readout_->setSelectionMode(QAbstractItemView::NoSelection);
    readout_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        readout_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    side->addWidget(readout_, 2);

    auto* plot = new QVBoxLayout;
    chart_ = new TrendChart(this);
    chart_->onPointer = [this](int64_t t, bool press) { Pointer(t, press); };
    plot->addWidget(chart_, 1);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName(QStringLiteral("TrendScroll"));
    connect(scroll_, &QScrollBar::valueChanged, this,
            [this](int v) { ScrollTo(static_cast<int64_t>(v) * 10); });
    plot->addWidget(scroll_);

    auto* body = new QHBoxLayout;
    auto* sideBox = new QWidget(this);
    sideBox->setLayout(side);
    side->setContentsMargins(0, 0, 0, 0);
    sideBox->setFixedWidth(350);
    body->addWidget(sideBox);
    body->addLayout(plot, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("TrendStatus"));
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(body, 1);
    main->addWidget(status_);
}

void TrendWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Recording starts when the window is shown and is left running on hide. Only the refresh
    // timer stops then.
    if (!rec_.Running()) rec_.Start();
    timer_->start();
    dirty_ = true;
    Refresh();
}

void TrendWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    timer_->stop();
}

void TrendWindow::SetChannels(const std::vector<TrendChannel>& channels) {
    // Keeps at most kMaxChannels, dropping any extra from the end.
    channels_.assign(channels.begin(),
                     channels.begin() + std::min<ptrdiff_t>(kMaxChannels, std::ssize(channels)));
    {
        // Without the blocker, each setCheckState would emit itemChanged and call ChannelToggled,
        // and so SetChannels, again.
        const QSignalBlocker block(list_);
        for (int i = 0; i < list_->count(); ++i) {
            const auto c = static_cast<TrendChannel>(list_->item(i)->data(Qt::UserRole).toInt());
            const bool on = std::find(channels_.begin(), channels_.end(), c) != channels_.end();
            list_->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    chart_->SetChannels(channels_);
    dirty_ = true;
    Refresh();
}

void TrendWindow::ChannelToggled(QListWidgetItem* item) {
    const auto c = static_cast<TrendChannel>(item->data(Qt::UserRole).toInt());
    std::vector<TrendChannel> next = channels_;
    const auto it = std::find(next.begin(), next.end(), c);
    // Checking a new channel beyond the limit is undone and reported on the status line. Any other
    // toggle falls through and rebuilds the chart with the resulting list.
    if (item->checkState() == Qt::Checked && it == next.end()) {
        if (std::ssize(next) >= kMaxChannels) {
            const QSignalBlocker block(list_);
            item->setCheckState(Qt::Unchecked);
            status_->setText(QStringLiteral("At most %1 channels are shown: clear one first.")
                                 .arg(kMaxChannels));
            return;
        }
        next.push_back(c);
    } else if (item->checkState() != Qt::Checked && it != next.end()) {
        next.erase(it);
    }
    SetChannels(next);
}

void TrendWindow::SetSpanMs(int64_t ms) {
    // Clamped to at least 1000 ms and at most ten times the recorder's capacity.
    span_ = std::clamp<int64_t>(ms, 1000, TrendRecorder::kCapacity * 10);
    for (size_t i = 0; i < std::size(kSpans); ++i)
        if (kSpans[i].ms == span_) {
            const QSignalBlocker block(spanBox_);
            spanBox_->setCurrentIndex(static_cast<int>(i));
        }
    // Same formula as the history box: keeps the trigger at its share of the new span.
    if (captured_) right_ = *captured_ + span_ - span_ * prePercent_ / 100;
    dirty_ = true;
    Refresh();
}

// Any capture is dropped. Running with a trigger other than free running re-arms the recorder and
// waits for it. Pausing freezes the right edge at the last drawn to_.
void TrendWindow::SetRunning(bool run) {
    running_ = run;
    captured_.reset();
    waiting_ = false;
    if (run && rec_.Trigger() != TrendTrigger::FreeRunning) {
        rec_.Arm(rec_.Trigger());
        waiting_ = true;
    }
    if (!run) right_ = to_;
    runButton_->setText(run ? QStringLiteral("Pause") : QStringLiteral("Run"));
    dirty_ = true;
    Refresh();
}

void TrendWindow::SetTrigger(TrendTrigger trigger, int preTriggerPercent) {
    {
        const QSignalBlocker block(triggerBox_);
        triggerBox_->setCurrentIndex(static_cast<int>(trigger));
    }
    // prePercent_ always takes the clamped value, but the box changes only when that value is one
    // of kPreTrigger's entries.
    prePercent_ = std::clamp(preTriggerPercent, 0, 100);
    for (size_t i = 0; i < std::size(kPreTrigger); ++i)
        if (kPreTrigger[i] == prePercent_) {
            const QSignalBlocker block(preBox_);
            preBox_->setCurrentIndex(static_cast<int>(i));
        }
    rec_.Arm(trigger);
    // SetRunning(true) drops any held capture and sets waiting_ unless the recorder's trigger is
    // free running.
    SetRunning(true);
}

void TrendWindow::ScrollTo(int64_t t) {
    // Scrolling pauses the view so the next Refresh keeps right_ where the bar put it; a held
    // capture is kept.
    if (running_) {
        running_ = false;
        waiting_ = false;
        runButton_->setText(QStringLiteral("Run"));
    }
    right_ = t;
    dirty_ = true;
    Refresh();
}

void TrendWindow::SetCursors(int64_t a, int64_t b) {
    // Times are cut to 10 ms steps toward zero: 1237 becomes 1230.
    cursors_ = {a / 10 * 10, b / 10 * 10};
    {
        const QSignalBlocker block(cursorBox_);
        cursorBox_->setChecked(true);
    }
    dirty_ = true;
    Refresh();
}

void TrendWindow::Pointer(int64_t t, bool press) {
    // Pointer input does nothing while cursors are off. A press picks the nearer cursor, A on a
    // tie, and drags then move that one. The time is clamped into the visible span first.
    if (!cursors_) return;
    t = std::clamp(t, from_, to_);
    // dragging_ is set only on a press, so a drag moves whichever cursor the last press picked.
    if (press)
        dragging_ = std::llabs(t - cursors_->first) <= std::llabs(t - cursors_->second) ? 1 : 2;
    if (dragging_ == 1)
        SetCursors(t, cursors_->second);
    else
        SetCursors(cursors_->first, t);
}

void TrendWindow::Refresh() {
    const bool any = rec_.Size() > 0;
    const int64_t oldest = any ? rec_.At(0).t : 0;
    const int64_t newest = any ? rec_.At(rec_.Size() - 1).t : 0;
    // The capture waits until samples fill the part of the span after the trigger: span 20000 ms
    // at 50 % needs newest at trigger + 10000.
    if (waiting_ && rec_.TriggeredAt()) {
        const int64_t trigger = *rec_.TriggeredAt();
        const int64_t after = span_ - span_ * prePercent_ / 100;
        if (newest >= trigger + after) {
            // Captured: the view holds still on the trigger and its history.
            waiting_ = false;
            running_ = false;
            captured_ = trigger;
            right_ = trigger + after;
            runButton_->setText(QStringLiteral("Run"));
            dirty_ = true;
        }
    }
    // A rolling view moves a pixel column at a time: on a long time base most
    // refreshes would draw the same picture.
    const int64_t column = span_ / chart_->PlotWidth();
    if (!dirty_ && running_ && newest >= drawnNewest_ && newest - drawnNewest_ < column) return;
    int64_t to = right_;
    if (running_) {
        // The time axis stands still while the newest sample crosses the view,
        // then moves on by half a span: moving it at every refresh would redraw
        // the scales and grid of every strip each time, which costs far more
        // than the traces.
        if (to_ - from_ != span_ || newest > to_ || newest < from_)
            to = std::max(newest + span_ / 2, oldest + span_);
        else
            to = to_;
    } else {
        // A capture may reach past what is held yet when the time base grew.
        const int64_t last = captured_ ? std::max(newest, *captured_ + span_) : newest;
        // Paused, the right edge stays where it was scrolled, clamped between the end of the first
        // full span and the last time available. With less than a span held, both bounds are last.
        to = std::clamp(to, std::min(oldest + span_, last), last);
    }
    const int64_t from = to - span_;
    const bool moved = from != from_ || to != to_;
    // New samples count only when the last drawn newest lay inside the view, so a paused view
    // scrolled well back is not redrawn as data arrives.
    const bool fresh = newest != drawnNewest_ && drawnNewest_ < to;
    from_ = from;
    to_ = to;
    // right_ follows the clamped edge, so a later pause or resize of the span starts from what is
    // shown.
    right_ = to;
    if (!(dirty_ || moved || fresh)) return;
    dirty_ = false;
    drawnNewest_ = newest;
    // The capture moment is passed as the trigger mark, so the trigger line shows only while a
    // capture is held.
    chart_->Draw(rec_, from_, to_, captured_, cursors_);
    // Running, the bar stays at its end: once a second is enough to show it grow.
    if (moved || !running_ || newest / 1000 != scrolledSecond_) {
        scrolledSecond_ = newest / 1000;
        UpdateScrollBar(oldest, newest);
    }
    UpdateReadout();
    UpdateStatus();
}

void TrendWindow::UpdateScrollBar(int64_t oldest, int64_t newest) {
    const QSignalBlocker block(scroll_);
    // In 10 ms units, from the end of the first full span to the newest sample, since the bar's
    // value is the view's right edge. With less than a span held, the range collapses to one point
    // and the bar is disabled.
    const int lo = static_cast<int>(std::min(oldest + span_, newest) / 10);
    const int hi = static_cast<int>(newest / 10);
    scroll_->setRange(lo, std::max(lo, hi));
    scroll_->setPageStep(static_cast<int>(span_ / 10));
    scroll_->setSingleStep(static_cast<int>(std::max<int64_t>(1, span_ / 100)));
    scroll_->setValue(static_cast<int>(to_ / 10));
    scroll_->setEnabled(hi > lo);
}

void TrendWindow::UpdateReadout() {
    // One row per shown channel while cursors are on; no rows otherwise.
    readout_->setRowCount(cursors_ ? static_cast<int>(channels_.size()) : 0);
    if (!cursors_) {
        cursorTimes_->setText(QStringLiteral("Cursors: tick \"Cursors\", then drag them."));
        return;
    }
    const auto [a, b] = *cursors_;
    cursorTimes_->setText(
        QStringLiteral("A at %1, B at %2, B - A = %3").arg(Seconds(a), Seconds(b), Seconds(b - a)));
    const auto cell = [this](int row, int col, const QString& text) {
        QTableWidgetItem* item = readout_->item(row, col);
        // Rows keep their items between refreshes, and new ones are made only for rows just added.
        if (!item) readout_->setItem(row, col, item = new QTableWidgetItem);
        item->setText(text);
        if (col > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    for (size_t i = 0; i < channels_.size(); ++i) {
        const TrendChannel c = channels_[i];
        const int row = static_cast<int>(i);
        const auto va = TrendValueAt(rec_, c, a), vb = TrendValueAt(rec_, c, b);
        cell(row, 0, QString::fromLatin1(ChannelInfo(c).title));
        cell(row, 1, ValueText(c, va));
        cell(row, 2, ValueText(c, vb));
        // The difference is left blank for on/off channels and whenever either cursor has no
        // value.
        cell(row, 3, va && vb && !ChannelInfo(c).digital ? ValueText(c, *vb - *va) : QString());
    }
}

void TrendWindow::UpdateStatus() {
    // Time between the oldest and newest samples; 0 when nothing is held.
    const int64_t held = rec_.Size() > 0 ? rec_.At(rec_.Size() - 1).t - rec_.At(0).t : 0;
    QString state;
    // Indexed by the recorder's trigger enum, which relies on kTriggerNames following the enum's
    // order.
    const QString trigger = QString::fromLatin1(kTriggerNames[static_cast<int>(rec_.Trigger())]);
    if (captured_)
        state = QStringLiteral("Captured: %1 at %2, with %3 % history before it. Run to arm again.")
                    .arg(trigger.toLower(), Seconds(*captured_))
                    .arg(prePercent_);
    else if (waiting_)
        state = QStringLiteral("Waiting for the trigger (%1)...").arg(trigger.toLower());
    else
        state = running_ ? QStringLiteral("Running.")
                         : QStringLiteral("Paused: scroll back through what is held.");
    // Whole seconds held, so the line changes once a second while recording.
    status_->setText(QStringLiteral("Showing %1 to %2. Held: %3 s of the last 10 min. %4")
                         .arg(Seconds(from_), Seconds(to_))
                         .arg(held / 1000)
                         .arg(state));
}

bool TrendWindow::ExportCsv(const QString& path) {
    QFile file(path);
    // Exports only the visible span, with the channels in the order chosen.
    const std::string text = rec_.Csv(from_, to_, channels_);
    // A failed open or a short write is reported through the platform's messages; false lets a
    // caller tell the two outcomes apart.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        form_.platform.messages.Error("The trend could not be written to \"" + path.toStdString() +
                                      "\".");
        return false;
    }
    return true;
}

bool TrendWindow::ExportPng(const QString& path) {
    // Grabs only the chart widget, without the controls and side panel.
    if (!chart_->grab().save(path, "PNG")) {
        form_.platform.messages.Error("The picture could not be written to \"" +
                                      path.toStdString() + "\".");
        return false;
    }
    return true;
}

void TrendWindow::ChooseCsv() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export Trend as CSV"), QDir::home().filePath("trend.csv"),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (!path.isEmpty()) ExportCsv(path);
}

void TrendWindow::ChoosePng() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export Trend as PNG"), QDir::home().filePath("trend.png"),
        QStringLiteral("PNG pictures (*.png);;All files (*)"));
    if (!path.isEmpty()) ExportPng(path);
}

}  // namespace qd::qt
