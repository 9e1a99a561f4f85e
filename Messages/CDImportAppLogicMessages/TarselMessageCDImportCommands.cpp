/*
 * Describes a CD-import command whose single payload is the ID of the drive it is meant for.
 */
#include "TarselMessageCDImportCommands.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; only the row's types have a script object.
TSL_LAYOUT(CTarselMessageCDImportCommands)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3), DriveID),
    };
    // The last argument makes the bag independent of the rows, so dropping it would tie the drive
    // to the listed types.
    static constexpr MessageDescriptor descriptor{"CDImportCommands", fields, rows, BagAnyType};
};

CTarselMessageCDImportCommands::CTarselMessageCDImportCommands(CTarselMessageCDImportCommandsMessageType type,
                                                               long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// No type test is needed here, because all three types carry the drive.
TSL_PLAIN_GETTER(long CTarselMessageCDImportCommands::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportCommands, "{C6F20253-488D-4AB1-AD59-5BBB17515B0C}")
