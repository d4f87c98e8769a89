// What a front end needs for a trainee's practice: every input recorded as a
// script, and optionally a lesson running on the simulator. The window tells it
// each input; it holds the recorder, the lesson and its engine, so the window
// holds no practice state of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/SimForm.h"
#include "script/InputRecorder.h"
#include "script/Lesson.h"
#include "script/LessonEngine.h"

namespace qd::script {

// The drive back to what a fresh start of the program gives: power off, the
// drive data and the simulation state initialised again, the operator and the
// fault lists prepared, the periodic timers started afresh. The trainee's
// board choice stays (it is a program setting, not the drive's).
void ResetToFactoryState(TSimForm& form);

class Practice {
public:
    explicit Practice(TSimForm& form) : form_(form) {}
    ~Practice();
    Practice(const Practice&) = delete;
    Practice& operator=(const Practice&) = delete;

    // Recording from now: the simulator is fresh at program start.
    void Begin() { recorder_.Start(form_); }

    // A view wrote a setting (switch, knob, slider...).
    void Input() { recorder_.Observe(form_); }
    // A handler of the form is about to run on the trainee's input: keys and
    // buttons are events of the recording, the rest are settings.
    void BeforeHandler(void (TSimForm::*handler)());
    // After a handler: what it changed of the settings (program setup may
    // change the board) goes into the recording as well.
    void AfterHandler() { recorder_.Observe(form_); }

    // The recording up to now, with the wait up to now; recording goes on.
    std::string Recording() const;

    // Reads a lesson and starts it; on a fault nothing changes and `error`
    // says "line N: what is wrong".
    bool OpenLesson(const std::string& text, std::string& error);
    // The lesson from its beginning: factory state, start block, recording.
    // False with `error` when the start block fails (the lesson is closed).
    bool Restart(std::string& error);
    void CloseLesson();
    const Lesson* CurrentLesson() const { return lesson_ ? &*lesson_ : nullptr; }
    const LessonEngine* Engine() const { return engine_.get(); }

private:
    TSimForm& form_;
    InputRecorder recorder_;
    std::optional<Lesson> lesson_;
    std::unique_ptr<LessonEngine> engine_;
};

}  // namespace qd::script
