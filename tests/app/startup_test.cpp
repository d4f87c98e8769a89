/*
 * Checks StartProgram and TSimForm's startup, shutdown and error handling against a
 * RecordingPlatform that records messages, events, fatal stop texts and its settings store. A
 * returning user gets the running timers and a splash that the form's simulated clock removes
 * after 2000 ms; a first run stores the version and shows dialogs in order; a catalogue error
 * during setup stops before any window. After an error escapes a handler passed to Run, the form
 * is halted, its timers are disabled and later Run calls do nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/QD720SIM.h"
#include "core/FatalStop.h"
#include "support/RecordingPlatform.h"

namespace qd {
namespace {

using testing::RecordingPlatform;

// Settings prefix in the recording store; each key appends a section and a name.
const std::string kBase = "SOFTWARE\\Torvane\\QD720\\SETUP\\";

// Each test gets its own folder under the temp directory; create_directories does nothing when the
// folder already exists.
std::string TempProgramFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("qd720-startup-" + name);
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(StartupTest, OnlyTheOutputTimersRunBeforeTheWindowIsShown) {
    RecordingPlatform p;
    // Building the form alone, without StartProgram, enables only DelayTimer and OLTIMER.
    TSimForm form(p.services, std::make_unique<DriveData>());
    for (Timer* t : form.TimerTable())
        EXPECT_EQ(t->Enabled(), t == &form.DelayTimer || t == &form.OLTIMER) << t->name;
}

TEST(StartupTest, AReturningUserGetsTheRunningTimersAndTheSplashTimerOnly) {
    RecordingPlatform p;
    p.SeedReturningUser();
    Program program = StartProgram(p.services, TempProgramFolder("returning") + "/qd720sim");
    ASSERT_TRUE(program.form);
    TSimForm& f = *program.form;

    EXPECT_EQ(program.title, "Torvane QD720 Programming Simulator");
    EXPECT_EQ(program.helpFile, "QD720SIM.HLP");
    // The windows are listed in the order they were created.
    EXPECT_EQ(program.createdWindows,
              (std::vector<std::string>{"TSimForm", "TREVHIS1", "TWinV", "TUserInformation",
                                        "TUserInformation2", "TWinV2", "TShowMessageBB",
                                        "TSimInformation", "TAboutBox", "TPSetup", "TProxyForm"}));
    for (Timer* t : {&f.MainTimer, &f.ControlLoopTimer, &f.OperatorLedTimer, &f.AccDecTimer,
                     &f.DelayTimer, &f.MonitorTimer, &f.OLTIMER, &f.SplashTimer})
        EXPECT_TRUE(t->Enabled()) << t->name;
    for (Timer* t : {&f.AlarmActiveTimer, &f.RunLedSeq, &f.InfoTimer, &f.CheckUpdateStartTimer,
                     &f.FlashTimer, &f.BlinkTimer2})
        EXPECT_FALSE(t->Enabled()) << t->name;
    EXPECT_TRUE(p.messages.empty());
    EXPECT_FALSE(f.Connector.visible);
    EXPECT_FALSE(f.FacePlate.visible);
    EXPECT_FALSE(f.STATUSPANEL4.visible);
    EXPECT_EQ(f.Fault_List.items.size(), 84u);
    EXPECT_EQ(p.version, "1.00.600");
    // The program folder is the executable path without its final "/qd720sim".
    EXPECT_EQ(f.data->state.programFolder, TempProgramFolder("returning"));

    // At 1999 ms the splash is still up; one more millisecond reaches 2000, destroys it and
    // disables SplashTimer.
    f.clock.Advance(1999);
    EXPECT_EQ(p.events, (std::vector<std::string>{"splash shown"}));
    f.clock.Advance(1);
    EXPECT_EQ(p.events.back(), "splash destroyed");
    EXPECT_FALSE(f.SplashTimer.Enabled());
}

TEST(StartupTest, AFirstRunAsksAboutUpdatesThenShowsTheInformation) {
    const std::string folder = TempProgramFolder("first");
    std::ofstream(folder + "/QD720SIM_REV.RTF") << "{\\rtf1 revisions}";
    RecordingPlatform p;
    // No SeedReturningUser, so the store starts empty and this is a first run.
    p.confirmAnswer = true;
    Program program = StartProgram(p.services, folder + "/qd720sim");
    ASSERT_TRUE(program.form);

    // A first install was not updated: no question about the changes.
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.events, (std::vector<std::string>{"splash shown", "modal TAutoUpdateSelection"}));
    EXPECT_EQ(p.store[kBase + "PROGRAM\\VERSION"], "1.00.600");
    EXPECT_EQ(p.store[kBase + "PRG\\VY2"], "0");

    // After 1000 ms the splash is destroyed and then the information window is shown modally.
    program.form->clock.Advance(1000);
    EXPECT_EQ(p.events.back(), "modal TSimInformation");
    EXPECT_EQ(p.events[p.events.size() - 2], "splash destroyed");

    // The next run asks nothing.
    std::filesystem::remove(folder + "/QD720SIM_REV.RTF");
    RecordingPlatform next;
    // Copying the first run's store makes the second run a returning user; with L30 set to "0" it
    // shows only the splash.
    next.store = p.store;
    next.store[kBase + "PRG\\L30"] = "0";
    std::ofstream(folder + "/QD720SIM_REV.RTF") << "{\\rtf1 revisions}";
    Program again = StartProgram(next.services, folder + "/qd720sim");
    EXPECT_TRUE(next.messages.empty());
    EXPECT_EQ(next.events, (std::vector<std::string>{"splash shown"}));
}

TEST(StartupTest, TheUpdateCheckPanelShowsWhenTheCheckIsEnabled) {
    RecordingPlatform p;
    p.SeedReturningUser();
    // With L2 set to "1" the update check timer starts and the status panel shows its text.
    p.store[kBase + "PRG\\L2"] = "1";
    Program program = StartProgram(p.services, TempProgramFolder("update") + "/qd720sim");
    EXPECT_TRUE(program.form->CheckUpdateStartTimer.Enabled());
    EXPECT_TRUE(program.form->STATUSPANEL4.visible);
    EXPECT_EQ(program.form->STATUSPANEL4.text, "Checking for updates...");
}

TEST(StartupTest, ABadCatalogueRowStopsTheProgramBeforeAnyWindow) {
    RecordingPlatform p;
    p.SeedReturningUser();
    // Replaces the catalogue with one row that the start-up check rejects with the MIN>=MAX
    // message expected below.
    const DriveDataInitialiser badRow = [](DriveData& d, const std::string&) {
        d.state.lastListNumber = 0;
        RegisterParameter(d, 0, "Z1-01", 1, "Bad", "", {5, 5, 5, 5}, 5, 5, 1, {4, 4, 4, 4}, 0, 0,
                          FullVariants(), 0, 0);
    };
    // No form is made, so the Program holds an empty form pointer.
    const Program program = StartProgram(p.services, "/tmp/qd720sim", badRow);
    EXPECT_FALSE(program.form);
    EXPECT_TRUE(p.events.empty());  // not even the splash
    EXPECT_EQ(p.fatalMessages,
              (std::vector<std::string>{"PARAMETER LIST ERROR MIN>=MAX LIST NO. :Z1-01"}));
}

struct ShellFixture : ::testing::Test {
    RecordingPlatform p;
    Program program;
    void SetUp() override {
        p.SeedReturningUser();
        program = StartProgram(p.services, TempProgramFolder("shell") + "/qd720sim");
        ASSERT_TRUE(program.form);
    }
    TSimForm& form() { return *program.form; }
};

TEST_F(ShellFixture, AnEscapedExceptionStopsTheProgramWithItsMessage) {
    // Run calls the handler; an exception escaping it becomes a fatal message wrapped in a prefix
    // and an abort suffix.
    form().Run([] { throw std::runtime_error("List index out of bounds"); });
    ASSERT_EQ(p.fatalMessages.size(), 1u);
    EXPECT_EQ(p.fatalMessages[0], "EXCEPTION ERROR : List index out of bounds Program Aborted !");
    EXPECT_TRUE(form().halted);
    for (Timer* t : form().TimerTable()) EXPECT_FALSE(t->Enabled()) << t->name;
    // Nothing runs after the stop.
    bool ran = false;
    form().Run([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(ShellFixture, ACatalogueStopInAHandlerShowsItsOwnMessage) {
    // A FatalStopError's message is shown as it stands, without the prefix or suffix.
    form().Run([] { throw FatalStopError("Error in list, Address: H1-01"); });
    EXPECT_EQ(p.fatalMessages, (std::vector<std::string>{"Error in list, Address: H1-01"}));
    EXPECT_TRUE(form().halted);
}

TEST_F(ShellFixture, AfterTheFirstRunQuestionTheAbortTextHasNoBlank) {
    // Once the first-run question has been shown, the suffix reads "Aborted!" instead of "Aborted
    // !".
    form().autoUpdateQuestionShown = true;
    form().Run([] { throw std::runtime_error("x"); });
    EXPECT_EQ(p.fatalMessages.at(0), "EXCEPTION ERROR : x Program Aborted!");
}

TEST_F(ShellFixture, TheLowerOperatorAreaCyclesThroughThreeViews) {
    TSimForm& f = form();
    struct View {
        bool connector, faceplate, shapes;
    };
    // Startup leaves the connector and faceplate hidden, so the first click shows the connector,
    // the second the faceplate and the third the two shapes.
    const View expected[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const View& v : expected) {
        f.BitBtn6Click();
        EXPECT_EQ(f.Connector.visible, v.connector);
        EXPECT_EQ(f.FacePlate.visible, v.faceplate);
        EXPECT_EQ(f.Shape8.visible, v.shapes);
        EXPECT_EQ(f.Shape9.visible, v.shapes);
    }
}

TEST_F(ShellFixture, ClosingStoresTheTerminalBoardAndStopsTheTimers) {
    form().TerminalVersion.checked = true;
    // Closing stores the checked terminal board as "1" under PRG\T01 and stops the listed timers,
    // while OLTIMER stays on.
    form().FormClose();
    EXPECT_EQ(p.store[kBase + "PRG\\T01"], "1");
    for (Timer* t : {&form().MainTimer, &form().ControlLoopTimer, &form().AccDecTimer,
                     &form().DelayTimer, &form().MonitorTimer, &form().RunLedSeq})
        EXPECT_FALSE(t->Enabled()) << t->name;
    EXPECT_TRUE(form().OLTIMER.Enabled());
}

}  // namespace
}  // namespace qd
