// The numeric readouts, the motor and the pictures of the window.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/Controls.h"
#include "platform/qt/SyncView.h"

namespace qd::qt {

// Numeric readouts. With `segments` the value is drawn in seven segments, dark
// while unpowered; otherwise as plain digits with a unit.
class ReadoutView : public QWidget, public SyncView {
public:
    ReadoutView(Readout& r, int digits, int decimals, QString unit, bool segments, QWidget* parent);
    bool Sync() override;
    QString ShownText() const;
    // Pixel size of the plain-digit text in design pixels; 0 sizes it to the
    // readout's height.
    void SetTextPixelSize(int px);
    int TextPixelSize() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Readout& r_;
    int digits_, decimals_;
    QString unit_;
    bool segments_;
    double value_ = 0;
    bool powered_ = true;
    bool first_ = true;
    int textPx_ = 0;
};

class MotorView : public QWidget, public SyncView {
public:
    MotorView(MotorPicture& m, QWidget* parent);
    bool Sync() override;
    bool FanTurning() const { return spin_.isActive(); }
    int FanInterval() const { return spin_.interval(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    MotorPicture& m_;
    QTimer spin_;
    double angle_ = 0;
    bool running_ = false;
    int interval_ = 0;
};

// A picture the logic shows or hides; it may take clicks.
class PictureView : public QWidget, public SyncView {
public:
    // Paints the picture into a rectangle in design pixels.
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    PictureView(Picture& pic, Painter paint, QWidget* parent);
    bool Sync() override;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Picture& pic_;
    Painter paint_;
    bool visible_ = true;
    bool first_ = true;
};

}  // namespace qd::qt
