// Lessons in the page: the shipped ones from the program's folder, a trainee's
// own file as text, and the state of the one running, for the lesson panel.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/web/WebSimulator.h"
#include "script/LessonText.h"

namespace qd::web {

using script::Json;

namespace {

// Reads the file as raw bytes. A missing or unreadable file yields an empty string rather than an
// error, and callers pass that on as lesson text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Returns a JSON array of {file, title} for the .lesson files in folder_/lessons, sorted by path,
// so the page lists them in file-name order. A missing folder sets ec and ends the loop at once,
// giving an empty array instead of throwing.
std::string WebSimulator::lessons() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder_ + "/lessons", ec))
        if (e.path().extension() == ".lesson") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    Json list = Json::array();
    for (const auto& path : files) {
        std::string error;
        // A broken file is not offered; the instructor's check says why.
        if (auto lesson = script::ParseLesson(ReadText(path), error))
            list.push_back({{"file", path.filename().string()}, {"title", lesson->title}});
    }
    return script::Dump(list);
}

// A name holding '/' or '..' is refused before any path is built. It gets the same message as a
// file that does not exist.
std::string WebSimulator::openLesson(const std::string& file) {
    // Only a shipped lesson, by its bare file name.
    if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos)
        return "There is no lesson " + file + ".";
    const std::filesystem::path path = std::filesystem::path(folder_) / "lessons" / file;
    std::error_code ec;
    // With ec, a directory or a missing path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return "There is no lesson " + file + ".";
    return openLessonText(ReadText(path));
}

// Returns an empty string on success and a message otherwise, like the other lesson calls here. A
// failure that brings no text of its own gets a general one.
std::string WebSimulator::openLessonText(const std::string& text) {
    // practice_ exists only when the program started, so without it there is nothing to run a
    // lesson on.
    if (!practice_) return "The simulator has stopped.";
    std::string error;
    if (!practice_->OpenLesson(text, error)) return error.empty() ? "The lesson cannot be read." : error;
    return {};
}

std::string WebSimulator::restartLesson() {
    if (!practice_ || !practice_->CurrentLesson()) return "No lesson is open.";
    std::string error;
    if (!practice_->Restart(error)) return error.empty() ? "The lesson cannot start." : error;
    return {};
}

void WebSimulator::closeLesson() {
    if (practice_) practice_->CloseLesson();
}

// Builds the lesson panel's JSON, or just {open: false} when no lesson is running. A goal counts
// as met when its task is done. For the current task only, each goal also reads the engine's
// GoalsMet flag, bounds-checked so that a shorter flag list reads as not met.
std::string WebSimulator::lesson() const {
    const script::Lesson* l = practice_ ? practice_->CurrentLesson() : nullptr;
    const script::LessonEngine* engine = practice_ ? practice_->Engine() : nullptr;
    if (!l || !engine) return script::Dump({{"open", false}});
    const script::LessonResult r = engine->Result();
    Json tasks = Json::array();
    for (size_t i = 0; i < l->tasks.size(); ++i) {
        const script::Task& t = l->tasks[i];
        const script::TaskResult& done = engine->Tasks()[i];
        // CurrentTask is an int, so i is cast to compare signed; a negative current task then
        // matches no task.
        const bool current = static_cast<int>(i) == engine->CurrentTask();
        Json goals = Json::array();
        for (size_t g = 0; g < t.goals.size(); ++g) {
            const bool met = done.done || (current && g < engine->GoalsMet().size() &&
                                           engine->GoalsMet()[g]);
            goals.push_back({{"text", script::GoalText(t.goals[g])}, {"met", met}});
        }
        tasks.push_back({{"title", t.title},
                         {"text", t.text},
                         {"hints", t.hints},
                         {"goals", goals},
                         {"done", done.done},
                         {"t", done.t},
                         {"keys", done.keys}});
    }
    return script::Dump({{"open", true},
                         {"title", l->title},
                         {"intro", l->intro},
                         {"current", engine->CurrentTask()},
                         {"finished", engine->Finished()},
                         {"startedAt", engine->StartedAt()},
                         {"tasks", tasks},
                         {"result",
                          {{"done", r.done},
                           {"total", r.total},
                           {"t", r.t},
                           {"keys", r.keys},
                           {"failed", r.failed},
                           {"passed", r.Passed()}}}});
}

std::string WebSimulator::recording() const {
    // Empty once the simulator has stopped.
    return practice_ ? practice_->Recording() : std::string();
}

}  // namespace qd::web
