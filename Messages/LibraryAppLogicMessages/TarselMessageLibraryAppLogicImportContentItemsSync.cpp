/*
 * Describes an import request that holds its items as five lists, and a result that holds one tag.
 * A request can be built in one step from finished lists, or from the type alone and then filled
 * entry by entry with the pushers. The layout numbers the lists and the accessor macros reach them
 * by the same names. The code does not compare the lengths of the lists, so whoever builds the
 * request has to keep them in step.
 */
#include "TarselMessageLibraryAppLogicImportContentItemsSync.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the five lists whatever the type; the script side knows type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicImportContentItemsSync)
{
    // The numbers 10 to 14 belong to this class alone; the result uses 10 again for its tag.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIndices, 10),
        TSL_FIELD(StorageTypes, 11),
        TSL_FIELD(PropertyIDs, 12),
        TSL_FIELD(Strings, 13),
        TSL_FIELD(Numbers, 14),
    };
    // A new message type would need a row of its own, naming the lists that go with it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIndices, StorageTypes, PropertyIDs, Strings, Numbers),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicImportContentItemsSync", fields, rows, BagAnyType};
};

// The tag travels in every bag, and to the script side for type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicImportContentItemsSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Tag, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Tag),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicImportContentItemsSyncResultByType", fields, rows, BagAnyType};
};

// Starts with five empty lists, to be filled by the pushers.
CTarselMessageLibraryAppLogicImportContentItemsSync::CTarselMessageLibraryAppLogicImportContentItemsSync(
    CTarselMessageLibraryAppLogicImportContentItemsSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The four lists of numbers and ids share one type, so swapped arguments still compile; the order
// is object indices, storage types, property ids, then strings, then numbers. Each list is taken
// by value and moved into its member.
CTarselMessageLibraryAppLogicImportContentItemsSync::CTarselMessageLibraryAppLogicImportContentItemsSync(
    CTarselMessageLibraryAppLogicImportContentItemsSyncMessageType type, std::vector<long> ObjectIndices,
    std::vector<long> StorageTypes, std::vector<long> PropertyIDs, std::vector<std::wstring> Strings,
    std::vector<long> Numbers)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIndices(std::move(ObjectIndices)),
      m_StorageTypes(std::move(StorageTypes)), m_PropertyIDs(std::move(PropertyIDs)), m_Strings(std::move(Strings)),
      m_Numbers(std::move(Numbers))
{
}

// One value takes one entry in each list. For two values every list has length 2, and the second
// value is read at index 1 of all five. A value that has only a text still needs an entry in the
// numbers, or the later ones shift by one place.
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicImportContentItemsSync::GetObjectIndices() const,
                 ObjectIndices)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicImportContentItemsSync::GetStorageTypes() const,
                 StorageTypes)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicImportContentItemsSync::GetPropertyIDs() const,
                 PropertyIDs)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicImportContentItemsSync::GetStrings()
                     const,
                 Strings)
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicImportContentItemsSync::GetNumbers() const,
                 Numbers)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicImportContentItemsSync::PushObjectIndices(const long& ObjectIndex),
                 ObjectIndices, ObjectIndex)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicImportContentItemsSync::PushStorageTypes(const long& StorageType),
                 StorageTypes, StorageType)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicImportContentItemsSync::PushPropertyIDs(const long& PropertyID),
                 PropertyIDs, PropertyID)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicImportContentItemsSync::PushStrings(const std::wstring& String),
                 Strings, String)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicImportContentItemsSync::PushNumbers(const long& Number), Numbers,
                 Number)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicImportContentItemsSync, "{56CCB439-7A5F-4E1F-9B1F-F9113BE184DE}")

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicImportContentItemsSyncResult::GetTag() const, Tag)
TSL_PLAIN_SETTER(void CTarselMessageLibraryAppLogicImportContentItemsSyncResult::SetTag(long Tag), Tag)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicImportContentItemsSyncResult, "{1821BAB5-99E2-4A7E-B8F0-FB2C3CCF40A9}")
