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

namespace PlaybackTest {
// Reaches the fields that no constructor, setter, bag or script object sets, so
// that a test can give them a value and watch copies carry it. Every
// specialisation of Tarsel::Layout is a friend of the message classes.
struct CopyOnlyFields;
}  // namespace PlaybackTest

template <> struct Tarsel::Layout<PlaybackTest::CopyOnlyFields> {
    template <class M> static long& BeforeEntryID(M& m) { return m.m_BeforeEntryID; }
    template <class M> static long& X(M& m) { return m.m_X; }
    template <class M> static long& Y(M& m) { return m.m_Y; }
};

namespace PlaybackTest {
using CopyOnly = Tarsel::Layout<CopyOnlyFields>;

using TestDriver::CopiedTo;
}  // namespace PlaybackTest
