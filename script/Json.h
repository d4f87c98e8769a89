// JSON values of the runner's output lines and of `expect` values. The value is
// nlohmann's (its parser and its destructor do not recurse on nesting); numbers
// are written by this program, since the contract allows at most 4 decimals and
// nlohmann's shortest-digits output is not always that short.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace qd::script {

// Members keep the order they were added in, as the output lines list them.
using Json = nlohmann::ordered_json;

// An `expect` value may nest this many brackets, no more.
inline constexpr int kMaxJsonNesting = 64;

inline Json Num(double v) {
    return v;
}
// Flags are 0 or 1.
inline Json Flag(bool v) {
    return v ? 1 : 0;
}

// Numbers as JSON numbers with at most 4 decimals, no trailing zeros; null when
// not finite.
std::string FormatNumber(double v);
// A JSON string; bytes that are not UTF-8 become U+FFFD, so every line stays JSON.
std::string Quote(const std::string& s);
// One line of JSON, numbers by FormatNumber.
std::string Dump(const Json& j);

// Member by name, case-insensitive; nullptr when absent or not an object.
const Json* FindMember(const Json& object, const std::string& key);

// Reads one `expect` value at the start of `in`: a JSON text, list or object, or
// a bare word (a number, true or false as 1 or 0, otherwise a text); `rest` gets
// what follows. On failure `error` says why.
bool ParseValue(const std::string& in, Json& out, std::string& rest, std::string& error);

}  // namespace qd::script
