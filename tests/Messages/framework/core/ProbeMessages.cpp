/*
 * Each layout pairs a field table (member and bag key) with rows that say which fields a message
 * type carries and in what order, and hands both to a descriptor. The accessors and the TSL_DEFINE
 * line after a layout complete that class. The conversion tests expect bag entries and script
 * arguments in row order, so a changed row needs changed expectations too.
 */
#include "ProbeMessages.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageProbeAsync)
{
    // The tests expect the message type under key 0, with the fields' own keys starting at 10.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Count, 10),
        TSL_FIELD(Mask, 11),
        TSL_FIELD(Flag, 12),
        TSL_FIELD(Ratio, 13),
        TSL_FIELD(Value, 14),
        TSL_FIELD(Title, 15),
        TSL_FIELD(Raw, 16),
        TSL_FIELD(Ids, 17),
        TSL_FIELD(Masks, 18),
        TSL_FIELD(Flags, 19),
        TSL_FIELD(Ratios, 20),
        TSL_FIELD(Values, 21),
        TSL_FIELD(Titles, 22),
        TSL_FIELD(Raws, 23),
        TSL_COPY_ONLY(CopyOnly, 24),
        TSL_FIELD(Result, 25),
        TSL_FIELD(Unkeyed, TSL_NO_KEY),
    };
    // Row order counts, not key order: type 2 fills the bag as keys 0, 15, 10, 25. Unkeyed has no
    // key, so type 3 leaves it out of the bag but still passes it as the first script argument
    // after the type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Count, Mask, Flag, Ratio, Value, Title, Raw, Ids, Masks, Flags, Ratios, Values, Titles, Raws),
        TSL_ROW((2), Title, Count, Result),
        TSL_ROW((3), Unkeyed, Count),
        TSL_ROW((TSL_TYPES(4, 5))),
    };
    // This name is also the script constructor that the conversion tests define and expect to be
    // called.
    static constexpr MessageDescriptor descriptor{"ProbeAsync", fields, rows};
};

TSL_GETTER(long CTarselMessageProbeAsync::GetCount() const, Count)
TSL_SETTER(void CTarselMessageProbeAsync::SetCount(long Count), Count)

TSL_DEFINE_MESSAGE(CTarselMessageProbeAsync, "{00000000-0000-0000-0000-000000000001}")

TSL_LAYOUT(CTarselMessageProbeTypeFieldAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Type, 10),
        TSL_FIELD(Titles, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Type, Titles),
        TSL_ROW((2), Type),
    };
    static constexpr MessageDescriptor descriptor{"ProbeTypeFieldAsync", fields, rows};
};

long CTarselMessageProbeTypeFieldAsync::GetType() const { return m_Type; }
void CTarselMessageProbeTypeFieldAsync::SetType(long Type) { m_Type = Type; }
TSL_GETTER(std::vector<std::wstring>& CTarselMessageProbeTypeFieldAsync::GetTitles(), Titles)
TSL_SETTER(void CTarselMessageProbeTypeFieldAsync::SetTitles(std::vector<std::wstring>& Titles), Titles)

TSL_DEFINE_MESSAGE(CTarselMessageProbeTypeFieldAsync, "{00000000-0000-0000-0000-000000000002}")

TSL_LAYOUT(CTarselMessageProbeSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Symbol, 10),
    };
    // One row serves types 1 and 2, so both carry Symbol.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), Symbol),
    };
    static constexpr MessageDescriptor descriptor{"ProbeSync", fields, rows, BagAnyType};
};

TSL_PLAIN_GETTER(std::wstring CTarselMessageProbeSync::GetSymbol() const, Symbol)

TSL_DEFINE_REQUEST(CTarselMessageProbeSync, "{00000000-0000-0000-0000-000000000003}")

TSL_LAYOUT(CTarselMessageProbeSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(bDone, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), bDone),
    };
    static constexpr MessageDescriptor descriptor{"ProbeSyncResultByType", fields, rows, BagAnyType};
};

TSL_PLAIN_GETTER(bool CTarselMessageProbeSyncResult::GetbDone() const, bDone)
TSL_PLAIN_SETTER(void CTarselMessageProbeSyncResult::SetbDone(bool bDone), bDone)

TSL_DEFINE_MESSAGE(CTarselMessageProbeSyncResult, "{00000000-0000-0000-0000-000000000004}")
