/*
 * Maps each control or decoration name of the main window to its tool tip text through a fixed
 * table of name and tip pairs, searched by a linear scan. Some names share one tip text, so a lamp
 * and its key, or a Help link and its icon, show the same words. The table holds only string
 * literals in an anonymous namespace, so the views ControlTip returns stay valid for the whole run
 * of the program. Names match exactly and case-sensitively, and a name not in the table gets an
 * empty view.
 */
#include "app/ControlTips.h"

#include <utility>

namespace qd {

namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kTips[] = {
    // The keypad; the lamps on the RUN and LO/RE keys say what their keys say.
    {"ALMLED", "ALM: lit while a fault or an alarm is present"},
    {"REVLED", "REV: lit while the direction is reverse"},
    {"DRVLED", "DRV: lit in the drive mode, off in the programming mode"},
    {"FOUTLED", "FOUT: lit while the display shows the output frequency"},
    {"EscKey", "ESC (Esc)"},
    {"LeftKey", "RESET: moves the blinking cursor one digit to the right, resets a fault "
                "(Right arrow; Left arrow or Backspace also work)"},
    {"EnterKey", "ENTER (Enter)"},
    {"RunKey", "RUN (F5)"},
    {"RUNLED", "RUN (F5)"},
    {"UpKey", "UP (Up arrow)"},
    {"StopKey", "STOP (F6)"},
    {"LOREKEY", "LO/RE (F7)"},
    {"LOCAL_REMOTE_LED", "LO/RE (F7)"},
    {"Downkey", "DOWN (Down arrow)"},
    {"BitBtn6", "Show Info / Terminals / Faceplate"},
    {"StatusLabel", "What the display is showing"},
    {"InfoLabel", "About the item on the display"},
    {"Connector", "The operator's connector and terminals"},
    {"FacePlate", "The drive's faceplate"},
    // Power, motor and load.
    {"MainPower", "Click to switch the drive's main power on or off"},
    {"MOTOR", "The motor: its fan turns while the drive runs it"},
    {"RPM", "Motor speed"},
    {"MotorCurrent", "Motor load current in percent of rated: drag or turn the mouse wheel"},
    {"MotorTorque", "Load torque in percent of rated: drag or turn the mouse wheel"},
    {"Output_current2", "Output current"},
    // The terminal board.
    {"S1", "Digital input S1: click to close or open"},
    {"S2", "Digital input S2: click to close or open"},
    {"S3", "Digital input S3: click to close or open"},
    {"S4", "Digital input S4: click to close or open"},
    {"S5", "Digital input S5: click to close or open"},
    {"S6", "Digital input S6: click to close or open"},
    {"S7", "Digital input S7: click to close or open"},
    {"BASEBLOCK_EXT", "Hardwire Baseblock"},
    {"MA", "Relay output: contact MA-MC"},
    {"MB", "Relay output: contact MB-MC"},
    {"P1", "Photocoupler output P1"},
    {"P2", "Photocoupler output P2"},
    {"A1POT", "Analog input A1, 0 to 10 V: drag or turn the mouse wheel"},
    {"A2POT", "Analog input A2, 0 to 10 V: drag or turn the mouse wheel"},
    {"RPINPUT", "Pulse train input RP, 0 to 100 %: drag the slider"},
    {"SinkSourceSwitch", "Sink or source logic of the digital inputs"},
    {"VoltageCurrentSwitch", "Analog input A2 as a voltage or a current input"},
    {"TerminationSwitch", "Termination resistor of the communication port"},
    {"AMOUTPUT", "Analog monitor output AM in volts"},
    {"MPOUTPUT", "Pulse monitor output MP in hertz"},
    {"TerminalVersion", "Show the alternate terminal board"},
    {"URL", "Click here to visit our website"},
    {"STATUSPANEL4", "Click to check for updates"},
    // Fault and Alarms.
    {"Fault_List", "Choose the fault to simulate"},
    {"FaultButton", "Click here to simulate fault"},
    {"Alarm_List", "Choose the alarm to simulate"},
    {"AlarmButton", "Hold button to simulate alarm"},
    {"Opr_Alarm_List", "Choose the operation error to simulate"},
    {"OprAlarmButton", "Hold button to simulate the operation error"},
    {"Autotune_Fault", "Choose the auto-tuning error to simulate"},
    {"AutotuneButton", "Click here to simulate the tuning error"},
    {"RJ45_OPEN", "Click to close"},
    {"RJ45_CLOSED", "Click to open"},
    // The Help tab: a row's icon says what its link says.
    {"URL1", "Open the Quick Start Guide (PDF)"},
    {"URL1Icon", "Open the Quick Start Guide (PDF)"},
    {"URL4", "Open the Cheat Sheet (PDF)"},
    {"URL4Icon", "Open the Cheat Sheet (PDF)"},
    {"URL5", "Open the Technical Manual (PDF)"},
    {"URL5Icon", "Open the Technical Manual (PDF)"},
    {"URL2", "Open the program's help"},
    {"URL2Icon", "Open the program's help"},
    {"URL3", "Check for a newer version of this program"},
    {"URL3Icon", "Check for a newer version of this program"},
};
// clang-format on

}  // namespace

// Scans the table from the top and returns the tip of the first entry whose name equals `name`
// byte for byte, so "Downkey" finds its tip while "DownKey" does not; if a name appeared twice,
// only the earlier entry could ever be returned.
std::string_view ControlTip(std::string_view name) {
    // The structured binding copies only the two views, not the text they point at.
    for (const auto& [control, tip] : kTips)
        if (control == name) return tip;
    // The empty view is the only "no tip" answer: every name in the table is non-empty, so an
    // empty name also ends here, and callers should test for emptiness rather than for some
    // particular text.
    return {};
}

}  // namespace qd
