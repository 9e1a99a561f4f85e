// The descriptor of a message class: its fields (name, bag key, value kind, place
// in the object), the message types its script conversions know with the fields
// each carries in order, and how its property bag is laid out. Generic code in
// Marshal.cpp reads and writes bags and script objects from it, so a message class
// states its layout once and holds no marshalling code.
//
// A class's source file writes, inside its Descriptor() member:
//
//     static constexpr Tarsel::FieldDesc fields[] = {
//         TSL_FIELD(View, 10),
//         TSL_FIELD(SourceID, 11),
//     };
//     static constexpr Tarsel::TypeRow rows[] = {
//         TSL_ROW((1, 2), View, SourceID),      // types 1 and 2 carry View, then SourceID
//         TSL_ROW((TSL_TYPES(3, 7))),           // types 3 to 7 carry no field
//     };
//     static constexpr Tarsel::MessageDescriptor descriptor{"Tag", fields, rows};
//
// Bags follow the rows unless the descriptor is given a fixed field list
// (TSL_FIELD_LIST(...)), which the bag writes and reads whatever the type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarsel {

enum class ValueKind : std::uint8_t {
    Long, ULong, Bool, Float, Double, WString, String,
    LongVector, ULongVector, BoolVector, FloatVector, DoubleVector, WStringVector, StringVector,
};

template <class T> inline constexpr bool kAlwaysFalse = false;
template <class T> constexpr ValueKind KindOf()
{
    if constexpr (std::is_same_v<T, long>) return ValueKind::Long;
    else if constexpr (std::is_same_v<T, unsigned long>) return ValueKind::ULong;
    else if constexpr (std::is_same_v<T, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<T, float>) return ValueKind::Float;
    else if constexpr (std::is_same_v<T, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<T, std::wstring>) return ValueKind::WString;
    else if constexpr (std::is_same_v<T, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<T, std::vector<long>>) return ValueKind::LongVector;
    else if constexpr (std::is_same_v<T, std::vector<unsigned long>>) return ValueKind::ULongVector;
    else if constexpr (std::is_same_v<T, std::vector<bool>>) return ValueKind::BoolVector;
    else if constexpr (std::is_same_v<T, std::vector<float>>) return ValueKind::FloatVector;
    else if constexpr (std::is_same_v<T, std::vector<double>>) return ValueKind::DoubleVector;
    else if constexpr (std::is_same_v<T, std::vector<std::wstring>>) return ValueKind::WStringVector;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return ValueKind::StringVector;
    else static_assert(kAlwaysFalse<T>, "a message field has one of the bag's value types");
}

inline constexpr long kNoKey = -1;

struct FieldDesc {
    const char* name;  // script property name, the field's name
    long key;          // property-bag key, or kNoKey for a field that never enters a bag
    ValueKind kind;
    std::uint32_t offset;  // of the member in the message object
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
        for (TypeSpan s : types) spans[count++] = s;
    }
    constexpr bool Contains(long type) const
    {
        for (std::uint8_t i = 0; i < count; ++i)
            if (type >= spans[i].first && type <= spans[i].last) return true;
        return false;
    }
};

// Field indices into the descriptor's field table, in carrying order.
struct FieldList {
    static constexpr std::size_t kCapacity = 48;
    std::uint8_t count = 0;
    std::uint8_t index[kCapacity] = {};
    constexpr FieldList(std::initializer_list<std::uint8_t> fields)
    {
        if (fields.size() > kCapacity) throw "too many fields in one row";
        for (std::uint8_t f : fields) index[count++] = f;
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

struct MessageDescriptor {
    const char* constructor;          // script constructor: the tag, or the request's tag + "ResultByType"
    std::span<const FieldDesc> fields;
    std::span<const TypeRow> rows;    // the types the script conversions know
    const FieldList* bag = nullptr;   // fixed bag field list, or null: the bag follows the rows

    constexpr MessageDescriptor(const char* ctor, std::span<const FieldDesc> f, std::span<const TypeRow> r,
                                const FieldList* fixedBag = nullptr)
        : constructor(ctor), fields(f), rows(r), bag(fixedBag)
    {
        for (const TypeRow& row : r)
            for (std::uint8_t i = 0; i < row.fields.count; ++i)
                if (row.fields.index[i] >= f.size()) throw "row names a field that is not in the table";
    }
    constexpr MessageDescriptor(const char* ctor, std::span<const TypeRow> r)
        : MessageDescriptor(ctor, {}, r) {}

    const TypeRow* FindRow(long type) const
    {
        for (const TypeRow& row : rows)
            if (row.types.Contains(type)) return &row;
        return nullptr;
    }
};

// Index of a field in the table, by name, at compile time.
consteval std::uint8_t FieldIndex(std::span<const FieldDesc> fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (std::string_view(fields[i].name) == name) return static_cast<std::uint8_t>(i);
    throw "no such field in the descriptor's table";
}

}  // namespace Tarsel

// One field: member m_<Name> of the class, script property "<Name>", bag key.
#define TSL_FIELD(Name, Key) \
    ::Tarsel::FieldDesc{#Name, Key, ::Tarsel::KindOf<decltype(Self::m_##Name)>(), offsetof(Self, m_##Name)}
// A field that never enters a property bag.
#define TSL_FIELD_NO_KEY(Name) TSL_FIELD(Name, ::Tarsel::kNoKey)

// A range of message types inside a row's type list: TSL_ROW((1, TSL_TYPES(3, 5)), ...).
#define TSL_TYPES(First, Last) ::Tarsel::TypeSpan{First, Last}

// A row: the types in parentheses, then the fields they carry, in order.
#define TSL_ROW(Types, ...) \
    ::Tarsel::TypeRow{::Tarsel::TypeSet{TSL_UNPAREN Types}, ::Tarsel::FieldList{TSL_FIELD_INDICES(__VA_ARGS__)}}
// A fixed bag field list.
#define TSL_FIELD_LIST(...) ::Tarsel::FieldList{TSL_FIELD_INDICES(__VA_ARGS__)}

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
