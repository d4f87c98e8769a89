// The display's digits and the lamps: seven-segment characters, round lamps
// (decimal points, key lamps, outputs) and the rectangular status lamps.
#pragma once

#include <QColor>
#include <QWidget>

#include "core/Controls.h"
#include "platform/qt/SyncView.h"

namespace qd::qt {

// A lit or dark round lamp filling `r`.
void DrawRoundLamp(QPainter& p, const QRectF& r, const QColor& c, bool lit);

class DigitView : public QWidget, public SyncView {
public:
    DigitView(SevenSegmentChar& c, QWidget* parent);
    bool Sync() override;
    uint8_t ShownSegments() const { return dark_ ? 0 : segments_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SevenSegmentChar& c_;
    uint8_t segments_ = 0;
    bool dark_ = false;
};

// Round lamp: decimal points, RUN and LO/RE lamps, terminal outputs.
class RoundLampView : public QWidget, public SyncView {
public:
    RoundLampView(Lamp& lamp, QColor lit, QColor unlit, QWidget* parent);
    bool Sync() override;
    bool ShownLit() const { return lit_; }
    void SetDefaultTip(QString tip) { tip_.SetDefault(*this, lamp_.hint, std::move(tip)); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Lamp& lamp_;
    QColor litColour_, unlitColour_;
    bool lit_ = false;
    HintTip tip_;
};

// Rectangular lamp with its caption inside, in the widget's font.
class RectLampView : public QWidget, public SyncView {
public:
    RectLampView(Lamp& lamp, QString caption, QColor lit, QWidget* parent);
    bool Sync() override;
    bool ShownLit() const { return lit_; }
    void SetDefaultTip(QString tip) { tip_.SetDefault(*this, lamp_.hint, std::move(tip)); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Lamp& lamp_;
    QString caption_;
    QColor litColour_;
    bool lit_ = false;
    HintTip tip_;
};

}  // namespace qd::qt
