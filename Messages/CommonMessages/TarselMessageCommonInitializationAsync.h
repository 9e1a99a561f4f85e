// Initialization notice: type 1 names a component by its identifier; types 2 to 7
// carry nothing.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declares a notice whose two enums split the types by payload, so type 1 cannot be built without
// a string and the others cannot be given one.
class TSL_API CTarselMessageCommonInitializationAsync : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCommonInitializationAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageCommonInitializationAsyncMisc1MessageType : long {
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5,
        Type6 = 6,
        Type7 = 7
    };

    TSL_MESSAGE(CTarselMessageCommonInitializationAsync)
    CTarselMessageCommonInitializationAsync(CTarselMessageCommonInitializationAsyncMessageType type, std::wstring TCID);
    // Explicit, so a bare enum value does not turn into a message by itself.
    explicit CTarselMessageCommonInitializationAsync(CTarselMessageCommonInitializationAsyncMisc1MessageType type);

    std::wstring GetTCID() const;

private:
    // Stays empty for types 2 to 7, whose constructor does not set it.
    std::wstring m_TCID;
};
