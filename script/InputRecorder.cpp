/*
 * Turns the trainee's control changes into script lines that the command session can replay. Start
 * writes the random seed and a baseline of default control values. Observe then compares the
 * current controls with the last seen values and writes one line per change, each preceded by a
 * wait for the clock time that has passed. Event adds a line for an action that leaves no lasting
 * control state. Stop flushes pending changes and a final wait, and Script joins the lines.
 * Nothing is added while not recording.
 */
#include "script/InputRecorder.h"

#include <cstdio>
#include <cstdlib>

namespace qd::script {

namespace {

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

// The shortest text that reads back as exactly this number: a knob dragged by
// the mouse may stand anywhere, and the replay must put it at the same place.
std::string Exact(double v) {
    char text[40];
    // Tries precisions 1 to 17, and 17 significant digits always read back as the same double. For
    // 2.5, "%.1g" gives a single digit that does not read back as 2.5, so precision 2 gives "2.5".
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, v);
        if (std::strtod(text, nullptr) == v) break;
    }
    return text;
}

}  // namespace

InputRecorder::Seen InputRecorder::Take(const FormControls& form) {
    Seen s;
    s.power = form.MainPower.on;
    s.baseblock = form.BASEBLOCK_EXT.on;
    s.board = form.TerminalVersion.checked;
    const auto inputs = form.Inputs();
    for (size_t k = 0; k < inputs.size(); ++k) s.inputs[k] = inputs[k]->on;
    s.a1 = form.A1POT.position;
    s.a2 = form.A2POT.position;
    s.current = form.MotorCurrent.position;
    s.torque = form.MotorTorque.position;
    s.rp = form.RPINPUT.position;
    s.lists = {form.Fault_List.itemIndex, form.Alarm_List.itemIndex, form.Opr_Alarm_List.itemIndex,
               form.Autotune_Fault.itemIndex};
    return s;
}

void InputRecorder::Start(const TSimForm& form) {
    lines_.clear();
    lines_.push_back("seed " + std::to_string(form.sim.randomState));
    lastTime_ = form.clock.Now();
    // What the controls hold before anyone touches them.
    seen_ = Take(FormControls{});
    recording_ = true;
    Observe(form);
}

void InputRecorder::Line(const TSimForm& form, const std::string& command) {
    const int64_t now = form.clock.Now();
    // A wait is written only when time has advanced, but lastTime_ always follows, so two lines at
    // the same time have no wait between them.
    if (now > lastTime_) lines_.push_back("wait " + std::to_string(now - lastTime_));
    lastTime_ = now;
    lines_.push_back(command);
}

void InputRecorder::Observe(const TSimForm& form) {
    if (!recording_) return;
    const Seen now = Take(form);
    Seen& was = seen_;
    if (now.power != was.power) Line(form, std::string("power ") + OnOff(now.power));
    // The board first: its handler sets S7, and a switch line after it puts S7
    // where it is.
    if (now.board != was.board) {
        Line(form, std::string("board ") + (now.board ? "alternate" : "standard"));
        was.inputs[6] = now.board;
    }
    for (size_t k = 0; k < now.inputs.size(); ++k)
        if (now.inputs[k] != was.inputs[k])
            Line(form, "switch S" + std::to_string(k + 1) + " " + OnOff(now.inputs[k]));
    if (now.baseblock != was.baseblock)
        Line(form, std::string("switch BASEBLOCK ") + OnOff(now.baseblock));
    const struct {
        double now, was;
        const char* command;
    } knobs[] = {{now.a1, was.a1, "knob A1 "},
                 {now.a2, was.a2, "knob A2 "},
                 {now.current, was.current, "knob CURRENT "},
                 {now.torque, was.torque, "knob TORQUE "},
                 {now.rp, was.rp, "slider RP "}};
    for (const auto& k : knobs)
        if (k.now != k.was) Line(form, k.command + Exact(k.now));
    static constexpr const char* kLists[4] = {"FAULT", "ALARM", "OPR", "TUNE"};
    for (size_t i = 0; i < 4; ++i)
        if (now.lists[i] != was.lists[i] && now.lists[i] >= 0)
            Line(form, std::string("select ") + kLists[i] + " " + std::to_string(now.lists[i]));
    // The current values become the baseline, so each change is written only once.
    seen_ = now;
}

void InputRecorder::Event(const TSimForm& form, const std::string& command) {
    if (!recording_) return;
    // Control changes are written before the event's own line, keeping the replay in the same
    // order.
    Observe(form);
    Line(form, command);
}

void InputRecorder::Stop(const TSimForm& form) {
    if (!recording_) return;
    Observe(form);
    const int64_t now = form.clock.Now();
    // The trailing wait makes a replay end at the same clock time as the recording.
    if (now > lastTime_) lines_.push_back("wait " + std::to_string(now - lastTime_));
    lastTime_ = now;
    recording_ = false;
}

std::string InputRecorder::Script() const {
    std::string out;
    for (const std::string& l : lines_) out += l + '\n';
    return out;
}

}  // namespace qd::script
