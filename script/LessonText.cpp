/*
 * Turns a lesson goal into the sentence a trainee reads, built from a readable field name,
 * comparison words, the target value, an optional tolerance and an optional hold time.
 */
#include "script/LessonText.h"

#include <utility>

#include "script/ScriptText.h"

namespace qd::script {

namespace {

// Exact names are looked up in the table first. Otherwise a dotted name under lamps, outputs or
// inputs becomes the group word plus the rest, so "lamps.RUN" gives "Lamp RUN". Any other field is
// returned as written.
std::string FieldName(const std::string& field) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"state", "Operator state"},
        {"display", "Display"},
        {"text", "Display text"},
        {"outputFrequency", "Output frequency"},
        {"frequencyReference", "Frequency reference"},
        {"outputCurrent", "Output current"},
        {"faultLatched", "Fault latched"},
        {"alarmActive", "Alarm active"},
        {"localMode", "LOCAL mode"},
    };
    for (const auto& [name, words] : kNames)
        if (field == name) return words;
    const std::string::size_type dot = field.find('.');
    if (dot != std::string::npos) {
        // The split is at the first dot only, so "outputs.a.b" reads "Output a.b".
        const std::string head = field.substr(0, dot), tail = field.substr(dot + 1);
        if (head == "lamps") return "Lamp " + tail;
        if (head == "outputs") return "Output " + tail;
        if (head == "inputs") return "Input " + tail;
    }
    return field;
}

const char* OpWords(Compare op) {
    switch (op) {
        case Compare::Equal:
            return "is";
        case Compare::NotEqual:
            return "is not";
        case Compare::Less:
            return "is below";
        case Compare::LessOrEqual:
            return "is at most";
        case Compare::Greater:
            return "is above";
        case Compare::GreaterOrEqual:
            return "is at least";
    }
    // This line runs only for a value outside the listed enumerators.
    return "";
}

}  // namespace

std::string GoalText(const Goal& goal) {
    const Condition& c = goal.condition;
    const std::string value =
        c.value.is_number() ? FormatNumber(c.value.get<double>()) : Dump(c.value);
    std::string text = FieldName(c.field) + " " + OpWords(c.op) + " " + value;
    // A tolerance is shown only for numeric targets and only above 0.001, so a zero or tiny
    // tolerance adds nothing.
    if (c.value.is_number() && c.tolerance > 0.001)
        text += " (\u00b1" + FormatNumber(c.tolerance) + ")";
    // The hold time is in milliseconds and is shown in seconds: 2000 is formatted as 2.0 before "
    // s" is added.
    if (goal.holdMs > 0) text += " for " + FormatNumber(goal.holdMs / 1000.0) + " s";
    return text;
}

}  // namespace qd::script
