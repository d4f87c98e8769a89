/*
 * Qt widgets that mirror parts of the simulator's model and repaint only when it changes. Each
 * view's Sync compares the bound model object with the copy it last used, updates the widget, and
 * returns false when nothing changed and otherwise what Changed() returns. Drawing uses
 * DesignRect, whose units ZoomOf scales to pixels. ReadoutView shows a number as text or as
 * segment cells, MotorView turns a fan on a timer while the motor runs, and PictureView shows or
 * hides a drawing from a supplied painter and reports left clicks.
 */
#include "platform/qt/ReadoutMotorViews.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/Artwork.h"

namespace qd::qt {

// ---------------------------------------------------------------- readouts

ReadoutView::ReadoutView(Readout& r, int digits, int decimals, QString unit, bool segments,
                         QWidget* parent)
    : QWidget(parent),
      r_(r),
      digits_(digits),
      decimals_(decimals),
      unit_(std::move(unit)),
      segments_(segments) {
    setObjectName(Q(r.name));
    Sync();
}

bool ReadoutView::Sync() {
    // first_ forces the first call to draw and report, even when the readout matches the cached
    // defaults.
    if (!first_ && r_.value == value_ && r_.powered == powered_) return false;
    first_ = false;
    value_ = r_.value;
    powered_ = r_.powered;
    update();
    return Changed();
}

void ReadoutView::SetTextPixelSize(int px) {
    if (px == textPx_) return;
    textPx_ = px;
    update();
}

int ReadoutView::TextPixelSize() const {
    // A size set through SetTextPixelSize wins; otherwise the text is half the design height, for
    // example 20 for a readout 40 high.
    return textPx_ > 0 ? textPx_ : static_cast<int>(DesignRect(*this).height() * 0.5);
}

QString ReadoutView::ShownText() const {
    // An unpowered readout shows nothing.
    if (!powered_) return QString();
    return QString::number(value_, 'f', decimals_) + unit_;
}

void ReadoutView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF r = DesignRect(*this).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(12, 12, 14));
    p.drawRoundedRect(r, 4, 4);
    if (!segments_) {
        QFont f = font();
        f.setPixelSize(TextPixelSize());
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(80, 240, 110));
        p.drawText(r.adjusted(6, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, ShownText());
        return;
    }
    // Right-aligned digits; the decimal point sits after its digit.
    QString text = QString::number(std::fabs(value_), 'f', decimals_);
    const bool negative = value_ < 0 && powered_;
    QString digitsOnly = text;
    digitsOnly.remove(QLatin1Char('.'));
    if (negative) digitsOnly.prepend(QLatin1Char('-'));
    const int pointAfter = decimals_ > 0 ? digitsOnly.size() - decimals_ - 1 : -1;
    const double cellW = (r.width() - 8) / digits_;
    const double cellH = r.height() - 10;
    for (int i = 0; i < digits_; ++i) {
        // Right-aligned: cells with no character stay blank, and a number longer than digits_
        // loses its leftmost characters.
        const int idx = digitsOnly.size() - digits_ + i;
        const char ch = idx >= 0 ? digitsOnly.at(idx).toLatin1() : ' ';
        const QRectF cell(r.left() + 4 + i * cellW, r.top() + 5, cellW, cellH);
        // Unpowered cells get code 0, so all their segments are drawn unlit.
        const uint8_t code = powered_ ? CharacterCode(ch) : 0;
        // The right 18 percent of each cell is kept free for the decimal point drawn below.
        DrawSegments(p, cell.adjusted(2, 0, -cellW * 0.18, 0), code, kSegmentLit, kSegmentUnlit);
        p.setPen(Qt::NoPen);
        p.setBrush(powered_ && idx >= 0 && idx == pointAfter ? kSegmentLit : kSegmentUnlit);
        const double d = cellW * 0.12;
        p.drawEllipse(QRectF(cell.right() - cellW * 0.16, cell.bottom() - d, d, d));
    }
}

// ------------------------------------------------------------------- motor

MotorView::MotorView(MotorPicture& m, QWidget* parent) : QWidget(parent), m_(m) {
    setObjectName(Q(m.name));
    // The view paints its whole rectangle, so a turn of the fan repaints only
    // the fan and nothing behind the view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each tick advances the fan 23 degrees and repaints only its rectangle, converted from design
    // units to pixels by the zoom and grown by one pixel to cover rounding.
    connect(&spin_, &QTimer::timeout, this, [this] {
        angle_ = std::fmod(angle_ + 23, 360);
        const double z = ZoomOf(*this);
        const QRectF fan = MotorFanRect(DesignRect(*this));
        update(QRectF(fan.topLeft() * z, fan.size() * z).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
    // Starts opposite to the model, so the first Sync always starts or stops the timer.
    running_ = !m.running;
    Sync();
}

bool MotorView::Sync() {
    if (m_.running == running_ && m_.interval == interval_) return false;
    if (m_.interval != interval_) {
        interval_ = m_.interval;
        // The interval is clamped to at least 1 ms.
        spin_.setInterval(std::max(1, interval_));
    }
    // A change of interval alone needs no repaint.
    if (m_.running == running_) return Changed();
    running_ = m_.running;
    if (running_)
        spin_.start();
    else
        spin_.stop();
    update();
    return Changed();
}

void MotorView::paintEvent(QPaintEvent*) {
    // Fills the background first, because the view is marked opaque and Qt does not clear it.
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
    DesignPainter p(this);
    const QRectF area = DesignRect(*this);
    DrawMotor(p, area, angle_, running_);
}

// ---------------------------------------------------------------- pictures

PictureView::PictureView(Picture& pic, Painter paint, QWidget* parent)
    : QWidget(parent), pic_(pic), paint_(std::move(paint)) {
    setObjectName(Q(pic.name));
}

bool PictureView::Sync() {
    // first_ makes the first call apply the visibility even when it matches the default.
    if (!first_ && pic_.visible == visible_) return false;
    first_ = false;
    visible_ = pic_.visible;
    setVisible(visible_);
    return Changed();
}

void PictureView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    // Without a painter the picture stays empty.
    if (paint_) paint_(p, DesignRect(*this));
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
    // Counts as a click only when the left button is released inside the view, so dragging off the
    // view cancels it.
    if (onClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        onClick();
}

}  // namespace qd::qt
