// Flat playlist view entry identifiers: names a view over a playlist; the result
// lists the identifiers of the playlist's entries in the view.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

// Declared ahead because the request's base class takes the result type as a template argument
// before the result is defined further down.
class CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult;

class TSL_API CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Type1 is the only enumerator. A plain long does not convert to this enum, so callers have to
    // write Type1 or cast.
    enum CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync)
    CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync(
        CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncMessageType type, long ViewID);

    long GetViewID() const;

private:
    long m_ViewID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // Names the request this result belongs to; the request's base names the result, so the pair
    // is stated on both sides.
    TSL_RESULT(CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult,
               CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync)

    std::vector<long> GetEntryIDs() const;
    // Taken by value, so a later change to the caller's vector does not reach the result.
    void SetEntryIDs(std::vector<long> EntryIDs);
    void PushEntryIDs(const long& EntryID);

private:
    std::vector<long> m_EntryIDs;
};
