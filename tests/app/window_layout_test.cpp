/*
 * Tests the main window's layout table and the zoom helpers. The rows from MainWindowLayout must
 * have unique names, positive sizes and parents listed before their children. Each row must lie
 * inside the design space and inside its parent, and siblings must not overlap unless they are
 * pictures that take turns. Every FormControls control needs a row, and every input or state kind
 * needs a tip. FindLayoutItem looks a row up by name and returns null when there is none, which
 * several checks rely on. ClientRectOf and TabPageOf give window-wide positions and tab pages, and
 * NextZoomStep and the zoom setting are checked separately.
 */
#include "app/WindowLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ControlTips.h"
#include "app/Registry.h"
#include "core/FormControls.h"
#include "support/RecordingPlatform.h"

namespace qd {
namespace {

// Only these kinds may hold other rows; Key is accepted as a parent separately in the first test,
// because keys hold their lamps.
bool IsContainer(LayoutKind k) {
    return k == LayoutKind::Housing || k == LayoutKind::Panel || k == LayoutKind::Area ||
           k == LayoutKind::Tabs || k == LayoutKind::Page;
}

// Edges may touch: a rectangle equal to the outer one, or sharing its right edge, still counts as
// inside.
bool Inside(const LayoutRect& inner, const LayoutRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(WindowLayout, NamesAreUniqueAndContainersComeFirst) {
    std::set<std::string> seen;
    for (const LayoutItem& item : MainWindowLayout()) {
        EXPECT_TRUE(seen.insert(item.name).second) << "twice: " << item.name;
        EXPECT_GT(item.rect.w, 0) << item.name;
        EXPECT_GT(item.rect.h, 0) << item.name;
        // An empty parent string marks a top-level row, which has nothing to look up.
        if (*item.parent == '\0') continue;
        // A front end creates rows in order, so a container exists before what it holds.
        EXPECT_TRUE(seen.count(item.parent)) << item.name << " before " << item.parent;
        const LayoutItem* parent = FindLayoutItem(item.parent);
        ASSERT_NE(parent, nullptr) << item.name;
        // Keys are containers of their lamps.
        EXPECT_TRUE(IsContainer(parent->kind) || parent->kind == LayoutKind::Key) << item.name;
        // The check runs both ways: a Page must sit in a Tabs row, and anything whose parent is a
        // Tabs row must be a Page.
        EXPECT_EQ(item.kind == LayoutKind::Page, parent->kind == LayoutKind::Tabs) << item.name;
    }
}

TEST(WindowLayout, EveryRectangleLiesInTheDesignSpaceAndItsContainer) {
    const LayoutRect space{0, 0, kDesignWidth, kDesignHeight};
    for (const LayoutItem& item : MainWindowLayout()) {
        // item.rect is relative to its parent, so the window-wide rectangle from ClientRectOf is
        // checked against the design space, while item.rect is checked against the parent's own
        // size placed at 0,0.
        EXPECT_TRUE(Inside(ClientRectOf(item), space)) << item.name;
        if (const LayoutItem* parent = FindLayoutItem(item.parent)) {
            EXPECT_TRUE(Inside(item.rect, {0, 0, parent->rect.w, parent->rect.h})) << item.name;
        }
    }
    const LayoutItem* s1 = FindLayoutItem("S1");
    ASSERT_NE(s1, nullptr);
    const LayoutRect tabs = FindLayoutItem("PageControl")->rect;
    const LayoutRect page = FindLayoutItem("TerminalsPage")->rect;
    // The window position adds each container's origin: PageControl's origin plus TerminalsPage's
    // origin plus S1's own offset of 16,12. The size of 44 by 62 is unchanged.
    EXPECT_EQ(ClientRectOf(*s1), (LayoutRect{tabs.x + page.x + 16, tabs.y + page.y + 12, 44, 62}));
}

TEST(WindowLayout, SiblingControlsDoNotOverlap) {
    // Pictures that take turns (the boards, the connector cover, the lower area's
    // views) share their place by design; everything else has its own.
    const std::set<std::string> shared = {"USA_Term",    "EuroTerminal", "RJ45_OPEN", "RJ45_CLOSED",
                                          "Shape8",      "Shape9",       "Connector", "FacePlate",
                                          "StatusLabel", "InfoLabel"};
    const auto& rows = MainWindowLayout();
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const LayoutItem& a = rows[i];
            const LayoutItem& b = rows[j];
            // Only rows with the same parent are compared. Pages are skipped because all pages of
            // one tab control fill the same area; by the parent rule, a Page's siblings are Pages
            // too.
            if (std::string(a.parent) != b.parent || shared.count(a.name) || shared.count(b.name) ||
                a.kind == LayoutKind::Page)
                continue;
            const LayoutRect& r = a.rect;
            const LayoutRect& s = b.rect;
            // Rectangles that only share an edge count as apart, for example x 0 to 10 next to x
            // 10 to 20.
            const bool apart =
                r.x + r.w <= s.x || s.x + s.w <= r.x || r.y + r.h <= s.y || s.y + s.h <= r.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

TEST(WindowLayout, EveryControlOfTheFormHasARow) {
    FormControls f;
    // Pointers to the name strings are gathered from the form's groups and single members, so one
    // loop can check them all.
    std::vector<const std::string*> names;
    for (auto* c : f.Digits()) names.push_back(&c->name);
    for (auto* c : f.Points()) names.push_back(&c->name);
    for (auto* c : f.Inputs()) names.push_back(&c->name);
    for (const Lamp* l : {&f.ALMLED, &f.REVLED, &f.FOUTLED, &f.DRVLED, &f.RUNLED,
                          &f.LOCAL_REMOTE_LED, &f.MA, &f.MB, &f.P1, &f.P2})
        names.push_back(&l->name);
    // InfoMainLabel is not drawn: the refresh only sets its visible flag.
    for (const Label* l : {&f.StatusLabel, &f.InfoLabel, &f.Output_current2, &f.STATUSPANEL4})
        names.push_back(&l->name);
    for (const Switch* s : {&f.MainPower, &f.BASEBLOCK_EXT}) names.push_back(&s->name);
    for (const Readout* r : {&f.AMOUTPUT, &f.MPOUTPUT, &f.RPM}) names.push_back(&r->name);
    for (const Knob* k : {&f.A1POT, &f.A2POT, &f.RPINPUT, &f.MotorCurrent, &f.MotorTorque})
        names.push_back(&k->name);
    for (const ComboBox* c : {&f.Fault_List, &f.Alarm_List, &f.Opr_Alarm_List, &f.Autotune_Fault})
        names.push_back(&c->name);
    for (const Picture* p : {&f.USA_Term, &f.EuroTerminal, &f.RJ45_OPEN, &f.RJ45_CLOSED,
                             &f.Connector, &f.FacePlate, &f.Shape8, &f.Shape9})
        names.push_back(&p->name);
    for (const Link* l : {&f.URL, &f.URL1, &f.URL2, &f.URL3, &f.URL4, &f.URL5, &f.PDFLINK})
        names.push_back(&l->name);
    names.push_back(&f.TerminalVersion.name);
    names.push_back(&f.MOTOR.name);
    // A null result means the control would have no place in any front end.
    for (const std::string* n : names) EXPECT_NE(FindLayoutItem(*n), nullptr) << *n;
    // Keys and buttons have no plain object: their handlers are the logic's.
    for (const char* n :
         {"EscKey", "LeftKey", "EnterKey", "UpKey", "Downkey", "RunKey", "StopKey", "LOREKEY",
          "FaultButton", "AlarmButton", "OprAlarmButton", "AutotuneButton", "BitBtn6"})
        EXPECT_NE(FindLayoutItem(n), nullptr) << n;
}

// Every front end takes its tips from one table: a control the trainee works
// or reads without a tip would say nothing when pointed at.
TEST(WindowLayout, EveryControlThatTakesInputOrShowsAStateHasATip) {
    // These kinds are the ones a trainee clicks, drags or reads a state from; containers, pages
    // and plain pictures are left out.
    const std::set<LayoutKind> withTip = {
        LayoutKind::RectLamp, LayoutKind::Key,    LayoutKind::Button,   LayoutKind::Rocker,
        LayoutKind::SwitchLamp, LayoutKind::Toggle, LayoutKind::Knob,   LayoutKind::Slider,
        LayoutKind::Readout,  LayoutKind::SegmentReadout, LayoutKind::Motor, LayoutKind::List,
        LayoutKind::CheckBox, LayoutKind::Icon};
    for (const LayoutItem& item : MainWindowLayout()) {
        if (withTip.count(item.kind)) {
            EXPECT_FALSE(ControlTip(item.name).empty()) << item.name;
        }
    }
    // Beyond being non-empty, one tip is checked word for word, and an unknown name gives an empty
    // tip rather than a fallback.
    EXPECT_EQ(ControlTip("S3"), "Digital input S3: click to close or open");
    EXPECT_TRUE(ControlTip("NoSuchControl").empty());
}

TEST(WindowLayout, PagesCaptionsAndTheMovedStatusPanel) {
    const struct {
        const char* name;
        int page;
    } cases[] = {{"S1", 0},    {"STATUSPANEL4", 0}, {"Fault_List", 1},  {"URL2", 2},
                 {"DIS1", -1}, {"MainPower", -1},   {"PageControl", -1}};
    // TabPageOf gives the page index, 0 for the first page, and gives -1 for rows on no page,
    // including the tab control itself and rows outside it.
    for (const auto& c : cases) EXPECT_EQ(TabPageOf(*FindLayoutItem(c.name)), c.page) << c.name;
    EXPECT_STREQ(FindLayoutItem("BASEBLOCK_EXT")->caption, "Hardwire Baseblock");
    // The two buttons act only while held, and say so.
    for (const char* held : {"AlarmButton", "OprAlarmButton"})
        EXPECT_EQ(std::string(FindLayoutItem(held)->caption).rfind("Hold to ", 0), 0u) << held;
}

TEST(WindowZoom, StepsFromAnyZoomInEffect) {
    const struct {
        double effective;
        int direction;
        int expected;
    } cases[] = {{100, 1, 125},   {125, 1, 150},  {200, 1, 200},  {80, 1, 100},
                 {124.9, 1, 150}, {137, -1, 125}, {100, -1, 100}, {300, -1, 200}};
    // Going up from 100 gives 125, and 200 stays at 200 as the top step. Going down from 100 stays
    // at 100. Values between steps move to the next step in that direction: 80 gives 100, 137
    // gives 125 and 300 gives 200. An effective zoom just under a step, such as 124.9, goes up
    // past that step to 150.
    for (const auto& c : cases)
        EXPECT_EQ(NextZoomStep(c.effective, c.direction), c.expected)
            << c.effective << " " << c.direction;
}

TEST(WindowZoom, TheChoiceIsKeptUnderTheSetupKey) {
    testing::RecordingPlatform store;
    TReg reg{store};
    reg.Path = "SOFTWARE\\Torvane\\QD720\\SETUP";
    // With nothing stored, the setting reads as fitting the window.
    EXPECT_EQ(ReadZoomSetting(reg), kZoomFit);
    WriteZoomSetting(reg, 150);
    EXPECT_EQ(store.store["SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\ZOOM"], "150");
    EXPECT_EQ(ReadZoomSetting(reg), 150);
    // A value no menu item gives reads as fitting the window.
    for (const char* bad : {"90", "-1", "abc", "100000"}) {
        store.store["SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\ZOOM"] = bad;
        EXPECT_EQ(ReadZoomSetting(reg), kZoomFit) << bad;
    }
}

}  // namespace
}  // namespace qd
