/*
 * Implements the message boxes, modal windows, splash and fatal stop of the desktop build. Each
 * service first checks its own `intercept` hook and, when one is set, hands the request to it
 * instead of showing anything. Message boxes turn a kind string into an icon and buttons. Modal
 * windows are looked up by name among the registered dialogs, with a plain captioned box as the
 * fallback. The splash hides itself through an application-wide event filter as soon as another
 * top-level window is shown.
 */
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/SimForm.h"
#include "platform/qt/Artwork.h"
#include "platform/qt/DialogParts.h"

namespace qd::qt {

// "\r\n" must be replaced before a lone '\r': "a\r\nb" becomes "a\nb", while the reverse order
// would give "a\n\nb".
QString DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// ------------------------------------------------------------- message boxes

bool QtMessageBoxes::Show(const char* kind, const std::string& text) {
    if (intercept) return intercept(kind, text);
    const std::string k = kind;
    // Any kind other than the three named here, "information" included, gets the Information icon.
    const QMessageBox::Icon icon = k == "confirm"   ? QMessageBox::Question
                                   : k == "error"   ? QMessageBox::Critical
                                   : k == "warning" ? QMessageBox::Warning
                                                    : QMessageBox::Information;
    QMessageBox box(icon, QString::fromLatin1(kApplicationTitle), DisplayText(text),
                    k == "confirm" ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    DialogOwner(parent));
    if (k == "confirm") box.setDefaultButton(QMessageBox::Yes);
    const int answer = RunModal(box);
    // Only a "confirm" box can return false; every other kind returns true whatever button closed
    // it.
    return k != "confirm" || answer == QMessageBox::Yes;
}

void QtMessageBoxes::Information(const std::string& text) {
    Show("information", text);
}
void QtMessageBoxes::Error(const std::string& text) {
    Show("error", text);
}
void QtMessageBoxes::Warning(const std::string& text) {
    Show("warning", text);
}
bool QtMessageBoxes::Confirm(const std::string& text) {
    return Show("confirm", text);
}

// ------------------------------------------------------------------ windows

namespace {

// A startup window's caption is used first, then the one fixed name below, and otherwise the
// window name itself becomes the caption.
QString CaptionOf(const std::string& windowName) {
    for (const FormWindow& w : StartupWindows())
        if (w.name == windowName) return QString::fromStdString(w.caption);
    if (windowName == "TAutoUpdateSelection") return QStringLiteral("Automatic Updates");
    return QString::fromStdString(windowName);
}

// Stays on top of everything, so it steps aside as soon as any window other
// than the main window opens: a question under the splash cannot be answered.
class SplashWindow : public QWidget {
public:
    explicit SplashWindow(const QPointer<QWidget>& mainWindow)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          mainWindow_(mainWindow) {
        setObjectName(QStringLiteral("TLOADING"));
        setFixedSize(632, 266);
        // Installed on the application, so the filter sees the Show event of every object, not
        // only of this widget's children.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show comes before the window is mapped, so the splash is gone first.
        if (event->type() == QEvent::Show && isVisible()) {
            auto* w = qobject_cast<QWidget*>(watched);
            // Tooltips and popup menus over the main window do not count, so hovering or opening a
            // menu leaves the splash up.
            if (w && w != this && w->isWindow() && w != mainWindow_ &&
                w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                hide();
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DrawSplash(p, rect());
    }

private:
    // This is a reference to the window system's own `parent` pointer, so a main window set after
    // the splash is created is still seen here.
    const QPointer<QWidget>& mainWindow_;
};

}  // namespace

QtWindowSystem::QtWindowSystem() = default;
QtWindowSystem::~QtWindowSystem() = default;

void QtWindowSystem::ShowModal(const std::string& windowName) {
    if (intercept) {
        intercept(windowName);
        return;
    }
    // A registered dialog for the name takes precedence; only an unknown name gets the plain box
    // built below.
    if (const auto it = dialogs.find(windowName); it != dialogs.end()) {
        it->second();
        return;
    }
    QDialog dialog(DialogOwner(parent));
    dialog.setObjectName(QString::fromStdString(windowName));
    dialog.setWindowTitle(CaptionOf(windowName));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(CaptionOf(windowName), &dialog);
    text->setMinimumWidth(320);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    RunModal(dialog);
}

void QtWindowSystem::ShowSplash() {
    if (!showSplashWindow) return;
    // Assigning a new splash deletes any splash still held from an earlier call.
    splash_ = std::make_unique<SplashWindow>(parent);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = splash_->rect();
        r.moveCenter(screen->availableGeometry().center());
        splash_->move(r.topLeft());
    }
    splash_->show();
    // The splash is painted and events are processed at once, so it shows even while the startup
    // work that follows keeps the event loop busy.
    splash_->repaint();
    QCoreApplication::processEvents();
}

void QtWindowSystem::DestroySplash() {
    if (!splash_) return;
    splash_->hide();
    splash_.reset();
}

void QtWindowSystem::CloseMainWindow() {
    // The flag is set even when no `closeMainWindow` hook is present.
    mainWindowCloseRequested = true;
    if (closeMainWindow) closeMainWindow();
}

// ----------------------------------------------------------------- platform

QtPlatform::QtPlatform() {
    // A settings file that could not be used is a warning like any other box.
    settings.notice = [this](const std::string& text) { messages.Warning(text); };
}

// --------------------------------------------------------------- fatal stop

void QtFatalStop::Stop(const std::string& message) {
    // With the hook set, `Stop` returns and the caller must halt by itself.
    if (intercept) {
        intercept(message);
        return;
    }
    // This box has no owner window and runs through `exec` directly, not through the message-box
    // service.
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                    DisplayText(message), QMessageBox::Ok);
    box.exec();
    // At once: no close handler, no settings, no destructors.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace qd::qt
