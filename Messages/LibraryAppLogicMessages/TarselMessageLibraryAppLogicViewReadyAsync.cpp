/*
 * Lays out and builds a one-way message that reports a view together with its size. Both numbers
 * are given at construction and can only be read afterwards, through getters that do not depend on
 * the message type.
 */
#include "TarselMessageLibraryAppLogicViewReadyAsync.h"

#include "Messages/framework/MessageDefinition.h"

// The view and its size travel in every bag, and to the script side for type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicViewReadyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
        TSL_FIELD(ViewSize, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID, ViewSize),
    };
    // Without BagAnyType the row for type 1 would be the only statement of when the two numbers
    // travel.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicViewReadyAsync", fields, rows, BagAnyType};
};

// View and size are both long, so swapping the arguments would go unnoticed by the compiler.
CTarselMessageLibraryAppLogicViewReadyAsync::CTarselMessageLibraryAppLogicViewReadyAsync(
    CTarselMessageLibraryAppLogicViewReadyAsyncMessageType type, long ViewID, long ViewSize)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID), m_ViewSize(ViewSize)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicViewReadyAsync::GetViewID() const, ViewID)
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicViewReadyAsync::GetViewSize() const, ViewSize)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicViewReadyAsync, "{7D9C83D3-91B8-4561-875F-2E1E57CF0CDB}")
