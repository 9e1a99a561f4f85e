// Application information query: asks for the application's name, version and
// language (type 1), the names of its components (type 2) or the version of one
// named component (type 3); the result carries the answer.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Needed here because the request's base takes this class as its template argument.
class CTarselMessageQueryApplicationInfoResult;

class TSL_API CTarselMessageQueryApplicationInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageQueryApplicationInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Two questions without arguments, hence one enum and one constructor for both.
    enum CTarselMessageQueryApplicationInfoMessageType : long { Type1 = 1, Type2 = 2 };
    enum CTarselMessageQueryApplicationInfoMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageQueryApplicationInfo)
    explicit CTarselMessageQueryApplicationInfo(CTarselMessageQueryApplicationInfoMessageType type);
    CTarselMessageQueryApplicationInfo(CTarselMessageQueryApplicationInfoMisc1MessageType type,
                                       std::wstring ComponentName);

    // Returned by value, so the string remains valid after the message is gone. It is meant for
    // type 3 and was left empty at construction for the others.
    std::wstring GetComponentName() const;

private:
    std::wstring m_ComponentName;
};

// Built empty and then filled through the setters that match the type of the query: three for type
// 1, the component list for type 2, the version for type 3.
class TSL_API CTarselMessageQueryApplicationInfoResult : public Tarsel::CTarselMessageResult,
                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageQueryApplicationInfoResult, CTarselMessageQueryApplicationInfo)

    std::wstring GetAppName() const;
    void SetAppName(std::wstring AppName);
    std::wstring GetAppVersion() const;
    void SetAppVersion(std::wstring AppVersion);
    long GetAppLanguage() const;
    void SetAppLanguage(long AppLanguage);
    const std::vector<std::wstring>& GetComponentNameVec() const;
    void SetComponentNameVec(const std::vector<std::wstring>& ComponentNameVec);
    // Appends a single name, whereas the setter above takes the whole list.
    void PushComponentNameVec(const std::wstring& ComponentName);
    std::wstring GetComponentVersion() const;
    void SetComponentVersion(std::wstring ComponentVersion);

private:
    std::wstring m_AppName;
    std::wstring m_AppVersion;
    // A number, unlike the name and version beside it, and therefore given an explicit start
    // value.
    long m_AppLanguage = 0;
    std::vector<std::wstring> m_ComponentNameVec;
    std::wstring m_ComponentVersion;
};
