/*
 * Takes screenshots through a fresh first start. It polls every 100 ms for a modal window it has
 * not met, grabs the screen 600 ms later, then answers that window: Yes on a message box that has
 * one, otherwise accept on a dialog. Once Started has been called and 30 polls in a row find no
 * modal window, it moves on to the help, the about box and the program setup, then closes the main
 * window. Each screen grab carries a running number in its file name.
 */
#include "platform/qt/FirstStartShots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/HelpViewer.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"

namespace qd::qt {

namespace {
constexpr int kPollMs = 100;
constexpr int kPaintMs = 600;       // a new window is mapped and painted by then
constexpr int kIdleTicksDone = 30;  // no window for 3 s: the first start is over
}  // namespace

FirstStartShots::FirstStartShots(const QString& dir, QtPlatform& platform)
    : dir_(dir), platform_(platform) {
    // mkpath creates the folder with any missing parents, so the saves below have somewhere to go.
    QDir().mkpath(dir_);
    connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
    poll_.start(kPollMs);
}

void FirstStartShots::Grab(const QString& name) {
    // Pending events run first, so the latest painting is on screen. Window id 0 grabs the whole
    // screen, saved as first-start-N-name.png with N counting from 1.
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(
            QStringLiteral("%1/first-start-%2-%3.png").arg(dir_).arg(++shots_).arg(name));
}

void FirstStartShots::Splash() {
    // The main window has just been shown: let it draw under the splash.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Grab(QStringLiteral("splash"));
}

void FirstStartShots::Started(MainWindow& window) {
    window_ = &window;
}

void FirstStartShots::Look() {
    // busy_ keeps a second window waiting until the first has had its 600 ms and been answered.
    if (busy_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen_.count(modal)) {
        // Idle polls count only after Started and only with no modal window up; a seen window
        // still showing neither counts nor resets. The == makes ShowHelp run once, on the 30th
        // poll.
        if (window_ && !modal && ++idleTicks_ == kIdleTicksDone) ShowHelp();
        return;
    }
    idleTicks_ = 0;
    seen_.insert(modal);
    busy_ = true;
    // The QPointer goes null if the window closes during the wait, and the callback then does
    // nothing.
    QPointer<QWidget> w(modal);
    QTimer::singleShot(kPaintMs, this, [this, w] {
        busy_ = false;
        if (!w) return;
        auto* box = qobject_cast<QMessageBox*>(w.data());
        // Message boxes are saved as "question", other windows under their object name.
        Grab(box ? QStringLiteral("question") : w->objectName());
        // Yes to a question, so the window it leads to shows too.
        if (box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (auto* d = qobject_cast<QDialog*>(w.data()))
            d->accept();
    });
}

void FirstStartShots::ShowHelp() {
    // Polling stops here, so the windows opened from now on are not treated as start-up questions.
    poll_.stop();
    if (!window_) return;
    TSimForm& form = window_->Form();
    form.Run([&form] { form.HelpClick(); });
    HelpViewer* viewer = platform_.shell.Viewer();
    // Without a help viewer, the program is closed with no further shots.
    if (!viewer) {
        window_->close();
        return;
    }
    QTimer::singleShot(kPaintMs, this, [this, viewer] {
        viewer->Follow(QUrl(QStringLiteral("ParameterEditing.html")));
        QTimer::singleShot(kPaintMs, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("HelpViewer")) {
                    // The help window alone is saved as help-link.png, in addition to the numbered
                    // whole-screen grab.
                    w->grab().save(QStringLiteral("%1/help-link.png").arg(dir_));
                }
            Grab(QStringLiteral("help-beside-keypad"));
            ShowAbout();
        });
    });
}

}  // namespace qd::qt

namespace qd::qt {

// Last, the about box with its picture of the keypad.
void FirstStartShots::ShowAbout() {
    if (!window_) return;
    if (HelpViewer* viewer = platform_.shell.Viewer()) viewer->close();
    // The timer is armed before the click that opens the box, so after 600 ms it can find the box
    // as the active modal widget, save it and accept it.
    QTimer::singleShot(kPaintMs, this, [this] {
        if (auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            about->grab().save(QStringLiteral("%1/about.png").arg(dir_));
            about->accept();
        }
    });
    TSimForm& form = window_->Form();
    form.Run([&form] { form.btnAboutUsClick(); });
    ShowSetup();
}

// The program setup, then its help over it, both answering.
void FirstStartShots::ShowSetup() {
    if (!window_) return;
    QTimer::singleShot(kPaintMs, this, [this] {
        auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no modal dialog is active by then, nothing is grabbed or answered.
        if (!setup) return;
        Grab(QStringLiteral("setup"));
        // The setup's help is reached through its button with object name "Help".
        if (auto* help = setup->findChild<QPushButton*>(QStringLiteral("Help"))) help->click();
        QTimer::singleShot(kPaintMs, this, [this, setup] {
            Grab(QStringLiteral("setup-help"));
            if (HelpViewer* viewer = platform_.shell.Viewer()) viewer->close();
            setup->reject();
        });
    });
    TSimForm& form = window_->Form();
    form.Run([&form] { form.dxBarButton2Click(); });
    // window_ is checked again, as the QPointer goes null if the main window was destroyed
    // meanwhile.
    if (window_) window_->close();
}

}  // namespace qd::qt
