/*
 * Tests the lesson text format and the engine that scores a lesson on a live simulator.
 * ParseLesson turns text into a Lesson, made of an intro, a start block, tasks with text, hints,
 * goals and time limits, and forbidden conditions; on bad input it reports a line-numbered error.
 * LessonEngineTest starts a program, parses a lesson, and has Start run the start block through a
 * CommandSession before the tasks are judged. Commands then go through that same session, and
 * after them the current task, each task's time and key count, and the final LessonResult are
 * checked.
 */
#include <gtest/gtest.h>

#include "app/QD720SIM.h"
#include "script/Commands.h"
#include "script/Lesson.h"
#include "script/LessonEngine.h"
#include "support/RecordingPlatform.h"

namespace qd::script {
namespace {

const std::string kHead = "QD720 lesson 1\ntitle T\n";

TEST(LessonParserTest, ReadsEveryPartOfALesson) {
    std::string error;
    const auto lesson = ParseLesson(kHead + R"(
intro First line.
intro Second line.
start
  power on   # a comment
  wait 100
end
task One
  text Do this.
  text And that.
  hint A hint.
  hint Another.
  goal display = "F 0.00"
  goal outputFrequency >= 29.5 0.2 for 2 s
  within 60 s
task Two
  goal C1-01 = 5.0
  goal U1-02 < 1
forbid faultLatched = 1 -- The drive tripped.
)",
                                    error);
    ASSERT_TRUE(lesson) << error;
    EXPECT_EQ(lesson->title, "T");
    EXPECT_EQ(lesson->intro, "First line.\nSecond line.");
    ASSERT_EQ(lesson->start.size(), 2u);
    EXPECT_EQ(lesson->start[0].line, 7);
    ASSERT_EQ(lesson->tasks.size(), 2u);
    const Task& one = lesson->tasks[0];
    EXPECT_EQ(one.text, "Do this.\nAnd that.");
    EXPECT_EQ(one.hints.size(), 2u);
    ASSERT_EQ(one.goals.size(), 2u);
    EXPECT_EQ(one.goals[0].condition.value, "F 0.00");
    // The goal ">= 29.5 0.2 for 2 s" yields the comparison, a 0.2 tolerance and a hold of 2000 ms.
    EXPECT_EQ(one.goals[1].condition.op, Compare::GreaterOrEqual);
    EXPECT_DOUBLE_EQ(one.goals[1].condition.tolerance, 0.2);
    EXPECT_EQ(one.goals[1].holdMs, 2000);
    EXPECT_EQ(one.withinMs, 60000);
    // C1-01 is parsed as a parameter and U1-02 as a monitor.
    EXPECT_EQ(lesson->tasks[1].goals[0].condition.subject, Condition::Subject::Parameter);
    EXPECT_EQ(lesson->tasks[1].goals[1].condition.subject, Condition::Subject::Monitor);
    ASSERT_EQ(lesson->forbidden.size(), 1u);
    // The message is the text after " -- ".
    EXPECT_EQ(lesson->forbidden[0].message, "The drive tripped.");
}

TEST(LessonParserTest, RefusesABadLessonWithItsLine) {
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"", "line 1: a lesson starts with \"QD720 lesson 1\""},
        {"QD720 lesson 2\n", "line 1: unknown lesson format version 2"},
        {"QD720 lesson 1\ntask A\ngoal state = 0\n", "line 3: the lesson has no title"},
        {kHead, "line 2: the lesson has no task"},
        {kHead + "task A\n", "line 3: the task has no goal"},
        {kHead + "goal state = 0\n", "line 3: \"goal\" belongs to a task"},
        {kHead + "task A\ngoal state 0\n", "line 4: expected = != < <= > or >= after state"},
        {kHead + "task A\ngoal state =\n",
         "line 4: a condition needs a value after the comparison"},
        {kHead + "task A\ngoal C1-01 = fast\n", "line 4: C1-01 is compared with a number"},
        {kHead + "task A\ngoal display > \"x\"\n",
         "line 4: only numbers can be compared with < <= > >="},
        {kHead + "task A\ngoal state = 0 0.1 2\n", "line 4: unexpected \"2\" after the tolerance"},
        {kHead + "task A\ngoal state = 0\nwithin soon\n",
         "line 5: expected a time such as \"within 60 s\""},
        {kHead + "start\npower on\n", "line 4: the start block has no \"end\""},
        {kHead + "task A\ngoal state = 0\nstart\nend\n",
         "line 5: the start block comes before the tasks"},
        {kHead + "forbid state = 1\n",
         "line 3: a forbidden condition needs \" -- \" and its message"},
        {kHead + "colour red\n", "line 3: unknown word \"colour\""},
        {kHead + "task A\ngoal state = [1,\n", "line 4: the value is not closed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLesson(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// A simulator with a lesson running on it; commands as the runner gives them.
class LessonEngineTest : public ::testing::Test {
protected:
    void Begin(const std::string& text) {
        platform.SeedReturningUser();
        program = StartProgram(platform.services, "/tmp/qd720/qd720sim");
        ASSERT_TRUE(program.form);
        std::string error;
        lesson = ParseLesson(kHead + text, error);
        ASSERT_TRUE(lesson) << error;
        // The output callback discards whatever the session emits.
        session.emplace(*program.form, [](const Json&) {});
        // The engine keeps the lesson and the form; Start runs the start block's commands through
        // the session.
        engine.emplace(*lesson, *program.form);
        engine->Start(*session);
    }
    void Do(const std::string& line) { session->Execute(0, line); }

    testing::RecordingPlatform platform;
    Program program;
    std::optional<Lesson> lesson;
    std::optional<CommandSession> session;
    // Optionals, so that Begin can build these only after the program exists.
    std::optional<LessonEngine> engine;
};

TEST_F(LessonEngineTest, TasksInOrderWithTheirTimeAndKeys) {
    Begin(
        "start\npower on\nwait 100\nend\n"
        "task Mode\ngoal state = 1\n"
        "task Parameter\ngoal C1-01 = 5 0.01\n"
        "task Back\ngoal state = 0\n");
    // The third task's goal holds already, but tasks go in order.
    EXPECT_EQ(engine->CurrentTask(), 0);
    Do("key UP");
    Do("wait 10");
    EXPECT_EQ(engine->CurrentTask(), 1);
    EXPECT_TRUE(engine->Tasks()[0].done);
    // Task time counts the start block's wait too: 100 + 10 = 110 ms.
    EXPECT_EQ(engine->Tasks()[0].t, 110);
    EXPECT_EQ(engine->Tasks()[0].keys, 1);
    // 5.004 lies within the goal's 0.01 tolerance of 5.
    Do("set C1-01 5.004");
    Do("wait 10");
    EXPECT_EQ(engine->CurrentTask(), 2);
    // "set" is not counted as a key press.
    EXPECT_EQ(engine->Tasks()[1].keys, 0);
    Do("key DOWN");
    Do("wait 10");
    ASSERT_TRUE(engine->Finished());
    const LessonResult r = engine->Result();
    EXPECT_EQ(r.done, 3);
    EXPECT_EQ(r.keys, 2);
    // 100 ms of start block plus three 10 ms waits gives 130.
    EXPECT_EQ(r.t, 130);
    EXPECT_TRUE(r.Passed());
}

TEST_F(LessonEngineTest, AGoalHeldForATimeMustHoldWithoutABreak) {
    Begin(
        "start\nset B1-01 0\nset D1-01 30\nset H1-01 64\nset C1-01 0\nset C1-02 0\npower on\n"
        "end\ntask Run\ngoal outputFrequency = 30 0.1 for 2 s\n");
    Do("switch S1 on");
    // 1500 ms is short of the 2 s hold.
    Do("wait 1500");
    EXPECT_FALSE(engine->GoalsMet()[0]);
    Do("switch S1 off");
    Do("wait 100");
    Do("switch S1 on");
    // Switching S1 off broke the hold, so timing starts again, and 1900 ms is still short of 2 s.
    Do("wait 1900");
    EXPECT_FALSE(engine->Finished()) << "the hold started again after the break";
    // 200 ms more is enough for the goal to have held its full 2 s without a break.
    Do("wait 200");
    EXPECT_TRUE(engine->Finished());
}

TEST_F(LessonEngineTest, ATimeLimitAndAForbiddenConditionFailTheAttempt) {
    Begin(
        "start\npower on\nend\ntask Never\ngoal state = 8\nwithin 1 s\n"
        "forbid lamps.ALM = 1 -- The ALM lamp lit.\n");
    Do("select FAULT 3");
    Do("click FAULT");
    Do("wait 50");
    Do("key RESET");
    Do("wait 50");
    EXPECT_EQ(engine->Result().failed, std::vector<std::string>{"The ALM lamp lit."})
        << "reported once";
    // 50 + 50 + 1000 ms passes the 1 s limit, so the task fails and the lesson finishes.
    Do("wait 1000");
    ASSERT_TRUE(engine->Finished());
    const LessonResult r = engine->Result();
    EXPECT_EQ(r.done, 0);
    ASSERT_EQ(r.failed.size(), 2u);
    EXPECT_EQ(r.failed[1], "Task 1 \"Never\" was not done within 1 s.");
    EXPECT_FALSE(r.Passed());
}

TEST_F(LessonEngineTest, TheVerifyMenuListsWhatTheStartBlockChanged) {
    Begin("start\nset H1-03 20\nset C1-01 5\npower on\nwait 100\nend\ntask A\ngoal state = 6\n");
    // Only the two "set" commands count here, not "power on" or "wait".
    EXPECT_EQ(program.form->panel.verifyCount, 2);
    // Verify is in the mode ring: DOWN from "Setup Group Parameters" reaches it.
    for (int i = 0; i < 4; ++i) Do("key DOWN");
    Do("wait 10");
    EXPECT_TRUE(engine->Finished());
}

TEST_F(LessonEngineTest, AnErrorInTheStartBlockNamesTheLessonLine) {
    platform.SeedReturningUser();
    program = StartProgram(platform.services, "/tmp/qd720/qd720sim");
    std::string error;
    lesson =
        ParseLesson(kHead + "start\npower on\nknob A1 12\nend\ntask A\ngoal state = 0\n", error);
    ASSERT_TRUE(lesson);
    session.emplace(*program.form, [](const Json&) {});
    // A separate engine is used here so that Start's exception can be caught directly.
    LessonEngine e(*lesson, *program.form);
    try {
        e.Start(*session);
        FAIL() << "no error";
    } catch (const ScriptError& err) {
        EXPECT_EQ(err.text, "lesson line 5: 12 is out of range 0 to 10");
    }
}

}  // namespace
}  // namespace qd::script
