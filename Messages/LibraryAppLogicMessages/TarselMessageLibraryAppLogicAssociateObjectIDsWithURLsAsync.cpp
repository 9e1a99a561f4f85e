/*
 * Defines the layout, constructors and accessors of a message that links library objects to URLs,
 * either as one pair or as two lists. The single values and the lists are separate members with
 * separate keys, and the message type decides which two of the four are carried. The list form can
 * be built in one call or started empty and filled through the pushers.
 */
#include "TarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
        TSL_FIELD(ObjectIDs, 11),
        TSL_FIELD(URL, 12),
        TSL_FIELD(URLs, 13),
    };
    // Type 1 uses keys 10 and 12, type 2 keys 11 and 13. As no key is shared, a single pair is not
    // readable as a list of length one.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID, URL),
        TSL_ROW((2), ObjectIDs, URLs),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicAssociateObjectIDsWithURLsAsync", fields, rows};
};

CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::
    CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync(
        CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMessageType type, long ObjectID, std::wstring URL)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID), m_URL(std::move(URL))
{
}

// Starts with both lists empty, for a caller that adds entries with PushObjectIDs and PushURLs.
CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::
    CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync(
        CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Both lists are moved in as they are. Their lengths are not compared here, so keeping them
// matched is up to the caller.
CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::
    CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync(
        CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsyncMisc1MessageType type, std::vector<long> ObjectIDs,
        std::vector<std::wstring> URLs)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_URLs(std::move(URLs))
{
}

// Each pusher serves one list only. To add a pair, call PushObjectIDs and PushURLs once each, so
// that both new entries get the same index.
TSL_GETTER(long CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::GetObjectID() const, ObjectID)
TSL_GETTER(const std::vector<long>& CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::GetObjectIDs() const,
           ObjectIDs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::PushObjectIDs(const long& ObjectID),
           ObjectIDs, ObjectID)
TSL_GETTER(const std::wstring& CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::GetURL() const, URL)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::GetURLs()
               const,
           URLs)
TSL_PUSHER(void CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync::PushURLs(const std::wstring& URL), URLs,
           URL)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync,
                   "{BF2ED301-C4EF-4238-BA93-07FCA5B0B370}")
