// Tells that a playlist changed: types 1 and 2 name the playlist, type 3 also its name.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                                       public Tarsel::CTarselMessageTypes {
public:
    // Types 1 and 2 go through the same constructor, so the type number is the one thing that
    // tells such messages apart.
    enum CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsyncMessageType : long { Type1 = 1, Type2 = 2 };
    // A separate enum ties Type3 to the constructor that takes a name, so the name cannot be left
    // out by mistake.
    enum CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsyncMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync)
    CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync(
        CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsyncMessageType type, long PlaylistID);
    CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync(
        CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsyncMisc1MessageType type, long PlaylistID,
        std::wstring Name);

    long GetPlaylistID() const;
    // Returns a copy, which may outlive the message. For types 1 and 2 the constructor leaves the
    // name empty.
    std::wstring GetName() const;

private:
    long m_PlaylistID = 0;
    std::wstring m_Name;
};
