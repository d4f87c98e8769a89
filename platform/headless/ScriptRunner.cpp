#include "platform/headless/ScriptRunner.h"

#include <optional>

#include "app/QD720SIM.h"
#include "platform/headless/HeadlessPlatform.h"
#include "script/Commands.h"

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
    Runner(std::ostream& out, const std::string& programPath) : out_(out), platform_(out) {
        platform_.SeedReturningUser();
        program_ = StartProgram(platform_.Services(), programPath);
        if (program_.form) {
            TSimForm& form = *program_.form;
            platform_.onCloseMainWindow = [&form] { form.FormClose(); };
            session_.emplace(form, [this](const Json& j) { Emit(j); });
        }
    }

    bool Stopped() const { return platform_.fatalStopped || !program_.form; }
    bool Closed() const { return platform_.mainWindowClosed; }
    bool ExpectFailed() const { return session_ && session_->expectFailed; }
    void Execute(int lineNumber, const std::string& line) { session_->Execute(lineNumber, line); }
    void Emit(const Json& j) { out_ << script::Dump(j) << '\n' << std::flush; }

private:
    std::ostream& out_;
    HeadlessPlatform platform_;
    Program program_;
    std::optional<CommandSession> session_;
};

}  // namespace

int RunScript(std::istream& in, std::ostream& out, const std::string& programPath) {
    Runner runner(out, programPath);
    if (runner.Stopped()) return kFatalStop;
    int lineNumber = 0;
    std::string line;
    for (LineRead read; (read = script::ReadLine(in, line)) != LineRead::kEnd;) {
        ++lineNumber;
        try {
            if (read == LineRead::kTooLong)
                throw ScriptError("line longer than " +
                                  std::to_string(script::kMaxLineCharacters) + " characters");
            runner.Execute(lineNumber, script::StripComment(line));
        } catch (const ScriptError& e) {
            runner.Emit({{"type", "error"}, {"line", lineNumber}, {"text", e.text}});
            return kScriptError;
        }
        if (runner.Stopped()) return kFatalStop;
        if (runner.Closed()) break;
    }
    return runner.ExpectFailed() ? kExpectFailed : kScriptPassed;
}

}  // namespace qd::headless
