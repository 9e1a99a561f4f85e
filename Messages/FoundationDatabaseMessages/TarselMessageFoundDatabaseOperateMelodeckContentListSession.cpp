#include "TarselMessageFoundDatabaseOperateMelodeckContentListSession.h"

#include "MelodeckAdapterColumns.h"
#include "Messages/framework/Accessors.h"

using Request = CTarselMessageFoundDatabaseOperateMelodeckContentListSession;
using Result = CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult;

// ---- Request ----------------------------------------------------------------------

Request::CTarselMessageFoundDatabaseOperateMelodeckContentListSession() : Tarsel::CTarselMessageTypes(-1) {}

Request::CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMessageType type, long CollectionId, long ViewId,
    const std::vector<_SMelodeckContentCondition>& Condition)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId), m_CollectionId(CollectionId)
{
    for (const _SMelodeckContentCondition& row : Condition) {
        m_LogicalOperator.push_back(row.LogicalOperator);
        m_PropertyId.push_back(row.PropertyId);
        m_Operator.push_back(row.Operator);
        m_PropertyValue.push_back(row.PropertyValue);
    }
}

Request::CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc1MessageType type, long ViewId, long ReadCount)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId), m_ReadCount(static_cast<unsigned long>(ReadCount))
{
}

Request::CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc2MessageType type, long ViewId)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId)
{
}

Request::~CTarselMessageFoundDatabaseOperateMelodeckContentListSession() = default;

TSL_MELODECK_ADAPTER_REQUEST_IDENTITY(Request, "{962EBDBD-1A95-4DBE-8EE4-8CF952CCE332}",
                                      "CTarselMessageFoundOperateMelodeckContentListSession", 1, 2, 3)

long Request::GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    long hr = MelodeckAdapter::AddFrameworkKeys(*this, info, name);
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case Type1:
        if (FAILED(hr = info.AddLongValue(100, m_ViewId))) return hr;
        if (FAILED(hr = info.AddLongValue(101, m_CollectionId))) return hr;
        return MelodeckAdapter::AddColumns(info, 103, m_LogicalOperator, m_PropertyId, m_Operator, m_PropertyValue);
    case Type2:
        if (FAILED(hr = info.AddLongValue(100, m_ViewId))) return hr;
        return info.AddULongValue(102, m_ReadCount);
    case Type3:
        return info.AddLongValue(100, m_ViewId);
    default:
        return hr;
    }
}

long Request::SetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long hr = MelodeckAdapter::ReadFrameworkKeys(*this, info);
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case Type1:
        if (FAILED(hr = info.ReadLongValue(100, m_ViewId))) return hr;
        if (FAILED(hr = info.ReadLongValue(101, m_CollectionId))) return hr;
        {
            const std::size_t rows = m_LogicalOperator.size();
            hr = MelodeckAdapter::ReadColumns(info, 103, m_LogicalOperator, m_PropertyId, m_Operator, m_PropertyValue);
            if (FAILED(hr)) return hr;
            // The rows follow the whole column lists, so rows and columns stay in step.
            MelodeckAdapter::RebuildRecords(
                m_Condition,
                rows,
                [&](std::size_t i) -> _SMelodeckContentCondition {
                    return {m_LogicalOperator[i], m_PropertyId[i], m_Operator[i], m_PropertyValue[i]};
                },
                m_LogicalOperator,
                m_PropertyId,
                m_Operator,
                m_PropertyValue);
        }
        return hr;
    case Type2:
        if (FAILED(hr = info.ReadLongValue(100, m_ViewId))) return hr;
        return info.ReadULongValue(102, m_ReadCount);
    case Type3:
        return info.ReadLongValue(100, m_ViewId);
    default:
        return hr;
    }
}

TSL_PLAIN_GETTER(long Request::GetViewId() const, ViewId)
TSL_PLAIN_GETTER(long Request::GetCollectionId() const, CollectionId)
TSL_PLAIN_GETTER(unsigned long Request::GetReadCount() const, ReadCount)
TSL_PLAIN_GETTER(const std::vector<_SMelodeckContentCondition>& Request::GetCondition() const, Condition)

// ---- Result -----------------------------------------------------------------------

Result::CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult(Request& request)
    : Tarsel::CTarselMessageResultTypes(request)
{
}

Result::~CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult() = default;

TSL_MELODECK_ADAPTER_IDENTITY(Result, "{8256020B-C1F7-42E0-8313-352F391E97DF}",
                              "CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult", 1, 2, 3)

long Result::GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    long hr = MelodeckAdapter::AddFrameworkKeys(*this, info, name);
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case Request::Type1:
        return info.AddLongValue(100, m_TotalCount);
    case Request::Type2:
        if (FAILED(hr = info.AddLongValue(101, m_State))) return hr;
        return info.AddLongVector(102, m_ContentList);
    default:
        return hr;
    }
}

long Result::SetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long hr = MelodeckAdapter::ReadFrameworkKeys(*this, info);
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case Request::Type1:
        return info.ReadLongValue(100, m_TotalCount);
    case Request::Type2: {
        long state = m_State;
        if (FAILED(hr = info.ReadLongValue(101, state))) return hr;
        m_State = static_cast<ESessionState>(state);
        return info.ReadLongVector(102, m_ContentList);
    }
    default:
        return hr;
    }
}

TSL_PLAIN_GETTER(long Result::GetTotalCount() const, TotalCount)
TSL_PLAIN_SETTER(void Result::SetTotalCount(long TotalCount), TotalCount)
TSL_PLAIN_GETTER(Result::ESessionState Result::GetState() const, State)
TSL_PLAIN_SETTER(void Result::SetState(ESessionState State), State)
TSL_PLAIN_GETTER(const std::vector<long>& Result::GetContentList() const, ContentList)
TSL_PLAIN_SETTER(void Result::SetContentList(const std::vector<long>& ContentList), ContentList)
