// A message class whose layout is built with one mistake at a time: each mistake,
// chosen by a macro, must stop the compilation with one error whose text names
// it. Built without any of them, the class compiles, so each failure has its own
// cause.
//
// Under each `#if defined(MISTAKE)` (or `#elif`), `// expect: <text>` gives a text
// the compiler's output must hold, `// expect errors: N` a count of errors other
// than one, and `// expect with the new rule: <text>` what cmake/LayoutErrorNewRule.cmake expects.
// `@` stands for the number of the line above the expectation. Texts are written
// as cmake/LayoutErrorExpectations.cmake turns both compilers' output: a field's name as
// Tarsel::Field<"Name">, `long` for `long int`, `std::` without `__cxx11::`, and
// `>>` and `&` without a space before them.
#if defined(VALUE_KINDS_WITHOUT_MACRO)
#include "Messages/framework/ValueKinds.def"
// expect: define TSL_VALUE_KIND(Name, Type) before including ValueKinds.def
#endif
#include "Messages/framework/MessageDefinition.h"

#include <string>
#include <vector>

// The types of the accessors of long fields: the fields' own, but for the one
// that a mistake changes.
struct LongFields {
    using Got = long;
    using Gives = long;
    using Takes = long;
    using Element = long;
    using Title = std::wstring;
    using TitleTaken = const std::wstring&;
    using Name = std::wstring;
};
enum class Shade : long { Dark = 1 };
#if defined(GETTER_RETURNS_INT)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Count">, int, long>
struct Types : LongFields {
    using Got = int;
};
#elif defined(PLAIN_GETTER_RETURNS_BOOL)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Total">, bool, long>
struct Types : LongFields {
    using Gives = bool;
};
#elif defined(SETTER_TAKES_SHORT)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Total">, short, long>
struct Types : LongFields {
    using Takes = short;
};
#elif defined(PUSHER_TAKES_INT)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"IDs">, const int&,
//     long>
struct Types : LongFields {
    using Element = int;
};
#elif defined(GETTER_RETURNS_ENUM)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Count">, Shade, long>
struct Types : LongFields {
    using Got = Shade;
};
#elif defined(GETTER_RETURNS_NARROW_TEXT)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Title">,
//     std::basic_string<char>, std::basic_string<wchar_t>>
struct Types : LongFields {
    using Title = std::string;
};
#elif defined(SETTER_TAKES_NARROW_TEXT)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Title">,
//     const std::basic_string<char>&, std::basic_string<wchar_t>>
struct Types : LongFields {
    using TitleTaken = const std::string&;
};
#elif defined(PUSHER_TAKES_NARROW_TEXT)
// expect: an accessor's type is its field's
// expect: AccessorTypeIsNotItsField<CTarselMessageLayoutAsync, Tarsel::Field<"Names">,
//     const std::basic_string<char>&, std::basic_string<wchar_t>>
struct Types : LongFields {
    using Name = std::string;
};
#else
struct Types : LongFields {};
#endif

class CTarselMessageLayoutAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
// What follows the standard members keeps the access level that precedes them:
// the compiler reports the private member, and the framework's own use of the
// message name, made private with it.
#if defined(ACCESS_AFTER_STANDARD_MEMBERS)
    // expect errors: 2
    // expect: CTarselMessageLayoutAsync::m_Hidden' is private within this context ||
    //     'm_Hidden' is a private member of 'CTarselMessageLayoutAsync'
private:
#else
public:
#endif
    TSL_MESSAGE(CTarselMessageLayoutAsync)
    long m_Hidden = 0;

public:
    Types::Got GetCount() const;
    Types::Gives GetTotal() const;
    void SetTotal(Types::Takes Total);
    void PushIDs(const Types::Element& ID);
    bool GetKept() const;
    long GetHidden() const;
    Types::Title GetTitle() const;
    void SetTitle(Types::TitleTaken Title);
    void PushNames(const Types::Name& Name);

private:
    long m_Count = 0;
    long m_Total = 0;
    std::wstring m_Title;
    std::vector<long> m_IDs;
    bool m_Kept = false;
    std::vector<std::wstring> m_Names;
#if defined(ENUM_FIELD)
    Shade m_Shade = Shade::Dark;
#endif
};

#if defined(ANY_TYPE_BAG_WITH_TWO_ROWS)
TSL_LAYOUT(CTarselMessageLayoutAsync)
// expect: a bag that ignores the type carries the class's only row
// expect: AnyTypeBagInClassOfSeveralRows<CTarselMessageLayoutAsync, 2, Tarsel::Line<@>>
#else
TSL_LAYOUT(CTarselMessageLayoutAsync)
#endif
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Count, 10),
#if defined(DUPLICATE_KEY)
        TSL_FIELD(Title, 10),
// expect: two fields share one bag key
// expect: TwoFieldsShareOneBagKey<CTarselMessageLayoutAsync, 10, Tarsel::Field<"Count">,
//     Tarsel::Field<"Title">, Tarsel::Line<@>>
#elif defined(MISSPELT_FIELD)
        TSL_FIELD(Titel, 11),
// expect: a field names a member that the class does not have
// expect: FieldHasNoMember<CTarselMessageLayoutAsync, Tarsel::Field<"Titel">, Tarsel::Line<@>>
#elif defined(KEY_BELOW_TEN)
        TSL_FIELD(Title, 2),
// expect: bag keys below 10 belong to the framework
// expect: BagKeyBelowTen<CTarselMessageLayoutAsync, 2, Tarsel::Field<"Title">, Tarsel::Line<@>>
#elif defined(KEY_ABOVE_NINETY_NINE)
        TSL_FIELD(Title, 500),
// expect with the new rule: bag keys above 99 are not in use
// expect with the new rule: KeyAboveNinetyNine<CTarselMessageLayoutAsync, 500, Tarsel::Field<"Title">, Tarsel::Line<@>>
#else
        TSL_FIELD(Title, 11),
#endif
#if defined(ENUM_FIELD)
        TSL_FIELD(Shade, 17),
// expect: a field's member holds none of the bag's value types
// expect: FieldOfNoValueType<CTarselMessageLayoutAsync, Tarsel::Field<"Shade">, Shade, Tarsel::Line<@>>
#endif
#if defined(DUPLICATE_FIELD)
        TSL_FIELD(Title, 15),
// expect: a field is listed twice in the table
// expect: FieldListedTwice<CTarselMessageLayoutAsync, Tarsel::Field<"Title">, Tarsel::Line<@>>
#endif
        TSL_FIELD(IDs, 12),
        TSL_FIELD(Total, 14),
        TSL_FIELD(Names, 16),
#if defined(ROW_IN_FIELD_TABLE)
        TSL_ROW((2), Count, Title),
// expect: LayoutErrors.cpp:@:
// expect: a row (TSL_ROW) is written in the table of fields: rows go in rows[]
// expect: RowWrittenInTheTableOfFields<CTarselMessageLayoutAsync, Tarsel::Line<@>>
#endif
#if defined(RESERVED_KEY_TAKEN)
        TSL_COPY_ONLY(Kept, 12),
// expect: two fields share one bag key
// expect: TwoFieldsShareOneBagKey<CTarselMessageLayoutAsync, 12, Tarsel::Field<"IDs">,
//     Tarsel::Field<"Kept">, Tarsel::Line<@>>
#else
        TSL_COPY_ONLY(Kept, 13),
#endif
    };
    static constexpr TypeRow rows[] = {
#if defined(TYPE_IN_TWO_ROWS)
        TSL_ROW((1, TSL_TYPES(2, 4)), Count, Title, IDs),
        TSL_ROW((4)),
// expect: a message type is listed in two rows
// expect: TypeListedInTwoRows<CTarselMessageLayoutAsync, 4, Tarsel::Line<@>>
#elif defined(TYPE_RANGE_BACKWARDS)
        TSL_ROW((TSL_TYPES(4, 2)), Count),
// expect: a type range runs backwards
// expect: TypeRangeRunsBackwards<CTarselMessageLayoutAsync, 4, 2, Tarsel::Line<@>>
#elif defined(FIELD_TWICE_IN_ROW)
        TSL_ROW((1), Count, Title, Count),
// expect: a row names a field twice
// expect: RowNamesFieldTwice<CTarselMessageLayoutAsync, Tarsel::Field<"Count">, Tarsel::Line<@>>
#elif defined(COPY_ONLY_IN_ROW)
        TSL_ROW((1), Count, Kept),
// expect: a row names a copy-only field
// expect: RowNamesCopyOnlyField<CTarselMessageLayoutAsync, Tarsel::Field<"Kept">, Tarsel::Line<@>>
#elif defined(UNKNOWN_FIELD_IN_ROW)
        TSL_ROW((1), Count, Name),
// expect: a row names a field that is not in the table
// expect: RowNamesFieldNotInTable<CTarselMessageLayoutAsync, Tarsel::Field<"Name">,
//     Tarsel::Line<@>>
#elif defined(ROW_TYPES_WITHOUT_PARENTHESES)
        TSL_ROW(1, Count, Title, IDs, Total),
// expect: a row's types go in parentheses
// expect: LayoutErrors.cpp:@:
#elif defined(ANY_TYPE_BAG_WITH_TWO_ROWS)
        TSL_ROW((1), Count, Title, IDs, Total),
        TSL_ROW((2), Count),
#elif defined(FIELD_IN_ROW_TABLE)
        TSL_ROW((1), Count, Title, IDs, Total),
        TSL_FIELD(Hidden, 15),
// expect: LayoutErrors.cpp:@:
// expect: a field (TSL_FIELD) is written in the table of rows: fields go in fields[]
// expect: FieldWrittenInTheTableOfRows<CTarselMessageLayoutAsync, Tarsel::Field<"Hidden">,
//     Tarsel::Line<@>>
#else
        TSL_ROW((1), Count, Title, IDs, Total),
#endif
    };
    static constexpr MessageDescriptor descriptor{"LayoutAsync", fields, rows, BagAnyType};
};

#if defined(TESTED_ACCESSOR_UNKNOWN_FIELD)
TSL_GETTER(long CTarselMessageLayoutAsync::GetHidden() const, Hidden)
// expect: a tested accessor names a field that is not in the layout: Hidden
// expect: LayoutErrors.cpp:@:
#elif defined(TESTED_ACCESSOR_UNCARRIED_FIELD)
TSL_GETTER(bool CTarselMessageLayoutAsync::GetKept() const, Kept)
// expect: a tested accessor names a field that no row carries: Kept
// expect: LayoutErrors.cpp:@:
#elif defined(ACCESSOR_NAMED_AFTER_ANOTHER_FIELD)
TSL_GETTER(Types::Got CTarselMessageLayoutAsync::GetCount() const, Total)
// expect: an accessor is named after its field: GetTotal
// expect: LayoutErrors.cpp:@:
#else
TSL_GETTER(Types::Got CTarselMessageLayoutAsync::GetCount() const, Count)
#endif
#if defined(PLAIN_GETTER_NAMED_AFTER_ANOTHER_FIELD)
TSL_PLAIN_GETTER(Types::Gives CTarselMessageLayoutAsync::GetTotal() const, Count)
// expect: an accessor is named after its field: GetCount
// expect: LayoutErrors.cpp:@:
#else
TSL_PLAIN_GETTER(Types::Gives CTarselMessageLayoutAsync::GetTotal() const, Total)
#endif
#if defined(PLAIN_SETTER_WIRED_TO_ANOTHER_FIELD)
TSL_PLAIN_SETTER(void CTarselMessageLayoutAsync::SetTotal(Types::Takes Count), Count)
// expect: an accessor is named after its field: SetCount
// expect: LayoutErrors.cpp:@:
#else
TSL_PLAIN_SETTER(void CTarselMessageLayoutAsync::SetTotal(Types::Takes Total), Total)
#endif
TSL_PUSHER(void CTarselMessageLayoutAsync::PushIDs(const Types::Element& ID), IDs, ID)
TSL_PLAIN_GETTER(Types::Title CTarselMessageLayoutAsync::GetTitle() const, Title)
TSL_SETTER(void CTarselMessageLayoutAsync::SetTitle(Types::TitleTaken Title), Title)
TSL_PLAIN_PUSHER(void CTarselMessageLayoutAsync::PushNames(const Types::Name& Name), Names, Name)

TSL_DEFINE_MESSAGE(CTarselMessageLayoutAsync, "{00000000-0000-0000-0000-00000000000E}")

// A request's members are defined with the macro that also instantiates its base.
class CTarselMessageLayoutSyncResult;
class CTarselMessageLayoutSync : public Tarsel::CTarselMessageSync<CTarselMessageLayoutSyncResult>,
                                 public Tarsel::CTarselMessageTypes {
public:
    TSL_MESSAGE(CTarselMessageLayoutSync)
};
class CTarselMessageLayoutSyncResult : public Tarsel::CTarselMessageResult, public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLayoutSyncResult, CTarselMessageLayoutSync)
};
TSL_LAYOUT(CTarselMessageLayoutSync)
{
    static constexpr TypeRow rows[] = {TSL_ROW((1))};
    static constexpr MessageDescriptor descriptor{"LayoutSync", rows};
};
TSL_LAYOUT(CTarselMessageLayoutSyncResult)
{
    static constexpr TypeRow rows[] = {TSL_ROW((1))};
    static constexpr MessageDescriptor descriptor{"LayoutSyncResultByType", rows};
};
#if defined(REQUEST_DEFINED_AS_MESSAGE)
TSL_DEFINE_MESSAGE(CTarselMessageLayoutSync, "{00000000-0000-0000-0000-00000000000F}")
// expect: a request is defined with TSL_DEFINE_REQUEST
// expect: LayoutErrors.cpp:@:
#else
TSL_DEFINE_REQUEST(CTarselMessageLayoutSync, "{00000000-0000-0000-0000-00000000000F}")
#endif
TSL_DEFINE_MESSAGE(CTarselMessageLayoutSyncResult, "{00000000-0000-0000-0000-000000000010}")

long Peek(CTarselMessageLayoutAsync& m) { return m.m_Hidden; }
