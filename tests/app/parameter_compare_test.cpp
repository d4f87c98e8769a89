/*
 * Checks the parameter comparison table built from a running simulator's drive data. Each row
 * carries a parameter's code, name, unit, current value and default, plus the file's value when a
 * read parameter set is passed in. Each test starts the program as a returning user, changes
 * values through the catalogue's store call, builds rows with CompareParameters, then narrows them
 * with FilterRows or turns them into CSV text. Row finds a row by code and Codes lists the codes
 * in row order, so expectations can compare whole ordered lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/ParameterCompare.h"
#include "app/QD720SIM.h"
#include "core/ParameterCatalogue.h"
#include "support/RecordingPlatform.h"

namespace qd {
namespace {

class ParameterCompareTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.SeedReturningUser();
        // Data dereferences the form without a check, so SetUp stops the test here if StartProgram
        // gave no form.
        program = StartProgram(platform.services, "/tmp/qd720/qd720sim");
        ASSERT_TRUE(program.form);
    }
    DriveData& Data() { return *program.form->data; }
    void Set(const char* code, float v) {
        ParameterCode p;
        // In a void helper, ASSERT returns only from Set, so an unparsable code fails the test and
        // stores nothing.
        ASSERT_TRUE(ParseParameterCode(code, p));
        StoreParameterValue(Data(), p.groupLetter, p.groupDigit, p.number, v);
    }
    static const CompareRow* Row(const std::vector<CompareRow>& rows, const std::string& code) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const CompareRow& r) { return r.code == code; });
        // Gives null when no row has the code; the first test checks C1-01 against null before
        // reading its fields.
        return it == rows.end() ? nullptr : &*it;
    }
    static std::vector<std::string> Codes(const std::vector<CompareRow>& rows) {
        std::vector<std::string> codes;
        for (const CompareRow& r : rows) codes.push_back(r.code);
        return codes;
    }

    testing::RecordingPlatform platform;
    Program program;
};

TEST_F(ParameterCompareTest, ListsEveryParameterWithItsValueDefaultAndModifiedOnes) {
    Set("C1-01", 5.5f);
    // Stored as the number 32; the row below shows it as the two hex digits "20", not "32".
    Set("H1-03", 0x20);
    const auto rows = CompareParameters(Data());
    ASSERT_GT(rows.size(), 100u);
    const CompareRow* c101 = Row(rows, "C1-01");
    ASSERT_NE(c101, nullptr);
    EXPECT_EQ(c101->name, "Acceleration Time 1");
    EXPECT_EQ(c101->unit, "sec.");
    EXPECT_EQ(c101->now, "5.5");
    EXPECT_EQ(c101->byDefault, "10.0");
    EXPECT_TRUE(c101->modified);
    EXPECT_EQ(Row(rows, "H1-03")->now, "20") << "selection settings in hexadecimal";
    EXPECT_TRUE(c101->inFile.empty());
    // Only the two changed parameters appear, in the order the rows list them, and filtering the
    // full table to modified rows gives that same list.
    EXPECT_EQ(Codes(SheetRows(Data())), (std::vector<std::string>{"C1-01", "H1-03"}));
    EXPECT_EQ(Codes(FilterRows(rows, {.modifiedOnly = true})), Codes(SheetRows(Data())));
}

TEST_F(ParameterCompareTest, ComparesWithAFileReadWithoutApplyingIt) {
    Set("C1-01", 5.5f);
    const auto path = std::filesystem::temp_directory_path() / "qd720-compare-test.qdp";
    std::string error;
    // The set is saved while C1-01 is 5.5; the changes after this line exist only in the drive, so
    // the file and the drive now disagree on C1-01 and E2-01.
    ASSERT_TRUE(SaveParameterFile(Data(), path.string(), false, error)) << error;
    Set("C1-01", 7.0f);
    Set("E2-01", 2.5f);  // not in the file: its writer had it at the default

    ParameterSet set;
    ASSERT_TRUE(ReadParameterFile(Data(), path.string(), set, error)) << error;
    std::filesystem::remove(path);
    // Passing the read set fills inFile; a parameter the file omits is marked fileImplied and
    // takes its default as the file's value, as E2-01 shows.
    const auto rows = CompareParameters(Data(), &set);
    EXPECT_EQ(Row(rows, "C1-01")->now, "7.0") << "reading the file applied nothing";
    EXPECT_EQ(Row(rows, "C1-01")->inFile, "5.5");
    EXPECT_FALSE(Row(rows, "C1-01")->fileImplied);
    EXPECT_TRUE(Row(rows, "E2-01")->fileImplied);
    EXPECT_EQ(Row(rows, "E2-01")->inFile, Row(rows, "E2-01")->byDefault);
    // A1-02 gets a file value although the file only names changed parameters.
    EXPECT_EQ(Row(rows, "A1-02")->inFile, "0");
    EXPECT_TRUE(Row(rows, "A2-01")->inFile.empty()) << "preferred parameters are not in such files";
    // C1-01 differs (7.0 now, 5.5 in the file) and E2-01 differs (2.5 now, its default implied by
    // the file); both are also modified, so adding modifiedOnly below keeps both.
    EXPECT_EQ(Codes(FilterRows(rows, {.differsFromFile = true})),
              (std::vector<std::string>{"C1-01", "E2-01"}));
    EXPECT_EQ(Codes(FilterRows(rows, {.modifiedOnly = true, .differsFromFile = true})),
              (std::vector<std::string>{"C1-01", "E2-01"}));
    Set("C1-01", 5.5f);
    // The default is parsed back from its display text, so E2-01 returns to the value the file
    // implies and no row differs any more.
    Set("E2-01", std::stof(Row(rows, "E2-01")->byDefault));
    EXPECT_TRUE(FilterRows(CompareParameters(Data(), &set), {.differsFromFile = true}).empty());
}

TEST_F(ParameterCompareTest, CsvQuotesWhatNeedsIt) {
    CompareRow plain{.code = "C1-01", .name = "Acceleration Time 1", .unit = "sec."};
    plain.now = "5.5";
    plain.byDefault = "10.0";
    plain.inFile = "5.5";
    CompareRow odd{.code = "X1-01", .name = "Odd, \"quoted\" name", .unit = ""};
    odd.now = "1";
    odd.byDefault = "0";
    // A field holding a comma or quote is wrapped in quotes with each inner quote doubled; an
    // empty unit or file value gives an empty field; the bool argument adds the "In file" column.
    EXPECT_EQ(CompareCsv({plain, odd}, true),
              "Code,Name,Value,Default,Unit,In file\n"
              "C1-01,Acceleration Time 1,5.5,10.0,sec.,5.5\n"
              "X1-01,\"Odd, \"\"quoted\"\" name\",1,0,,\n");
    // Without the file column, each line ends after the unit.
    EXPECT_EQ(CompareCsv({plain}, false),
              "Code,Name,Value,Default,Unit\nC1-01,Acceleration Time 1,5.5,10.0,sec.\n");
}

}  // namespace
}  // namespace qd
