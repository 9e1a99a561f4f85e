// Source management: asks about the player's sources (the source list, one
// source's description, its playlist, collection, device or drive) or acts on a
// source; the result answers with what the type asks for.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Pairs one request class for sixteen operations on sources with one result class that holds the
// possible answers. The caller's enumerator picks both the operation and the constructor, and
// thereby the fields to supply. The answering side then sets only the result members that belong
// to that type, and the caller reads those. The result is declared early because the request's
// base names it.
class CTarselMessageCoreAppLogicSourceManagementSyncResult;

class TSL_API CTarselMessageCoreAppLogicSourceManagementSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicSourceManagementSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The types that need no argument. Numbers are shared out over the five enums without overlap,
    // which is why they are not consecutive here.
    enum CTarselMessageCoreAppLogicSourceManagementSyncMessageType : long {
        Type1 = 1,
        Type6 = 6,
        Type12 = 12,
        Type13 = 13,
        Type15 = 15
    };
    // The types that need a source identifier and nothing else. Moving a type to another enum
    // changes which constructor accepts it, so its layout row has to move as well.
    enum CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType : long {
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5,
        Type7 = 7,
        Type8 = 8,
        Type11 = 11,
        Type16 = 16
    };
    // From here on each enum holds one type, because each has an argument list of its own.
    enum CTarselMessageCoreAppLogicSourceManagementSyncMisc2MessageType : long { Type9 = 9 };
    enum CTarselMessageCoreAppLogicSourceManagementSyncMisc3MessageType : long { Type10 = 10 };
    enum CTarselMessageCoreAppLogicSourceManagementSyncMisc4MessageType : long { Type14 = 14 };

    // The constructor that takes only a type is explicit, so an enumerator does not become a
    // request by implicit conversion.
    TSL_MESSAGE(CTarselMessageCoreAppLogicSourceManagementSync)
    explicit CTarselMessageCoreAppLogicSourceManagementSync(
        CTarselMessageCoreAppLogicSourceManagementSyncMessageType type);
    CTarselMessageCoreAppLogicSourceManagementSync(CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType type,
                                                   long SourceID);
    CTarselMessageCoreAppLogicSourceManagementSync(CTarselMessageCoreAppLogicSourceManagementSyncMisc2MessageType type,
                                                   long CollectionID);
    CTarselMessageCoreAppLogicSourceManagementSync(CTarselMessageCoreAppLogicSourceManagementSyncMisc3MessageType type,
                                                   std::wstring DeviceID);
    CTarselMessageCoreAppLogicSourceManagementSync(CTarselMessageCoreAppLogicSourceManagementSyncMisc4MessageType type,
                                                   long SourceID, std::wstring Name);

    long GetSourceID() const;
    long GetCollectionID() const;
    std::wstring GetName() const;
    std::wstring GetDeviceID() const;

private:
    // Zero when the chosen constructor takes no SourceID, as with types 9 and 10.
    long m_SourceID = 0;
    long m_CollectionID = 0;
    std::wstring m_Name;
    std::wstring m_DeviceID;
};

// One set of members serves all types, so a member outside the current type's row says nothing
// about the answer.
class TSL_API CTarselMessageCoreAppLogicSourceManagementSyncResult : public Tarsel::CTarselMessageResult,
                                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicSourceManagementSyncResult, CTarselMessageCoreAppLogicSourceManagementSync)

    std::vector<long> GetSourceIDVec();
    void SetSourceIDVec(std::vector<long> SourceIDVec);
    // Appends one identifier; the setter takes a complete list instead.
    void PushSourceIDVec(const long& SourceID);
    // The getters of this class are not const, so reading a result takes a non-const object or
    // reference.
    long GetKind();
    void SetKind(long Kind);
    std::wstring GetDisplayName();
    void SetDisplayName(std::wstring DisplayName);
    long GetNumChildren();
    void SetNumChildren(long NumChildren);
    long GetPlaylistID();
    void SetPlaylistID(long PlaylistID);
    // Part of the answer for types 8 to 10, 13, 15 and 16.
    long GetCollectionID();
    void SetCollectionID(long CollectionID);
    long GetSourceID();
    void SetSourceID(long SourceID);
    std::wstring GetDeviceID();
    void SetDeviceID(std::wstring DeviceID);
    std::wstring GetDriveID();
    void SetDriveID(std::wstring DriveID);
    long GetState();
    void SetState(long State);

private:
    // The numbers below default to 0 and the strings and the list to empty, so a default alone
    // does not show whether the answering side set a value.
    std::vector<long> m_SourceIDVec;
    long m_Kind = 0;
    std::wstring m_DisplayName;
    long m_NumChildren = 0;
    long m_PlaylistID = 0;
    long m_CollectionID = 0;
    long m_SourceID = 0;
    std::wstring m_DeviceID;
    std::wstring m_DriveID;
    long m_State = 0;
};
