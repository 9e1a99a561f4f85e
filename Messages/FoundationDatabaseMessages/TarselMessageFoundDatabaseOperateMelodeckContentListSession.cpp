/*
 * Converts a content-list session request and its result to and from the keyed message bag. A
 * request is built for one of three types, GetMessageInfo writes the keys of that type, and
 * SetMessageInfo reads the same keys back. Both directions handle the framework keys first, then
 * switch on the type, so the two switches must stay in step key for key. Condition rows are held
 * as four parallel columns for transport and are joined into rows again on reading. The result
 * uses the request's type numbers but gives its own meaning to keys 100 to 102.
 */
#include "TarselMessageFoundDatabaseOperateMelodeckContentListSession.h"

#include "MelodeckAdapterColumns.h"
#include "Messages/framework/Accessors.h"

using FoundDatabaseOperateMelodeckContentListSession = CTarselMessageFoundDatabaseOperateMelodeckContentListSession;
using FoundDatabaseOperateMelodeckContentListSessionResult =
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult;

// ---- Request ----------------------------------------------------------------------

FoundDatabaseOperateMelodeckContentListSession::CTarselMessageFoundDatabaseOperateMelodeckContentListSession()
    : Tarsel::CTarselMessageTypes(-1)
{
}

// Index i in the four columns belongs to row i: two conditions give four columns of length 2. An
// empty Condition leaves the columns empty. CollectionId comes before ViewId here, and both are
// long, so swapped arguments would still compile.
FoundDatabaseOperateMelodeckContentListSession::CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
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

// ReadCount arrives signed and is stored unsigned, so a negative count wraps: -1 becomes the
// largest unsigned long.
FoundDatabaseOperateMelodeckContentListSession::CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc1MessageType type, long ViewId, long ReadCount)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId), m_ReadCount(static_cast<unsigned long>(ReadCount))
{
}

FoundDatabaseOperateMelodeckContentListSession::CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc2MessageType type, long ViewId)
    : Tarsel::CTarselMessageTypes(type), m_ViewId(ViewId)
{
}

FoundDatabaseOperateMelodeckContentListSession::~CTarselMessageFoundDatabaseOperateMelodeckContentListSession() =
    default;

TSL_MELODECK_ADAPTER_REQUEST_IDENTITY(FoundDatabaseOperateMelodeckContentListSession,
                                      "{962EBDBD-1A95-4DBE-8EE4-8CF952CCE332}",
                                      "CTarselMessageFoundOperateMelodeckContentListSession", 1, 2, 3)

long FoundDatabaseOperateMelodeckContentListSession::GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const
{
    long hr = MelodeckAdapter::AddFrameworkKeys(*this, info, name);
    // A failed framework write returns before any key of this class is added.
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case Type1:
        if (FAILED(hr = info.AddLongValue(100, m_ViewId))) return hr;
        if (FAILED(hr = info.AddLongValue(101, m_CollectionId))) return hr;
        // 103 is the key of the first column; the others follow in argument order, so
        // m_PropertyValue lands on 106. Reordering the arguments changes the wire layout and has
        // to be matched in SetMessageInfo.
        return MelodeckAdapter::AddColumns(info, 103, m_LogicalOperator, m_PropertyId, m_Operator, m_PropertyValue);
    case Type2:
        if (FAILED(hr = info.AddLongValue(100, m_ViewId))) return hr;
        return info.AddULongValue(102, m_ReadCount);
    case Type3:
        return info.AddLongValue(100, m_ViewId);
    default:
        // A type outside 1 to 3, such as the -1 of a default-constructed request, adds no keys of
        // its own and returns the framework call's success code.
        return hr;
    }
}

long FoundDatabaseOperateMelodeckContentListSession::SetMessageInfo(const Tarsel::CMessageInfo& info)
{
    // Must run before the switch, which goes by the type in force after this call.
    long hr = MelodeckAdapter::ReadFrameworkKeys(*this, info);
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case Type1:
        if (FAILED(hr = info.ReadLongValue(100, m_ViewId))) return hr;
        if (FAILED(hr = info.ReadLongValue(101, m_CollectionId))) return hr;
        {
            // Taken before ReadColumns, so this is the column length before the read, not the
            // number of rows read: 0 on a default-constructed request, 2 on one built from two
            // conditions.
            const std::size_t rows = m_LogicalOperator.size();
            hr = MelodeckAdapter::ReadColumns(info, 103, m_LogicalOperator, m_PropertyId, m_Operator, m_PropertyValue);
            // Returning here skips the rebuild, so m_Condition keeps the rows it had.
            if (FAILED(hr)) return hr;
            // The rows follow the whole column lists, so rows and columns stay in step.
            MelodeckAdapter::RebuildRecords(
                m_Condition,
                rows,
                [&](std::size_t i) -> _SMelodeckContentCondition {
                    // The order follows the member order of _SMelodeckContentCondition. Three of
                    // the members are long, so a swap would compile and mix up their meanings.
                    // Each column needs an entry at index i.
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
        // Read as unsigned to match AddULongValue on the writing side.
        return info.ReadULongValue(102, m_ReadCount);
    case Type3:
        return info.ReadLongValue(100, m_ViewId);
    default:
        return hr;
    }
}

TSL_PLAIN_GETTER(long FoundDatabaseOperateMelodeckContentListSession::GetViewId() const, ViewId)
TSL_PLAIN_GETTER(long FoundDatabaseOperateMelodeckContentListSession::GetCollectionId() const, CollectionId)
TSL_PLAIN_GETTER(unsigned long FoundDatabaseOperateMelodeckContentListSession::GetReadCount() const, ReadCount)
TSL_PLAIN_GETTER(
    const std::vector<_SMelodeckContentCondition>& FoundDatabaseOperateMelodeckContentListSession::GetCondition() const,
    Condition)

// ---- Result -----------------------------------------------------------------------

FoundDatabaseOperateMelodeckContentListSessionResult::
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult(
        FoundDatabaseOperateMelodeckContentListSession& request)
    : Tarsel::CTarselMessageResultTypes(request)
{
}

FoundDatabaseOperateMelodeckContentListSessionResult::
    ~CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult() = default;

TSL_MELODECK_ADAPTER_IDENTITY(FoundDatabaseOperateMelodeckContentListSessionResult,
                              "{8256020B-C1F7-42E0-8313-352F391E97DF}",
                              "CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult", 1, 2, 3)

long FoundDatabaseOperateMelodeckContentListSessionResult::GetMessageInfo(Tarsel::CMessageInfo& info,
                                                                          std::string& name) const
{
    long hr = MelodeckAdapter::AddFrameworkKeys(*this, info, name);
    if (FAILED(hr)) return hr;
    // The case labels are the request's enumerators, so a result is written by the numbering of
    // the request it answers.
    switch (GetType()) {
    case FoundDatabaseOperateMelodeckContentListSession::Type1:
        return info.AddLongValue(100, m_TotalCount);
    case FoundDatabaseOperateMelodeckContentListSession::Type2:
        // ESessionState is an unscoped enum over long, so it converts to long without a cast.
        if (FAILED(hr = info.AddLongValue(101, m_State))) return hr;
        return info.AddLongVector(102, m_ContentList);
    // Type 3 ends here too: closing a session returns nothing beyond the framework keys.
    default:
        return hr;
    }
}

long FoundDatabaseOperateMelodeckContentListSessionResult::SetMessageInfo(const Tarsel::CMessageInfo& info)
{
    long hr = MelodeckAdapter::ReadFrameworkKeys(*this, info);
    if (FAILED(hr)) return hr;
    switch (GetType()) {
    case FoundDatabaseOperateMelodeckContentListSession::Type1:
        return info.ReadLongValue(100, m_TotalCount);
    case FoundDatabaseOperateMelodeckContentListSession::Type2: {
        // ReadLongValue fills a long by reference, which an ESessionState member cannot bind to,
        // hence the local copy. A failed read returns before the assignment, so m_State keeps its
        // old value.
        long state = m_State;
        if (FAILED(hr = info.ReadLongValue(101, state))) return hr;
        // The enum has long as its fixed underlying type, so each long converts without loss, even
        // though no enumerator is named.
        m_State = static_cast<ESessionState>(state);
        // The state is already stored by now, so a failure here leaves the new state in place.
        return info.ReadLongVector(102, m_ContentList);
    }
    default:
        return hr;
    }
}

// Which values travel depends on the type: the total count goes out for type 1, the state and
// content list for type 2. A value set for another type stays in the object and is not written to
// the bag.
TSL_PLAIN_GETTER(long FoundDatabaseOperateMelodeckContentListSessionResult::GetTotalCount() const, TotalCount)
TSL_PLAIN_SETTER(void FoundDatabaseOperateMelodeckContentListSessionResult::SetTotalCount(long TotalCount), TotalCount)
TSL_PLAIN_GETTER(FoundDatabaseOperateMelodeckContentListSessionResult::ESessionState
                     FoundDatabaseOperateMelodeckContentListSessionResult::GetState() const,
                 State)
TSL_PLAIN_SETTER(void FoundDatabaseOperateMelodeckContentListSessionResult::SetState(ESessionState State), State)
TSL_PLAIN_GETTER(const std::vector<long>& FoundDatabaseOperateMelodeckContentListSessionResult::GetContentList() const,
                 ContentList)
TSL_PLAIN_SETTER(
    void FoundDatabaseOperateMelodeckContentListSessionResult::SetContentList(const std::vector<long>& ContentList),
    ContentList)
