// The main window's layout as data: every control and decoration with its kind,
// the container it sits in, its rectangle and its caption, in the design space
// of the client area (1024 x 660 logical pixels at 100 %). Every front end
// places its views from this one table and scales it uniformly.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace qd {

class TCustomRegistry;

inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 660;

// What a front end has to build for a row. Containers come before what they hold.
enum class LayoutKind {
    Housing,         // the keypad's body with the display window; a container
    Panel,           // a framed group; a container
    Area,            // a frameless container
    Tabs,            // tab pages; holds the Page rows in tab order
    Page,            // one tab page; its caption is the tab's text; a container
    Caption,         // plain text that no logic reads
    Digit,           // seven-segment character
    RoundLamp,       // round lamp (decimal points, key lamps, outputs)
    RectLamp,        // rectangular lamp with its caption inside
    Key,             // keypad key; caption "UP"/"DOWN" is drawn as an arrow
    Button,          // push button
    Rocker,          // rocker switch
    SwitchLamp,      // switch lamp with its caption under the cap
    Toggle,          // decorative two-way toggle; caption "left|right"
    Knob,            // knob with scale; caption is the unit after the position
    Slider,          // horizontal slider
    Readout,         // numeric readout in plain digits; caption is the unit
    SegmentReadout,  // numeric readout in seven segments
    Motor,           // motor picture
    Picture,         // picture (may be hidden by the logic, may take clicks)
    Text,            // text the logic writes
    List,            // drop-down list
    CheckBox,        // check box with its caption
    Link,            // hyperlink label; its caption is the shell's
    Icon,            // a picture that does what the link of its row does
};

struct LayoutRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const LayoutRect&) const = default;
};

// Caption styles, combined.
enum LayoutStyle : unsigned {
    kPlain = 0,
    kBold = 1,
    kCentred = 2,  // horizontally; text is vertically centred unless wrapped
    kWrapped = 4,  // word-wrapped from the top
    kWhite = 8,    // white text (on the keypad and the terminal board)
};

struct LayoutItem {
    const char* name;  // the inventory name, or the window's own for decorations
    LayoutKind kind;
    const char* parent;   // the container's name; "" for the client area
    LayoutRect rect;      // in the container's coordinates, design pixels
    const char* caption;  // "" when there is none or the shell supplies it
    int fontPx;           // type size of the caption at 100 %; 0 when there is none
    unsigned style;       // LayoutStyle flags
};

// The rows, containers first, in the order front ends create them.
const std::vector<LayoutItem>& MainWindowLayout();
// The row of a name, or nullptr.
const LayoutItem* FindLayoutItem(std::string_view name);
// A row's rectangle in client-area coordinates.
LayoutRect ClientRectOf(const LayoutItem& item);
// The tab page a row sits on (0 = first tab), or -1 when it is on no page.
int TabPageOf(const LayoutItem& item);

// Zoom of the client area: a percentage from kZoomSteps, or kZoomFit to scale
// with the window. Kept under the program's setup key as PRG\ZOOM.
inline constexpr int kZoomFit = 0;
inline constexpr std::array<int, 4> kZoomSteps = {100, 125, 150, 200};
// The next step above (direction > 0) or below the zoom in effect, which may
// lie between steps when the window fits; the ends hold.
int NextZoomStep(double effectivePercent, int direction);
// The stored choice; anything but kZoomFit or a step reads as kZoomFit.
int ReadZoomSetting(TCustomRegistry& reg);
void WriteZoomSetting(TCustomRegistry& reg, int setting);

}  // namespace qd
