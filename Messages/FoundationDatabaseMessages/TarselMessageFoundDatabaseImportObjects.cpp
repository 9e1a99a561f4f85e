/*
 * Defines the request that imports objects with their property values, and its result, which has
 * no fields of its own. The request flattens the objects into five parallel vectors beside one
 * tag. A caller either passes the finished vectors to the long constructor or starts from the tag
 * alone and pushes entry by entry. The receiver reads the vectors back through the getters and
 * joins them by position.
 */
#include "TarselMessageFoundDatabaseImportObjects.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseImportObjects = CTarselMessageFoundDatabaseImportObjects;

TSL_LAYOUT(CTarselMessageFoundDatabaseImportObjects)
{
    // Tag is a single value, whereas fields 11 to 15 are the columns of one table and make sense
    // only together.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Tag, 10),
        TSL_FIELD(ObjectIndexes, 11),
        TSL_FIELD(ObjectTypes, 12),
        TSL_FIELD(PropertyIds, 13),
        TSL_FIELD(StringValues, 14),
        TSL_FIELD(LongValues, 15),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Tag, ObjectIndexes, ObjectTypes, PropertyIds, StringValues, LongValues),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseImportObjects", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseImportObjectsResult)
{
    // The row names the type but lists no field, and the descriptor below accordingly takes no
    // field table.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseImportObjectsResultByType", rows};
};

// Starts with five empty vectors. One entry then takes a push to each: 0, 3, 8, an empty text and
// 25 would land together at position 0 of the five vectors.
FoundDatabaseImportObjects::CTarselMessageFoundDatabaseImportObjects(
    CTarselMessageFoundDatabaseImportObjectsMessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

// The vectors are moved in without a length check, so the caller has to keep them equally long.
// Four of them are vectors of long, so passing two in the wrong order compiles but changes their
// meaning.
FoundDatabaseImportObjects::CTarselMessageFoundDatabaseImportObjects(
    CTarselMessageFoundDatabaseImportObjectsMessageType type, long Tag, std::vector<long> ObjectIndexes,
    std::vector<long> ObjectTypes, std::vector<long> PropertyIds, std::vector<std::wstring> StringValues,
    std::vector<long> LongValues)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag), m_ObjectIndexes(std::move(ObjectIndexes)),
      m_ObjectTypes(std::move(ObjectTypes)), m_PropertyIds(std::move(PropertyIds)),
      m_StringValues(std::move(StringValues)), m_LongValues(std::move(LongValues))
{
}

// The tag has a getter but no setter, so it is fixed at construction, while the vectors can still
// grow.
TSL_PLAIN_GETTER(long FoundDatabaseImportObjects::GetTag() const, Tag)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseImportObjects::GetObjectIndexes() const, ObjectIndexes)
TSL_PLAIN_PUSHER(void FoundDatabaseImportObjects::PushObjectIndexes(const long& ObjectIndex), ObjectIndexes,
                 ObjectIndex)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseImportObjects::GetObjectTypes() const, ObjectTypes)
TSL_PLAIN_PUSHER(void FoundDatabaseImportObjects::PushObjectTypes(const long& ObjectType), ObjectTypes, ObjectType)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseImportObjects::GetPropertyIds() const, PropertyIds)
TSL_PLAIN_PUSHER(void FoundDatabaseImportObjects::PushPropertyIds(const long& PropertyId), PropertyIds, PropertyId)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& FoundDatabaseImportObjects::GetStringValues() const, StringValues)
TSL_PLAIN_PUSHER(void FoundDatabaseImportObjects::PushStringValues(const std::wstring& StringValue), StringValues,
                 StringValue)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseImportObjects::GetLongValues() const, LongValues)
TSL_PLAIN_PUSHER(void FoundDatabaseImportObjects::PushLongValues(const long& LongValue), LongValues, LongValue)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseImportObjects, "{6452E609-F262-4A29-9076-40F61774FBEE}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseImportObjectsResult, "{D2A0C7E2-AAA9-4574-97BC-0261C6A54ED2}")
