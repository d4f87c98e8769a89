// Parameter set files: a drive's settings as a small, versioned text file that
// a technician saves, loads into another drive and compares, and an instructor
// hands out. The format is documented for users in docs/parameter-files.md.
#pragma once

#include <map>
#include <string>

#include "core/DriveData.h"

namespace qd {

// The first line of every parameter set file, with its format version.
inline constexpr const char* kParameterFileHeader = "QD720 parameter set";
inline constexpr int kParameterFileVersion = 1;
// Larger files are refused before they are read.
inline constexpr size_t kParameterFileMaxBytes = 1 << 20;

// The text of a parameter set: the control method, then every parameter that
// differs from its default (every parameter when `all`), by code, each with its
// name as a comment.
std::string WriteParameterSet(DriveData& d, bool all = false);

// A parameter set read and checked against the catalogue, not yet applied.
struct ParameterSet {
    int controlMethod = 0;                // the A1-02 value
    std::map<std::string, float> values;  // code -> value
};

// Reads `text` and checks every line as the keypad would check the value
// (the code offered in the file's control method, the range, the resolution).
// On a refusal `error` says "line N: reason" and nothing is returned.
bool ReadParameterSet(DriveData& d, const std::string& text, ParameterSet& set, std::string& error);

// Applies a set that ReadParameterSet accepted: the control method, then the values.
void ApplyParameterSet(DriveData& d, const ParameterSet& set);

// The file at `path` read, checked and applied, all or nothing. Refused while
// the drive runs, as the keypad refuses most changes then.
bool LoadParameterFile(DriveData& d, bool running, const std::string& path, std::string& error);
bool SaveParameterFile(DriveData& d, const std::string& path, bool all, std::string& error);

}  // namespace qd
