/*
 * Describes a notice in which only type 1 has a field, with one constructor for that type and one
 * for the rest.
 */
#include "TarselMessageCommonInitializationAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCommonInitializationAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TCID, 10),
    };
    // TSL_TYPES(2, 7) stands for the whole range 2 to 7; a bare (2, 7) would list just those two
    // types.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TCID),
        TSL_ROW((TSL_TYPES(2, 7))),
    };
    static constexpr MessageDescriptor descriptor{"CommonInitializationAsync", fields, rows};
};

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

// Uses the getter tied to the type, since only type 1 has this field.
TSL_GETTER(std::wstring CTarselMessageCommonInitializationAsync::GetTCID() const, TCID)

TSL_DEFINE_MESSAGE(CTarselMessageCommonInitializationAsync, "{253334A9-0EA9-4775-8F8A-88AE70987602}")
