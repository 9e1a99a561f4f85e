/*
 * Defines a request that lists property IDs and a result that returns values in two lists, one of
 * strings and one of numbers. The caller either hands over the whole ID list at construction or
 * starts empty and pushes IDs before sending. The answering side sets the entry and object IDs and
 * fills the lists, whole or one value at a time. Both layouts use BagAnyType, and the accessors of
 * both classes are the plain ones.
 */
#include "TarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync.h"

#include "Messages/framework/MessageDefinition.h"

// The bags carry every field whatever the type; the script side knows type 1.
TSL_LAYOUT(CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync)
{
    // A list counts as one field: however many property IDs are requested, they travel under the
    // single number 10.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PropertyIDs, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), PropertyIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicGetNowPlayingItemMetadataSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult)
{
    // The numbers start again at 10, because request and result have separate layouts; 10 means
    // PropertyIDs in the one and EntryID in the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(EntryID, 10),
        TSL_FIELD(ObjectID, 11),
        TSL_FIELD(Strings, 12),
        TSL_FIELD(Numbers, 13),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), EntryID, ObjectID, Strings, Numbers),
    };
    static constexpr MessageDescriptor descriptor{
        "PlaybackAppLogicGetNowPlayingItemMetadataSyncResultByType", fields, rows, BagAnyType};
};

// Leaves the list empty. To ask for two properties, a caller then calls PushPropertyIDs twice,
// which gives the same list as passing both to the constructor below, provided the order is the
// same.
CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync::
    CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync(
        CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The vector arrives by value and is moved into the member, so a temporary or moved argument
// reaches the message without its elements being copied, and a named one is copied once.
CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync::
    CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync(
        CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncMessageType type, std::vector<long> PropertyIDs)
    : Tarsel::CTarselMessageTypes(type), m_PropertyIDs(std::move(PropertyIDs))
{
}

// The getter hands out a constant reference, so code that needs the IDs for longer than the
// message lives has to copy them.
TSL_PLAIN_GETTER(const std::vector<long>& CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync::GetPropertyIDs()
                     const,
                 PropertyIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync::PushPropertyIDs(const long& PropertyID),
    PropertyIDs, PropertyID)

TSL_DEFINE_REQUEST(CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync,
                   "{3CAB6303-2AC0-4634-8F5B-A845ED6CF10C}")

TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::GetEntryID() const, EntryID)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::SetEntryID(long EntryID),
                 EntryID)
TSL_PLAIN_GETTER(long CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::GetObjectID() const, ObjectID)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::SetObjectID(long ObjectID),
                 ObjectID)
TSL_PLAIN_GETTER(
    const std::vector<std::wstring>& CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::GetStrings()
        const,
    Strings)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::SetStrings(
                     const std::vector<std::wstring>& Strings),
                 Strings)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::PushStrings(const std::wstring& String),
    Strings, String)
TSL_PLAIN_GETTER(
    const std::vector<long>& CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::GetNumbers() const,
    Numbers)
TSL_PLAIN_SETTER(void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::SetNumbers(
                     const std::vector<long>& Numbers),
                 Numbers)
TSL_PLAIN_PUSHER(
    void CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult::PushNumbers(const long& Number), Numbers,
    Number)

TSL_DEFINE_MESSAGE(CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult,
                   "{5BF22453-9ECF-45D6-A6AC-0BA255BB19A9}")
