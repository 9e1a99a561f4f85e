// The source file that an accessor's exception names.
#pragma once

#include "Messages/framework/TarselException.h"

#include <gtest/gtest.h>

#include <string>

namespace OnlineServiceTest {

// Calls `refused`, which must throw, and checks that the report names `file`.
template <class F> void ExpectThrownFrom(const wchar_t* file, F refused)
{
    try {
        refused();
        ADD_FAILURE() << "did not throw";
    } catch (CTarselException& e) {
        const std::wstring report = e.GetReport();
        EXPECT_NE(report.find(file), std::wstring::npos) << "the report does not name the class's source file";
    }
}

}  // namespace OnlineServiceTest
