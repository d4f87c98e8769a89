// The browser build's binding, natively: what the page sends by name reaches
// the simulator, what it reads is the simulator's, and nothing the page sends
// can break it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <fstream>
#include <string>

#include "platform/web/WebSimulator.h"

namespace qd::web {
namespace {

using script::Json;
namespace fs = std::filesystem;

// A program folder with the shipped lessons and pages, fresh for each test.
class WebSimulatorTest : public ::testing::Test {
protected:
    // Each test gets its own folder under the system temp directory, named after the test, so no
    // test sees lessons, pages or files that another test wrote.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("qd720-web-" + std::string(::testing::UnitTest::GetInstance()
                                                  ->current_test_info()
                                                  ->name()));
        // Clearing first removes anything an earlier run left behind; copy_file with default
        // options reports an error when the target already exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "lessons");
        // Every lesson file and both RTF pages are copied from the source tree, so the simulator
        // reads the shipped files and never the originals.
        const fs::path source = QD720_SOURCE_DIR;
        for (const auto& e : fs::directory_iterator(source / "lessons"))
            fs::copy_file(e.path(), folder_ / "lessons" / e.path().filename());
        for (const char* page : {"QD720SIM_INF.RTF", "QD720SIM_REV.RTF"})
            fs::copy_file(source / "docs" / page, folder_ / page);
        // The simulator is built only after the folder is filled, because it is handed that
        // folder's path.
        sim_ = std::make_unique<WebSimulator>(folder_.string());
    }
    // The simulator is released before its folder is deleted, the reverse of the order SetUp made
    // them in.
    void TearDown() override {
        sim_.reset();
        fs::remove_all(folder_);
    }
    // The simulator's JSON text is parsed again on each call, so each read reflects the simulator
    // at that moment.
    Json State() const { return Json::parse(sim_->state()); }
    // Joins the glyphs of DIS1 to DIS5 from left to right, so a whole display can be compared as
    // one string such as "F 000".
    std::string Glyphs() const {
        std::string text;
        for (const char* d : {"DIS1", "DIS2", "DIS3", "DIS4", "DIS5"})
            text += State()["digits"][d]["glyph"].get<std::string>();
        return text;
    }
    // The tests below expect each read to return only events queued since the previous read; after
    // a window closes, the new window is element 0.
    Json Events() const { return Json::parse(sim_->events()); }

    fs::path folder_;
    std::unique_ptr<WebSimulator> sim_;
};

TEST_F(WebSimulatorTest, LayoutLeavesOutTheUpdateCheckAndNamesEveryControl) {
    const Json layout = Json::parse(sim_->layout());
    EXPECT_EQ(layout["width"], 1024);
    // The seven-segment readouts draw through the display's font.
    EXPECT_EQ(layout["font"]["8"], 127);
    EXPECT_EQ(layout["font"]["-"], 64);
    std::set<std::string> names;
    for (const Json& row : layout["rows"]) names.insert(row["name"].get<std::string>());
    for (const char* gone : {"URL3", "URL3Icon", "URL3Text", "STATUSPANEL4"})
        EXPECT_FALSE(names.count(gone)) << gone;
    // Every control the page can work has its row, so the page can place it.
    const Json controls = Json::parse(sim_->controls());
    // A control the page can work but has no row for could never be placed on the page.
    for (const auto& [name, control] : controls.items())
        EXPECT_TRUE(names.count(name)) << name;
    // The Help tab's captions are the shell's.
    for (const Json& row : layout["rows"]) {
        if (row["name"] == "URL2") {
            EXPECT_EQ(row["caption"], "Program Help");
        }
    }
}

TEST_F(WebSimulatorTest, PowerKeysAndTheFirstStartWindow) {
    ASSERT_TRUE(sim_->setSwitch("MainPower", true));
    // advanceTo takes an absolute time in milliseconds, not a step; 3000 ms after power on the
    // display reads "F 000".
    sim_->advanceTo(3000);
    EXPECT_EQ(Glyphs(), "F 000");
    EXPECT_TRUE(State()["lamps"]["DRVLED"].get<bool>());
    // A first visit shows the simulator information; hiding it is remembered.
    const Json events = Events();
    // Exactly one window opens on a first visit.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "TSimInformation");
    EXPECT_NE(events[0]["html"].get<std::string>().find("<span"), std::string::npos);
    // Closing with hide set stores "0" under L30.
    sim_->closeWindow("TSimInformation", R"({"hide":true})");
    std::string stored;
    EXPECT_TRUE(sim_->platform().settings.Read(
        std::string(kSettingsPath) + "\\PRG\\L30", stored));
    EXPECT_EQ(stored, "0");

    ASSERT_TRUE(sim_->click("UpKey"));
    // 200 ms after the Up key the display shows "  For".
    sim_->advanceTo(3200);
    EXPECT_EQ(Glyphs(), "  For");
    EXPECT_GE(sim_->nextDue(), sim_->now());
}

TEST_F(WebSimulatorTest, WhatThePageSendsIsCheckedBeforeItActs) {
    EXPECT_FALSE(sim_->click("NoSuchKey"));
    EXPECT_FALSE(sim_->click("MainPower"));     // a switch, not a click
    EXPECT_FALSE(sim_->press("FaultButton"));   // a click, not a hold
    EXPECT_FALSE(sim_->setSwitch("A1POT", true));
    // Indexes below zero or past the end of the list are refused.
    EXPECT_FALSE(sim_->select("Fault_List", -1));
    EXPECT_FALSE(sim_->select("Fault_List", 100000));
    EXPECT_TRUE(sim_->setKnob("A1POT", 99));  // held at the end of the scale
    EXPECT_EQ(State()["knobs"]["A1POT"]["position"], 10);
    // A NaN position is refused, and the clamped position of 10 stays.
    EXPECT_FALSE(sim_->setKnob("A1POT", std::nan("")));
    EXPECT_EQ(State()["knobs"]["A1POT"]["position"], 10);
    // Malformed JSON and a wrong value type ("yes" where true is expected) are both ignored, and
    // neither opens a window.
    sim_->closeWindow("TSimInformation", "{not json");
    sim_->closeWindow("TAboutBox", R"({"revisionHistory":"yes"})");
    EXPECT_TRUE(Events().empty());
    // The clock never runs backwards.
    sim_->advanceTo(500);
    sim_->advanceTo(100);
    EXPECT_EQ(sim_->now(), 500);
}

TEST_F(WebSimulatorTest, DocumentsOpenBesideThePage) {
    // Three clicks queue three events in click order: a document to open, a help page, and the
    // About window.
    ASSERT_TRUE(sim_->click("URL1Icon"));
    ASSERT_TRUE(sim_->click("HelpClick"));
    ASSERT_TRUE(sim_->click("btnAboutUsClick"));
    const Json events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], Json({{"type", "open"}, {"target", "DOCQ482157300.PDF"}}));
    EXPECT_EQ(events[1], Json({{"type", "help"}, {"page", "help/Welcome.html"}}));
    EXPECT_EQ(events[2]["name"], "TAboutBox");
    // Asking for the revision history when About closes opens TREVHIS1.
    sim_->closeWindow("TAboutBox", R"({"revisionHistory":true})");
    EXPECT_EQ(Events()[0]["name"], "TREVHIS1");
    // Nothing names a file outside the page's folder.
    EXPECT_FALSE(sim_->platform().Open("../../etc/passwd"));
    EXPECT_FALSE(sim_->platform().Open("javascript:alert(1)"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(WebSimulatorTest, ProgramSetupKeepsOnlyTheStartUpChoices) {
    ASSERT_TRUE(sim_->click("dxBarButton2Click"));
    const Json window = Events().at(0);
    EXPECT_EQ(window["name"], "TPSetup");
    // Only two start-up choices remain.
    ASSERT_EQ(window["choices"].size(), 2u);  // no update check on the web
    EXPECT_EQ(window["choices"][1]["caption"], "Alternate Terminal Board");
    EXPECT_EQ(window["accept"], "Accept");
    // Cancel changes nothing; Accept stores and shows the board at once.
    sim_->closeWindow("TPSetup", R"({"L3":true})");
    EXPECT_FALSE(State()["checks"]["TerminalVersion"].get<bool>());
    // Accepting stores T01 as "1", shows the alternate board at once and records it.
    sim_->closeWindow("TPSetup", R"({"accept":true,"L1":false,"L3":true})");
    EXPECT_TRUE(State()["checks"]["TerminalVersion"].get<bool>());
    EXPECT_TRUE(State()["pictures"]["EuroTerminal"].get<bool>());
    std::string stored;
    sim_->platform().settings.Read(std::string(kSettingsPath) + "\\PRG\\T01", stored);
    EXPECT_EQ(stored, "1");
    EXPECT_NE(sim_->recording().find("board alternate"), std::string::npos);
}

TEST_F(WebSimulatorTest, FaultFromItsListAndReset) {
    sim_->setSwitch("MainPower", true);
    sim_->advanceTo(1000);
    const Json items = Json::parse(sim_->items("Fault_List"));
    // More than three entries makes index 2 a real fault.
    ASSERT_GT(items.size(), 3u);
    ASSERT_TRUE(sim_->select("Fault_List", 2));
    ASSERT_TRUE(sim_->click("FaultButton"));
    sim_->advanceTo(1500);
    EXPECT_TRUE(State()["lamps"]["ALMLED"].get<bool>());
    // The Left key resets the fault, which clears the alarm lamp and returns the display to "F
    // 000".
    ASSERT_TRUE(sim_->click("LeftKey"));
    sim_->advanceTo(2000);
    EXPECT_FALSE(State()["lamps"]["ALMLED"].get<bool>());
    EXPECT_EQ(Glyphs(), "F 000");
}

TEST_F(WebSimulatorTest, LessonTicksItsTasksAndRecordsTheAttempt) {
    const Json list = Json::parse(sim_->lessons());
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0]["file"], "01-keypad-modes.lesson");
    // A lesson path that leaves the lessons folder is refused; a non-empty return is an error
    // text.
    EXPECT_NE(sim_->openLesson("../QD720SIM_INF.RTF"), "");
    EXPECT_NE(sim_->openLessonText("not a lesson"), "");
    // Failed opens leave no lesson open.
    EXPECT_FALSE(Json::parse(sim_->lesson())["open"].get<bool>());

    // An empty return means the lesson opened.
    ASSERT_EQ(sim_->openLesson("01-keypad-modes.lesson"), "");
    // Because advanceTo is absolute, the lesson's one-second wait is measured from the current
    // time.
    const double start = sim_->now();
    Json lesson = Json::parse(sim_->lesson());
    EXPECT_EQ(lesson["current"], 0);
    EXPECT_FALSE(lesson["tasks"][0]["done"].get<bool>());
    EXPECT_EQ(lesson["tasks"][0]["goals"][0]["text"], "Operator state is 0");

    sim_->setSwitch("MainPower", true);
    sim_->advanceTo(start + 1000);
    lesson = Json::parse(sim_->lesson());
    EXPECT_TRUE(lesson["tasks"][0]["done"].get<bool>());
    EXPECT_EQ(lesson["current"], 1);
    EXPECT_NE(sim_->recording().find("power on"), std::string::npos);

    // A restart goes back to the first task, but fails once the lesson is closed.
    EXPECT_EQ(sim_->restartLesson(), "");
    EXPECT_EQ(Json::parse(sim_->lesson())["current"], 0);
    sim_->closeLesson();
    EXPECT_NE(sim_->restartLesson(), "");
}

TEST_F(WebSimulatorTest, ParameterSetsCrossAsText) {
    const std::string text = sim_->saveParameters(false);
    // rfind from position 0 tests that the text begins with the header line.
    EXPECT_EQ(text.rfind("QD720 parameter set 1", 0), 0u);
    // Saved text loads back without error, and text without the header is rejected.
    EXPECT_EQ(sim_->loadParameters(text), "");
    EXPECT_NE(sim_->loadParameters("garbage\n"), "");
}

}  // namespace
}  // namespace qd::web
