// The update information reader: whatever it accepts meets its document.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/UpdateInfo.h"
#include "app/Utf8.h"

namespace {

// True when the text has no C0 control byte other than tab and no DEL. Bytes from 0x80 up pass, so
// multi-byte UTF-8 is allowed.
bool NoControls(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto info = qd::ParseUpdateInfo(text);
    // Input the reader refuses is not examined further; only what it accepts must meet the rules
    // below.
    if (!info) return 0;
    FUZZ_CHECK(text.size() <= qd::kMaxUpdateInfoSize);
    FUZZ_CHECK(qd::IsCleanUtf8Text(text));
    FUZZ_CHECK(text.find("[QD720 update]") != std::string::npos);
    const auto parts = qd::VersionParts(info->version);
    // The version must split into between one and six parts.
    FUZZ_CHECK(parts && !parts->empty() && parts->size() <= 6);
    FUZZ_CHECK(!info->url.empty() && NoControls(info->url));
    FUZZ_CHECK(info->size >= 1 && info->size <= qd::kMaxUpdateDownloadSize);
    // The digest must be exactly 64 lowercase hexadecimal digits, so an uppercase A to F fails the
    // next check.
    FUZZ_CHECK(info->sha256.size() == 64);
    FUZZ_CHECK(std::all_of(info->sha256.begin(), info->sha256.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
    }));
    FUZZ_CHECK(NoControls(info->notes) && info->notes.find('\n') == std::string::npos);
    // A version is never newer than itself, and the order is antisymmetric.
    FUZZ_CHECK(!qd::IsNewerVersion(info->version, info->version));
    // A fixed version to compare against. If both directions were true at once, the order would be
    // broken.
    const std::string running = "1.00.600";
    FUZZ_CHECK(!(qd::IsNewerVersion(info->version, running) &&
                 qd::IsNewerVersion(running, info->version)));
    return 0;
}
