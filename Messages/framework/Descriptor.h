// The layout of a message class: its fields (name, bag key, value kind, how to
// reach the member), the message types its script conversions know with the
// fields each carries in order, and how its property bag is laid out. Generic
// code reads and writes bags and script objects from it (Marshal.h makes each
// class's bag code from its layout when the class is compiled; Marshal.cpp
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
//             TSL_COPY_ONLY(Cookie, 12),        // travels only by copy; key 12 stays reserved
//         };
//         static constexpr TypeRow rows[] = {
//             TSL_ROW((1, 2), View, SourceID),  // types 1 and 2 carry View, then SourceID
//             TSL_ROW((TSL_TYPES(3, 7))),       // types 3 to 7 carry no field
//         };
//         static constexpr MessageDescriptor descriptor{"Tag", fields, rows};
//     };
//
// Bags follow the rows (BagByType, the default), or carry every marshalled field
// whatever the type (BagEveryField), or a fixed list (TSL_BAG_FIELDS(...)).
//
// Every descriptor is checked while it is compiled: a mistake in a table (a key
// used twice, a type in two rows, a row naming a field twice or a copy-only
// field, a fixed bag that disagrees with the only row) stops the build with a
// text that names it.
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
    Long,
    ULong,
    Bool,
    Float,
    Double,
    WString,
    String,
    LongVector,
    ULongVector,
    BoolVector,
    FloatVector,
    DoubleVector,
    WStringVector,
    StringVector,
    Bytes,  // a std::string of bytes, not text (TSL_BYTES)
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

// The kind of a field that TSL_BYTES declares.
template <class T> constexpr ValueKind BytesKind()
{
    static_assert(std::is_same_v<T, std::string>, "a byte-string field is a std::string");
    return ValueKind::Bytes;
}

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
            if (Contains(f)) throw "a row or bag list names a field twice";
            index[count++] = f;
        }
    }
    constexpr bool Contains(std::uint8_t field) const
    {
        for (std::uint8_t i = 0; i < count; ++i)
            if (index[i] == field) return true;
        return false;
    }
    constexpr bool operator==(const FieldList& o) const
    {
        if (count != o.count) return false;
        for (std::uint8_t i = 0; i < count; ++i)
            if (index[i] != o.index[i]) return false;
        return true;
    }
};

struct TypeRow {
    TypeSet types;
    FieldList fields;
};

enum class BagMode : std::uint8_t {
    ByType,      // the bag carries the fields of the current type's row
    EveryField,  // every field with a key that is not copy-only, in table order, whatever the type
    Fixed,       // a fixed list, whatever the type
};
inline constexpr BagMode BagByType = BagMode::ByType;
inline constexpr BagMode BagEveryField = BagMode::EveryField;

struct MessageDescriptor {
    const char* constructor;  // script constructor: the tag, or the request's tag + "ResultByType"
    std::span<const FieldDesc> fields;
    std::span<const TypeRow> rows;  // the types the script conversions know
    BagMode bagMode = BagMode::ByType;
    FieldList bag;  // for EveryField and Fixed: the fields the bag carries, keyless ones left out

    constexpr MessageDescriptor(const char* ctor, std::span<const FieldDesc> f, std::span<const TypeRow> r,
                                BagMode mode = BagMode::ByType)
        : constructor(ctor), fields(f), rows(r), bagMode(mode)
    {
        if (mode == BagMode::Fixed) throw "a fixed bag list is given as TSL_BAG_FIELDS(...)";
        if (mode == BagMode::EveryField)
            for (std::size_t i = 0; i < f.size(); ++i)
                if (!f[i].copyOnly && f[i].key != kNoKey) bag.index[bag.count++] = static_cast<std::uint8_t>(i);
        Check();
    }
    constexpr MessageDescriptor(const char* ctor, std::span<const FieldDesc> f, std::span<const TypeRow> r,
                                FieldList fixedBag)
        : constructor(ctor), fields(f), rows(r), bagMode(BagMode::Fixed), bag(fixedBag)
    {
        Check();
        if (bag == EveryMarshalledField()) throw "a fixed bag list that names every field is written BagEveryField";
        for (std::uint8_t i = 0; i < bag.count; ++i) {
            if (bag.index[i] >= f.size()) throw "the bag list names a field that is not in the table";
            if (f[bag.index[i]].copyOnly) throw "the bag list names a copy-only field";
            if (f[bag.index[i]].key == kNoKey) throw "the bag list names a field without a key";
        }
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
    constexpr FieldList EveryMarshalledField() const
    {
        FieldList all;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!fields[i].copyOnly && fields[i].key != kNoKey) all.index[all.count++] = static_cast<std::uint8_t>(i);
        return all;
    }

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
        // With one row and a bag that ignores the type, the bag and the row carry the
        // same keyed fields in the same order.
        if (bagMode != BagMode::ByType && rows.size() == 1) {
            FieldList keyed;
            for (std::uint8_t i = 0; i < rows[0].fields.count; ++i)
                if (fields[rows[0].fields.index[i]].key != kNoKey) keyed.index[keyed.count++] = rows[0].fields.index[i];
            if (!(keyed == bag)) throw "the bag's fields differ from the only row's";
        }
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

// Opens the layout of class X: TSL_LAYOUT(X) { fields, rows, descriptor };
#define TSL_LAYOUT(X) template <> struct Tarsel::Layout<X> : ::Tarsel::LayoutBase<X>

// No bag key: TSL_FIELD(Name, TSL_NO_KEY) travels in script objects only.
#define TSL_NO_KEY ::Tarsel::kNoKey

// One field: member m_<Name> of the class, script property "<Name>", bag key.
#define TSL_FIELD(Name, Key) TSL_FIELD_DESC(Name, Key, false)
// A field that travels only by copy (CopyTo, copy construction, assignment). Its
// key, when it has one, stays reserved: no other field may take it.
#define TSL_COPY_ONLY(Name, Key) TSL_FIELD_DESC(Name, Key, true)

// A narrow field that holds bytes, not text (a block of PCM samples): in the
// property bag each byte is the character of the same number whatever the
// thread's code page, so that every byte up to the first zero byte arrives.
// To and from the script it goes byte for byte like any narrow field.
#define TSL_BYTES(Name, Key)                                                                                           \
    ::Tarsel::FieldDesc                                                                                                \
    {                                                                                                                  \
#Name, Key, ::Tarsel::BytesKind < decltype(Self::m_##Name)>(), false,                                          \
            [](void* self) -> void* { return &static_cast<Self*>(self)->m_##Name; }                                    \
    }

#define TSL_FIELD_DESC(Name, Key, CopyOnly)                                                                            \
    ::Tarsel::FieldDesc                                                                                                \
    {                                                                                                                  \
#Name, Key, ::Tarsel::KindOf < decltype(Self::m_##Name)>(), CopyOnly,                                          \
            [](void* self) -> void* { return &static_cast<Self*>(self)->m_##Name; }                                    \
    }

// A range of message types inside a row's type list: TSL_ROW((1, TSL_TYPES(3, 5)), ...).
#define TSL_TYPES(First, Last)                                                                                         \
    ::Tarsel::TypeSpan { First, Last }

// A row: the types in parentheses, then the fields they carry, in order.
#define TSL_ROW(Types, ...)                                                                                            \
    ::Tarsel::TypeRow                                                                                                  \
    {                                                                                                                  \
        ::Tarsel::TypeSet{TSL_UNPAREN Types}, ::Tarsel::FieldList { TSL_FIELD_INDICES(__VA_ARGS__) }                   \
    }
// A fixed bag field list, written and read whatever the type.
#define TSL_BAG_FIELDS(...)                                                                                            \
    ::Tarsel::FieldList { TSL_FIELD_INDICES(__VA_ARGS__) }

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
