// Helpers shared by the rights, content-identification and delivery message tests.
#pragma once

#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RightsDeliveryTest {

using TestDriver::ExpectThrownFrom;

using TestDriver::ThroughBag;

using TestDriver::CopiedTo;

// The HRESULT of SetMessageInfo on `m` from a bag that `fill` fills.
template <class M, class Fill> long ReadBag(M& m, Fill&& fill)
{
    TestDriver::OwnedBag bag;
    fill(bag.info);
    return m.SetMessageInfo(bag.info);
}

// GetMessageInfo of `m` while the `nth` task allocation fails: its HRESULT, and
// the entries the bag holds afterwards. Nothing may leak.
template <class M> long WriteFailingAt(const M& m, long nth, std::vector<TestDriver::BagEntry>& entries)
{
    const long before = Platform::TaskMemory::LiveBlocks();
    long hr;
    {
        TestDriver::OwnedBag bag;
        std::string name;
        Platform::TaskMemory::FailAllocation(nth);
        hr = m.GetMessageInfo(bag.info, name);
        Platform::TaskMemory::FailAllocation(0);
        entries = TestDriver::Entries(bag.info);
    }
    EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "leaked task memory";
    return hr;
}

}  // namespace RightsDeliveryTest

// Reaches the fields that travel only by copy and that nothing but a copy sets,
// so that a test can give them a value and watch copies carry it. Tarsel::TestAccess
// is the message classes' access point for tests.
struct Tarsel::TestAccess {
    template <class M> static std::wstring& WSDL(M& m) { return m.m_WSDL; }
    template <class M> static std::wstring& NodeID(M& m) { return m.m_NodeID; }
    template <class M> static std::wstring& FilePath(M& m) { return m.m_FilePath; }
    template <class M> static long& RequestedSource(M& m) { return m.m_RequestedSource; }
};

namespace RightsDeliveryTest {
using CopyOnly = Tarsel::TestAccess;
}  // namespace RightsDeliveryTest
