// Helpers shared by the library import, playlist and session message tests.
#pragma once

#include "MessageTestDriver.h"

#include <string>

namespace ImportsTest {

using TestDriver::ReportOf;

// Whether `call` throws an exception whose report names the source file `file`
// (as the build gives it, "Messages/<Family>/<File>.cpp").
template <class F> bool ThrowsFrom(F&& call, const std::wstring& file)
{
    return ReportOf(call).find(file) != std::wstring::npos;
}

// GetMessageInfo's HRESULT.
inline long BagResult(const Tarsel::CTarselMessage& m)
{
    TestDriver::OwnedBag bag;
    std::string name;
    return m.GetMessageInfo(bag.info, name);
}

}  // namespace ImportsTest
