/*
 * Lays out a request that carries a content hash, plus a count for type 2, and a reply that
 * carries a count. Two constructors fill the request, one for types 1 and 3 and one for type 2,
 * and the row table repeats that split. The reply's count belongs to all three types, so its
 * accessors use the plain macros.
 */
#include "TarselMessageLibraryAppLogicManageBurnCountsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicManageBurnCountsSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Hash, 10),
        TSL_FIELD(Count, 11),
    };
    // Hash stands in both rows and so has a plain getter below, while Count is listed for type 2
    // alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3), Hash),
        TSL_ROW((2), Hash, Count),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicManageBurnCountsSync", fields, rows};
};

// The count travels in every bag, and to the script side for types 1 to 3.
TSL_LAYOUT(CTarselMessageLibraryAppLogicManageBurnCountsSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Count, 10),
    };
    // TSL_TYPES(1, 3) is a range that takes in type 2, unlike the (1, 3) in the request's rows,
    // which lists two separate types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3)), Count),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicManageBurnCountsSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicManageBurnCountsSync::CTarselMessageLibraryAppLogicManageBurnCountsSync(
    CTarselMessageLibraryAppLogicManageBurnCountsSyncMessageType type, std::string Hash)
    : Tarsel::CTarselMessageTypes(type), m_Hash(std::move(Hash))
{
}

CTarselMessageLibraryAppLogicManageBurnCountsSync::CTarselMessageLibraryAppLogicManageBurnCountsSync(
    CTarselMessageLibraryAppLogicManageBurnCountsSyncMisc1MessageType type, std::string Hash, long Count)
    : Tarsel::CTarselMessageTypes(type), m_Hash(std::move(Hash)), m_Count(Count)
{
}

TSL_PLAIN_GETTER(std::string CTarselMessageLibraryAppLogicManageBurnCountsSync::GetHash() const, Hash)
TSL_GETTER(long CTarselMessageLibraryAppLogicManageBurnCountsSync::GetCount() const, Count)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicManageBurnCountsSync, "{33E6D1B1-2B09-43F9-8833-44EE5FEBB736}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicManageBurnCountsSyncResult::GetCount() const, Count)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicManageBurnCountsSyncResult::SetCount(long Count), Count)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicManageBurnCountsSyncResult, "{0B728074-DC97-43AC-80BC-1246BBD1B132}")
