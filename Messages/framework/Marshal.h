// Generic marshalling of a message from its descriptor, and the macro that defines a
// message class's standard members on it. Included by message source files only.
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

// ---- Property bag ----------------------------------------------------------------
//
// A class's bag is written and read by code made for the class from its layout
// (WriteMessageInfoOf / ReadMessageInfoOf, instantiated by TSL_DEFINE_MESSAGE):
// the layout is known while the class is compiled, so each type's fields are
// written and read in a row with their keys and value types fixed, one call of
// the value type's bag operation each, without a look-up of the field's kind or
// member at run time.

// One field's value into a new entry with the key (S_OK, or E_OUTOFMEMORY with the
// bag unchanged), or from an entry, the first with its key or null (see CMessageInfo).
#define TSL_FIELD_CODEC_DECL(T)                                                                                        \
    long AddField(CMessageInfo& info, long key, const T& value);                                                       \
    long AddField(CMessageInfo& info, long key, const std::vector<T>& values);                                         \
    long ReadField(const MessageInfoEntry* entry, T& value);                                                           \
    long ReadField(const MessageInfoEntry* entry, std::vector<T>& values);
TSL_FIELD_CODEC_DECL(long)
TSL_FIELD_CODEC_DECL(unsigned long)
TSL_FIELD_CODEC_DECL(bool)
TSL_FIELD_CODEC_DECL(float)
TSL_FIELD_CODEC_DECL(double)
TSL_FIELD_CODEC_DECL(std::wstring)
TSL_FIELD_CODEC_DECL(std::string)
#undef TSL_FIELD_CODEC_DECL
// A byte-string field (ValueKind::Bytes): a std::string whose bytes are not text.
long AddBytesField(CMessageInfo& info, long key, const std::string& bytes);
long ReadBytesField(const MessageInfoEntry* entry, std::string& bytes);

// The framework's own keys: 0 (type), or 0, 1, 2 (type, result code, result string)
// up to the first that cannot be added or read. Their outcome does not stop the fields.
void WriteOwnKeys(const CTarselMessageTypes& base, CMessageInfo& info);
void WriteOwnKeys(const CTarselMessageResultTypes& base, CMessageInfo& info);
void ReadOwnKeys(CTarselMessageTypes& base, const CMessageInfo& info);
void ReadOwnKeys(CTarselMessageResultTypes& base, const CMessageInfo& info);

// Finds the first entry of each field key, the fields asked for in their bag order.
// A bag that its writer filled holds them in that order, so each key is looked for
// first in the entry after the last one found: every entry before that has a
// framework key (below 10) or the key of a field found before, so an entry there
// with the key asked for is its first. A key not found there is searched for in
// the whole bag, and the next key again after the last one found. A bag in its
// writer's order is so read in one pass, and a key that appears twice yields its
// first entry, as the bag's own reads do.
class FieldEntries {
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

template <ValueKind K> struct KindType;
template <> struct KindType<ValueKind::Long> {
    using type = long;
};
template <> struct KindType<ValueKind::ULong> {
    using type = unsigned long;
};
template <> struct KindType<ValueKind::Bool> {
    using type = bool;
};
template <> struct KindType<ValueKind::Float> {
    using type = float;
};
template <> struct KindType<ValueKind::Double> {
    using type = double;
};
template <> struct KindType<ValueKind::WString> {
    using type = std::wstring;
};
template <> struct KindType<ValueKind::String> {
    using type = std::string;
};
template <> struct KindType<ValueKind::LongVector> {
    using type = std::vector<long>;
};
template <> struct KindType<ValueKind::ULongVector> {
    using type = std::vector<unsigned long>;
};
template <> struct KindType<ValueKind::BoolVector> {
    using type = std::vector<bool>;
};
template <> struct KindType<ValueKind::FloatVector> {
    using type = std::vector<float>;
};
template <> struct KindType<ValueKind::DoubleVector> {
    using type = std::vector<double>;
};
template <> struct KindType<ValueKind::WStringVector> {
    using type = std::vector<std::wstring>;
};
template <> struct KindType<ValueKind::StringVector> {
    using type = std::vector<std::string>;
};
template <> struct KindType<ValueKind::Bytes> {
    using type = std::string;
};

template <class X> struct BagCode {
    static constexpr const MessageDescriptor& d = Layout<X>::descriptor;
    static constexpr std::size_t kBagList = static_cast<std::size_t>(-1);

    // The field list: a row's, or the list of a bag that ignores the type.
    template <std::size_t R> static constexpr const FieldList& List()
    {
        if constexpr (R == kBagList) return d.bag;
        else return d.rows[R].fields;
    }

    // Field number F of the layout, as the member it describes.
    template <std::size_t F> static auto& Member(X& x)
    {
        constexpr void* (*member)(void*) = d.fields[F].member;
        return *static_cast<typename KindType<d.fields[F].kind>::type*>(member(&x));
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

    // The fields the bag carries for the type: its row's, or the list that ignores the type.
    template <std::size_t... R>
    static long WriteFields(const X& x, long type, CMessageInfo& info, std::index_sequence<R...>)
    {
        if constexpr (d.bagMode != BagMode::ByType) {
            return WriteRow<kBagList>(x, info);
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
        if constexpr (d.bagMode != BagMode::ByType) {
            return ReadRow<kBagList>(x, entries);
        } else if constexpr (sizeof...(R) == 0) {
            return S_OK;
        } else {
            static constexpr long (*rows[])(X&, FieldEntries&) = {&ReadRow<R>...};
            const TypeRow* row = d.FindRow(type);
            return row ? rows[row - d.rows.data()](x, entries) : S_OK;
        }
    }
};

// GetMessageInfo: the framework's keys, the message name, then the type's fields.
template <class X> long WriteMessageInfoOf(const X& x, CMessageInfo& info, std::string& name)
{
    WriteOwnKeys(x, info);
    name = X::m_strMessageName;
    return BagCode<X>::WriteFields(
        x, x.CTarselMessageTypes::GetType(), info, std::make_index_sequence<Layout<X>::descriptor.rows.size()>());
}

// SetMessageInfo: the framework's keys (a missing type keeps the current one), then
// the fields of the type read.
template <class X> long ReadMessageInfoOf(X& x, const CMessageInfo& info)
{
    ReadOwnKeys(x, info);
    FieldEntries entries(info);
    return BagCode<X>::ReadFields(
        x, x.CTarselMessageTypes::GetType(), entries, std::make_index_sequence<Layout<X>::descriptor.rows.size()>());
}

}  // namespace

// Script objects: a call of the tag's constructor with the type and the type's
// fields, or for a result an object of the "ResultByType" constructor whose result
// and fields are set by name; null for a type the class does not know.
zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageTypes& base, const void* self, zkMachineRecord* the);
zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageResultTypes& base, const void* self,
                   zkMachineRecord* the);
void FromNox(const MessageDescriptor& d, CTarselMessageTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object);
void FromNox(const MessageDescriptor& d, CTarselMessageResultTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object);

// Throws CTarselException(file, line, text, E_INVALIDARG) unless the row for
// `type` carries field number `field` of the layout.
void RequireField(const MessageDescriptor& d, long type, std::uint8_t field, const char* file, long line,
                  const char* text);

}  // namespace Tarsel

// Defines the standard members declared by TSL_MESSAGE / TSL_RESULT.
#define TSL_DEFINE_MESSAGE(X, GuidText)                                                                                \
    const GUID X::m_guid = ::Platform::MakeGuid(GuidText);                                                             \
    const std::string X::m_strMessageName = #X;                                                                        \
    X::~X() = default;                                                                                                 \
    long X::GetMessageId(GUID& id, std::string& name) const                                                            \
    {                                                                                                                  \
        id = m_guid;                                                                                                   \
        name = m_strMessageName;                                                                                       \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    long X::SetMessageVersion(long) { return S_OK; }                                                                   \
    long X::GetMessageVersion(long& version) const                                                                     \
    {                                                                                                                  \
        version = 100;                                                                                                 \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    long X::SetMessageInfo(const ::Tarsel::CMessageInfo& info) { return ::Tarsel::ReadMessageInfoOf(*this, info); }    \
    long X::GetMessageInfo(::Tarsel::CMessageInfo& info, std::string& name) const                                      \
    {                                                                                                                  \
        return ::Tarsel::WriteMessageInfoOf(*this, info, name);                                                        \
    }                                                                                                                  \
    void X::CopyTo(::Tarsel::CTarselMessage** out) const                                                               \
    {                                                                                                                  \
        if (out) *out = new X(*this);                                                                                  \
    }                                                                                                                  \
    zkSlotRecord X::ConvertToNox(zkMachineRecord* the)                                                                 \
    {                                                                                                                  \
        return ::Tarsel::ToNox(::Tarsel::Layout<X>::descriptor, *this, this, the);                                     \
    }                                                                                                                  \
    void X::ConvertFromNox(zkMachineRecord* the, zkSlotRecord object)                                                  \
    {                                                                                                                  \
        ::Tarsel::FromNox(::Tarsel::Layout<X>::descriptor, *this, this, the, object);                                  \
    }

// The type test of an accessor: throws "Unable to get <Field>." (or set) with this
// source file and line unless the current type carries the field. A field that
// the class's layout does not describe, or that no row carries, stops the build.
#define TSL_REQUIRE(Field, Verb)                                                                                       \
    do {                                                                                                               \
        using TslSelf = std::remove_cvref_t<decltype(*this)>;                                                          \
        constexpr std::uint8_t tslField = ::Tarsel::TestedField(::Tarsel::Layout<TslSelf>::descriptor, #Field);        \
        ::Tarsel::RequireField(::Tarsel::Layout<TslSelf>::descriptor,                                                  \
                               this->::Tarsel::CTarselMessageTypes::GetType(),                                         \
                               tslField,                                                                               \
                               __FILE__,                                                                               \
                               __LINE__,                                                                               \
                               "Unable to " Verb " " #Field ".");                                                      \
    } while (false)
#define TSL_REQUIRE_GET(Field) TSL_REQUIRE(Field, "get")
#define TSL_REQUIRE_SET(Field) TSL_REQUIRE(Field, "set")

// Accessors that test the type, defined from their signature as the header declares
// it. A setter's parameter bears the field's name; a Push accessor names its element.
// A setter moves from a parameter taken by value and copies from one taken by
// reference, so the caller's object is left as it was.
//     TSL_GETTER(std::wstring CTarselMessageX::GetName() const, Name)
//     TSL_SETTER(void CTarselMessageX::SetName(std::wstring Name), Name)
//     TSL_PUSHER(void CTarselMessageX::PushIDs(const long& ID), IDs, ID)
#define TSL_GETTER(Signature, Field)                                                                                   \
    Signature                                                                                                          \
    {                                                                                                                  \
        TSL_REQUIRE_GET(Field);                                                                                        \
        return m_##Field;                                                                                              \
    }
#define TSL_SETTER(Signature, Field)                                                                                   \
    Signature                                                                                                          \
    {                                                                                                                  \
        TSL_REQUIRE_SET(Field);                                                                                        \
        m_##Field = std::forward<decltype(Field)>(Field);                                                              \
    }
#define TSL_PUSHER(Signature, Field, Element)                                                                          \
    Signature                                                                                                          \
    {                                                                                                                  \
        TSL_REQUIRE_SET(Field);                                                                                        \
        m_##Field.push_back(Element);                                                                                  \
    }
