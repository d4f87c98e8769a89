#include "platform/qt/QtDesktopShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "app/HelpWindows.h"
#include "platform/qt/HelpViewer.h"

namespace qd::qt {

namespace {

// The window must not hang on a stuck helper.
constexpr int kQueryTimeoutMs = 2000;

// Runs a MIME query; its standard output, or nothing when it could not run.
bool RunQuery(const QString& program, const QStringList& args, QByteArray& out) {
    QProcess query;
    query.start(program, args);
    if (!query.waitForStarted(kQueryTimeoutMs)) return false;
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(500);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
    out = query.readAllStandardOutput().trimmed();
    return true;
}

// Runs on a thread of its own: the helpers may take seconds to start.
bool QueryPdfHandler() {
    QByteArray out;
    if (RunQuery(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")},
            out))
        return !out.isEmpty();
    // GIO lists "Default application for ..." only when one is set.
    if (RunQuery(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("application/pdf")},
                 out))
        return out.contains("Default application");
    return false;
}

bool Ready(const std::shared_future<bool>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The window keeps drawing and taking input while the answer is on its way.
void WaitInEventLoop(const std::shared_future<bool>& f) {
    if (Ready(f)) return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (Ready(f)) loop.quit();
    });
    poll.start(10);
    loop.exec();
}

QString TopicId(const std::string& topic) {
    QString id = QString::fromStdString(topic);
    for (const char* suffix : {".html", ".htm"})
        if (id.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            id.chop(static_cast<int>(qstrlen(suffix)));
            break;
        }
    return id;
}

}  // namespace

QtDesktopShell::QtDesktopShell() = default;
QtDesktopShell::~QtDesktopShell() {
    if (pdfThread_) pdfThread_->wait();
}

bool QtDesktopShell::OpenUrl(const QUrl& url) {
    if (intercept) return intercept(url);
    return QDesktopServices::openUrl(url);
}

bool QtDesktopShell::Open(const std::string& documentOrUrl) {
    const QString what = QString::fromStdString(documentOrUrl);
    if (what.isEmpty()) return false;
    const QUrl url = what.contains(QLatin1String("://")) ? QUrl(what) : QUrl::fromLocalFile(what);
    return OpenUrl(url);
}

void QtDesktopShell::AskForPdfHandler() {
    if (pdfQuery || pdfPending_.valid()) return;
    if (pdfThread_) pdfThread_->wait();  // done: its answer was taken
    auto promise = std::make_shared<std::promise<bool>>();
    pdfPending_ = promise->get_future().share();
    pdfThread_.reset(QThread::create([promise] { promise->set_value(QueryPdfHandler()); }));
    pdfThread_->start();
}

bool QtDesktopShell::IsPdfHandlerRegistered() {
    if (pdfQuery) return pdfQuery();
    if (!pdfPending_.valid() && pdfKnown_.value_or(false)) {
        AskForPdfHandler();  // a viewer removed meanwhile is seen next time
        return true;
    }
    AskForPdfHandler();
    // A copy: a click handled inside the wait may take the answer first.
    const std::shared_future<bool> answer = pdfPending_;
    WaitInEventLoop(answer);
    pdfKnown_ = answer.get();
    pdfPending_ = {};
    return *pdfKnown_;
}

void QtDesktopShell::PlaceViewer() {
    if (!mainWindow) return;
    const QScreen* screen = mainWindow->screen();
    if (!screen) return;
    // Room for the window frame the desktop adds.
    const QRect avail = screen->availableGeometry().adjusted(0, 0, -8, -32);
    const QRect main = mainWindow->frameGeometry();
    const QWidget* keypad = mainWindow->findChild<QWidget*>(QStringLiteral("Keypad"));
    const QRect pad = keypad ? QRect(keypad->mapToGlobal(QPoint(0, 0)), keypad->size()) : main;

    const int wanted = 820, least = 560, gap = 8;
    // Beside the whole window if there is room, else beside the keypad alone.
    const int spans[][2] = {{main.right() + gap, avail.right()},
                            {avail.left(), main.left() - gap},
                            {pad.right() + gap, avail.right()},
                            {avail.left(), pad.left() - gap}};
    int left = avail.right() - std::min(wanted, avail.width());
    int width = std::min(wanted, avail.width());
    for (const auto& span : spans) {
        const int room = span[1] - span[0];
        if (room < least) continue;
        width = std::min(wanted, room);
        left = span[0] == avail.left() ? span[1] - width : span[0];
        break;
    }
    const int height = std::min(640, avail.height());
    const int top = std::clamp(main.top(), avail.top(), avail.bottom() - height);
    viewer_->resize(width, height);
    viewer_->move(left, top);
}

bool QtDesktopShell::ShowHelp(const std::string& helpFile, const std::string& topic) {
    const QDir folder = QFileInfo(QString::fromStdString(helpFile)).absoluteDir();
    const QString id = TopicId(topic);
    if (id.isEmpty()) return false;

    const QString collection = folder.filePath(QString::fromLatin1(kCompiledHelpFile));
    const QString pages = folder.filePath(QString::fromLatin1(kCompiledHelpPages));
    if (QFileInfo(collection).isFile() && QFileInfo(pages).isFile()) {
        if (!viewer_) {
            viewer_ = std::make_unique<HelpViewer>();
            viewer_->openExternal = [this](const QUrl& url) { OpenUrl(url); };
        }
        if (viewer_->Open(collection, id)) {
            // Where the trainee put it stays; a new showing goes beside the keypad.
            if (!viewer_->isVisible()) PlaceViewer();
            viewer_->show();
            viewer_->raise();
            viewer_->activateWindow();
            return true;
        }
    }

    // The classic help: the same page as plain HTML, in the desktop's browser.
    const QString page =
        folder.filePath(QString::fromLatin1(kClassicHelpFolder) + QLatin1Char('/') + id +
                        QString::fromLatin1(kHelpPageSuffix));
    if (!QFileInfo(page).isFile()) return false;
    return OpenUrl(QUrl::fromLocalFile(page));
}

}  // namespace qd::qt
