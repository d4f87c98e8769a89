// Parameter set files: a drive's settings as a small, versioned text file that
// a technician saves, loads into another drive and compares, and an instructor
// hands out. The format is documented for users in docs/parameter-files.md.
#pragma once

#include <map>
#include <string>

#include "core/DriveData.h"
#include "core/ParameterEntry.h"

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

// A value as files and the keypad write it: its decimals, or hexadecimal for
// the setting of a selection parameter.
std::string ParameterValueText(const ParameterEntry& e, float value);
// Whether a parameter is written to files at all (A1-02 travels as the control
// method, A1-03 is an action), and whether it counts as modified as the
// Verify menu counts it.
bool ParameterInFiles(const ParameterEntry& e);
bool ParameterModified(const ParameterEntry& e, float value);

// Reads `text` and checks every line as the keypad would check the value
// (the code offered in the file's control method, the range, the resolution).
// On a refusal `error` says "line N: reason" and nothing is returned.
bool ReadParameterSet(DriveData& d, const std::string& text, ParameterSet& set, std::string& error);

// Applies a set that ReadParameterSet accepted: the control method, then the values.
void ApplyParameterSet(DriveData& d, const ParameterSet& set);

// The file at `path` read and checked into `set`; nothing is applied.
bool ReadParameterFile(DriveData& d, const std::string& path, ParameterSet& set,
                       std::string& error);

// The file at `path` read, checked and applied, all or nothing. Refused while
// the drive runs, as the keypad refuses most changes then.
bool LoadParameterFile(DriveData& d, bool running, const std::string& path, std::string& error);
bool SaveParameterFile(DriveData& d, const std::string& path, bool all, std::string& error);

}  // namespace qd
