// Playlist change notice: a playlist changed (types 1 and 2), or was renamed
// (type 3, with its name).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// One-way notice without a result class. The type passed to the constructor decides whether a name
// belongs to the message.
class TSL_API CTarselMessageFoundDatabasePlaylistChangeNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                                     public Tarsel::CTarselMessageTypes {
public:
    // Type 3 sits in a separate enum so that the compiler picks the constructor: Type1 or Type2
    // takes an identifier alone, while Type3 also demands a name.
    enum CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMessageType : long { Type1 = 1, Type2 = 2 };
    enum CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageFoundDatabasePlaylistChangeNotifyAsync)
    CTarselMessageFoundDatabasePlaylistChangeNotifyAsync(
        CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMessageType type, long PlaylistID);
    CTarselMessageFoundDatabasePlaylistChangeNotifyAsync(
        CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMisc1MessageType type, long PlaylistID, std::wstring Name);

    long GetPlaylistID() const;
    const std::wstring& GetName() const;

private:
    long m_PlaylistID = 0;
    std::wstring m_Name;
};
