// The plain text of scripts: lines with their limits, comments, words and
// numbers, shared by the script commands, lessons and the runner.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace qd::script {

// Limits of the contract: what a line and a wait may be.
inline constexpr size_t kMaxLineCharacters = 65536;
inline constexpr long long kMaxWaitMs = 86'400'000;

// A script error: the run stops with this text and the line's number.
class ScriptError {
public:
    explicit ScriptError(std::string t) : text(std::move(t)) {}
    std::string text;
};

std::string Upper(std::string s);
// The line without its comment; a '#' inside a quoted text is kept.
std::string StripComment(const std::string& line);
std::vector<std::string> Words(const std::string& s);
// A finite number, the whole word.
bool ParseNumber(const std::string& word, double& value);
// Only the digits 0 to 9, at least one.
bool AllDigits(const std::string& word);
// False for anything but digits and for more than 15 significant digits.
bool ParseWholeNumber(const std::string& word, long long& value);

enum class LineRead { kLine, kTooLong, kEnd };
// One line without its end (LF or CR LF). Characters are counted as code
// points; reading stops just past the limit, so an endless line costs nothing.
LineRead ReadLine(std::istream& in, std::string& line);

}  // namespace qd::script
