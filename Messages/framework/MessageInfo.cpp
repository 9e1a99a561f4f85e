/*
 * Generates the bag's typed add and read members, four for each value kind in the list, as thin
 * forwarders to the Bag templates, which do the storing and converting on the entries of the bag
 * passed as *this.
 */
#include "MessageInfo.h"

#include "BagCodec.h"

namespace Tarsel {

using Bag::AddEntry;
using Bag::One;
using Bag::ReadValue;
using Bag::ReadVector;

// Name is pasted into the member names, so Long with long yields AddLongValue, AddLongVector,
// ReadLongValue and ReadLongVector. The class declares these by hand, so a kind added to the list
// fails to compile until its four declarations exist. Numbers and bool take AddNumber; text is
// wrapped in One to pass as a sequence of one value. These members are not templates, so the
// branch not taken must still compile for T.
#define TSL_VALUE_KIND(Name, T)                                                                                        \
    long CMessageInfo::Add##Name##Value(long key, const T& value)                                                      \
    {                                                                                                                  \
        if constexpr (std::is_arithmetic_v<T>) return Bag::AddNumber<T>(*this, key, value);                            \
        else return AddEntry<T>(*this, key, One<T>{value});                                                            \
    }                                                                                                                  \
    long CMessageInfo::Add##Name##Vector(long key, const std::vector<T>& values)                                       \
    {                                                                                                                  \
        return AddEntry<T>(*this, key, values);                                                                        \
    }                                                                                                                  \
    long CMessageInfo::Read##Name##Value(long key, T& value) const { return ReadValue<T>(*this, key, value); }         \
    long CMessageInfo::Read##Name##Vector(long key, std::vector<T>& values) const                                      \
    {                                                                                                                  \
        return ReadVector<T>(*this, key, values);                                                                      \
    }

#include "ValueKinds.def"

}  // namespace Tarsel
