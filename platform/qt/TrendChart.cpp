#include "platform/qt/TrendChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

namespace qd::qt {

namespace {

// Room around the plot areas; the left margins grow so that every strip's plot
// area starts where the one with the widest scale labels starts.
constexpr int kRight = 14;
constexpr int kTop = 18;       // the strip's name above its plot
constexpr int kTimeAxis = 36;  // time labels and title under the last strip
// The height of a digital trace against one analog strip.
constexpr double kDigitalShare = 0.45;
constexpr double kDigitalPitch = 1.5;  // value units between stacked on/off traces
// A trace is drawn as two series: what lies before the last whole second, which
// is drawn again only when that second passes, and the newest part after it.
// Redrawing a series repaints all it covers, so each refresh repaints a strip
// a second wide instead of the whole plot.
constexpr int64_t kSettledMs = 1000;

const QColor kTraceColors[] = {{31, 119, 180},  {214, 39, 40}, {44, 160, 44},  {230, 120, 0},
                               {148, 103, 189}, {140, 86, 75}, {210, 80, 170}, {23, 160, 180}};
const QColor kCursorColor{20, 20, 20};
const QColor kTriggerColor{230, 140, 0};

// The next of 1, 2, 5 times a power of ten at or above x (x > 0).
double NiceUp(double x) {
    const double m = std::pow(10.0, std::floor(std::log10(x)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * m >= x * 0.9999) return f * m;
    return 10 * m;
}

// One pixel wide: a wider pen is stroked as a shape, many times slower with
// thousands of points at every refresh.
QPen TracePen(const QColor& color) {
    QPen pen(color, 1);
    pen.setCosmetic(true);
    return pen;
}

class StripView : public QChartView {
public:
    using QChartView::QChartView;
    std::function<void(QPointF, bool)> onMouse;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && onMouse) onMouse(e->position(), true);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if ((e->buttons() & Qt::LeftButton) && onMouse) onMouse(e->position(), false);
    }
};

QLineSeries* Marker(QChart* chart, const QColor& color, Qt::PenStyle style) {
    auto* s = new QLineSeries(chart);
    s->setPen(QPen(color, 1, style));
    chart->addSeries(s);
    return s;
}

}  // namespace

struct TrendChart::Strip {
    bool digital = false;
    StripView* view = nullptr;
    QChart* chart = nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;         // analog
    QCategoryAxis* names = nullptr;  // digital
    std::vector<TrendChannel> channels;
    std::vector<QLineSeries*> traces;  // the settled part of each channel
    std::vector<QLineSeries*> live;    // and its newest part
    // What the settled parts show, and the range of their values.
    int64_t settledFrom = INT64_MIN, settledTo = INT64_MIN;
    int settledColumns = 0;
    std::vector<std::pair<float, float>> settledRange;
    std::vector<bool> settledAny;
    QLineSeries* cursorA = nullptr;
    QLineSeries* cursorB = nullptr;
    QLineSeries* trigger = nullptr;
    QGraphicsSimpleTextItem* label = nullptr;
    // Added to the margins to line up with the other strips.
    int extraLeft = 0, extraRight = 0;
    double lo = 0, hi = 1;
};

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrendChart"));
    setMinimumSize(420, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    hint_ = new QLabel(QStringLiteral("Choose up to eight channels on the left."), this);
    hint_->setAlignment(Qt::AlignCenter);
}

TrendChart::~TrendChart() {
    for (Strip* s : strips_) delete s;
}

TrendChart::Strip* TrendChart::AddStrip(bool digital) {
    auto* s = new Strip;
    s->digital = digital;
    s->chart = new QChart;
    s->chart->legend()->hide();
    // The view's plain white background instead of the chart's own: one fill
    // less under every repainted trace.
    s->chart->setBackgroundVisible(false);
    s->chart->setMargins(QMargins(0, kTop, kRight, 0));
    connect(s->chart, &QChart::plotAreaChanged, this, [this] {
        if (alignPending_) return;
        alignPending_ = true;
        QTimer::singleShot(0, this, [this] {
            alignPending_ = false;
            Align();
        });
    });
    s->view = new StripView(s->chart, this);
    s->view->setFrameShape(QFrame::NoFrame);
    s->view->setRenderHint(QPainter::Antialiasing, false);
    s->view->setBackgroundBrush(Qt::white);
    // The traces change at every refresh: an index of the scene's items would
    // be rebuilt each time for nothing.
    s->view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    s->view->setOptimizationFlags(QGraphicsView::DontSavePainterState |
                                  QGraphicsView::DontAdjustForAntialiasing);
    s->view->onMouse = [this, s](QPointF pos, bool press) {
        if (!onPointer || s->traces.empty()) return;
        const QPointF inChart = s->chart->mapFromScene(s->view->mapToScene(pos.toPoint()));
        const QPointF v = s->chart->mapToValue(inChart, s->traces.front());
        onPointer(std::llround(v.x() * 1000.0), press);
    };
    QFont small = font();
    small.setPixelSize(10);
    s->x = new QValueAxis(s->chart);
    s->x->setTickType(QValueAxis::TicksDynamic);
    s->x->setTickAnchor(0);
    s->x->setLabelsFont(small);
    s->chart->addAxis(s->x, Qt::AlignBottom);
    if (digital) {
        s->names = new QCategoryAxis(s->chart);
        s->names->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        s->names->setGridLineVisible(false);
        s->names->setLabelsFont(small);
        s->chart->addAxis(s->names, Qt::AlignLeft);
    } else {
        s->y = new QValueAxis(s->chart);
        s->y->setTickCount(3);
        s->y->setLabelFormat(QStringLiteral("%g"));
        s->y->setLabelsFont(small);
        s->chart->addAxis(s->y, Qt::AlignLeft);
    }
    s->cursorA = Marker(s->chart, kCursorColor, Qt::DashLine);
    s->cursorB = Marker(s->chart, kCursorColor, Qt::DashDotLine);
    s->trigger = Marker(s->chart, kTriggerColor, Qt::SolidLine);
    for (QLineSeries* m : {s->cursorA, s->cursorB, s->trigger}) {
        m->attachAxis(s->x);
        m->attachAxis(digital ? static_cast<QAbstractAxis*>(s->names) : s->y);
    }
    s->label = new QGraphicsSimpleTextItem(s->chart);
    QFont bold = font();
    bold.setPixelSize(11);
    bold.setBold(true);
    s->label->setFont(bold);
    s->view->show();
    strips_.push_back(s);
    return s;
}

void TrendChart::AddTrace(Strip* s, TrendChannel channel, const QColor& color) {
    QAbstractAxis* y = s->digital ? static_cast<QAbstractAxis*>(s->names) : s->y;
    for (auto* parts : {&s->traces, &s->live}) {
        auto* series = new QLineSeries(s->chart);
        series->setPen(TracePen(color));
        s->chart->addSeries(series);
        series->attachAxis(s->x);
        series->attachAxis(y);
        parts->push_back(series);
    }
    s->channels.push_back(channel);
    s->settledRange.emplace_back(0.0f, 0.0f);
    s->settledAny.push_back(false);
}

void TrendChart::SetChannels(const std::vector<TrendChannel>& channels) {
    channels_ = channels;
    for (Strip* s : strips_) {
        delete s->view;  // and its chart with it
        delete s;
    }
    strips_.clear();
    Strip* digital = nullptr;
    std::vector<std::pair<TrendChannel, QColor>> onOff;
    for (size_t i = 0; i < channels.size(); ++i) {
        const TrendChannelInfo& info = ChannelInfo(channels[i]);
        const QColor color = kTraceColors[i % std::size(kTraceColors)];
        if (info.digital) {
            onOff.emplace_back(channels[i], color);
            continue;
        }
        Strip* s = AddStrip(false);
        AddTrace(s, channels[i], color);
        s->label->setText(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(info.title),
                                                        QString::fromLatin1(info.unit)));
        s->label->setBrush(color.darker(115));
        s->lo = info.minimum < 0 ? 0 : info.minimum;
        s->hi = info.maximum;
        s->y->setRange(s->lo, s->hi);
    }
    if (!onOff.empty()) {
        digital = AddStrip(true);
        const int n = static_cast<int>(onOff.size());
        for (const auto& [channel, color] : onOff) AddTrace(digital, channel, color);
        // The first chosen on top; the axis takes its names from the bottom up.
        for (int k = n - 1; k >= 0; --k)
            digital->names->append(
                QString::fromLatin1(ChannelInfo(onOff[static_cast<size_t>(k)].first).name),
                (n - 1 - k) * kDigitalPitch + 0.5);
        digital->lo = -0.25;
        digital->hi = (n - 1) * kDigitalPitch + 1.25;
        digital->names->setRange(digital->lo, digital->hi);
        digital->label->setText(QStringLiteral("On/off"));
        digital->label->setBrush(QColor(60, 60, 60));
    }
    if (!strips_.empty()) {
        strips_.back()->x->setTitleText(QStringLiteral("Time (s)"));
        QFont f = font();
        f.setPixelSize(11);
        strips_.back()->x->setTitleFont(f);
    }
    for (Strip* s : strips_) s->x->setLabelsVisible(s == strips_.back());
    // Every item of a strip draws from its own picture: a trace that changes
    // repaints only itself, and the scales, grid and older trace under it are
    // copied, not drawn again.
    for (Strip* s : strips_)
        for (QGraphicsItem* item : s->view->scene()->items())
            item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    hint_->setVisible(strips_.empty());
    LayOut();
}

int TrendChart::PlotWidth() const {
    if (!strips_.empty() && strips_.front()->chart->plotArea().width() > 1)
        return static_cast<int>(strips_.front()->chart->plotArea().width());
    return std::max(1, width() - 60);
}

void TrendChart::Align() {
    const auto left = [](const Strip* s) {
        return static_cast<int>(std::lround(s->chart->plotArea().left())) - s->extraLeft;
    };
    const auto right = [](const Strip* s) {
        return static_cast<int>(std::lround(s->chart->plotArea().right())) + s->extraRight;
    };
    int targetLeft = 0, targetRight = width();
    for (const Strip* s : strips_) {
        targetLeft = std::max(targetLeft, left(s));
        targetRight = std::min(targetRight, right(s));
    }
    for (Strip* s : strips_) {
        const int l = targetLeft - left(s), r = right(s) - targetRight;
        s->label->setPos(targetLeft, 2);
        if (l == s->extraLeft && r == s->extraRight) continue;
        s->extraLeft = l;
        s->extraRight = r;
        s->chart->setMargins(QMargins(l, kTop, kRight + r, 0));
    }
}

void TrendChart::LayOut() {
    hint_->setGeometry(rect());
    if (strips_.empty()) return;
    double units = 0;
    for (const Strip* s : strips_)
        units += s->digital ? kDigitalShare * static_cast<double>(s->traces.size()) + 0.3 : 1.0;
    const int avail = std::max(0, height() - kTimeAxis);
    int y = 0;
    for (size_t i = 0; i < strips_.size(); ++i) {
        Strip* s = strips_[i];
        const bool last = i + 1 == strips_.size();
        const double share =
            s->digital ? kDigitalShare * static_cast<double>(s->traces.size()) + 0.3 : 1.0;
        const int h = last ? height() - y : static_cast<int>(avail * share / units);
        s->view->setGeometry(0, y, width(), h);
        y += h;
    }
}

void TrendChart::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    LayOut();
}

void TrendChart::Draw(const TrendRecorder& r, int64_t from, int64_t to,
                      std::optional<int64_t> trigger,
                      std::optional<std::pair<int64_t, int64_t>> cursors) {
    from_ = from;
    to_ = to;
    points_ = 0;
    const double x0 = static_cast<double>(from) / 1000, x1 = static_cast<double>(to) / 1000;
    const double span = x1 - x0;
    const double tick = NiceUp(span / 8);
    const int columns = PlotWidth();
    const int64_t newest = r.Size() > 0 ? r.At(r.Size() - 1).t : from;
    const int64_t split = std::clamp(newest - newest % kSettledMs, from, to);
    // Columns of a part of the span, so both parts thin alike.
    const auto columnsOf = [&](int64_t a, int64_t b) {
        return std::max(1, static_cast<int>(columns * (b - a) / std::max<int64_t>(1, to - from)));
    };
    QList<QPointF> pts;
    for (Strip* s : strips_) {
        const bool settle =
            s->settledFrom != from || s->settledTo != split || s->settledColumns != columns;
        s->settledFrom = from;
        s->settledTo = split;
        s->settledColumns = columns;
        if (s->x->min() != x0 || s->x->max() != x1) s->x->setRange(x0, x1);
        if (s->x->tickInterval() != tick) {
            s->x->setTickInterval(tick);
            s->x->setLabelFormat(tick < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
        }
        const int n = static_cast<int>(s->traces.size());
        for (int k = 0; k < n; ++k) {
            const auto kk = static_cast<size_t>(k);
            const TrendChannel c = s->channels[kk];
            const double base = s->digital ? (n - 1 - k) * kDigitalPitch : 0;
            const auto draw = [&](QLineSeries* series, int64_t a, int64_t b) {
                float lo = 0, hi = 0;
                ThinTrace(r, c, a, b, columnsOf(a, b), scratch_, lo, hi);
                pts.clear();
                pts.reserve(static_cast<qsizetype>(scratch_.size()));
                for (const TrendPoint& p : scratch_)
                    pts.append(QPointF(static_cast<double>(p.t) / 1000, base + p.value));
                series->replace(pts);
                return std::make_pair(lo, hi);
            };
            if (settle) {
                s->settledRange[kk] = draw(s->traces[kk], from, split);
                s->settledAny[kk] = !scratch_.empty();
            }
            auto [lo, hi] = draw(s->live[kk], split, to);
            bool any = !scratch_.empty();
            if (s->settledAny[kk]) {
                lo = any ? std::min(lo, s->settledRange[kk].first) : s->settledRange[kk].first;
                hi = any ? std::max(hi, s->settledRange[kk].second) : s->settledRange[kk].second;
                any = true;
            }
            points_ += static_cast<int>(s->traces[kk]->count() + s->live[kk]->count());
            if (!s->digital) {
                // The channel's own scale, widened when the trace leaves it.
                const TrendChannelInfo& info = ChannelInfo(c);
                double a = info.minimum < 0 && (!any || lo >= 0) ? 0 : info.minimum;
                double b = info.maximum;
                if (any && hi > b) b = NiceUp(hi);
                if (any && lo < a) a = -NiceUp(-lo);
                if (a != s->lo || b != s->hi) {
                    s->lo = a;
                    s->hi = b;
                    s->y->setRange(a, b);
                }
            }
        }
        const auto mark = [&](QLineSeries* m, std::optional<int64_t> t) {
            if (!t || *t < from || *t > to) {
                if (m->count()) m->clear();
                return;
            }
            const double x = static_cast<double>(*t) / 1000;
            m->replace(QList<QPointF>{{x, s->lo}, {x, s->hi}});
        };
        mark(s->trigger, trigger);
        mark(s->cursorA, cursors ? std::optional(cursors->first) : std::nullopt);
        mark(s->cursorB, cursors ? std::optional(cursors->second) : std::nullopt);
    }
}

}  // namespace qd::qt
