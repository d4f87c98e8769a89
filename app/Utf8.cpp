/*
 * Counts, cuts and checks UTF-8 text. CharacterCount and CutToCharacters only tell lead bytes from
 * continuation bytes (10xxxxxx), so a cut always falls before a lead byte and never inside a
 * sequence. IsCleanUtf8Text instead decodes each sequence in full through Decode, then screens the
 * decoded code point for control characters.
 */
#include "app/Utf8.h"

#include <cstdint>

namespace qd {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The code point starting at text[i] and its length; false when the bytes
// there are not well-formed UTF-8.
bool Decode(const std::string& text, std::size_t i, uint32_t& cp, std::size_t& length) {
    // Callers must pass i < text.size(). The subtraction below relies on that and cannot wrap.
    const auto lead = static_cast<unsigned char>(text[i]);
    uint32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        length = 1;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1Fu;
        length = 2;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0Fu;
        length = 3;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07u;
        length = 4;
        min = 0x10000;
    } else {
        return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(c)) return false;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Rejects overlong forms by the per-length minimum. For example, C0 80 decodes to 0, which is
    // below the minimum of 0x80. ED A0 80 decodes to 0xD800, a surrogate, and is rejected as well.
    return cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::size_t CharacterCount(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string CutToCharacters(const std::string& text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Example: "héllo" cut to 2 has bytes h, C3, A9, l. The lead bytes at 0 and 1 raise seen
        // to 2, A9 is skipped, and at byte 3 the result is substr(0, 3), which is "hé". Asking for
        // 0 characters gives "".
        if (seen == characters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

bool IsCleanUtf8Text(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        std::size_t length = 0;
        if (!Decode(text, i, cp, length)) return false;
        const bool lineEnd =
            cp == '\n' || (cp == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        // The range 0x7F..0x9F covers DEL and all C1 controls in one test.
        if ((cp < 0x20 && cp != '\t' && !lineEnd) || (cp >= 0x7F && cp <= 0x9F)) return false;
        i += length;
    }
    return true;
}

}  // namespace qd
