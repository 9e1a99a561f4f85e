// Settings: names a component whose settings are asked for; the result carries
// the result code and result string only.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Pairs a request that names a component with a result that adds no data members. The forward
// declaration lets the request's base name the result before the class is defined.
class CTarselMessageCoreAppLogicSettingsSyncResult;

class TSL_API CTarselMessageCoreAppLogicSettingsSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCoreAppLogicSettingsSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCoreAppLogicSettingsSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicSettingsSync)
    CTarselMessageCoreAppLogicSettingsSync(CTarselMessageCoreAppLogicSettingsSyncMessageType type, std::wstring CompID);

    // The identifier is text here, unlike the numeric source and search identifiers in the sibling
    // messages.
    std::wstring GetCompID() const;

private:
    std::wstring m_CompID;
};

// Exists as a class of its own so that the request has a distinct result type to name.
class TSL_API CTarselMessageCoreAppLogicSettingsSyncResult : public Tarsel::CTarselMessageResult,
                                                             public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCoreAppLogicSettingsSyncResult, CTarselMessageCoreAppLogicSettingsSync)
};
