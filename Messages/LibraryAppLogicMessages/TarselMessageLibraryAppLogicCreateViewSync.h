// View creation: asks for a new view over a collection (type 1) or over a playlist
// of a collection (type 2) in a display format; the result answers with the new
// view's identifier.
#pragma once

#include "Messages/framework/TarselMessage.h"

class CTarselMessageLibraryAppLogicCreateViewSyncResult;

class TSL_API CTarselMessageLibraryAppLogicCreateViewSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicCreateViewSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageLibraryAppLogicCreateViewSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicCreateViewSyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicCreateViewSync)
    CTarselMessageLibraryAppLogicCreateViewSync(CTarselMessageLibraryAppLogicCreateViewSyncMessageType type,
                                                long CollectionID, long ViewDisplayFormat);
    CTarselMessageLibraryAppLogicCreateViewSync(CTarselMessageLibraryAppLogicCreateViewSyncMisc1MessageType type,
                                                long CollectionID, long PlaylistID, long ViewDisplayFormat);

    long GetCollectionID() const;
    long GetViewType() const;
    long GetViewDisplayFormat() const;
    long GetPlaylistID() const;

private:
    long m_CollectionID = 0;
    // Carried only by copies: no constructor, bag or script object sets it.
    long m_ViewType = 0;
    long m_ViewDisplayFormat = 0;
    long m_PlaylistID = 0;
};

class TSL_API CTarselMessageLibraryAppLogicCreateViewSyncResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicCreateViewSyncResult, CTarselMessageLibraryAppLogicCreateViewSync)

    long GetViewID() const;
    void SetViewID(long ViewID);

private:
    long m_ViewID = 0;
};
