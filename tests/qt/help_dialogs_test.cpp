// The information, revision-history and about windows, the manuals and the help
// window on the desktop services. Modal windows are answered from the event
// loop they run; nothing here waits for wall time.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/QD720SIM.h"
#include "help_collection.h"
#include "platform/qt/HelpDialogs.h"
#include "platform/qt/HelpViewer.h"
#include "platform/qt/LinkLabel.h"
#include "platform/qt/QtPlatform.h"
#include "support/RecordingPlatform.h"

namespace {

// Prefix of the settings keys in the recording store.
const std::string kBase = "SOFTWARE\\Torvane\\QD720\\SETUP\\";
// Must match the confirm text exactly, including the two carriage returns that split its
// paragraphs.
const char* kRevisionQuestion =
    "This software has recently been updated, would you like to view the changes?\r\rThe "
    "Software Revision history is also available in the about window that can be activated "
    "from the help menu.";

// Runs `act` on the next modal window once it is up. When a check in `act`
// failed the window is closed, so the test fails instead of hanging.
void WhenModal(std::function<void(QWidget*)> act) {
    // A zero-time timer posted now fires only once an event loop runs. When this is called just
    // before the click that opens a modal window, the timer fires inside that window's own loop,
    // where activeModalWidget is the new window.
    QTimer::singleShot(0, qApp, [act] {
        QWidget* w = QApplication::activeModalWidget();
        // A failed check returns from this lambda only, and with no window there is nothing to
        // close.
        QVERIFY2(w, "no modal window");
        act(w);
        // Rejecting the dialog ends its loop, so a failed check hands control back to the test
        // instead of leaving the window open.
        if (QTest::currentTestFailed())
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
}

void Click(QWidget* window, const char* name) {
    // Buttons are found by object name; a missing button fails the test and nothing is clicked.
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    b->click();
}

// Recording fakes, with the desktop's window system and shell in front.
struct Sim {
    QTemporaryDir dir;
    // dir is declared before folder, so it already exists when folder takes its path.
    QString folder = dir.path();
    qd::testing::RecordingPlatform rec;
    qd::qt::QtWindowSystem windows;
    qd::qt::QtDesktopShell shell;
    // Messages go to the recorder, so rec.messages holds every message shown; the window system
    // and the shell are the desktop ones.
    qd::Platform services{rec, windows, shell, rec, rec, rec};
    qd::Program program;
    std::vector<QUrl> opened;
    // The shell's answer when asked whether a PDF viewer is installed; tests set it to false to
    // see the message shown when there is none.
    bool pdfHandler = true;

    explicit Sim(bool returningUser = true) {
        if (returningUser) rec.SeedReturningUser();
        windows.showSplashWindow = false;
        // Each URL the shell is asked to open is kept in opened, and the call is answered true.
        shell.intercept = [this](const QUrl& u) {
            opened.push_back(u);
            return true;
        };
        shell.pdfQuery = [this] { return pdfHandler; };
    }
    qd::TSimForm& Start() {
        // The program path lies in the temporary folder, so the pages and manuals written with Put
        // sit beside it, and the help dialogs are registered while the program starts.
        program = qd::StartProgram(
            services, QDir(folder).filePath(QStringLiteral("qd720sim")).toStdString(),
            qd::InitialiseDriveData,
            [this](qd::TSimForm& f) { qd::qt::RegisterHelpDialogs(windows, f); });
        return *program.form;
    }
    void Put(const char* file, const QByteArray& text) {
        QFile f(QDir(folder).filePath(QString::fromLatin1(file)));
        // A failed open fails the test, and nothing is written.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // True when any recorded message has exactly this kind and this text.
    bool Shown(const std::string& kind, const std::string& text) const {
        for (const auto& m : rec.messages)
            if (m.kind == kind && m.text == text) return true;
        return false;
    }
};

}  // namespace

class HelpDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each manual gets a fresh Sim and is tried in three cases: the file present with a viewer
    // installed, no viewer installed, and the file removed.
    void eachManualOpensThroughTheShell() {
        const struct {
            void (qd::TSimForm::*click)();
            const char* file;
        } manuals[] = {{&qd::TSimForm::PDFClick, "DOCQ482157300.PDF"},
                       {&qd::TSimForm::PDFClick2, "TM.QD720.01.PDF"},
                       {&qd::TSimForm::PDFClick3, "DOCR6630915.PDF"}};
        for (const auto& m : manuals) {
            Sim s;
            qd::TSimForm& f = s.Start();
            // Only the PDF header is written; the file just has to exist beside the program.
            s.Put(m.file, "%PDF-1.4");
            (f.*m.click)();
            QCOMPARE(s.opened.size(), std::size_t(1));
            QCOMPARE(s.opened[0],
                     QUrl::fromLocalFile(QDir(s.folder).filePath(QLatin1String(m.file))));
            QVERIFY(s.rec.messages.empty());

            s.pdfHandler = false;
            (f.*m.click)();
            // Without a viewer the information message is shown and nothing more is opened.
            QVERIFY(s.Shown("information",
                            "This option requires a PDF viewer to be installed on your PC."));
            QCOMPARE(s.opened.size(), std::size_t(1));

            s.pdfHandler = true;
            s.rec.messages.clear();
            // With the manual removed and a viewer present, exactly one message, the not-found
            // error, is shown and nothing is opened.
            QFile::remove(QDir(s.folder).filePath(QLatin1String(m.file)));
            (f.*m.click)();
            QCOMPARE(s.rec.messages.size(), std::size_t(1));
            QVERIFY(s.Shown("error", "PDF File not found!"));
            QCOMPARE(s.opened.size(), std::size_t(1));
        }
    }

    void hideDialogRoundTripsThroughL30() {
        Sim s;
        // A short rich-text page; the view has to start with its bold heading as plain text.
        s.Put("QD720SIM_INF.RTF", "{\\rtf1 {\\b\\fs28 About the simulator}\\par Text.\\par}");
        qd::TSimForm& f = s.Start();
        // The test starts from a shown state; ticking the hide box must clear this flag and store
        // 0.
        f.showSimulatorInformation = true;
        bool seen = false;
        WhenModal([&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TSimInformation"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Simulator Information"));
            auto* box = w->findChild<QCheckBox*>(QStringLiteral("HideDialog"));
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Hide Dialog"));
            QCOMPARE(box->toolTip(), QStringLiteral("Check to hide dialog next time."));
            QVERIFY(!box->isChecked());
            auto* view = w->findChild<QTextBrowser*>(QStringLiteral("InfoView"));
            QVERIFY(view);
            QVERIFY(view->toPlainText().startsWith(QStringLiteral("About the simulator")));
            box->setChecked(true);
            seen = true;
            // The box is ticked, then the window is closed with its Close button.
            Click(w, "Close");
        });
        f.SimInfoClick();
        QVERIFY(seen);
        // L30 at 0 records the ticked box, and the form's flag follows it.
        QCOMPARE(s.rec.store[kBase + "PRG\\L30"], std::string("0"));
        QVERIFY(!f.showSimulatorInformation);

        // Shown again ticked; unticked and closed by the window's close box.
        WhenModal([&](QWidget* w) {
            auto* box = w->findChild<QCheckBox*>(QStringLiteral("HideDialog"));
            QVERIFY(box && box->isChecked());
            box->setChecked(false);
            // The window is closed through close() rather than the Close button, and the unticked
            // state must still be stored as 1.
            w->close();
        });
        f.SimInfoClick();
        QCOMPARE(s.rec.store[kBase + "PRG\\L30"], std::string("1"));
        QVERIFY(f.showSimulatorInformation);
    }

    void aMissingPageShowsItsMessageInsteadOfTheDialog() {
        Sim s;
        qd::TSimForm& f = s.Start();
        f.showSimulatorInformation = true;
        // No information page is written and L30 is removed, yet the missing page must still leave
        // L30 at 1.
        s.rec.store.erase(kBase + "PRG\\L30");
        // No modal window may come up: nothing is scheduled to answer one.
        f.SimInfoClick();
        QVERIFY(s.Shown("information", "Simulation Information Unavailable!"));
        QCOMPARE(s.rec.store[kBase + "PRG\\L30"], std::string("1"));
        // A revision file whose content is not rich text; ShowModal is called directly to reach
        // the unavailable message.
        s.Put("QD720SIM_REV.RTF", "not rich text");
        s.windows.ShowModal("TREVHIS1");
        QVERIFY(s.Shown("information", "Revision History Unavailable!"));
    }

    void revisionHistoryIsOfferedAfterAnUpdateOnly() {
        // A fresh install has nothing to show changes of.
        Sim fresh(false);
        fresh.rec.store[kBase + "PRG\\VY2"] = "0";  // not the update question here
        fresh.rec.store[kBase + "PRG\\L30"] = "0";
        fresh.Put("QD720SIM_REV.RTF", "{\\rtf1 x}");
        fresh.Start();
        // No earlier version is stored, so nothing marks this start as an update and the question
        // is not asked.
        QVERIFY(!fresh.Shown("confirm", kRevisionQuestion));

        Sim first(false);
        first.rec.store[kBase + "PRG\\VY2"] = "0";
        first.rec.store[kBase + "PRG\\L30"] = "0";
        // An earlier version is stored and the question is answered yes, so the history window
        // must follow, showing the page's text as plain text.
        first.rec.store[kBase + "PROGRAM\\VERSION"] = "1.00.500";
        first.rec.confirmAnswer = true;
        first.Put("QD720SIM_REV.RTF", "{\\rtf1 {\\b 1.00.600}\\par First release.\\par}");
        QString shownText;
        WhenModal([&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TREVHIS1"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Revision History"));
            shownText = w->findChild<QTextBrowser*>(QStringLiteral("RevisionView"))->toPlainText();
            Click(w, "Ok");
        });
        first.Start();
        QVERIFY(first.Shown("confirm", kRevisionQuestion));
        QCOMPARE(shownText, QStringLiteral("1.00.600\nFirst release."));

        Sim next(false);
        // Starts from the store the first run left behind, so a change already shown is not
        // offered again.
        next.rec.store = first.rec.store;
        next.Put("QD720SIM_REV.RTF", "{\\rtf1 x}");
        next.Start();
        QVERIFY(!next.Shown("confirm", kRevisionQuestion));
    }

    void aboutBoxShowsTheVersionAndOpensTheHistoryOnTop() {
        Sim s;
        s.Put("QD720SIM_REV.RTF", "{\\rtf1 History}");
        qd::TSimForm& f = s.Start();
        QString version, title, historyOwner;
        // All checks run inside the about box's own loop; the values are copied out and compared
        // after the box has closed.
        WhenModal([&](QWidget* about) {
            title = about->windowTitle();
            version = about->findChild<QLabel*>(QStringLiteral("VersionLabel"))->text();
            auto* link = about->findChild<qd::qt::LinkLabel*>(QStringLiteral("URL"));
            QVERIFY(link);
            QCOMPARE(link->text(), QString::fromLatin1(qd::kHomePage));
            // A click on the home-page link goes to the shell; this is the one URL checked after
            // the box closes.
            link->Click();
            auto* history = about->findChild<QPushButton*>(QStringLiteral("RevisionHistory"));
            QCOMPARE(history->toolTip(), QStringLiteral("Revision History"));
            // Scheduled before the history button is clicked, so it fires in the history window's
            // loop, nested inside the about box's loop.
            WhenModal([&](QWidget* w) {
                // The history window's parent names the window it was opened over.
                historyOwner = w->parentWidget() ? w->parentWidget()->objectName() : QString();
                Click(w, "Ok");
            });
            history->click();
            // Esc closes the box as its Close button does.
            QTest::keyClick(about, Qt::Key_Escape);
        });
        f.btnAboutUsClick();
        QCOMPARE(title, QStringLiteral("About Torvane QD720 Software"));
        QCOMPARE(version, QStringLiteral("Version 1.00.600"));
        QCOMPARE(historyOwner, QStringLiteral("TAboutBox"));
        QCOMPARE(s.opened.size(), std::size_t(1));
        QCOMPARE(s.opened[0], QUrl(QString::fromLatin1(qd::kHomePage)));
    }

    void linkLabelHoversAndRestores() {
        qd::testing::RecordingPlatform rec;
        // A link with an empty target, so a click on it goes to onClick.
        qd::Link link{"URL1", "QD720 Quick Start Guide", ""};
        qd::qt::LinkLabel label(link, rec);
        QVERIFY(label.font().underline());
        const QColor before = label.palette().color(QPalette::WindowText);
        QCOMPARE(before, QColor(Qt::blue));
        // Enter and leave are sent as events, so the checks do not depend on where the pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&label, &enter);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(label.palette().color(QPalette::WindowText), before);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);

        int clicks = 0;
        label.onClick = [&clicks] { ++clicks; };
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The target is set on the link after the label was made, and the test expects the next
        // click to open it through the platform instead of calling onClick; the label therefore
        // has to read the link's target at the time of the click.
        link.target = "https://www.torvane.example/";
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(rec.events.back(), std::string("open https://www.torvane.example/"));
    }

    void helpOpensAtItsTopic() {
        QTemporaryDir dir;
        // Uses the collection the build made or builds one into dir; the result is empty when
        // neither is possible.
        const QString collection = qd::testing::CompiledHelp(dir);
        if (collection.isEmpty()) QSKIP("no compiled help and no qhelpgenerator to build one");
        qd::qt::QtDesktopShell shell;
        std::vector<QUrl> opened;
        shell.intercept = [&opened](const QUrl& u) {
            opened.push_back(u);
            return true;
        };
        // A help file named beside the collection; it only names the folder and need not exist.
        const std::string anyFile = QDir(QFileInfo(collection).absolutePath())
                                        .filePath(QStringLiteral("QD720SIM.HLP"))
                                        .toStdString();
        for (const char* topic : {"Welcome.html", "ProgramSetup", "ProgramSetup.html"}) {
            QVERIFY2(shell.ShowHelp(anyFile, topic), topic);
            qd::qt::HelpViewer* viewer = shell.Viewer();
            QVERIFY(viewer && viewer->isVisible());
            // The page name is the topic up to its first dot plus .html, so ProgramSetup and
            // ProgramSetup.html both expect ProgramSetup.html.
            const QString page = QString::fromLatin1(topic).section(QLatin1Char('.'), 0, 0);
            QCOMPARE(viewer->Page().fileName(), page + QStringLiteral(".html"));
            QVERIFY(!viewer->Browser()->toPlainText().trimmed().isEmpty());
        }
        // An unknown topic is refused, and across all the topics nothing went to the shell; the
        // help opens in the viewer only.
        QVERIFY(!shell.ShowHelp(anyFile, "NoSuchTopic"));
        QVERIFY(opened.empty());
        shell.Viewer()->close();
    }

    void withoutCompiledHelpTheTopicPageOpensInTheBrowser() {
        QTemporaryDir dir;
        qd::qt::QtDesktopShell shell;
        std::vector<QUrl> opened;
        shell.intercept = [&opened](const QUrl& u) {
            opened.push_back(u);
            return true;
        };
        const std::string hlp =
            QDir(dir.path()).filePath(QStringLiteral("QD720SIM.HLP")).toStdString();
        // With neither a collection nor a page beside the file, ShowHelp fails and opens nothing.
        QVERIFY(!shell.ShowHelp(hlp, "Welcome"));
        QVERIFY(opened.empty());
        QDir(dir.path()).mkpath(QStringLiteral("help"));
        QFile page(QDir(dir.path()).filePath(QStringLiteral("help/Welcome.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Welcome</body></html>");
        page.close();
        // Once help/Welcome.html exists beside the file, the topic opens through the shell as a
        // local file, and no viewer is made.
        QVERIFY(shell.ShowHelp(hlp, "Welcome.html"));
        QCOMPARE(opened.size(), std::size_t(1));
        QCOMPARE(opened[0], QUrl::fromLocalFile(page.fileName()));
        QVERIFY(!shell.Viewer());
    }
};

QTEST_MAIN(HelpDialogsTest)

#include "help_dialogs_test.moc"
