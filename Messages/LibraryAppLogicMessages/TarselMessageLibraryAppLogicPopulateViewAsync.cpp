/*
 * Describes an asynchronous request that carries one view identifier from its constructor to its
 * getter, with no result class to answer it.
 */
#include "TarselMessageLibraryAppLogicPopulateViewAsync.h"

#include "Messages/framework/MessageDefinition.h"

// The view travels in every bag, and to the script side for type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicPopulateViewAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ViewID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ViewID),
    };
    // BagAnyType is what separates the two paths: the bag takes ViewID whatever the type, while
    // the row above still limits the script side.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicPopulateViewAsync", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicPopulateViewAsync::CTarselMessageLibraryAppLogicPopulateViewAsync(
    CTarselMessageLibraryAppLogicPopulateViewAsyncMessageType type, long ViewID)
    : Tarsel::CTarselMessageTypes(type), m_ViewID(ViewID)
{
}

// The plain getter suits a field that is not tied to a type in the bag.
TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicPopulateViewAsync::GetViewID() const, ViewID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicPopulateViewAsync, "{86986203-7836-4B1B-83A8-81557025F4A8}")
