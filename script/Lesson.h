// A lesson: a guided exercise on the simulator, read from a line-based text file
// an instructor can write (docs/lessons.md). It has a title, an introduction, a
// start block of script commands, tasks in order with their goals and hints,
// and conditions forbidden for its whole length.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/Json.h"

namespace qd::script {

inline constexpr int kLessonFormatVersion = 1;

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// FIELD OP VALUE: FIELD is a snapshot field (`display`, `lamps.RUN`,
// `outputFrequency`), a parameter code (`C1-01`) or a monitor code (`U1-02`).
struct Condition {
    enum class Subject { Snapshot, Parameter, Monitor };
    Subject subject = Subject::Snapshot;
    std::string field;  // as written
    char letter = 0, digit = 0;
    int number = 0;  // of a code
    Compare op = Compare::Equal;
    Json value;
    double tolerance = 0.0005;
    std::string text;  // the condition as written, for messages
};

struct Goal {
    Condition condition;
    int64_t holdMs = 0;  // "for 2 s": true this long without a break
};

struct Task {
    int line = 0;  // in the lesson file
    std::string title;
    std::string text;
    std::vector<std::string> hints;
    std::vector<Goal> goals;
    std::optional<int64_t> withinMs;  // "within 60 s" of the task's start
};

struct Forbidden {
    Condition condition;
    std::string message;
};

struct ScriptLine {
    int line = 0;  // in the lesson file
    std::string text;
};

struct Lesson {
    std::string title;
    std::string intro;
    std::vector<ScriptLine> start;
    std::vector<Task> tasks;
    std::vector<Forbidden> forbidden;
};

// Reads a lesson. On a fault nothing is returned and `error` says
// "line N: what is wrong".
std::optional<Lesson> ParseLesson(const std::string& text, std::string& error);

// Parses "FIELD OP VALUE [TOLERANCE]"; false with `error` set.
bool ParseCondition(const std::string& text, Condition& c, std::string& error);

}  // namespace qd::script
