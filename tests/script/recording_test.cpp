#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "app/QD720SIM.h"
#include "platform/headless/ScriptRunner.h"
#include "script/InputRecorder.h"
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

}  // namespace
}  // namespace qd::script
