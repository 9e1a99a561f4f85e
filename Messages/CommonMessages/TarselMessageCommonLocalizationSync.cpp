/*
 * Describes a request that carries a symbol and a result that carries the localized text. Each has
 * one type and one field, and both layouts are marked BagAnyType. The request gets its string at
 * construction, while the result's string is set later through SetLocalized.
 */
#include "TarselMessageCommonLocalizationSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCommonLocalizationSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Symbol, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Symbol),
    };
    static constexpr MessageDescriptor descriptor{"CommonLocalizationSync", fields, rows, BagAnyType};
};

// Localized has number 10, as Symbol does in the request; field numbers need to differ only within
// one layout.
TSL_LAYOUT(CTarselMessageCommonLocalizationSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Localized, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Localized),
    };
    static constexpr MessageDescriptor descriptor{"CommonLocalizationSyncResultByType", fields, rows, BagAnyType};
};

CTarselMessageCommonLocalizationSync::CTarselMessageCommonLocalizationSync(
    CTarselMessageCommonLocalizationSyncMessageType type, std::wstring Symbol)
    : Tarsel::CTarselMessageTypes(type), m_Symbol(std::move(Symbol))
{
}

// The plain accessors, here and in the result, match BagAnyType: the single field does not depend
// on the type.
TSL_PLAIN_GETTER(std::wstring CTarselMessageCommonLocalizationSync::GetSymbol() const, Symbol)

TSL_DEFINE_REQUEST(CTarselMessageCommonLocalizationSync, "{69F0F4C3-AEDE-4E5E-B54A-2E867D411783}")

TSL_PLAIN_GETTER(std::wstring CTarselMessageCommonLocalizationSyncResult::GetLocalized() const, Localized)
TSL_PLAIN_SETTER(void CTarselMessageCommonLocalizationSyncResult::SetLocalized(std::wstring Localized), Localized)

TSL_DEFINE_MESSAGE(CTarselMessageCommonLocalizationSyncResult, "{21AFC5B8-8BBE-403A-BC3C-F035E5ABF955}")
