// The lesson panel and the recording in the desktop window: a lesson worked
// through the window's own keys and switches, graded headless with the result
// the panel showed, and a practice run replayed digit for digit. Time is moved
// by hand on the simulator's clock.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/QD720SIM.h"
#include "core/ParameterCatalogue.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/qt/InstructorGuide.h"
#include "platform/qt/LessonPanel.h"
#include "platform/qt/MainWindow.h"
#include "script/Snapshot.h"
#include "support/RecordingPlatform.h"

using qd::qt::LessonPanel;
using qd::qt::MainWindow;

namespace {

// The path handed to StartProgram in every test and to the headless runner. Both the window and
// the graded or replayed scripts start from the same program argument, so their runs are compared
// like for like.
constexpr const char* kProgram = "/nonexistent/qd720sim";

// Two goals on the first task, so one shows ticked before the task is done.
constexpr const char* kTwoStepLesson = R"(QD720 lesson 1
title Two steps
intro Find "All Parameters" and come back.
start
power on
wait 100
end
task Reach All Parameters
text Press DOWN until PAr blinks.
hint DOWN steps through the modes.
hint Twice from the reference display.
goal state != 0
goal state = 8
task Back to the reference
text Return to the reference display.
goal state = 0
forbid faultLatched = 1 -- The drive tripped.
)";

// Wires one simulator to a window for one test: a recording platform, the program started on its
// services, and a MainWindow over its form. The temporary directory owns any lesson and script
// files the test writes, and removes them with the Sim.
struct Sim {
    qd::testing::RecordingPlatform platform;
    qd::Program program;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir dir;

    Sim() {
        // Seeds the platform as a returning user before StartProgram runs, so start-up reads that
        // state rather than a first run's.
        platform.SeedReturningUser();
        program = qd::StartProgram(platform.services, kProgram);
        // No window is built when StartProgram yields no form. Every later helper dereferences
        // window or form without checking.
        if (program.form) window = std::make_unique<MainWindow>(*program.form);
    }
    qd::TSimForm& form() { return *program.form; }
    LessonPanel& panel() { return *window->Lessons(); }
    template <class W = QWidget>
    W* find(const char* name) {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    // Moves the simulator clock in 10 ms steps with a shorter last step, so the total is exact.
    // For example, advance(25) steps 10, 10, 5. SyncViews after each step lets the panel see each
    // intermediate state.
    void advance(int ms) {
        for (int t = 0; t < ms; t += 10) {
            form().clock.Advance(std::min(10, ms - t));
            window->SyncViews();
        }
    }
    // Clicks the centre of the named widget. A missing name fails the test with the name as its
    // message.
    void click(const char* name) {
        QWidget* w = find(name);
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Writes text byte for byte into the test's temporary directory and returns the full path for
    // OpenLessonFile or SaveRecordingTo.
    QString write(const char* name, const std::string& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }
    // Reads tick state straight from the panel's goal list. Row i is the i-th goal of the current
    // task.
    bool goalTicked(int i) { return panel().Goals()->item(i)->checkState() == Qt::Checked; }
};

// Reads a whole file into a string, in binary so line endings stay as stored. A missing file gives
// an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key views by the script's names of the keys.
const char* KeyView(const std::string& key) {
    // Script key word to the window's object name, e.g. "RESET" to "LeftKey". Any other word
    // returns nullptr.
    static const std::pair<const char*, const char*> kKeys[] = {
        {"ESC", "EscKey"},   {"RESET", "LeftKey"}, {"ENTER", "EnterKey"}, {"UP", "UpKey"},
        {"DOWN", "Downkey"}, {"RUN", "RunKey"},    {"STOP", "StopKey"},   {"LORE", "LOREKEY"},
    };
    for (const auto& [word, view] : kKeys)
        if (key == word) return view;
    return nullptr;
}

}  // namespace

class LessonPanelTest : public QObject {
    Q_OBJECT

private slots:
    // The first DOWN makes state differ from 0, so goal 0 ticks while goal 1 (state = 8) waits.
    // The second DOWN completes the task and the panel moves to the next one.
    void goalsTickLiveAndTheNextTaskFollows() {
        Sim sim;
        QVERIFY(sim.panel().OpenLessonFile(sim.write("two.lesson", kTwoStepLesson)));
        QVERIFY(!sim.panel().isHidden());
        QCOMPARE(sim.panel().TaskTitle()->text(), QStringLiteral("Reach All Parameters"));
        QCOMPARE(sim.panel().Goals()->count(), 2);
        QVERIFY(!sim.goalTicked(0) && !sim.goalTicked(1));

        sim.click("Downkey");
        sim.advance(50);
        QVERIFY(sim.goalTicked(0));
        QVERIFY(!sim.goalTicked(1));

        // Each click shows one more hint. After the last of the task's two hints the button is
        // disabled.
        sim.panel().HintButton()->click();
        QVERIFY(sim.panel().Hints()->text().startsWith(QStringLiteral("Hint 1: DOWN steps")));
        sim.panel().HintButton()->click();
        QVERIFY(sim.panel().Hints()->text().contains(QStringLiteral("Hint 2: Twice")));
        QVERIFY(!sim.panel().HintButton()->isEnabled());

        sim.click("Downkey");
        sim.advance(50);
        QCOMPARE(sim.panel().TaskTitle()->text(), QStringLiteral("Back to the reference"));
        QCOMPARE(sim.panel().Goals()->count(), 1);
        // The engine counted two key presses against the first task.
        QCOMPARE(sim.window->Practice().Engine()->Tasks()[0].keys, 2);
    }

    // Moves the lesson to task 1, changes a parameter from its value and flips S1. Restart must
    // then undo all of these and rerun the start block.
    void restartPutsTheDriveBackAndTheLessonToItsStart() {
        Sim sim;
        QVERIFY(sim.panel().OpenLessonFile(sim.write("two.lesson", kTwoStepLesson)));
        sim.click("Downkey");
        sim.click("Downkey");
        sim.advance(50);
        QCOMPARE(sim.window->Practice().Engine()->CurrentTask(), 1);
        // Writes 5.0 to the parameter keyed 'C','1',1. After restart it reads 10.0 again.
        qd::StoreParameterValue(*sim.form().data, 'C', '1', 1, 5.0f);
        sim.click("S1");

        sim.panel().RestartButton()->click();
        QCOMPARE(sim.window->Practice().Engine()->CurrentTask(), 0);
        QCOMPARE(sim.panel().TaskTitle()->text(), QStringLiteral("Reach All Parameters"));
        QVERIFY(!sim.goalTicked(0));
        QCOMPARE(qd::FindParameterValue(*sim.form().data, 'C', '1', 1).value, 10.0f);
        QCOMPARE(sim.form().panel.state, 0);
        QVERIFY(!sim.form().S1.on);
        QVERIFY(sim.form().MainPower.on);  // by the start block
    }

    // Loads a good lesson first, so the test can check the refusal leaves it running.
    void aBadLessonIsRefusedWithItsLineAndNothingChanges() {
        Sim sim;
        QVERIFY(sim.panel().OpenLessonFile(sim.write("two.lesson", kTwoStepLesson)));
        std::string broken = kTwoStepLesson;
        broken.replace(broken.find("goal state = 8"), 14, "goal state ~ 8");
        sim.platform.messages.clear();
        QVERIFY(!sim.panel().OpenLessonFile(sim.write("broken.lesson", broken)));
        // Exactly one message: the refusal, naming both the file and the line.
        QCOMPARE(sim.platform.messages.size(), size_t{1});
        const std::string& text = sim.platform.messages[0].text;
        QVERIFY2(text.find("broken.lesson") != std::string::npos, text.c_str());
        QVERIFY2(text.find("line 13") != std::string::npos, text.c_str());
        // The lesson that ran goes on.
        QCOMPARE(QString::fromStdString(sim.window->Practice().CurrentLesson()->title),
                 QStringLiteral("Two steps"));
        // A file that does not exist is refused too.
        QVERIFY(!sim.panel().OpenLessonFile(sim.dir.filePath(QStringLiteral("missing.lesson"))));
    }

    // Plays the shipped solution through the window, saves the recording, grades it headless, and
    // checks the grade matches what the panel showed.
    void savedAttemptGradesHeadlessAsThePanelShowed() {
        Sim sim;
        const std::string lessonPath = QD720_TEST_SOURCE_DIR "/lessons/03-accel-time.lesson";
        QVERIFY(sim.panel().OpenLessonFile(QString::fromStdString(lessonPath)));
        // The reference solution, key by key through the window's key views.
        std::istringstream solution(
            ReadFile(QD720_TEST_SOURCE_DIR "/tests/lessons/03-accel-time.solution.script"));
        // Only "key" and "wait" lines are acted on. Each key is followed by 30 ms of simulated
        // time, and other commands are ignored.
        for (std::string line; std::getline(solution, line);) {
            std::istringstream words(line);
            std::string command, arg;
            words >> command >> arg;
            if (command == "key") {
                sim.click(KeyView(arg));
                sim.advance(30);
            } else if (command == "wait") {
                sim.advance(std::stoi(arg));
            }
        }
        // All three tasks done puts the panel into its summary view.
        QVERIFY(sim.panel().ShowsSummary());
        QVERIFY(sim.panel().Summary()->text().contains(QStringLiteral("3 of 3 tasks")));
        const qd::script::LessonEngine& engine = *sim.window->Practice().Engine();
        const qd::script::LessonResult shown = engine.Result();

        const QString attempt = sim.dir.filePath(QStringLiteral("attempt.script"));
        QVERIFY(sim.panel().SaveRecordingTo(attempt));

        std::string error;
        const auto lesson = qd::script::ParseLesson(ReadFile(lessonPath), error);
        QVERIFY(lesson);
        // Grades script text against the parsed lesson with the same program path as the window.
        // The return value is the runner's status.
        auto grade = [&](const std::string& text, qd::script::LessonResult& result) {
            std::istringstream in(text);
            std::ostringstream out;
            return qd::headless::GradeAttempt(*lesson, in, out, kProgram, result, error);
        };
        qd::script::LessonResult graded, atStart;
        QCOMPARE(grade(ReadFile(attempt.toStdString()), graded), int(qd::headless::kScriptPassed));
        // An empty attempt grades to the clock at the start of the attempt. Subtracting it turns
        // graded.t into elapsed time, comparable to the panel's time since StartedAt.
        grade("", atStart);  // the clock when the attempt begins
        QCOMPARE(graded.done, shown.done);
        QCOMPARE(graded.total, shown.total);
        QCOMPARE(graded.keys, shown.keys);
        QCOMPARE(graded.failed, shown.failed);
        QCOMPARE(graded.t - atStart.t, shown.t - engine.StartedAt());
    }

    // Triggers "Lesson Help" in the Lessons menu and expects the last platform event to be a help
    // request whose text ends in " Lessons".
    void lessonHelpAndTheInstructorsGuideOpen() {
        Sim sim;
        QMenu* lessons = sim.window->findChild<QMenu*>(QStringLiteral("LessonsMenu"));
        QVERIFY(lessons);
        for (QAction* a : lessons->actions())
            if (a->text() == QStringLiteral("Lesson Help")) a->trigger();
        QVERIFY(!sim.platform.events.empty());
        const QString help = QString::fromStdString(sim.platform.events.back());
        QVERIFY2(
            help.startsWith(QStringLiteral("help ")) && help.endsWith(QStringLiteral(" Lessons")),
            qPrintable(help));

        // The guide as built beside the program, its link to the script language followed.
        QTextBrowser* guide =
            qd::qt::ShowInstructorGuide(sim.window.get(), sim.platform,
                                        QStringLiteral(QD720_TEST_BUILD_DIR "/guide/lessons.md"));
        QVERIFY(guide);
        QVERIFY(guide->toPlainText().contains(QStringLiteral("Grading attempts")));
        // Follows a relative link from the guide page. The new page no longer has the guide's
        // heading and is longer than 1000 characters.
        guide->setSource(QUrl(QStringLiteral("script-language.md")));
        QVERIFY(!guide->toPlainText().contains(QStringLiteral("Grading attempts")));
        QVERIFY(guide->toPlainText().size() > 1000);
        guide->close();
        sim.platform.messages.clear();
        // A missing guide file gives no browser and exactly one message.
        QVERIFY(!qd::qt::ShowInstructorGuide(sim.window.get(), sim.platform,
                                             sim.dir.filePath(QStringLiteral("none.md"))));
        QCOMPARE(sim.platform.messages.size(), size_t{1});
    }

    // Drives the window with clicks, a keyboard key, a knob, the slider and a fault, all at uneven
    // intervals. The recorded script, replayed headless, must end in the very same snapshot.
    void practiceRunReplaysDigitForDigit() {
        Sim sim;
        sim.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(sim.window.get()));
        sim.advance(130);
        sim.click("MainPower");
        sim.advance(270);
        // The keyboard's keys reach the keypad too.
        sim.window->activateWindow();
        // F7 on the window reaches the LO/RE key; the recording shows it as "key LORE".
        QTest::keyClick(sim.window.get(), Qt::Key_F7);  // LO/RE
        sim.advance(40);
        sim.click("EnterKey");
        sim.advance(20);
        sim.click("UpKey");
        sim.click("UpKey");
        sim.advance(60);
        sim.click("EnterKey");
        sim.advance(500);
        sim.click("RunKey");
        sim.advance(777);
        sim.click("S1");
        sim.advance(33);
        // A knob dragged to a point off its axes, then the slider.
        auto* knob = sim.find<QWidget>("MotorCurrent");
        // Press and release at the same point away from the knob's axes. The position is set from
        // that point, not from a drag.
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(knob->width() / 3, knob->height() / 4));
        QTest::mouseRelease(knob, Qt::LeftButton, {},
                            QPoint(knob->width() / 3, knob->height() / 4));
        sim.advance(1234);
        sim.find<QSlider>("RPINPUT")->setValue(41);
        sim.advance(90);
        auto* list = sim.find<QComboBox>("Fault_List");
        QVERIFY(list->count() > 3);
        list->setCurrentIndex(3);
        sim.advance(10);
        sim.click("FaultButton");
        sim.advance(1500);
        sim.click("LeftKey");
        sim.advance(321);
        // The knob really moved, so the knob line in the recording carries a changed value.
        QVERIFY(sim.form().MotorCurrent.position != 40.0);

        std::string script = sim.window->Practice().Recording();
        QVERIFY2(script.find("key LORE") != std::string::npos, script.c_str());
        QVERIFY2(script.find("select FAULT 3") != std::string::npos, script.c_str());
        QVERIFY2(script.find("click FAULT") != std::string::npos, script.c_str());
        QVERIFY2(script.find("knob CURRENT") != std::string::npos, script.c_str());
        // Appending "show" makes the runner print a snapshot as the last output line.
        script += "show\n";
        std::istringstream in(script);
        std::ostringstream out;
        QCOMPARE(qd::headless::RunScript(in, out, kProgram), int(qd::headless::kScriptPassed));
        std::string last;
        std::istringstream lines(out.str());
        // Keeps only the final output line, the snapshot from "show".
        for (std::string line; std::getline(lines, line);) last = line;
        // The headless snapshot must equal a dump of the window's form at the end of the run.
        QCOMPARE(QString::fromStdString(last),
                 QString::fromStdString(qd::script::Dump(qd::script::TakeSnapshot(sim.form()))));
    }
};

QTEST_MAIN(LessonPanelTest)
#include "lesson_panel_test.moc"
