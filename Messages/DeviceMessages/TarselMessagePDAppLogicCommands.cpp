/*
 * Defines a one-way command message with fourteen types that fall into five groups by the fields
 * they carry. Each group has its own enum and constructor, and each has one row in the layout. To
 * add a type, put its number into the enum and the row of the same group, or the constructor and
 * the layout will disagree about its fields.
 */
#include "TarselMessagePDAppLogicCommands.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceUniqueID, 10),
        TSL_FIELD(SyncMode, 11),
        TSL_FIELD(PlaylistID, 12),
        TSL_FIELD(ClearErrors, 13),
    };
    // Each number from 1 to 14 stands in exactly one row. The fourth row covers 8 to 12 as a range
    // plus 14, because 13 also carries SyncMode and has a row of its own.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 4, 5)),
        TSL_ROW((3), DeviceUniqueID, ClearErrors),
        TSL_ROW((6, 7), DeviceUniqueID, PlaylistID),
        TSL_ROW((TSL_TYPES(8, 12), 14), DeviceUniqueID),
        TSL_ROW((13), DeviceUniqueID, SyncMode),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicCommands", fields, rows};
};

// Types 1, 2, 4 and 5 name no device, so the id stays empty.
CTarselMessagePDAppLogicCommands::CTarselMessagePDAppLogicCommands(CTarselMessagePDAppLogicCommandsMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessagePDAppLogicCommands::CTarselMessagePDAppLogicCommands(
    CTarselMessagePDAppLogicCommandsMisc1MessageType type, std::wstring DeviceUniqueID, bool ClearErrors)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)), m_ClearErrors(ClearErrors)
{
}

CTarselMessagePDAppLogicCommands::CTarselMessagePDAppLogicCommands(
    CTarselMessagePDAppLogicCommandsMisc2MessageType type, std::wstring DeviceUniqueID, long PlaylistID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)), m_PlaylistID(PlaylistID)
{
}

CTarselMessagePDAppLogicCommands::CTarselMessagePDAppLogicCommands(
    CTarselMessagePDAppLogicCommandsMisc3MessageType type, std::wstring DeviceUniqueID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID))
{
}

// Has the same argument shape as the playlist constructor, so only the enum tells them apart:
// (Type6, id, 5) stores 5 as PlaylistID, while (Type13, id, 5) stores it as SyncMode.
CTarselMessagePDAppLogicCommands::CTarselMessagePDAppLogicCommands(
    CTarselMessagePDAppLogicCommandsMisc4MessageType type, std::wstring DeviceUniqueID, long SyncMode)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)), m_SyncMode(SyncMode)
{
}

TSL_GETTER(const std::wstring CTarselMessagePDAppLogicCommands::GetDeviceUniqueID() const, DeviceUniqueID)
TSL_GETTER(const long CTarselMessagePDAppLogicCommands::GetSyncMode() const, SyncMode)
TSL_GETTER(const long CTarselMessagePDAppLogicCommands::GetPlaylistID() const, PlaylistID)
TSL_GETTER(const bool CTarselMessagePDAppLogicCommands::GetClearErrors() const, ClearErrors)

TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicCommands, "{7B6239AF-D911-467D-A91A-3B782DAA36BC}")
