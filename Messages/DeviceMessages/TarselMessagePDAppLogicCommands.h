// Application-level device commands: commands about a device, some naming a
// playlist, a synchronization mode or whether to clear errors.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// The members are the union of what the five groups need. A command fills at most two of them, and
// the rest keep their defaults, so a receiver has to check the type before it trusts a value.
class TSL_API CTarselMessagePDAppLogicCommands : public Tarsel::CTarselMessageAsync,
                                                 public Tarsel::CTarselMessageTypes {
public:
    // The numbers are grouped by fields and not by sequence, which is why 3 is missing here and 14
    // follows 12 further down.
    enum CTarselMessagePDAppLogicCommandsMessageType : long { Type1 = 1, Type2 = 2, Type4 = 4, Type5 = 5 };
    enum CTarselMessagePDAppLogicCommandsMisc1MessageType : long { Type3 = 3 };
    enum CTarselMessagePDAppLogicCommandsMisc2MessageType : long { Type6 = 6, Type7 = 7 };
    enum CTarselMessagePDAppLogicCommandsMisc3MessageType : long {
        Type8 = 8,
        Type9 = 9,
        Type10 = 10,
        Type11 = 11,
        Type12 = 12,
        Type14 = 14
    };
    enum CTarselMessagePDAppLogicCommandsMisc4MessageType : long { Type13 = 13 };

    TSL_MESSAGE(CTarselMessagePDAppLogicCommands)
    explicit CTarselMessagePDAppLogicCommands(CTarselMessagePDAppLogicCommandsMessageType type);
    CTarselMessagePDAppLogicCommands(CTarselMessagePDAppLogicCommandsMisc1MessageType type, std::wstring DeviceUniqueID,
                                     bool ClearErrors);
    CTarselMessagePDAppLogicCommands(CTarselMessagePDAppLogicCommandsMisc2MessageType type, std::wstring DeviceUniqueID,
                                     long PlaylistID);
    CTarselMessagePDAppLogicCommands(CTarselMessagePDAppLogicCommandsMisc3MessageType type,
                                     std::wstring DeviceUniqueID);
    CTarselMessagePDAppLogicCommands(CTarselMessagePDAppLogicCommandsMisc4MessageType type, std::wstring DeviceUniqueID,
                                     long SyncMode);

    // The const on a result returned by value keeps callers from moving out of it, so assigning it
    // to an existing string copies.
    const std::wstring GetDeviceUniqueID() const;
    const long GetSyncMode() const;
    const long GetPlaylistID() const;
    const bool GetClearErrors() const;

private:
    std::wstring m_DeviceUniqueID;
    long m_SyncMode = 0;
    // A 0 here can be the default and not a chosen playlist; only types 6 and 7 set it.
    long m_PlaylistID = 0;
    // Set by type 3 only; for the other types false is just the default.
    bool m_ClearErrors = false;
};
