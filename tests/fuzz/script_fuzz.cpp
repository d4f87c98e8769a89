// The script runner fed whole scripts: it ends with one of its exit statuses,
// prints only JSON objects of the contract's kinds, and runs the same way twice.
#include <cctype>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "script/Json.h"
#include "platform/headless/ScriptRunner.h"

namespace {

// Simulated time a script may take, so that one input runs in well under a
// second; longer scripts are passed over, refused waits are not counted.
constexpr long long kWaitBudgetMs = 30'000;

bool WithinBudget(const std::string& script) {
    long long total = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string command, ms, extra;
        words >> command >> ms >> extra;
        for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (command != "wait" || !extra.empty() || ms.empty() || ms.size() > 30) continue;
        bool digits = true;
        for (char c : ms) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (!digits) continue;
        const auto first = ms.find_first_not_of('0');
        if (first == std::string::npos) continue;
        if (ms.size() - first > 9) continue;  // refused as too long
        const long long v = std::stoll(ms.substr(first));
        if (v > 86'400'000) continue;
        total += v;
        if (total > kWaitBudgetMs) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (!WithinBudget(script)) return 0;
    static const std::string program = "/tmp/qd720-fuzz/qd720-script";

    std::istringstream in1(script);
    std::ostringstream out1;
    const int status = qd::headless::RunScript(in1, out1, program);
    FUZZ_CHECK(status >= 0 && status <= 3);

    static const std::set<std::string> kinds = {"snapshot", "value",         "items", "message",
                                                "dialog",   "expect-failed", "error", "fatal"};
    std::istringstream lines(out1.str());
    std::string line, last;
    for (; std::getline(lines, line); last = line) {
        const auto j = qd::script::Json::parse(line, nullptr, false);
        FUZZ_CHECK(j.is_object());
        const auto type = j.find("type");
        FUZZ_CHECK(type != j.end() && type->is_string() && kinds.count(type->get<std::string>()));
        FUZZ_CHECK(*type != "error" || j.contains("line"));
    }
    if (status == 2) FUZZ_CHECK(last.rfind(R"({"type":"error",)", 0) == 0);

    std::istringstream in2(script);
    std::ostringstream out2;
    FUZZ_CHECK(qd::headless::RunScript(in2, out2, program) == status);
    FUZZ_CHECK(out2.str() == out1.str());
    return 0;
}
