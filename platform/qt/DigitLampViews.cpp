/*
 * Widgets that mirror the shared controls. Each keeps a copy of what it last drew: segments and
 * darkness for a digit, the lit state for a lamp. Sync compares that copy with the control,
 * repaints only when they differ, and then returns Changed(). Painting reads the copy, not the
 * control, so ShownSegments and ShownLit report what is on screen. Lamps also pass their hint to
 * tip_ on every Sync.
 */
#include "platform/qt/DigitLampViews.h"

#include <QRadialGradient>
#include <algorithm>

#include "platform/qt/Artwork.h"

namespace qd::qt {

// The highlight's centre sits up and to the left of the lamp's centre by 15% of its size, with a
// radius of 60% of the width. A lit lamp gets lighter(160) there and a dark one lighter(130). The
// half-pixel inset keeps the 1-pixel outline inside r.
void DrawRoundLamp(QPainter& p, const QRectF& r, const QColor& c, bool lit) {
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.6);
    g.setColorAt(0, lit ? c.lighter(160) : c.lighter(130));
    g.setColorAt(1, c);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The digit lets mouse events through to what lies beneath it. The state is copied here, so Sync
// reports nothing until the character changes.
DigitView::DigitView(SevenSegmentChar& c, QWidget* parent) : QWidget(parent), c_(c) {
    setObjectName(Q(c.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    segments_ = c.segments;
    dark_ = c.dark;
}

// With neither segments nor darkness changed, there is no repaint and the result is false.
bool DigitView::Sync() {
    if (c_.segments == segments_ && c_.dark == dark_) return false;
    segments_ = c_.segments;
    dark_ = c_.dark;
    update();
    return Changed();
}

void DigitView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    // ShownSegments gives 0 while the digit is dark, so every segment draws in the unlit colour.
    // The 2-unit inset keeps a margin round the character.
    DrawSegments(p, DesignRect(*this).adjusted(2, 2, -2, -2), ShownSegments(), kSegmentLit,
                 kSegmentUnlit);
}

RoundLampView::RoundLampView(Lamp& lamp, QColor lit, QColor unlit, QWidget* parent)
    : QWidget(parent), lamp_(lamp), litColour_(lit), unlitColour_(unlit), lit_(lamp.lit) {
    setObjectName(Q(lamp.name));
    tip_.Apply(*this, lamp.hint);
}

bool RoundLampView::Sync() {
    const bool hint = tip_.Apply(*this, lamp_.hint);
    // While the lit state stays the same, Changed() is reached only when tip_.Apply returned true
    // for the hint.
    if (lamp_.lit == lit_) return hint && Changed();
    lit_ = lamp_.lit;
    update();
    return Changed();
}

void RoundLampView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF r = DesignRect(*this);
    const double d = std::min(r.width(), r.height());
    // A square lamp is centred across the longer side. For example, a 40×24 area gives d = 24 and
    // a lamp at (8, 0).
    DrawRoundLamp(p, QRectF((r.width() - d) / 2, (r.height() - d) / 2, d, d),
                  lit_ ? litColour_ : unlitColour_, lit_);
}

RectLampView::RectLampView(Lamp& lamp, QString caption, QColor lit, QWidget* parent)
    : QWidget(parent), lamp_(lamp), caption_(std::move(caption)), litColour_(lit), lit_(lamp.lit) {
    setObjectName(Q(lamp.name));
    QFont f = font();
    // The caption is drawn in this 11-pixel bold font, set once here.
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    tip_.Apply(*this, lamp.hint);
}

bool RectLampView::Sync() {
    const bool hint = tip_.Apply(*this, lamp_.hint);
    if (lamp_.lit == lit_) return hint && Changed();
    lit_ = lamp_.lit;
    update();
    return Changed();
}

void RectLampView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF r = DesignRect(*this).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // Lit means a fill in the lamp's colour with white text; unlit means a white fill with dark
    // text.
    p.setBrush(lit_ ? litColour_ : QColor(Qt::white));
    p.drawRoundedRect(r, 3, 3);
    p.setFont(font());
    p.setPen(lit_ ? QColor(Qt::white) : QColor(40, 40, 40));
    p.drawText(r, Qt::AlignCenter, caption_);
}

}  // namespace qd::qt
