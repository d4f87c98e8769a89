/*
 * Paints the keypad keys and the switches as custom buttons in design coordinates, and keeps the
 * switch views in step with the Switch models they refer to. A click on a rocker or switch lamp
 * flips the model's on flag, calls Input(), then Sync, which reads the model back into the cached
 * on_ and repaints. Outside changes to a model reach the view through the same Sync. Keys only
 * emit clicked, and the toggle switch keeps its state in the button's checked flag alone.
 */
#include "platform/qt/KeySwitchViews.h"

#include <QLinearGradient>
#include <QTimer>
#include <algorithm>

#include "platform/qt/DigitLampViews.h"

namespace qd::qt {

namespace {
// Captions of the keys and switches: bold, in design pixels.
void SetCaptionFont(QWidget& w, int px) {
    // Starts from the widget's current font so the family carries over; only the pixel size and
    // weight change.
    QFont f = w.font();
    f.setPixelSize(px);
    f.setBold(true);
    w.setFont(f);
}
}  // namespace

// -------------------------------------------------------------------- keys

KeyView::KeyView(QString caption, KeyGlyph glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph) {
    setText(caption);
    SetCaptionFont(*this, 13);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void KeyView::PressFromKeyboard() {
    // The pressed look is set first and cleared 90 ms later by a timer tied to this widget, so the
    // timer is dropped if the key is destroyed first; clicked is emitted at once, not when the
    // look clears.
    setDown(true);
    QTimer::singleShot(90, this, [this] { setDown(false); });
    emit clicked();
}

void KeyView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const bool down = isDown();
    // The bottom is inset two pixels more than the top, leaving room for the shadow drawn 2 pixels
    // below the cap.
    QRectF r = DesignRect(*this).adjusted(1.5, 1.5, -1.5, -3.5);
    // Shadow, then the key cap; pressed, the cap sinks onto its shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(r.translated(0, 2), 7, 7);
    if (down) r.translate(0, 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, down ? QColor(150, 154, 162) : QColor(214, 218, 224));
    g.setColorAt(1, down ? QColor(110, 114, 122) : QColor(160, 164, 172));
    p.setPen(QPen(QColor(50, 52, 58), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 7, 7);
    p.setPen(QColor(24, 26, 30));
    p.setBrush(QColor(24, 26, 30));
    const QPointF c = r.center();
    if (glyph_ == KeyGlyph::Text) {
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, text());
    } else {
        // The arrow scales with the cap height: for a cap 40 high, s is 8.8, so the triangle is
        // 17.6 tall and about 22.9 wide. dir of -1 puts the tip above the centre for Up; every
        // other arrow glyph points down.
        const double s = r.height() * 0.22;
        const double dir = glyph_ == KeyGlyph::Up ? -1 : 1;
        p.drawPolygon(
            QPolygonF({QPointF(c.x(), c.y() + dir * s), QPointF(c.x() - s * 1.3, c.y() - dir * s),
                       QPointF(c.x() + s * 1.3, c.y() - dir * s)}));
    }
}

// ---------------------------------------------------------------- switches

RockerView::RockerView(Switch& s, QWidget* parent) : QAbstractButton(parent), s_(s), on_(s.on) {
    setObjectName(Q(s.name));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    tip_.Apply(*this, s.hint);
    // The model is flipped first and on_ is left alone, so on_ only ever changes inside Sync.
    connect(this, &QAbstractButton::clicked, this, [this] {
        s_.on = !s_.on;
        Input();
        Sync();
    });
}

// Returns false without calling Changed() when neither the hint nor the on state moved; a new hint
// alone still asks Changed().
bool RockerView::Sync() {
    const bool hint = tip_.Apply(*this, s_.hint);
    if (s_.on == on_) return hint && Changed();
    on_ = s_.on;
    update();
    return Changed();
}

void RockerView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF frame = DesignRect(*this).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(50, 52, 56));
    p.drawRoundedRect(frame, 8, 8);
    const QRectF rocker = frame.adjusted(8, 8, -8, -8);
    const QColor face = on_ ? QColor(210, 40, 36) : QColor(150, 28, 26);
    const double half = rocker.height() / 2;
    QRectF top(rocker.left(), rocker.top(), rocker.width(), half);
    QRectF bottom(rocker.left(), rocker.top() + half, rocker.width(), half);
    p.setPen(QPen(QColor(60, 10, 10), 1));
    // The half pressed in is the bright one: "I" when on, "O" when off.
    p.setBrush(on_ ? face.lighter(125) : face.darker(140));
    p.drawRoundedRect(top, 5, 5);
    p.setBrush(on_ ? face.darker(140) : face.lighter(125));
    p.drawRoundedRect(bottom, 5, 5);
    p.setPen(QPen(Qt::white, 2.5));
    // Each mark stays 28% of a half's height away from its half's edges; the ring's radius is 22%
    // of a half.
    p.drawLine(QPointF(top.center().x(), top.top() + half * 0.28),
               QPointF(top.center().x(), top.bottom() - half * 0.28));
    p.setBrush(Qt::NoBrush);
    const double rr = half * 0.22;
    p.drawEllipse(bottom.center(), rr, rr);
}

SwitchLampView::SwitchLampView(Switch& s, QString caption, QWidget* parent)
    : QAbstractButton(parent), s_(s), on_(s.on) {
    setObjectName(Q(s.name));
    setText(caption);
    SetCaptionFont(*this, 11);
    tip_.Apply(*this, s.hint);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        s_.on = !s_.on;
        Input();
        Sync();
    });
}

// Same rules as the rocker's Sync: a changed hint or a changed on state is needed before Changed()
// is consulted.
bool SwitchLampView::Sync() {
    const bool hint = tip_.Apply(*this, s_.hint);
    if (s_.on == on_) return hint && Changed();
    on_ = s_.on;
    update();
    return Changed();
}

void SwitchLampView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF area = DesignRect(*this);
    // Every cap has the same size; a wider switch gives its caption the room.
    constexpr double kCap = 41;
    // Example: a switch 60 wide gets the full 41 cap at x 9.5; one only 30 wide shrinks the cap to
    // 27 so it still fits.
    const double side = std::min(kCap, area.width() - 3);
    const QRectF cap((area.width() - side) / 2, 1.5, side, side);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0, isDown() ? QColor(140, 144, 150) : QColor(220, 222, 226));
    g.setColorAt(1, isDown() ? QColor(100, 104, 110) : QColor(150, 154, 160));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(g);
    p.drawRoundedRect(cap, 5, 5);
    // The lamp is a square 42% of the cap's width, centred on the cap.
    const double d = cap.width() * 0.42;
    DrawRoundLamp(p, QRectF(cap.center().x() - d / 2, cap.center().y() - d / 2, d, d),
                  on_ ? QColor(40, 220, 60) : QColor(30, 70, 34), on_);
    p.setFont(font());
    p.setPen(Qt::white);
    // The caption box runs from one pixel under the cap to the widget's bottom, across the full
    // width.
    p.drawText(QRectF(0, cap.bottom() + 1, area.width(), area.height() - cap.bottom() - 1),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

ToggleSwitchView::ToggleSwitchView(QString left, QString right, QWidget* parent)
    : QAbstractButton(parent), left_(std::move(left)), right_(std::move(right)) {
    SetCaptionFont(*this, 10);
    // Checkable, so each click flips isChecked, which paintEvent reads as the lever's side.
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ToggleSwitchView::paintEvent(QPaintEvent*) {
    DesignPainter p(this);
    const QRectF area = DesignRect(*this);
    p.setFont(font());
    // The captions take what the slot leaves; the one the lever points to is dark.
    const double slotW = std::min(40.0, area.width() * 0.34);
    const double slotH = std::min(16.0, area.height() - 4.0);
    const QRectF slot((area.width() - slotW) / 2, (area.height() - slotH) / 2, slotW, slotH);
    const QRectF leftText(0, 0, slot.left() - 4, area.height());
    const QRectF rightText(slot.right() + 4, 0, area.width() - slot.right() - 4, area.height());
    const bool right = isChecked();
    p.setPen(right ? QColor(130, 130, 130) : QColor(20, 20, 20));
    p.drawText(leftText, Qt::AlignRight | Qt::AlignVCenter, left_);
    p.setPen(right ? QColor(20, 20, 20) : QColor(130, 130, 130));
    p.drawText(rightText, Qt::AlignLeft | Qt::AlignVCenter, right_);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(60, 62, 68));
    p.drawRoundedRect(slot, slotH / 2, slotH / 2);
    const double d = slotH - 4;
    // The lever is a square 2 pixels inside the slot, at the right end when checked and the left
    // end otherwise.
    const QRectF lever(right ? slot.right() - 2 - d : slot.left() + 2, slot.top() + 2, d, d);
    QLinearGradient g(lever.topLeft(), lever.bottomLeft());
    g.setColorAt(0, QColor(246, 246, 246));
    g.setColorAt(1, QColor(176, 178, 184));
    p.setBrush(g);
    p.drawRoundedRect(lever, 2, 2);
}

}  // namespace qd::qt
