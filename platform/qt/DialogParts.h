// Pieces the desktop's dialogs share.
#pragma once

#include <QPushButton>
#include <QString>
#include <string>

#include "app/UpdateWindows.h"

class QBoxLayout;
class QDialog;

namespace qd::qt {

// The window a new dialog belongs to: the dialog in front, else `parent`, so a
// dialog opened from a dialog stays above it and blocks it.
QWidget* DialogOwner(QWidget* parent);

// Shows the dialog modally and returns its result. Modal to the windows that
// opened it only: the help window, which belongs to none of them, stays usable.
// The dialog is no larger than the screen it opens on, and Qt centres it on its
// owner, which is centred on the main window in turn.
int RunModal(QDialog& dialog);

// A page of the dialog that scrolls when the screen is too low for it, so the
// buttons below it stay in reach. Added to `layout` with the stretch.
QWidget* ScrollingBody(QDialog& dialog, QBoxLayout* layout);

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A dialog button from its plain object: name, caption and hint; never the
// default button, so Enter in a field does not close the dialog.
inline QPushButton* Button(QWidget* parent, const DialogButton& b) {
    auto* button = new QPushButton(Q(b.caption), parent);
    button->setObjectName(Q(b.name));
    if (!b.hint.empty()) button->setToolTip(Q(b.hint));
    button->setAutoDefault(false);
    return button;
}

}  // namespace qd::qt
