// The layout of a message class: its fields (name, bag key, value kind, how to
// reach the member), the message types its script conversions know with the
// fields each carries in order, and how its property bag follows them. Generic
// code reads and writes bags and script objects from it (BagCode.h makes each
// class's bag code from its layout when the class is compiled; ScriptObjects.cpp
// holds the script conversions), so a message class states its layout once and
// holds no marshalling code.
//
// A class's source file specialises Tarsel::Layout for the class, which the class
// befriends through TSL_MESSAGE / TSL_RESULT:
//
//     TSL_LAYOUT(CTarselMessageX) {
//         static constexpr FieldDesc fields[] = {
//             TSL_FIELD(View, 10),
//             TSL_FIELD(SourceID, 11),
//             TSL_COPY_ONLY(Cookie, 12),
//         };
//         static constexpr TypeRow rows[] = {
//             TSL_ROW((1, 2), View, SourceID),  // types 1 and 2 carry View, then SourceID
//             TSL_ROW((TSL_TYPES(3, 7))),       // types 3 to 7 carry no field
//         };
//         static constexpr MessageDescriptor descriptor{"Tag", fields, rows};
//     };
//
// A bag follows the current type's row (BagByType, the default), or carries the
// class's only row whatever the type (BagAnyType).
//
// Every descriptor is checked while it is compiled: a mistake in a table (a key
// used twice, a type in two rows, a row naming a field twice or a copy-only
// field, a bag that ignores the type in a class of several rows) stops the build
// with a text that names it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ValueKind.h"

namespace Tarsel {

// The key of a field that never enters a property bag.
inline constexpr long kNoKey = -1;
// Keys below this belong to the framework: 0 type, 1 result code, 2 result string.
inline constexpr long kFirstFieldKey = 10;

struct FieldDesc {
    const char* name;  // script property name, the field's name
    long key;          // property-bag key, or kNoKey
    ValueKind kind;
    bool copyOnly;           // travels only by copy: no bag, no script object
    void* (*member)(void*);  // the member in a message object
};

// Message types: single numbers or closed ranges.
struct TypeSpan {
    long first = 1;
    long last = 0;  // empty
    constexpr TypeSpan() = default;
    constexpr TypeSpan(long type) : first(type), last(type) {}
    constexpr TypeSpan(long from, long to) : first(from), last(to) {}
};

struct TypeSet {
    static constexpr std::size_t kCapacity = 12;
    std::uint8_t count = 0;
    TypeSpan spans[kCapacity] = {};
    constexpr TypeSet(std::initializer_list<TypeSpan> types)
    {
        if (types.size() > kCapacity) throw "too many type spans in one row";
        for (TypeSpan s : types) {
            if (s.first > s.last) throw "a type range runs backwards";
            spans[count++] = s;
        }
    }
    constexpr bool Contains(long type) const
    {
        for (std::uint8_t i = 0; i < count; ++i)
            if (type >= spans[i].first && type <= spans[i].last) return true;
        return false;
    }
};

// Field indices into the layout's field table, in carrying order.
struct FieldList {
    static constexpr std::size_t kCapacity = 48;
    std::uint8_t count = 0;
    std::uint8_t index[kCapacity] = {};
    constexpr FieldList() = default;
    constexpr FieldList(std::initializer_list<std::uint8_t> fields)
    {
        if (fields.size() > kCapacity) throw "too many fields in one row";
        for (std::uint8_t f : fields) {
            if (Contains(f)) throw "a row names a field twice";
            index[count++] = f;
        }
    }
    constexpr bool Contains(std::uint8_t field) const
    {
        for (std::uint8_t i = 0; i < count; ++i)
            if (index[i] == field) return true;
        return false;
    }
};

struct TypeRow {
    TypeSet types;
    FieldList fields;
};

enum class BagMode : std::uint8_t {
    ByType,   // the bag carries the fields of the current type's row
    AnyType,  // the bag carries the fields of the class's only row, whatever the type (-1 and unknown types too)
};
inline constexpr BagMode BagByType = BagMode::ByType;
inline constexpr BagMode BagAnyType = BagMode::AnyType;

struct MessageDescriptor {
    const char* constructor;  // script constructor: the tag, or the request's tag + "ResultByType"
    std::span<const FieldDesc> fields;
    std::span<const TypeRow> rows;  // the types the script conversions know
    BagMode bagMode = BagMode::ByType;

    constexpr MessageDescriptor(const char* ctor, std::span<const FieldDesc> f, std::span<const TypeRow> r,
                                BagMode mode = BagMode::ByType)
        : constructor(ctor), fields(f), rows(r), bagMode(mode)
    {
        Check();
    }
    // A class without fields.
    constexpr MessageDescriptor(const char* ctor, std::span<const TypeRow> r) : MessageDescriptor(ctor, {}, r) {}

    const TypeRow* FindRow(long type) const
    {
        for (const TypeRow& row : rows)
            if (row.types.Contains(type)) return &row;
        return nullptr;
    }

private:
    constexpr void Check() const
    {
        if (fields.size() > FieldList::kCapacity) throw "too many fields in one class";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldDesc& a = fields[i];
            if (a.key != kNoKey && a.key < kFirstFieldKey) throw "bag keys below 10 belong to the framework";
            for (std::size_t j = i + 1; j < fields.size(); ++j) {
                const FieldDesc& b = fields[j];
                if (std::string_view(a.name) == b.name) throw "a field is listed twice in the table";
                if (a.key != kNoKey && a.key == b.key) throw "two fields share one bag key";
            }
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TypeRow& row = rows[r];
            for (std::uint8_t i = 0; i < row.fields.count; ++i) {
                if (row.fields.index[i] >= fields.size()) throw "a row names a field that is not in the table";
                if (fields[row.fields.index[i]].copyOnly) throw "a row names a copy-only field";
            }
            for (std::uint8_t s = 0; s < row.types.count; ++s)
                for (std::size_t r2 = r; r2 < rows.size(); ++r2)
                    for (std::uint8_t s2 = (r2 == r ? s + 1 : 0); s2 < rows[r2].types.count; ++s2) {
                        const TypeSpan x = row.types.spans[s], y = rows[r2].types.spans[s2];
                        if (x.first <= y.last && y.first <= x.last) throw "a message type is listed in two rows";
                    }
        }
        if (bagMode == BagMode::AnyType && rows.size() != 1)
            throw "a bag that ignores the type carries the class's only row: the class has one row";
    }
};

// Index of a field in a table, by name, at compile time.
consteval std::uint8_t FieldIndex(std::span<const FieldDesc> fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (std::string_view(fields[i].name) == name) return static_cast<std::uint8_t>(i);
    throw "no such field in the class's layout";
}

// Index of the field that a tested accessor names: it is in the table and some row carries it.
consteval std::uint8_t TestedField(const MessageDescriptor& d, std::string_view name)
{
    const std::uint8_t index = FieldIndex(d.fields, name);
    for (const TypeRow& row : d.rows)
        if (row.fields.Contains(index)) return index;
    throw "a tested accessor names a field that no row carries";
}

// The layout of message class X: specialised in X's source file (TSL_LAYOUT),
// befriended by X so that it reaches X's private members.
template <class X> struct Layout;
template <class X> struct LayoutBase {
    using Self = X;
};

}  // namespace Tarsel

// clang-format off
// Opens the layout of class X: TSL_LAYOUT(X) { fields, rows, descriptor };
#define TSL_LAYOUT(X) template <> struct Tarsel::Layout<X> : ::Tarsel::LayoutBase<X>

// No bag key: TSL_FIELD(Name, TSL_NO_KEY) travels in script objects only.
#define TSL_NO_KEY ::Tarsel::kNoKey

// One field: member m_<Name> of the class, script property "<Name>", bag key.
#define TSL_FIELD(Name, Key) TSL_FIELD_DESC(Name, Key, ::Tarsel::KindOf<decltype(Self::m_##Name)>(), false)
// A field that travels only by copy (CopyTo, copy construction, assignment). Its
// key, when it has one, stays reserved: no other field may take it.
#define TSL_COPY_ONLY(Name, Key) TSL_FIELD_DESC(Name, Key, ::Tarsel::KindOf<decltype(Self::m_##Name)>(), true)

// A narrow field that holds bytes, not text (a block of PCM samples): in the
// property bag each byte is the character of the same number whatever the
// thread's code page, so that every byte up to the first zero byte arrives.
// To and from the script it goes byte for byte like any narrow field.
#define TSL_BYTES(Name, Key) TSL_FIELD_DESC(Name, Key, ::Tarsel::BytesKind<decltype(Self::m_##Name)>(), false)

#define TSL_FIELD_DESC(Name, Key, Kind, CopyOnly)                                             \
    ::Tarsel::FieldDesc{#Name, Key, Kind, CopyOnly,                                            \
                        [](void* self) -> void* { return &static_cast<Self*>(self)->m_##Name; }}

// A range of message types inside a row's type list: TSL_ROW((1, TSL_TYPES(3, 5)), ...).
#define TSL_TYPES(First, Last) ::Tarsel::TypeSpan{First, Last}

// A row: the types in parentheses, then the fields they carry, in order.
#define TSL_ROW(Types, ...)                                                                   \
    ::Tarsel::TypeRow{::Tarsel::TypeSet{TSL_UNPAREN Types},                                   \
                      ::Tarsel::FieldList{TSL_FIELD_INDICES(__VA_ARGS__)}}
#define TSL_UNPAREN(...) __VA_ARGS__
#define TSL_FIELD_INDEX(Name) ::Tarsel::FieldIndex(fields, #Name)
#define TSL_FIELD_INDICES(...) __VA_OPT__(TSL_EXPAND(TSL_FOR_EACH_HELPER(TSL_FIELD_INDEX, __VA_ARGS__)))

// Applies a macro to each argument, comma-separated.
#define TSL_PARENS ()
#define TSL_EXPAND(...) TSL_EXPAND4(TSL_EXPAND4(TSL_EXPAND4(TSL_EXPAND4(__VA_ARGS__))))
#define TSL_EXPAND4(...) TSL_EXPAND3(TSL_EXPAND3(TSL_EXPAND3(TSL_EXPAND3(__VA_ARGS__))))
#define TSL_EXPAND3(...) TSL_EXPAND2(TSL_EXPAND2(TSL_EXPAND2(TSL_EXPAND2(__VA_ARGS__))))
#define TSL_EXPAND2(...) TSL_EXPAND1(TSL_EXPAND1(TSL_EXPAND1(TSL_EXPAND1(__VA_ARGS__))))
#define TSL_EXPAND1(...) __VA_ARGS__
#define TSL_FOR_EACH_HELPER(M, a, ...) M(a) __VA_OPT__(, TSL_FOR_EACH_AGAIN TSL_PARENS(M, __VA_ARGS__))
#define TSL_FOR_EACH_AGAIN() TSL_FOR_EACH_HELPER
// clang-format on
