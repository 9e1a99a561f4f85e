// A message class's property-bag code, made for the class from its layout when its
// source file is compiled (WriteMessageInfoOf / ReadMessageInfoOf, which
// TSL_DEFINE_MESSAGE calls), and the field operations that code calls.
#pragma once

#include "Descriptor.h"
#include "MessageInfo.h"
#include "TarselMessage.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarsel {

// The layout is known while the class is compiled, so each type's fields are
// written and read in a row with their keys and value types fixed, one call of the
// value type's field operation each, without a look-up of the field's kind or
// member at run time.

// One field's value into a new entry with the key (S_OK, or E_OUTOFMEMORY with the
// bag unchanged), or from an entry, the first with its key or null (see CMessageInfo).
#define TSL_VALUE_KIND(Name, T)                                                                                        \
    TSL_API long AddField(CMessageInfo& info, long key, const T& value);                                               \
    TSL_API long AddField(CMessageInfo& info, long key, const std::vector<T>& values);                                 \
    TSL_API long ReadField(const MessageInfoEntry* entry, T& value);                                                   \
    TSL_API long ReadField(const MessageInfoEntry* entry, std::vector<T>& values);
#include "ValueKinds.def"
// A byte-string field (ValueKind::Bytes): a std::string whose bytes are not text.
TSL_API long AddBytesField(CMessageInfo& info, long key, const std::string& bytes);
TSL_API long ReadBytesField(const MessageInfoEntry* entry, std::string& bytes);

// Finds the first entry of each field key, the fields asked for in their bag order.
// A bag that its writer filled holds them in that order, so each key is looked for
// first in the entry after the last one found: every entry before that has a
// framework key (below 10) or the key of a field found before, so an entry there
// with the key asked for is its first. A key not found there is searched for in
// the whole bag, and the next key again after the last one found. A bag in its
// writer's order is so read in one pass, and a key that appears twice yields its
// first entry, as the bag's own reads do.
class TSL_API FieldEntries {
public:
    explicit FieldEntries(const CMessageInfo& info) : m_info(info), m_count(info.m_pEntries ? info.m_lCount : 0) {}
    FieldEntries(const FieldEntries&) = delete;
    FieldEntries& operator=(const FieldEntries&) = delete;

    const MessageInfoEntry* Find(long key)
    {
        while (m_next < m_count && m_info.m_pEntries[m_next].key < kFirstFieldKey) ++m_next;
        if (m_next < m_count && m_info.m_pEntries[m_next].key == key) return &m_info.m_pEntries[m_next++];
        return Search(key);
    }

private:
    const MessageInfoEntry* Search(long key) const;  // the first entry with the key, or null
    const CMessageInfo& m_info;
    const long m_count;
    long m_next = 0;
};

// The code made for each class lives in the class's own source file only.
namespace {

template <class X> struct BagCode {
    static constexpr const MessageDescriptor& d = Layout<X>::descriptor;

    template <std::size_t R> static constexpr const FieldList& List() { return d.rows[R].fields; }

    // Field number F of the layout, as the member it describes.
    template <std::size_t F> static auto& Member(X& x)
    {
        return *static_cast<typename KindType<d.fields[F].kind>::type*>(MemberAt(&x, d.fields[F].offset));
    }

    template <std::size_t F> static long Write(const X& x, CMessageInfo& info)
    {
        if constexpr (d.fields[F].key == kNoKey) return S_OK;
        else if constexpr (d.fields[F].kind == ValueKind::Bytes)
            return AddBytesField(info, d.fields[F].key, Member<F>(const_cast<X&>(x)));
        else return AddField(info, d.fields[F].key, std::as_const(Member<F>(const_cast<X&>(x))));
    }
    template <std::size_t F> static long Read(X& x, FieldEntries& entries)
    {
        if constexpr (d.fields[F].key == kNoKey) return S_OK;
        else if constexpr (d.fields[F].kind == ValueKind::Bytes)
            return ReadBytesField(entries.Find(d.fields[F].key), Member<F>(x));
        else return ReadField(entries.Find(d.fields[F].key), Member<F>(x));
    }

    // The fields of list R in order, stopping at the first failure.
    template <std::size_t R, std::size_t... I>
    static long WriteList(const X& x, CMessageInfo& info, std::index_sequence<I...>)
    {
        long hr = S_OK;
        (void)((SUCCEEDED(hr = Write<List<R>().index[I]>(x, info))) && ...);
        return hr;
    }
    template <std::size_t R, std::size_t... I>
    static long ReadList(X& x, FieldEntries& entries, std::index_sequence<I...>)
    {
        long hr = S_OK;
        (void)((SUCCEEDED(hr = Read<List<R>().index[I]>(x, entries))) && ...);
        return hr;
    }
    template <std::size_t R> static long WriteRow(const X& x, CMessageInfo& info)
    {
        return WriteList<R>(x, info, std::make_index_sequence<List<R>().count>());
    }
    template <std::size_t R> static long ReadRow(X& x, FieldEntries& entries)
    {
        return ReadList<R>(x, entries, std::make_index_sequence<List<R>().count>());
    }

    // The fields the bag carries for the type: its row's, or the only row whatever the type.
    template <std::size_t... R>
    static long WriteFields(const X& x, long type, CMessageInfo& info, std::index_sequence<R...>)
    {
        if constexpr (d.bagMode == BagMode::AnyType) {
            return WriteRow<0>(x, info);
        } else if constexpr (sizeof...(R) == 0) {
            return S_OK;
        } else {
            static constexpr long (*rows[])(const X&, CMessageInfo&) = {&WriteRow<R>...};
            const TypeRow* row = d.FindRow(type);
            return row ? rows[row - d.rows.data()](x, info) : S_OK;
        }
    }
    template <std::size_t... R>
    static long ReadFields(X& x, long type, FieldEntries& entries, std::index_sequence<R...>)
    {
        if constexpr (d.bagMode == BagMode::AnyType) {
            return ReadRow<0>(x, entries);
        } else if constexpr (sizeof...(R) == 0) {
            return S_OK;
        } else {
            static constexpr long (*rows[])(X&, FieldEntries&) = {&ReadRow<R>...};
            const TypeRow* row = d.FindRow(type);
            return row ? rows[row - d.rows.data()](x, entries) : S_OK;
        }
    }
};

// The second base of X, whose own GetMessageInfo and SetMessageInfo carry the
// framework's keys.
template <class X>
using TypesBase =
    std::conditional_t<std::is_base_of_v<CTarselMessageResultTypes, X>, CTarselMessageResultTypes, CTarselMessageTypes>;

// The outcome of a call whose framework keys gave `keys` and whose fields gave
// `fields`: the fields', except that a result string that could not be converted
// is not dropped behind success.
inline long WithFrameworkKeys(long keys, long fields)
{
    return SUCCEEDED(fields) && keys == kTextNotConverted ? keys : fields;
}

// GetMessageInfo: the framework's keys (whose outcome does not stop the fields),
// the message name, then the type's fields.
template <class X> long WriteMessageInfoOf(const X& x, CMessageInfo& info, std::string& name)
{
    const long keys = x.TypesBase<X>::GetMessageInfo(info, name);
    name = X::m_strMessageName;
    if constexpr (!kValidLayout<X>) return E_FAIL;  // the layout's check has stopped the build
    else
        return WithFrameworkKeys(
            keys,
            BagCode<X>::WriteFields(x,
                                    x.CTarselMessageTypes::GetType(),
                                    info,
                                    std::make_index_sequence<Layout<X>::descriptor.rows.size()>()));
}

// SetMessageInfo: the framework's keys (a missing type keeps the current one; their
// outcome does not stop the fields), then the fields of the type read.
template <class X> long ReadMessageInfoOf(X& x, const CMessageInfo& info)
{
    const long keys = x.TypesBase<X>::SetMessageInfo(info);
    FieldEntries entries(info);
    if constexpr (!kValidLayout<X>) return E_FAIL;  // the layout's check has stopped the build
    else
        return WithFrameworkKeys(keys,
                                 BagCode<X>::ReadFields(x,
                                                        x.CTarselMessageTypes::GetType(),
                                                        entries,
                                                        std::make_index_sequence<Layout<X>::descriptor.rows.size()>()));
}

}  // namespace

}  // namespace Tarsel
