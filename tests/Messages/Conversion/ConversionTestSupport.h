// Helpers shared by the conversion and transcoder message tests.
#pragma once

#include "MessageTestDriver.h"

#include <string>

namespace ConversionTests {

// The accessor throws CTarselException whose report names `file` (as the build
// gives it, "Messages/<Family>/<File>.cpp") and E_INVALIDARG.
template <class Call> void ExpectThrownFrom(const char* file, Call&& call)
{
    SCOPED_TRACE(file);
    try {
        call();
        ADD_FAILURE() << "did not throw";
    } catch (CTarselException& e) {
        const std::string f(file);
        const std::wstring report(e.GetReport());
        EXPECT_NE(report.find(std::wstring(f.begin(), f.end())), std::wstring::npos) << "report names another file";
        EXPECT_NE(report.find(L"hr = 0x80070057"), std::wstring::npos);
    }
}

// A copy made by CTarselMessage::CopyTo, owned by the caller.
template <class M> std::unique_ptr<M> CopyOf(const M& m)
{
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    return std::unique_ptr<M>(static_cast<M*>(raw));
}

}  // namespace ConversionTests
