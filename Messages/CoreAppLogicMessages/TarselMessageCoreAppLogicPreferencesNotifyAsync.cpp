#include "TarselMessageCoreAppLogicPreferencesNotifyAsync.h"

#include "framework/Marshal.h"

CTarselMessageCoreAppLogicPreferencesNotifyAsync::CTarselMessageCoreAppLogicPreferencesNotifyAsync(
    CTarselMessageCoreAppLogicPreferencesNotifyAsyncMessageType type, std::wstring Name, std::wstring Value)
    : Tarsel::CTarselMessageTypes(type), m_Name(std::move(Name)), m_Value(std::move(Value))
{
}

std::wstring CTarselMessageCoreAppLogicPreferencesNotifyAsync::GetName() const { return m_Name; }
std::wstring CTarselMessageCoreAppLogicPreferencesNotifyAsync::GetValue() const { return m_Value; }

const Tarsel::MessageDescriptor& CTarselMessageCoreAppLogicPreferencesNotifyAsync::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(Name, 10),
        TSL_FIELD(Value, 11),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), Name, Value),
    };
    // The bag carries both texts whatever the type.
    static constexpr Tarsel::FieldList bag = TSL_FIELD_LIST(Name, Value);
    static constexpr Tarsel::MessageDescriptor descriptor{"CoreAppLogicPreferencesNotifyAsync", fields, rows, &bag};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCoreAppLogicPreferencesNotifyAsync, "{5F6A911E-C057-4F79-9965-A0C18D7B03CF}")
