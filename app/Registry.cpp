/*
 * Backs the settings component with a SettingsStore: a section and a name become one
 * backslash-separated key below Path, and booleans and integers are stored as decimal text. A read
 * that finds no value, or finds text that ParseStoredInteger refuses, returns the caller's
 * default. Writes hand their text to the store and report nothing.
 */
#include "app/Registry.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace qd {

namespace {
// Strips backslashes from both ends of a part and joins it with exactly one separator; an empty or
// all-backslash part adds nothing, so an empty Path gives a key that starts with the section.
void AppendPart(std::string& key, const std::string& part) {
    std::string p = part;
    while (!p.empty() && p.front() == '\\') p.erase(p.begin());
    while (!p.empty() && p.back() == '\\') p.pop_back();
    if (p.empty()) return;
    if (!key.empty() && key.back() != '\\') key += '\\';
    key += p;
}
}  // namespace

bool ParseStoredInteger(const std::string& text, int32_t& value) {
    // strtoll skips any leading white space (a line feed, a vertical tab, not
    // only blanks); a stored number has none.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // The whole text, so a stored NUL does not end the number early.
    if (end == begin || end != begin + text.size() || errno == ERANGE) return false;
    // long long holds whatever strtoll returns, so the narrowing to 32 bits is checked here:
    // "2147483648" is refused.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// A Path of "A\B\", a section of "\Main" and a name of "Width" give "A\B\Main\Width".
std::string TCustomRegistry::KeyOf(const std::string& section, const std::string& name) const {
    std::string key;
    AppendPart(key, Path);
    AppendPart(key, section);
    AppendPart(key, name);
    return key;
}

bool TCustomRegistry::ReadBool(const std::string& section, const std::string& name,
                               bool defaultValue) {
    std::string text;
    int32_t v = 0;
    if (!store_.Read(KeyOf(section, name), text) || !ParseStoredInteger(text, v))
        return defaultValue;
    // Any positive number reads as true, zero and negative numbers read as false, and text that is
    // not an integer gives the default.
    return v > 0;
}

int32_t TCustomRegistry::ReadInteger(const std::string& section, const std::string& name,
                                     int32_t defaultValue) {
    std::string text;
    int32_t v = 0;
    if (!store_.Read(KeyOf(section, name), text) || !ParseStoredInteger(text, v))
        return defaultValue;
    return v;
}

void TCustomRegistry::ReadString(const std::string& section, const std::string& name,
                                 std::string& result, const std::string& defaultValue) {
    // result receives the stored text when the read succeeds, and the default otherwise.
    if (!store_.Read(KeyOf(section, name), result)) result = defaultValue;
}

bool TCustomRegistry::ValueExists(const std::string& section, const std::string& name) {
    std::string text;
    return store_.Read(KeyOf(section, name), text);
}

void TCustomRegistry::WriteBool(const std::string& section, const std::string& name, bool value) {
    // "1" and "0" parse back through ParseStoredInteger, so both ReadBool and ReadInteger accept
    // them.
    store_.Write(KeyOf(section, name), value ? "1" : "0");
}

void TCustomRegistry::WriteInteger(const std::string& section, const std::string& name,
                                   int32_t value) {
    store_.Write(KeyOf(section, name), std::to_string(value));
}

void TCustomRegistry::WriteString(const std::string& section, const std::string& name,
                                  const std::string& value) {
    store_.Write(KeyOf(section, name), value);
}

}  // namespace qd
