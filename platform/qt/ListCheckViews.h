// Views built on Qt's own widgets: texts the logic writes, the drop-down lists,
// the check box and the link labels. Their type size is the window's to set.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "platform/qt/LinkLabel.h"
#include "platform/qt/SyncView.h"

namespace qd::qt {

class TextView : public QLabel, public SyncView {
public:
    TextView(Label& label, QWidget* parent);
    bool Sync() override;
    std::function<void()> onClick;
    void SetDefaultTip(QString tip) { tip_.SetDefault(*this, label_.hint, std::move(tip)); }
    // The look of the text; the label's own colour, when it has one, overrides it.
    void SetBaseStyle(QString style);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ApplyStyle();
    Label& label_;
    QString baseStyle_;
    std::string color_;
    std::string text_;
    bool visible_ = true;
    bool first_ = true;
    HintTip tip_;
};

class ComboView : public QComboBox, public SyncView {
public:
    ComboView(ComboBox& c, QWidget* parent);
    bool Sync() override;
    std::function<void()> onChange;
    void SetDefaultTip(QString tip) { tip_.SetDefault(*this, c_.hint, std::move(tip)); }

private:
    ComboBox& c_;
    std::vector<std::string> items_;
    int index_ = -2;
    bool syncing_ = false;
    HintTip tip_;
};

// A check box drawn at the window's zoom, its box and caption alike; the whole
// rectangle takes the click.
class CheckView : public QCheckBox, public SyncView {
public:
    CheckView(CheckBox& c, const QString& caption, QWidget* parent);
    bool Sync() override;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    CheckBox& c_;
    bool shown_ = false;
};

// A link label kept in step with its plain object by the window's refresh.
class LinkView : public LinkLabel, public SyncView {
public:
    LinkView(Link& l, DesktopShell& shell, const QString& caption, QWidget* parent)
        : LinkLabel(l, shell, parent) {
        if (l.caption.empty()) setText(caption);
    }
    bool Sync() override { return LinkLabel::Sync() && Changed(); }
};

}  // namespace qd::qt
