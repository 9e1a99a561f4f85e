// A one-way message to the delivery component as a whole: type 1 hands it a URL
// with its post parameters, type 2 carries the type alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageEmdGlobalDeliveryManagementAsync : public Tarsel::CTarselMessageAsync,
                                                               public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdGlobalDeliveryManagementAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageEmdGlobalDeliveryManagementAsyncMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageEmdGlobalDeliveryManagementAsync)
    CTarselMessageEmdGlobalDeliveryManagementAsync(CTarselMessageEmdGlobalDeliveryManagementAsyncMessageType type,
                                                   std::wstring Url, std::wstring PostParams);
    explicit CTarselMessageEmdGlobalDeliveryManagementAsync(
        CTarselMessageEmdGlobalDeliveryManagementAsyncMisc1MessageType type);

    std::wstring GetUrl() const;
    std::wstring GetPostParams() const;

private:
    std::wstring m_Url;
    std::wstring m_PostParams;
};
