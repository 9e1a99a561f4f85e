// Jukebox-adapter content-list session: opens a session on a view with conditions
// (type 1, answered with the total count), reads from it (type 2, answered with a
// state and a content list) or closes it (type 3). Both classes stay native: no
// script conversion, no copies through CopyTo, a version of their own, and the
// condition rows travel column by column.
#pragma once

#include "Messages/framework/MessageInfo.h"
#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// One condition row.
struct _SMelodeckContentCondition {
    long LogicalOperator = 0;
    long PropertyId = 0;
    long Operator = 0;
    std::wstring PropertyValue;
};

class CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult;

class TSL_API CTarselMessageFoundDatabaseOperateMelodeckContentListSession
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc2MessageType : long { Type3 = 3 };

    CTarselMessageFoundDatabaseOperateMelodeckContentListSession();
    // Splits the rows into the condition columns; GetCondition stays empty until
    // the message is read from a bag.
    CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
        CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMessageType type, long CollectionId, long ViewId,
        const std::vector<_SMelodeckContentCondition>& Condition);
    CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
        CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc1MessageType type, long ViewId, long ReadCount);
    CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
        CTarselMessageFoundDatabaseOperateMelodeckContentListSessionMisc2MessageType type, long ViewId);
    CTarselMessageFoundDatabaseOperateMelodeckContentListSession(
        const CTarselMessageFoundDatabaseOperateMelodeckContentListSession&) = default;
    CTarselMessageFoundDatabaseOperateMelodeckContentListSession&
    operator=(const CTarselMessageFoundDatabaseOperateMelodeckContentListSession&) = default;
    ~CTarselMessageFoundDatabaseOperateMelodeckContentListSession() override;

    long GetMessageId(GUID& id, std::string& name) const override;
    long SetMessageVersion(long version) override;
    long GetMessageVersion(long& version) const override;
    long SetMessageInfo(const Tarsel::CMessageInfo& info) override;
    long GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const override;
    TSL_HIDES_BASE_OVERLOADS(void CopyTo(Tarsel::CTarselMessage** out) const override;)  // does nothing

    long GetViewId() const;
    long GetCollectionId() const;
    unsigned long GetReadCount() const;
    const std::vector<_SMelodeckContentCondition>& GetCondition() const;

private:
    long m_lVersion = 1;
    long m_ViewId = 0;                                    // key 100
    long m_CollectionId = 0;                              // key 101
    unsigned long m_ReadCount = 0;                        // key 102
    std::vector<long> m_LogicalOperator;                  // key 103
    std::vector<long> m_PropertyId;                       // key 104
    std::vector<long> m_Operator;                         // key 105
    std::vector<std::wstring> m_PropertyValue;            // key 106
    std::vector<_SMelodeckContentCondition> m_Condition;  // no key: the columns travel
};

class TSL_API CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult
    : public Tarsel::CTarselMessageResult,
      public Tarsel::CTarselMessageResultTypes {
public:
    // The session's state. The messages carry it as a long integer and fix no
    // names: any long is a value.
    enum ESessionState : long {};

    explicit CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult(
        CTarselMessageFoundDatabaseOperateMelodeckContentListSession& request);
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult(
        const CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult&) = default;
    CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult&
    operator=(const CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult&) = default;
    ~CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult() override;

    long GetMessageId(GUID& id, std::string& name) const override;
    long SetMessageVersion(long version) override;
    long GetMessageVersion(long& version) const override;
    long SetMessageInfo(const Tarsel::CMessageInfo& info) override;
    long GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const override;
    TSL_HIDES_BASE_OVERLOADS(void CopyTo(Tarsel::CTarselMessage** out) const override;)  // does nothing

    long GetTotalCount() const;
    void SetTotalCount(long TotalCount);
    ESessionState GetState() const;
    void SetState(ESessionState State);
    const std::vector<long>& GetContentList() const;
    void SetContentList(const std::vector<long>& ContentList);

private:
    long m_lVersion = 1;
    long m_TotalCount = 0;            // key 100
    ESessionState m_State{};          // key 101, as a long
    std::vector<long> m_ContentList;  // key 102
};
