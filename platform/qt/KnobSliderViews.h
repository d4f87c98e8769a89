// The knobs (analog inputs, motor load) and the pulse-input slider.
#pragma once

#include <QSlider>
#include <QWidget>

#include "core/Controls.h"
#include "platform/qt/SyncView.h"

namespace qd::qt {

class KnobView : public QWidget, public SyncView {
public:
    KnobView(Knob& k, double majorStep, int decimals, QString unit, QWidget* parent);
    bool Sync() override;
    // Sets the position from a point in widget coordinates (also used by tests).
    void SetFromPoint(const QPointF& pt);
    // Pixel size of the scale labels and the position display, in design pixels.
    void SetLabelPixelSize(int px);
    int LabelPixelSize() const { return labelPx_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Write(double v);
    // In design pixels.
    QPointF Centre() const;
    double Radius() const;
    Knob& k_;
    double majorStep_;
    int decimals_;
    QString unit_;
    double shown_ = -1;
    int labelPx_ = 10;
};

// A slider drawn at the window's zoom: groove, ticks every tenth and a handle
// that follows the mouse anywhere along the groove.
class SliderView : public QSlider, public SyncView {
public:
    SliderView(Knob& k, QWidget* parent);
    bool Sync() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The groove's ends in design pixels.
    double GrooveLeft() const;
    double GrooveRight() const;
    void SetFromX(double widgetX);
    Knob& k_;
    int shown_ = -1;
};

}  // namespace qd::qt
