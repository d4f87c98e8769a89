// The simulator as the browser page sees it: the program started on the web
// platform, its controls addressed by their inventory names, the clock the page
// pumps, and the trainee's practice (recording and lessons). Everything crosses
// as numbers, names and JSON text, so the page holds no simulation state.
//
// JavaScript (embind, module factory QD720Module):
//   const sim = new Module.WebSimulator();
//   sim.layout()        {"width","height","rows":[{name,kind,parent,x,y,w,h,cx,cy,caption,
//                        fontPx,bold,centred,wrapped,white,page}]}; cx,cy = client position,
//                        page = tab page index or -1; kind = "Digit", "Key", ... (LayoutKind)
//   sim.controls()      {NAME: {"action","tip","keys":[KeyboardEvent.key...]}} for every
//                        control the trainee can work; action is one of
//                        click, hold, toggle, check, knob, slider, select
//   sim.menus()         [{"menu":"File","items":[{"name","caption","key"}|{"separator":true}]}]
//   sim.items(NAME)     the texts of a list, JSON array
//   sim.state()         everything that changes (see WebState.cpp)
//   sim.click(NAME)     a key, button, picture, link, icon, check box or menu command
//   sim.press(NAME) / sim.release(NAME)   the two hold-to-simulate buttons
//   sim.setSwitch(NAME, on), sim.setKnob(NAME, position), sim.select(NAME, index)
//   sim.advanceTo(ms)   clock time in ms since start-up; sim.now(); sim.nextDue() (-1: none)
//   sim.events()        what the platform asked for since the last call, JSON array:
//                        {"type":"message","kind":"information|error|warning|confirm","text"}
//                        {"type":"window","name","caption","html",...} (see WebWindows.cpp)
//                        {"type":"open","target"}  a page or document to open in a new tab
//                        {"type":"help","page"}    a help page beside the simulator
//                        {"type":"fatal","text"}   the program stopped
//   sim.closeWindow(NAME, JSON) a window the page showed was closed ({"hide":true} ...)
//   Lessons: sim.lessons(), sim.openLesson(FILE), sim.openLessonText(TEXT),
//   sim.restartLesson(), sim.closeLesson(), sim.lesson(), sim.recording()
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/QD720SIM.h"
#include "platform/web/WebPlatform.h"
#include "script/Practice.h"

namespace qd::web {

// The folder the program's files lie in inside the module's file system.
inline constexpr const char* kProgramFolder = "/qd720";

class WebSimulator {
public:
    WebSimulator() : WebSimulator(kProgramFolder) {}
    // The program's files (lessons, pages, manuals) lie in `programFolder`.
    explicit WebSimulator(const std::string& programFolder);
    ~WebSimulator();
    WebSimulator(const WebSimulator&) = delete;
    WebSimulator& operator=(const WebSimulator&) = delete;

    std::string layout() const;
    std::string controls() const;
    std::string menus() const;
    std::string items(const std::string& name) const;
    std::string state() const;

    bool click(const std::string& name);
    bool press(const std::string& name);
    bool release(const std::string& name);
    bool setSwitch(const std::string& name, bool on);
    bool setKnob(const std::string& name, double position);
    bool select(const std::string& name, int index);

    void advanceTo(double ms);
    double now() const;
    double nextDue() const;

    std::string events();
    void closeWindow(const std::string& name, const std::string& answers);

    std::string lessons() const;
    std::string openLesson(const std::string& file);
    std::string openLessonText(const std::string& text);
    std::string restartLesson();
    void closeLesson();
    std::string lesson() const;
    std::string recording() const;
    // Parameter sets as the File menu writes and reads them; text crosses.
    std::string saveParameters(bool all);
    std::string loadParameters(const std::string& text);

    // For the native tests of the binding.
    TSimForm* form() { return program_.form.get(); }
    WebPlatform& platform() { return platform_; }

private:
    void ShowWindow(const std::string& name);
    // Runs a handler of the form on the trainee's input, recorded for practice.
    bool Handle(void (TSimForm::*handler)());

    std::string folder_;
    WebPlatform platform_;
    Program program_;
    std::vector<std::string> pendingWindows_;  // asked for while the program started
    std::unique_ptr<script::Practice> practice_;
};

}  // namespace qd::web
