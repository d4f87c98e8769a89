/*
 * Writes and reads the text form of a parameter set: a header line with a format version, a
 * control-method line carrying A1-02, then one code-and-value line per parameter, where # starts a
 * comment. WriteParameterSet and ReadParameterSet mirror each other through ValueText and
 * ParseValue, so a setting written in hexadecimal is read back in hexadecimal. Reading only checks
 * the text into a ParameterSet, and ApplyParameterSet stores it afterwards, which lets
 * LoadParameterFile refuse a bad file before anything is stored. While reading,
 * d.state.activeColumn is switched to the file's control method so that each code is checked in
 * that method, and the column is put back on every return.
 */
#include "app/ParameterFile.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/ParameterCatalogue.h"
#include "operator/ValueFormat.h"

namespace qd {

namespace {

constexpr const char* kControlMethodWord = "control-method";

// A1-02 and the column it selects.
int ColumnOf(long controlMethod) {
    // Only methods 0, 2 and 5 have a column (1, 2 and 4); the result 0 marks every other value,
    // and ReadParameterSet refuses on it.
    switch (controlMethod) {
        case 0:
            return 1;
        case 2:
            return 2;
        case 5:
            return 4;
        default:
            return 0;
    }
}

// A1-02 (the control method line carries it) and A1-03 (an action, not a
// setting) are not written as values.
bool Writable(const ParameterEntry& e) {
    return e.editType != 3 && e.editType != 4;
}

// Modified as the keypad's Verify menu counts it: the preferred parameters
// (A2), which the application presets fill, are written only with the rest.
bool Modified(const ParameterEntry& e, float value) {
    const bool preferred = (e.groupLetter == 'A' || e.groupLetter == 'a') && e.groupDigit == '2';
    return !preferred && value != e.activeDefault;
}

// Hexadecimal only for display mode 1 with a whole-number step, so a fractional step always prints
// in decimal.
bool Hexadecimal(const ParameterEntry& e) {
    return e.displayMode == 1 && DecimalsOfStep(e.step) == 0;
}

std::string ValueText(const ParameterEntry& e, float value) {
    if (!Hexadecimal(e)) return FixedText(value, DecimalsOfStep(e.step));
    char text[16];
    // %lX takes the long that lround returns, so 26 prints as 1A with no prefix, and ParseValue
    // reads it back in base 16.
    std::snprintf(text, sizeof text, "%lX", std::lround(value));
    return text;
}

// Unlike the compare code's trim, this one also drops carriage returns, so files with CRLF line
// ends read like LF ones.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A number as the keypad would hold it; false on anything else.
bool ParseValue(const ParameterEntry& e, const std::string& word, float& value) {
    if (word.empty() || word.size() > 16) return false;
    char* end = nullptr;
    const double v = Hexadecimal(e) ? static_cast<double>(std::strtol(word.c_str(), &end, 16))
                                    : std::strtod(word.c_str(), &end);
    // The whole word must convert, so "12abc" and "1.5." fail; inf and nan text, which strtod
    // accepts, fail the finiteness test.
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    // strtol accepts a leading sign, so the first character must itself be a hex digit, and "-1A"
    // is refused.
    if (Hexadecimal(e) && !std::isxdigit(static_cast<unsigned char>(word[0]))) return false;
    value = static_cast<float>(v);
    return true;
}

std::string Line(int n, const std::string& reason) {
    return "line " + std::to_string(n) + ": " + reason;
}

// Checks one "CODE VALUE" line in the active column.
bool CheckParameter(DriveData& d, const std::vector<std::string>& words, float& value,
                    std::string& code, std::string& reason) {
    // The checks run from the code outward, and the first failure is the reason given: an
    // unparseable code, an unknown one, one not offered in the active column, one not settable
    // from files, a wrong word count, a bad number, too many decimals, and finally the range.
    ParameterCode pc;
    if (!ParseParameterCode(words[0], pc)) {
        reason = "\"" + words[0] + "\" is not a parameter code";
        return false;
    }
    const ParameterEntry* e = FindParameterEntry(d, pc.groupLetter, pc.groupDigit, pc.number);
    // The catalogue's own spelling becomes the map key and the code in messages, so two spellings
    // that find the same entry collide as a duplicate.
    code = e ? e->Code() : words[0];
    if (e == nullptr) {
        reason = "unknown parameter " + code;
        return false;
    }
    if (!FindParameterValue(d, pc.groupLetter, pc.groupDigit, pc.number).found) {
        reason = code + " is not offered in this control method";
        return false;
    }
    if (!Writable(*e)) {
        reason = code + " cannot be set from a file";
        return false;
    }
    // The word count is checked only after the code, so a bad code is still named on a line with
    // extra words.
    if (words.size() != 2) {
        reason = "expected a code and one value";
        return false;
    }
    if (!ParseValue(*e, words[1], value)) {
        reason = code + ": \"" + words[1] + "\" is not " +
                 (Hexadecimal(*e) ? "a hexadecimal setting" : "a number");
        return false;
    }
    const int decimals = DecimalsOfStep(e->step);
    const double scale = std::pow(10.0, decimals);
    // Scales by the step's decimals and compares with the rounded value, allowing 1e-3 for float
    // error: with 2 decimals, 1.23 gives 123 and passes, while 1.234 gives 123.4 and is refused.
    if (std::fabs(std::round(value * scale) - value * scale) > 1e-3) {
        reason =
            code + ": " + words[1] + " has more than " + std::to_string(decimals) + " decimals";
        return false;
    }
    if (value < e->minimum || value > e->maximum) {
        reason = code + ": " + words[1] + " is out of range " + ValueText(*e, e->minimum) + " to " +
                 ValueText(*e, e->maximum);
        return false;
    }
    return true;
}

}  // namespace

std::string ParameterValueText(const ParameterEntry& e, float value) {
    return ValueText(e, value);
}

bool ParameterInFiles(const ParameterEntry& e) {
    return Writable(e);
}

bool ParameterModified(const ParameterEntry& e, float value) {
    return Modified(e, value);
}

std::string WriteParameterSet(DriveData& d, bool all) {
    std::ostringstream out;
    const FoundValue a102 = FindParameterValue(d, 'A', '1', 2);
    // The header line is the header text and the version joined by a space; the reader expects
    // exactly four words there.
    out << kParameterFileHeader << ' ' << kParameterFileVersion << '\n';
    out << "# Written by the QD720 Programming Simulator. One parameter a line: code, value, and\n"
        << "# after # its name. Settings of selection parameters are hexadecimal.\n";
    // A missing A1-02 is written as method 0, which ColumnOf accepts on reading.
    out << kControlMethodWord << ' ' << (a102.found ? std::lround(a102.value) : 0) << '\n';
    const int column = d.state.activeColumn;
    for (int i = 1; i <= d.state.parameterCount; ++i) {
        const ParameterEntry* e = d.parameters.Entry(i);
        if (e == nullptr || e->groupLetter == '-' || !IsOffered(d.state, *e) || !Writable(*e))
            continue;
        // Only the entry the keypad edits under this code.
        if (FindParameterEntry(d, e->groupLetter, e->groupDigit, e->number) != e) continue;
        const float value = e->values[static_cast<size_t>(column - 1)];
        // Without `all`, only values that Modified counts are written, so a reader takes every
        // absent writable parameter outside A2 as its default.
        if (!all && !Modified(*e, value)) continue;
        std::string line = e->Code() + ' ' + ValueText(*e, value);
        // Pads the line so the # comment starts at column 17, with at least one blank: a
        // 10-character line gets 6 blanks, a 20-character line gets 1.
        line.resize(std::max<size_t>(line.size() + 1, 16), ' ');
        out << line << "# " << Trim(e->name);
        if (!e->unit.empty()) out << " (" << e->unit << ')';
        if (Hexadecimal(*e)) out << " (hex)";
        out << '\n';
    }
    return out.str();
}

bool ReadParameterSet(DriveData& d, const std::string& text, ParameterSet& set,
                      std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    bool header = false;
    ParameterSet result;
    bool methodSeen = false;
    const int savedColumn = d.state.activeColumn;
    // Every refusal goes through fail, which puts the caller's active column back before writing
    // "line N: reason".
    const auto fail = [&](int line, const std::string& reason) {
        d.state.activeColumn = savedColumn;
        error = Line(line, reason);
        return false;
    };
    while (std::getline(in, raw)) {
        ++n;
        // A NUL byte anywhere marks the file as not text.
        if (raw.find('\0') != std::string::npos) return fail(n, "the file is not text");
        // Everything after the first # is a comment; blank and comment-only lines are skipped and
        // do not count for the order rules.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const std::vector<std::string> words = Words(line);
        if (!header) {
            const std::string head = kParameterFileHeader;
            if (line.rfind(head, 0) != 0 || words.size() != 4)
                return fail(n, "not a QD720 parameter set file");
            if (words[3] != std::to_string(kParameterFileVersion))
                return fail(n, "unknown format version " + words[3] + " (this program reads " +
                                   std::to_string(kParameterFileVersion) + ")");
            header = true;
            continue;
        }
        if (words[0] == kControlMethodWord) {
            char* end = nullptr;
            // end stays null when the word count is not 2, and the || below stops before it is
            // dereferenced.
            const long method = words.size() == 2 ? std::strtol(words[1].c_str(), &end, 10) : -1;
            if (methodSeen) return fail(n, "the control method is given twice");
            // A control method after any parameter is refused, because those parameters were
            // checked in the old column.
            if (!result.values.empty())
                return fail(n, "the control method must come before the parameters");
            if (words.size() != 2 || *end != '\0' || ColumnOf(method) == 0)
                return fail(n, "control method must be 0, 2 or 5");
            result.controlMethod = static_cast<int>(method);
            // From here every parameter is checked in the file's column.
            d.state.activeColumn = ColumnOf(method);
            methodSeen = true;
            continue;
        }
        if (!methodSeen) return fail(n, "the control method line must come first");
        float value = 0;
        std::string code, reason;
        if (!CheckParameter(d, words, value, code, reason)) return fail(n, reason);
        // emplace fails on an existing key, so a code given twice is refused.
        if (!result.values.emplace(code, value).second) return fail(n, code + " is given twice");
    }
    if (!header) return fail(std::max(n, 1), "not a QD720 parameter set file");
    if (!methodSeen) return fail(n, "the control method is missing");
    // The column is restored on success as well, since the set is only applied later by
    // ApplyParameterSet.
    d.state.activeColumn = savedColumn;
    set = std::move(result);
    return true;
}

void ApplyParameterSet(DriveData& d, const ParameterSet& set) {
    // The column is set first, matching the column ReadParameterSet checked the values in; the
    // values follow in the map's code order.
    d.state.activeColumn = ColumnOf(set.controlMethod);
    StoreParameterValue(d, 'A', '1', 2, static_cast<float>(set.controlMethod));
    for (const auto& [code, value] : set.values) {
        ParameterCode pc;
        if (ParseParameterCode(code, pc))
            StoreParameterValue(d, pc.groupLetter, pc.groupDigit, pc.number, value);
    }
}

bool LoadParameterFile(DriveData& d, bool running, const std::string& path, std::string& error) {
    if (running) {
        error = "Parameters cannot be loaded while the drive is running. Stop the drive first.";
        return false;
    }
    ParameterSet set;
    // `set` is assigned only at the end of a successful read, so nothing reaches ApplyParameterSet
    // from a refused file.
    if (!ReadParameterFile(d, path, set, error)) return false;
    ApplyParameterSet(d, set);
    return true;
}

bool ReadParameterFile(DriveData& d, const std::string& path, ParameterSet& set,
                       std::string& error) {
    // Binary mode keeps carriage returns, which Trim then drops.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "The file cannot be opened.";
        return false;
    }
    // Reading at most one byte past the limit is enough to tell that a file is too large without
    // reading all of it.
    std::string text(kParameterFileMaxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kParameterFileMaxBytes) {
        error = "The file is too large to be a parameter set.";
        return false;
    }
    return ReadParameterSet(d, text, set, error);
}

bool SaveParameterFile(DriveData& d, const std::string& path, bool all, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << WriteParameterSet(d, all);
    // Closing before the test counts a failure while flushing the buffered text as a write
    // failure; a file that failed to open also fails here.
    file.close();
    if (!file) {
        error = "The file cannot be written.";
        return false;
    }
    return true;
}

}  // namespace qd
