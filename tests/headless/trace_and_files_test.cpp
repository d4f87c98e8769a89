// The script's trace, save, load and seed commands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/ScriptRunner.h"

namespace qd::headless {
namespace {

// Each run writes its scripts' files into this one folder under the system's temporary directory.
// Each run creates the folder, and nothing here removes it, so files saved by an earlier run may
// still be there.
const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "qd720-trace-test";

// Feeds the script text to RunScript as if it were read from kFolder/qd720-script, stores the exit
// status in status and returns everything the script wrote; the tests below expect 0 for a clean
// run and 2 for a script error.
std::string RunText(const std::string& script, int& status) {
    std::filesystem::create_directories(kFolder);
    std::istringstream in(script);
    std::ostringstream out;
    status = RunScript(in, out, (kFolder / "qd720-script").string());
    return out.str();
}

std::string Path(const char* name) {
    return (kFolder / name).string();
}

TEST(TraceCommandTest, TenSecondRampSampledEveryCycleMatchesTheRampStepByStep) {
    int status = -1;
    // The trace starts after 100 ms and is stopped after one wait of 10000 ms; the wait 500 after
    // the stop checks that nothing more is recorded.
    RunText(
        "set B1-01 0\nset D1-01 60\nset C1-01 10\nset H1-01 64\npower on\nwait 100\n"
        "trace start outputFrequency S1\nswitch S1 on\nwait 10000\ntrace stop\nwait 500\n"
        "trace save " +
            Path("ramp.csv") + "\n",
        status);
    ASSERT_EQ(status, 0);
    std::ifstream csv(Path("ramp.csv"));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "t (ms),outputFrequency (Hz),S1");
    std::vector<std::pair<long, double>> rows;
    while (std::getline(csv, line)) {
        long t = 0;
        double hz = 0;
        int s1 = 0;
        // Each data row must hold the time, the frequency and the S1 state; S1 is read only so
        // that the count of three fields can be checked.
        ASSERT_EQ(std::sscanf(line.c_str(), "%ld,%lf,%d", &t, &hz, &s1), 3) << line;
        rows.emplace_back(t, hz);
    }
    // One row per 10 ms cycle from the start to the stop, none after it.
    ASSERT_EQ(rows.size(), 1000u);
    // The trace starts at 100 ms and its first sample comes at the end of the first 10 ms cycle,
    // 110 ms; the last is 100 + 10000 = 10100 ms, which gives (10100 − 110) / 10 + 1 = 1000 rows.
    EXPECT_EQ(rows.front().first, 110);
    EXPECT_EQ(rows.back().first, 10100);
    // The minimum-frequency start, then 0.12 Hz every second cycle (one ramp
    // tick per 20 ms) until 60 Hz after 9.75 s.
    int steps = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first - rows[i - 1].first, 10);
        const double d = rows[i].second - rows[i - 1].second;
        // Steps taken while the previous sample is below 1 Hz are skipped, so the jump from
        // standstill to the starting frequency is not held to the 0.12 Hz rule.
        if (rows[i - 1].second < 1.0) continue;  // standstill to E1-09
        // Each step must be flat (a cycle between two ramp ticks), one full 0.12 Hz tick, or the
        // last step, which may be shorter and lands on 60 Hz.
        EXPECT_TRUE(std::fabs(d) < 1e-3 || std::fabs(d - 0.12) < 1e-3 ||
                    std::fabs(rows[i].second - 60) < 1e-3)
            << "at " << rows[i].first << " ms: " << rows[i - 1].second << " -> " << rows[i].second;
        steps += std::fabs(d - 0.12) < 1e-3;
    }
    // 9.75 s of 20 ms ticks is 487.5 ticks, so 487 full steps add 58.44 Hz above the start; the
    // tolerance of one allows for where a tick falls between the 10 ms samples.
    EXPECT_NEAR(steps, 487, 1);
    EXPECT_DOUBLE_EQ(rows.back().second, 60);
}

TEST(TraceCommandTest, BadTraceAndFileCommandsAreScriptErrors) {
    // The fourth line of this file holds a C1-02 value that is not a number. The file is written
    // fresh each time the test runs.
    std::ofstream(Path("bad.qdp")) << "QD720 parameter set 1\ncontrol-method 0\nC1-01 5\nC1-02 x\n";
    struct Case {
        std::string script, error;
    };
    const Case cases[] = {
        {"trace start speed\n", "no trace channel speed"},
        {"trace\n", "expected trace start [CHANNEL...], trace stop or trace save FILE"},
        {"seed -1\n", "not a seed from 0 to 4294967295: -1"},
        {"set C1-01 7\nload " + Path("bad.qdp") + "\n",
         Path("bad.qdp") + ": line 4: C1-02: \\\"x\\\" is not a number"},
        {"load " + Path("none.qdp") + "\n", Path("none.qdp") + ": The file cannot be opened."},
        {"set B1-01 0\nset D1-01 5\nset H1-01 64\npower on\nswitch S1 on\nwait 100\nload " +
             Path("bad.qdp") + "\n",
         Path("bad.qdp") +
             ": Parameters cannot be loaded while the drive is running. Stop the drive first."},
    };
    for (const Case& c : cases) {
        int status = -1;
        const std::string out = RunText(c.script, status);
        EXPECT_EQ(status, 2) << c.script;
        // The error is matched as a JSON text field, so quotes inside it appear escaped, as in the
        // C1-02 case.
        EXPECT_NE(out.find("\"text\":\"" + c.error + "\""), std::string::npos) << out;
    }
    // The refused file left C1-01 as it was.
    int status = -1;
    // These are two separate runs with their outputs joined. The get in the second run must report
    // 10, which is neither the file's 5 nor the 7 set in the first run; status ends up holding the
    // second run's status and is not checked.
    const std::string out = RunText("set C1-01 7\nload " + Path("bad.qdp") + "\n", status) +
                            RunText("get C1-01\n", status);
    EXPECT_NE(out.find("\"value\":10"), std::string::npos) << out;
}

TEST(TraceCommandTest, SeedPinsTheNoiseOfTheDcBusMonitor) {
    int a = -1, b = -1;
    const std::string script =
        "seed 77\npower on\nwait 5000\nmonitor U1-07\nwait 1000\nmonitor U1-07\n";
    // Both runs read U1-07 twice, one second apart, so equal output means the seed makes the noise
    // in those readings repeat; only the first run's status is checked.
    EXPECT_EQ(RunText(script, a), RunText(script, b));
    EXPECT_EQ(a, 0);
}

}  // namespace
}  // namespace qd::headless
