// qd720-script: the whole simulator without a window, driven by a script.
//   qd720-script [FILE]
//   qd720-script --lesson LESSON ATTEMPT
//   qd720-script --lesson LESSON --csv ATTEMPT...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/headless/ScriptRunner.h"
#include "script/Json.h"
#include "script/Lesson.h"

namespace {

using qd::headless::kScriptError;

// Writes the error as a JSON line numbered 0 and returns kScriptError, so usage and file errors
// look like script errors.
int Error(const std::string& text) {
    std::cout << "{\"type\":\"error\",\"line\":0,\"text\":" << qd::script::Quote(text) << "}"
              << std::endl;
    return kScriptError;
}

// Reads the whole file in binary mode; returns false only when it cannot be opened.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream s;
    s << file.rdbuf();
    text = s.str();
    return true;
}

// A CSV field, quoted when it has to be.
std::string Csv(const std::string& s) {
    // A field containing a comma, quote, CR or LF is quoted, with inner quotes doubled: a"b
    // becomes "a""b".
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// args excludes the --lesson flag. The lesson is parsed once and reused for every attempt.
int Grade(const std::vector<std::string>& args, const std::string& programPath) {
    // args: LESSON ATTEMPT | LESSON --csv ATTEMPT...
    if (args.size() < 2 || (args[1] == "--csv" && args.size() < 3) ||
        (args[1] != "--csv" && args.size() != 2))
        return Error(
            "usage: qd720-script --lesson LESSON ATTEMPT | --lesson LESSON --csv ATTEMPT...");
    std::string text, error;
    if (!ReadFile(args[0], text)) return Error("cannot open lesson " + args[0]);
    const std::optional<qd::script::Lesson> lesson = qd::script::ParseLesson(text, error);
    if (!lesson) return Error(args[0] + ": " + error);

    // A single attempt writes its full JSON line output to standard output and returns its own
    // status.
    if (args[1] != "--csv") {
        std::ifstream attempt(args[1]);
        if (!attempt) return Error("cannot open attempt " + args[1]);
        qd::script::LessonResult result;
        return qd::headless::GradeAttempt(*lesson, attempt, std::cout, programPath, result, error);
    }
    std::cout << "file,done,total,t,keys,failed\n";
    bool allPassed = true;
    for (size_t i = 2; i < args.size(); ++i) {
        qd::script::LessonResult result;
        // Set beforehand so that the row for an attempt that cannot be opened still shows the task
        // count.
        result.total = static_cast<int>(lesson->tasks.size());
        std::string problem;
        std::ifstream attempt(args[i]);
        int status = kScriptError;
        if (!attempt) {
            problem = "cannot open the attempt";
        } else {
            // The JSON lines of each attempt are discarded; only the CSV row is kept.
            std::ostringstream discard;
            status =
                qd::headless::GradeAttempt(*lesson, attempt, discard, programPath, result, problem);
            if (status == qd::headless::kFatalStop) problem = "the simulator stopped itself";
        }
        std::vector<std::string> failed = result.failed;
        // Open and run problems are appended to the failed list, and the whole list is joined with
        // ';' into one field.
        if (!problem.empty()) failed.push_back(problem);
        std::string joined;
        for (const std::string& f : failed) joined += (joined.empty() ? "" : ";") + f;
        std::cout << Csv(args[i]) << ',' << result.done << ',' << result.total << ',' << result.t
                  << ',' << result.keys << ',' << Csv(joined) << '\n';
        allPassed = allPassed && status == qd::headless::kScriptPassed;
    }
    std::cout << std::flush;
    // Any attempt that did not pass, errors included, makes the overall status kExpectFailed.
    return allPassed ? qd::headless::kScriptPassed : qd::headless::kExpectFailed;
}

}  // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    // Gets the running executable's path from the Linux /proc link, falling back to argv[0] or a
    // fixed name when that fails.
    std::string programPath = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec || programPath.empty()) programPath = argc > 0 ? argv[0] : "qd720-script";

    std::ios::sync_with_stdio(false);
    if (argc > 1 && std::string(argv[1]) == "--lesson")
        return Grade(std::vector<std::string>(argv + 2, argv + argc), programPath);
    // With no argument, or with "-", the script is read from standard input.
    if (argc > 1 && std::string(argv[1]) != "-") {
        std::ifstream file(argv[1]);
        if (!file) return Error(std::string("cannot open script ") + argv[1]);
        return qd::headless::RunScript(file, std::cout, programPath);
    }
    return qd::headless::RunScript(std::cin, std::cout, programPath);
}
