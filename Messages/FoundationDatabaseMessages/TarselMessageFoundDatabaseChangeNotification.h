// Database change notice: the database component announces a change (a change
// identifier, a view, or lists of the contents, collections, renditions and
// linkages concerned). It expects no result.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Holds one of six kinds of notice in a single class. The enum type of the first constructor
// argument picks the overload, and with it the values the caller has to supply. Numbers start at 0
// and lists start empty, so a 0 or an empty list may just mean that the message type does not use
// that value; look at the type before reading the rest. Lists can be handed over at construction
// or filled one element at a time through the Push methods.
class TSL_API CTarselMessageFoundDatabaseChangeNotification : public Tarsel::CTarselMessageAsync,
                                                              public Tarsel::CTarselMessageTypes {
public:
    // Types 1 and 3 share an enum because both take just a change identifier. The other types have
    // an enum each, so the compiler rejects, for example, Type2 with a single number. The
    // enumerators are unscoped and live in the class scope, so their names must differ across all
    // these enums.
    enum CTarselMessageFoundDatabaseChangeNotificationMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageFoundDatabaseChangeNotificationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundDatabaseChangeNotificationMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessageFoundDatabaseChangeNotificationMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageFoundDatabaseChangeNotificationMisc4MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseChangeNotification)
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMessageType type,
                                                  long ChangeId);
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMisc1MessageType type,
                                                  long ChangeId, long ViewId);
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMisc2MessageType type,
                                                  std::wstring FieldList);
    // Type 4 with its lists given at once; the shorter overload leaves them to be pushed.
    // FieldList has no pusher, so both forms ask for it.
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMisc2MessageType type,
                                                  std::vector<long> ContentIdList, std::vector<long> CollectionIdList,
                                                  std::vector<long> ObjectTypeList, std::wstring FieldList);
    // Explicit because it takes a single argument: a bare Type5 must not turn silently into a
    // message where one is expected.
    explicit CTarselMessageFoundDatabaseChangeNotification(
        CTarselMessageFoundDatabaseChangeNotificationMisc3MessageType type);
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMisc3MessageType type,
                                                  std::vector<long> ContentIdList, std::vector<long> CollectionIdList,
                                                  std::vector<long> ObjectTypeList,
                                                  std::vector<std::wstring> LinkageList,
                                                  std::vector<std::wstring> LinkageCollectionList);
    // (Type6, 7) and (Type1, 7) have the same shape, but 7 is a view here and a change there. The
    // enum alone tells them apart.
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMisc4MessageType type,
                                                  long ViewId);
    CTarselMessageFoundDatabaseChangeNotification(CTarselMessageFoundDatabaseChangeNotificationMisc4MessageType type,
                                                  long ViewId, std::vector<long> ContentIdList,
                                                  std::vector<long> RenditionIdList, std::vector<long> PositionList);

    long GetViewId() const;
    long GetContentId() const;
    long GetRenditionId() const;
    long GetChangeId() const;
    // The list getters return references, so a result must not outlive the message, and a later
    // push to the same list can invalidate iterators taken from it.
    const std::vector<long>& GetContentIdList() const;
    void PushContentIdList(const long& ContentId);
    const std::vector<long>& GetCollectionIdList() const;
    void PushCollectionIdList(const long& CollectionId);
    const std::vector<long>& GetObjectTypeList() const;
    void PushObjectTypeList(const long& ObjectType);
    const std::vector<long>& GetRenditionIdList() const;
    void PushRenditionIdList(const long& RenditionId);
    const std::vector<long>& GetPositionList() const;
    void PushPositionList(const long& Position);
    const std::vector<std::wstring>& GetLinkageList() const;
    void PushLinkageList(const std::wstring& Linkage);
    // Returned by value, unlike the lists, so the caller gets a string of its own.
    std::wstring GetFieldList() const;
    const std::vector<std::wstring>& GetLinkageCollectionList() const;
    void PushLinkageCollectionList(const std::wstring& LinkageCollection);

private:
    // The numbers need an explicit 0, since a long without an initialiser would be indeterminate
    // in a constructor that does not set it. Vectors and strings start empty by themselves.
    long m_ViewId = 0;
    long m_ContentId = 0;    // carried by copies only
    long m_RenditionId = 0;  // carried by copies only
    long m_ChangeId = 0;
    std::vector<long> m_ContentIdList;
    std::vector<long> m_CollectionIdList;
    std::vector<long> m_ObjectTypeList;
    std::vector<long> m_RenditionIdList;
    std::vector<long> m_PositionList;
    std::vector<std::wstring> m_LinkageList;
    std::wstring m_FieldList;
    std::vector<std::wstring> m_LinkageCollectionList;
};
