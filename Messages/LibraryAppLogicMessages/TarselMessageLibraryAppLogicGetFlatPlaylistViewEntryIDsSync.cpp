/*
 * Describes a synchronous request that carries a view id and a result that returns a list of entry
 * ids. The request gets its id from the constructor and has no other field. The result list can be
 * set as a whole or built up with PushEntryIDs, and reading it gives the caller a vector of its
 * own.
 */
#include "TarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatPlaylistViewEntryIDsSync", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult)
{
    // EntryIDs is passed by value in both directions. Each GetEntryIDs call returns a new vector,
    // so keep it in a variable before taking begin() and end(), which must come from the same
    // vector.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(EntryIDs, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), EntryIDs),
    };
    static constexpr MessageDescriptor descriptor{
        "LibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResultByType", fields, rows, BagAnyType};
};

// The id goes straight into m_ViewID: (Type1, 12) names view 12.
CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync::
    CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync(
        CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync::GetViewID() const, ViewID)

TSL_DEFINE_REQUEST(CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync,
                   "{569F8AE3-A49B-410A-80E4-9E36FAA18D34}")

TSL_PLAIN_GETTER(std::vector<long> CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult::GetEntryIDs()
                     const,
                 EntryIDs)
TSL_PLAIN_SETTER(
    void CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult::SetEntryIDs(std::vector<long> EntryIDs),
    EntryIDs)
TSL_PLAIN_PUSHER(
    void CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult::PushEntryIDs(const long& EntryID),
    EntryIDs, EntryID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult,
                   "{FB5FA586-9020-4831-AAFD-98E09B8A7895}")
