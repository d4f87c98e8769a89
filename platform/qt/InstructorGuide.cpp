/*
 * Finds the instructor's guide beside the program and shows it in one top-level text browser that
 * later calls reuse. A missing file gives an error message and no window.
 */
#include "platform/qt/InstructorGuide.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace qd::qt {

QString InstructorGuidePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/guide/lessons.md");
}

QTextBrowser* ShowInstructorGuide(QWidget* parent, MessageBoxes& messages, const QString& path) {
    // The QPointer clears itself when the window deletes itself on close, so the next call builds
    // a new window instead of using a dead one.
    static QPointer<QTextBrowser> guide;
    if (!QFileInfo(path).isFile()) {
        messages.Error("The instructor's guide is missing: " + path.toStdString());
        return nullptr;
    }
    if (!guide) {
        guide = new QTextBrowser(parent);
        guide->setWindowFlag(Qt::Window);
        guide->setAttribute(Qt::WA_DeleteOnClose);
        guide->setWindowTitle(QStringLiteral("Lessons: Instructor's Guide"));
        guide->setObjectName(QStringLiteral("InstructorGuide"));
        // Web links go to the desktop; links between the guide's pages stay here.
        guide->setOpenExternalLinks(true);
        guide->resize(760, 640);
    }
    // The page is reloaded on every call, even into a window that already exists, so changes to
    // the file show on the next open.
    guide->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}

}  // namespace qd::qt
