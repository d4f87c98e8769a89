/*
 * Checks the update description parser and version comparison. VersionParts splits a dotted
 * decimal version into numbers and rejects malformed text; CompareVersions orders two part lists
 * number by number, and IsNewerVersion is false whenever either side does not parse.
 * ParseUpdateInfo gives nothing unless the text has the header line, each required field exactly
 * once, values that pass their checks and only accepted characters, within kMaxUpdateInfoSize
 * bytes.
 */
#include <gtest/gtest.h>

#include "app/UpdateInfo.h"

namespace qd {
namespace {

// 64 hex digits, the length of a SHA-256 digest written in hex.
const std::string kSha(64, 'a');

std::string File(const std::string& body) {
    // Puts a comment line and the header before the body; every case but the one marked as having
    // no header needs them.
    return "# published with each release\n[QD720 update]\n" + body;
}

TEST(UpdateInfoTest, VersionsCompareByNumberPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers, so 600 is below 1000 and "00" equals "0"; a missing trailing part
    // counts as zero, so "1.2" equals "1.2.0".
    const Case cases[] = {
        {"1.00.600", "1.00.1000", -1}, {"1.00.1000", "1.00.600", 1}, {"1.00.600", "1.00.600", 0},
        {"1.0.600", "1.00.600", 0},    {"1.2", "1.2.0", 0},          {"2", "1.99.99999", 1},
        {"1.01.0", "1.00.999", 1},     {"0.9", "1.0", -1},
    };
    for (const Case& c : cases) {
        const auto a = VersionParts(c.a);
        const auto b = VersionParts(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        const int got = CompareVersions(*a, *b);
        // Reduced to -1, 0 or 1, since only the sign of the result is checked.
        EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(IsNewerVersion("1.00.1000", "1.00.600"));
    EXPECT_FALSE(IsNewerVersion("1.00.600", "1.00.600"));
    EXPECT_FALSE(IsNewerVersion("1.00.500", "1.00.600"));
}

TEST(UpdateInfoTest, InvalidVersionsAreNeverNewer) {
    // Empty parts, letters, spaces, signs, overlong parts and too many parts are each rejected.
    for (const char* v : {"", ".", "1.", ".1", "1..2", "1.a", "v1.2", "1.2 ", "-1", "1.0000000000",
                          "1.2.3.4.5.6.7", "99999999999"})
        EXPECT_FALSE(VersionParts(v)) << '"' << v << '"';
    EXPECT_FALSE(IsNewerVersion("abc", "1.00.600"));
    EXPECT_FALSE(IsNewerVersion("9.9.9", "garbage"));
}

TEST(UpdateInfoTest, AWellFormedFileGivesItsFields) {
    // Spaces around '=' and a CR before the newline are dropped, an unknown key such as future is
    // ignored, and the digest is lowercased.
    const auto info =
        ParseUpdateInfo(File("version = 1.00.700\r\nurl=qd720sim-1.00.700.tar.gz\n"
                             "size=1234\nsha256=" +
                             std::string(64, 'F') + "\nnotes=Faster ramps\nfuture=x\n"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "1.00.700");
    EXPECT_EQ(info->url, "qd720sim-1.00.700.tar.gz");
    EXPECT_EQ(info->size, 1234u);
    EXPECT_EQ(info->sha256, std::string(64, 'f'));
    EXPECT_EQ(info->notes, "Faster ramps");
}

TEST(UpdateInfoTest, MalformedFilesAreNoInformation) {
    const std::string ok = "version=1.00.700\nurl=a.bin\nsize=10\nsha256=" + kSha + "\n";
    // Each case lacks the header or a required field, holds a bad value, repeats a field or has a
    // line that is not key=value.
    const std::string cases[] = {
        "",
        "<html><body>Not here</body></html>",
        "version=1.00.700\nurl=a.bin\nsize=10\nsha256=" + kSha + "\n",  // no header
        File("url=a.bin\nsize=10\nsha256=" + kSha),                     // no version
        File("version=1.00.x\nurl=a.bin\nsize=10\nsha256=" + kSha),
        File("version=1.00.700\nsize=10\nsha256=" + kSha),  // no address
        File("version=1.00.700\nurl=a.bin\nsha256=" + kSha),
        File("version=1.00.700\nurl=a.bin\nsize=0\nsha256=" + kSha),
        File("version=1.00.700\nurl=a.bin\nsize=-5\nsha256=" + kSha),
        File("version=1.00.700\nurl=a.bin\nsize=99999999999999999999\nsha256=" + kSha),
        File("version=1.00.700\nurl=a.bin\nsize=999999999999\nsha256=" + kSha),  // over the cap
        File("version=1.00.700\nurl=a.bin\nsize=10\nsha256=abc"),
        File("version=1.00.700\nurl=a.bin\nsize=10\nsha256=" + std::string(64, 'g')),
        File(ok + "version=1.00.800\n"),  // a field twice
        File(ok + "just a line\n"),
        File(ok + std::string("x=\0y", 4)),
    };
    for (const std::string& text : cases) EXPECT_FALSE(ParseUpdateInfo(text)) << text;
}

// The document calls a file with a control character or with bytes that are not
// UTF-8 invalid; DEL, C1 controls and broken UTF-8 used to pass in the notes.
TEST(UpdateInfoTest, OnlyCleanUtf8TextIsInformation) {
    const std::string ok = "version=1.00.700\nurl=a.bin\nsize=10\nsha256=" + kSha + "\n";
    const struct {
        std::string notes;
        bool valid;
    } cases[] = {
        {"Faster start-up; caf\xc3\xa9, \xe2\x82\xac 5, \xf0\x9f\x9a\x80", true},
        {"tab\there", true},
        {"del\x7f", false},
        {"next line\xc2\x85", false},  // U+0085, a C1 control
        {"csi\xc2\x9b", false},        // U+009B
        {"latin-1 caf\xe9", false},    // not UTF-8
        {"overlong \xc0\xaf", false},
        {"surrogate \xed\xa0\x80", false},
        {"beyond \xf4\x90\x80\x80", false},
        {"cut \xe2\x82", false},
        {"stray \x80", false},
        {"lone\rcarriage return", false},
        {"escape \x1b[2J", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseUpdateInfo(File(ok + "notes=" + c.notes + "\n")).has_value(), c.valid)
            << c.notes;
    // At most 64 KiB, whatever it holds.
    const std::string padded = File(ok);
    // Padded with newlines to exactly kMaxUpdateInfoSize bytes the text still parses; one byte
    // more and it does not.
    EXPECT_TRUE(ParseUpdateInfo(padded + std::string(kMaxUpdateInfoSize - padded.size(), '\n')));
    EXPECT_FALSE(
        ParseUpdateInfo(padded + std::string(kMaxUpdateInfoSize - padded.size() + 1, '\n')));
}

}  // namespace
}  // namespace qd
