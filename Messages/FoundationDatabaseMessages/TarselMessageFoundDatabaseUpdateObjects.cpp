/*
 * Defines the object property update and its result by static layouts. The request keeps its
 * updates as four parallel lists plus one change identifier for the whole message, and is either
 * built whole or started with the identifier and filled by pushes. The result has a type but no
 * fields.
 */
#include "TarselMessageFoundDatabaseUpdateObjects.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseUpdateObjects = CTarselMessageFoundDatabaseUpdateObjects;

TSL_LAYOUT(CTarselMessageFoundDatabaseUpdateObjects)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
        TSL_FIELD(PropertyIds, 11),
        TSL_FIELD(StringValues, 12),
        TSL_FIELD(LongValues, 13),
        TSL_FIELD(ChangeId, 14),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIds, PropertyIds, StringValues, LongValues, ChangeId),
    };
    // BagAnyType frees the bag from the type rows, so the fields are carried even for a type that
    // has no row.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseUpdateObjects", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseUpdateObjectsResult)
{
    // The row names no fields, yet type 1 still has to be listed to be known to the result.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseUpdateObjectsResultByType", rows};
};

// Leaves the four lists empty. One update then takes a push to each of them, so two updates end
// with four lists of length 2.
FoundDatabaseUpdateObjects::CTarselMessageFoundDatabaseUpdateObjects(
    CTarselMessageFoundDatabaseUpdateObjectsMessageType type, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ChangeId(ChangeId)
{
}

// The lists are moved in without comparing lengths. ObjectIds, PropertyIds and LongValues share a
// type, so swapped arguments would still compile.
FoundDatabaseUpdateObjects::CTarselMessageFoundDatabaseUpdateObjects(
    CTarselMessageFoundDatabaseUpdateObjectsMessageType type, std::vector<long> ObjectIds,
    std::vector<long> PropertyIds, std::vector<std::wstring> StringValues, std::vector<long> LongValues, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIds(std::move(ObjectIds)), m_PropertyIds(std::move(PropertyIds)),
      m_StringValues(std::move(StringValues)), m_LongValues(std::move(LongValues)), m_ChangeId(ChangeId)
{
}

TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseUpdateObjects::GetObjectIds() const, ObjectIds)
TSL_PLAIN_PUSHER(void FoundDatabaseUpdateObjects::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseUpdateObjects::GetPropertyIds() const, PropertyIds)
TSL_PLAIN_PUSHER(void FoundDatabaseUpdateObjects::PushPropertyIds(const long& PropertyId), PropertyIds, PropertyId)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& FoundDatabaseUpdateObjects::GetStringValues() const, StringValues)
TSL_PLAIN_PUSHER(void FoundDatabaseUpdateObjects::PushStringValues(const std::wstring& StringValue), StringValues,
                 StringValue)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseUpdateObjects::GetLongValues() const, LongValues)
TSL_PLAIN_PUSHER(void FoundDatabaseUpdateObjects::PushLongValues(const long& LongValue), LongValues, LongValue)
TSL_PLAIN_GETTER(long FoundDatabaseUpdateObjects::GetChangeId() const, ChangeId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseUpdateObjects, "{5521516F-63ED-4184-B642-B6089333BB41}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseUpdateObjectsResult, "{7E5ACDD3-1FA2-4B59-8334-47EB48A32F51}")
