// Application-level device information notice: carries a path.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Unlike CTarselMessagePDAppLogicDeviceInformation, this notice has no device field, so the path
// is all that a receiver can go by.
class TSL_API CTarselMessagePDAppLogicDeviceInformationNotify : public Tarsel::CTarselMessageAsync,
                                                                public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePDAppLogicDeviceInformationNotifyMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePDAppLogicDeviceInformationNotify)
    CTarselMessagePDAppLogicDeviceInformationNotify(CTarselMessagePDAppLogicDeviceInformationNotifyMessageType type,
                                                    std::wstring Path);

    // Returns a copy, which remains valid after the message is destroyed.
    const std::wstring GetPath() const;

private:
    std::wstring m_Path;
};
