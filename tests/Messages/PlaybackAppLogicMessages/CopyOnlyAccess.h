// Reaches the fields that no constructor, setter, bag or script object sets, so
// that a test can give them a value and watch copies carry it. Tarsel::TestAccess
// is the message classes' access point for tests; this executable defines it once.
#pragma once

#include "Messages/framework/TarselMessage.h"

struct Tarsel::TestAccess {
    template <class M> static long& BeforeEntryID(M& m) { return m.m_BeforeEntryID; }
    template <class M> static long& X(M& m) { return m.m_X; }
    template <class M> static long& Y(M& m) { return m.m_Y; }
};
using CopyOnly = Tarsel::TestAccess;
