/*
 * Implements the object the page drives. The constructor prepares the program folder and settings,
 * starts the program and attaches a lesson practice. The other methods turn page input into
 * changes on the form or calls of its handlers, telling the practice through Input, or through
 * BeforeHandler and AfterHandler around the form's Run. Time moves only when the page calls
 * advanceTo, with nextDue giving the earliest due time among the enabled timers. Whatever the
 * platform posts meanwhile is collected as JSON by events.
 */
#include "platform/web/WebSimulator.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/HelpWindows.h"
#include "platform/web/WebControls.h"

namespace qd::web {

namespace {

// The web has no update component: the question whether to check for updates
// automatically would offer what does not exist, so it counts as answered.
void SeedWebSettings(SettingsStore& store) {
    const std::string key = std::string(kSettingsPath) + "\\PRG\\VY2";
    std::string value;
    // Writes only when nothing is stored yet, so a value already in the store is kept.
    if (!store.Read(key, value)) store.Write(key, "0");
}

// The manuals are served beside the page; the program checks that they are
// there before it opens one, so each gets a stand-in in the program's folder.
void PrepareProgramFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const char* name : {kQuickStartGuideFile, kCheatSheetFile, kTechnicalManualFile}) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        // Creates a one-line file only where none exists; an existing file is left as it is.
        if (!std::filesystem::exists(path, ec)) std::ofstream(path).put('\n');
    }
}

}  // namespace

WebSimulator::WebSimulator(const std::string& programFolder)
    : folder_(programFolder), platform_(programFolder) {
    PrepareProgramFolder(folder_);
    SeedWebSettings(platform_.settings);
    // Windows requested while StartProgram is still running arrive before program_ is assigned, so
    // they are queued here and shown once the form exists.
    platform_.onShowModal = [this](const std::string& name) {
        if (program_.form)
            ShowWindow(name);
        else
            pendingWindows_.push_back(name);
    };
    program_ = StartProgram(platform_.Services(), folder_ + "/qd720sim");
    // If the program did not start, practice_ stays null; the lesson methods check for that.
    if (!program_.form) return;
    practice_ = std::make_unique<script::Practice>(*program_.form);
    // The simulator is fresh here: what the trainee does from now on replays
    // on a fresh simulator.
    practice_->Begin();
    // Queued windows open only now, after Begin, in the order they were requested.
    for (const std::string& name : pendingWindows_) ShowWindow(name);
    pendingWindows_.clear();
}

WebSimulator::~WebSimulator() = default;

// Returns false when there is no form. Otherwise the handler runs inside the form's Run, with the
// practice told before and after.
bool WebSimulator::Handle(void (TSimForm::*handler)()) {
    TSimForm* f = form();
    if (!f) return false;
    practice_->BeforeHandler(handler);
    f->Run([f, handler] { (f->*handler)(); });
    practice_->AfterHandler();
    return true;
}

bool WebSimulator::click(const std::string& name) {
    TSimForm* f = form();
    const WebControl* c = FindWebControl(name);
    if (!f || !c) return false;
    // The check box flips before its handler runs, so the handler sees the new state. Click and
    // Menu entries go straight to their handler; every other kind is refused.
    if (c->action == ControlAction::Check) {
        f->TerminalVersion.checked = !f->TerminalVersion.checked;
        practice_->Input();
    } else if (c->action != ControlAction::Click && c->action != ControlAction::Menu) {
        return false;
    }
    return Handle(c->handler);
}

bool WebSimulator::press(const std::string& name) {
    const WebControl* c = FindWebControl(name);
    // Only Hold controls: press runs the mouse-down handler and release the mouse-up one.
    return c && c->action == ControlAction::Hold && Handle(c->handler);
}

bool WebSimulator::release(const std::string& name) {
    const WebControl* c = FindWebControl(name);
    return c && c->action == ControlAction::Hold && Handle(c->release);
}

bool WebSimulator::setSwitch(const std::string& name, bool on) {
    TSimForm* f = form();
    Switch* s = f ? FindSwitch(*f, name) : nullptr;
    if (!s) return false;
    s->on = on;
    practice_->Input();
    return true;
}

bool WebSimulator::setKnob(const std::string& name, double position) {
    TSimForm* f = form();
    Knob* k = f ? FindKnob(*f, name) : nullptr;
    // NaN compares false both ways: it leaves the knob where it is.
    if (!k || !(position == position)) return false;
    // Clamped to the knob's own range; for example, 150 on a knob from 0 to 100 becomes 100.
    k->position = std::clamp(position, k->minimum, k->maximum);
    practice_->Input();
    return true;
}

bool WebSimulator::select(const std::string& name, int index) {
    TSimForm* f = form();
    const WebControl* c = FindWebControl(name);
    ComboBox* list = f ? FindList(*f, name) : nullptr;
    // The index must lie within the list. For example, -1, or an index equal to the item count, is
    // refused before anything changes.
    if (!list || !c || index < 0 || index >= static_cast<int>(list->items.size())) return false;
    list->itemIndex = index;
    practice_->Input();
    return Handle(c->handler);
}

void WebSimulator::advanceTo(double ms) {
    TSimForm* f = form();
    // Time only moves forward: a target at or before the present time, or NaN, is ignored. The
    // cast drops any fraction of a millisecond.
    if (!f || !(ms > static_cast<double>(f->clock.Now()))) return;
    f->clock.AdvanceTo(static_cast<int64_t>(ms));
}

double WebSimulator::now() const {
    return program_.form ? static_cast<double>(program_.form->clock.Now()) : 0;
}

double WebSimulator::nextDue() const {
    if (!program_.form) return -1;
    // -1 means no timer is enabled; otherwise the earliest DueAt among the enabled timers.
    double due = -1;
    for (const Timer* t : program_.form->TimerTable())
        if (t->Enabled() && (due < 0 || t->DueAt() < due)) due = static_cast<double>(t->DueAt());
    return due;
}

std::string WebSimulator::events() {
    script::Json list = script::Json::array();
    for (script::Json& e : platform_.TakeEvents()) list.push_back(std::move(e));
    return script::Dump(list);
}

// Saves through the form to a file in the program folder and returns that file's text. On failure
// the error is posted as an error event and the result is empty.
std::string WebSimulator::saveParameters(bool all) {
    TSimForm* f = form();
    if (!f) return {};
    const std::string path = folder_ + "/parameters.qdp";
    std::string error;
    if (!f->SaveParameters(path, all, error)) {
        platform_.Error(error);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WebSimulator::loadParameters(const std::string& text) {
    TSimForm* f = form();
    if (!f) return "The simulator has stopped.";
    const std::string path = folder_ + "/parameters-in.qdp";
    {
        // The page's text goes to a file because the form loads parameters by path. The inner
        // scope closes and flushes the file before the load reads it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return "The file cannot be read.";
    }
    std::string error;
    f->Run([&] { f->LoadParameters(path, error); });
    // The loader's error text, empty on success.
    return error;
}

}  // namespace qd::web
