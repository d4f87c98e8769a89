/*
 * Builds one comparison row for each parameter offered in the active control method, giving its
 * current value, its default and, when a parameter set is passed, what that set says, all as value
 * texts. FromFile fills the file column. FilterRows narrows the rows by their modified and
 * differs-from-file flags, and CompareCsv turns them into CSV text. SheetRows is CompareParameters
 * followed by a modified-only filter, and rows keep the catalogue's index order.
 */
#include "app/ParameterCompare.h"

#include <cmath>

#include "core/ParameterCatalogue.h"

namespace qd {

namespace {

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool Preferred(const ParameterEntry& e) {
    return (e.groupLetter == 'A' || e.groupLetter == 'a') && e.groupDigit == '2';
}

bool IsControlMethod(const ParameterEntry& e) {
    return (e.groupLetter == 'A' || e.groupLetter == 'a') && e.groupDigit == '1' && e.number == 2;
}

// What the file says of `e`, or nothing.
void FromFile(const ParameterEntry& e, const ParameterSet& file, CompareRow& row) {
    // A1-02 never sits in the values map because files carry it on the control method line, so it
    // is compared with the set's controlMethod instead.
    if (IsControlMethod(e)) {
        row.inFile = ParameterValueText(e, static_cast<float>(file.controlMethod));
    } else if (const auto it = file.values.find(row.code); it != file.values.end()) {
        row.inFile = ParameterValueText(e, it->second);
    } else if (ParameterInFiles(e) && !Preferred(e)) {
        row.inFile = row.byDefault;
        row.fileImplied = true;
    }
    // An empty file column never counts as a difference.
    row.differsFromFile = !row.inFile.empty() && row.inFile != row.now;
}

// Quotes a field only when it holds a comma, a quote or a line feed, doubling each quote: a"b
// becomes "a""b".
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

}  // namespace

int ControlMethod(DriveData& d) {
    const FoundValue v = FindParameterValue(d, 'A', '1', 2);
    // A missing A1-02 reads as 0; lround turns a stored 1.9999 into 2.
    return v.found ? static_cast<int>(std::lround(v.value)) : 0;
}

std::vector<CompareRow> CompareParameters(DriveData& d, const ParameterSet* file) {
    std::vector<CompareRow> rows;
    const int column = d.state.activeColumn;
    for (int i = 1; i <= d.state.parameterCount; ++i) {
        const ParameterEntry* e = d.parameters.Entry(i);
        if (e == nullptr || e->groupLetter == '-' || !IsOffered(d.state, *e)) continue;
        // Only the entry the keypad edits under this code.
        if (FindParameterEntry(d, e->groupLetter, e->groupDigit, e->number) != e) continue;
        // values holds one setting per column, so column 1 is index 0.
        const float value = e->values[static_cast<size_t>(column - 1)];
        CompareRow row;
        row.code = e->Code();
        row.name = Trim(e->name);
        row.unit = Trim(e->unit);
        row.now = ParameterValueText(*e, value);
        row.byDefault = ParameterValueText(*e, e->activeDefault);
        row.modified = ParameterModified(*e, value);
        if (file) FromFile(*e, *file, row);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CompareRow> FilterRows(const std::vector<CompareRow>& rows, CompareFilter filter) {
    std::vector<CompareRow> out;
    for (const CompareRow& r : rows)
        if ((!filter.modifiedOnly || r.modified) && (!filter.differsFromFile || r.differsFromFile))
            out.push_back(r);
    return out;
}

std::string CompareCsv(const std::vector<CompareRow>& rows, bool withFile) {
    std::string out = "Code,Name,Value,Default,Unit";
    if (withFile) out += ",In file";
    out += '\n';
    for (const CompareRow& r : rows) {
        out += CsvField(r.code) + ',' + CsvField(r.name) + ',' + CsvField(r.now) + ',' +
               CsvField(r.byDefault) + ',' + CsvField(r.unit);
        if (withFile) out += ',' + CsvField(r.inFile);
        out += '\n';
    }
    return out;
}

std::vector<CompareRow> SheetRows(DriveData& d) {
    return FilterRows(CompareParameters(d), {.modifiedOnly = true});
}

}  // namespace qd
