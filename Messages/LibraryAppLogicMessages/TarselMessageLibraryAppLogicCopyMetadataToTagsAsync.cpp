/*
 * Describes and builds an asynchronous message that holds two lists of ids. The type fixes which
 * lists count: the row table gives type 1 the object ids and type 2 both lists. Each type has its
 * own enum, so the constructor overload picked at compile time decides which lists can be passed
 * in. Lists can be given whole on construction, or left empty and filled through the push methods.
 */
#include "TarselMessageLibraryAppLogicCopyMetadataToTagsAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(PropertyIDs, 11),
    };
    // ObjectIDs is in both rows and uses the plain accessor macros below; PropertyIDs is in the
    // type 2 row alone and uses the non-plain ones. Moving a field between rows means looking at
    // its accessors too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs),
        TSL_ROW((2), ObjectIDs, PropertyIDs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicCopyMetadataToTagsAsync", fields, rows};
};

CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
    CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
    CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The list is taken by value and moved into the member: a temporary vector is not copied again, a
// named one is copied once. With {4, 9} the message holds both ids and m_PropertyIDs stays empty.
CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
    CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMessageType type, std::vector<long> ObjectIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs))
{
}

CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync(
    CTarselMessageLibraryAppLogicCopyMetadataToTagsAsyncMisc1MessageType type, std::vector<long> ObjectIDs,
    std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_PropertyIDs(std::move(PropertyIDs))
{
}

TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::GetObjectIDs() const,
                 ObjectIDs)
TSL_PLAIN_PUSHER(void CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::PushObjectIDs(const long& ObjectID),
                 ObjectIDs, ObjectID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::GetPropertyIDs() const,
           PropertyIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync::PushPropertyIDs(const long& PropertyID),
           PropertyIDs, PropertyID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync, "{E1D791F4-C97C-4EEF-A5E2-9121A3086374}")
