// The field operations that each class's bag code calls: one value or vector of a
// value type into a new entry, or out of an entry found by the class's code.
#include "BagCode.h"

#include "BagCodec.h"

namespace Tarsel {

#define TSL_VALUE_KIND(Name, T)                                                                                        \
    long AddField(CMessageInfo& info, long key, const T& value)                                                        \
    {                                                                                                                  \
        if constexpr (std::is_arithmetic_v<T>) return Bag::AddNumber<T>(info, key, value);                             \
        else return Bag::AddEntry<T>(info, key, Bag::One<T>{value});                                                   \
    }                                                                                                                  \
    long AddField(CMessageInfo& info, long key, const std::vector<T>& values)                                          \
    {                                                                                                                  \
        return Bag::AddEntry<T>(info, key, values);                                                                    \
    }                                                                                                                  \
    long ReadField(const MessageInfoEntry* entry, T& value) { return Bag::ReadValue<T>(entry, value); }                \
    long ReadField(const MessageInfoEntry* entry, std::vector<T>& values) { return Bag::ReadVector<T>(entry, values); }
#include "ValueKinds.def"

long AddBytesField(CMessageInfo& info, long key, const std::string& bytes)
{
    return Bag::AddEntry<Bag::Bytes>(info, key, Bag::One<std::string>{bytes});
}

long ReadBytesField(const MessageInfoEntry* entry, std::string& bytes)
{
    return Bag::ReadValue<Bag::Bytes>(entry, bytes);  // one BSTR, as for narrow text
}

const MessageInfoEntry* FieldEntries::Search(long key) const { return Bag::FindEntry(m_info, key); }

}  // namespace Tarsel
