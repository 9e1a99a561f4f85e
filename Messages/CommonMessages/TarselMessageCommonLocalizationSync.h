// Localization: asks for the localized text of a symbol; the result answers with it.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declares a request and result pair for looking up one symbol per message. The caller builds the
// request with the symbol, and whoever answers stores the text in the result, from which the
// caller reads it.
class CTarselMessageCommonLocalizationSyncResult;

class TSL_API CTarselMessageCommonLocalizationSync
    : public Tarsel::CTarselMessageSync<CTarselMessageCommonLocalizationSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCommonLocalizationSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageCommonLocalizationSync)
    CTarselMessageCommonLocalizationSync(CTarselMessageCommonLocalizationSyncMessageType type, std::wstring Symbol);

    std::wstring GetSymbol() const;

private:
    std::wstring m_Symbol;
};

class TSL_API CTarselMessageCommonLocalizationSyncResult : public Tarsel::CTarselMessageResult,
                                                           public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCommonLocalizationSyncResult, CTarselMessageCommonLocalizationSync)

    std::wstring GetLocalized() const;
    // Takes the string by value, so the caller's own string is left as it was unless it is moved
    // in.
    void SetLocalized(std::wstring Localized);

private:
    // Empty until SetLocalized is called, so an empty text does not show whether an answer was
    // set.
    std::wstring m_Localized;
};
