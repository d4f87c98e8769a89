// The help window as a trainee uses it: its links, its keys, its life beside
// the main window and its modal dialogs, and the PDF-viewer question that must
// never stop the window. Nothing here waits for wall time; a guard timer only
// ends a run that went wrong.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/QD720SIM.h"
#include "help_collection.h"
#include "platform/qt/HelpViewer.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpdateDialogs.h"
#include "support/RecordingPlatform.h"

namespace {

// A click as the window system delivers it, so a window blocked by a modal
// dialog does not get it (a click sent straight to the widget would).
void SystemClick(QWidget* w, QPoint at) {
    // The click goes to the top-level window at the point mapped into its coordinates, so the
    // window system's modal blocking applies to it.
    QWindow* window = w->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseClick(window, Qt::LeftButton, {}, w->mapTo(w->window(), at));
}

// Where the link with this text is drawn in the browser's viewport.
QPoint LinkPoint(QTextBrowser* browser, const QString& text) {
    // Finds the first match of the text; the match counts only if it is part of a link, and
    // otherwise the result is (-1, -1).
    QTextCursor c = browser->document()->find(text);
    if (c.isNull() || !c.charFormat().isAnchor()) return {-1, -1};
    // Two characters into the match, so the point lands inside the link and not on its first edge.
    c.setPosition(c.selectionStart() + 2);
    // The center of the cursor's rectangle in viewport coordinates, which is where the tests
    // click.
    return browser->cursorRect(c).center();
}

struct Help {
    QTemporaryDir dir;
    // Initialised after dir because of declaration order, so a collection that has to be built
    // goes into that folder; it is empty when there is none, and each test then skips.
    QString collection = qd::testing::CompiledHelp(dir);
    qd::qt::QtDesktopShell shell;
    std::vector<QUrl> opened;

    Help() {
        // Keeps every URL that the viewer hands over to the shell.
        shell.intercept = [this](const QUrl& u) {
            opened.push_back(u);
            return true;
        };
    }
    // Any file in the collection's folder names the help.
    std::string HelpFile() const {
        return QDir(QFileInfo(collection).absolutePath())
            .filePath(QStringLiteral("QD720SIM.HLP"))
            .toStdString();
    }
    qd::qt::HelpViewer* Open(const char* topic) {
        // Null when ShowHelp refuses the topic; otherwise the shell's viewer.
        if (!shell.ShowHelp(HelpFile(), topic)) return nullptr;
        return shell.Viewer();
    }
};

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aLinkOpensItsPageInTheHelpAndBackReturns() {
        Help help;
        if (help.collection.isEmpty()) QSKIP("no compiled help");
        qd::qt::HelpViewer* viewer = help.Open("Welcome");
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QTextBrowser* browser = viewer->Browser();
        auto* back = viewer->findChild<QPushButton*>(QStringLiteral("HelpBack"));
        // There is no history yet, so Back starts disabled.
        QVERIFY(back && !back->isEnabled());

        const QPoint link = LinkPoint(browser, QStringLiteral("Keyboard keys"));
        QVERIFY(link.x() >= 0);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
        QCOMPARE(viewer->Page().fileName(), QStringLiteral("KeyboardKeys.html"));
        // The page comes from the collection and not from a file on disk, and nothing was passed
        // to the shell.
        QCOMPARE(viewer->Page().scheme(), QStringLiteral("qthelp"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Right arrow")));
        QVERIFY(help.opened.empty());

        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(viewer->Page().fileName(), QStringLiteral("Welcome.html"));
        viewer->close();
    }

    void onlyWebAndMailLinksLeaveTheHelp() {
        Help help;
        if (help.collection.isEmpty()) QSKIP("no compiled help");
        qd::qt::HelpViewer* viewer = help.Open("Welcome");
        QVERIFY(viewer);
        const QUrl start = viewer->Page();
        // Web and mail links must leave through the shell; a local file, a script scheme and an
        // unknown page must neither open anything nor move the viewer.
        const struct {
            const char* link;
            bool leaves;
        } cases[] = {
            {"https://www.torvane.example/", true},
            {"http://www.torvane.example/x", true},
            {"mailto:training@torvane.example", true},
            {"file:///etc/passwd", false},
            {"javascript:alert(1)", false},
            {"NoSuchPage.html", false},
        };
        for (const auto& c : cases) {
            help.opened.clear();
            // Follow is called directly with each link, and a link that leaves must reach the
            // shell unchanged.
            viewer->Follow(QUrl(QString::fromLatin1(c.link)));
            QCOMPARE(help.opened.size(), std::size_t(c.leaves ? 1 : 0));
            if (c.leaves) QCOMPARE(help.opened[0], QUrl(QString::fromLatin1(c.link)));
            // In every case the viewer stays on the page it started on.
            QCOMPARE(viewer->Page(), start);
        }
        viewer->close();
    }

    void escapeClosesTheHelp() {
        Help help;
        if (help.collection.isEmpty()) QSKIP("no compiled help");
        qd::qt::HelpViewer* viewer = help.Open("Welcome");
        QVERIFY(viewer);
        viewer->activateWindow();
        // Key events reach the browser only when its window is active.
        if (!QTest::qWaitForWindowActive(viewer)) QSKIP("no active window on this platform");
        QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    void helpFromTheSetupDialogTakesInputWhileTheDialogIsUp() {
        Help help;
        if (help.collection.isEmpty()) QSKIP("no compiled help");
        qd::testing::RecordingPlatform rec;
        rec.SeedReturningUser();
        qd::qt::QtWindowSystem windows;
        // Without the splash, the setup dialog is the first modal window the timer below finds.
        windows.showSplashWindow = false;
        QWidget mainWindow;
        mainWindow.resize(400, 300);
        mainWindow.show();
        windows.parent = &mainWindow;
        qd::Platform services{rec, windows, help.shell, rec, rec, rec};
        const std::string program =
            QDir(QFileInfo(help.collection).absolutePath()).filePath("qd720sim").toStdString();
        qd::Program p = qd::StartProgram(
            services, program, qd::InitialiseDriveData,
            [&windows](qd::TSimForm& f) { qd::qt::RegisterUpdateDialogs(windows, f); });
        QVERIFY(p.form);

        bool checked = false;
        // Fires inside the loop of the setup dialog that ShowModal below opens.
        QTimer::singleShot(0, qApp, [&] {
            auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(setup && setup->objectName() == QLatin1String("TPSetup"));
            // The setup dialog's Help button opens the help on the setup page.
            setup->findChild<QPushButton*>(QStringLiteral("Help"))->click();
            qd::qt::HelpViewer* viewer = help.shell.Viewer();
            // Rejecting the dialog before QFAIL ends its loop, so the test returns instead of
            // hanging.
            if (!viewer || !QTest::qWaitForWindowExposed(viewer)) {
                setup->reject();
                QFAIL("the help did not open");
            }
            QCOMPARE(viewer->Page().fileName(), QStringLiteral("ProgramSetup.html"));
            // A link of the page, then Close, both clicked through the window system.
            QTextBrowser* browser = viewer->Browser();
            const QPoint link = LinkPoint(browser, QStringLiteral("Keyboard keys"));
            // Both clicks go through the window system, which would drop them if the setup dialog
            // blocked the help window.
            SystemClick(browser->viewport(), link);
            const bool followed = viewer->Page().fileName() == QLatin1String("KeyboardKeys.html");
            auto* close = viewer->findChild<QPushButton*>(QStringLiteral("HelpClose"));
            SystemClick(close, close->rect().center());
            const bool closed = !viewer->isVisible();
            // The dialog itself is still up and still modal over the main window.
            const bool dialogUp = setup->isVisible();
            // The dialog is closed before any check can fail, so ShowModal always returns; the
            // results noted above are checked afterwards.
            setup->reject();
            QVERIFY2(followed, "the link in the help did not answer");
            QVERIFY2(closed, "Close in the help did not answer");
            QVERIFY(dialogUp);
            checked = true;
        });
        windows.ShowModal("TPSetup");
        // True only when the lambda ran through to its end.
        QVERIFY(checked);
    }

    void closingTheMainWindowWithTheHelpOpenEndsTheProgram() {
        Help help;
        if (help.collection.isEmpty()) QSKIP("no compiled help");
        qd::testing::RecordingPlatform rec;
        rec.SeedReturningUser();
        // Uses the recorder's own services; only the main window is a real window.
        qd::Program p = qd::StartProgram(rec.services, "/nonexistent/qd720sim");
        QVERIFY(p.form);
        qd::qt::MainWindow window(*p.form);
        window.show();
        // With the main window closed while the help is open, exec must return 0 and the form must
        // be marked closed.
        QApplication::setQuitOnLastWindowClosed(true);

        bool helpWasOpen = false, timedOut = false;
        // Runs once exec has started: it opens the help, then closes the main window.
        QTimer::singleShot(0, &window, [&] {
            qd::qt::HelpViewer* viewer = help.Open("Welcome");
            helpWasOpen = viewer && viewer->isVisible();
            window.close();  // File, Exit or the close box
        });
        // Only a guard: the loop is expected to end at once.
        QTimer guard;
        guard.setSingleShot(true);
        // If the loop is still running after ten seconds, the guard ends it with status 1, and
        // timedOut fails the test.
        connect(&guard, &QTimer::timeout, qApp, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        const int status = QCoreApplication::exec();
        QVERIFY(helpWasOpen);
        QVERIFY(!timedOut);
        QCOMPARE(status, 0);
        QVERIFY(p.form->closed);
        // The viewer still exists after the loop has ended, so it is closed here.
        help.shell.Viewer()->close();
    }

    void thePdfQuestionLeavesTheWindowRunning() {
        // A stand-in for xdg-mime that answers only once the window has handled
        // an event: the answer can only come while the event loop keeps going.
        QTemporaryDir bin;
        // The script finds the go and answer files through the two environment variables set
        // below.
        const QString go = bin.filePath(QStringLiteral("go"));
        const QString answer = bin.filePath(QStringLiteral("answer"));
        QFile script(bin.filePath(QStringLiteral("xdg-mime")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script polls for the go file every 10 ms, then prints the answer file's contents.
        script.write(
            "#!/bin/sh\nwhile [ ! -e \"$QD720_TEST_GO\" ]; do sleep 0.01; done\n"
            "cat \"$QD720_TEST_ANSWER\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // The script's folder is placed first in PATH, so this script is the xdg-mime found first.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
        qputenv("QD720_TEST_GO", QFile::encodeName(go));
        qputenv("QD720_TEST_ANSWER", QFile::encodeName(answer));
        const auto write = [](const QString& file, const QByteArray& text) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write(answer, "org.example.Viewer.desktop\n");

        {
            qd::qt::QtDesktopShell shell;
            int ticks = 0;
            QTimer tick;
            // The first tick writes the go file, and a tick can run only if the event loop keeps
            // turning while the shell waits for its answer.
            connect(&tick, &QTimer::timeout, qApp, [&] {
                if (++ticks == 1) write(go, "");
            });
            tick.start(0);
            // This call could never return if the query blocked the event loop, because the script
            // waits for the go file.
            QVERIFY(shell.IsPdfHandlerRegistered());
            QVERIFY(ticks >= 1);

            // The viewer goes away: a "yes" known from before is given at once,
            // and the next question finds the "no" afresh.
            write(answer, "");
            QVERIFY(shell.IsPdfHandlerRegistered());
            // The first call after the change still gives the earlier yes; this call asks again
            // and finds no, and the call after it asks again too.
            QVERIFY(!shell.IsPdfHandlerRegistered());
            QVERIFY(!shell.IsPdfHandlerRegistered());
            write(answer, "org.example.Viewer.desktop\n");
            // With the answer restored the result is yes again, so a no is not remembered.
            QVERIFY(shell.IsPdfHandlerRegistered());
        }
        // PATH is restored; the two test variables stay set.
        qputenv("PATH", oldPath);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
