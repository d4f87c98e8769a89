#include "script/Practice.h"

#include <utility>

#include "core/DriveData.h"
#include "core/FatalStop.h"
#include "core/FaultCatalogue.h"
#include "script/Commands.h"

namespace qd::script {

void ResetToFactoryState(TSimForm& form) {
    // The controls the trainee sets, as at start-up, so a lesson's start block
    // meets the drive as the grader's fresh simulator does.
    FormControls start;
    form.MainPower.on = false;
    form.BASEBLOCK_EXT.on = start.BASEBLOCK_EXT.on;
    for (Switch* s : form.Inputs()) s->on = false;
    for (auto knob : {&FormControls::A1POT, &FormControls::A2POT, &FormControls::MotorCurrent,
                      &FormControls::MotorTorque, &FormControls::RPINPUT})
        (form.*knob).position = (start.*knob).position;
    for (auto list : {&FormControls::Fault_List, &FormControls::Alarm_List,
                      &FormControls::Opr_Alarm_List, &FormControls::Autotune_Fault}) {
        (form.*list).itemIndex = (start.*list).itemIndex;
        (form.*list).hint = (start.*list).hint;
    }
    // The lamps the refresh leaves alone while the power is off.
    for (auto lamp :
         {&FormControls::ALMLED, &FormControls::REVLED, &FormControls::DRVLED,
          &FormControls::FOUTLED, &FormControls::RUNLED, &FormControls::LOCAL_REMOTE_LED,
          &FormControls::MA, &FormControls::MB, &FormControls::P1, &FormControls::P2})
        (form.*lamp).lit = (start.*lamp).lit;
    // The board is the trainee's program setting; S7 follows it as at start-up.
    form.TerminalVersionClick();

    // A fresh catalogue as at start-up; it was built once already, so it builds.
    auto fresh = std::make_unique<DriveData>();
    try {
        InitialiseDriveData(*fresh, form.data->state.programFolder + "/qd720sim");
    } catch (const FatalStopError&) {
        return;
    }
    form.data = std::move(fresh);
    form.panel = OperatorPanel{};
    form.display = SegmentDisplay{};
    form.sim = DriveSimulation{};
    OperatorContext op = form.Operator();
    PrepareOperatorAtStartup(op);
    BuildFaultCatalogue(
        form.data->faults, form.data->state,
        FaultLists{form.Fault_List, form.Alarm_List, form.Opr_Alarm_List, form.Autotune_Fault});

    // The drive's timers as a fresh start leaves them, all due one interval
    // from now, so the phases between them are those of a fresh start too.
    const auto& was = start.TimerTable();
    const auto& now = form.TimerTable();
    for (size_t i = 0; i < now.size(); ++i) {
        Timer& t = *now[i];
        const bool shell = &t == &form.InfoTimer || &t == &form.SplashTimer ||
                           &t == &form.CheckUpdateStartTimer || &t == &form.FlashTimer;
        if (shell) continue;
        t.SetEnabled(false);
        t.SetInterval(was[i]->Interval());
    }
    for (Timer* t : {&form.MainTimer, &form.ControlLoopTimer, &form.OperatorLedTimer,
                     &form.AccDecTimer, &form.DelayTimer, &form.OLTIMER, &form.MonitorTimer})
        t->SetEnabled(true);
}

Practice::~Practice() {
    CloseLesson();
}

void Practice::BeforeHandler(void (TSimForm::*handler)()) {
    static const std::pair<void (TSimForm::*)(), const char*> kEvents[] = {
        {&TSimForm::EscKeyClick, "key ESC"},
        {&TSimForm::LeftKeyClick, "key RESET"},
        {&TSimForm::EnterKeyClick, "key ENTER"},
        {&TSimForm::UpKeyClick, "key UP"},
        {&TSimForm::DownkeyClick, "key DOWN"},
        {&TSimForm::RunKeyClick, "key RUN"},
        {&TSimForm::StopKeyClick, "key STOP"},
        {&TSimForm::LOREKEYClick, "key LORE"},
        {&TSimForm::FaultButtonClick, "click FAULT"},
        {&TSimForm::AutotuneButtonClick, "click TUNE"},
        {&TSimForm::AlarmButtonMouseDown, "press ALARM"},
        {&TSimForm::AlarmButtonMouseUp, "release ALARM"},
        {&TSimForm::OprAlarmButtonMouseDown, "press OPR"},
        {&TSimForm::OprAlarmButtonMouseUp, "release OPR"},
    };
    for (const auto& [h, command] : kEvents)
        if (h == handler) return recorder_.Event(form_, command);
    recorder_.Observe(form_);
}

std::string Practice::Recording() const {
    InputRecorder copy = recorder_;
    copy.Stop(form_);
    return copy.Script();
}

bool Practice::OpenLesson(const std::string& text, std::string& error) {
    std::optional<Lesson> lesson = ParseLesson(text, error);
    if (!lesson) return false;
    CloseLesson();
    lesson_ = std::move(lesson);
    return Restart(error);
}

bool Practice::Restart(std::string& error) {
    if (!lesson_) return false;
    engine_.reset();
    ResetToFactoryState(form_);
    engine_ = std::make_unique<LessonEngine>(*lesson_, form_);
    CommandSession session(form_, [](const Json&) {});
    try {
        engine_->Start(session);
    } catch (const ScriptError& e) {
        error = e.text;
        CloseLesson();
        return false;
    }
    recorder_.Start(form_);
    return true;
}

void Practice::CloseLesson() {
    engine_.reset();
    lesson_.reset();
}

}  // namespace qd::script
