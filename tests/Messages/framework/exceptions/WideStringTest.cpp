/*
 * Checks how CWideString is built from narrow text, wide text and identifiers passed as pointers,
 * and how LoadFromResource reports a missing string. The resource tests first put their strings in
 * a module with AddString, then look them up by number.
 */
#include "Messages/framework/WideString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>

namespace {

using namespace Platform::Resources;

// The number itself becomes the pointer value, so the result points at no text and must not be
// dereferenced.
template <typename Char> const Char* Identifier(std::uintptr_t id) { return reinterpret_cast<const Char*>(id); }

TEST(WideString, FromNarrowAndWideText)
{
    EXPECT_EQ(CWideString(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(CWideString(""), L"");
    EXPECT_EQ(CWideString("Unable to get TCID."), L"Unable to get TCID.");
    EXPECT_EQ(CWideString(static_cast<const wchar_t*>(nullptr)), L"");
    EXPECT_EQ(CWideString(L"wide \u00E9"), L"wide \u00E9");
}

TEST(WideString, NarrowTextIsWidenedThroughGlobalLocale)
{
    std::locale previous = std::locale::global(std::locale("C.UTF-8"));
    // Both strings must be built before the old locale returns, because the constructor does the
    // widening.
    CWideString accented("caf\xC3\xA9");
    // 0xFF cannot occur in UTF-8, so it becomes U+FFFD and the z after it survives.
    CWideString invalid("a\xFFz");
    std::locale::global(previous);
    EXPECT_EQ(accented, L"caf\u00E9");
    EXPECT_EQ(invalid, L"a\uFFFDz");
}

TEST(WideString, IdentifierLoadsFromMainProgramStringTable)
{
    AddString(MainModule(), 1234, u"Registered \U0001F600 text");  // a surrogate pair in UTF-16
    EXPECT_EQ(CWideString(Identifier<char>(1234)), L"Registered \U0001F600 text");
    EXPECT_EQ(CWideString(Identifier<wchar_t>(1234)), L"Registered \U0001F600 text");

    EXPECT_EQ(CWideString(Identifier<char>(1235)), L"");    // same block, no such string
    EXPECT_EQ(CWideString(Identifier<char>(0xFFFF)), L"");  // no such block
}

TEST(WideString, LoadFromResourceReportsMissingStrings)
{
    AddString(MainModule(), 2000, u"present");  // block 126
    CWideString text("keep");
    // Blocks are numbered id / 16 + 1: 4000 gives 251, while 2001 below gives 126, the block of
    // 2000.
    EXPECT_FALSE(text.LoadFromResource(4000));  // no block: unchanged
    EXPECT_EQ(text, L"keep");
    EXPECT_FALSE(text.LoadFromResource(2001));  // block without that string: empty
    EXPECT_EQ(text, L"");
    EXPECT_TRUE(text.LoadFromResource(2000));
    EXPECT_EQ(text, L"present");
}

TEST(WideString, LoadFromResourceOfGivenModule)
{
    ModuleHandle module = CreateModule();
    AddString(module, 7, u"in module");
    CWideString text("");
    EXPECT_TRUE(text.LoadFromResource(7, module));
    EXPECT_EQ(text, L"in module");
    CWideString fromMain("");
    EXPECT_FALSE(fromMain.LoadFromResource(7));
    EXPECT_EQ(fromMain, L"");
}

}  // namespace
