/*
 * Checks TReg, which reads and writes settings as text in a recording store, under keys made from
 * Path, section and name joined by backslashes. Stored writes a text straight into that store, so
 * each read is tested against exact contents.
 */
#include "app/Registry.h"

#include <gtest/gtest.h>

#include "support/RecordingPlatform.h"

namespace qd {
namespace {

struct RegistryFixture : ::testing::Test {
    testing::RecordingPlatform store;
    TReg reg{store};
    // Path has no trailing separator here; the key path test below also covers one that has.
    void SetUp() override { reg.Path = "SOFTWARE\\Torvane\\QD720\\SETUP"; }
    void Stored(const std::string& section, const std::string& name, const std::string& text) {
        store.store["SOFTWARE\\Torvane\\QD720\\SETUP\\" + section + "\\" + name] = text;
    }
};

TEST_F(RegistryFixture, StoredTextsReadAsBooleansAndIntegers) {
    const struct {
        std::string text;
        bool asBool;        // read with the default false
        int32_t asInteger;  // read with the default 8080
    } cases[] = {
        {"1", true, 1},    {"2", true, 2},       {"0", false, 0},
        {"-1", false, -1}, {"80a", false, 8080}, {"yes", false, 8080},
        {"", false, 8080}, {" 5", false, 8080},  {"99999999999", false, 8080},
        // Found by fuzzing: other white space first or a NUL inside read as 5.
        {"\v5", false, 8080}, {"\n5", false, 8080}, {std::string("5\0x", 3), false, 8080},
        {"+7", true, 7},
    };
    // Booleans read true only for a whole signed integer above zero, and integers only when the
    // whole text is such a number within int32 range; leading spaces, letters and overflow give
    // the default, 8080 here.
    for (const auto& c : cases) {
        Stored("PROXY", "PORT", c.text);
        EXPECT_EQ(reg.ReadBool("PROXY", "PORT", false), c.asBool) << c.text;
        EXPECT_EQ(reg.ReadInteger("PROXY", "PORT", 8080), c.asInteger) << c.text;
    }
    // A text that is not a number gives the caller's default, whichever it is.
    Stored("PRG", "L30", "x");
    EXPECT_TRUE(reg.ReadBool("PRG", "L30", true));
}

TEST_F(RegistryFixture, AbsentValuesGiveTheDefaultsAndWritesAreText) {
    std::string version;
    reg.ReadString("PROGRAM", "VERSION", version, "-1");
    EXPECT_EQ(version, "-1");
    EXPECT_TRUE(reg.ReadBool("PRG", "L30", true));

    // Booleans are written as "1" and "0", integers as plain decimal text.
    reg.WriteBool("PRG", "L30", true);
    reg.WriteBool("PRG", "L2", false);
    reg.WriteInteger("PROXY", "PORT", 3128);
    reg.WriteString("PROGRAM", "VERSION", "1.00.600");
    EXPECT_EQ(store.store.at("SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\L30"), "1");
    EXPECT_EQ(store.store.at("SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\L2"), "0");
    EXPECT_EQ(store.store.at("SOFTWARE\\Torvane\\QD720\\SETUP\\PROXY\\PORT"), "3128");
    reg.ReadString("PROGRAM", "VERSION", version, "-1");
    EXPECT_EQ(version, "1.00.600");
}

TEST_F(RegistryFixture, KeyPathsHaveOneSeparatorBetweenTheParts) {
    EXPECT_EQ(reg.KeyOf("PRG", "L30"), "SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\L30");
    // A trailing backslash on Path or on the section is not doubled, and an empty section joins
    // Path straight to the name.
    reg.Path = "SOFTWARE\\Torvane\\QD720\\SETUP\\";
    EXPECT_EQ(reg.KeyOf("PRG\\", "L30"), "SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\L30");
    EXPECT_EQ(reg.KeyOf("", "L30"), "SOFTWARE\\Torvane\\QD720\\SETUP\\L30");
}

}  // namespace
}  // namespace qd
