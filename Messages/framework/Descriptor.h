// The layout of a message class: its fields (name, bag key, value kind, where
// the member lies), the message types its script conversions know with the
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
// A mistake in a layout stops the build with one error. Most mistakes are rules
// of TSL_LAYOUT_RULES: a key used twice, a type in two rows, a row that names a
// field twice or a copy-only field, and so on. CheckLayout tests them when the
// class is compiled. Its error gives the rule's sentence, and its note names
// the class, the keys, types or fields at fault, and the line of the layout:
// Tarsel::Line<N>, the line of the TSL_FIELD or TSL_ROW at fault, or of
// TSL_LAYOUT for a mistake of the whole table.
//
// Three mistakes are caught by the entry itself, with a note that names the class
// and the entry's line: a row written in the table of fields, a field written in
// the table of rows, and a field whose member the class does not have (a
// misspelt name).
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

// Lifts a parenthesised list: TSL_UNPAREN (a, b) gives a, b.
#define TSL_UNPAREN(...) __VA_ARGS__

namespace Tarsel {

// The key of a field that never enters a property bag.
inline constexpr long kNoKey = -1;
// Keys below this belong to the framework: 0 type, 1 result code, 2 result string.
inline constexpr long kFirstFieldKey = 10;

// False for every type: a static_assert on it fires only when its template is
// instantiated, which is how a mistake in a class's layout or its accessors
// stops the build.
template <class X> inline constexpr bool kLayoutMistake = false;

struct FieldDesc {
    // A mistake that the entry itself has reported. First, so that a row written
    // in the table of fields initialises it, through the row's report (RowEntry).
    bool reported = false;
    const char* name = "";  // script property name, the field's name
    long key = kNoKey;      // property-bag key, or kNoKey
    ValueKind kind{};
    bool copyOnly = false;   // travels only by copy: no bag, no script object
    std::size_t offset = 0;  // where the member lies in a message object, from its start
    long line = 0;           // the line of its TSL_FIELD, for the layout's check to name
};

// The member that lies `offset` bytes (a field's offset) into message object
// `self`, the message class's own object, not one of its bases.
inline void* MemberAt(void* self, std::size_t offset) { return static_cast<char*>(self) + offset; }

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
    // A row written inside the field table's own initialiser, where the table's
    // size is not yet known: the row reports the mistake, and nothing is looked
    // up.
    template <class Table>
    requires std::is_unbounded_array_v<Table>
    constexpr FieldList(const Table&, std::initializer_list<const char*>) {}
    constexpr bool Contains(std::uint8_t field) const
    {
        for (std::uint8_t i = 0; i < count; ++i)
            if (index[i] == field) return true;
        return false;
    }
};

struct TypeRow {
    // A mistake that the row itself has reported. First, so that a field written
    // in the table of rows initialises it, through the field's report (FieldEntry).
    bool reported = false;
    TypeSet types{};
    FieldList fields{};
    long line = 0;  // the line of its TSL_ROW, for the layout's check to name
};

enum class BagMode : std::uint8_t {
    ByType,   // the bag carries the fields of the current type's row
    AnyType,  // the bag carries the fields of the class's only row, whatever the type (-1 and unknown types too)
};
inline constexpr BagMode BagByType = BagMode::ByType;
inline constexpr BagMode BagAnyType = BagMode::AnyType;

// The places of a layout where a rule looks for its mistake, each with what a
// rule's condition reads there (as at.<member>). MessageDescriptor::Fault visits
// them in this order, the places of one field or one row together.
struct InField {  // each field
    const FieldDesc& field;
};
struct InFieldPair {  // each field with each field after it
    const FieldDesc& field;
    const FieldDesc& later;
};
struct InRow {  // each row
    const TypeRow& row;
};
struct InRowField {  // each field that a row names
    const TypeRow& row;
    const FieldDesc& field;
};
struct InRowFieldPair {  // each field that a row names, with each that it names after it
    const TypeRow& row;
    const FieldDesc& field;
    const FieldDesc& later;
};
struct InRowSpan {  // each type span of a row
    const TypeRow& row;
    TypeSpan span;
};
struct InSpanPair {  // each type span with each span after it, in its row or a later one
    TypeSpan span;
    const TypeRow& laterRow;
    TypeSpan later;
};
struct InLayout {  // the whole layout, last
    std::span<const FieldDesc> fields;
    std::span<const TypeRow> rows;
    BagMode bagMode;
};

// The rules of a layout, each written once with all that it takes:
//   Name       the rule, and the name of its report;
//   Place      where the rule looks (an In... place above);
//   Condition  true where the layout breaks the rule, reading the place as `at`;
//   Fault      what the fault records there: numbers, names, the line at fault;
//   Parameters the report's parameters after the class;
//   Arguments  what the report takes from the fault, `f` (CheckLayout's local);
//   Sentence   the error's sentence.
// The list makes each rule's test (FaultAt), its report, and the branch of
// CheckLayout that instantiates the report, so an entry is a whole rule. At one
// place the rules are tested in the list's order. A report, instantiated, stops
// the build with the sentence, and the compiler's note "in instantiation of
// <Name><Class, arguments, Tarsel::Line<N>>" names the class, the numbers, the
// fields and the line of the layout at fault.
// clang-format off
#define TSL_LAYOUT_RULES(RULE)                                                                                         \
    RULE(BagKeyBelowTen, InField, at.field.key != kNoKey && at.field.key < kFirstFieldKey,                             \
         (.number = at.field.key, .name = at.field.name, .line = at.field.line),                                       \
         (long Key, class Field), (f.number, FieldNamed<f.name>),                                                      \
         "bag keys below 10 belong to the framework")                                                                  \
    RULE(FieldListedTwice, InFieldPair, std::string_view(at.field.name) == at.later.name,                              \
         (.name = at.field.name, .line = at.later.line),                                                               \
         (class Field), (FieldNamed<f.name>),                                                                          \
         "a field is listed twice in the table")                                                                       \
    RULE(TwoFieldsShareOneBagKey, InFieldPair, at.field.key != kNoKey && at.field.key == at.later.key,                 \
         (.number = at.field.key, .name = at.field.name, .otherName = at.later.name, .line = at.later.line),           \
         (long Key, class First, class Second), (f.number, FieldNamed<f.name>, FieldNamed<f.otherName>),               \
         "two fields share one bag key")                                                                               \
    RULE(RowNamesFieldNotInTable, InRow, at.row.fields.notInTable != nullptr,                                          \
         (.name = at.row.fields.notInTable, .line = at.row.line),                                                      \
         (class Name), (FieldNamed<f.name>),                                                                           \
         "a row names a field that is not in the table")                                                               \
    RULE(RowNamesCopyOnlyField, InRowField, at.field.copyOnly,                                                         \
         (.name = at.field.name, .line = at.row.line),                                                                 \
         (class Field), (FieldNamed<f.name>),                                                                          \
         "a row names a copy-only field")                                                                              \
    RULE(RowNamesFieldTwice, InRowFieldPair, &at.field == &at.later,                                                   \
         (.name = at.field.name, .line = at.row.line),                                                                 \
         (class Field), (FieldNamed<f.name>),                                                                          \
         "a row names a field twice")                                                                                  \
    RULE(TypeRangeRunsBackwards, InRowSpan, at.span.first > at.span.last,                                              \
         (.number = at.span.first, .otherNumber = at.span.last, .line = at.row.line),                                  \
         (long First, long Last), (f.number, f.otherNumber),                                                           \
         "a type range runs backwards")                                                                                \
    RULE(TypeListedInTwoRows, InSpanPair, at.span.first <= at.later.last && at.later.first <= at.span.last,            \
         (.number = at.span.first > at.later.first ? at.span.first : at.later.first, .line = at.laterRow.line),        \
         (long Type), (f.number),                                                                                      \
         "a message type is listed in two rows")                                                                       \
    RULE(TooManyFieldsInOneClass, InLayout, at.fields.size() > FieldList::kCapacity,                                   \
         (.number = static_cast<long>(at.fields.size())),                                                              \
         (long Count), (f.number),                                                                                     \
         "too many fields in one class")                                                                               \
    RULE(AnyTypeBagInClassOfSeveralRows, InLayout, at.bagMode == BagMode::AnyType && at.rows.size() != 1,              \
         (.number = static_cast<long>(at.rows.size())),                                                                \
         (long Rows), (f.number),                                                                                      \
         "a bag that ignores the type carries the class's only row: the class has one row")
#define TSL_LAYOUT_RULE_NAME(Name, Place, Condition, Fault, Parameters, Arguments, Sentence) Name,
// clang-format on

// The first mistake in a layout's tables (a rule of TSL_LAYOUT_RULES), with the
// numbers and names that show it.
// clang-format off
enum class LayoutRule : std::uint8_t {
    None,
    TSL_LAYOUT_RULES(TSL_LAYOUT_RULE_NAME)
    Reported  // an entry has reported its own mistake (a row's types without parentheses, a misplaced entry, a
              // field without its member)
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
    constexpr explicit operator bool() const { return rule != LayoutRule::None; }
};

// The fault that the rules of place `at` find there, the first in the list's
// order, or none.
template <class Place> constexpr LayoutFault FaultAt(const Place& at)
{
    // clang-format off
#define TSL_LAYOUT_RULE_TEST(Name, Place_, Condition, Fault, Parameters, Arguments, Sentence)                          \
    if constexpr (std::is_same_v<Place, Place_>) {                                                                     \
        if (Condition) return {.rule = LayoutRule::Name, TSL_UNPAREN Fault};                                           \
    }
    TSL_LAYOUT_RULES(TSL_LAYOUT_RULE_TEST)
#undef TSL_LAYOUT_RULE_TEST
    // clang-format on
    return {};
}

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

    // The first mistake in the tables, or LayoutRule::None (see CheckLayout):
    // each place of the layout in turn, tested by the rules of that place.
    constexpr LayoutFault Fault() const
    {
        for (const FieldDesc& field : fields)
            if (field.reported) return {.rule = LayoutRule::Reported};
        for (const TypeRow& row : rows)
            if (row.reported) return {.rule = LayoutRule::Reported};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (LayoutFault f = FaultAt(InField{fields[i]})) return f;
            for (std::size_t j = i + 1; j < fields.size(); ++j)
                if (LayoutFault f = FaultAt(InFieldPair{fields[i], fields[j]})) return f;
        }
        for (const TypeRow& row : rows) {
            if (LayoutFault f = FaultAt(InRow{row})) return f;
            const FieldList& list = row.fields;
            for (std::uint8_t i = 0; i < list.count; ++i) {
                if (list.index[i] == FieldList::kNotInTable) continue;
                const FieldDesc& field = fields[list.index[i]];
                if (LayoutFault f = FaultAt(InRowField{row, field})) return f;
                for (std::uint8_t j = i + 1; j < list.count; ++j)
                    if (list.index[j] != FieldList::kNotInTable)
                        if (LayoutFault f = FaultAt(InRowFieldPair{row, field, fields[list.index[j]]})) return f;
            }
            for (std::uint8_t s = 0; s < row.types.count; ++s)
                if (LayoutFault f = FaultAt(InRowSpan{row, row.types.spans[s]})) return f;
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::uint8_t s = 0; s < rows[r].types.count; ++s)
                for (std::size_t r2 = r; r2 < rows.size(); ++r2)
                    for (std::uint8_t s2 = (r2 == r ? s + 1 : 0); s2 < rows[r2].types.count; ++s2)
                        if (LayoutFault f =
                                FaultAt(InSpanPair{rows[r].types.spans[s], rows[r2], rows[r2].types.spans[s2]}))
                            return f;
        return FaultAt(InLayout{fields, rows, bagMode});
    }
};

// The layout of message class X: specialised in X's source file (TSL_LAYOUT),
// befriended by X so that it reaches X's private members.
template <class X> struct Layout;
template <class X, long Line> struct LayoutBase {
    using Self = X;
    static constexpr long kLine = Line;  // the line of TSL_LAYOUT(X)
    // No fields, until the layout's own table hides this one. A row looks its
    // names up here when the class has no field (or, for some compilers, when the
    // row is written inside the table of fields, a mistake that the row reports).
    static constexpr std::span<const FieldDesc> fields{};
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

// The mistakes that an entry reports itself, at its own line: instantiating one
// stops the build, and the note names the class, the field and the line.
template <class X, class Where> struct RowWrittenInTheTableOfFields {
    static_assert(kLayoutMistake<X>, "a row (TSL_ROW) is written in the table of fields: rows go in rows[]; see the "
                                     "note, which names the class and the line");
};
template <class X, class Field, class Where> struct FieldWrittenInTheTableOfRows {
    static_assert(kLayoutMistake<X>, "a field (TSL_FIELD) is written in the table of rows: fields go in fields[]; "
                                     "see the note, which names the class, the field and the line");
};
template <class X, class Field, class Where> struct FieldHasNoMember {
    static_assert(kLayoutMistake<X>, "a field names a member that the class does not have (m_ and the field's "
                                     "name): see the note, which names the class, the field and the line");
};
template <class X, class Field, class Member, class Where> struct FieldOfNoValueType {
    static_assert(kLayoutMistake<X>, "a field's member holds none of the bag's value types (ValueKinds.def, or a "
                                     "std::vector of one): see the note, which names the class, the field, the "
                                     "member's type and the line");
};

// An entry of a table as its macro makes it, with the class and the line: the
// entry of its own table, in braces of its own. In its own table the entry is
// copied whole. In the other table it cannot be, so it initialises the first
// member of that table's entry, `reported`, through a conversion that reports the
// mistake. The conversion is written at the entry, so both compilers place the
// error on the entry's own line; it gives true, so that the layout's check adds
// no second error. The other members of that entry keep their defaults: every
// member of FieldDesc and TypeRow has one, so that -Wextra's missing-initializer
// warning, an error in the project's builds, adds none either.
template <class X, long Line> struct RowEntry : TypeRow {
    template <class Reported>
    requires std::is_same_v<Reported, bool>
    constexpr operator Reported() const
    {
        using Report [[maybe_unused]] = decltype(RowWrittenInTheTableOfFields<X, Tarsel::Line<Line>>{});
        return true;
    }
};
template <class X, long Line, FieldName Name> struct FieldEntry : FieldDesc {
    template <class Reported>
    requires std::is_same_v<Reported, bool>
    constexpr operator Reported() const
    {
        using Report [[maybe_unused]] =
            decltype(FieldWrittenInTheTableOfRows<X, FieldNamed<Name>, Tarsel::Line<Line>>{});
        return true;
    }
};

// One report per rule of TSL_LAYOUT_RULES: instantiating one stops the build.
// clang-format off
#define TSL_LAYOUT_RULE_REPORT(Name, Place, Condition, Fault, Parameters, Arguments, Sentence)                         \
    template <class X, TSL_UNPAREN Parameters, class Where> struct Name {                                             \
        static_assert(kLayoutMistake<X>, Sentence ": see the note, which names the class and the line of its layout"); \
    };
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
#define TSL_LAYOUT_RULE_BRANCH(Name, Place, Condition, Fault, Parameters, Arguments, Sentence)                         \
    else if constexpr (f.rule == LayoutRule::Name) {                                                                   \
        using Report [[maybe_unused]] = decltype(Tarsel::Name<X, TSL_UNPAREN Arguments, Where>{});                     \
    }
    TSL_LAYOUT_RULES(TSL_LAYOUT_RULE_BRANCH)
#undef TSL_LAYOUT_RULE_BRANCH
    // clang-format on
    return f.rule == LayoutRule::None;
}
#undef TSL_LAYOUT_RULES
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
#define TSL_FIELD(Name, Key) TSL_FIELD_DESC(Name, Key, ::Tarsel::KindOf, false)
// A field that travels only by copy (CopyTo, copy construction, assignment). Its
// key, when it has one, stays reserved: no other field may take it.
#define TSL_COPY_ONLY(Name, Key) TSL_FIELD_DESC(Name, Key, ::Tarsel::KindOf, true)

// A narrow field that holds bytes, not text (a block of PCM samples): in the
// property bag each byte is the character of the same number whatever the
// thread's code page, so that every byte up to the first zero byte arrives.
// To and from the script it goes byte for byte like any narrow field.
#define TSL_BYTES(Name, Key) TSL_FIELD_DESC(Name, Key, ::Tarsel::BytesKind, false)

// The entry of a field, made in a template of the class so that nothing reads
// the member unless the class has it: a field whose member is missing, or holds
// none of the bag's value types, is reported once, and names the line.
#define TSL_FIELD_DESC(Name, Key, KindOfMember, CopyOnly)                                     \
    {::Tarsel::FieldEntry<Self, __LINE__, #Name>{[]<class TslX>() {                           \
        if constexpr (!requires(TslX* x) { x->m_##Name; }) {                                  \
            using Report [[maybe_unused]] = decltype(::Tarsel::FieldHasNoMember<              \
                                                     TslX, ::Tarsel::FieldNamed<#Name>,       \
                                                     ::Tarsel::Line<__LINE__>>{});            \
            return ::Tarsel::FieldDesc{.reported = true, .name = #Name, .line = __LINE__};    \
        } else if constexpr (!::Tarsel::HasValueKind<decltype(TslX::m_##Name)>) {             \
            using Report [[maybe_unused]] = decltype(::Tarsel::FieldOfNoValueType<            \
                                                     TslX, ::Tarsel::FieldNamed<#Name>,       \
                                                     decltype(TslX::m_##Name),                \
                                                     ::Tarsel::Line<__LINE__>>{});            \
            return ::Tarsel::FieldDesc{.reported = true, .name = #Name, .line = __LINE__};    \
        } else {                                                                              \
            return ::Tarsel::FieldDesc{false, #Name, Key,                                     \
                                       KindOfMember<decltype(TslX::m_##Name)>(), CopyOnly,    \
                                       TSL_MEMBER_OFFSET(TslX, m_##Name), __LINE__};          \
        }                                                                                     \
    }.template operator()<Self>()}}

// The offset of a member of the class. A message class derives from two bases, so
// it is not standard-layout, and the compilers warn that offsetof is only
// conditionally supported there; both support it for classes without virtual
// bases, which message classes never have. The warning is silenced for this one
// use: a pragma may stand in a statement, not in an expression.
#define TSL_MEMBER_OFFSET(X, Member)                                                          \
    [] {                                                                                      \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
        return offsetof(X, Member);                                                           \
        _Pragma("GCC diagnostic pop")                                                         \
    }()

// A range of message types inside a row's type list: TSL_ROW((1, TSL_TYPES(3, 5)), ...).
#define TSL_TYPES(First, Last) ::Tarsel::TypeSpan(First, Last)

// A row: the types in parentheses, then the fields they carry, in order. Types
// written without parentheses stop the build with a sentence that says so.
#define TSL_ROW(Types, ...) TSL_CAT(TSL_ROW_, TSL_IS_PARENTHESISED(Types))(Types __VA_OPT__(, ) __VA_ARGS__)
#define TSL_ROW_1(Types, ...)                                                                 \
    {::Tarsel::RowEntry<Self, __LINE__>{                                                      \
        ::Tarsel::TypeRow{false, ::Tarsel::TypeSet{TSL_UNPAREN Types},                        \
                          ::Tarsel::FieldList{__VA_OPT__(fields, {TSL_FIELD_NAMES(__VA_ARGS__)})}, __LINE__}}}
#define TSL_ROW_0(Types, ...)                                                                 \
    [] {                                                                                      \
        static_assert(false, "a row's types go in parentheses: TSL_ROW((1, 2), Field, ...)"); \
        return ::Tarsel::TypeRow{.reported = true};                                           \
    }()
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
