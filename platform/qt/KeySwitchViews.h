// The keypad's keys and the switches: rocker, switch lamps and the board's
// decorative toggles. All take clicks over their whole rectangle.
#pragma once

#include <QAbstractButton>

#include "core/Controls.h"
#include "platform/qt/SyncView.h"

namespace qd::qt {

enum class KeyGlyph { Text, Up, Down };

// A key cap with its caption in the widget's font, or an arrow.
class KeyView : public QAbstractButton {
public:
    KeyView(QString caption, KeyGlyph glyph, QWidget* parent);
    // A key pressed from the keyboard: the pressed look for a moment, then the click.
    void PressFromKeyboard();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    KeyGlyph glyph_;
};

class RockerView : public QAbstractButton, public SyncView {
public:
    RockerView(Switch& s, QWidget* parent);
    bool Sync() override;
    void SetDefaultTip(QString tip) { tip_.SetDefault(*this, s_.hint, std::move(tip)); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Switch& s_;
    bool on_ = false;
    HintTip tip_;
};

// A square cap with its lamp, and the caption under it (wrapped when long).
class SwitchLampView : public QAbstractButton, public SyncView {
public:
    SwitchLampView(Switch& s, QString caption, QWidget* parent);
    bool Sync() override;
    void SetDefaultTip(QString tip) { tip_.SetDefault(*this, s_.hint, std::move(tip)); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Switch& s_;
    bool on_ = false;
    HintTip tip_;
};

// A decorative two-way toggle switch with a caption at each end; it flips when
// clicked and nothing reads it.
class ToggleSwitchView : public QAbstractButton {
public:
    ToggleSwitchView(QString left, QString right, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString left_, right_;
};

}  // namespace qd::qt
