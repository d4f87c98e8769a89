/*
 * Keeps Qt widgets in step with the plain control objects the logic writes. Each of the three
 * views here holds a reference to its object, and Sync copies whatever changed into the widget,
 * reporting through Changed() when it did. User edits go the other way: a combo pick or a
 * check-box click writes the object first, then calls the view's callback, then syncs again so the
 * widget shows whatever the callback left behind. The check box paints itself at its font's size.
 */
#include "platform/qt/ListCheckViews.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qd::qt {

// ------------------------------------------------------------------- texts

TextView::TextView(Label& label, QWidget* parent) : QLabel(parent), label_(label) {
    setObjectName(Q(label.name));
    // first_ is still set here, so this Sync forces text and visibility onto the new widget.
    Sync();
}

void TextView::SetBaseStyle(QString style) {
    baseStyle_ = std::move(style);
    ApplyStyle();
}

void TextView::ApplyStyle() {
    // Records the colour applied so Sync can tell when the label's colour moves. For example, base
    // "color: #0040a0" with label colour red gives "color: #0040a0; color: red", and the later
    // declaration wins.
    color_ = label_.color;
    QString style = baseStyle_;
    if (!color_.empty()) style += QStringLiteral("; color: ") + Q(color_);
    setStyleSheet(style);
}

bool TextView::Sync() {
    // Tooltip and colour are checked on every call, because the early return below looks only at
    // text and visibility.
    const bool hint = tip_.Apply(*this, label_.hint);
    const bool recolour = label_.color != color_;
    if (recolour) ApplyStyle();
    if (!first_ && label_.text == text_ && label_.visible == visible_)
        return (hint || recolour) && Changed();
    first_ = false;
    // The empty-text test also catches a widget whose text was cleared behind the cached copy.
    if (label_.text != text_ || text().isEmpty()) {
        text_ = label_.text;
        setText(Q(text_));
    }
    // isHidden() equal to label_.visible means the widget's real state disagrees with the wanted
    // one, so it is forced even when the cache already matches.
    if (label_.visible != visible_ || isHidden() == label_.visible) {
        visible_ = label_.visible;
        setVisible(visible_);
    }
    return Changed();
}

void TextView::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left release inside the label counts, so pressing and dragging off cancels the click.
    if (onClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        onClick();
    QLabel::mouseReleaseEvent(e);
}

// ------------------------------------------------------------------- lists

ComboView::ComboView(ComboBox& c, QWidget* parent) : QComboBox(parent), c_(c) {
    setObjectName(Q(c.name));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Sync's own clear, addItem and setCurrentIndex emit this signal, and syncing_ keeps them
        // from being written back as user picks.
        if (syncing_) return;
        c_.itemIndex = i;
        index_ = i;
        if (onChange) onChange();
        // Resyncs after the handler so the list shows any items or index the handler changed.
        Sync();
    });
    Sync();
}

bool ComboView::Sync() {
    const bool hint = tip_.Apply(*this, c_.hint);
    // index_ starts at -2, which does not match a normal index, so the first call fills the
    // widget.
    if (c_.items == items_ && c_.itemIndex == index_) return hint && Changed();
    syncing_ = true;
    if (c_.items != items_) {
        items_ = c_.items;
        // Items are replaced wholesale on any difference, and the index is then reapplied below.
        clear();
        for (const std::string& s : items_) addItem(Q(s));
    }
    if (c_.itemIndex != currentIndex()) setCurrentIndex(c_.itemIndex);
    index_ = c_.itemIndex;
    syncing_ = false;
    return Changed();
}

// --------------------------------------------------------------- check box

CheckView::CheckView(CheckBox& c, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), c_(c) {
    setObjectName(Q(c.name));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The initial state is set before the click handler is connected, and clicked is emitted only
    // by user action, not by setChecked.
    shown_ = c.checked;
    setChecked(shown_);
    connect(this, &QAbstractButton::clicked, this, [this](bool on) {
        c_.checked = on;
        shown_ = on;
        if (onClick) onClick();
        Sync();
    });
}

bool CheckView::Sync() {
    if (c_.checked == shown_) return false;
    shown_ = c_.checked;
    setChecked(shown_);
    return Changed();
}

bool CheckView::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void CheckView::paintEvent(QPaintEvent*) {
    // The widget's font is at the window's zoom; the box grows with it.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The box side follows the font: a 20 px font gives 23 px, while fonts under about 10.4 px
    // keep the 12 px floor.
    const double side = std::max(12.0, fontInfo().pixelSize() * 1.15);
    // The 1.5 offset keeps the 1 px outline inside the left edge, and the box is centred
    // vertically.
    const QRectF box(1.5, (height() - side) / 2, side, side);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(isDown() ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    p.drawRoundedRect(box, 2, 2);
    if (isChecked()) {
        // The tick's width and points are fractions of the side, so the mark scales with the box.
        p.setPen(QPen(palette().color(QPalette::Text), side * 0.14, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPolyline(QPolygonF({box.topLeft() + QPointF(side * 0.22, side * 0.52),
                                  box.topLeft() + QPointF(side * 0.42, side * 0.74),
                                  box.topLeft() + QPointF(side * 0.78, side * 0.28)}));
    }
    p.setPen(palette().color(QPalette::WindowText));
    // The caption starts 0.45 of a side to the right of the box and is clipped to the widget.
    p.drawText(QRectF(box.right() + side * 0.45, 0, width(), height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace qd::qt
