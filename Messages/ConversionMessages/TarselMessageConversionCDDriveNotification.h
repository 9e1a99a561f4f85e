// A notice about one CD drive of the conversion component.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageConversionCDDriveNotification : public Tarsel::CTarselMessageAsync,
                                                            public Tarsel::CTarselMessageTypes {
public:
    // The constructor accepts this enum and not a bare number, because C++ has no implicit
    // conversion from integer to enum. A fifth type needs an enumerator here and a wider TSL_TYPES
    // range in the layout.
    enum CTarselMessageConversionCDDriveNotificationMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageConversionCDDriveNotification)
    CTarselMessageConversionCDDriveNotification(CTarselMessageConversionCDDriveNotificationMessageType type,
                                                std::wstring Drive);

    // Answers whatever the type.
    std::wstring GetDrive() const;

private:
    std::wstring m_Drive;
};
