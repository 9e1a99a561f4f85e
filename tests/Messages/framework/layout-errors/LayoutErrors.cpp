// A message class whose layout is built with one mistake at a time: each mistake,
// chosen by a macro, must stop the compilation with a text that names it. Built
// without any of them, the class compiles, so each failure has its own cause.
#if defined(VALUE_KINDS_WITHOUT_MACRO)
#include "Messages/framework/ValueKinds.def"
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
};
#if defined(GETTER_RETURNS_INT)
struct Types : LongFields {
    using Got = int;
};
#elif defined(PLAIN_GETTER_RETURNS_BOOL)
struct Types : LongFields {
    using Gives = bool;
};
#elif defined(SETTER_TAKES_SHORT)
struct Types : LongFields {
    using Takes = short;
};
#elif defined(PUSHER_TAKES_INT)
struct Types : LongFields {
    using Element = int;
};
#else
struct Types : LongFields {};
#endif

class CTarselMessageLayoutAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
// What follows the standard members keeps the access level that precedes them.
#ifdef ACCESS_AFTER_STANDARD_MEMBERS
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

private:
    long m_Count = 0;
    long m_Total = 0;
    std::wstring m_Title;
    std::vector<long> m_IDs;
    bool m_Kept = false;
};

TSL_LAYOUT(CTarselMessageLayoutAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Count, 10),
#if defined(DUPLICATE_KEY)
        TSL_FIELD(Title, 10),
#elif defined(KEY_BELOW_TEN)
        TSL_FIELD(Title, 2),
#elif defined(KEY_ABOVE_NINETY_NINE)
        TSL_FIELD(Title, 500),
#else
        TSL_FIELD(Title, 11),
#endif
#if defined(DUPLICATE_FIELD)
        TSL_FIELD(Title, 15),
#endif
        TSL_FIELD(IDs, 12),
        TSL_FIELD(Total, 14),
#if defined(ROW_IN_FIELD_TABLE)
        TSL_ROW((2), Count, Title),
#endif
#if defined(RESERVED_KEY_TAKEN)
        TSL_COPY_ONLY(Kept, 12),
#else
        TSL_COPY_ONLY(Kept, 13),
#endif
    };
    static constexpr TypeRow rows[] = {
#if defined(TYPE_IN_TWO_ROWS)
        TSL_ROW((1, TSL_TYPES(2, 4)), Count, Title, IDs),
        TSL_ROW((4)),
#elif defined(TYPE_RANGE_BACKWARDS)
        TSL_ROW((TSL_TYPES(4, 2)), Count),
#elif defined(FIELD_TWICE_IN_ROW)
        TSL_ROW((1), Count, Title, Count),
#elif defined(COPY_ONLY_IN_ROW)
        TSL_ROW((1), Count, Kept),
#elif defined(UNKNOWN_FIELD_IN_ROW)
        TSL_ROW((1), Count, Name),
#elif defined(ROW_TYPES_WITHOUT_PARENTHESES)
        TSL_ROW(1, Count, Title, IDs, Total),
#elif defined(ANY_TYPE_BAG_WITH_TWO_ROWS)
        TSL_ROW((1), Count, Title, IDs, Total),
        TSL_ROW((2), Count),
#elif defined(FIELD_IN_ROW_TABLE)
        TSL_ROW((1), Count, Title, IDs, Total),
        TSL_FIELD(Hidden, 15),
#else
        TSL_ROW((1), Count, Title, IDs, Total),
#endif
    };
    static constexpr MessageDescriptor descriptor{"LayoutAsync", fields, rows, BagAnyType};
};

#if defined(TESTED_ACCESSOR_UNKNOWN_FIELD)
TSL_GETTER(long CTarselMessageLayoutAsync::GetHidden() const, Hidden)
#elif defined(TESTED_ACCESSOR_UNCARRIED_FIELD)
TSL_GETTER(bool CTarselMessageLayoutAsync::GetKept() const, Kept)
#elif defined(ACCESSOR_NAMED_AFTER_ANOTHER_FIELD)
TSL_GETTER(Types::Got CTarselMessageLayoutAsync::GetCount() const, Total)
#else
TSL_GETTER(Types::Got CTarselMessageLayoutAsync::GetCount() const, Count)
#endif
#if defined(PLAIN_GETTER_NAMED_AFTER_ANOTHER_FIELD)
TSL_PLAIN_GETTER(Types::Gives CTarselMessageLayoutAsync::GetTotal() const, Count)
#else
TSL_PLAIN_GETTER(Types::Gives CTarselMessageLayoutAsync::GetTotal() const, Total)
#endif
#if defined(PLAIN_SETTER_WIRED_TO_ANOTHER_FIELD)
TSL_PLAIN_SETTER(void CTarselMessageLayoutAsync::SetTotal(Types::Takes Count), Count)
#else
TSL_PLAIN_SETTER(void CTarselMessageLayoutAsync::SetTotal(Types::Takes Total), Total)
#endif
TSL_PUSHER(void CTarselMessageLayoutAsync::PushIDs(const Types::Element& ID), IDs, ID)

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
#else
TSL_DEFINE_REQUEST(CTarselMessageLayoutSync, "{00000000-0000-0000-0000-00000000000F}")
#endif
TSL_DEFINE_MESSAGE(CTarselMessageLayoutSyncResult, "{00000000-0000-0000-0000-000000000010}")

long Peek(CTarselMessageLayoutAsync& m) { return m.m_Hidden; }
