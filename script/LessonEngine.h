// Runs a lesson on a simulator: the drive set up by the start block, the
// current task's goals checked after every display refresh, the next task when
// all hold, the time and key presses of each, the forbidden conditions watched
// for the lesson's whole length. Front ends show its state; they hold none.
#pragma once

#include <string>
#include <vector>

#include "app/SimForm.h"
#include "script/Commands.h"
#include "script/Lesson.h"

namespace qd::script {

struct TaskResult {
    bool done = false;
    int64_t t = 0;     // clock time when it was done
    int64_t keys = 0;  // key presses it took
};

struct LessonResult {
    int done = 0, total = 0;
    int64_t t = 0;  // the clock when the lesson ended, or now while it runs
    int64_t keys = 0;
    std::vector<std::string> failed;  // messages of forbidden conditions, of time limits
    bool Passed() const { return done == total && failed.empty(); }
};

class LessonEngine {
public:
    // The lesson must outlive the engine; so must the form, whose refresh the
    // engine watches from Start until Stop or its destruction.
    LessonEngine(const Lesson& lesson, TSimForm& form);
    ~LessonEngine();
    LessonEngine(const LessonEngine&) = delete;
    LessonEngine& operator=(const LessonEngine&) = delete;

    // Runs the start block through `session` (throws ScriptError with the
    // lesson file's line) and begins the first task.
    void Start(CommandSession& session);
    void Stop();

    // Checks the goals now; the refresh calls it.
    void Check();

    const Lesson& lesson() const { return lesson_; }
    bool Finished() const { return finished_; }
    int CurrentTask() const { return current_; }  // index; == tasks.size() when all done
    // Whether each goal of the current task holds now (its hold time included).
    const std::vector<bool>& GoalsMet() const { return goalsMet_; }
    const std::vector<TaskResult>& Tasks() const { return tasks_; }
    LessonResult Result() const;
    int64_t StartedAt() const { return startedAt_; }

private:
    // The fields of the snapshot that conditions read, taken once per check.
    using Fields = std::vector<std::pair<std::string, Json>>;
    bool Holds(const Condition& c, Fields& fields) const;

    const Lesson& lesson_;
    TSimForm& form_;
    bool running_ = false, finished_ = false;
    int current_ = 0;
    int64_t startedAt_ = 0, taskStartedAt_ = 0, startKeys_ = 0, taskStartKeys_ = 0;
    int64_t finishedAt_ = 0, finishedKeys_ = 0;
    std::vector<TaskResult> tasks_;
    std::vector<bool> goalsMet_;
    std::vector<int64_t> trueSince_;  // per goal of the current task, -1 while false
    std::vector<bool> forbiddenSeen_;
    std::vector<std::string> failed_;
};

}  // namespace qd::script
