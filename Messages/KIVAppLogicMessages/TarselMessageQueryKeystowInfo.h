// Content-protection information query: asks whether the content-protection
// technology is installed, for its version and its SID values (type 1), or for
// the identifiers, service state and identifier lists that belong to one SID
// (type 2); the result carries the answer.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request uses it as a template argument before its definition.
class CTarselMessageQueryKeystowInfoResult;

class TSL_API CTarselMessageQueryKeystowInfo : public Tarsel::CTarselMessageSync<CTarselMessageQueryKeystowInfoResult>,
                                               public Tarsel::CTarselMessageTypes {
public:
    // The separate enums tie each type to its arguments at compile time. Type2 without a SID
    // matches no constructor declared here, because one enum does not convert implicitly to
    // another.
    enum CTarselMessageQueryKeystowInfoMessageType : long { Type1 = 1 };
    enum CTarselMessageQueryKeystowInfoMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageQueryKeystowInfo)
    explicit CTarselMessageQueryKeystowInfo(CTarselMessageQueryKeystowInfoMessageType type);
    CTarselMessageQueryKeystowInfo(CTarselMessageQueryKeystowInfoMisc1MessageType type, long SID);

    // A query holds a single SID, so asking for the details of three SIDs takes three type 2
    // queries.
    long GetSID() const;

private:
    // A type 1 query leaves this at 0, so it is the type and not the value that tells whether a
    // SID was given.
    long m_SID = 0;
};

class TSL_API CTarselMessageQueryKeystowInfoResult : public Tarsel::CTarselMessageResult,
                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageQueryKeystowInfoResult, CTarselMessageQueryKeystowInfo)

    bool GetInstalled() const;
    void SetInstalled(bool Installed);
    std::wstring GetKSWVersion() const;
    void SetKSWVersion(std::wstring KSWVersion);
    const std::vector<long>& GetSidVec() const;
    void SetSidVec(const std::vector<long>& SidVec);
    void PushSidVec(const long& Sid);
    std::wstring GetTerminalID() const;
    void SetTerminalID(std::wstring TerminalID);
    std::wstring GetLeafID() const;
    void SetLeafID(std::wstring LeafID);
    // Unlike the installed flag this is a long, so the interface does not limit it to two values.
    long GetSvcEnabled() const;
    void SetSvcEnabled(long SvcEnabled);
    long GetSvcType() const;
    void SetSvcType(long SvcType);
    std::wstring GetSelfRecorderID() const;
    void SetSelfRecorderID(std::wstring SelfRecorderID);
    const std::vector<std::wstring>& GetRecorderIDVec() const;
    void SetRecorderIDVec(const std::vector<std::wstring>& RecorderIDVec);
    void PushRecorderIDVec(const std::wstring& RecorderID);
    const std::vector<std::wstring>& GetEMDGroupIDVec() const;
    void SetEMDGroupIDVec(const std::vector<std::wstring>& EMDGroupIDVec);
    void PushEMDGroupIDVec(const std::wstring& EMDGroupID);
    const std::vector<std::wstring>& GetRippedGroupIDVec() const;
    void SetRippedGroupIDVec(const std::vector<std::wstring>& RippedGroupIDVec);
    void PushRippedGroupIDVec(const std::wstring& RippedGroupID);

private:
    // The bool and the two long members need initializers, since without them they could hold
    // indeterminate values until set; the strings and vectors start out empty by themselves. An
    // answer of one type therefore shows false, 0 or empty in the members of the other type.
    bool m_Installed = false;
    std::wstring m_KSWVersion;
    std::vector<long> m_SidVec;
    std::wstring m_TerminalID;
    std::wstring m_LeafID;
    long m_SvcEnabled = 0;
    long m_SvcType = 0;
    std::wstring m_SelfRecorderID;
    // The three identifier lists are independent members, and nothing in this class ties their
    // lengths together.
    std::vector<std::wstring> m_RecorderIDVec;
    std::vector<std::wstring> m_EMDGroupIDVec;
    std::vector<std::wstring> m_RippedGroupIDVec;
};
