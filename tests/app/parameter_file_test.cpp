/*
 * Checks the text format for parameter sets: writing the drive's values, reading text into a
 * ParameterSet, and applying or loading it. Reading only fills the set, while ApplyParameterSet
 * and LoadParameterFile change the drive. A refused read or load must leave every column value and
 * the active column as they were, which AllValues captures for comparison. Each error names the
 * first bad line, counted from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ParameterFile.h"
#include "app/QD720SIM.h"
#include "core/ParameterCatalogue.h"
#include "support/RecordingPlatform.h"

namespace qd {
namespace {

class ParameterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.SeedReturningUser();
        program = StartProgram(platform.services, "/tmp/qd720/qd720sim");
        ASSERT_TRUE(program.form);
    }
    DriveData& Data() { return *program.form->data; }
    float Get(const char* code) {
        ParameterCode p;
        EXPECT_TRUE(ParseParameterCode(code, p));
        // Returns the value FindParameterValue reports for the parsed code.
        return FindParameterValue(Data(), p.groupLetter, p.groupDigit, p.number).value;
    }
    void Set(const char* code, float v) {
        ParameterCode p;
        ASSERT_TRUE(ParseParameterCode(code, p));
        StoreParameterValue(Data(), p.groupLetter, p.groupDigit, p.number, v);
    }
    // Every value of every column, to prove a refusal changed nothing.
    std::vector<float> AllValues() {
        std::vector<float> all;
        // Entries are numbered from 1 to parameterCount; a number with no entry is skipped.
        for (int i = 1; i <= Data().state.parameterCount; ++i)
            if (const ParameterEntry* e = Data().parameters.Entry(i))
                all.insert(all.end(), e->values.begin(), e->values.end());
        // The active column is appended so a change of column alone also makes two snapshots
        // differ.
        all.push_back(static_cast<float>(Data().state.activeColumn));
        return all;
    }

    testing::RecordingPlatform platform;
    Program program;
};

TEST_F(ParameterFileTest, WritesOnlyWhatDiffersAndReadsItBack) {
    Set("C1-01", 5.5f);
    Set("H1-03", 0x20);
    Set("E2-01", 5.25f);
    // By default only values that differ from their defaults are written; passing true below
    // writes the defaults as well.
    const std::string text = WriteParameterSet(Data());
    // rfind with start position 0 tests only whether the text begins with the header line.
    EXPECT_EQ(text.rfind("QD720 parameter set 1\n", 0), 0u);
    EXPECT_NE(text.find("\ncontrol-method 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nC1-01 5.5"), std::string::npos) << text;
    EXPECT_NE(text.find("# Acceleration Time 1 (sec.)"), std::string::npos) << text;
    // The setting 0x20 is written as "20", padded so the comment lines up, with "(hex)" where a
    // unit would go.
    EXPECT_NE(
        text.find("\nH1-03 20        # Multi-Function Digital Input Terminal S3 Function (hex)\n"),
        std::string::npos)
        << "hexadecimal settings";
    EXPECT_EQ(text.find("\nC1-02 "), std::string::npos) << "a default is not written";
    EXPECT_NE(WriteParameterSet(Data(), true).find("\nC1-02 "), std::string::npos);

    // Into a drive at its factory settings: the same values come back.
    Set("C1-01", 10);
    Set("H1-03", 0x24);
    Set("E2-01", 1);
    ParameterSet set;
    std::string error;
    ASSERT_TRUE(ReadParameterSet(Data(), text, set, error)) << error;
    ApplyParameterSet(Data(), set);
    EXPECT_FLOAT_EQ(Get("C1-01"), 5.5f);
    EXPECT_FLOAT_EQ(Get("H1-03"), 0x20);
    EXPECT_FLOAT_EQ(Get("E2-01"), 5.25f);
    // Writing again gives identical text, so reading and applying loses nothing.
    EXPECT_EQ(WriteParameterSet(Data()), text);
}

TEST_F(ParameterFileTest, RefusesABadFileNamingItsLineAndChangesNothing) {
    const std::string head = "QD720 parameter set 1\ncontrol-method 2\n";
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"", "line 1: not a QD720 parameter set file"},
        {"hello\n", "line 1: not a QD720 parameter set file"},
        {"QD720 parameter set 7\n", "line 1: unknown format version 7 (this program reads 1)"},
        {"QD720 parameter set 1\nC1-01 5\n", "line 2: the control method line must come first"},
        {"QD720 parameter set 1\ncontrol-method 3\n", "line 2: control method must be 0, 2 or 5"},
        {head + "C1-01 5\nZ9-99 1\n", "line 4: unknown parameter Z9-99"},
        {head + "C1-01 5\nC1-01 6\n", "line 4: C1-01 is given twice"},
        {head + "C1-01 fast\n", "line 3: C1-01: \"fast\" is not a number"},
        {head + "C1-01 6000.5\n", "line 3: C1-01: 6000.5 is out of range 0.0 to 6000.0"},
        {head + "C1-01 1.25\n", "line 3: C1-01: 1.25 has more than 1 decimals"},
        {head + "H1-03 ZZ\n", "line 3: H1-03: \"ZZ\" is not a hexadecimal setting"},
        {head + "A1-03 2220\n", "line 3: A1-03 cannot be set from a file"},
        {head + "C1-01\n", "line 3: expected a code and one value"},
        {head + "# fine\nC1-01 5\nE2-01 1.2.3\n", "line 5: E2-01: \"1.2.3\" is not a number"},
        {std::string("QD720 parameter set 1\n\0", 23), "line 2: the file is not text"},
    };
    // C1-01 is given a value no case uses before the snapshot, so a refused read that applied its
    // C1-01 line would be seen.
    Set("C1-01", 7);
    const std::vector<float> before = AllValues();
    for (const Case& c : cases) {
        ParameterSet set;
        std::string error;
        // A fresh set and error each time, so nothing carries from one case to the next.
        EXPECT_FALSE(ReadParameterSet(Data(), c.text, set, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(AllValues(), before) << c.text;
    }
}

TEST_F(ParameterFileTest, LoadsAFileAllOrNothingAndNeverWhileRunning) {
    const auto dir = std::filesystem::temp_directory_path() / "qd720-parameter-file";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.qdp").string(), bad = (dir / "bad.qdp").string();
    std::ofstream(good) << "QD720 parameter set 1\ncontrol-method 0\nC1-01 3.0\n";
    std::ofstream(bad) << "QD720 parameter set 1\ncontrol-method 2\nC1-01 3.0\nC1-02 -1\n";

    std::string error;
    const std::vector<float> before = AllValues();
    EXPECT_FALSE(LoadParameterFile(Data(), false, bad, error));
    EXPECT_EQ(error, "line 4: C1-02: -1 is out of range 0.0 to 6000.0");
    // With true as the second argument even the good file is refused, with the message to stop the
    // drive.
    EXPECT_FALSE(LoadParameterFile(Data(), true, good, error));
    EXPECT_EQ(error,
              "Parameters cannot be loaded while the drive is running. Stop the drive first.");
    // A missing file also fails; only the unchanged values are checked for it.
    EXPECT_FALSE(LoadParameterFile(Data(), false, (dir / "missing.qdp").string(), error));
    EXPECT_EQ(AllValues(), before);

    ASSERT_TRUE(LoadParameterFile(Data(), false, good, error)) << error;
    // Loading the control method 0 file switches to column 1, sets A1-02 to 0 and applies C1-01.
    EXPECT_EQ(Data().state.activeColumn, 1);
    EXPECT_FLOAT_EQ(Get("A1-02"), 0);
    EXPECT_FLOAT_EQ(Get("C1-01"), 3.0f);
}

}  // namespace
}  // namespace qd
