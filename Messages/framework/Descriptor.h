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
// Every layout is checked while its class is compiled (CheckLayout): a mistake in
// a table (a key used twice, a type in two rows, a row naming a field twice or a
// copy-only field, a bag that ignores the type in a class of several rows) stops
// the build with one error, whose sentence says what is wrong and whose note names
// the class, the key or type, the fields and the line of the layout at fault
// (Tarsel::Line<N>: the TSL_FIELD or TSL_ROW, or TSL_LAYOUT for the whole table).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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
    long line = 0;           // the line of its TSL_FIELD, for the layout's check to name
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

// Field indices into the layout's field table, in carrying order, found by name.
// A name that the table does not hold is kept for the layout's check to report.
struct FieldList {
    static constexpr std::size_t kCapacity = 48;
    static constexpr std::uint8_t kNotInTable = 0xFF;
    std::uint8_t count = 0;
    std::uint8_t index[kCapacity] = {};
    const char* notInTable = nullptr;  // the first name that the table does not hold
    constexpr FieldList() = default;
    constexpr FieldList(std::span<const FieldDesc> fields, std::initializer_list<const char*> names)
    {
        if (names.size() > kCapacity) throw "too many fields in one row";
        for (const char* name : names) {
            std::uint8_t found = kNotInTable;
            for (std::size_t i = 0; i < fields.size() && found == kNotInTable; ++i)
                if (std::string_view(fields[i].name) == name) found = static_cast<std::uint8_t>(i);
            if (found == kNotInTable && !notInTable) notInTable = name;
            index[count++] = found;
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
    bool reported = false;  // a mistake the row's own macro has reported
    long line = 0;          // the line of its TSL_ROW, for the layout's check to name
};

enum class BagMode : std::uint8_t {
    ByType,   // the bag carries the fields of the current type's row
    AnyType,  // the bag carries the fields of the class's only row, whatever the type (-1 and unknown types too)
};
inline constexpr BagMode BagByType = BagMode::ByType;
inline constexpr BagMode BagAnyType = BagMode::AnyType;

// The rules of a layout, each written once: the name of its report, the report's
// parameters after the class, the arguments that the fault gives them, and the
// sentence of the error. MessageDescriptor::Fault checks them in order; a
// report, instantiated, stops the build with the sentence, and the compiler's
// note "in instantiation of <Name><Class, arguments, Tarsel::Line<N>>" names the
// class, the numbers, the fields and the line of the layout at fault. The list makes the rules, their reports and the
// branch that reports each, so that a rule cannot be without its report.
// clang-format off
#define TSL_LAYOUT_RULES(RULE)                                                                                         \
    RULE(TooManyFieldsInOneClass, (long Count), (f.number),                                                            \
         "too many fields in one class")                                                                               \
    RULE(BagKeyBelowTen, (long Key, class Field), (f.number, FieldNamed<f.name>),                                      \
         "bag keys below 10 belong to the framework")                                                                  \
    RULE(FieldListedTwice, (class Field), (FieldNamed<f.name>),                                                        \
         "a field is listed twice in the table")                                                                       \
    RULE(TwoFieldsShareOneBagKey, (long Key, class First, class Second),                                               \
         (f.number, FieldNamed<f.name>, FieldNamed<f.otherName>),                                                      \
         "two fields share one bag key")                                                                               \
    RULE(RowNamesFieldNotInTable, (class Name), (FieldNamed<f.name>),                                                  \
         "a row names a field that is not in the table")                                                               \
    RULE(RowNamesCopyOnlyField, (class Field), (FieldNamed<f.name>),                                                   \
         "a row names a copy-only field")                                                                              \
    RULE(RowNamesFieldTwice, (class Field), (FieldNamed<f.name>),                                                      \
         "a row names a field twice")                                                                                  \
    RULE(TypeRangeRunsBackwards, (long First, long Last), (f.number, f.otherNumber),                                   \
         "a type range runs backwards")                                                                                \
    RULE(TypeListedInTwoRows, (long Type), (f.number),                                                                 \
         "a message type is listed in two rows")                                                                       \
    RULE(AnyTypeBagInClassOfSeveralRows, (long Rows), (f.number),                                                      \
         "a bag that ignores the type carries the class's only row: the class has one row")
#define TSL_LAYOUT_RULE_NAME(Name, Parameters, Arguments, Sentence) Name,
// clang-format on

// The first mistake in a layout's tables (a rule of TSL_LAYOUT_RULES), with the
// numbers and names that show it.
// clang-format off
enum class LayoutRule : std::uint8_t {
    None,
    TSL_LAYOUT_RULES(TSL_LAYOUT_RULE_NAME)
    Reported  // a row's own macro has reported the mistake
};
// clang-format on
#undef TSL_LAYOUT_RULE_NAME
struct LayoutFault {
    LayoutRule rule = LayoutRule::None;
    long number = 0;
    long otherNumber = 0;
    const char* name = nullptr;
    const char* otherName = nullptr;
    long line = 0;  // the line of the field or row at fault; 0: the layout's
};

struct MessageDescriptor {
    const char* constructor;  // script constructor: the tag, or the request's tag + "ResultByType"
    std::span<const FieldDesc> fields;
    std::span<const TypeRow> rows;  // the types the script conversions know
    BagMode bagMode = BagMode::ByType;

    constexpr MessageDescriptor(const char* ctor, std::span<const FieldDesc> f, std::span<const TypeRow> r,
                                BagMode mode = BagMode::ByType)
        : constructor(ctor), fields(f), rows(r), bagMode(mode)
    {
    }
    // A class without fields.
    constexpr MessageDescriptor(const char* ctor, std::span<const TypeRow> r) : MessageDescriptor(ctor, {}, r) {}

    const TypeRow* FindRow(long type) const
    {
        for (const TypeRow& row : rows)
            if (row.types.Contains(type)) return &row;
        return nullptr;
    }

    // The first mistake in the tables, or LayoutRule::None (see CheckLayout).
    constexpr LayoutFault Fault() const
    {
        using enum LayoutRule;
        if (fields.size() > FieldList::kCapacity) return {TooManyFieldsInOneClass, static_cast<long>(fields.size())};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldDesc& a = fields[i];
            if (a.key != kNoKey && a.key < kFirstFieldKey) return {BagKeyBelowTen, a.key, 0, a.name, nullptr, a.line};
            for (std::size_t j = i + 1; j < fields.size(); ++j) {
                const FieldDesc& b = fields[j];
                if (std::string_view(a.name) == b.name) return {FieldListedTwice, 0, 0, a.name, nullptr, b.line};
                if (a.key != kNoKey && a.key == b.key)
                    return {TwoFieldsShareOneBagKey, a.key, 0, a.name, b.name, b.line};
            }
        }
        for (const TypeRow& row : rows)
            if (row.reported) return {Reported};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const FieldList& list = rows[r].fields;
            const long line = rows[r].line;
            if (list.notInTable) return {RowNamesFieldNotInTable, 0, 0, list.notInTable, nullptr, line};
            for (std::uint8_t i = 0; i < list.count; ++i) {
                const FieldDesc& field = fields[list.index[i]];
                if (field.copyOnly) return {RowNamesCopyOnlyField, 0, 0, field.name, nullptr, line};
                for (std::uint8_t j = i + 1; j < list.count; ++j)
                    if (list.index[j] == list.index[i]) return {RowNamesFieldTwice, 0, 0, field.name, nullptr, line};
            }
            for (std::uint8_t s = 0; s < rows[r].types.count; ++s) {
                const TypeSpan x = rows[r].types.spans[s];
                if (x.first > x.last) return {TypeRangeRunsBackwards, x.first, x.last, nullptr, nullptr, line};
            }
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::uint8_t s = 0; s < rows[r].types.count; ++s)
                for (std::size_t r2 = r; r2 < rows.size(); ++r2)
                    for (std::uint8_t s2 = (r2 == r ? s + 1 : 0); s2 < rows[r2].types.count; ++s2) {
                        const TypeSpan x = rows[r].types.spans[s], y = rows[r2].types.spans[s2];
                        if (x.first <= y.last && y.first <= x.last)
                            return {TypeListedInTwoRows,
                                    x.first > y.first ? x.first : y.first,
                                    0,
                                    nullptr,
                                    nullptr,
                                    rows[r2].line};
                    }
        if (bagMode == BagMode::AnyType && rows.size() != 1)
            return {AnyTypeBagInClassOfSeveralRows, static_cast<long>(rows.size())};
        return {};
    }
};

// The layout of message class X: specialised in X's source file (TSL_LAYOUT),
// befriended by X so that it reaches X's private members.
template <class X> struct Layout;
template <class X, long Line> struct LayoutBase {
    using Self = X;
    static constexpr long kLine = Line;  // the line of TSL_LAYOUT(X)
};

// A line of the class's source file, as a template argument, so that a compiler's
// error names it: the layout's line that a mistake is on.
template <long Number> struct Line {
};

// A field's name as a template argument, so that a compiler's error names it.
struct FieldName {
    static constexpr std::size_t kCapacity = 64;
    char text[kCapacity] = {};
    constexpr FieldName(const char* name)
    {
        for (std::size_t i = 0; name && name[i] && i + 1 < kCapacity; ++i) text[i] = name[i];
    }
    constexpr std::size_t Length() const
    {
        std::size_t n = 0;
        while (text[n]) ++n;
        return n;
    }
};
#if defined(__clang__)
// Clang writes a character array as numbers, a pack of characters as characters.
template <char... Characters> struct Field {
};
template <FieldName N, std::size_t... I> Field<N.text[I]...> FieldOf(std::index_sequence<I...>);
template <FieldName N> using FieldNamed = decltype(FieldOf<N>(std::make_index_sequence<N.Length()>()));
#else
template <FieldName N> struct Field {
};
template <FieldName N> using FieldNamed = Field<N>;
#endif

// One report per rule of TSL_LAYOUT_RULES: instantiating one stops the build.
template <class X> inline constexpr bool kLayoutMistake = false;
// clang-format off
#define TSL_LAYOUT_RULE_REPORT(Name, Parameters, Arguments, Sentence)                                                  \
    template <class X, TSL_LAYOUT_UNPAREN Parameters, class Where> struct Name {                                      \
        static_assert(kLayoutMistake<X>, Sentence ": see the note, which names the class and the line of its layout"); \
    };
#define TSL_LAYOUT_UNPAREN(...) __VA_ARGS__
TSL_LAYOUT_RULES(TSL_LAYOUT_RULE_REPORT)
#undef TSL_LAYOUT_RULE_REPORT
// clang-format on

// Checks X's layout: reports its first mistake (one error, which names it) and
// gives false, or gives true. Whatever else reads the layout at compile time (the
// accessors, the class record, the bag code) does so only when it is valid, so a
// mistake costs one error, not one per reader.
template <class X> consteval bool CheckLayout()
{
    constexpr LayoutFault f = Layout<X>::descriptor.Fault();
    using Where = Line<f.line ? f.line : Layout<X>::kLine>;
    // decltype: the report is instantiated, and nothing evaluates it.
    if constexpr (f.rule == LayoutRule::None || f.rule == LayoutRule::Reported) {
    }
    // clang-format off
#define TSL_LAYOUT_RULE_BRANCH(Name, Parameters, Arguments, Sentence)                                                  \
    else if constexpr (f.rule == LayoutRule::Name) {                                                                   \
        using Report [[maybe_unused]] = decltype(Tarsel::Name<X, TSL_LAYOUT_UNPAREN Arguments, Where>{});              \
    }
    TSL_LAYOUT_RULES(TSL_LAYOUT_RULE_BRANCH)
#undef TSL_LAYOUT_RULE_BRANCH
    // clang-format on
    else
    {
        static_assert(kLayoutMistake<X>, "a layout rule has no report: add it to TSL_LAYOUT_RULES");
    }
    return f.rule == LayoutRule::None;
}
template <class X> inline constexpr bool kValidLayout = CheckLayout<X>();

// Index of a field in a valid layout's table, by name; the count of fields when
// the table does not hold it.
consteval std::uint8_t FieldIndex(const MessageDescriptor& d, std::string_view name)
{
    std::size_t i = 0;
    while (i < d.fields.size() && std::string_view(d.fields[i].name) != name) ++i;
    return static_cast<std::uint8_t>(i);
}

// Whether some row carries field number `index`.
consteval bool RowCarries(const MessageDescriptor& d, std::uint8_t index)
{
    for (const TypeRow& row : d.rows)
        if (row.fields.Contains(index)) return true;
    return false;
}

}  // namespace Tarsel

// clang-format off
// Opens the layout of class X: TSL_LAYOUT(X) { fields, rows, descriptor };
#define TSL_LAYOUT(X) template <> struct Tarsel::Layout<X> : ::Tarsel::LayoutBase<X, __LINE__>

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
                        [](void* self) -> void* { return &static_cast<Self*>(self)->m_##Name; }, __LINE__}

// A range of message types inside a row's type list: TSL_ROW((1, TSL_TYPES(3, 5)), ...).
#define TSL_TYPES(First, Last) ::Tarsel::TypeSpan(First, Last)

// A row: the types in parentheses, then the fields they carry, in order. Types
// written without parentheses stop the build with a sentence that says so.
#define TSL_ROW(Types, ...) TSL_CAT(TSL_ROW_, TSL_IS_PARENTHESISED(Types))(Types __VA_OPT__(, ) __VA_ARGS__)
#define TSL_ROW_1(Types, ...)                                                                 \
    ::Tarsel::TypeRow{::Tarsel::TypeSet{TSL_UNPAREN Types},                                   \
                      ::Tarsel::FieldList{__VA_OPT__(fields, {TSL_FIELD_NAMES(__VA_ARGS__)})}, false, __LINE__}
#define TSL_ROW_0(Types, ...)                                                                 \
    [] {                                                                                      \
        static_assert(false, "a row's types go in parentheses: TSL_ROW((1, 2), Field, ...)"); \
        return ::Tarsel::TypeRow{{}, {}, true};                                               \
    }()
#define TSL_UNPAREN(...) __VA_ARGS__
#define TSL_FIELD_NAME(Name) #Name
#define TSL_FIELD_NAMES(...) TSL_EXPAND(TSL_FOR_EACH_HELPER(TSL_FIELD_NAME, __VA_ARGS__))

// 1 when the argument is in parentheses, else 0.
#define TSL_IS_PARENTHESISED(x) TSL_SECOND(TSL_PAREN_PROBE x, 0, ~)
#define TSL_PAREN_PROBE(...) ~, 1
#define TSL_SECOND(...) TSL_SECOND_OF(__VA_ARGS__)
#define TSL_SECOND_OF(a, b, ...) b
#define TSL_CAT(a, b) TSL_CAT_NOW(a, b)
#define TSL_CAT_NOW(a, b) a##b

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
