// A BSTR written in place: allocated without its text, grown keeping what was
// written, ended with its length; and the limit on its length.
#include "ComTypes.h"

#include <gtest/gtest.h>

#include <string>

TEST(Bstr, WrittenInPlaceReadsAsAnyBstr)
{
    BSTR b = Platform::Bstr::Allocate(2);
    ASSERT_NE(b, nullptr);
    b[0] = u'h';
    b[1] = u'i';
    b = Platform::Bstr::Grow(b, 5);
    ASSERT_NE(b, nullptr);
    b[2] = u'!';
    Platform::Bstr::SetLength(b, 3);
    EXPECT_EQ(SysStringLen(b), 3u);
    EXPECT_EQ(std::u16string(b, 4), std::u16string(u"hi!\0", 4));  // NUL after the text
    SysFreeString(b);

    BSTR empty = Platform::Bstr::Allocate(0);
    ASSERT_NE(empty, nullptr);
    Platform::Bstr::SetLength(empty, 0);
    EXPECT_EQ(SysStringLen(empty), 0u);
    EXPECT_EQ(empty[0], u'\0');
    SysFreeString(empty);
}

TEST(Bstr, RoomBeyondTheLengthLimitIsRefused)
{
    EXPECT_EQ(Platform::Bstr::Allocate(Platform::Bstr::kMaxLength + 1), nullptr);
    BSTR b = Platform::Bstr::Allocate(1);
    ASSERT_NE(b, nullptr);
    b[0] = u'x';
    EXPECT_EQ(Platform::Bstr::Grow(b, Platform::Bstr::kMaxLength + 1), nullptr);
    Platform::Bstr::SetLength(b, 1);  // still held, still whole
    EXPECT_EQ(SysStringLen(b), 1u);
    SysFreeString(b);
    EXPECT_EQ(SysAllocStringLen(u"", 0x7FFFFFF0u / 2 + 1), nullptr);

    BSTR zeros = SysAllocStringLen(nullptr, 3);  // null text: that many NULs
    ASSERT_NE(zeros, nullptr);
    EXPECT_EQ(std::u16string(zeros, 4), std::u16string(4, u'\0'));
    SysFreeString(zeros);
}
