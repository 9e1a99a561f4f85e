// Dotted versions and the jukebox's version file.
#include <gtest/gtest.h>

#include <climits>

#include "TestSupport.h"
#include "VersionFiles.h"

using namespace Platform::Registry;
using namespace TravaneTool;
using TestSupport::Bytes;
using TestSupport::Seed;
using TestSupport::TempDir;

namespace {

// Checks how dotted text becomes four integers, and how the jukebox's version is found through a
// path stored in the registry. The parser tests compare all four numbers at once as one value that
// can be printed when they differ. The jukebox tests seed a hive in a temporary folder, write a
// Version.txt beside the path stored there, and read it back through a registry opened on the same
// folder.
struct Parsed {
    int n[4];
    bool operator==(const Parsed& o) const { return std::equal(n, n + 4, o.n); }
};

std::ostream& operator<<(std::ostream& out, const Parsed& p)
{
    return out << p.n[0] << "." << p.n[1] << "." << p.n[2] << "." << p.n[3];
}

Parsed Parse(const char* text)
{
    // The outputs start at -7, which no case in the table expects, so a number the parser leaves
    // unwritten shows up as a mismatch instead of passing for 0.
    Parsed p{{-7, -7, -7, -7}};
    EXPECT_EQ(ParseVersion(text, &p.n[0], &p.n[1], &p.n[2], &p.n[3]), S_OK);
    return p;
}

TEST(ParseVersion, ReadsUpToFourNumbers)
{
    // A part without digits reads as 0 and parsing goes on: "1..5" gives 1, 0, 5, 0. Numbers
    // beyond the range of int are clamped, so 2147483648 becomes INT_MAX, and text after the
    // fourth number is ignored.
    const struct {
        const char* text;
        Parsed expected;
    } cases[] = {
        {"1.0.04\n", {{1, 0, 4, 0}}},
        {"4", {{4, 0, 0, 0}}},
        {"1.2.3.4.5", {{1, 2, 3, 4}}},
        {"1.2.", {{1, 2, 0, 0}}},
        {"", {{0, 0, 0, 0}}},
        {" 2.-1.+3.x", {{2, -1, 3, 0}}},
        {"1..5", {{1, 0, 5, 0}}},
        {"v1.2", {{0, 2, 0, 0}}},
        {"1.0.12\r\n", {{1, 0, 12, 0}}},
        {"99999999999.-99999999999.2147483647.-2147483648", {{INT_MAX, INT_MIN, INT_MAX, INT_MIN}}},
        {"000000000000000000001.2147483648", {{1, INT_MAX, 0, 0}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseVersion, AbsentOutputsAreNotWritten)
{
    int minor = -7, fourth = -7;
    EXPECT_EQ(ParseVersion("5.6.7.8", nullptr, &minor, nullptr, &fourth), S_OK);
    EXPECT_EQ(minor, 6);
    EXPECT_EQ(fourth, 8);
    EXPECT_EQ(ParseVersion("5.6", nullptr, nullptr, nullptr, nullptr), S_OK);
}

class JukeboxVersion : public ::testing::Test {
protected:
    // Stores the bytes exactly as given, so each test decides whether the value ends in a NUL.
    void SetInstalledPath(const std::vector<unsigned char>& data, std::uint32_t type = REG_SZ)
    {
        Seed(dir.Path(),
             Hive::LocalMachine,
             "Software\\Calvero Corporation\\Melodeck\\Jukebox",
             "InstalledPath",
             type,
             data);
    }

    // Must stay declared before registry, whose initializer uses its path.
    TempDir dir;
    // The tool's own registry: the machine hive is read-only for it.
    Registry registry{HiveDirectories::Under(dir.Path())};
    // -1 marks an output as untouched, which the last check of the failure test relies on.
    int major = -1, minor = -1, third = -1, fourth = -1;
};

TEST_F(JukeboxVersion, ReadsVersionTxtBesideTheProgram)
{
    std::filesystem::create_directories(dir / "Melodeck");
    TestSupport::WriteFile(dir / "Melodeck/Version.txt", "4.2.1.77\nsecond line 9.9\n");
    // Melodeck.exe itself is never created: only the folder in the stored path has to exist.
    SetInstalledPath(Bytes(dir / "Melodeck/Melodeck.exe"));  // stored without a NUL
    ASSERT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), S_OK);
    EXPECT_EQ(Parsed({{major, minor, third, fourth}}), Parsed({{4, 2, 1, 77}}));
    // Only one output wanted.
    major = -1;
    ASSERT_EQ(GetJukeboxVersion(registry, &major, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(major, 4);
}

TEST_F(JukeboxVersion, OnlyTheFirst31CharactersOfTheFirstLineCount)
{
    std::filesystem::create_directories(dir / "J");
    // 30 blanks, then "3.5": the 31st character is the 3, the rest is cut.
    TestSupport::WriteFile(dir / "J/Version.txt", std::string(30, ' ') + "3.5\n");
    // This value ends in a NUL, unlike the one in the test above, and must lead to the file just
    // the same.
    SetInstalledPath(Bytes(dir / "J/j.exe" + std::string(1, '\0')));
    ASSERT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), S_OK);
    EXPECT_EQ(Parsed({{major, minor, third, fourth}}), Parsed({{3, 0, 0, 0}}));
}

// The steps build on each other: what one seeds is still there for the next, so their order
// matters.
TEST_F(JukeboxVersion, Failures)
{
    EXPECT_EQ(GetJukeboxVersion(registry, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), E_FAIL);  // no key
    Seed(dir.Path(),
         Hive::LocalMachine,
         "Software\\Calvero Corporation\\Melodeck\\Jukebox",
         "Other",
         REG_SZ,
         Bytes("x"));
    EXPECT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), E_FAIL);  // no value
    SetInstalledPath(Bytes(dir / "missing/j.exe"));
    EXPECT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), E_FAIL);  // no file
    // A path longer than the 260-byte buffer counts as missing.
    std::filesystem::create_directories(dir / "J");
    // With a readable version file in this folder, the failure below comes from the path's length
    // and not from a missing file.
    TestSupport::WriteFile(dir / "J/Version.txt", "5");
    std::string longPath = dir / "J/" + std::string(300, 'a');
    SetInstalledPath(Bytes(longPath));
    EXPECT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), E_FAIL);
    // The key in the user's hive does not count.
    Seed(dir.Path(),
         Hive::CurrentUser,
         "Software\\Calvero Corporation\\Melodeck\\Jukebox",
         "InstalledPath",
         REG_SZ,
         Bytes(dir / "J/j.exe"));
    EXPECT_EQ(GetJukeboxVersion(registry, &major, &minor, &third, &fourth), E_FAIL);
    // Still the initial -1, so none of the failed calls wrote to this output.
    EXPECT_EQ(major, -1);
}

}  // namespace
