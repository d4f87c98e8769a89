#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "app/QD720SIM.h"
#include "core/ParameterCatalogue.h"
#include "platform/headless/ScriptRunner.h"
#include "script/InputRecorder.h"
#include "script/Practice.h"
#include "script/Snapshot.h"
#include "support/RecordingPlatform.h"

namespace qd::script {
namespace {

// A practice run driven straight on the form, as a front end drives it: keys and
// buttons through their handlers, switches and knobs written and then seen by
// the recorder, the clock advanced in uneven steps as a real-time pump does.
TEST(InputRecorderTest, AReplayOfTheRecordingEndsDigitForDigitWhereThePracticeRunDid) {
    testing::RecordingPlatform platform;
    platform.SeedReturningUser();
    Program program = StartProgram(platform.services, "/tmp/qd720/qd720sim");
    TSimForm& f = *program.form;
    InputRecorder rec;
    rec.Start(f);

    std::mt19937 rnd(7);
    const auto pick = [&](int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); };
    const std::pair<const char*, void (TSimForm::*)()> keys[] = {
        {"UP", &TSimForm::UpKeyClick},       {"DOWN", &TSimForm::DownkeyClick},
        {"ENTER", &TSimForm::EnterKeyClick}, {"ESC", &TSimForm::EscKeyClick},
        {"RESET", &TSimForm::LeftKeyClick},  {"RUN", &TSimForm::RunKeyClick},
        {"STOP", &TSimForm::StopKeyClick},   {"LORE", &TSimForm::LOREKEYClick}};
    f.MainPower.on = true;
    rec.Observe(f);
    for (int step = 0; step < 150; ++step) {
        f.clock.Advance(1 + pick(500));
        switch (pick(6)) {
            case 0:
            case 1: {
                const auto& k = keys[pick(8)];
                rec.Event(f, std::string("key ") + k.first);
                f.Run([&f, h = k.second] { (f.*h)(); });
                break;
            }
            case 2:
                f.Inputs()[static_cast<size_t>(pick(7))]->on = pick(2) == 1;
                break;
            case 3:
                f.A1POT.position = std::uniform_real_distribution<double>(0, 10)(rnd);
                f.MotorCurrent.position = std::uniform_real_distribution<double>(0, 200)(rnd);
                break;
            case 4:
                f.Fault_List.itemIndex = pick(20);
                f.Fault_ListChange();
                rec.Event(f, "click FAULT");
                f.FaultButtonClick();
                break;
            default:
                f.MainPower.on = pick(8) != 0;
                break;
        }
        rec.Observe(f);
    }
    f.clock.Advance(1234);
    rec.Stop(f);
    const std::string practice = Dump(TakeSnapshot(f));

    std::istringstream replay(rec.Script() + "show\n");
    std::ostringstream out;
    ASSERT_EQ(headless::RunScript(replay, out, "/tmp/qd720/qd720-script"), 0) << out.str();
    std::string last, line;
    std::istringstream lines(out.str());
    while (std::getline(lines, line))
        if (line.rfind("{\"type\":\"snapshot\"", 0) == 0) last = line;
    EXPECT_EQ(last, practice);
    EXPECT_NE(rec.Script().find("seed 12345\n"), std::string::npos);
}

std::string WithoutTime(std::string snapshot) {
    const auto t = snapshot.find("\"t\":");
    if (t != std::string::npos) snapshot.erase(t, snapshot.find(',', t) - t);
    return snapshot;
}

std::string ReplayedSnapshot(const std::string& script) {
    std::istringstream replay(script + "show\n");
    std::ostringstream out;
    EXPECT_EQ(headless::RunScript(replay, out, "/tmp/qd720/qd720-script"), 0) << out.str();
    std::string last, line;
    std::istringstream lines(out.str());
    while (std::getline(lines, line))
        if (line.rfind("{\"type\":\"snapshot\"", 0) == 0) last = line;
    return last;
}

// A recording begun where the controls are not as a fresh simulator has them
// (the trainee's alternate board with S7 opened again, a knob turned, a fault
// picked, the power on) starts by setting what differs, so the replay from a
// fresh simulator agrees.
TEST(InputRecorderTest, ARecordingBegunAwayFromAFreshSimulatorSetsWhatDiffersFirst) {
    testing::RecordingPlatform platform;
    platform.SeedReturningUser();
    Program program = StartProgram(platform.services, "/tmp/qd720/qd720sim");
    TSimForm& f = *program.form;
    f.TerminalVersion.checked = true;
    f.TerminalVersionClick();
    f.S7.on = false;
    f.S2.on = true;
    f.A2POT.position = 3.25;
    f.Fault_List.itemIndex = 2;
    f.MainPower.on = true;
    InputRecorder rec;
    rec.Start(f);
    EXPECT_EQ(rec.Script().find("board alternate"), rec.Script().find("switch S2 on") - 16);
    f.clock.Advance(300);
    rec.Event(f, "key LORE");
    f.LOREKEYClick();
    f.clock.Advance(700);
    rec.Stop(f);
    EXPECT_EQ(ReplayedSnapshot(rec.Script()), Dump(TakeSnapshot(f)));
}

// Restarting a lesson puts the drive where a fresh start does: a run of the
// simulator, reset, then left alone, looks as a fresh simulator left alone as long.
TEST(PracticeTest, ResetToFactoryStateLooksLikeAFreshStart) {
    const auto settle = [](TSimForm& f) {
        f.clock.Advance(2500);
        return WithoutTime(Dump(TakeSnapshot(f)));
    };
    testing::RecordingPlatform freshPlatform, usedPlatform;
    freshPlatform.SeedReturningUser();
    usedPlatform.SeedReturningUser();
    Program fresh = StartProgram(freshPlatform.services, "/tmp/qd720/qd720sim");
    Program used = StartProgram(usedPlatform.services, "/tmp/qd720/qd720sim");
    TSimForm& f = *used.form;
    f.MainPower.on = true;
    f.clock.Advance(333);
    StoreParameterValue(*f.data, 'C', '1', 1, 2.0f);
    f.LOREKEYClick();
    f.RunKeyClick();
    f.S1.on = true;
    f.MotorTorque.position = 80;
    f.Fault_List.itemIndex = 1;
    f.Fault_ListChange();
    f.clock.Advance(1717);
    f.FaultButtonClick();
    f.clock.Advance(404);

    ResetToFactoryState(f);
    EXPECT_EQ(settle(f), settle(*fresh.form));
    EXPECT_FLOAT_EQ(FindParameterValue(*f.data, 'C', '1', 1).value, 10.0f);
}

}  // namespace
}  // namespace qd::script
