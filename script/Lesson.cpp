/*
 * Reads an instructor's lesson text into a Lesson, checking each condition as it is read.
 * ParseLesson goes line by line after the header and tracks an open start block and the current
 * task, so `text`, `hint`, `goal` and `within` attach to the most recent `task`. ParseCondition
 * splits a condition into field, comparison, value and optional tolerance, reading the value with
 * ParseValue. Any fault is thrown as a Fault carrying its line number and caught once at the end
 * of ParseLesson, which then returns nothing and leaves the message in `error`.
 */
#include "script/Lesson.h"

#include <cmath>
#include <sstream>

#include "core/ParameterCatalogue.h"
#include "script/ScriptText.h"

namespace qd::script {

namespace {

// 1 << 20 is 1048576 bytes, the 1 MiB the message names. It is checked on the whole text before
// any line is read.
constexpr size_t kMaxLessonBytes = 1 << 20;
constexpr const char* kHeader = "QD720 lesson";

struct Op {
    const char* word;
    Compare op;
};
// Longer spellings first, so "<=" is not read as "<".
constexpr Op kOps[] = {
    {"!=", Compare::NotEqual}, {"<=", Compare::LessOrEqual}, {">=", Compare::GreaterOrEqual},
    {"=", Compare::Equal},     {"<", Compare::Less},         {">", Compare::Greater}};

// Strips spaces, tabs and carriage returns, so a file with CRLF endings reads like one with LF; an
// all-blank string gives an empty one.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The first word and the rest of a line.
std::pair<std::string, std::string> Split(const std::string& line) {
    // A line without a blank is all word with an empty rest; otherwise the rest comes back
    // trimmed.
    const size_t end = line.find_first_of(" \t");
    if (end == std::string::npos) return {line, ""};
    return {line.substr(0, end), Trim(line.substr(end))};
}

// A code is a letter, a digit, a dash and two digits, such as C1-01 or u1-02; the letter's case is
// not checked here.
bool IsCode(const std::string& w) {
    return w.size() == 5 && std::isalpha(static_cast<unsigned char>(w[0])) &&
           std::isdigit(static_cast<unsigned char>(w[1])) && w[2] == '-' &&
           std::isdigit(static_cast<unsigned char>(w[3])) &&
           std::isdigit(static_cast<unsigned char>(w[4]));
}

// "2 s", "500 ms" -> milliseconds.
bool ParseDuration(const std::vector<std::string>& w, size_t at, int64_t& ms) {
    double v = 0;
    // There must be exactly two words from `at`: a number from 0 to 86400 as written, then s or
    // ms. The bound applies to the written number, so "90000 ms" is refused even though it is only
    // 90 s.
    if (w.size() != at + 2 || !ParseNumber(w[at], v) || v < 0 || v > 86400) return false;
    const std::string unit = w[at + 1];
    // "1.5 s" gives llround(1500) = 1500 ms, and "0.4 ms" rounds to 0.
    if (unit == "s")
        ms = std::llround(v * 1000);
    else if (unit == "ms")
        ms = std::llround(v);
    else
        return false;
    return true;
}

// A comparison that text and lists can take part in only as = and !=.
bool OrderedNeedsNumber(const Condition& c) {
    // True only for <, <=, > or >= with a value that is not a number.
    return c.op != Compare::Equal && c.op != Compare::NotEqual && !c.value.is_number();
}

// An error tied to the lesson line where it was found; only ParseLesson throws and catches it.
class Fault {
public:
    Fault(int line, std::string text) : line_(line), text_(std::move(text)) {}
    std::string Message() const { return "line " + std::to_string(line_) + ": " + text_; }

private:
    int line_;
    std::string text_;
};

}  // namespace

bool ParseCondition(const std::string& text, Condition& c, std::string& error) {
    // Reset first so a reused Condition starts from the defaults, among them the Snapshot subject
    // and a tolerance of 0.0005.
    c = Condition{};
    c.text = Trim(text);
    const auto [field, afterField] = Split(c.text);
    if (field.empty()) {
        error = "a condition needs a field, a comparison and a value";
        return false;
    }
    std::string rest = afterField;
    bool found = false;
    for (const Op& o : kOps) {
        const std::string word = o.word;
        // Matched as a prefix of the trimmed rest, so a blank after the comparison is optional:
        // "display = 5" and "display =5" both leave "5" as the value text.
        if (rest.compare(0, word.size(), word) == 0) {
            c.op = o.op;
            rest = Trim(rest.substr(word.size()));
            found = true;
            break;
        }
    }
    if (!found) {
        error = "expected = != < <= > or >= after " + field;
        return false;
    }
    c.field = field;
    // C1-01 gives letter 'C', digit '1' and number 0*10+1 = 1. A U code reads a monitor and any
    // other letter a parameter, while fields that are not codes stay Snapshot.
    if (IsCode(field)) {
        c.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
        c.digit = field[1];
        c.number = (field[3] - '0') * 10 + (field[4] - '0');
        c.subject = c.letter == 'U' ? Condition::Subject::Monitor : Condition::Subject::Parameter;
    }
    std::string after;
    if (rest.empty() || !ParseValue(rest, c.value, after, error)) {
        if (rest.empty()) error = "a condition needs a value after the comparison";
        // The reader speaks of `expect`; here it is a goal's value.
        if (error.rfind("expect value", 0) == 0) error.replace(0, 12, "the value");
        return false;
    }
    // At most one word may follow the value, and it is the tolerance. "outputFrequency >= 59.5
    // 0.1" gives value 59.5 and tolerance 0.1; without it the default 0.0005 stays.
    const std::vector<std::string> tail = Words(after);
    if (tail.size() > 1) {
        error = "unexpected \"" + tail[1] + "\" after the tolerance";
        return false;
    }
    if (tail.size() == 1 && (!ParseNumber(tail[0], c.tolerance) || c.tolerance < 0)) {
        error = "not a tolerance: " + tail[0];
        return false;
    }
    // Parameters and monitors compare as numbers, so their value must be one. Snapshot fields may
    // compare with text or lists, but only by = or !=.
    if (c.subject != Condition::Subject::Snapshot && !c.value.is_number()) {
        error = field + " is compared with a number";
        return false;
    }
    if (OrderedNeedsNumber(c)) {
        error = "only numbers can be compared with < <= > >=";
        return false;
    }
    return true;
}

std::optional<Lesson> ParseLesson(const std::string& text, std::string& error) {
    Lesson lesson;
    try {
        if (text.size() > kMaxLessonBytes) throw Fault(1, "the file is larger than 1 MiB");
        std::istringstream in(text);
        std::string raw;
        int n = 0;
        bool header = false, inStart = false, startSeen = false;
        Task* task = nullptr;
        // n counts every physical line, blank and comment lines included, so messages match the
        // file's own numbering.
        while (std::getline(in, raw)) {
            ++n;
            if (raw.find('\0') != std::string::npos) throw Fault(n, "the file is not text");
            if (raw.size() > kMaxLineCharacters) throw Fault(n, "the line is too long");
            const std::string line = Trim(raw);
            // Blank and # lines are skipped before the start-block check, so a comment inside the
            // start block never reaches the session.
            if (line.empty() || line[0] == '#') continue;
            if (!header) {
                const std::vector<std::string> w = Words(line);
                // The first meaningful line must be three words beginning with the header. The
                // version is compared as text against kLessonFormatVersion's digits, so "01" is
                // refused.
                if (line.rfind(kHeader, 0) != 0 || w.size() != 3)
                    throw Fault(n, "a lesson starts with \"QD720 lesson 1\"");
                if (w[2] != std::to_string(kLessonFormatVersion))
                    throw Fault(n, "unknown lesson format version " + w[2]);
                header = true;
                continue;
            }
            // Inside the start block each line up to `end` is kept with its line number for
            // LessonEngine::Start to run; none of it is checked here.
            if (inStart) {
                if (line == "end") {
                    inStart = false;
                } else {
                    lesson.start.push_back({n, line});
                }
                continue;
            }
            const auto [word, rest] = Split(line);
            if (word == "title") {
                if (rest.empty()) throw Fault(n, "the title is empty");
                if (!lesson.title.empty()) throw Fault(n, "the lesson has a title already");
                lesson.title = rest;
            } else if (word == "intro") {
                if (task) throw Fault(n, "the introduction comes before the tasks");
                // Several intro lines join with newlines, as text lines do.
                lesson.intro += (lesson.intro.empty() ? "" : "\n") + rest;
            } else if (word == "start") {
                if (!rest.empty()) throw Fault(n, "\"start\" stands alone on its line");
                if (startSeen) throw Fault(n, "the lesson has a start block already");
                if (task) throw Fault(n, "the start block comes before the tasks");
                inStart = startSeen = true;
            } else if (word == "task") {
                if (rest.empty()) throw Fault(n, "a task needs a title");
                lesson.tasks.push_back(Task{n, rest, "", {}, {}, std::nullopt});
                // The pointer is taken again right after each push_back, the only place tasks
                // grows, so it never refers to storage a later push moved.
                task = &lesson.tasks.back();
            } else if (word == "text" || word == "hint" || word == "goal" || word == "within") {
                if (!task) throw Fault(n, "\"" + word + "\" belongs to a task");
                if (rest.empty()) throw Fault(n, "\"" + word + "\" is empty");
                if (word == "text") {
                    task->text += (task->text.empty() ? "" : "\n") + rest;
                } else if (word == "hint") {
                    task->hints.push_back(rest);
                } else if (word == "within") {
                    int64_t ms = 0;
                    // A zero limit is refused; a second `within` in the same task replaces the
                    // first.
                    if (!ParseDuration(Words(rest), 0, ms) || ms == 0)
                        throw Fault(n, "expected a time such as \"within 60 s\"");
                    task->withinMs = ms;
                } else {
                    Goal goal;
                    std::string condition = rest, problem;
                    // "outputFrequency = 60 for 2 s" finds " for " from the right, gives the words
                    // for, 2 and s, sets holdMs to 2000 and leaves "outputFrequency = 60" as the
                    // condition.
                    const size_t hold = rest.rfind(" for ");
                    if (hold != std::string::npos) {
                        const std::vector<std::string> w = Words(rest.substr(hold));
                        // If the tail is not exactly "for N s" or "for N ms", the whole line stays
                        // the condition and ParseCondition judges the extra words.
                        if (w.size() == 3 && ParseDuration(w, 1, goal.holdMs))
                            condition = rest.substr(0, hold);
                    }
                    if (!ParseCondition(condition, goal.condition, problem))
                        throw Fault(n, problem);
                    task->goals.push_back(goal);
                }
            } else if (word == "forbid") {
                // The first " -- " splits condition from message, so the message may contain the
                // sequence itself. A forbid line may come before, between or after tasks.
                const size_t dash = rest.find(" -- ");
                if (dash == std::string::npos)
                    throw Fault(n, "a forbidden condition needs \" -- \" and its message");
                Forbidden f;
                f.message = Trim(rest.substr(dash + 4));
                std::string problem;
                if (f.message.empty()) throw Fault(n, "the message after \" -- \" is empty");
                if (!ParseCondition(rest.substr(0, dash), f.condition, problem))
                    throw Fault(n, problem);
                lesson.forbidden.push_back(f);
            } else {
                throw Fault(n, "unknown word \"" + word + "\"");
            }
        }
        if (!header) throw Fault(1, "a lesson starts with \"QD720 lesson 1\"");
        if (inStart) throw Fault(n, "the start block has no \"end\"");
        if (lesson.title.empty()) throw Fault(n, "the lesson has no title");
        if (lesson.tasks.empty()) throw Fault(n, "the lesson has no task");
        // A task without goals is reported at its own `task` line.
        for (const Task& t : lesson.tasks)
            if (t.goals.empty()) throw Fault(t.line, "the task has no goal");
    } catch (const Fault& f) {
        error = f.Message();
        return std::nullopt;
    }
    return lesson;
}

}  // namespace qd::script
