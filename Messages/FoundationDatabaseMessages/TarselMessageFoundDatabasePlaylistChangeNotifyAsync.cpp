/*
 * Defines the playlist change notice through a static layout that ties each field to a key and
 * each type to the fields it carries. The constructors fill the members for their own types, and
 * the closing macro binds the class to its GUID.
 */
#include "TarselMessageFoundDatabasePlaylistChangeNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabasePlaylistChangeNotifyAsync = CTarselMessageFoundDatabasePlaylistChangeNotifyAsync;

TSL_LAYOUT(CTarselMessageFoundDatabasePlaylistChangeNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlaylistID, 10),
        TSL_FIELD(Name, 11),
    };
    // Types 1 and 2 share a row because both carry the identifier alone; type 3 adds the name.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), PlaylistID),
        TSL_ROW((3), PlaylistID, Name),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabasePlaylistChangeNotifyAsync", fields, rows};
};

FoundDatabasePlaylistChangeNotifyAsync::CTarselMessageFoundDatabasePlaylistChangeNotifyAsync(
    CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMessageType type, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID)
{
}

// Name is taken by value and moved, so a caller passing a temporary avoids a copy.
FoundDatabasePlaylistChangeNotifyAsync::CTarselMessageFoundDatabasePlaylistChangeNotifyAsync(
    CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMisc1MessageType type, long PlaylistID, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_Name(std::move(Name))
{
}

TSL_PLAIN_GETTER(long FoundDatabasePlaylistChangeNotifyAsync::GetPlaylistID() const, PlaylistID)
TSL_GETTER(const std::wstring& FoundDatabasePlaylistChangeNotifyAsync::GetName() const, Name)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabasePlaylistChangeNotifyAsync, "{54B80B9D-75FB-48F1-9DB0-06283C04A5B3}")
