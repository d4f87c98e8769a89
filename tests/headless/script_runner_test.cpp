/*
 * Tests for the headless script runner and its JSON and snapshot helpers. RunLines feeds a script
 * to RunScript, with a program path inside a temporary folder, and splits what it prints into
 * lines. The tests compare those lines with the JSON objects they expect. The cases cover the
 * snapshot's fields, parameter and list lookups, failed expects, script errors and the line they
 * name, wait timing, segment glyphs, number formatting, the reading of expect values, and the
 * limits on a line, a nesting and a wait.
 */
#include "platform/headless/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "script/Json.h"
#include "script/Snapshot.h"

namespace qd::headless {
using namespace qd::script;
namespace {

// status stays -1 until RunScript's result is stored. lines holds each output line without its
// newline.
struct RunResult {
    int status = -1;
    std::vector<std::string> lines;
};

RunResult RunLines(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    // The folder is created on every call; create_directories does nothing when it already exists.
    const auto folder = std::filesystem::temp_directory_path() / "qd720-script-test";
    std::filesystem::create_directories(folder);
    RunResult r;
    r.status = RunScript(in, out, (folder / "qd720-script").string());
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
    return r;
}

// Only the presence of each key as a substring is checked, not their order. The few keys given
// with values pin a fresh run: t 0, activeColumn 1 and lastInitialisation 2220.
TEST(ScriptRunnerTest, ASnapshotHasEveryFieldOfTheContract) {
    const RunResult r = RunLines("show\n");
    ASSERT_EQ(r.status, kScriptPassed);
    ASSERT_EQ(r.lines.size(), 1u);
    const std::string& s = r.lines[0];
    for (const char* field :
         {"\"type\":\"snapshot\"", "\"t\":0", "\"state\":", "\"segments\":[", "\"dark\":[",
          "\"points\":[", "\"blink\":[", "\"display\":", "\"text\":", "\"lamps\":{\"ALM\":",
          "\"REV\":", "\"DRV\":", "\"FOUT\":", "\"RUN\":", "\"LORE\":", "\"status\":",
          "\"info\":", "\"current2\":", "\"outputs\":{\"MA\":", "\"MB\":", "\"P1\":", "\"P2\":",
          "\"AM\":", "\"MP\":", "\"AMpowered\":", "\"MPpowered\":", "\"RPM\":", "\"fan\":",
          "\"editValue\":", "\"digitCursor\":", "\"keyLock\":", "\"verifyCount\":",
          "\"outputFrequency\":", "\"frequencyReference\":", "\"motorFrequency\":",
          "\"outputCurrent\":", "\"outputVoltage\":", "\"outputTorque\":",
          "\"overloadEstimate\":", "\"runningForward\":", "\"runningReverse\":",
          "\"runFlashing\":", "\"runBlocked\":", "\"localMode\":", "\"reverseSelected\":",
          "\"faultLatched\":", "\"faultShown\":", "\"errorState\":", "\"errorIndex\":",
          "\"alarmActive\":", "\"alarmShowRequest\":", "\"activeColumn\":1",
          "\"lastInitialisation\":2220"})
        EXPECT_NE(s.find(field), std::string::npos) << field;
}

TEST(ScriptRunnerTest, LooksUpParametersMonitorsAndLists) {
    const RunResult r = RunLines(
        "get E1-04\n"
        "get b8-19   # exists, but is never offered\n"
        "set H1-03 20\n"
        "get H1-03\n"
        "monitor U1-15\n"
        "items FAULT\n");
    ASSERT_EQ(r.status, kScriptPassed);
    // Six commands print five lines because set prints nothing. b8-19 is echoed upper-cased as
    // B8-19, and monitor U1-15 reports found false.
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[0], R"({"type":"value","code":"E1-04","found":true,"value":60})");
    EXPECT_EQ(r.lines[1], R"({"type":"value","code":"B8-19","found":false,"value":0})");
    EXPECT_EQ(r.lines[2], R"({"type":"value","code":"H1-03","found":true,"value":20,)"
                          R"x("text":"14 Fault reset (Reset when turned ON)"})x");
    EXPECT_EQ(r.lines[3], R"({"type":"value","code":"U1-15","found":false,"value":0})");
    const std::string& line = r.lines[4];
    EXPECT_EQ(line.rfind(R"({"type":"items","list":"FAULT","items":["bUS, Option Communication Error",)", 0), 0u);
    EXPECT_NE(line.find(R"("CPF25, ")"), std::string::npos);
    // The list is only spot-checked by its first entry and one other; the even quote count is a
    // coarse check on the whole line.
    EXPECT_EQ(std::count(line.begin(), line.end(), '"') % 2, 0);
}

TEST(ScriptRunnerTest, ExpectReportsAMismatchAndTheRunEndsWithStatusOne) {
    const RunResult r = RunLines(
        "expect activeColumn 1\n"
        "expect lamps.RUN 1\n"
        "expect outputFrequency 0.0004\n"
        "expect outputFrequency 0.4 0.5\n"
        "expect segments [0,0,0,0,0]\n");
    EXPECT_EQ(r.status, kExpectFailed);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0],
              R"({"type":"expect-failed","line":2,"field":"lamps.RUN","expected":1,"actual":0})");
}

// Line numbers count from 1 and include blank and comment lines, as the 3 of the fourth case
// shows. Output printed before the error, such as a show, is allowed, so only the last line is
// checked.
TEST(ScriptRunnerTest, AScriptErrorStopsTheRunWithStatusTwo) {
    const struct {
        const char* script;
        int line;
    } cases[] = {
        {"jump 3\n", 1},
        {"show\nknob A1 10.5\nshow\n", 2},  // out of range is an error, not a clamp
        {"slider RP -1\n", 1},
        {"\n# comment\nkey HOME\n", 3},
        {"select FAULT 84\n", 1},
        {"wait -5\n", 1},
        {"expect nosuchfield 1\n", 1},
        {"set Z9-99 1\n", 1},
        {"set C1-01 1e39\n", 1},  // no float that large
    };
    for (const auto& c : cases) {
        const RunResult r = RunLines(c.script);
        EXPECT_EQ(r.status, kScriptError) << c.script;
        ASSERT_FALSE(r.lines.empty()) << c.script;
        EXPECT_EQ(r.lines.back().rfind(
                      R"({"type":"error","line":)" + std::to_string(c.line) + ",", 0),
                  0u)
            << c.script << r.lines.back();
    }
}

TEST(ScriptRunnerTest, WaitFiresTimersDueExactlyAtTheEnd) {
    const RunResult r = RunLines("wait 1999\nexpect t 1999\nwait 1\nexpect t 2000\n");
    // A wait of n ms moves t by exactly n, and timers due at the end fire: 1999 plus 1 lands on
    // 2000.
    EXPECT_EQ(r.status, kScriptPassed);
}

TEST(SnapshotTest, SegmentCodesReadAsTheirGlyphs) {
    const struct {
        int code;
        char glyph;
    } cases[] = {{0, ' '},   {63, '0'},  {6, '1'},   {103, '9'}, {119, 'A'}, {124, 'b'},
                 {57, 'C'},  {94, 'd'},  {121, 'E'}, {113, 'F'}, {64, '-'},  {61, 'G'},
                 {118, 'H'}, {115, 'P'}, {84, 'n'},  {92, 'o'},  {28, 'u'},  {80, 'r'},
                 {112, 't'}, {82, 'z'},  {1, '?'},   {127, '8'}};
    // Code 127 lights all seven segments and reads as 8; code 1 has no glyph and reads as '?'.
    for (const auto& c : cases)
        EXPECT_EQ(GlyphOf(static_cast<uint8_t>(c.code)), c.glyph) << c.code;
}

TEST(JsonTest, NumbersHaveAtMostFourDecimals) {
    EXPECT_EQ(FormatNumber(10.0), "10");
    EXPECT_EQ(FormatNumber(0.12f), "0.12");
    // Numbers are rounded to four decimals with trailing zeros dropped. 1.23456 gives 1.2346, and
    // -0.00001 rounds to 0 with no minus sign.
    EXPECT_EQ(FormatNumber(1.23456), "1.2346");
    EXPECT_EQ(FormatNumber(-0.00001), "0");
    // Where a shortest-digits writer gives 771029.3799000001.
    EXPECT_EQ(Dump(Json::array({Num(771029.37988411565), 3u, -2})), "[771029.3799,3,-2]");
    EXPECT_EQ(Quote("a\"b\\c\r"), R"("a\"b\\c\r")");
    // Bytes that are not UTF-8 would make the line no JSON at all.
    EXPECT_EQ(Quote("x\xff"), "\"x\xef\xbf\xbd\"");
}

TEST(JsonTest, ExpectValuesReadAsJsonOrABareWord) {
    const struct {
        const char* text;
        const char* value;  // as dumped; nullptr when refused
        const char* rest;
    } cases[] = {
        {" 12.5 0.1", "12.5", " 0.1"},
        {" F", "\"F\"", ""},
        {" true", "1", ""},
        {R"( "a \"b\" [c]" 2)", R"("a \"b\" [c]")", " 2"},
        {" [1, [true, \"]\"], {\"A\": 2}] x", R"([1,[1,"]"],{"A":2}])", " x"},
        {" [1, 2", nullptr, ""},
        {" [1 2]", nullptr, ""},
        {" \"open", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        Json value;
        std::string rest, error;
        // ParseValue reads one value from the front of the text and leaves the rest, leading space
        // included, in rest. A bare word becomes a string, and true dumps as 1. An unclosed array
        // or string, two values without a comma, or empty text is refused with an error.
        const bool ok = ParseValue(c.text, value, rest, error);
        EXPECT_EQ(ok, c.value != nullptr) << c.text;
        if (ok) {
            EXPECT_EQ(Dump(value), c.value) << c.text;
            EXPECT_EQ(rest, c.rest) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

// The limits of a line, of an `expect` value's nesting and of a wait. Each was
// a crash or a hang: a value of 30 000 brackets overflowed the stack, and an
// enormous wait never ended.
TEST(ScriptRunnerTest, LimitsOfTheContractAreScriptErrors) {
    // nested(64) is accepted and nested(65) refused, so 64 is the deepest nesting allowed.
    auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') +
               std::string(static_cast<size_t>(depth), ']');
    };
    std::string e;
    // e is 65 536 two-byte characters. With the '#', the line from e.substr(2) has 65 536
    // characters and passes, while the line from e has 65 537 and fails, so the limit counts
    // characters, not bytes.
    for (int i = 0; i < 65536; ++i) e += "\xc3\xa9";  // characters, not bytes
    const struct {
        std::string script;
        // A case with 0 only checks that the run did not end with kScriptError.
        int errorLine;  // 0: no error
    } cases[] = {
        {"show\nexpect state " + std::string(30000, '[') + "\n", 2},
        {"expect state " + nested(64) + "\n", 0},
        {"expect state " + nested(65) + "\n", 1},
        {"expect state [\"" + std::string(200, '[') + "\"]\n", 0},  // inside a text
        {"wait 999999999999999\n", 1},
        {"wait 86400001\n", 1},
        {"wait 00000000000000000010\nexpect t 10\n", 0},
        {"#" + std::string(65535, 'x') + "\r\nshow\n", 0},
        {"show\n#" + std::string(65536, 'x') + "\n", 2},
        {"#" + e.substr(2) + "\n", 0},
        {"#" + e + "\n", 1},
        {"#" + std::string(1 << 24, 'x'), 1},  // no line end at all
    };
    // The \r before \n is not counted: '#' plus 65 535 x passes, while '#' plus 65 536 x fails. A
    // wait above 86 400 000 ms is refused, and leading zeros are dropped, so 00000000000000000010
    // is 10 ms.
    for (const auto& c : cases) {
        const RunResult r = RunLines(c.script);
        // Only the first 40 characters label a failure, since some of these scripts are megabytes
        // long.
        const std::string what = c.script.substr(0, 40);
        if (c.errorLine == 0) {
            EXPECT_NE(r.status, kScriptError) << what;
            continue;
        }
        EXPECT_EQ(r.status, kScriptError) << what;
        ASSERT_FALSE(r.lines.empty()) << what;
        EXPECT_EQ(r.lines.back().rfind(
                      R"({"type":"error","line":)" + std::to_string(c.errorLine) + ",", 0),
                  0u)
            << what << " " << r.lines.back().substr(0, 200);
    }
}

TEST(ScriptRunnerTest, EveryLineIsAJsonObjectWhateverTheScriptHolds) {
    const RunResult r = RunLines(
        "expect display \"\xff\"\n"
        "expect state [1,\"\x80\"]\n"
        "key \xc3\x28\n");
    // Every output line must still parse as a JSON object even though the input holds invalid
    // UTF-8, and the run ends with a script error.
    EXPECT_EQ(r.status, kScriptError);
    ASSERT_FALSE(r.lines.empty());
    for (const std::string& line : r.lines) {
        const Json j = Json::parse(line, nullptr, false);
        EXPECT_TRUE(j.is_object()) << line;
    }
}

}  // namespace
}  // namespace qd::headless
