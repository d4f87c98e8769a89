// The simulator's interface to JavaScript (embind).
#include <emscripten/bind.h>

#include "platform/web/WebSimulator.h"

// Registers WebSimulator with embind, so page script can construct one with no arguments and call
// the methods listed below by their quoted names.
EMSCRIPTEN_BINDINGS(qd720) {
    using qd::web::WebSimulator;
    // The quoted strings are the JavaScript names the page calls. The second argument is the C++
    // member they run. Renaming a C++ member changes only that pointer here, and the page keeps
    // calling the quoted name until that string is changed too.
    emscripten::class_<WebSimulator>("WebSimulator")
        .constructor<>()
        .function("layout", &WebSimulator::layout)
        .function("controls", &WebSimulator::controls)
        .function("menus", &WebSimulator::menus)
        .function("items", &WebSimulator::items)
        .function("state", &WebSimulator::state)
        .function("click", &WebSimulator::click)
        .function("press", &WebSimulator::press)
        .function("release", &WebSimulator::release)
        .function("setSwitch", &WebSimulator::setSwitch)
        .function("setKnob", &WebSimulator::setKnob)
        .function("select", &WebSimulator::select)
        .function("advanceTo", &WebSimulator::advanceTo)
        .function("now", &WebSimulator::now)
        .function("nextDue", &WebSimulator::nextDue)
        .function("events", &WebSimulator::events)
        .function("closeWindow", &WebSimulator::closeWindow)
        .function("lessons", &WebSimulator::lessons)
        .function("openLesson", &WebSimulator::openLesson)
        .function("openLessonText", &WebSimulator::openLessonText)
        .function("restartLesson", &WebSimulator::restartLesson)
        .function("closeLesson", &WebSimulator::closeLesson)
        .function("lesson", &WebSimulator::lesson)
        .function("recording", &WebSimulator::recording)
        .function("saveParameters", &WebSimulator::saveParameters)
        .function("loadParameters", &WebSimulator::loadParameters);
}
