// Reading the tool's values from the user's hive with the machine's as
// fall-back, and writing the export settings.
#include <gtest/gtest.h>

#include "RegistrySettings.h"
#include "TestSupport.h"

using namespace Platform::Registry;
using namespace TravaneTool;
using TestSupport::Bytes;
using TestSupport::Dword;
using TestSupport::Seed;
using TestSupport::TempDir;

namespace {

// The fixture reads through the three names given to SetKey, while the tests seed by this full
// path. Both must lead to the same key, or seeded values would look absent.
const std::string kPlext = "Software\\Calvero Corporation\\Meridan Player\\PLEXT";

class RegistrySettings : public ::testing::Test {
protected:
    RegistrySettings() { settings.SetKey("Calvero Corporation", "Meridan Player", "PLEXT"); }

    // Order matters here: registry is built from dir's path and settings from registry, and
    // destruction runs backwards, so the folder outlives both of its users.
    TempDir dir;
    Registry registry{HiveDirectories::Under(dir.Path())};
    CRegistrySettings settings{registry};
};

TEST_F(RegistrySettings, TheUserHiveHidesTheMachineHive)
{
    // Only the machine hive has values at first, so the first two reads can succeed only through
    // the fall-back. Asking for "title" where "Title" is stored also shows that case does not
    // matter.
    Seed(dir.Path(), Hive::LocalMachine, kPlext, "IsDisable", REG_DWORD, Dword(1));
    Seed(dir.Path(), Hive::LocalMachine, kPlext, "Title", REG_SZ, Bytes(std::string("machine\0", 8)));
    std::uint32_t number = 99;
    std::string text = "untouched";
    ASSERT_TRUE(settings.ReadDword("IsDisable", number));
    EXPECT_EQ(number, 1u);
    ASSERT_TRUE(settings.ReadString("title", text));
    EXPECT_EQ(text, "machine");

    // Zero and an empty string are values like others: once the user's hive has them, the
    // machine's 1 and "machine" no longer show through.
    Seed(dir.Path(), Hive::CurrentUser, kPlext, "isdisable", REG_DWORD, Dword(0));
    Seed(dir.Path(), Hive::CurrentUser, kPlext, "TITLE", REG_SZ, Bytes(std::string("\0", 1)));
    ASSERT_TRUE(settings.ReadDword("IsDisable", number));
    EXPECT_EQ(number, 0u);
    ASSERT_TRUE(settings.ReadString("Title", text));
    EXPECT_EQ(text, "");
}

TEST_F(RegistrySettings, AValueInNeitherHiveLeavesTheOutputAlone)
{
    std::uint32_t number = 42;
    std::string text = "kept";
    EXPECT_FALSE(settings.ReadDword("IsDisable", number));
    EXPECT_FALSE(settings.ReadString("IsDisable", text));
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(text, "kept");
}

TEST_F(RegistrySettings, ADwordReadTakesTheFirstFourBytesOfAnyType)
{
    struct Case {
        std::uint32_t type;
        std::vector<unsigned char> data;
        std::uint32_t expected;
    };
    // The bytes count from the lowest up: 31 32 33 00 gives 0x00333231, and 34 12 gives 0x1234
    // with the missing two bytes taken as zero.
    const Case cases[] = {
        {REG_SZ, Bytes(std::string("123\0", 4)), 0x00333231u},  // the bytes, not the number it spells
        {REG_SZ, Bytes(std::string("1\0", 2)), 0x31u},
        {REG_BINARY, {1, 0, 0, 0, 9, 9}, 1u},
        {REG_BINARY, {0x34, 0x12}, 0x1234u},  // shorter data: no read beyond it
        {REG_DWORD, {}, 0u},
    };
    for (const Case& c : cases) {
        Seed(dir.Path(), Hive::CurrentUser, kPlext, "V", c.type, c.data);
        // No byte of this start value is zero, so short data copied over it without clearing it
        // first would show: 34 12 would leave 0xDEAD1234.
        std::uint32_t number = 0xDEADBEEF;
        ASSERT_TRUE(settings.ReadDword("V", number));
        EXPECT_EQ(number, c.expected) << "type " << c.type << ", " << c.data.size() << " bytes";
    }
}

TEST_F(RegistrySettings, TextStopsAtItsStoredLengthWithoutANul)
{
    Seed(dir.Path(), Hive::CurrentUser, kPlext, "Path", REG_SZ, Bytes("/no/terminator"));
    std::string text;
    ASSERT_TRUE(settings.ReadString("Path", text));
    EXPECT_EQ(text, "/no/terminator");
    // The length 3 is given because a plain literal would end at the inner NUL. All three bytes
    // are stored, yet reading stops at that NUL and yields "a".
    Seed(dir.Path(), Hive::CurrentUser, kPlext, "Path", REG_SZ, Bytes(std::string("a\0b", 3)));
    ASSERT_TRUE(settings.ReadString("Path", text));
    EXPECT_EQ(text, "a");
}

TEST_F(RegistrySettings, ExportSettingsCreateTheKeyAndKeepTheirOrderAndTypes)
{
    ASSERT_EQ(WriteExportSettings(registry, 1, 1, 0, "Meridan Player All Tracks", "/home/u/Out/X(2)"), S_OK);
    Key key;
    ASSERT_EQ(registry.OpenKey(Hive::CurrentUser, kPlext, Access::Read, key), Status::Success);
    std::vector<Value> values;
    ASSERT_EQ(registry.EnumValues(key, values), Status::Success);
    // The loop below indexes five entries, so a wrong count has to end the test here.
    ASSERT_EQ(values.size(), 5u);
    const struct {
        const char* name;
        std::uint32_t type;
        std::vector<unsigned char> data;
    } expected[] = {
        {"ExportAllTracks", REG_DWORD, {1, 0, 0, 0}},
        {"ExportPlaylist", REG_DWORD, {1, 0, 0, 0}},
        {"ExportCompilationAlbums", REG_DWORD, {0, 0, 0, 0}},
        {"AllTracksTitle", REG_SZ, Bytes(std::string("Meridan Player All Tracks\0", 26))},
        {"OutputDirectory", REG_SZ, Bytes(std::string("/home/u/Out/X(2)\0", 17))},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(values[i].name, expected[i].name);
        EXPECT_EQ(values[i].type, expected[i].type) << expected[i].name;
        EXPECT_EQ(values[i].data, expected[i].data) << expected[i].name;
    }
    // Each level exists on its own; a second run rewrites the same five values.
    EXPECT_EQ(registry.OpenKey(Hive::CurrentUser, "Software\\Calvero Corporation", Access::Read, key), Status::Success);
    ASSERT_EQ(WriteExportSettings(registry, 1, 1, 1, "T", "/x"), S_OK);
    ASSERT_EQ(registry.OpenKey(Hive::CurrentUser, kPlext, Access::Read, key), Status::Success);
    ASSERT_EQ(registry.EnumValues(key, values), Status::Success);
    EXPECT_EQ(values.size(), 5u);
    // Index 2 is ExportCompilationAlbums, 0 after the first run and 1 now: the value was replaced
    // in its place, not appended as a sixth.
    EXPECT_EQ(values[2].data, (std::vector<unsigned char>{1, 0, 0, 0}));
}

TEST_F(RegistrySettings, ExportSettingsFailWhenTheUserHiveCannotBeWritten)
{
    // A hive that cannot be read back is never replaced.
    TestSupport::WriteFile(dir / "user.hive", "not a hive\n");
    // The registry object existed before the bad file did, so the hive must be looked at when
    // writing, not just at construction.
    EXPECT_EQ(WriteExportSettings(registry, 1, 1, 1, "T", "/x"), E_FAIL);
    EXPECT_EQ(TestSupport::ReadFile(dir / "user.hive"), "not a hive\n");
}

}  // namespace
