// The settings values the program reads, each line of the input one value in
// the order of kValues (fewer lines: the rest absent). Start-up reads them all
// and must neither stop nor change a value the user did not change; the
// conversions of the settings component must hold for every text.
#include <climits>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "app/QD720SIM.h"
#include "app/Registry.h"
#include "app/SimForm.h"
#include "app/Utf8.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

const char* const kValues[] = {"PRG\\L30",         "PRG\\L2",    "PRG\\T01",    "PRG\\VY2",
                               "PROGRAM\\VERSION", "PROXY\\USE", "PROXY\\ADDR", "PROXY\\PORT",
                               "PROXY\\UN",        "PROXY\\PW"};

// What a stored integer may look like: an optional sign and decimal digits.
bool IsIntegerText(const std::string& t) {
    size_t i = t.size() > 0 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

void CheckConversions(const std::string& text) {
    int32_t v = 0;
    const bool parsed = qd::ParseStoredInteger(text, v);
    if (!IsIntegerText(text)) {
        FUZZ_CHECK(!parsed);
        return;
    }
    // In range exactly when parsed, and then the same number.
    const std::string digits = text.substr(text[0] == '-' || text[0] == '+' ? 1 : 0);
    const auto first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
    const bool negative = text[0] == '-' && significant != "0";
    const std::string canonical = (negative ? "-" : "") + significant;
    const bool fits = significant.size() < 10 ||
                      (significant.size() == 10 &&
                       (negative ? significant <= "2147483648" : significant <= "2147483647"));
    FUZZ_CHECK(parsed == fits);
    if (parsed) FUZZ_CHECK(std::to_string(v) == canonical);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ostringstream sink;
    qd::headless::HeadlessPlatform platform(sink);
    const std::string base = std::string(qd::kSettingsPath) + "\\";
    std::istringstream lines(input);
    std::string line;
    size_t n = 0;
    for (; n < std::size(kValues) && std::getline(lines, line); ++n) {
        platform.settings.values[base + kValues[n]] = line;
        CheckConversions(line);
    }
    const auto before = platform.settings.values;

    qd::Program program = qd::StartProgram(platform.Services(), "/tmp/qd720-fuzz/qd720sim");
    FUZZ_CHECK(program.form && !platform.fatalStopped);

    // Start-up writes only the last-run version and the first-run flag; every
    // other value the store held stays byte for byte.
    for (const auto& [key, value] : before) {
        if (key == base + "PROGRAM\\VERSION" || key == base + "PRG\\VY2") continue;
        FUZZ_CHECK(platform.settings.values.at(key) == value);
    }
    // The proxy fields show at most 60 characters, never part of one.
    const qd::TProxyForm& proxy = program.form->updateWindows.proxy;
    for (const qd::EditField* f :
         {&proxy.ProxyAddress, &proxy.ProxyUsername, &proxy.ProxyPassword}) {
        FUZZ_CHECK(qd::CharacterCount(f->text) <= 60);
        const auto it = before.find(base + "PROXY\\" +
                                    (f == &proxy.ProxyAddress    ? "ADDR"
                                     : f == &proxy.ProxyUsername ? "UN"
                                                                 : "PW"));
        if (it != before.end()) FUZZ_CHECK(it->second.rfind(f->text, 0) == 0);
        if (it != before.end() && qd::IsCleanUtf8Text(it->second))
            FUZZ_CHECK(qd::IsCleanUtf8Text(f->text));
    }
    FUZZ_CHECK(proxy.PortValue() >= 0 && proxy.PortValue() <= qd::kMaxProxyPort);
    return 0;
}
