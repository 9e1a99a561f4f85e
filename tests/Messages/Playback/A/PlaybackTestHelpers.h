// Helpers shared by the playback message tests.
#pragma once

#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace PlaybackTest {

// The report of the exception that `call` throws, or an empty text when it throws none.
template <class F> std::wstring ReportOf(F&& call)
{
    try {
        call();
    } catch (CTarselException& e) {
        return e.GetReport();
    }
    return L"";
}

// `call` throws, and its report names the source file `file` ("Messages/<Family>/<File>.cpp").
template <class F> void ExpectThrownFrom(const wchar_t* file, F&& call)
{
    const std::wstring report = ReportOf(call);
    EXPECT_FALSE(report.empty()) << "did not throw";
    EXPECT_NE(report.find(std::wstring(L"line = ") + file + L":"), std::wstring::npos);
}

// A message read back from the bag that `m` writes, into a fresh message.
template <class M> M ThroughBag(const M& m)
{
    TestDriver::OwnedBag bag;
    std::string name;
    m.GetMessageInfo(bag.info, name);
    M back;
    back.SetMessageInfo(bag.info);
    return back;
}

} // namespace PlaybackTest
