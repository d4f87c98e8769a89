#include "platform/qt/DialogParts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace qd::qt {

namespace {

// Room the desktop's frame and title bar take around a dialog.
const QSize kFrameAllowance{16, 48};

// Asks for its page's whole size, so a dialog that fits shows no scroll bar;
// only a dialog larger than the screen is cut down to it.
class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int bar = verticalScrollBar()->sizeHint().width();
        return widget()->sizeHint() + QSize(2 * frameWidth() + bar, 2 * frameWidth());
    }
    QSize minimumSizeHint() const override {
        const QSize all = sizeHint();
        return {std::min(all.width(), 240), std::min(all.height(), 80)};
    }
};

}  // namespace

QWidget* DialogOwner(QWidget* parent) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return parent;
}

int RunModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::WindowModal);
    const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget()->window() : &dialog;
    if (const QScreen* screen = anchor->screen()) {
        const QSize room = screen->availableGeometry().size() - kFrameAllowance;
        if (QLayout* layout = dialog.layout()) layout->activate();
        const QSize wanted =
            dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
        if (wanted.width() > room.width() || wanted.height() > room.height())
            dialog.resize(wanted.boundedTo(room));
    }
    return dialog.exec();
}

QWidget* ScrollingBody(QDialog& dialog, QBoxLayout* layout) {
    auto* area = new FittingScrollArea(&dialog);
    area->setObjectName(QStringLiteral("ScrollingBody"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(area);
    area->setWidget(page);
    layout->addWidget(area, 1);
    return page;
}

}  // namespace qd::qt
