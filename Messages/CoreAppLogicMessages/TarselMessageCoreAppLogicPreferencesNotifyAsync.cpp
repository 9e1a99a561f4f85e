/*
 * Binds the preference notice's two strings to their message keys and to its single type, then
 * defines the constructor and the read accessors. The layout, the constructor and the header's
 * enum have to agree on type 1 and on both fields.
 */
#include "TarselMessageCoreAppLogicPreferencesNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCoreAppLogicPreferencesNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Name, 10),
        TSL_FIELD(Value, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Name, Value),
    };
    static constexpr MessageDescriptor descriptor{"CoreAppLogicPreferencesNotifyAsync", fields, rows, BagAnyType};
};

// Both strings arrive by value and are moved into the members, so a caller that passes a temporary
// avoids a string copy.
CTarselMessageCoreAppLogicPreferencesNotifyAsync::CTarselMessageCoreAppLogicPreferencesNotifyAsync(
    CTarselMessageCoreAppLogicPreferencesNotifyAsyncMessageType type, std::wstring Name, std::wstring Value)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_Value(std::move(Value))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageCoreAppLogicPreferencesNotifyAsync::GetName() const, Name)
TSL_PLAIN_GETTER(std::wstring CTarselMessageCoreAppLogicPreferencesNotifyAsync::GetValue() const, Value)

TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicPreferencesNotifyAsync, "{5F6A911E-C057-4F79-9965-A0C18D7B03CF}")
