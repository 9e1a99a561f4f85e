// The download queue's global properties: requests of types 3 and 5 hand over a
// path and a proxy; those of types 1, 2, 4 and 6 are answered with the group
// count, the group identifiers, the path and the proxy.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Pairs a synchronous request with the result that answers it, each telling its cases apart by a
// numeric type. The caller picks a request constructor through the enum it passes, and the result
// starts empty, is filled through its setters and is read through the matching getters. The
// request names its result as a template argument, so the result class has to be declared ahead of
// it.
class CTarselMessageEmdGlobalDeliveryPropertiesResult;

class TSL_API CTarselMessageEmdGlobalDeliveryProperties
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdGlobalDeliveryPropertiesResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Three enums instead of one tie a type to its arguments at compile time. Types 3 and 5 both
    // come with a single wstring, so only the enum tells those two constructors apart.
    enum CTarselMessageEmdGlobalDeliveryPropertiesMessageType : long { Type1 = 1, Type2 = 2, Type4 = 4, Type6 = 6 };
    enum CTarselMessageEmdGlobalDeliveryPropertiesMisc1MessageType : long { Type3 = 3 };
    enum CTarselMessageEmdGlobalDeliveryPropertiesMisc2MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageEmdGlobalDeliveryProperties)
    explicit CTarselMessageEmdGlobalDeliveryProperties(CTarselMessageEmdGlobalDeliveryPropertiesMessageType type);
    CTarselMessageEmdGlobalDeliveryProperties(CTarselMessageEmdGlobalDeliveryPropertiesMisc1MessageType type,
                                              std::wstring Path);
    CTarselMessageEmdGlobalDeliveryProperties(CTarselMessageEmdGlobalDeliveryPropertiesMisc2MessageType type,
                                              std::wstring Proxy);

    std::wstring GetPath() const;
    std::wstring GetProxy() const;

private:
    std::wstring m_Path;
    std::wstring m_Proxy;
};

class TSL_API CTarselMessageEmdGlobalDeliveryPropertiesResult : public Tarsel::CTarselMessageResult,
                                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdGlobalDeliveryPropertiesResult, CTarselMessageEmdGlobalDeliveryProperties)

    long GetNumGroups() const;
    void SetNumGroups(long NumGroups);
    const std::vector<long>& GetGroups() const;
    void SetGroups(const std::vector<long>& Groups);
    void PushGroups(const long& Group);
    std::wstring GetPath() const;
    void SetPath(std::wstring Path);
    std::wstring GetProxy() const;
    void SetProxy(std::wstring Proxy);

private:
    // The initializer is needed because a plain long would otherwise start indeterminate, while
    // the vector and the strings start empty by themselves.
    long m_NumGroups = 0;
    std::vector<long> m_Groups;
    std::wstring m_Path;
    std::wstring m_Proxy;
};
