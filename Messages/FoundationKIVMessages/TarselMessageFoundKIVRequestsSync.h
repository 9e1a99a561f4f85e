// A request of the online music service's foundation within a transaction: one
// content item (type 1) or many (type 5), a URI (type 2), nothing more (types 3
// and 4), a last synchronisation (type 6), a push identifier alone or with
// metering files or a rights state (types 7 to 9), a device and product report
// (type 10) or a status text (type 11). The result carries the result code alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares a synchronous request and the result type bound to it. The result is named ahead of its
// definition because the request passes it as a template argument to its base, while the result in
// turn names the request. A sender picks a constructor by the enumerator it passes, and the
// members outside that type stay at their defaults. A receiver should therefore look at the type
// first and then read the fields that belong to it. The list fields may still be extended between
// construction and sending.
class CTarselMessageFoundKIVRequestsSyncResult;

// Two bases share the work: CTarselMessageSync ties the request to its result type, and
// CTarselMessageTypes receives the type number from the constructors.
class TSL_API CTarselMessageFoundKIVRequestsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundKIVRequestsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each group of types that shares a constructor signature has an enum of its own. An
    // enumerator doesn't convert to another enum, nor a plain long to an enum, so the compiler
    // ties the type to its argument list: Type2 can't be passed along with the three strings of
    // type 1.
    enum CTarselMessageFoundKIVRequestsSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundKIVRequestsSyncMisc1MessageType : long { Type2 = 2 };
    // The only enum here with two enumerators, since types 3 and 4 take the same arguments.
    enum CTarselMessageFoundKIVRequestsSyncMisc2MessageType : long { Type3 = 3, Type4 = 4 };
    enum CTarselMessageFoundKIVRequestsSyncMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageFoundKIVRequestsSyncMisc4MessageType : long { Type6 = 6 };
    enum CTarselMessageFoundKIVRequestsSyncMisc5MessageType : long { Type7 = 7 };
    enum CTarselMessageFoundKIVRequestsSyncMisc6MessageType : long { Type8 = 8 };
    enum CTarselMessageFoundKIVRequestsSyncMisc7MessageType : long { Type9 = 9 };
    enum CTarselMessageFoundKIVRequestsSyncMisc8MessageType : long { Type10 = 10 };
    enum CTarselMessageFoundKIVRequestsSyncMisc9MessageType : long { Type11 = 11 };

    TSL_MESSAGE(CTarselMessageFoundKIVRequestsSync)
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMessageType type, long TransID,
                                       std::wstring ContentID, std::wstring MoodLogicID, std::wstring GraceNoteID);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc1MessageType type, long TransID,
                                       std::wstring URI);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc2MessageType type, long TransID);
    // Passing the lists here and pushing their entries later lead to the same members, so a caller
    // can use whichever suits how it gathers them.
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc3MessageType type, long TransID,
                                       std::vector<std::wstring> ContentIDList,
                                       std::vector<std::wstring> MoodLogicIDList,
                                       std::vector<std::wstring> GraceNoteIDList);
    // The lists start empty and grow through their Push accessors.
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc3MessageType type, long TransID);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc4MessageType type, long TransID,
                                       long lastSync);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc5MessageType type, long TransID,
                                       long PushID);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc6MessageType type, long TransID,
                                       long PushID, std::vector<std::wstring> MeteringFilepath);
    // The list starts empty and grows through PushMeteringFilepath.
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc6MessageType type, long TransID,
                                       long PushID);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc7MessageType type, long TransID,
                                       long PushID, std::wstring MarlinStateXML);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc8MessageType type, long TransID,
                                       std::wstring DeviceID, std::wstring DevideType, std::wstring DeviceState,
                                       std::wstring ProductName, std::wstring ProductVersion, std::wstring Action);
    CTarselMessageFoundKIVRequestsSync(CTarselMessageFoundKIVRequestsSyncMisc9MessageType type, long TransID,
                                       std::wstring Status);

    long GetTransID() const;
    // Starts as false, since no constructor takes a value for it.
    bool GetResend() const;
    long GetPushID() const;
    // The accessors that return a const reference avoid a copy. Treat such a reference as good
    // only while the message lives, and copy the value to keep it longer; GetContentID and GetURI
    // return strings of their own.
    const std::wstring& GetMoodLogicID() const;
    const std::wstring& GetGraceNoteID() const;
    std::wstring GetContentID() const;
    std::wstring GetURI() const;
    const std::vector<std::wstring>& GetContentIDList() const;
    const std::vector<std::wstring>& GetMoodLogicIDList() const;
    const std::vector<std::wstring>& GetGraceNoteIDList() const;
    long GetlastSync() const;
    const std::vector<std::wstring>& GetMeteringFilepath() const;
    const std::wstring& GetMarlinStateXML() const;
    const std::wstring& GetDeviceID() const;
    const std::wstring& GetDevideType() const;
    const std::wstring& GetDeviceState() const;
    const std::wstring& GetAction() const;
    const std::wstring& GetProductName() const;
    const std::wstring& GetProductVersion() const;
    const std::wstring& GetStatus() const;
    // Appending can make the vector reallocate, so don't hold iterators or element references
    // taken from GetContentIDList across a push. The same goes for the other lists.
    void PushContentIDList(const std::wstring& ContentID);
    void PushMoodLogicIDList(const std::wstring& MoodLogicID);
    void PushGraceNoteIDList(const std::wstring& GraceNoteID);
    // Adds one path per call: a type 8 request built without a list and pushed to twice holds two
    // paths, in the order of the calls.
    void PushMeteringFilepath(const std::wstring& Filepath);

private:
    long m_TransID = 0;
    bool m_Resend = false;  // nothing sets it; copies carry it
    // Filled by types 7, 8 and 9. Under other types it stays 0, which a sender could also pass, so
    // the type and not the value tells whether it was given.
    long m_PushID = 0;
    std::wstring m_MoodLogicID;
    std::wstring m_GraceNoteID;
    std::wstring m_ContentID;
    std::wstring m_URI;
    std::vector<std::wstring> m_ContentIDList;
    std::vector<std::wstring> m_MoodLogicIDList;
    std::vector<std::wstring> m_GraceNoteIDList;
    // Filled by type 6 alone; here too 0 may be the default or a value that was passed.
    long m_lastSync = 0;
    // A list in spite of its singular name.
    std::vector<std::wstring> m_MeteringFilepath;
    std::wstring m_MarlinStateXML;
    std::wstring m_DeviceID;
    std::wstring m_DevideType;
    std::wstring m_DeviceState;
    std::wstring m_Action;
    std::wstring m_ProductName;
    std::wstring m_ProductVersion;
    // Text here, unlike the numeric status of the response message.
    std::wstring m_Status;
};

// Declares no data of its own; what it holds comes from its two bases.
class TSL_API CTarselMessageFoundKIVRequestsSyncResult : public Tarsel::CTarselMessageResult,
                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundKIVRequestsSyncResult, CTarselMessageFoundKIVRequestsSync)
};
