#include "TarselMessageCommonInitializationAsync.h"

#include "framework/Marshal.h"

CTarselMessageCommonInitializationAsync::CTarselMessageCommonInitializationAsync(
    CTarselMessageCommonInitializationAsyncMessageType type, std::wstring TCID)
    : Tarsel::CTarselMessageTypes(type), m_TCID(std::move(TCID))
{
}

CTarselMessageCommonInitializationAsync::CTarselMessageCommonInitializationAsync(
    CTarselMessageCommonInitializationAsyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

TSL_GETTER(std::wstring CTarselMessageCommonInitializationAsync::GetTCID() const, TCID)

const Tarsel::MessageDescriptor& CTarselMessageCommonInitializationAsync::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(TCID, 10),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), TCID),
        TSL_ROW((TSL_TYPES(2, 7))),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"CommonInitializationAsync", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageCommonInitializationAsync, "{253334A9-0EA9-4775-8F8A-88AE70987602}")
