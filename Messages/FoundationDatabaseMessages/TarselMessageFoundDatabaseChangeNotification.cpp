/*
 * Defines an asynchronous notice of database changes in six types, from a bare change number to
 * sets of parallel-named lists. The layout's rows decide which fields belong to a type, and each
 * constructor fills fields of one such row. The types with lists can be built in two ways: with
 * complete vectors, or with only the values that have no push method, after which the sender
 * appends entries one by one. Either way the lists should be complete before the message is sent.
 */
#include "TarselMessageFoundDatabaseChangeNotification.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseChangeNotification = CTarselMessageFoundDatabaseChangeNotification;

TSL_LAYOUT(CTarselMessageFoundDatabaseChangeNotification)
{
    // ContentId and RenditionId are copy-only and stand in no row, though they hold keys 11 and
    // 12. They are single values, distinct from ContentIdList at 14 and RenditionIdList at 17.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewId, 10),
        TSL_COPY_ONLY(ContentId, 11),
        TSL_COPY_ONLY(RenditionId, 12),
        TSL_FIELD(ChangeId, 13),
        TSL_FIELD(ContentIdList, 14),
        TSL_FIELD(CollectionIdList, 15),
        TSL_FIELD(ObjectTypeList, 16),
        TSL_FIELD(RenditionIdList, 17),
        TSL_FIELD(PositionList, 18),
        TSL_FIELD(LinkageList, 19),
        TSL_FIELD(FieldList, 20),
        TSL_FIELD(LinkageCollectionList, 21),
    };
    // The same list serves several types, so a field's presence does not reveal the type. Type 6,
    // for example, uses keys 10, 14, 17 and 18, while type 5 uses 14, 15, 16, 19 and 21, passing
    // over FieldList at 20, which belongs to type 4.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3), ChangeId),
        TSL_ROW((2), ChangeId, ViewId),
        TSL_ROW((4), ContentIdList, CollectionIdList, ObjectTypeList, FieldList),
        TSL_ROW((5), ContentIdList, CollectionIdList, ObjectTypeList, LinkageList, LinkageCollectionList),
        TSL_ROW((6), ViewId, ContentIdList, RenditionIdList, PositionList),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseChangeNotification", fields, rows};
};

FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMessageType type, long ChangeId)
    : Tarsel::CTarselMessageTypes(type), m_ChangeId(ChangeId)
{
}

// ChangeId comes before ViewId, as in the row of type 2, although the initializers run the other
// way round. With the arguments 7 and 3, m_ChangeId becomes 7 and m_ViewId 3; both are long, so a
// swap would compile.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc1MessageType type, long ChangeId, long ViewId)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId), m_ChangeId(ChangeId)
{
}

// Starts a message with the fields of type 4 whose three lists are still empty, to be filled with
// the push methods. FieldList must be given now, as it is one string for the whole message and has
// neither a setter nor a push method here.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc2MessageType type, std::wstring FieldList)
    : Tarsel::CTarselMessageTypes(type), m_FieldList(std::move(FieldList))
{
}

// The complete form of the constructor above. The vectors are taken by value and moved in, so a
// caller that passes its own with std::move avoids copying the elements. Their lengths are not
// compared, so keeping entries in step is up to the caller.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc2MessageType type, std::vector<long> ContentIdList,
    std::vector<long> CollectionIdList, std::vector<long> ObjectTypeList, std::wstring FieldList)
    : Tarsel::CTarselMessageTypes(type), m_ContentIdList(std::move(ContentIdList)),
      m_CollectionIdList(std::move(CollectionIdList)), m_ObjectTypeList(std::move(ObjectTypeList)),
      m_FieldList(std::move(FieldList))
{
}

// Takes nothing but the type, because every field in the row of type 5 is a list that can be
// pushed.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc3MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// LinkageList and LinkageCollectionList have the same type and sit next to each other, so only
// their order tells them apart: the linkages come first.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc3MessageType type, std::vector<long> ContentIdList,
    std::vector<long> CollectionIdList, std::vector<long> ObjectTypeList, std::vector<std::wstring> LinkageList,
    std::vector<std::wstring> LinkageCollectionList)
    : Tarsel::CTarselMessageTypes(type), m_ContentIdList(std::move(ContentIdList)),
      m_CollectionIdList(std::move(CollectionIdList)), m_ObjectTypeList(std::move(ObjectTypeList)),
      m_LinkageList(std::move(LinkageList)), m_LinkageCollectionList(std::move(LinkageCollectionList))
{
}

// Sets ViewId, the one field of type 6 that cannot be pushed later; the three lists start empty.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc4MessageType type, long ViewId)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId)
{
}

// Three neighbouring parameters are vectors of long, so their order matters: content, rendition,
// position. CollectionIdList and ObjectTypeList have no part in this type and stay empty.
FoundDatabaseChangeNotification::CTarselMessageFoundDatabaseChangeNotification(
    CTarselMessageFoundDatabaseChangeNotificationMisc4MessageType type, long ViewId, std::vector<long> ContentIdList,
    std::vector<long> RenditionIdList, std::vector<long> PositionList)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId), m_ContentIdList(std::move(ContentIdList)),
      m_RenditionIdList(std::move(RenditionIdList)), m_PositionList(std::move(PositionList))
{
}

// The lists are returned by const reference, so a caller that needs one beyond the life of the
// message has to copy it. Each push method takes a single element: the ContentId parameter of
// PushContentIdList is an entry for the list and has nothing to do with the ContentId field. A
// push can make the vector reallocate, so iterators taken from a getter should not be kept across
// one. The two copy-only fields use the plain getter form.
TSL_GETTER(long FoundDatabaseChangeNotification::GetViewId() const, ViewId)
TSL_PLAIN_GETTER(long FoundDatabaseChangeNotification::GetContentId() const, ContentId)
TSL_PLAIN_GETTER(long FoundDatabaseChangeNotification::GetRenditionId() const, RenditionId)
TSL_GETTER(long FoundDatabaseChangeNotification::GetChangeId() const, ChangeId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeNotification::GetContentIdList() const, ContentIdList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushContentIdList(const long& ContentId), ContentIdList, ContentId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeNotification::GetCollectionIdList() const, CollectionIdList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushCollectionIdList(const long& CollectionId), CollectionIdList,
           CollectionId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeNotification::GetObjectTypeList() const, ObjectTypeList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushObjectTypeList(const long& ObjectType), ObjectTypeList, ObjectType)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeNotification::GetRenditionIdList() const, RenditionIdList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushRenditionIdList(const long& RenditionId), RenditionIdList,
           RenditionId)
TSL_GETTER(const std::vector<long>& FoundDatabaseChangeNotification::GetPositionList() const, PositionList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushPositionList(const long& Position), PositionList, Position)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeNotification::GetLinkageList() const, LinkageList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushLinkageList(const std::wstring& Linkage), LinkageList, Linkage)
TSL_GETTER(std::wstring FoundDatabaseChangeNotification::GetFieldList() const, FieldList)
TSL_GETTER(const std::vector<std::wstring>& FoundDatabaseChangeNotification::GetLinkageCollectionList() const,
           LinkageCollectionList)
TSL_PUSHER(void FoundDatabaseChangeNotification::PushLinkageCollectionList(const std::wstring& LinkageCollection),
           LinkageCollectionList, LinkageCollection)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseChangeNotification, "{0399C4BF-16CA-427E-942F-15C5F520ECFD}")
