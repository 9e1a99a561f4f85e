/*
 * Defines a one-way message that carries a view ID under either of its two types; the sender sets
 * it in the constructor and the receiver reads it with GetViewID.
 */
#include "TarselMessagePlayLogicSetActiveViewsAsync.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the view whatever the type; the script side knows types 1 and 2.
TSL_LAYOUT(CTarselMessagePlayLogicSetActiveViewsAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    // Both types share one row and one constructor, so only the type value itself tells them
    // apart.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), ViewID),
    };
    static constexpr MessageDescriptor descriptor{"PlayLogicSetActiveViewsAsync", fields, rows, BagAnyType};
};

CTarselMessagePlayLogicSetActiveViewsAsync::CTarselMessagePlayLogicSetActiveViewsAsync(
    CTarselMessagePlayLogicSetActiveViewsAsyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

TSL_PLAIN_GETTER(long CTarselMessagePlayLogicSetActiveViewsAsync::GetViewID() const, ViewID)

TSL_DEFINE_MESSAGE(CTarselMessagePlayLogicSetActiveViewsAsync, "{3924A87E-B1A9-44E5-985D-685DA5E7274A}")
