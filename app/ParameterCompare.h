// The drive's parameters beside their defaults and beside a parameter set file:
// the rows of the Compare window, its CSV, and the parameter sheet a trainee
// hands in. Toolkit-free, so every front end shows the same comparison.
#pragma once

#include <string>
#include <vector>

#include "app/ParameterFile.h"
#include "core/DriveData.h"

namespace qd {

struct CompareRow {
    std::string code, name, unit;
    std::string now, byDefault;  // value texts, as the keypad writes them
    // The file's value; empty when there is no file or it says nothing of this one.
    std::string inFile;
    // Not listed in the file: its writer left it at its default.
    bool fileImplied = false;
    bool modified = false;  // as the Verify menu counts it
    bool differsFromFile = false;

    bool operator==(const CompareRow&) const = default;
};

// Every parameter of the active control method, in catalogue order, against
// `file` when one is given. A file lists only what differs from the defaults
// unless it was written with all parameters, so a parameter it leaves out
// compares with its default; the preferred parameters (A2), which such files
// leave out whatever their value, then compare with nothing.
std::vector<CompareRow> CompareParameters(DriveData& d, const ParameterSet* file = nullptr);

struct CompareFilter {
    bool modifiedOnly = false;
    bool differsFromFile = false;
};
std::vector<CompareRow> FilterRows(const std::vector<CompareRow>& rows, CompareFilter filter);

// CSV of the rows: a header, then one row each; the file's column only `withFile`.
std::string CompareCsv(const std::vector<CompareRow>& rows, bool withFile);

// The parameter sheet: the modified parameters of the active control method.
std::vector<CompareRow> SheetRows(DriveData& d);

// The A1-02 value of the drive now.
int ControlMethod(DriveData& d);

}  // namespace qd
