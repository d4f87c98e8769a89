// What every view of a plain control shares: redraw only on change, tool tips
// from the control's hint, and the zoom the window placed it at.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace qd::qt {

class SyncView {
public:
    virtual ~SyncView() = default;
    // True when the control changed and the view was redrawn.
    virtual bool Sync() = 0;
    int Redraws() const { return redraws_; }
    // Told after the trainee's input wrote the control (a switch flipped, a
    // knob turned): the window records it there.
    std::function<void()> onInput;

protected:
    void Input() {
        if (onInput) onInput();
    }
    bool Changed() {
        ++redraws_;
        return true;
    }

private:
    int redraws_ = 0;
};

// Shows a control's hint as its widget's tool tip; while the control has no
// hint, the view's own short help instead.
class HintTip {
public:
    // True when the tool tip changed.
    bool Apply(QWidget& w, const std::string& hint);
    void SetDefault(QWidget& w, const std::string& hint, QString tip);

private:
    QString default_;
    std::string hint_;
    bool first_ = true;
};

// The zoom the window placed a widget at (1 until it says otherwise). Views
// that draw themselves paint in design pixels under a painter scaled by it, so
// their drawing, type and hit areas grow together.
double ZoomOf(const QWidget& w);
void SetZoomOf(QWidget& w, double zoom);
// The widget's rectangle in design pixels.
QRectF DesignRect(const QWidget& w);
// A point of the widget in design pixels.
QPointF DesignPoint(const QWidget& w, const QPointF& widgetPoint);

// An antialiased painter on a widget, scaled to its design pixels.
class DesignPainter : public QPainter {
public:
    explicit DesignPainter(QWidget* w);
};

QString Q(const std::string& s);

}  // namespace qd::qt
