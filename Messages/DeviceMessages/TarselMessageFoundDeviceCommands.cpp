/*
 * Defines a one-way command that has three types, all carrying just the id of the device
 * concerned.
 */
#include "TarselMessageFoundDeviceCommands.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundDeviceCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
    };
    // One row serves all three types because their contents are the same; the type alone tells the
    // receiver which command is meant.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3), DeviceID),
    };
    static constexpr MessageDescriptor descriptor{"FoundDeviceCommands", fields, rows, BagAnyType};
};

CTarselMessageFoundDeviceCommands::CTarselMessageFoundDeviceCommands(CTarselMessageFoundDeviceCommandsMessageType type,
                                                                     long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundDeviceCommands::GetDeviceID() const, DeviceID)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDeviceCommands, "{8692F3C2-0F8B-4B76-828B-9BB310484E1C}")
