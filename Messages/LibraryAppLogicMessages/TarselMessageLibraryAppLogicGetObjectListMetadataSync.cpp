#include "TarselMessageLibraryAppLogicGetObjectListMetadataSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectListMetadataSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(PropertyIDs, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, PropertyIDs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicGetObjectListMetadataSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(CollectionIDs, 11),
        TSL_FIELD(Strings, 12),
        TSL_FIELD(Numbers, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, CollectionIDs, Strings, Numbers),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetObjectListMetadataSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicGetObjectListMetadataSync::CTarselMessageLibraryAppLogicGetObjectListMetadataSync(
    CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageLibraryAppLogicGetObjectListMetadataSync::CTarselMessageLibraryAppLogicGetObjectListMetadataSync(
    CTarselMessageLibraryAppLogicGetObjectListMetadataSyncMessageType type, std::vector<long> ObjectIDs,
    std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_PropertyIDs(std::move(PropertyIDs))
{
}

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSync::GetObjectIDs() const,
                 ObjectIDs)
void CTarselMessageLibraryAppLogicGetObjectListMetadataSync::PushObjectIDs(const long& ObjectID)
{
    m_ObjectIDs.push_back(ObjectID);
}
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSync::GetPropertyIDs()
                     const,
                 PropertyIDs)
void CTarselMessageLibraryAppLogicGetObjectListMetadataSync::PushPropertyIDs(const long& PropertyID)
{
    m_PropertyIDs.push_back(PropertyID);
}

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetObjectListMetadataSync, "{158143C0-D08B-42C7-BD20-273655369DE1}")

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetObjectIDs()
                     const,
                 ObjectIDs)
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetObjectIDs(const std::vector<long>& ObjectIDs)
{
    m_ObjectIDs = ObjectIDs;
}
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushObjectIDs(const long& ObjectID)
{
    m_ObjectIDs.push_back(ObjectID);
}
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetCollectionIDs() const,
    CollectionIDs)
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetCollectionIDs(
    const std::vector<long>& CollectionIDs)
{
    m_CollectionIDs = CollectionIDs;
}
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushCollectionIDs(const long& CollectionID)
{
    m_CollectionIDs.push_back(CollectionID);
}
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetStrings() const,
    Strings)
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetStrings(const std::vector<std::wstring>& Strings)
{
    m_Strings = Strings;
}
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushStrings(const std::wstring& String)
{
    m_Strings.push_back(String);
}
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::GetNumbers()
                     const,
                 Numbers)
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::SetNumbers(const std::vector<long>& Numbers)
{
    m_Numbers = Numbers;
}
void CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult::PushNumbers(const long& Number)
{
    m_Numbers.push_back(Number);
}

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult,
                   "{E19C81A6-FEE5-4B3B-A5B0-B6D266EDA516}")
