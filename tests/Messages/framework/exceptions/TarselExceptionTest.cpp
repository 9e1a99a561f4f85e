/*
 * Pins down the exception's text report, its chain of nested exceptions, its copying and its log
 * path. Reports are compared as whole strings, so each tab and newline in them is part of what
 * callers get. SetNested stores a copy, which is why chains are built from the innermost exception
 * outwards and why later changes to the source do not show. The log path is settled when Make
 * constructs the exception, so a desktop directory has to be set up before that.
 */
#include "Messages/framework/TarselException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DesktopEnvironment.h"

namespace {

CTarselException Make(const char* file, long line, const char* msg, HRESULT hr)
{
    return CTarselException(CWideString(file), line, CWideString(msg), hr);
}

// The tab after the message is there even without error information; when there is some, the
// "ErrorInfo" text follows that tab.
TEST(TarselException, ReportOfPlainExceptionHasFiveLines)
{
    CTarselException e =
        Make("Messages/CommonMessages/TarselMessageCommonShutdownSync.cpp", 42, "Unable to get Cookie.", E_INVALIDARG);
    // No error information: no "ErrorInfo" text either.
    EXPECT_EQ(std::wstring(e.Format(0)),
              L"Exception: CTarselException\n"
              L"\tmsg = Unable to get Cookie.\t\n"
              L"\thr = 0x80070057\n"
              L"\tline = Messages/CommonMessages/TarselMessageCommonShutdownSync.cpp:42\n"
              L"End CTarselException\n");
}

// Each level adds one tab, both at the start of its lines and after the message text: one for
// outer, two for middle, three for inner. The closing lines then come in reverse order.
TEST(TarselException, NestedExceptionsAreIndentedBetweenDetailsAndClosingLine)
{
    CTarselException inner = Make("c.cpp", 3, "inner", S_OK);
    CTarselException middle = Make("b.cpp", 2, "middle", E_FAIL);
    // Must come before outer takes middle: outer keeps a copy, so a nested exception added to
    // middle afterwards would be missing from the report.
    middle.SetNested(inner);
    CTarselException outer = Make("a.cpp", 1, "outer", E_INVALIDARG);
    outer.SetNested(middle);

    const std::wstring expected = L"Exception: CTarselException\n"
                                  L"\tmsg = outer\t\n"
                                  L"\thr = 0x80070057\n"
                                  L"\tline = a.cpp:1\n"
                                  L"\tNested Exception: CTarselException\n"
                                  L"\t\tmsg = middle\t\t\n"
                                  L"\t\thr = 0x80004005\n"
                                  L"\t\tline = b.cpp:2\n"
                                  L"\t\tNested Exception: CTarselException\n"
                                  L"\t\t\tmsg = inner\t\t\t\n"
                                  L"\t\t\thr = 0x00000000\n"
                                  L"\t\t\tline = c.cpp:3\n"
                                  L"\t\tEnd CTarselException\n"
                                  L"\tEnd CTarselException\n"
                                  L"End CTarselException\n";
    EXPECT_EQ(std::wstring(outer.Format(0)), expected);
    EXPECT_EQ(std::wstring(outer.GetReport()), expected);
}

// The stored text is kept whole, but a report shows only lines that end in a newline, so "second
// without end" is left out.
TEST(TarselException, ErrorInformationReportsOnlyCompleteLines)
{
    CTarselException e = Make("f.cpp", 7, "m", E_INVALIDARG);
    e.SetErrorInfo(L"first line\nsecond without end");
    EXPECT_EQ(e.GetErrorInfo(), L"first line\nsecond without end");

    EXPECT_EQ(e.FormatDetails(0),
              L"\tmsg = m\tErrorInfo = \n"
              L"\t\tfirst line\n"
              L"\n"
              L"\thr = 0x80070057\n"
              L"\tline = f.cpp:7");
    // Level 1 shifts everything by one tab; the error lines stand one tab deeper than the details,
    // three against two.
    EXPECT_EQ(e.FormatDetails(1),
              L"\t\tmsg = m\t\tErrorInfo = \n"
              L"\t\t\tfirst line\n"
              L"\n"
              L"\t\thr = 0x80070057\n"
              L"\t\tline = f.cpp:7");
    // Here the argument is the number of tabs itself, without the extra depth that FormatDetails
    // adds.
    EXPECT_EQ(e.FormatErrorInfo(2), L"\t\tfirst line\n");
}

TEST(TarselException, DefaultConstructedHasZeroHrAndLine)
{
    // Clone gives a new exception of the same class with default values; the message, line and
    // HRESULT set here are not carried over. The caller owns the result.
    std::unique_ptr<CBaseException> e(Make("f.cpp", 1, "m", E_FAIL).Clone());
    ASSERT_NE(dynamic_cast<CTarselException*>(e.get()), nullptr);
    EXPECT_EQ(std::wstring(e->GetReport()),
              L"Exception: CTarselException\n"
              L"\tmsg = \t\n"
              L"\thr = 0x00000000\n"
              L"\tline = :0\n"
              L"End CTarselException\n");
    EXPECT_EQ(e->GetLogPath(), L"");
    EXPECT_EQ(e->GetNested(), nullptr);
}

// The length of 5 keeps the NUL and the text after it in the argument, so it is the exception that
// ends the message at "ab".
TEST(TarselException, MessageIsReadUpToFirstNul)
{
    CTarselException e = Make("f.cpp", 1, "m", E_FAIL);
    e.SetMsg(std::wstring(L"ab\0cd", 5));
    EXPECT_EQ(e.GetMsg(), L"ab");
    EXPECT_EQ(e.GetTypeName(), L"CTarselException");
}

TEST(TarselException, CopiesOwnSeparateNestedExceptions)
{
    // Held on the heap so that it can be destroyed while the copies are still in use.
    auto original = std::make_unique<CTarselException>(Make("a.cpp", 1, "outer", E_INVALIDARG));
    original->SetErrorInfo(L"detail\n");
    original->SetLogPath(L"/somewhere/TarselExceptions.log");
    original->SetNested(Make("b.cpp", 2, "inner", E_FAIL));
    const std::wstring report = original->GetReport();

    CTarselException copy(*original);
    CTarselException assigned = Make("z.cpp", 9, "old", S_OK);
    // Gives the target a nested exception of its own, so the assignment has to replace an old
    // chain and not just fill an empty one.
    assigned.SetNested(Make("y.cpp", 8, "old inner", S_OK));
    assigned = *original;

    for (CTarselException* e : {&copy, &assigned}) {
        ASSERT_NE(e->GetNested(), nullptr);
        // Different addresses with equal contents: the nested exception is copied, not shared.
        EXPECT_NE(e->GetNested(), original->GetNested());
        EXPECT_EQ(e->GetNested()->GetMsg(), L"inner");
        EXPECT_EQ(e->GetLogPath(), L"/somewhere/TarselExceptions.log");
    }
    // Changes the original's chain after copying; the copies must still give the report saved
    // above.
    original->GetNested()->SetMsg(L"changed");
    original.reset();  // the copies must not share what this frees
    EXPECT_EQ(std::wstring(copy.GetReport()), report);
    EXPECT_EQ(std::wstring(assigned.GetReport()), report);

    const CTarselException& self = assigned;
    assigned = self;  // self-assignment keeps everything
    EXPECT_EQ(std::wstring(assigned.GetReport()), report);
}

TEST(TarselException, SetNestedFromItsOwnNestedException)
{
    CTarselException e = Make("a.cpp", 1, "outer", E_FAIL);
    e.SetNested(Make("b.cpp", 2, "inner", E_FAIL));
    e.GetNested()->SetNested(Make("c.cpp", 3, "innermost", E_FAIL));

    // The argument lives inside the nested exception that this call replaces, so it has to be
    // copied before the old one is freed. The chain goes from outer, inner, innermost to outer,
    // innermost.
    e.SetNested(*e.GetNested()->GetNested());  // replaces what it is copied from
    ASSERT_NE(e.GetNested(), nullptr);
    EXPECT_EQ(e.GetNested()->GetMsg(), L"innermost");
    EXPECT_EQ(e.GetNested()->GetNested(), nullptr);

    // The copy has to be complete before it is attached, or the chain would contain itself. Outer,
    // innermost becomes outer, outer, innermost.
    e.SetNested(e);  // a copy of itself as it was
    EXPECT_EQ(e.GetNested()->GetMsg(), L"outer");
    ASSERT_NE(e.GetNested()->GetNested(), nullptr);
    EXPECT_EQ(e.GetNested()->GetNested()->GetMsg(), L"innermost");
}

[[noreturn]] void ThrowFromAccessor()
{
    throw CTarselException(
        CWideString("Messages/CommonMessages/X.cpp"), 12, CWideString("Unable to set Cookie."), E_INVALIDARG);
}

TEST(TarselException, CaughtAsBaseException)
{
    // Catching by reference keeps the derived object, so the type name and the report are still
    // those of CTarselException.
    try {
        ThrowFromAccessor();
    } catch (CBaseException& e) {
        EXPECT_EQ(e.GetTypeName(), L"CTarselException");
        EXPECT_EQ(e.GetMsg(), L"Unable to set Cookie.");
        EXPECT_NE(std::wstring(e.GetReport()).find(L"\tline = Messages/CommonMessages/X.cpp:12\n"), std::wstring::npos);
        return;
    }
    FAIL() << "not caught as CBaseException";
}

TEST(TarselException, LogPathIsOnTheDesktopWhenThereIsOne)
{
    DesktopEnvironment env;
    // Has to exist before Make runs, because the constructor looks for the desktop.
    std::filesystem::path desktop = env.MakeDir("Desktop");
    CTarselException e = Make("f.cpp", 1, "m", E_FAIL);
    EXPECT_EQ(e.GetLogPath(), desktop.wstring() + L"/TarselExceptions.log");

    // With the directory gone, a new exception falls back to the bare file name.
    std::filesystem::remove(desktop);
    CTarselException without = Make("f.cpp", 1, "m", E_FAIL);
    EXPECT_EQ(without.GetLogPath(), L"TarselExceptions.log");

    // Copies carry the path they were given; they do not look again.
    CTarselException copy(e);
    // The path still names the removed directory, which shows that copying did not repeat the
    // search.
    EXPECT_EQ(copy.GetLogPath(), desktop.wstring() + L"/TarselExceptions.log");
    // Searches again, but there is still no desktop, so the result stays the same.
    without.InitLogPath();
    EXPECT_EQ(without.GetLogPath(), L"TarselExceptions.log");
}

}  // namespace
