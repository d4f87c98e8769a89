/*
 * Draws a rotary knob and a horizontal slider over a Knob model, both in design coordinates, and
 * writes mouse and wheel input back into the model. Each view caches the value it last painted in
 * shown_; Sync compares the model with it and repaints only on a difference. Input writes the
 * model, calls Input(), then Sync. The knob maps a 270-degree arc running clockwise from 225
 * degrees onto minimum to maximum and rounds to its decimals; the slider works in whole numbers
 * only.
 */
#include "platform/qt/KnobSliderViews.h"

#include <QMouseEvent>
#include <QRadialGradient>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qd::qt {

// ------------------------------------------------------------------- knobs

namespace {
// Angles are mathematical degrees, 0 to the right and counter-clockwise positive: 225 is lower
// left, and the sweep of 270 ends at -45, lower right.
constexpr double kStartAngle = 225;  // degrees, at the minimum
constexpr double kSweep = 270;
constexpr double kPositionHeight = 16;  // the position display under the dial
}  // namespace

KnobView::KnobView(Knob& k, double majorStep, int decimals, QString unit, QWidget* parent)
    : QWidget(parent), k_(k), majorStep_(majorStep), decimals_(decimals), unit_(std::move(unit)) {
    setObjectName(Q(k.name));
    setCursor(Qt::PointingHandCursor);
    // Starts equal to the model, so the first Sync finds nothing to redraw.
    shown_ = k.position;
}

void KnobView::SetLabelPixelSize(int px) {
    // Sizes of zero or less and repeats of the current size are ignored.
    if (px == labelPx_ || px <= 0) return;
    labelPx_ = px;
    update();
}

bool KnobView::Sync() {
    // An exact comparison: any written value differing from the cache counts as a change.
    if (k_.position == shown_) return false;
    shown_ = k_.position;
    update();
    return Changed();
}

QPointF KnobView::Centre() const {
    const QRectF r = DesignRect(*this);
    // The dial is centred in the area above the position display, lowered 2 pixels.
    return QPointF(r.width() / 2.0, (r.height() - kPositionHeight) / 2.0 + 2);
}
double KnobView::Radius() const {
    const QRectF r = DesignRect(*this);
    // Half the smaller side of that area, less 2 pixels of margin.
    return std::min(r.width(), r.height() - kPositionHeight) / 2.0 - 2;
}

void KnobView::Write(double v) {
    // The value is clamped to the range, then rounded to decimals_ places: with 1 decimal, 3.46
    // becomes round(34.6) / 10 = 3.5.
    v = std::clamp(v, k_.minimum, k_.maximum);
    const double unit = std::pow(10.0, decimals_);
    k_.position = std::round(v * unit) / unit;
    Input();
    Sync();
}

void KnobView::SetFromPoint(const QPointF& pt) {
    const QPointF d = DesignPoint(*this, pt) - Centre();
    double a = qRadiansToDegrees(std::atan2(-d.y(), d.x()));  // 0 = right, ccw
    // Worked example: a point straight above the centre gives a of 90 and along of 135, mid-sweep.
    // Straight down gives 315, which is clamped to 270, the maximum. Just left of straight down,
    // the value passes 315 and wraps below 0, so it clamps to the minimum. The dead zone under the
    // dial therefore snaps to the nearer end.
    double along = kStartAngle - a;                           // clockwise from the minimum
    while (along < -45) along += 360;
    while (along > 315) along -= 360;
    along = std::clamp(along, 0.0, kSweep);
    Write(k_.minimum + (k_.maximum - k_.minimum) * along / kSweep);
}

void KnobView::mousePressEvent(QMouseEvent* e) {
    // A press with any button sets the position; dragging only follows while the left button is
    // held.
    SetFromPoint(e->position());
}
void KnobView::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) SetFromPoint(e->position());
}
void KnobView::wheelEvent(QWheelEvent* e) {
    // Each wheel event moves a hundredth of the range, whatever the size of the delta: on 0 to 10,
    // that is 0.1 per event.
    const double step = (k_.maximum - k_.minimum) / 100.0;
    Write(k_.position + (e->angleDelta().y() > 0 ? step : -step));
}

void KnobView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF area = DesignRect(*this);
    const QPointF c = Centre();
    const double R = Radius();
    const double range = k_.maximum - k_.minimum;
    // Scale: ticks and labels around the knob.
    QFont f = font();
    f.setPixelSize(labelPx_);
    p.setFont(f);
    const int minor = 5;
    // Each major interval has 5 minor ticks. Example: 0 to 10 with a majorStep of 2 gives 5 majors
    // and 26 ticks, labelled 0, 2, 4, 6, 8 and 10, with no decimals.
    const int majors = static_cast<int>(std::round(range / majorStep_));
    for (int i = 0; i <= majors * minor; ++i) {
        const double a = qDegreesToRadians(kStartAngle - kSweep * i / (majors * minor));
        const bool major = i % minor == 0;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.setPen(QPen(QColor(20, 20, 20), major ? 1.6 : 0.8));
        p.drawLine(c + dir * (R * 0.62), c + dir * (R * (major ? 0.76 : 0.7)));
        if (major) {
            const double v = k_.minimum + majorStep_ * (i / minor);
            const QPointF t = c + dir * (R * 0.9);
            p.drawText(QRectF(t.x() - 14, t.y() - 7, 28, 14), Qt::AlignCenter,
                       QString::number(v, 'f', 0));
        }
    }
    // Knob body with its pointer.
    const double kr = R * 0.5;
    QRadialGradient g(c - QPointF(kr * 0.3, kr * 0.3), kr * 1.4);
    g.setColorAt(0, QColor(110, 114, 122));
    g.setColorAt(1, QColor(30, 32, 36));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(g);
    p.drawEllipse(c, kr, kr);
    // The pointer follows the cached shown_, not the model; an empty range points at the minimum.
    const double frac = range > 0 ? (shown_ - k_.minimum) / range : 0;
    const double a = qDegreesToRadians(kStartAngle - kSweep * frac);
    const QPointF dir(std::cos(a), -std::sin(a));
    p.setPen(QPen(QColor(255, 200, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (kr * 0.25), c + dir * (kr * 0.9));
    // Position display.
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(0, area.height() - kPositionHeight, area.width(), kPositionHeight),
               Qt::AlignCenter, QString::number(shown_, 'f', decimals_) + unit_);
}

// ------------------------------------------------------------------ slider

namespace {
constexpr double kHandleWidth = 12;
}

SliderView::SliderView(Knob& k, QWidget* parent) : QSlider(Qt::Horizontal, parent), k_(k) {
    setObjectName(Q(k.name));
    // The limits are truncated to integers, since the slider has whole positions only.
    setRange(static_cast<int>(k.minimum), static_cast<int>(k.maximum));
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(10);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // valueChanged fires for mouse moves and also for setValue in Sync. Because Sync sets shown_
    // before setValue, the echo matches shown_ and is not written back. The repaint comes first
    // because paintEvent reads value().
    connect(this, &QSlider::valueChanged, this, [this](int v) {
        update();
        if (v == shown_) return;
        k_.position = v;
        Input();
        Sync();
    });
    // shown_ starts at -1, so this copies any other model position into the slider.
    Sync();
}

bool SliderView::Sync() {
    // The model's position is rounded to the nearest integer: 42.6 shows as 43.
    const int v = static_cast<int>(std::lround(k_.position));
    if (v == shown_) return false;
    shown_ = v;
    setValue(v);
    return Changed();
}

double SliderView::GrooveLeft() const {
    // The groove stops half a handle plus one pixel from each end, so the handle stays inside the
    // widget at either extreme.
    return kHandleWidth / 2 + 1;
}
double SliderView::GrooveRight() const {
    return DesignRect(*this).width() - kHandleWidth / 2 - 1;
}

void SliderView::SetFromX(double widgetX) {
    const double x = DesignPoint(*this, QPointF(widgetX, 0)).x();
    // A span of at least 1 avoids a division by zero on very narrow widgets. Example: a width of
    // 120 gives a groove from 7 to 113, so x 60 is a fraction of 0.5, or 50 on a 0 to 100 range.
    const double span = std::max(1.0, GrooveRight() - GrooveLeft());
    const double frac = std::clamp((x - GrooveLeft()) / span, 0.0, 1.0);
    // setValue raises valueChanged, whose handler writes the model.
    setValue(static_cast<int>(std::lround(minimum() + frac * (maximum() - minimum()))));
}

void SliderView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The down state darkens the handle's top in paintEvent until release.
    setSliderDown(true);
    SetFromX(e->position().x());
}
void SliderView::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) SetFromX(e->position().x());
}
void SliderView::mouseReleaseEvent(QMouseEvent*) {
    setSliderDown(false);
}

void SliderView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF area = DesignRect(*this);
    const double left = GrooveLeft(), right = GrooveRight();
    const double grooveY = area.height() * 0.36;
    // Groove, with the part up to the handle filled.
    const double range = std::max(1, maximum() - minimum());
    const double at = left + (right - left) * (value() - minimum()) / range;
    p.setPen(QPen(QColor(90, 92, 98), 1));
    p.setBrush(QColor(206, 208, 212));
    p.drawRoundedRect(QRectF(left, grooveY - 2.5, right - left, 5), 2.5, 2.5);
    p.setBrush(QColor(48, 120, 200));
    p.drawRoundedRect(QRectF(left, grooveY - 2.5, at - left, 5), 2.5, 2.5);
    // Ticks below the groove.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    const int interval = std::max(1, tickInterval());
    // One tick every tickInterval from the minimum; the last tick falls at the maximum only when
    // the range divides evenly.
    for (int v = minimum(); v <= maximum(); v += interval) {
        const double x = left + (right - left) * (v - minimum()) / range;
        p.drawLine(QPointF(x, area.height() - 8), QPointF(x, area.height() - 2));
    }
    // Handle.
    const QRectF handle(at - kHandleWidth / 2, grooveY - 8, kHandleWidth, 16);
    QLinearGradient g(handle.topLeft(), handle.bottomLeft());
    g.setColorAt(0, isSliderDown() ? QColor(190, 194, 200) : QColor(246, 246, 248));
    g.setColorAt(1, QColor(170, 174, 182));
    p.setPen(QPen(QColor(60, 62, 68), 1));
    p.setBrush(g);
    p.drawRoundedRect(handle, 3, 3);
}

}  // namespace qd::qt
