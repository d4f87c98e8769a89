/*
 * Parses the plain-text update description and compares dotted version numbers. ParseUpdateInfo
 * first rejects oversized or non-text input and requires a fixed header line. It then reads unique
 * key=value lines, checks the version, url, sha256 and size, and lower-cases the hash.
 * VersionParts splits a version at dots into at most six numbers. CompareVersions treats missing
 * parts as zero, and IsNewerVersion is false whenever either version is invalid.
 */
#include "app/UpdateInfo.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/Utf8.h"

namespace qd {

namespace {

// Only spaces and tabs are trimmed, and a line made only of them becomes empty.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool AllDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsSha256(const std::string& s) {
    return s.size() == 64 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

std::optional<std::vector<uint32_t>> VersionParts(const std::string& version) {
    std::vector<uint32_t> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto dot = version.find('.', start);
        const std::string part = version.substr(start, dot - start);
        // Empty parts such as those in "1..2", ".1" or "1." fail, because AllDigits rejects "".
        // The nine-digit limit keeps the value below 4,294,967,295, so it fits a uint32_t. A
        // seventh part returns nothing.
        if (!AllDigits(part) || part.size() > 9 || parts.size() == 6) return std::nullopt;
        parts.push_back(static_cast<uint32_t>(std::stoul(part)));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

int CompareVersions(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t x = i < a.size() ? a[i] : 0;
        const uint32_t y = i < b.size() ? b[i] : 0;
        // For example, "1.2" against "1.2.1" compares 0 with 1 in the third place and returns -1.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool IsNewerVersion(const std::string& offered, const std::string& current) {
    const auto a = VersionParts(offered);
    const auto b = VersionParts(current);
    return a && b && CompareVersions(*a, *b) > 0;
}

std::optional<UpdateInfo> ParseUpdateInfo(const std::string& text) {
    // Not our text file: too long, not UTF-8, or holding control characters
    // (binary; an HTML error page is caught by the header check below).
    if (text.size() > kMaxUpdateInfoSize || !IsCleanUtf8Text(text)) return std::nullopt;
    std::map<std::string, std::string> fields;
    std::string::size_type pos = 0;
    bool sawHeader = false;
    // Using `<=` reads a last line that has no newline. Text ending in '\n' yields one final empty
    // line, which is skipped.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Accepts CRLF line ends by dropping the carriage return before trimming.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trim(line);
        // Blank and '#' lines are skipped everywhere, including before the header.
        if (line.empty() || line[0] == '#') continue;
        if (!sawHeader) {
            if (line != "[QD720 update]") return std::nullopt;
            sawHeader = true;
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        // A repeated key rejects the whole file, because emplace does not overwrite an existing
        // key. An empty value is accepted here.
        if (key.empty() || !fields.emplace(key, value).second) return std::nullopt;
    }
    if (!sawHeader) return std::nullopt;

    // A missing key reads as an empty string, which then fails every required check; only notes
    // may be empty.
    const auto get = [&fields](const char* key) -> std::string {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    UpdateInfo info;
    info.version = get("version");
    info.url = get("url");
    info.sha256 = get("sha256");
    info.notes = get("notes");
    const std::string size = get("size");
    if (!VersionParts(info.version) || info.url.empty() || !IsSha256(info.sha256))
        return std::nullopt;
    // Twelve digits at most keeps stoull from overflowing, and an empty size fails AllDigits.
    if (!AllDigits(size) || size.size() > 12) return std::nullopt;
    info.size = std::stoull(size);
    if (info.size == 0 || info.size > kMaxUpdateDownloadSize) return std::nullopt;
    std::transform(info.sha256.begin(), info.sha256.end(), info.sha256.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return info;
}

}  // namespace qd
