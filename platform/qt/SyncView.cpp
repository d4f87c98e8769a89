/*
 * Helpers shared by self-drawn views. One keeps a widget's tool tip in step with a control's hint.
 * The others keep a per-widget zoom as a Qt dynamic property, so DesignPainter, DesignRect and
 * DesignPoint all convert with the same factor.
 */
#include "platform/qt/SyncView.h"

#include <QVariant>

namespace qd::qt {

namespace {
constexpr const char* kZoomProperty = "designZoom";
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

bool HintTip::Apply(QWidget& w, const std::string& hint) {
    // On the first call the tip is always set, even when the hint is empty. After that, an
    // unchanged hint is skipped.
    if (!first_ && hint == hint_) return false;
    first_ = false;
    hint_ = hint;
    w.setToolTip(hint_.empty() ? default_ : Q(hint_));
    return true;
}

void HintTip::SetDefault(QWidget& w, const std::string& hint, QString tip) {
    default_ = std::move(tip);
    first_ = true;
    Apply(w, hint);
}

double ZoomOf(const QWidget& w) {
    const QVariant v = w.property(kZoomProperty);
    // A missing, zero or negative zoom reads as 1, so the divisions below never divide by zero.
    return v.isValid() && v.toDouble() > 0 ? v.toDouble() : 1.0;
}

void SetZoomOf(QWidget& w, double zoom) {
    w.setProperty(kZoomProperty, zoom);
}

QRectF DesignRect(const QWidget& w) {
    const double z = ZoomOf(w);
    return QRectF(0, 0, w.width() / z, w.height() / z);
}

QPointF DesignPoint(const QWidget& w, const QPointF& widgetPoint) {
    return widgetPoint / ZoomOf(w);
}

DesignPainter::DesignPainter(QWidget* w) : QPainter(w) {
    setRenderHint(QPainter::Antialiasing);
    const double z = ZoomOf(*w);
    scale(z, z);
}

}  // namespace qd::qt
