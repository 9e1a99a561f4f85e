// A request to the delivery component as a whole: type 1 hands it a file, types
// 2 to 4 carry the type alone; the result answers with its code and text alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageEmdGlobalDeliveryManagementSyncResult;

class TSL_API CTarselMessageEmdGlobalDeliveryManagementSync
    : public Tarsel::CTarselMessageSync<CTarselMessageEmdGlobalDeliveryManagementSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageEmdGlobalDeliveryManagementSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageEmdGlobalDeliveryManagementSyncMisc1MessageType : long { Type2 = 2, Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageEmdGlobalDeliveryManagementSync)
    CTarselMessageEmdGlobalDeliveryManagementSync(CTarselMessageEmdGlobalDeliveryManagementSyncMessageType type,
                                                  std::wstring File);
    explicit CTarselMessageEmdGlobalDeliveryManagementSync(
        CTarselMessageEmdGlobalDeliveryManagementSyncMisc1MessageType type);

    std::wstring GetFile() const;

private:
    std::wstring m_File;
};

class TSL_API CTarselMessageEmdGlobalDeliveryManagementSyncResult : public Tarsel::CTarselMessageResult,
                                                                    public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageEmdGlobalDeliveryManagementSyncResult, CTarselMessageEmdGlobalDeliveryManagementSync)
};
