#include "script/ScriptText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace qd::script {

bool AllDigits(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The line without its comment; a '#' inside a quoted text is kept.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && quoted) {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ParseNumber(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == '\0' && std::isfinite(value);
}

// False for anything but digits and for more than 15 significant digits.
bool ParseWholeNumber(const std::string& word, long long& value) {
    if (!AllDigits(word)) return false;
    const size_t first = std::min(word.find_first_not_of('0'), word.size() - 1);
    if (word.size() - first > 15) return false;
    value = std::stoll(word.substr(first));
    return true;
}

// One line without its end (LF or CR LF). Characters are counted as code
// points; reading stops just past the limit, so an endless line costs nothing.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    size_t characters = 0;
    bool any = false;
    for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
        any = true;
        if (c == '\n') break;
        if ((c & 0xC0) != 0x80) ++characters;
        // One over the limit may still be the CR of a CR LF.
        if (characters > kMaxLineCharacters + 1) return LineRead::kTooLong;
        line += static_cast<char>(c);
    }
    if (!any) return LineRead::kEnd;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
        --characters;
    }
    return characters > kMaxLineCharacters ? LineRead::kTooLong : LineRead::kLine;
}

}  // namespace qd::script
