/*
 * Stands in for the windowed platform. Settings live in memory, and messages, dialogs and fatal
 * stops each become one JSON object per line on the given stream, flushed at once so a reader sees
 * each event as it happens. The platform fills five of the six service slots itself and puts its
 * settings store in the fourth. Closing the main window and a fatal stop each act only once and
 * leave flags that the script runner checks after every line.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cctype>

#include "script/Json.h"

namespace qd::headless {

// Compares letter by letter ignoring case, with a shorter prefix first, so "Abc" and "aBC" are
// equivalent keys and "ab" sorts before "abc".
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

bool MemorySettingsStore::Read(const std::string& key, std::string& value) {
    const auto it = values.find(key);
    // A miss leaves value unchanged.
    if (it == values.end()) return false;
    value = it->second;
    return true;
}

bool MemorySettingsStore::Write(const std::string& key, const std::string& value) {
    values[key] = value;
    return true;
}

HeadlessPlatform::HeadlessPlatform(std::ostream& out)
    : out_(out), services_{*this, *this, *this, settings, *this, *this} {}

// Fills in settings under one base key, so every run starts from the same returning-user state.
void HeadlessPlatform::SeedReturningUser() {
    const std::string base = "SOFTWARE\\Torvane\\QD720\\SETUP\\";
    settings.values[base + "PRG\\L30"] = "0";
    settings.values[base + "PRG\\L2"] = "0";
    settings.values[base + "PRG\\T01"] = "0";
    settings.values[base + "PRG\\VY2"] = "0";
    settings.values[base + "PROGRAM\\VERSION"] = "1.00.600";
}

void HeadlessPlatform::Message(const char* kind, const std::string& text) {
    out_ << script::Dump({{"type", "message"}, {"kind", kind}, {"text", text}}) << '\n'
         << std::flush;
}

void HeadlessPlatform::ShowModal(const std::string& windowName) {
    out_ << script::Dump({{"type", "dialog"}, {"name", windowName}}) << '\n' << std::flush;
}

void HeadlessPlatform::CloseMainWindow() {
    if (mainWindowClosed) return;
    mainWindowClosed = true;
    if (onCloseMainWindow) onCloseMainWindow();
}

void HeadlessPlatform::Stop(const std::string& message) {
    if (fatalStopped) return;
    fatalStopped = true;
    out_ << script::Dump({{"type", "fatal"}, {"text", message}}) << '\n' << std::flush;
}

}  // namespace qd::headless
