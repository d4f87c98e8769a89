/*
 * Writes JSON values as single lines whose numbers have at most four decimals, and reads the
 * values that `expect` lines and lesson conditions compare against. Dump walks a value through
 * DumpTo, which sends each number through FormatNumber and each string and member name through
 * Quote. ParseValue first finds the end of a quoted or bracketed value with EndOfValue, so the
 * nesting limit is enforced before nlohmann's parser sees the text. It also turns true and false
 * into 1 and 0, as flags appear in a snapshot. FindMember serves lookups by field name that ignore
 * case.
 */
#include "script/Json.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qd::script {

std::string FormatNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[400];  // %.4f of the largest double needs 315 characters
    // %.4f rounds to four decimals, then trailing zeros and a bare point are cut: 2.5 prints as
    // 2.5000 and becomes 2.5, and 3.0 goes from 3.0000 to 3. and then to 3.
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative such as -0.00001 prints as -0.0000, which trims to -0 and is written as 0
    // so the sign never shows.
    if (s == "-0") s = "0";
    return s;
}

std::string Quote(const std::string& s) {
    return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Nesting is at most kMaxJsonNesting for a parsed value and 2 for a snapshot.
void DumpTo(const Json& j, std::string& out) {
    // Integers and unsigned values are read as double as well, so they share FormatNumber's form.
    // Null and any other type fall to the default and print as null.
    switch (j.type()) {
        case Json::value_t::boolean:
            out += j.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            out += FormatNumber(j.get<double>());
            return;
        case Json::value_t::string:
            out += Quote(j.get_ref<const std::string&>());
            return;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& item : j) {
                if (!first) out += ',';
                first = false;
                DumpTo(item, out);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            // Members come out in the order they were added, since Json is nlohmann's ordered
            // variant.
            for (const auto& [key, value] : j.items()) {
                if (!first) out += ',';
                first = false;
                out += Quote(key);
                out += ':';
                DumpTo(value, out);
            }
            out += '}';
            return;
        }
        default:
            out += "null";
    }
}

// Byte by byte; the cast to unsigned char keeps tolower defined for bytes above 127.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The end of the JSON text, list or object that starts at `begin`, found
// without recursion; npos when it is not closed or nests too deep.
size_t EndOfValue(const std::string& in, size_t begin, std::string& error) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = begin; i < in.size(); ++i) {
        const char c = in[i];
        if (quoted) {
            // A backslash skips the next character, so an escaped quote does not end the text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting) {
                error = "expect value nests deeper than " + std::to_string(kMaxJsonNesting) +
                        " brackets";
                return std::string::npos;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
        // This runs after each character. A quoted text ends at its closing quote, and a list or
        // object ends at the bracket that brings depth back to 0. For `[1,[2]] rest` the result is
        // the index just past the second `]`.
        if (!quoted && depth <= 0) return i + 1;
    }
    error = "expect value is not closed";
    return std::string::npos;
}

}  // namespace

std::string Dump(const Json& j) {
    std::string out;
    DumpTo(j, out);
    return out;
}

// Returns the first member, in member order, whose name matches ignoring case. With "Display" and
// "display" both present, the earlier one wins.
const Json* FindMember(const Json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [k, v] : object.items())
        if (EqualsNoCase(k, key)) return &v;
    return nullptr;
}

bool ParseValue(const std::string& in, Json& out, std::string& rest, std::string& error) {
    size_t i = 0;
    while (i < in.size() && std::isspace(static_cast<unsigned char>(in[i]))) ++i;
    // Empty or all-blank input has no value to read.
    if (i >= in.size()) {
        error = "expect needs a field and a value";
        return false;
    }
    const char c = in[i];
    if (c == '"' || c == '[' || c == '{') {
        const size_t end = EndOfValue(in, i, error);
        if (end == std::string::npos) return false;
        // Flags are numbers in a snapshot, so true and false read as 1 and 0.
        const Json::parser_callback_t flagsAsNumbers = [](int, Json::parse_event_t event,
                                                          Json& parsed) {
            if (event == Json::parse_event_t::value && parsed.is_boolean())
                parsed = Flag(parsed.get<bool>());
            return true;
        };
        // Parsing only [i, end) leaves whatever follows for `rest`. With allow_exceptions false,
        // bad JSON yields a discarded value instead of throwing.
        out = Json::parse(in.begin() + static_cast<std::ptrdiff_t>(i),
                          in.begin() + static_cast<std::ptrdiff_t>(end), flagsAsNumbers, false);
        if (out.is_discarded()) {
            error = "not a JSON value: " + in.substr(i, end - i);
            return false;
        }
        rest = in.substr(end);
        return true;
    }
    // A number or a bare word, up to a blank.
    size_t end = i;
    while (end < in.size() && !std::isspace(static_cast<unsigned char>(in[end]))) ++end;
    const std::string word = in.substr(i, end - i);
    rest = in.substr(end);
    if (word == "true" || word == "false") {
        out = Flag(word == "true");
        return true;
    }
    char* stop = nullptr;
    const double v = std::strtod(word.c_str(), &stop);
    // A word is a number only if strtod consumes all of it and the result is finite. "1e3" gives
    // 1000, while "12abc", "inf" and "nan" stay text.
    if (stop && *stop == '\0' && std::isfinite(v))
        out = v;
    else
        out = word;
    return true;
}

}  // namespace qd::script
