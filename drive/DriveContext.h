// What the drive model works on: the window's controls, the drive data and its
// own state.
#pragma once

#include "core/DriveData.h"
#include "core/FormControls.h"
#include "core/MessageBoxes.h"
#include "drive/DriveSimulation.h"

namespace qd {

struct DriveContext {
    FormControls& form;
    DriveData& data;
    DriveSimulation& sim;
    MessageBoxes& messages;
    // The operator's menu state, which a latched fault sends to the
    // frequency-reference display. A reference, so no context can be built
    // without it and every path that latches a fault reaches the keypad.
    int& menuState;
};

}  // namespace qd
