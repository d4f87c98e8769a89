// Every view of the main window's plain controls, one header per family.
#pragma once

#include "platform/qt/DigitLampViews.h"
#include "platform/qt/KeySwitchViews.h"
#include "platform/qt/KnobSliderViews.h"
#include "platform/qt/ListCheckViews.h"
#include "platform/qt/ReadoutMotorViews.h"
#include "platform/qt/SyncView.h"
