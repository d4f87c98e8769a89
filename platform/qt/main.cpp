// qd720sim: the simulator in a desktop window.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "app/QD720SIM.h"
#include "core/ParameterCatalogue.h"
#include "platform/qt/FirstStartShots.h"
#include "platform/qt/HelpDialogs.h"
#include "platform/qt/LessonPanel.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TrendShots.h"
#include "platform/qt/UpdateDialogs.h"

namespace {

bool DisplayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Clicks the keypad keys one after another, a little apart, then `done`.
void ClickKeys(qd::qt::MainWindow& w, QStringList keys, std::function<void()> done) {
    if (keys.isEmpty()) return done();
    const QString key = keys.takeFirst();
    if (auto* b = w.findChild<QAbstractButton*>(key)) b->click();
    QTimer::singleShot(120, &w, [&w, keys, done] { ClickKeys(w, keys, done); });
}

// The shipped acceleration-time lesson: its second task under way with a hint
// shown (lesson-1280.png at 1280x800, lesson-maximised.png), then done to its
// summary (lesson-summary.png), then quit.
void ScheduleLessonScreenshots(qd::qt::MainWindow& w, const QString& dir) {
    w.SetZoomSetting(qd::kZoomFit);
    w.showNormal();
    const QString lesson =
        QCoreApplication::applicationDirPath() + QStringLiteral("/lessons/03-accel-time.lesson");
    qd::qt::LessonPanel& panel = *w.Lessons();
    if (!panel.OpenLessonFile(lesson)) {
        w.close();
        return;
    }
    // A screen of 1280x800 less the desktop's panel and the window frame.
    w.resize(1280, 800 - 60);
    QTimer::singleShot(800, &w, [&w, &panel, dir] {
        const QStringList toTask2 = {QStringLiteral("Downkey"), QStringLiteral("Downkey")};
        ClickKeys(w, toTask2, [&w, &panel, dir] {
            QTimer::singleShot(1200, &w, [&w, &panel, dir] {
                panel.HintButton()->click();
                QCoreApplication::processEvents();
                w.grab().save(QStringLiteral("%1/lesson-1280.png").arg(dir));
                if (QScreen* s = w.screen()) w.setGeometry(s->availableGeometry());
                QTimer::singleShot(800, &w, [&w, dir] {
                    w.grab().save(QStringLiteral("%1/lesson-maximised.png").arg(dir));
                    // C1-01 to 5.0 digit by digit, then back to the reference display.
                    const QStringList rest = {"EnterKey", "UpKey",    "UpKey",   "LeftKey",
                                              "LeftKey",  "EnterKey", "LeftKey", "LeftKey",
                                              "Downkey",  "LeftKey",  "UpKey",   "UpKey",
                                              "UpKey",    "UpKey",    "UpKey",   "EnterKey"};
                    ClickKeys(w, rest, [&w, dir] {
                        QTimer::singleShot(2600, &w, [&w, dir] {
                            ClickKeys(w,
                                      {QStringLiteral("EscKey"), QStringLiteral("UpKey"),
                                       QStringLiteral("UpKey")},
                                      [&w, dir] {
                                          QTimer::singleShot(1500, &w, [&w, dir] {
                                              w.grab().save(
                                                  QStringLiteral("%1/lesson-summary.png").arg(dir));
                                              w.close();
                                          });
                                      });
                        });
                    });
                });
            });
        });
    });
}

// The running drive maximised (the whole screen, fitted), then the client area
// at 200 %, then the lesson pictures.
void ScheduleZoomScreenshots(qd::qt::MainWindow& w, const QString& dir) {
    w.showMaximized();
    // Without a window manager nothing maximises; take the screen's room instead.
    if (QScreen* s = w.screen()) w.setGeometry(s->availableGeometry());
    QTimer::singleShot(1000, &w, [&w, dir] {
        w.grab().save(QStringLiteral("%1/maximised.png").arg(dir));
        if (QScreen* s = w.screen())
            s->grabWindow(0).save(QStringLiteral("%1/screen-maximised.png").arg(dir));
        w.showNormal();
        w.SetZoomSetting(200);
        // The lower operator area on its terminals view, where the labels are smallest.
        qd::TSimForm& form = w.Form();
        form.Run([&form] { form.BitBtn6Click(); });
        w.SyncViews();
        QTimer::singleShot(1000, &w, [&w, dir] {
            // All of the client area, also the part beyond the screen.
            w.Client()->grab().save(QStringLiteral("%1/zoom200.png").arg(dir));
            ScheduleLessonScreenshots(w, dir);
        });
    });
}

// QD720_SCREENSHOT_DIR: write a picture of each tab there, then one with the
// main power on, one with the drive running and the zoomed ones, then quit.
void ScheduleScreenshots(qd::qt::MainWindow& w, const QString& dir) {
    // The pointer out of the way, so no link shows its hover colour.
    QCursor::setPos(0, 0);
    QTimer::singleShot(2500, &w, [&w, dir] {
        QDir().mkpath(dir);
        QTabWidget* tabs = w.Tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            w.grab().save(QStringLiteral("%1/tab%2.png").arg(dir).arg(i + 1));
        }
        tabs->setCurrentIndex(0);
        w.Form().MainPower.on = true;
        QTimer::singleShot(1500, &w, [&w, dir] {
            w.grab().save(QStringLiteral("%1/power-on.png").arg(dir));
            // Then the drive running in LOCAL at 45 Hz.
            qd::TSimForm& form = w.Form();
            qd::StoreParameterValue(*form.data, 'D', '1', 1, 45.0f);
            form.Run([&form] { form.LOREKEYClick(); });
            if (!form.data->state.localMode) form.Run([&form] { form.LOREKEYClick(); });
            form.Run([&form] { form.RunKeyClick(); });
            QTimer::singleShot(9000, &w, [&w, dir] {
                w.grab().save(QStringLiteral("%1/running.png").arg(dir));
                ScheduleZoomScreenshots(w, dir);
            });
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fputs(
            "qd720sim: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
            "Start it from a desktop session, or set QT_QPA_PLATFORM (for example "
            "QT_QPA_PLATFORM=offscreen).\n",
            stderr);
        return 2;
    }

    std::error_code ec;
    std::string programPath = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec || programPath.empty()) programPath = argc > 0 ? argv[0] : "qd720sim";

    QApplication app(argc, argv);
    // No display name: the desktop would add it to every window's own title.
    QApplication::setApplicationName(QString::fromLatin1(qd::kApplicationTitle));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("qd720sim"));
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);

    qd::qt::QtPlatform platform;
    platform.shell.AskForPdfHandler();
    // The window is shown and its clock started before FormShow, so the timers
    // already run while the first-run questions are open.
    // Declared first so the window, which refers to the form, is destroyed first.
    qd::Program program;
    std::unique_ptr<qd::qt::MainWindow> window;
    // QD720_FIRST_START_DIR: pictures of a first start (run it with a fresh
    // settings folder), then the program ends.
    std::unique_ptr<qd::qt::FirstStartShots> firstStart;
    if (const QString dir = qEnvironmentVariable("QD720_FIRST_START_DIR"); !dir.isEmpty())
        firstStart = std::make_unique<qd::qt::FirstStartShots>(dir, platform);
    const auto showWindow = [&](qd::TSimForm& form) {
        window = std::make_unique<qd::qt::MainWindow>(form);
        platform.messages.parent = window.get();
        platform.windows.parent = window.get();
        platform.shell.mainWindow = window.get();
        qd::qt::MainWindow* w = window.get();
        platform.windows.closeMainWindow = [w] { QTimer::singleShot(0, w, [w] { w->close(); }); };
        RegisterHelpDialogs(platform.windows, form);
        RegisterUpdateDialogs(platform.windows, form);
        window->show();
        if (QWidget* splash = platform.windows.Splash()) splash->raise();
        window->Pump().Start();
        if (firstStart) firstStart->Splash();
    };
    program = qd::StartProgram(platform.services, programPath, qd::InitialiseDriveData, showWindow);
    if (!program.form || !window) return EXIT_FAILURE;
    qd::TSimForm& form = *program.form;
    if (form.halted) return EXIT_FAILURE;
    if (platform.windows.mainWindowCloseRequested) {
        // Closed during FormShow (no parameter groups): the program ends there.
        form.Run([&form] { form.FormClose(); });
        return EXIT_SUCCESS;
    }

    if (firstStart) firstStart->Started(*window);
    const QString shots = qEnvironmentVariable("QD720_SCREENSHOT_DIR");
    if (!shots.isEmpty()) ScheduleScreenshots(*window, shots);
    // QD720_TREND_SHOTS_DIR: the Trend and Compare windows, then quit.
    if (const QString dir = qEnvironmentVariable("QD720_TREND_SHOTS_DIR"); !dir.isEmpty())
        ScheduleTrendShots(*window, dir);
    return app.exec();
}
