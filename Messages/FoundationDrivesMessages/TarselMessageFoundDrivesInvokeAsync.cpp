/*
 * Defines a one-way drive message whose single field, the drive identifier, travels under key 10.
 */
#include "TarselMessageFoundDrivesInvokeAsync.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the drive whatever the type; only type 1 has a script object.
TSL_LAYOUT(CTarselMessageFoundDrivesInvokeAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DriveID),
    };
    static constexpr MessageDescriptor descriptor{"FoundDrivesInvokeAsync", fields, rows, BagAnyType};
};

// The type parameter is the message's own enum, so a bare number does not compile and Type1 is the
// named choice.
CTarselMessageFoundDrivesInvokeAsync::CTarselMessageFoundDrivesInvokeAsync(
    CTarselMessageFoundDrivesInvokeAsyncMessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundDrivesInvokeAsync::GetDriveID() const, DriveID)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDrivesInvokeAsync, "{E1F8F630-BE5A-4922-9BC9-A7711A7A3BD0}")
