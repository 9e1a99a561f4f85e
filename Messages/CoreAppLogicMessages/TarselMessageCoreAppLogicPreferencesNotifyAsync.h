// Preference notice: reports a preference by name and value.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Carries a name and a value in a notice that has no paired result class. The constructor fills
// both strings, and the class declares getters but no setters of its own.
class TSL_API CTarselMessageCoreAppLogicPreferencesNotifyAsync : public Tarsel::CTarselMessageAsync,
                                                                 public Tarsel::CTarselMessageTypes {
public:
    // The value is the type number in the layout's single row, so a new type needs a row there
    // too.
    enum CTarselMessageCoreAppLogicPreferencesNotifyAsyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageCoreAppLogicPreferencesNotifyAsync)
    CTarselMessageCoreAppLogicPreferencesNotifyAsync(CTarselMessageCoreAppLogicPreferencesNotifyAsyncMessageType type,
                                                     std::wstring Name, std::wstring Value);

    std::wstring GetName() const;
    std::wstring GetValue() const;

private:
    std::wstring m_Name;
    std::wstring m_Value;
};
