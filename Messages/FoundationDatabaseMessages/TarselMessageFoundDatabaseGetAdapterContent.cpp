/*
 * Defines a request that carries lists of identifiers and a result that carries a list back for
 * one of the types. The type given to the constructor decides which row of the layout applies, and
 * with it which fields belong to the message. The result's layout uses the same type numbers, so
 * the type also tells whether an answer has identifiers. A new type needs a place in both layouts
 * and in an enum of the header.
 */
#include "TarselMessageFoundDatabaseGetAdapterContent.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseGetAdapterContent = CTarselMessageFoundDatabaseGetAdapterContent;
using FoundDatabaseGetAdapterContentResult = CTarselMessageFoundDatabaseGetAdapterContentResult;

TSL_LAYOUT(CTarselMessageFoundDatabaseGetAdapterContent)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewId, 10),
        TSL_FIELD(ContentList, 11),
        TSL_FIELD(PropertyList, 12),
    };
    // Types 1, 2, 3 and 5 share the row without ViewId, and type 4 has a row of its own. A type 5
    // request thus holds contents and properties, a type 4 request holds views as well.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), 5), ContentList, PropertyList),
        TSL_ROW((4), ViewId, ContentList, PropertyList),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseGetAdapterContent", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseGetAdapterContentResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIds, 10),
    };
    // Types 1 to 4 have a row without fields, so the request types are all covered here too: an
    // answer of type 3 has no list, an answer of type 5 has ObjectIds.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 4))),
        TSL_ROW((5), ObjectIds),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseGetAdapterContentResultByType", fields, rows};
};

FoundDatabaseGetAdapterContent::CTarselMessageFoundDatabaseGetAdapterContent(
    CTarselMessageFoundDatabaseGetAdapterContentMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

FoundDatabaseGetAdapterContent::CTarselMessageFoundDatabaseGetAdapterContent(
    CTarselMessageFoundDatabaseGetAdapterContentRangeXmlByIdMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// m_ViewId is left empty, in step with the row of these types, which does not list it.
FoundDatabaseGetAdapterContent::CTarselMessageFoundDatabaseGetAdapterContent(
    CTarselMessageFoundDatabaseGetAdapterContentRangeXmlByIdMessageType type, std::vector<long> ContentList,
    std::vector<long> PropertyList)
    : Tarsel::CTarselMessageTypes(type), m_ContentList(std::move(ContentList)), m_PropertyList(std::move(PropertyList))
{
}

FoundDatabaseGetAdapterContent::CTarselMessageFoundDatabaseGetAdapterContent(
    CTarselMessageFoundDatabaseGetAdapterContentMessageType type, std::vector<long> ViewId,
    std::vector<long> ContentList, std::vector<long> PropertyList)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(std::move(ViewId)), m_ContentList(std::move(ContentList)),
      m_PropertyList(std::move(PropertyList))
{
}

// ViewId stands in one row of two and uses TSL_GETTER and TSL_PUSHER, while the fields found in
// both rows use the plain forms. When a field is added to a row or taken out of one, check that
// its accessors still fit this pattern.
TSL_GETTER(const std::vector<long>& FoundDatabaseGetAdapterContent::GetViewId() const, ViewId)
TSL_PUSHER(void FoundDatabaseGetAdapterContent::PushViewId(const long& ViewId), ViewId, ViewId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetAdapterContent::GetContentList() const, ContentList)
TSL_PLAIN_PUSHER(void FoundDatabaseGetAdapterContent::PushContentList(const long& ContentId), ContentList, ContentId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseGetAdapterContent::GetPropertyList() const, PropertyList)
TSL_PLAIN_PUSHER(void FoundDatabaseGetAdapterContent::PushPropertyList(const long& PropertyId), PropertyList,
                 PropertyId)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseGetAdapterContent, "{F07F3C07-8AE3-4B10-BE1E-D83B4E3D119A}")

TSL_GETTER(const std::vector<long>& FoundDatabaseGetAdapterContentResult::GetObjectIds() const, ObjectIds)
TSL_SETTER(void FoundDatabaseGetAdapterContentResult::SetObjectIds(const std::vector<long>& ObjectIds), ObjectIds)
TSL_PUSHER(void FoundDatabaseGetAdapterContentResult::PushObjectIds(const long& ObjectId), ObjectIds, ObjectId)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseGetAdapterContentResult, "{E476ADF3-151B-47DF-AB01-4E9E53BAED34}")
