// The program setup, proxy and first-run question windows as the user works
// them, over the plain objects and the settings they store.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/QD720SIM.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpdateDialogs.h"
#include "support/RecordingPlatform.h"

namespace {

// The key prefix as the recording platform's store spells it, with backslashes.
const std::string kBase = "SOFTWARE\\Torvane\\QD720\\SETUP\\";

// Records the order of the calls the shell makes.
struct OrderedUpdate : qd::UpdateComponent {
    // Must point at a log before the shell makes any call. Shell's constructor sets it.
    std::vector<std::string>* log = nullptr;
    qd::ProxySettings proxy;
    void SetVersion(const std::string& v) override { log->push_back("version " + v); }
    void SetProxy(const qd::ProxySettings& p) override {
        proxy = p;
        log->push_back("proxy");
    }
    bool SilentCheck() override {
        log->push_back("silent check");
        return false;
    }
    void InteractiveCheck() override { log->push_back("interactive check"); }
};

// Runs the step on the named modal window once it is open.
void WhenShown(const char* name, std::function<void(QDialog*)> step) {
    auto tries = std::make_shared<int>(0);
    // The function is held in a shared_ptr so the lambda can reschedule itself. Setting it to
    // nullptr breaks the cycle and frees it.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [name, step, tries, poll] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (w && w->objectName() == QLatin1String(name)) {
            // The step may close or delete the window, so it is held through a QPointer.
            QPointer<QDialog> open(w);
            step(w);
            // A failed check returns early: close the window so nothing hangs.
            if (open && open->isVisible()) open->reject();
            *poll = nullptr;  // ends the self-reference
            return;
        }
        // 200 tries of 10 ms each gives about two seconds before giving up.
        if (++*tries > 200) {
            if (w) w->reject();  // never hang the suite on a wrong window
            *poll = nullptr;
            return;
        }
        QTimer::singleShot(10, *poll);
    };
    // The first try waits for the event loop, which runs once the code under test opens its
    // window.
    QTimer::singleShot(0, *poll);
}

template <class W>
W* Child(QWidget* w, const char* name) {
    return w->findChild<W*>(QString::fromLatin1(name));
}

// A missing button fails the test and returns from this helper only.
void Click(QWidget* w, const char* name) {
    auto* b = Child<QAbstractButton>(w, name);
    QVERIFY2(b, name);
    b->click();
}

// Sends the focus-out directly, so the field's on-leave handling runs without moving focus to
// another widget.
void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
}

// Member order matters: services takes references to p, windows and update, so they are declared
// before it. The recording platform fills four of its six roles.
struct Shell {
    qd::testing::RecordingPlatform p;
    qd::qt::QtWindowSystem windows;
    OrderedUpdate update;
    std::vector<std::string> log;
    qd::Platform services{p, windows, p, p, update, p};
    qd::Program program;

    Shell() {
        update.log = &log;
        windows.showSplashWindow = false;
        // No simulator information window a second after start-up.
        p.store[kBase + "PRG\\L30"] = "0";
    }
    // Starts the program; the dialogs exist before FormShow asks its question.
    void Start() {
        // The hook gets the form before it is shown. It registers the Qt dialogs, then wraps the
        // first-run question so that "question" is logged just before it opens, which places it in
        // the log between the update component's calls.
        program = qd::StartProgram(services, "/nonexistent/qd720sim", qd::InitialiseDriveData,
                                   [this](qd::TSimForm& form) {
                                       qd::qt::RegisterUpdateDialogs(windows, form);
                                       auto show = windows.dialogs["TAutoUpdateSelection"];
                                       windows.dialogs["TAutoUpdateSelection"] = [this, show] {
                                           log.push_back("question");
                                           show();
                                       };
                                   });
    }
    qd::TSimForm& f() { return *program.form; }
    std::string stored(const std::string& key) { return p.store[kBase + key]; }
};

}  // namespace

class SetupDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunAnsweredNoChecksNothing() {
        Shell s;
        bool seen = false;
        WhenShown("TAutoUpdateSelection", [&seen](QDialog* d) {
            seen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Automatic Updates"));
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(Child<QLabel>(d, "Title")->text(),
                     QStringLiteral("QD720 Programming Simulator"));
            // R2 is chosen by default and the window has no close button, so Close with R2 answers
            // No.
            QVERIFY(Child<QRadioButton>(d, "R2")->isChecked());
            QVERIFY(!Child<QRadioButton>(d, "R1")->isChecked());
            QCOMPARE(Child<QPushButton>(d, "Close")->text(), QStringLiteral("&Close"));
            Click(d, "Close");
        });
        s.Start();
        QVERIFY(seen);
        // Answering No stores 0 for both L2 and VY2 and disables the update check. Five simulated
        // seconds later, no silent check has run.
        QCOMPARE(s.stored("PRG\\L2"), std::string("0"));
        QCOMPARE(s.stored("PRG\\VY2"), std::string("0"));
        QVERIFY(!s.f().updateCheckEnabled);
        QVERIFY(!s.f().STATUSPANEL4.visible);
        QVERIFY(!s.f().updateWindows.autoUpdate);
        s.f().clock.Advance(5000);
        QVERIFY(std::find(s.log.begin(), s.log.end(), "silent check") == s.log.end());

        bool setupSeen = false;
        WhenShown("TPSetup", [&setupSeen](QDialog* d) {
            setupSeen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Program setup"));
            auto* tabs = d->findChild<QTabWidget*>();
            // The setup window has exactly one tab, and its box mirrors the stored No.
            QVERIFY(tabs && tabs->count() == 1);
            QCOMPARE(tabs->tabText(0), QStringLiteral("Program Startup"));
            QVERIFY(!Child<QCheckBox>(d, "L2")->isChecked());
            QCOMPARE(Child<QCheckBox>(d, "L2")->text(), QStringLiteral("Check for updates"));
            QCOMPARE(Child<QPushButton>(d, "CtrlOK")->toolTip(),
                     QStringLiteral("Accept drive setup"));
            Click(d, "Cancel");
        });
        s.f().dxBarButton2Click();
        QVERIFY(setupSeen);
    }

    void firstRunAnsweredYesStartsTheSilentCheckAfterTheQuestion() {
        Shell s;
        WhenShown("TAutoUpdateSelection", [](QDialog* d) {
            Click(d, "R1");
            Click(d, "Close");
        });
        s.Start();
        // Answering Yes stores L2 as 1 and starts the timer for the check, with the status panel
        // showing.
        QCOMPARE(s.stored("PRG\\L2"), std::string("1"));
        QVERIFY(s.f().CheckUpdateStartTimer.Enabled());
        QCOMPARE(s.f().STATUSPANEL4.text, std::string("Checking for updates..."));
        QVERIFY(s.f().STATUSPANEL4.visible);
        // At 2990 ms the log shows only the set-up calls and the question, so the proxy and
        // version were passed before the question.
        s.f().clock.Advance(2990);
        QCOMPARE(s.log,
                 (std::vector<std::string>{"proxy", "proxy", "version 1.00.600", "question"}));
        // At 3000 ms the silent check runs and the panel hides. A further 10 s brings no second
        // check.
        s.f().clock.Advance(10);
        QCOMPARE(s.log.back(), std::string("silent check"));
        QVERIFY(!s.f().STATUSPANEL4.visible);
        s.f().clock.Advance(10000);
        QCOMPARE(std::count(s.log.begin(), s.log.end(), "silent check"), 1);
    }

    void portFieldIsLimitedWhenLeft() {
        Shell s;
        s.p.SeedReturningUser();
        s.Start();
        bool proxySeen = false;
        // The proxy window opens from inside the setup window, so its WhenShown is registered
        // before URL is clicked.
        WhenShown("TPSetup", [&proxySeen](QDialog* setup) {
            WhenShown("TProxyForm", [&proxySeen](QDialog* d) {
                proxySeen = true;
                QCOMPARE(d->windowTitle(),
                         QStringLiteral("Automatic Update: Proxy Server Configuration"));
                auto* port = Child<QLineEdit>(d, "ProxyPortNumber");
                QCOMPARE(port->text(), QStringLiteral("8080"));
                QCOMPARE(port->maxLength(), 5);
                // 60 characters, counted as characters: an emoji is two UTF-16 units.
                auto* address = Child<QLineEdit>(d, "ProxyAddress");
                // "a" plus 70 emoji is cut to "a" plus 59: 60 characters, which is 119 UTF-16
                // units.
                address->setText(QString::fromUtf8("a") +
                                 QString::fromUtf8("\xf0\x9f\x94\x91").repeated(70));
                QCOMPARE(address->text(), QString::fromUtf8("a") +
                                              QString::fromUtf8("\xf0\x9f\x94\x91").repeated(59));
                address->clear();
                port->clear();
                // Only digits are taken, up to five: the five 9s in "9x9-9 99".
                QTest::keyClicks(port, "9x9-9 99");
                QCOMPARE(port->text(), QStringLiteral("99999"));
                QTest::keyClick(port, Qt::Key_Backspace);
                QCOMPARE(port->text(), QStringLiteral("99999"));
                Leave(port);
                // Leaving the field brings 99999 down to 32768, and an empty field becomes 0.
                QCOMPARE(port->text(), QStringLiteral("32768"));
                port->selectAll();
                QTest::keyClick(port, Qt::Key_Delete);
                QCOMPARE(port->text(), QString());
                Leave(port);
                QCOMPARE(port->text(), QStringLiteral("0"));
                port->selectAll();
                QTest::keyClicks(port, "99999");
                Click(d, "CtrlOK");  // still in the field: the stored value is limited too
            });
            Click(setup, "URL");
            Click(setup, "Cancel");
        });
        s.f().dxBarButton2Click();
        QVERIFY(proxySeen);
        QCOMPARE(s.stored("PROXY\\PORT"), std::string("32768"));
        QCOMPARE(s.f().updateWindows.proxy.ProxyPortNumber.text, std::string("32768"));
    }

    // The stored proxy reaches the update component at start-up. Unticking it and pressing OK
    // stores USE as 0 but keeps the address, port, name and password, and the component gets
    // system settings with no host.
    void untickingTheProxyKeepsTheTypedFields() {
        Shell s;
        s.p.SeedReturningUser();
        s.p.store[kBase + "PROXY\\USE"] = "1";
        s.p.store[kBase + "PROXY\\ADDR"] = "proxy.example";
        s.p.store[kBase + "PROXY\\PORT"] = "3128";
        s.p.store[kBase + "PROXY\\UN"] = "anna";
        s.p.store[kBase + "PROXY\\PW"] = "secret";
        s.Start();
        QVERIFY(s.update.proxy.useProxy);

        WhenShown("TProxyForm", [](QDialog* d) {
            QVERIFY(Child<QCheckBox>(d, "UseProxy")->isChecked());
            QCOMPARE(Child<QLineEdit>(d, "ProxyPassword")->echoMode(), QLineEdit::Normal);
            Child<QCheckBox>(d, "UseProxy")->click();
            Click(d, "CtrlOK");
        });
        // URLClick opens the proxy window directly, without the setup window.
        s.f().updateWindows.setup.URLClick(s.f());
        QCOMPARE(s.stored("PROXY\\USE"), std::string("0"));
        QCOMPARE(s.stored("PROXY\\ADDR"), std::string("proxy.example"));
        QCOMPARE(s.stored("PROXY\\PORT"), std::string("3128"));
        QCOMPARE(s.stored("PROXY\\UN"), std::string("anna"));
        QCOMPARE(s.stored("PROXY\\PW"), std::string("secret"));
        QVERIFY(s.update.proxy.useSystemSettings);
        QVERIFY(s.update.proxy.host.empty());

        // Cancel keeps what was typed for the next showing.
        WhenShown("TProxyForm", [](QDialog* d) {
            auto* address = Child<QLineEdit>(d, "ProxyAddress");
            address->clear();
            QTest::keyClicks(address, "typed.example");
            Click(d, "Cancel");
        });
        // Cancel stores nothing, but the window keeps the typed text and shows it again the next
        // time it opens.
        s.f().updateWindows.setup.URLClick(s.f());
        QCOMPARE(s.stored("PROXY\\ADDR"), std::string("proxy.example"));
        QString shown;
        WhenShown("TProxyForm", [&shown](QDialog* d) {
            shown = Child<QLineEdit>(d, "ProxyAddress")->text();
            Click(d, "Cancel");
        });
        s.f().updateWindows.setup.URLClick(s.f());
        QCOMPARE(shown, QStringLiteral("typed.example"));
    }

    void acceptingTheSetupStoresTheBoxesAndResetsTheTerminalBoard() {
        Shell s;
        s.p.SeedReturningUser();
        s.Start();
        s.f().TerminalVersion.checked = true;  // ticked on the main window, not stored
        // The main window's terminal box is ticked and its handler run, but this is not stored.
        s.f().TerminalVersionClick();
        WhenShown("TPSetup", [](QDialog* d) {
            QVERIFY(!Child<QCheckBox>(d, "L3")->isChecked());
            Click(d, "L1");
            Click(d, "L2");
            Click(d, "CtrlOK");
        });
        s.f().dxBarButton2Click();
        // After ticking L1 and L2 and pressing OK, L30 and L2 read 1 and T01 reads 0. The terminal
        // box is unticked, and no check timer starts.
        QCOMPARE(s.stored("PRG\\L30"), std::string("1"));
        QCOMPARE(s.stored("PRG\\L2"), std::string("1"));
        QCOMPARE(s.stored("PRG\\T01"), std::string("0"));
        QVERIFY(s.f().updateCheckEnabled);
        QVERIFY(!s.f().TerminalVersion.checked);
        QVERIFY(!s.f().CheckUpdateStartTimer.Enabled());

        WhenShown("TPSetup", [](QDialog* d) {
            QVERIFY(Child<QCheckBox>(d, "L1")->isChecked());
            Click(d, "Help");
            Click(d, "Cancel");
        });
        s.f().dxBarButton2Click();
        // Help records a platform event naming the ProgramSetup topic.
        QVERIFY(s.p.events.back().find("ProgramSetup") != std::string::npos);
    }
};

// QTEST_MAIN, because the dialogs need a full widget application.
QTEST_MAIN(SetupDialogsTest)
#include "setup_dialogs_test.moc"
