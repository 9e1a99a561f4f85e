/*
 * Defines the request that works on the burn count kept for a hash, and the result that returns a
 * count. The hash is part of the request for types 1, 2 and 3, while type 2 adds a count of its
 * own. Two constructors keep those shapes apart, and the result has a single number that is set by
 * the answering side and read by the caller.
 */
#include "TarselMessageFoundDatabaseManageBurnCounts.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseManageBurnCounts = CTarselMessageFoundDatabaseManageBurnCounts;
using FoundDatabaseManageBurnCountsResult = CTarselMessageFoundDatabaseManageBurnCountsResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseManageBurnCounts)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Hash, 10),
        TSL_FIELD(Count, 11),
    };
    // Here (1, 3) lists exactly the types 1 and 3; type 2 has its own row because it adds Count.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3), Hash),
        TSL_ROW((2), Hash, Count),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseManageBurnCounts", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseManageBurnCountsResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Count, 10),
    };
    // One row serves the types from 1 to 3, so type 2 also has a count in its answer.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), Count),
    };
    static constexpr MessageDescriptor descriptor{
        "FoundDatabaseManageBurnCountsResultByType", fields, rows, BagAnyType};
};

// Sets no count, so m_Count keeps its default of 0.
FoundDatabaseManageBurnCounts::CTarselMessageFoundDatabaseManageBurnCounts(
    CTarselMessageFoundDatabaseManageBurnCountsMessageType type, std::string Hash)
    : Tarsel::CTarselMessageTypes(type), m_Hash(std::move(Hash))
{
}

FoundDatabaseManageBurnCounts::CTarselMessageFoundDatabaseManageBurnCounts(
    CTarselMessageFoundDatabaseManageBurnCountsMisc1MessageType type, std::string Hash, long Count)
    : Tarsel::CTarselMessageTypes(type), m_Hash(std::move(Hash)), m_Count(Count)
{
}

// Hash stands in both request rows and takes the plain getter, while Count belongs to type 2 alone
// and takes the other one. If a new type leaves out the hash, this choice has to be looked at
// again.
TSL_PLAIN_GETTER(const std::string& FoundDatabaseManageBurnCounts::GetHash() const, Hash)
TSL_GETTER(long FoundDatabaseManageBurnCounts::GetCount() const, Count)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseManageBurnCounts, "{B42050B5-BF72-4C7C-8C46-702B5C91548D}")

TSL_PLAIN_GETTER(long FoundDatabaseManageBurnCountsResult::GetCount() const, Count)
TSL_PLAIN_SETTER(void FoundDatabaseManageBurnCountsResult::SetCount(long Count), Count)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseManageBurnCountsResult, "{7AC41F12-95E1-4556-8562-25AB0521234B}")
