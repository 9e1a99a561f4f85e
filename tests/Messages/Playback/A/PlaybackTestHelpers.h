// Helpers shared by the playback message tests.
#pragma once

#include "MessageTestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PlaybackTest {

using TestDriver::ExpectThrownFrom;
using TestDriver::ReportOf;

using TestDriver::ThroughBag;

}  // namespace PlaybackTest

// Reaches the fields that no constructor, setter, bag or script object sets, so
// that a test can give them a value and watch copies carry it. Tarsel::TestAccess
// is the message classes' access point for tests.
struct Tarsel::TestAccess {
    template <class M> static long& BeforeEntryID(M& m) { return m.m_BeforeEntryID; }
    template <class M> static long& X(M& m) { return m.m_X; }
    template <class M> static long& Y(M& m) { return m.m_Y; }
};

namespace PlaybackTest {
using CopyOnly = Tarsel::TestAccess;

using TestDriver::CopiedTo;
}  // namespace PlaybackTest
