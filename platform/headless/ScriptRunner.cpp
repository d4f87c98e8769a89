/*
 * Builds a fresh simulator for each run, feeds it script lines and turns the outcome into an exit
 * status. Runner owns the headless platform, the started program and, when a main form exists, a
 * command session that writes its output as JSON lines. RunLines executes lines until the input
 * ends, an error occurs, a fatal stop happens or the main window closes. RunScript and
 * GradeAttempt both build a Runner and use RunLines. Grading first starts the lesson engine on the
 * session, then reports each task and the lesson.
 */
#include "platform/headless/ScriptRunner.h"

#include <optional>

#include "app/QD720SIM.h"
#include "platform/headless/HeadlessPlatform.h"
#include "script/Commands.h"
#include "script/LessonEngine.h"

namespace qd::headless {

namespace {

using script::CommandSession;
using script::Json;
using script::LineRead;
using script::ScriptError;

// The simulator behind the headless platform, a returning user's settings,
// and the script's commands acting on it.
class Runner {
public:
    // Members are built in declaration order, so the platform exists before the program starts on
    // its services. With no form, no session is made and Stopped is true.
    Runner(std::ostream& out, const std::string& programPath) : out_(out), platform_(out) {
        platform_.SeedReturningUser();
        program_ = StartProgram(platform_.Services(), programPath);
        if (program_.form) {
            TSimForm& form = *program_.form;
            // Closing the main window through the platform closes the form.
            platform_.onCloseMainWindow = [&form] { form.FormClose(); };
            session_.emplace(form, [this](const Json& j) { Emit(j); });
        }
    }

    bool Stopped() const { return platform_.fatalStopped || !program_.form; }
    bool Closed() const { return platform_.mainWindowClosed; }
    bool ExpectFailed() const { return session_ && session_->expectFailed; }
    TSimForm& Form() { return *program_.form; }
    CommandSession& Session() { return *session_; }
    void Execute(int lineNumber, const std::string& line) { session_->Execute(lineNumber, line); }
    void Emit(const Json& j) { out_ << script::Dump(j) << '\n' << std::flush; }

private:
    std::ostream& out_;
    HeadlessPlatform platform_;
    Program program_;
    std::optional<CommandSession> session_;
};

// Runs the lines of `in`; kScriptPassed when they ran to their end.
int RunLines(Runner& runner, std::istream& in) {
    int lineNumber = 0;
    std::string line;
    // Lines are numbered from 1, and an overlong line counts as an error at its number.
    for (LineRead read; (read = script::ReadLine(in, line)) != LineRead::kEnd;) {
        ++lineNumber;
        try {
            if (read == LineRead::kTooLong)
                throw ScriptError("line longer than " + std::to_string(script::kMaxLineCharacters) +
                                  " characters");
            runner.Execute(lineNumber, script::StripComment(line));
        } catch (const ScriptError& e) {
            runner.Emit({{"type", "error"}, {"line", lineNumber}, {"text", e.text}});
            return kScriptError;
        }
        // Checked after every line: a fatal stop ends the run with kFatalStop, while a closed main
        // window ends it as passed.
        if (runner.Stopped()) return kFatalStop;
        if (runner.Closed()) break;
    }
    return kScriptPassed;
}

}  // namespace

int RunScript(std::istream& in, std::ostream& out, const std::string& programPath) {
    Runner runner(out, programPath);
    if (runner.Stopped()) return kFatalStop;
    const int status = RunLines(runner, in);
    if (status != kScriptPassed) return status;
    // A run that reached its end can still fail when an expectation in it failed.
    return runner.ExpectFailed() ? kExpectFailed : kScriptPassed;
}

int GradeAttempt(const script::Lesson& lesson, std::istream& attempt, std::ostream& out,
                 const std::string& programPath, script::LessonResult& result, std::string& error) {
    Runner runner(out, programPath);
    if (runner.Stopped()) return kFatalStop;
    script::LessonEngine engine(lesson, runner.Form());
    try {
        engine.Start(runner.Session());
    } catch (const ScriptError& e) {
        error = e.text;
        runner.Emit({{"type", "error"}, {"line", 0}, {"text", e.text}});
        return kScriptError;
    }
    const int status = RunLines(runner, attempt);
    if (status == kScriptError) error = "the attempt has an error";
    if (status != kScriptPassed) return status;
    // The engine is stopped before its result is read. Tasks are numbered from 1, and t and keys
    // are null for unfinished tasks.
    engine.Stop();
    result = engine.Result();
    for (size_t i = 0; i < lesson.tasks.size(); ++i) {
        const script::TaskResult& t = engine.Tasks()[i];
        Json line = {
            {"type", "task"}, {"n", i + 1}, {"title", lesson.tasks[i].title}, {"done", t.done}};
        line["t"] = t.done ? Json(t.t) : Json(nullptr);
        line["keys"] = t.done ? Json(t.keys) : Json(nullptr);
        runner.Emit(line);
    }
    runner.Emit({{"type", "lesson"},
                 {"title", lesson.title},
                 {"done", result.done},
                 {"total", result.total},
                 {"t", result.t},
                 {"keys", result.keys},
                 {"failed", result.failed}});
    return result.Passed() ? kScriptPassed : kExpectFailed;
}

}  // namespace qd::headless
