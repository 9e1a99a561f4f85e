/*
 * Describes a playlist notification and defines its constructors and getters. It is asynchronous
 * and has no result class, so the data goes one way, from the constructor through the fields to
 * the getters.
 */
#include "TarselMessageLibraryAppLogicPlaylistChangeNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(PlaylistID, 10),
        TSL_FIELD(Name, 11),
    };
    // Types 1 and 2 share a row because both carry the identifier alone; type 3 adds Name.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), PlaylistID),
        TSL_ROW((3), PlaylistID, Name),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicPlaylistChangeNotifyAsync", fields, rows};
};

CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync::CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync(
    CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsyncMessageType type, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID)
{
}

// Name is taken by value and moved into the member, so a caller passing a temporary string pays
// for no extra copy.
CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync::CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync(
    CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsyncMisc1MessageType type, long PlaylistID, std::wstring Name)
    : Tarsel::CTarselMessageTypes(type), m_PlaylistID(PlaylistID), m_Name(std::move(Name))
{
}

// PlaylistID is in both rows and uses the plain getter, while Name belongs to type 3 and does not.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync::GetPlaylistID() const, PlaylistID)
TSL_GETTER(std::wstring CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync::GetName() const, Name)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync, "{97B9BD17-6B66-4C6D-B65C-BA98FDE1A0D3}")
