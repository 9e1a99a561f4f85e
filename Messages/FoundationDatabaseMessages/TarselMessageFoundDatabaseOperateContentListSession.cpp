/*
 * Defines a request describing a content list, by its collection, playlist, view, filter and sort
 * order, and a result with no fields of its own. One message type covers everything, so the layout
 * has a single row naming all ten fields. The filter and sort settings are spread over parallel
 * lists in place of a list of structures, and both the constructors and the pushers rely on the
 * caller to keep those lists in step.
 */
#include "TarselMessageFoundDatabaseOperateContentListSession.h"

#include "Messages/framework/MessageDefinition.h"

using FoundDatabaseOperateContentListSession = CTarselMessageFoundDatabaseOperateContentListSession;

TSL_LAYOUT(CTarselMessageFoundDatabaseOperateContentListSession)
{
    // The prefix before the underscore shows which group a list belongs to: ids 14 and 15 form the
    // sort keys, 16 to 19 the conditions.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(CollectionId, 10),
        TSL_FIELD(PlaylistId, 11),
        TSL_FIELD(ViewId, 12),
        TSL_FIELD(ViewType, 13),
        TSL_FIELD(Order_PropertyId, 14),
        TSL_FIELD(Order_OrderType, 15),
        TSL_FIELD(Condition_LogicalOperator, 16),
        TSL_FIELD(Condition_PropertyId, 17),
        TSL_FIELD(Condition_Operator, 18),
        TSL_FIELD(Condition_PropertyValue, 19),
    };
    // Follows the argument order of the full constructor, with the conditions ahead of the sort
    // keys, although the sort keys have the lower ids. Each name must also exist in the field
    // table above.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1),
                CollectionId,
                PlaylistId,
                ViewId,
                ViewType,
                Condition_LogicalOperator,
                Condition_PropertyId,
                Condition_Operator,
                Condition_PropertyValue,
                Order_PropertyId,
                Order_OrderType),
    };
    // BagAnyType goes with a bag that holds every field regardless of type, which sets this
    // descriptor apart from those of the linkage and playlist requests.
    static constexpr MessageDescriptor descriptor{"FoundDatabaseOperateContentListSession", fields, rows, BagAnyType};
};

TSL_LAYOUT(CTarselMessageFoundDatabaseOperateContentListSessionResult)
{
    // The single type has an empty row, so there is no field table and the descriptor takes just a
    // name and the rows.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1)),
    };
    static constexpr MessageDescriptor descriptor{"FoundDatabaseOperateContentListSessionResultByType", rows};
};

// Starts with no conditions and no sort keys, as all six lists stay empty until something is
// pushed. The four ids are consecutive longs, so the compiler does not catch a wrong order.
FoundDatabaseOperateContentListSession::CTarselMessageFoundDatabaseOperateContentListSession(
    CTarselMessageFoundDatabaseOperateContentListSessionMessageType type, long CollectionId, long PlaylistId,
    long ViewId, long ViewType)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_PlaylistId(PlaylistId), m_ViewId(ViewId),
      m_ViewType(ViewType)
{
}

// Index i across the four condition lists makes one condition, and index i across the two order
// lists makes one sort key. Two conditions and one sort key therefore mean four lists of two
// entries and two lists of one. The lengths are not compared here. The initialisers put the order
// lists first because the members are declared that way, although the arguments come the other way
// round.
FoundDatabaseOperateContentListSession::CTarselMessageFoundDatabaseOperateContentListSession(
    CTarselMessageFoundDatabaseOperateContentListSessionMessageType type, long CollectionId, long PlaylistId,
    long ViewId, long ViewType, std::vector<long> Condition_LogicalOperator, std::vector<long> Condition_PropertyId,
    std::vector<long> Condition_Operator, std::vector<std::wstring> Condition_PropertyValue,
    std::vector<long> Order_PropertyId, std::vector<long> Order_OrderType)
    : Tarsel::CTarselMessageTypes(type), m_CollectionId(CollectionId), m_PlaylistId(PlaylistId), m_ViewId(ViewId),
      m_ViewType(ViewType), m_Order_PropertyId(std::move(Order_PropertyId)),
      m_Order_OrderType(std::move(Order_OrderType)), m_Condition_LogicalOperator(std::move(Condition_LogicalOperator)),
      m_Condition_PropertyId(std::move(Condition_PropertyId)), m_Condition_Operator(std::move(Condition_Operator)),
      m_Condition_PropertyValue(std::move(Condition_PropertyValue))
{
}

// The PLAIN accessor macros are used for every field here, alongside BagAnyType in the descriptor,
// whereas the linkage and playlist messages use TSL_GETTER and its relatives. A field added to
// this message should follow the same form.
TSL_PLAIN_GETTER(long FoundDatabaseOperateContentListSession::GetCollectionId() const, CollectionId)
TSL_PLAIN_GETTER(long FoundDatabaseOperateContentListSession::GetPlaylistId() const, PlaylistId)
TSL_PLAIN_GETTER(long FoundDatabaseOperateContentListSession::GetViewId() const, ViewId)
TSL_PLAIN_GETTER(long FoundDatabaseOperateContentListSession::GetViewType() const, ViewType)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseOperateContentListSession::GetOrder_PropertyId() const,
                 Order_PropertyId)
TSL_PLAIN_PUSHER(void FoundDatabaseOperateContentListSession::PushOrder_PropertyId(const long& PropertyId),
                 Order_PropertyId, PropertyId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseOperateContentListSession::GetOrder_OrderType() const,
                 Order_OrderType)
TSL_PLAIN_PUSHER(void FoundDatabaseOperateContentListSession::PushOrder_OrderType(const long& OrderType),
                 Order_OrderType, OrderType)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseOperateContentListSession::GetCondition_LogicalOperator() const,
                 Condition_LogicalOperator)
TSL_PLAIN_PUSHER(
    void FoundDatabaseOperateContentListSession::PushCondition_LogicalOperator(const long& LogicalOperator),
    Condition_LogicalOperator, LogicalOperator)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseOperateContentListSession::GetCondition_PropertyId() const,
                 Condition_PropertyId)
TSL_PLAIN_PUSHER(void FoundDatabaseOperateContentListSession::PushCondition_PropertyId(const long& PropertyId),
                 Condition_PropertyId, PropertyId)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseOperateContentListSession::GetCondition_Operator() const,
                 Condition_Operator)
TSL_PLAIN_PUSHER(void FoundDatabaseOperateContentListSession::PushCondition_Operator(const long& Operator),
                 Condition_Operator, Operator)
TSL_PLAIN_GETTER(const std::vector<std::wstring>& FoundDatabaseOperateContentListSession::GetCondition_PropertyValue()
                     const,
                 Condition_PropertyValue)
TSL_PLAIN_PUSHER(
    void FoundDatabaseOperateContentListSession::PushCondition_PropertyValue(const std::wstring& PropertyValue),
    Condition_PropertyValue, PropertyValue)

TSL_DEFINE_REQUEST(CTarselMessageFoundDatabaseOperateContentListSession, "{D6CFC79F-A59D-4F3C-81DA-7939088CE0FA}")
TSL_DEFINE_MESSAGE(CTarselMessageFoundDatabaseOperateContentListSessionResult, "{8256020B-C1F7-42E0-8313-352F391E97DF}")
