// UTF-8 as the settings and the update information hold it: characters are
// code points, and a text is cut between them, never inside one.
#pragma once

#include <cstddef>
#include <string>

namespace qd {

// The number of code points; a byte that is not UTF-8 counts as one.
std::size_t CharacterCount(const std::string& text);

// The first `characters` code points of the text.
std::string CutToCharacters(const std::string& text, std::size_t characters);

// Whether the text is well-formed UTF-8 (no overlong form, no surrogate, nothing
// above U+10FFFF) with no control character: no C0 control but tab, line feed and
// a carriage return before a line feed, no DEL, no C1 control.
bool IsCleanUtf8Text(const std::string& text);

}  // namespace qd
