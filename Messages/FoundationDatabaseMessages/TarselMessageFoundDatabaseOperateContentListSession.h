// Content-list session: a collection, playlist and view with its view type, the
// filter conditions as four parallel lists and the sort keys as two. The bag
// carries every field whatever the type; the result carries the outcome only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request below needs this name for its base class before the result itself can be defined.
class CTarselMessageFoundDatabaseOperateContentListSessionResult;

class TSL_API CTarselMessageFoundDatabaseOperateContentListSession
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseOperateContentListSessionResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // With a single type, the enum still stops a bare number from being passed as the first
    // argument by accident.
    enum CTarselMessageFoundDatabaseOperateContentListSessionMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageFoundDatabaseOperateContentListSession)
    CTarselMessageFoundDatabaseOperateContentListSession(
        CTarselMessageFoundDatabaseOperateContentListSessionMessageType type, long CollectionId, long PlaylistId,
        long ViewId, long ViewType);
    // Three of the four condition lists have the same element type and stand side by side, so a
    // mix-up among them compiles. The text list and the order lists follow.
    CTarselMessageFoundDatabaseOperateContentListSession(
        CTarselMessageFoundDatabaseOperateContentListSessionMessageType type, long CollectionId, long PlaylistId,
        long ViewId, long ViewType, std::vector<long> Condition_LogicalOperator, std::vector<long> Condition_PropertyId,
        std::vector<long> Condition_Operator, std::vector<std::wstring> Condition_PropertyValue,
        std::vector<long> Order_PropertyId, std::vector<long> Order_OrderType);

    long GetCollectionId() const;
    long GetPlaylistId() const;
    long GetViewId() const;
    long GetViewType() const;
    const std::vector<long>& GetOrder_PropertyId() const;
    // Pair each call with one PushOrder_OrderType call, so that both lists keep the same length.
    void PushOrder_PropertyId(const long& PropertyId);
    const std::vector<long>& GetOrder_OrderType() const;
    void PushOrder_OrderType(const long& OrderType);
    const std::vector<long>& GetCondition_LogicalOperator() const;
    // One condition takes four pushes: this one, then the property id, the operator and the value.
    // The order among the four does not matter, but each list must gain one entry.
    void PushCondition_LogicalOperator(const long& LogicalOperator);
    const std::vector<long>& GetCondition_PropertyId() const;
    void PushCondition_PropertyId(const long& PropertyId);
    const std::vector<long>& GetCondition_Operator() const;
    void PushCondition_Operator(const long& Operator);
    const std::vector<std::wstring>& GetCondition_PropertyValue() const;
    void PushCondition_PropertyValue(const std::wstring& PropertyValue);

private:
    long m_CollectionId = 0;
    long m_PlaylistId = 0;
    long m_ViewId = 0;
    long m_ViewType = 0;
    // Two sort keys give two entries here and two in m_Order_OrderType, matched by position.
    std::vector<long> m_Order_PropertyId;
    std::vector<long> m_Order_OrderType;
    std::vector<long> m_Condition_LogicalOperator;
    std::vector<long> m_Condition_PropertyId;
    std::vector<long> m_Condition_Operator;
    // Values are held as text whatever the property, so a caller filtering on a number has to
    // format it first.
    std::vector<std::wstring> m_Condition_PropertyValue;
};

// Adds no data members; what a caller learns from it comes from the base classes.
class TSL_API CTarselMessageFoundDatabaseOperateContentListSessionResult : public Tarsel::CTarselMessageResult,
                                                                           public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundDatabaseOperateContentListSessionResult,
               CTarselMessageFoundDatabaseOperateContentListSession)
};
