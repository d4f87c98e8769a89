// What a new trainee meets first: the splash steps aside for every question of
// the first start, and the keyboard's RESET key moves the cursor as RESET does.
// Modal windows are answered from the event loop they run; nothing waits for
// wall time.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <set>

#include "app/QD720SIM.h"
#include "platform/qt/HelpDialogs.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpdateDialogs.h"
#include "support/RecordingPlatform.h"

namespace {

// Prefix of the settings keys seeded into the recording store; the two keys set below make this
// start an update from an earlier version.
const std::string kBase = "SOFTWARE\\Torvane\\QD720\\SETUP\\";

// What the watcher noted about one modal window when it first saw it: its name, whether the splash
// was visible at that moment, and whether the window's frame fits inside its screen's available
// area.
struct Seen {
    QString name;
    bool splashVisible;
    bool fitsScreen;
};

// Answers every modal window as it comes: Yes in a message box, the default
// button elsewhere; records what was on screen with it.
class ModalWatcher : public QObject {
public:
    // A 5 ms timer keeps firing inside the nested event loop that each modal window runs, so the
    // windows that open during StartProgram get answered without the test waiting on wall time.
    ModalWatcher(const qd::qt::QtWindowSystem& windows) : windows_(windows) {
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        poll_.start(5);
    }
    std::vector<Seen> seen;

private:
    void Look() {
        QWidget* w = QApplication::activeModalWidget();
        // Each window is answered once, because it can still be the active modal window at the
        // next poll, before its loop has ended.
        if (!w || !w->isVisible() || handled_.count(w)) return;
        handled_.insert(w);
        const QWidget* splash = windows_.Splash();
        // frameGeometry includes the title bar and borders, so a window whose decorations run off
        // the available area counts as not fitting.
        const QRect screen = w->screen()->availableGeometry();
        seen.push_back(
            {qobject_cast<QMessageBox*>(w) ? QStringLiteral("QMessageBox") : w->objectName(),
             splash && splash->isVisible(), screen.contains(w->frameGeometry())});
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // A box that has a Yes button gets Yes clicked; a box without one is accepted.
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            d->accept();
        }
    }
    const qd::qt::QtWindowSystem& windows_;
    QTimer poll_;
    // The widgets here are keys only, compared by address and never dereferenced.
    std::set<QWidget*> handled_;
};

// Puts the main window's Sim keys through the keyboard or the mouse.
struct Keypad {
    qd::testing::RecordingPlatform platform;
    qd::Program program;
    std::unique_ptr<qd::qt::MainWindow> window;

    Keypad() {
        // The store is seeded before StartProgram runs; the program path points into a folder that
        // does not exist, and the window is built on the form that StartProgram returns.
        platform.SeedReturningUser();
        program = qd::StartProgram(platform.services, "/nonexistent/qd720sim");
        window = std::make_unique<qd::qt::MainWindow>(*program.form);
    }
    qd::TSimForm& form() { return *program.form; }
    void advance(int ms) {
        // The clock moves 10 ms at a time and the views are synced after each step; a count that
        // is not a multiple of 10 rounds up, so advance(15) moves 20 ms.
        for (int t = 0; t < ms; t += 10) {
            form().clock.Advance(10);
            window->SyncViews();
        }
    }
    // Local operation, the frequency reference open for editing.
    void editTheReference() {
        // Power on, 200 ms of cycles, then LO/RE and Enter, each run through the form's Run, then
        // 100 ms more.
        form().MainPower.on = true;
        advance(200);
        form().Run([this] { form().LOREKEYClick(); });
        form().Run([this] { form().EnterKeyClick(); });
        advance(100);
    }
};

}  // namespace

class FirstMinutesTest : public QObject {
    Q_OBJECT

private slots:
    void theSplashStepsAsideForEveryQuestionOfTheFirstStart() {
        QTemporaryDir dir;
        // The revision page is copied beside the program path in a temporary folder, so the
        // revision-history window has a page to show.
        QVERIFY(QFile::copy(QStringLiteral(QD720_TEST_SOURCE_DIR "/docs/QD720SIM_REV.RTF"),
                            dir.filePath(QStringLiteral("QD720SIM_REV.RTF"))));
        qd::testing::RecordingPlatform rec;
        // An update of an earlier version that never asked the update question.
        rec.store[kBase + "PROGRAM\\VERSION"] = "1.00.500";
        // L30 holds 0, the value the Hide Dialog box stores when it is ticked, so the
        // simulator-information window is not among the windows expected below.
        rec.store[kBase + "PRG\\L30"] = "0";
        qd::qt::QtMessageBoxes messages;
        qd::qt::QtWindowSystem windows;
        // The message boxes and window system are real ones, so the watcher sees real modal
        // widgets; the other services are the recorder.
        qd::Platform services{messages, windows, rec, rec, rec, rec};
        QWidget mainWindow;
        bool splashUpAtFirst = false;

        // The watcher is made before StartProgram because the questions come up inside it.
        ModalWatcher watcher(windows);
        qd::Program p = qd::StartProgram(
            services, QDir(dir.path()).filePath(QStringLiteral("qd720sim")).toStdString(),
            qd::InitialiseDriveData, [&](qd::TSimForm& f) {
                windows.parent = &mainWindow;
                messages.parent = &mainWindow;
                qd::qt::RegisterHelpDialogs(windows, f);
                qd::qt::RegisterUpdateDialogs(windows, f);
                mainWindow.resize(600, 400);
                mainWindow.show();
                splashUpAtFirst = windows.Splash() && windows.Splash()->isVisible();
            });
        QVERIFY(p.form);
        QVERIFY(splashUpAtFirst);

        QStringList names;
        for (const Seen& s : watcher.seen) {
            names << s.name;
            // Each question must have come up with the splash hidden and with its frame fully on
            // the screen.
            QVERIFY2(!s.splashVisible, qPrintable(s.name + QStringLiteral(" under the splash")));
            QVERIFY2(s.fitsScreen, qPrintable(s.name + QStringLiteral(" larger than the screen")));
        }
        // Exactly these three windows, in this order.
        QCOMPARE(names, QStringList({QStringLiteral("QMessageBox"), QStringLiteral("TREVHIS1"),
                                     QStringLiteral("TAutoUpdateSelection")}));
    }

    void theRightArrowIsReset_data() {
        // Each of these keys is expected to move the cursor the same way a click on the RESET key
        // does.
        QTest::addColumn<int>("key");
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }

    void theRightArrowIsReset() {
        QFETCH(int, key);
        // One keypad gets the real key press and the other gets the RESET click through its form,
        // so the two cursors can be compared afterwards.
        Keypad typed, clicked;
        typed.window->show();
        typed.window->activateWindow();
        // The test is skipped where the window system will not make a window active.
        if (!QTest::qWaitForWindowActive(typed.window.get()))
            QSKIP("no active window on this platform");
        typed.editTheReference();
        clicked.editTheReference();
        // Only the typed keypad's state is checked, since both keypads went through the same
        // steps.
        QCOMPARE(typed.form().panel.state, int(qd::ReferenceEdit));
        const int start = typed.form().panel.digitCursor;

        QTest::keyClick(typed.window.get(), static_cast<Qt::Key>(key));
        clicked.form().Run([&clicked] { clicked.form().LeftKeyClick(); });
        QVERIFY(typed.form().panel.digitCursor != start);
        QCOMPARE(typed.form().panel.digitCursor, clicked.form().panel.digitCursor);
        // One digit to the right: the mask of the next digit.
        QCOMPARE(typed.form().panel.digitCursor, start / 2);
    }

    void theResetKeySaysWhatItDoes() {
        Keypad k;
        // The RESET key is the button named LeftKey; its tooltip has to mention the move to the
        // right and the Right arrow key.
        auto* reset = k.window->findChild<QWidget*>(QStringLiteral("LeftKey"));
        QVERIFY(reset);
        QVERIFY(reset->toolTip().contains(QStringLiteral("right")));
        QVERIFY(reset->toolTip().contains(QStringLiteral("Right arrow")));
    }
};

QTEST_MAIN(FirstMinutesTest)
#include "first_minutes_test.moc"
