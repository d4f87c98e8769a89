// Program setup, proxy settings, the first-run question and the update panel,
// against the recording platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/QD720SIM.h"
#include "support/RecordingPlatform.h"

namespace qd {
namespace {

using testing::RecordingPlatform;

// Every store key is this prefix joined with a relative key; the prefix ends in a backslash, so
// "PRG\\L2" becomes kBase + "PRG\\L2".
const std::string kBase = "SOFTWARE\\Torvane\\QD720\\SETUP\\";

// Each call makes sure the shared temporary directory exists and returns the "qd720sim" path
// inside it, which every start in these tests is given.
std::string Folder() {
    const auto dir = std::filesystem::temp_directory_path() / "qd720-update-windows";
    std::filesystem::create_directories(dir);
    return (dir / "qd720sim").string();
}

// Seeds the recording platform before StartProgram runs, because startup reads the store. With
// returning false the store stays empty and the first-run question is asked. With updates true, L2
// is stored as "1", so startup arms the silent update check.
struct Started {
    RecordingPlatform p;
    Program program;
    explicit Started(bool returning = true, bool updates = false) {
        if (returning) p.SeedReturningUser();
        if (updates) p.store[kBase + "PRG\\L2"] = "1";
        program = StartProgram(p.services, Folder());
    }
    TSimForm& f() { return *program.form; }
    // The store's operator[] inserts a missing key as an empty string, so a key never written
    // reads as "".
    std::string stored(const std::string& key) { return p.store[kBase + key]; }
};

// On first run the question is shown modally, but nothing is pressed. So the flag stays false, VY2
// is stored as "0", the panel stays hidden and the start timer is never armed.
TEST(UpdateWindowsTest, FirstRunWithTheDefaultNoStoresFalseAndRunsNoCheck) {
    Started s(false);
    TSimForm& f = s.f();
    EXPECT_TRUE(std::find(s.p.events.begin(), s.p.events.end(), "modal TAutoUpdateSelection") !=
                s.p.events.end());
    // The recording window system shows nothing, so "&Close" was never pressed.
    EXPECT_FALSE(f.updateWindows.autoUpdate);
    EXPECT_EQ(s.stored("PRG\\VY2"), "0");
    EXPECT_FALSE(f.updateCheckEnabled);
    EXPECT_FALSE(f.STATUSPANEL4.visible);
    EXPECT_FALSE(f.CheckUpdateStartTimer.Enabled());

    // Opening the program setup loads its boxes from the store.
    f.dxBarButton2Click();
    // "L2" absent: the box shows ticked, though no check runs.
    EXPECT_TRUE(f.updateWindows.setup.L2.checked);
}

TEST(UpdateWindowsTest, TheQuestionSetsTheFlagAndStoresIt) {
    // A fresh Started is made for each answer, so the no answer and the yes answer each begin from
    // the same stored state.
    for (const bool yes : {false, true}) {
        Started s;
        TSimForm& f = s.f();
        // The flag is set first, so the test can see FormShow clear it before the answer is taken.
        f.updateCheckEnabled = true;
        TAutoUpdateSelection q;
        q.FormShow(f);
        EXPECT_EQ(q.title, "QD720 Programming Simulator");
        EXPECT_FALSE(f.updateCheckEnabled);
        // R2 is the preselected choice when the question is shown.
        EXPECT_TRUE(q.R2.checked);
        q.Select(yes);
        q.CloseClick(f);
        EXPECT_EQ(f.updateCheckEnabled, yes);
        // The answer is stored under L2 as "1" or "0", the same key the program setup's L2 box
        // uses.
        EXPECT_EQ(s.stored("PRG\\L2"), yes ? "1" : "0");
    }
}

TEST(UpdateWindowsTest, SilentCheckShowsAFlashingRedPanelOrHidesIt) {
    for (const bool found : {false, true}) {
        // Both flags are set, so startup arms the start timer and shows the panel with its
        // checking text.
        Started s(true, true);
        TSimForm& f = s.f();
        EXPECT_TRUE(f.STATUSPANEL4.visible);
        EXPECT_EQ(f.STATUSPANEL4.text, "Checking for updates...");
        s.p.silentCheckResult = found;
        // manualUpdateCheck is set beforehand so the test can show that the silent check clears
        // it.
        f.updateWindows.manualUpdateCheck = true;
        // Advancing 3000 ms lets the start timer fire once; it is then disabled, so the check runs
        // only once per start.
        f.clock.Advance(3000);
        EXPECT_FALSE(f.CheckUpdateStartTimer.Enabled());
        EXPECT_FALSE(f.updateWindows.manualUpdateCheck);
        EXPECT_EQ(f.STATUSPANEL4.visible, found);
        EXPECT_EQ(f.FlashTimer.Enabled(), found);
        // The silent check goes through the platform's silent path and never counts as an
        // interactive check, whatever it finds.
        EXPECT_EQ(s.p.interactiveChecks, 0);
        if (!found) continue;
        EXPECT_EQ(f.STATUSPANEL4.text, "Update Available");
        EXPECT_EQ(f.STATUSPANEL4.color, "red");
        EXPECT_EQ(f.STATUSPANEL4.hint, "Click here to download update.");
        // Each FlashTimer tick swaps the text between empty and "Update Available", so two ticks
        // bring it back.
        f.FlashTimerTimer();
        EXPECT_EQ(f.STATUSPANEL4.text, "");
        f.FlashTimerTimer();
        EXPECT_EQ(f.STATUSPANEL4.text, "Update Available");

        // Clicking the red panel runs the interactive check once, marks it as manual and hides the
        // panel.
        f.STATUSPANEL4Click();
        EXPECT_EQ(s.p.interactiveChecks, 1);
        EXPECT_TRUE(f.updateWindows.manualUpdateCheck);
        EXPECT_FALSE(f.STATUSPANEL4.visible);
    }
}

TEST(UpdateWindowsTest, StartupHandsTheStoredProxyToTheComponent) {
    RecordingPlatform p;
    p.SeedReturningUser();
    p.store[kBase + "PROXY\\USE"] = "1";
    p.store[kBase + "PROXY\\ADDR"] = "proxy.example";
    p.store[kBase + "PROXY\\PORT"] = "3128";
    p.store[kBase + "PROXY\\UN"] = "anna";
    p.store[kBase + "PROXY\\PW"] = "secret";
    Program program = StartProgram(p.services, Folder());
    // A stored USE of "1" switches the component to the given proxy rather than the system
    // settings, and the stored port text "3128" becomes the number 3128.
    EXPECT_TRUE(p.proxy.useProxy);
    EXPECT_FALSE(p.proxy.useSystemSettings);
    EXPECT_EQ(p.proxy.host, "proxy.example");
    EXPECT_EQ(p.proxy.port, 3128);
    EXPECT_EQ(p.proxy.userName, "anna");
    EXPECT_EQ(p.proxy.password, "secret");
    EXPECT_EQ(program.form->updateWindows.proxy.ProxyPortNumber.text, "3128");

    // First run: the defaults are written back at once.
    RecordingPlatform fresh;
    // A fresh platform with no seed goes down the first-run path: USE "0" and PORT "8080" are
    // written at once, and the component is told to use the system settings with port 8080.
    Program first = StartProgram(fresh.services, Folder());
    EXPECT_EQ(fresh.store[kBase + "PROXY\\USE"], "0");
    EXPECT_EQ(fresh.store[kBase + "PROXY\\PORT"], "8080");
    EXPECT_TRUE(fresh.proxy.useSystemSettings);
    EXPECT_EQ(fresh.proxy.port, 8080);
}

TEST(UpdateWindowsTest, PortFieldTakesDigitsAndIsLimitedWhenLeft) {
    TProxyForm proxy;
    struct Case {
        const char* typed;
        const char* shown;
        const char* left;
    };
    // Each case gives what is typed, what the field shows after typing, and what it shows after it
    // is left. For example, "8a0b8" loses its letters and becomes "808", and "1234567" is cut to
    // five digits, "12345". "32769" is kept while typing and limited to 32768 on leaving, "00080"
    // loses its leading zeros, and an empty field becomes "0".
    const Case cases[] = {
        {"99999", "99999", "32768"},   {"", "", "0"},
        {"32768", "32768", "32768"},   {"32769", "32769", "32768"},
        {"00080", "00080", "80"},      {"8a0b8", "808", "808"},
        {"1234567", "12345", "12345"},
    };
    for (const Case& c : cases) {
        proxy.SetText(proxy.ProxyPortNumber, c.typed);
        EXPECT_EQ(proxy.ProxyPortNumber.text, c.shown) << c.typed;
        proxy.ProxyPortNumberExit();
        EXPECT_EQ(proxy.ProxyPortNumber.text, c.left) << c.typed;
    }
    // Only digits pass the key filter; signs, spaces and backspace are all refused.
    for (char ch : std::string("09")) EXPECT_TRUE(TProxyForm::PortKeyAccepted(ch));
    for (char ch : std::string("a-+ .\b")) EXPECT_FALSE(TProxyForm::PortKeyAccepted(ch));
    // The address field keeps 60 characters, so 80 'x' become 60.
    proxy.SetText(proxy.ProxyAddress, std::string(80, 'x'));
    EXPECT_EQ(proxy.ProxyAddress.text.size(), 60u);
}

// A password of "x" and 40 "é" came back as "x", 29 "é" and U+FFFD after one
// start: the fields were cut to 60 bytes and written back at every start.
TEST(UpdateWindowsTest, StoredProxyTextsSurviveStartsWhole) {
    // Per the comment above, each pair of bytes is one character. So e40 is 40 characters in 80
    // bytes, and e70 is 70 characters in 140 bytes.
    std::string e40, e70;
    for (int i = 0; i < 40; ++i) e40 += "\xc3\xa9";
    for (int i = 0; i < 70; ++i) e70 += "\xc3\xa9";
    RecordingPlatform p;
    p.SeedReturningUser();
    p.store[kBase + "PROXY\\USE"] = "2";  // reads as true
    p.store[kBase + "PROXY\\ADDR"] = e70;
    p.store[kBase + "PROXY\\PORT"] = "092724";  // shown as 92724, limited only when left
    p.store[kBase + "PROXY\\PW"] = "x" + e40;
    // The store is copied before the two starts so the values can be compared afterwards byte for
    // byte.
    const auto before = p.store;
    for (int start = 0; start < 2; ++start) {
        Program program = StartProgram(p.services, Folder());
        const TProxyForm& proxy = program.form->updateWindows.proxy;
        // The password is 41 characters in 81 bytes and comes back whole, because the 60 limit
        // counts characters and it holds fewer than 60.
        EXPECT_EQ(proxy.ProxyPassword.text, "x" + e40);
        EXPECT_EQ(proxy.ProxyAddress.text, e70.substr(0, 120));  // 60 characters shown
        EXPECT_EQ(p.proxy.password, "x" + e40);
        // The program setup's Accept loads and saves again.
        program.form->updateWindows.setup.CtrlOKClick(*program.form);
    }
    // Keys that were never seeded, such as UN, are compared with "", because the store's
    // operator[] turns a missing key into an empty string.
    for (const char* value : {"USE", "ADDR", "PORT", "UN", "PW"})
        EXPECT_EQ(p.store[kBase + "PROXY\\" + value], before.count(kBase + "PROXY\\" + value)
                                                          ? before.at(kBase + "PROXY\\" + value)
                                                          : "")
            << value;

    // A field the user changes is written, and changing it back is written too.
    Program program = StartProgram(p.services, Folder());
    TProxyForm& proxy = program.form->updateWindows.proxy;
    // Two Accepts in a row, each with a changed field, show that a change is written even when it
    // restores the value from before.
    proxy.SetText(proxy.ProxyPassword, "new");
    proxy.CtrlOKClick(*program.form);
    EXPECT_EQ(p.store[kBase + "PROXY\\PW"], "new");
    proxy.SetText(proxy.ProxyPassword, "x" + e40);
    proxy.CtrlOKClick(*program.form);
    EXPECT_EQ(p.store[kBase + "PROXY\\PW"], "x" + e40);
}

TEST(UpdateWindowsTest, FieldsAreCutByCharactersNeverInsideOne) {
    TProxyForm proxy;
    std::string typed = "ab";
    for (int i = 0; i < 70; ++i) typed += "\xe2\x82\xac";  // euro signs, three bytes each
    proxy.SetText(proxy.ProxyUsername, typed);
    // "ab" plus 58 of the three-byte signs makes 60 characters, so the cut keeps 2 + 58 × 3 = 176
    // bytes.
    EXPECT_EQ(proxy.ProxyUsername.text, typed.substr(0, 2 + 58 * 3));
    proxy.SetText(proxy.ProxyPassword, std::string(59, 'p') + "\xf0\x9f\x94\x91!");
    // 59 'p' and one multi-byte character make 60 characters; the trailing '!' would be the 61st
    // and is dropped, while the multi-byte character is kept whole.
    EXPECT_EQ(proxy.ProxyPassword.text, std::string(59, 'p') + "\xf0\x9f\x94\x91");
}

TEST(UpdateWindowsTest, UntickingTheProxyKeepsTheTypedFields) {
    Started s;
    TSimForm& f = s.f();
    TProxyForm& proxy = f.updateWindows.proxy;
    proxy.UseProxy.checked = true;
    proxy.SetText(proxy.ProxyAddress, "10.0.0.1");
    proxy.SetText(proxy.ProxyPortNumber, "99999");  // Accept by accelerator: never left
    proxy.SetText(proxy.ProxyUsername, "anna");
    proxy.SetText(proxy.ProxyPassword, "pw");
    proxy.CtrlOKClick(f);
    // Accept limits the port by itself: 99999 reaches the store and the component as 32768 even
    // though the field was never left.
    EXPECT_EQ(s.stored("PROXY\\PORT"), "32768");
    EXPECT_EQ(s.p.proxy.port, 32768);
    EXPECT_TRUE(s.p.proxy.useProxy);

    proxy.UseProxy.checked = false;
    proxy.CtrlOKClick(f);
    EXPECT_EQ(s.stored("PROXY\\USE"), "0");
    EXPECT_EQ(s.stored("PROXY\\ADDR"), "10.0.0.1");
    EXPECT_EQ(s.stored("PROXY\\UN"), "anna");
    EXPECT_EQ(s.stored("PROXY\\PW"), "pw");
    // With the box unticked, the component gets the system settings, an empty host and user, and
    // the default port 8080. The typed address, user and password stay in the store for the next
    // time the box is ticked.
    EXPECT_TRUE(s.p.proxy.useSystemSettings);
    EXPECT_FALSE(s.p.proxy.useProxy);
    EXPECT_EQ(s.p.proxy.host, "");
    EXPECT_EQ(s.p.proxy.port, 8080);
    EXPECT_EQ(s.p.proxy.userName, "");

    // Cancel keeps what was typed until the next load.
    proxy.SetText(proxy.ProxyAddress, "typed.example");
    // Cancel writes nothing and does not reset the fields.
    proxy.CancelClick();
    EXPECT_EQ(proxy.ProxyAddress.text, "typed.example");
    EXPECT_EQ(s.stored("PROXY\\ADDR"), "10.0.0.1");
    f.updateWindows.setup.CtrlOKClick(f);  // accepting the setup reloads
    EXPECT_EQ(proxy.ProxyAddress.text, "10.0.0.1");
}

TEST(UpdateWindowsTest, ProgramSetupStoresReadsBackAndResetsTheTerminalBoard) {
    Started s;
    TSimForm& f = s.f();
    TPSetup& setup = f.updateWindows.setup;
    // A returning user's store leaves the three program setup boxes unticked.
    f.dxBarButton2Click();
    EXPECT_FALSE(setup.L1.checked);
    EXPECT_FALSE(setup.L2.checked);
    EXPECT_FALSE(setup.L3.checked);

    // Ticked on the main window, then the setup is cancelled: the stored choice wins.
    f.TerminalVersion.checked = true;
    // Ticking on the main window and then opening the setup reloads the stored choice. This
    // unticks the box again and shows USA_Term.
    f.TerminalVersionClick();
    f.dxBarButton2Click();
    EXPECT_FALSE(f.TerminalVersion.checked);
    EXPECT_TRUE(f.USA_Term.visible);

    setup.FormShow(f);
    setup.L1.checked = true;
    setup.L2.checked = true;
    setup.L3.checked = true;
    // With all three ticked, Accept writes "1" under L30, L2 and T01 and sets all three form flags
    // at once.
    setup.CtrlOKClick(f);
    EXPECT_EQ(s.stored("PRG\\L30"), "1");
    EXPECT_EQ(s.stored("PRG\\L2"), "1");
    EXPECT_EQ(s.stored("PRG\\T01"), "1");
    EXPECT_TRUE(f.showSimulatorInformation);
    EXPECT_TRUE(f.updateCheckEnabled);
    EXPECT_TRUE(f.alternateTerminalBoard);
    // The check of this run is neither started nor stopped.
    EXPECT_FALSE(f.CheckUpdateStartTimer.Enabled());

    // Help records an event that names ProgramSetup, and the URL link opens the proxy form as a
    // modal window.
    setup.HelpClick(f);
    EXPECT_NE(s.p.events.back().find("ProgramSetup"), std::string::npos);
    setup.URLClick(f);
    EXPECT_EQ(s.p.events.back(), "modal TProxyForm");
}

}  // namespace
}  // namespace qd
