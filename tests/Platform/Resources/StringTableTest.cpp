/*
 * Checks string tables that are filled at run time: AddString puts a string into a module under a
 * number, and LoadString copies it out as UTF-16. Strings are stored in blocks of sixteen, found
 * by id / 16 + 1, and no module sees another's strings. Each test makes its own modules, so none
 * depends on what another added.
 */
#include "StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Platform::Resources;

TEST(StringTable, ModulesAreDistinctAndMainIsStable)
{
    EXPECT_NE(MainModule(), nullptr);
    EXPECT_EQ(MainModule(), MainModule());
    ModuleHandle a = CreateModule();
    ModuleHandle b = CreateModule();
    EXPECT_NE(a, b);
    EXPECT_NE(a, MainModule());

    AddString(a, 5, u"only in a");
    char16_t buffer[32];
    // The result counts the text without its terminator.
    EXPECT_EQ(LoadString(a, 5, buffer, 32), 9);
    EXPECT_EQ(FindStringBlock(b, 1), nullptr);
    EXPECT_EQ(LoadString(b, 5, buffer, 32), 0);
    EXPECT_EQ(buffer[0], u'\0');
}

TEST(StringTable, BlocksHoldSixteenStringsAndCountLengthUnits)
{
    ModuleHandle module = CreateModule();
    AddString(module, 35, u"Hi");  // block 35 / 16 + 1 = 3
    EXPECT_EQ(FindStringBlock(module, 2), nullptr);
    EXPECT_EQ(FindStringBlock(module, 4), nullptr);
    BlockHandle block = FindStringBlock(module, 3);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(BlockSize(module, block), 36u);  // 16 length units + 2 text units, 2 bytes each

    AddString(module, 32, u"abc");  // same block
    AddString(module, 48, u"next block");
    EXPECT_EQ(FindStringBlock(module, 3), block);
    // "abc" adds three units of 2 bytes to the 36; id 48 falls in block 48 / 16 + 1 = 4 and adds
    // nothing here.
    EXPECT_EQ(BlockSize(module, block), 42u);
    EXPECT_EQ(BlockSize(module, nullptr), 0u);
}

TEST(StringTable, LoadStringCopiesTruncatesAndTerminates)
{
    ModuleHandle module = CreateModule();
    AddString(module, 100, u"Hello");
    char16_t buffer[16];

    EXPECT_EQ(LoadString(module, 100, buffer, 16), 5);
    EXPECT_EQ(std::u16string(buffer), u"Hello");

    // Room for three units: two of text and the terminator.
    EXPECT_EQ(LoadString(module, 100, buffer, 3), 2);
    EXPECT_EQ(std::u16string(buffer), u"He");

    EXPECT_EQ(LoadString(module, 101, buffer, 16), 0);  // same block, never registered
    EXPECT_EQ(buffer[0], u'\0');
    EXPECT_EQ(LoadString(module, 500, buffer, 16), 0);  // no such block
    EXPECT_EQ(LoadString(module, 100, buffer, 0), 0);

    // Adding an id again replaces its string.
    AddString(module, 100, u"Bye");
    EXPECT_EQ(LoadString(module, 100, buffer, 16), 3);
    EXPECT_EQ(std::u16string(buffer), u"Bye");
}

}  // namespace
