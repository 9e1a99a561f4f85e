/*
 * Lays out and builds a one-way message that names one library object. The object number is set in
 * the constructor and read back through a getter; no method here changes it afterwards.
 */
#include "TarselMessageLibraryAppLogicUIInteractionAsync.h"

#include "Messages/framework/MessageDefinition.h"

// The object travels in every bag, and to the script side for type 1 only.
TSL_LAYOUT(CTarselMessageLibraryAppLogicUIInteractionAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectID),
    };
    // BagAnyType widens the bag beyond what the rows say; the row above still decides what the
    // script side gets.
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicUIInteractionAsync", fields, rows, BagAnyType};
};

CTarselMessageLibraryAppLogicUIInteractionAsync::CTarselMessageLibraryAppLogicUIInteractionAsync(
    CTarselMessageLibraryAppLogicUIInteractionAsyncMessageType type, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectID(ObjectID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageLibraryAppLogicUIInteractionAsync::GetObjectID() const, ObjectID)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicUIInteractionAsync, "{00BB911F-7F6D-47E3-9E9A-1677EEAB3FED}")
