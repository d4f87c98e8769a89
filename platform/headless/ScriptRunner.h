// Runs a script against a fresh simulator, one command per line, writing one
// JSON object per line. The exit status tells how the run ended.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "script/Lesson.h"
#include "script/LessonEngine.h"

namespace qd::headless {

enum ExitStatus { kScriptPassed = 0, kExpectFailed = 1, kScriptError = 2, kFatalStop = 3 };

// `programPath` is the path of the runner; the program folder is its folder.
int RunScript(std::istream& in, std::ostream& out, const std::string& programPath);

// Replays the attempt as the lesson starts it and grades it: the usual lines,
// then a task line per task and a lesson line. kScriptPassed when every task was
// done and nothing forbidden happened, kExpectFailed when not, kScriptError on
// an error in the lesson's start block or the attempt (`error` says which).
int GradeAttempt(const script::Lesson& lesson, std::istream& attempt, std::ostream& out,
                 const std::string& programPath, script::LessonResult& result, std::string& error);

}  // namespace qd::headless
