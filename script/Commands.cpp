/*
 * Runs script lines against one TSimForm. Execute splits a line into words and checks the argument
 * count and ranges. It then sets a control's state directly, runs a form handler through form.Run,
 * advances the form's clock, or hands JSON lines to the callback given at construction. Expect
 * takes a fresh snapshot, walks to a field with FieldOf and compares it using Matches. A mismatch
 * sets expectFailed and emits an "expect-failed" line rather than throwing, while bad input throws
 * ScriptError. Trace starts, stops and saves the form's trend recording.
 */
#include "script/Commands.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "app/TrendRecorder.h"
#include "core/MonitorCatalogue.h"
#include "core/ParameterCatalogue.h"
#include "script/Snapshot.h"

namespace qd::script {

// Recursion is bounded by the nesting an `expect` value may have.
bool Matches(const Json& expected, const Json& actual, double tolerance) {
    // Numbers match when their absolute difference is at most the tolerance: expected 1.5 matches
    // 1.5004 at the default 0.0005 but not 1.501.
    if (expected.is_number() && actual.is_number())
        return std::fabs(expected.get<double>() - actual.get<double>()) <= tolerance;
    if (expected.is_string() && actual.is_string()) return expected == actual;
    if (expected.is_array() && actual.is_array()) {
        if (expected.size() != actual.size()) return false;
        for (size_t i = 0; i < expected.size(); ++i)
            if (!Matches(expected[i], actual[i], tolerance)) return false;
        return true;
    }
    // Objects must have the same number of members, so an actual object with an extra member fails
    // even when every expected key matches.
    if (expected.is_object() && actual.is_object()) {
        if (expected.size() != actual.size()) return false;
        // Each expected key is looked up in the actual object through FindMember, and its value is
        // compared recursively with the same tolerance.
        for (const auto& [key, value] : expected.items()) {
            const Json* other = FindMember(actual, key);
            if (!other || !Matches(value, *other, tolerance)) return false;
        }
        return true;
    }
    // A bare word that reads as a number, compared with a text field.
    if (expected.is_number() && actual.is_string())
        return FormatNumber(expected.get<double>()) == actual.get_ref<const std::string&>();
    return false;
}

// Walks the snapshot one path part at a time: object parts are looked up by name, and array parts
// are read as whole-number indexes.
const Json* FieldOf(const Json& snapshot, const std::string& path) {
    std::string p = path;
    // Brackets are folded into dots so both spellings walk alike: "a[2].b" becomes "a.2.b".
    std::replace(p.begin(), p.end(), '[', '.');
    p.erase(std::remove(p.begin(), p.end(), ']'), p.end());
    const Json* node = &snapshot;
    std::istringstream parts(p);
    for (std::string part; std::getline(parts, part, '.');) {
        if (node->is_object()) {
            node = FindMember(*node, part);
        } else if (node->is_array()) {
            long long i = 0;
            // An index that does not parse, or that is at or past the array's end, gives nullptr:
            // index 3 of a three-element array fails.
            if (!ParseWholeNumber(part, i) || i >= static_cast<long long>(node->size()))
                return nullptr;
            node = &(*node)[static_cast<size_t>(i)];
        } else {
            return nullptr;
        }
        if (!node) return nullptr;
    }
    // An empty path yields no parts and leaves node at the root, so the whole snapshot is never
    // returned as a field.
    return node == &snapshot ? nullptr : node;
}

namespace {
ParameterCode Code(const std::string& word) {
    ParameterCode code;
    if (!ParseParameterCode(word, code)) throw ScriptError("not a code: " + word);
    return code;
}

Json ValueLine(const std::string& code, bool found, float value) {
    return {{"type", "value"}, {"code", Upper(code)}, {"found", found}, {"value", Num(value)}};
}

// Pairs each list word with its ComboBox and the form's change handler; the word is upper-cased,
// so "fault" and "FAULT" both work.
std::pair<ComboBox*, void (TSimForm::*)()> ListOf(TSimForm& form, const std::string& word) {
    const std::string which = Upper(word);
    if (which == "FAULT") return {&form.Fault_List, &TSimForm::Fault_ListChange};
    if (which == "ALARM") return {&form.Alarm_List, &TSimForm::Alarm_ListChange};
    if (which == "OPR") return {&form.Opr_Alarm_List, &TSimForm::Opr_Alarm_ListChange};
    if (which == "TUNE") return {&form.Autotune_Fault, &TSimForm::Autotune_FaultChange};
    throw ScriptError("unknown list " + word);
}

}  // namespace

void CommandSession::Execute(int lineNumber, const std::string& line) {
    // Command words are upper-cased before comparison, so commands are case-insensitive; arguments
    // are upper-cased only where each branch does so.
    const std::vector<std::string> w = Words(line);
    if (w.empty()) return;
    const std::string command = Upper(w[0]);
    TSimForm& form = form_;
    // The count includes the command word itself, so arity(2) means exactly one argument.
    auto arity = [&](size_t n) {
        if (w.size() != n) throw ScriptError("wrong number of arguments for " + w[0]);
    };
    auto onOff = [&](const std::string& word) {
        const std::string u = Upper(word);
        if (u == "ON") return true;
        if (u == "OFF") return false;
        throw ScriptError("expected on or off, got " + word);
    };
    // Both bounds are inclusive: with lo 0 and hi 10, "10" is accepted and "10.01" throws.
    auto number = [&](const std::string& word, double lo, double hi) {
        double v = 0;
        if (!ParseNumber(word, v)) throw ScriptError("not a number: " + word);
        if (v < lo || v > hi)
            throw ScriptError(word + " is out of range " + FormatNumber(lo) + " to " +
                              FormatNumber(hi));
        return v;
    };
    // Every handler is run through form.Run rather than called directly.
    auto run = [&](void (TSimForm::*handler)()) {
        form.Run([&form, handler] { (form.*handler)(); });
    };

    if (command == "POWER") {
        arity(2);
        // Only the switch state is set here; no form handler runs for POWER.
        form.MainPower.on = onOff(w[1]);
    } else if (command == "KEY") {
        arity(2);
        static const std::map<std::string, void (TSimForm::*)()> keys = {
            {"ESC", &TSimForm::EscKeyClick},     {"RESET", &TSimForm::LeftKeyClick},
            {"ENTER", &TSimForm::EnterKeyClick}, {"UP", &TSimForm::UpKeyClick},
            {"DOWN", &TSimForm::DownkeyClick},   {"RUN", &TSimForm::RunKeyClick},
            {"STOP", &TSimForm::StopKeyClick},   {"LORE", &TSimForm::LOREKEYClick},
        };
        const auto it = keys.find(Upper(w[1]));
        if (it == keys.end()) throw ScriptError("unknown key " + w[1]);
        run(it->second);
    } else if (command == "SWITCH") {
        arity(3);
        const std::string which = Upper(w[1]);
        if (which == "BASEBLOCK") {
            form.BASEBLOCK_EXT.on = onOff(w[2]);
        } else if (which.size() == 2 && which[0] == 'S' && which[1] >= '1' && which[1] <= '7') {
            // S1 to S7 map to Inputs() indexes 0 to 6: "S3" sets index 2.
            form.Inputs()[static_cast<size_t>(which[1] - '1')]->on = onOff(w[2]);
        } else {
            throw ScriptError("unknown switch " + w[1]);
        }
    } else if (command == "BOARD") {
        arity(2);
        const std::string which = Upper(w[1]);
        if (which != "ALTERNATE" && which != "STANDARD")
            throw ScriptError("expected alternate or standard, got " + w[1]);
        // The check box is set before TerminalVersionClick runs, the same order as a click on it.
        form.TerminalVersion.checked = which == "ALTERNATE";
        run(&TSimForm::TerminalVersionClick);
    } else if (command == "KNOB") {
        arity(3);
        const std::string which = Upper(w[1]);
        // Ranges: A1 and A2 accept 0 to 10, CURRENT and TORQUE accept 0 to 200, and the RP slider
        // accepts 0 to 100.
        if (which == "A1")
            form.A1POT.position = number(w[2], 0, 10);
        else if (which == "A2")
            form.A2POT.position = number(w[2], 0, 10);
        else if (which == "CURRENT")
            form.MotorCurrent.position = number(w[2], 0, 200);
        else if (which == "TORQUE")
            form.MotorTorque.position = number(w[2], 0, 200);
        else
            throw ScriptError("unknown knob " + w[1]);
    } else if (command == "SLIDER") {
        arity(3);
        if (Upper(w[1]) != "RP") throw ScriptError("unknown slider " + w[1]);
        form.RPINPUT.position = number(w[2], 0, 100);
    } else if (command == "SELECT") {
        arity(3);
        auto [list, handler] = ListOf(form, w[1]);
        long long n = 0;
        // The index must be a whole number below the item count: a list of five items accepts 0 to
        // 4. The index is stored before the change handler runs.
        if (!ParseWholeNumber(w[2], n) || n >= static_cast<long long>(list->items.size()))
            throw ScriptError("no item " + w[2] + " in " + Upper(w[1]));
        list->itemIndex = static_cast<int>(n);
        run(handler);
    } else if (command == "CLICK") {
        arity(2);
        const std::string which = Upper(w[1]);
        if (which == "FAULT")
            run(&TSimForm::FaultButtonClick);
        else if (which == "TUNE")
            run(&TSimForm::AutotuneButtonClick);
        else
            throw ScriptError("unknown button " + w[1]);
    } else if (command == "PRESS" || command == "RELEASE") {
        arity(2);
        const bool press = command == "PRESS";
        const std::string which = Upper(w[1]);
        if (which == "ALARM")
            run(press ? &TSimForm::AlarmButtonMouseDown : &TSimForm::AlarmButtonMouseUp);
        else if (which == "OPR")
            run(press ? &TSimForm::OprAlarmButtonMouseDown : &TSimForm::OprAlarmButtonMouseUp);
        else
            throw ScriptError("unknown button " + w[1]);
    } else if (command == "WAIT") {
        arity(2);
        // AllDigits rejects signs and fractions before parsing, and the bound rejects waits over
        // kMaxWaitMs; "wait 0" is accepted.
        if (!AllDigits(w[1])) throw ScriptError("not a whole number of ms: " + w[1]);
        long long ms = 0;
        if (!ParseWholeNumber(w[1], ms) || ms > kMaxWaitMs)
            throw ScriptError("wait longer than " + std::to_string(kMaxWaitMs) + " ms: " + w[1]);
        form.clock.Advance(ms);
    } else if (command == "SHOW") {
        arity(1);
        emit_(TakeSnapshot(form));
    } else if (command == "GET") {
        arity(2);
        const ParameterCode code = Code(w[1]);
        const FoundValue v =
            FindParameterValue(*form.data, code.groupLetter, code.groupDigit, code.number);
        Json valueLine = ValueLine(w[1], v.found, v.value);
        const ParameterEntry* e =
            FindParameterEntry(*form.data, code.groupLetter, code.groupDigit, code.number);
        // Entries of edit type 1 also carry the text in form.data->currentSettingText, which is
        // read right after the value lookup.
        if (v.found && e && e->editType == 1) valueLine["text"] = form.data->currentSettingText;
        emit_(valueLine);
    } else if (command == "SET") {
        arity(3);
        const ParameterCode code = Code(w[1]);
        double v = 0;
        if (!ParseNumber(w[2], v)) throw ScriptError("not a number: " + w[2]);
        // Values are 32-bit floats; a larger number has no float to become.
        if (std::fabs(v) > std::numeric_limits<float>::max())
            throw ScriptError(w[2] + " is out of the range of a parameter value");
        if (!StoreParameterValue(*form.data, code.groupLetter, code.groupDigit, code.number,
                                 static_cast<float>(v)))
            throw ScriptError("no parameter " + Upper(w[1]));
    } else if (command == "MONITOR") {
        arity(2);
        const ParameterCode code = Code(w[1]);
        const MonitorValue v =
            FindMonitorValue(*form.data, code.groupLetter, code.groupDigit, code.number);
        emit_(ValueLine(w[1], v.found, v.value));
    } else if (command == "ITEMS") {
        arity(2);
        const ComboBox* list = ListOf(form, w[1]).first;
        emit_({{"type", "items"}, {"list", Upper(w[1])}, {"items", list->items}});
    } else if (command == "SEED") {
        arity(2);
        long long seed = 0;
        // The accepted range is the full span of a uint32_t, so the cast cannot lose bits.
        if (!ParseWholeNumber(w[1], seed) || seed > 4294967295LL)
            throw ScriptError("not a seed from 0 to 4294967295: " + w[1]);
        form.sim.randomState = static_cast<uint32_t>(seed);
    } else if (command == "SAVE") {
        arity(2);
        std::string error;
        if (!form.SaveParameters(w[1], false, error)) throw ScriptError(w[1] + ": " + error);
    } else if (command == "LOAD") {
        arity(2);
        std::string error;
        if (!form.LoadParameters(w[1], error)) throw ScriptError(w[1] + ": " + error);
    } else if (command == "TRACE") {
        // Trace checks its own argument counts, since "trace start" takes any number of channels.
        Trace(form, w);
    } else if (command == "EXPECT") {
        Expect(form, lineNumber, line);
    } else {
        throw ScriptError("unknown command " + w[0]);
    }
}

// "start" with no channels is accepted and passes an empty list, while "stop" and "save" need
// exact word counts. A channel name that FindTrendChannel cannot find throws before the recorder
// is touched.
void CommandSession::Trace(TSimForm& form, const std::vector<std::string>& w) {
    const std::string what = w.size() > 1 ? Upper(w[1]) : "";
    if (what == "START") {
        std::vector<TrendChannel> channels;
        for (size_t i = 2; i < w.size(); ++i) {
            const std::optional<TrendChannel> c = FindTrendChannel(w[i]);
            if (!c) throw ScriptError("no trace channel " + w[i]);
            channels.push_back(*c);
        }
        form.trend.Start(channels);
    } else if (what == "STOP" && w.size() == 2) {
        form.trend.Stop();
    } else if (what == "SAVE" && w.size() == 3) {
        std::ofstream file(w[2], std::ios::binary | std::ios::trunc);
        file << form.trend.Csv();
        // The stream is checked after close, so a failure while writing or closing the file is
        // reported.
        file.close();
        if (!file) throw ScriptError(w[2] + ": The file cannot be written.");
    } else {
        throw ScriptError("expected trace start [CHANNEL...], trace stop or trace save FILE");
    }
}

void CommandSession::Expect(TSimForm& form, int lineNumber, const std::string& line) {
    // expect FIELD VALUE [TOLERANCE]; VALUE may be quoted or a [list].
    std::istringstream in(line);
    std::string keyword, field;
    in >> keyword >> field;
    std::string rest;
    std::getline(in, rest);
    Json expected;
    std::string after, error;
    if (field.empty()) throw ScriptError("expect needs a field and a value");
    if (!ParseValue(rest, expected, after, error)) throw ScriptError(error);
    // The default tolerance is 0.0005; a single trailing word replaces it, and a negative
    // tolerance is rejected.
    double tolerance = 0.0005;
    const std::vector<std::string> tail = Words(after);
    if (tail.size() > 1) throw ScriptError("too many arguments for expect");
    if (tail.size() == 1 && (!ParseNumber(tail[0], tolerance) || tolerance < 0))
        throw ScriptError("not a tolerance: " + tail[0]);
    const Json snapshot = TakeSnapshot(form);
    const Json* actual = FieldOf(snapshot, field);
    if (!actual) throw ScriptError("no snapshot field " + field);
    // A mismatch is recorded but does not stop the script, so later lines still run.
    if (!Matches(expected, *actual, tolerance)) {
        expectFailed = true;
        emit_({{"type", "expect-failed"},
               {"line", lineNumber},
               {"field", field},
               {"expected", expected},
               {"actual", *actual}});
    }
}

}  // namespace qd::script
