/*
 * Runs a parsed lesson on a live form. Start runs the start block, records the starting clock and
 * key count, and hooks Check into the form's refresh. Each Check reads the clock once and marks
 * any forbidden condition that holds. It then tests the current task's goals with Holds, which
 * reads parameters and monitors from the drive data and snapshot fields by name, sharing one field
 * list built as needed per check. When all goals of a task have held long enough its result is
 * stored and the next task begins, and the last task or an exceeded time limit finishes the
 * lesson, freezing the time and key count that Result reports.
 */
#include "script/LessonEngine.h"

#include <algorithm>
#include <cmath>

#include "core/MonitorCatalogue.h"
#include "core/ParameterCatalogue.h"
#include "operator/Selectors.h"
#include "script/Snapshot.h"

namespace qd::script {

// One TaskResult per task, all not done, and one seen flag per forbidden condition; neither
// changes size afterwards.
LessonEngine::LessonEngine(const Lesson& lesson, TSimForm& form)
    : lesson_(lesson),
      form_(form),
      tasks_(lesson.tasks.size()),
      forbiddenSeen_(lesson.forbidden.size(), false) {}

LessonEngine::~LessonEngine() {
    // Unhooks the refresh so the form cannot call Check on a destroyed engine.
    Stop();
}

void LessonEngine::Start(CommandSession& session) {
    for (const ScriptLine& l : lesson_.start) {
        try {
            // If a line throws, the engine is left not running and no refresh hook is installed.
            session.Execute(l.line, StripComment(l.text));
        } catch (const ScriptError& e) {
            throw ScriptError("lesson line " + std::to_string(l.line) + ": " + e.text);
        }
    }
    // `set` writes behind the keypad's back; the Verify menu must list what the
    // start block changed, as it would had the trainee stored it.
    OperatorContext c = form_.Operator();
    BuildVerifyList(c);
    startedAt_ = taskStartedAt_ = form_.clock.Now();
    startKeys_ = taskStartKeys_ = form_.keyPresses;
    current_ = 0;
    // Goal state is sized for the first task; each goal starts unmet and false (-1).
    const size_t goals = lesson_.tasks.empty() ? 0 : lesson_.tasks[0].goals.size();
    goalsMet_.assign(goals, false);
    trueSince_.assign(goals, -1);
    running_ = true;
    // Hooked last, so any refresh during the start block runs no check.
    form_.afterRefresh = [this] { Check(); };
}

void LessonEngine::Stop() {
    // The hook is cleared only if Start installed it, so an engine that never started leaves the
    // form's afterRefresh as it was.
    if (running_) form_.afterRefresh = nullptr;
    running_ = false;
}

bool LessonEngine::Holds(const Condition& c, Fields& fields) const {
    Json actual;
    if (c.subject == Condition::Subject::Parameter) {
        const FoundValue v =
            FindParameterValue(*form_.data, c.letter, c.digit, static_cast<uint16_t>(c.number));
        // A code the catalogue does not find makes the condition false, for = and != alike.
        if (!v.found) return false;
        actual = Num(v.value);
    } else if (c.subject == Condition::Subject::Monitor) {
        const MonitorValue v =
            FindMonitorValue(*form_.data, c.letter, c.digit, static_cast<uint16_t>(c.number));
        if (!v.found) return false;
        actual = Num(v.value);
    } else {
        // Only the top-level field a condition names is taken, not the whole
        // snapshot: this runs after every refresh.
        const std::string top = c.field.substr(0, c.field.find_first_of(".["));
        // "lamps.RUN" and "lamps.FAULT" share the top name "lamps", so within one check it is
        // taken from the form once.
        auto it = std::find_if(fields.begin(), fields.end(),
                               [&](const auto& f) { return f.first == top; });
        if (it == fields.end()) {
            std::optional<Json> value = TakeSnapshotField(form_, top);
            // A top name the snapshot does not have makes the condition false.
            if (!value) return false;
            // Wrapping it under its own name lets FieldOf resolve the full written path, top name
            // included.
            Json wrapper = Json::object();
            wrapper[top] = std::move(*value);
            it = fields.insert(fields.end(), {top, std::move(wrapper)});
        }
        const Json* field = FieldOf(it->second, c.field);
        if (!field) return false;
        actual = *field;
    }
    switch (c.op) {
        case Compare::Equal:
            return Matches(c.value, actual, c.tolerance);
        case Compare::NotEqual:
            return !Matches(c.value, actual, c.tolerance);
        default:
            break;
    }
    // Ordered comparisons need a numeric actual value; text or a list makes them false.
    if (!actual.is_number()) return false;
    const double a = actual.get<double>(), v = c.value.get<double>();
    switch (c.op) {
        case Compare::Less:
            return a < v;
        case Compare::LessOrEqual:
            // The tolerance widens only the inclusive comparisons. With value 60 and tolerance
            // 0.0005, 60.0004 passes <= but not <, and 59.9996 passes >= but not >.
            return a <= v + c.tolerance;
        case Compare::Greater:
            return a > v;
        default:
            return a >= v - c.tolerance;
    }
}

void LessonEngine::Check() {
    if (!running_ || finished_) return;
    const int64_t now = form_.clock.Now();
    Fields snapshot;

    // Each forbidden condition adds its message once, on the first check where it holds, and is
    // then skipped. It is checked before the goals, so one that holds on the refresh that
    // completes the last task still counts.
    for (size_t i = 0; i < lesson_.forbidden.size(); ++i) {
        if (forbiddenSeen_[i] || !Holds(lesson_.forbidden[i].condition, snapshot)) continue;
        forbiddenSeen_[i] = true;
        failed_.push_back(lesson_.forbidden[i].message);
    }

    // current_ is below the task count here: reaching it sets finished_, which returns above, and
    // a parsed lesson has at least one task.
    const Task& task = lesson_.tasks[static_cast<size_t>(current_)];
    bool all = true;
    for (size_t g = 0; g < task.goals.size(); ++g) {
        const Goal& goal = task.goals[g];
        if (Holds(goal.condition, snapshot)) {
            if (trueSince_[g] < 0) trueSince_[g] = now;
            // The hold is measured between checks. With holdMs 2000 and a goal first true at 1000,
            // it is unmet at 2500 (1500 ms) and met at 3000. With holdMs 0 it is met at once.
            goalsMet_[g] = now - trueSince_[g] >= goal.holdMs;
        } else {
            // Any check where the goal is false restarts its hold.
            trueSince_[g] = -1;
            goalsMet_[g] = false;
        }
        all = all && goalsMet_[g];
    }

    if (!all) {
        // With a limit of 60000 and a task begun at 10000, the first unfinished check after 70000
        // fails the lesson. The message truncates to whole seconds, so 1500 ms reads "1 s".
        if (task.withinMs && now - taskStartedAt_ > *task.withinMs) {
            failed_.push_back("Task " + std::to_string(current_ + 1) + " \"" + task.title +
                              "\" was not done within " + std::to_string(*task.withinMs / 1000) +
                              " s.");
            finished_ = true;
            finishedAt_ = now;
            finishedKeys_ = form_.keyPresses;
        }
        return;
    }
    TaskResult& r = tasks_[static_cast<size_t>(current_)];
    // t is the clock itself, not time since the start; keys are those pressed since this task
    // began.
    r = {true, now, form_.keyPresses - taskStartKeys_};
    ++current_;
    taskStartedAt_ = now;
    taskStartKeys_ = form_.keyPresses;
    if (current_ == static_cast<int>(lesson_.tasks.size())) {
        finished_ = true;
        finishedAt_ = now;
        finishedKeys_ = form_.keyPresses;
        // After the last task GoalsMet is empty, as there is no current task.
        goalsMet_.clear();
        trueSince_.clear();
        return;
    }
    const size_t goals = lesson_.tasks[static_cast<size_t>(current_)].goals.size();
    goalsMet_.assign(goals, false);
    trueSince_.assign(goals, -1);
}

LessonResult LessonEngine::Result() const {
    LessonResult r;
    r.total = static_cast<int>(tasks_.size());
    for (const TaskResult& t : tasks_) r.done += t.done ? 1 : 0;
    // Time and keys stop at the finish; keys count from Start, so presses before the lesson are
    // excluded.
    r.t = finished_ ? finishedAt_ : form_.clock.Now();
    r.keys = (finished_ ? finishedKeys_ : form_.keyPresses) - startKeys_;
    r.failed = failed_;
    return r;
}

}  // namespace qd::script
