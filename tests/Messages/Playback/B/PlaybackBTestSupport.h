// Helpers shared by the playback foundation's message tests.
#pragma once

#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace PlaybackB {

// A result built from its request as the receiver builds it, the request holding
// `type` (also a type no constructor of the request offers).
template <class R, class Q> R AnswerTo(long type)
{
    Q request = TestDriver::Retyped(Q(), type);
    R r(request);
    return r;
}

// Runs `call`, which must throw, and checks that the exception names `file` (the
// class's source file) in its report.
template <class F> void ExpectThrowsFrom(const std::string& file, F call)
{
    try {
        call();
        ADD_FAILURE() << "did not throw";
    } catch (CTarselException& e) {
        const std::wstring report(e.GetReport());
        EXPECT_NE(report.find(std::wstring(file.begin(), file.end())), std::wstring::npos) << "report lacks " << file;
    }
}

}  // namespace PlaybackB
