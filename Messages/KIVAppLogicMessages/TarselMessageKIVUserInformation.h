// Information about the user of the online music service: the request names what
// is asked (a privilege type, a token type, a token to check, an action or a
// preference name) and the result carries the answer for that type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the request names the result class as a template argument of its base
// before that class is defined.
class CTarselMessageKIVUserInformationResult;

// A synchronous request tied to its result class through the base. The result names this class in
// TSL_RESULT in turn, so the two belong together.
class TSL_API CTarselMessageKIVUserInformation
    : public Tarsel::CTarselMessageSync<CTarselMessageKIVUserInformationResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // One enum per constructor: four of the five overloads take just one string, and with a shared
    // enum they would have identical signatures and fail to compile.
    enum CTarselMessageKIVUserInformationMessageType : long { Type1 = 1 };
    enum CTarselMessageKIVUserInformationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageKIVUserInformationMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageKIVUserInformationMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageKIVUserInformationMisc4MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageKIVUserInformation)
    CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMessageType type, std::wstring PrivType);
    CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc1MessageType type, std::wstring tokenType);
    // Shares tokenType with type 2 and adds the token itself.
    CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc2MessageType type, std::wstring tokenType,
                                     std::wstring IDToken);
    CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc3MessageType type, std::wstring action);
    CTarselMessageKIVUserInformation(CTarselMessageKIVUserInformationMisc4MessageType type,
                                     std::wstring preferenceName);

    std::wstring GetPrivType() const;
    const std::wstring& GettokenType() const;
    const std::wstring& GetIDToken() const;
    const std::wstring& Getaction() const;
    const std::wstring& GetpreferenceName() const;

private:
    // A constructor fills the members of its own type, and the rest stay empty strings.
    std::wstring m_PrivType;
    std::wstring m_tokenType;
    std::wstring m_IDToken;
    std::wstring m_action;
    std::wstring m_preferenceName;
};

// Which field holds the answer depends on the type: Status for 1, IDToken for 2, result for 4 and
// preferenceValue for 5. Type 3 has no field here.
class TSL_API CTarselMessageKIVUserInformationResult : public Tarsel::CTarselMessageResult,
                                                       public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageKIVUserInformationResult, CTarselMessageKIVUserInformation)

    std::wstring GetStatus() const;
    void SetStatus(std::wstring Status);
    const std::wstring& GetIDToken() const;
    void SetIDToken(const std::wstring& IDToken);
    bool Getresult() const;
    void Setresult(bool result);
    const std::wstring& GetpreferenceValue() const;
    void SetpreferenceValue(const std::wstring& preferenceValue);

private:
    std::wstring m_Status;
    std::wstring m_IDToken;
    // Starts as false, so a reader can't tell from this value alone whether Setresult was called.
    bool m_result = false;
    std::wstring m_preferenceValue;
};
