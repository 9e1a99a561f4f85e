// Associates one object with one URL (type 1), or a list of objects with a list of
// URLs (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Built on the asynchronous base, which takes no result type here, unlike a synchronous message
// that names its result class as a template argument.
class TSL_API CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync : public Tarsel::CTarselMessageAsync,
                                                                             public Tarsel::CTarselMessageTypes {
public:
    // The enum selects between the single form and the list form, so one object with one URL
    // cannot be sent as Type2 by mistake.
    enum CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync)
    CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync(
        CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMessageType type, long ObjectID, std::wstring URL);
    // Explicit, so that a bare Type2 value is not silently turned into a message with empty lists.
    explicit CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync(
        CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMisc1MessageType type);
    CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync(
        CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMisc1MessageType type, std::vector<long> ObjectIDs,
        std::vector<std::wstring> URLs);

    long GetObjectID() const;
    const std::vector<long>& GetObjectIDs() const;
    // Concerns the type 2 list; the single m_ObjectID of type 1 is a different member.
    void PushObjectIDs(const long& ObjectID);
    const std::wstring& GetURL() const;
    const std::vector<std::wstring>& GetURLs() const;
    void PushURLs(const std::wstring& URL);

private:
    // Stays 0 in the list form, whose constructors do not set it.
    long m_ObjectID = 0;
    std::vector<long> m_ObjectIDs;
    std::wstring m_URL;
    std::vector<std::wstring> m_URLs;
};
