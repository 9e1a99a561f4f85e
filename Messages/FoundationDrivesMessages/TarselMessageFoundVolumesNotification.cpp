/*
 * Defines the volume notice: a one-entry field table, one row shared by both types, a constructor
 * that stores type and volume, and a getter that reads the volume back.
 */
#include "TarselMessageFoundVolumesNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries the volume whatever the type; types 1 and 2 have a script object.
TSL_LAYOUT(CTarselMessageFoundVolumesNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(VolumeID, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), VolumeID),
    };
    static constexpr MessageDescriptor descriptor{"FoundVolumesNotification", fields, rows, BagAnyType};
};

CTarselMessageFoundVolumesNotification::CTarselMessageFoundVolumesNotification(
    CTarselMessageFoundVolumesNotificationMessageType type, long VolumeID)
    : Tarsel::CTarselMessageTypes(type), m_VolumeID(VolumeID)
{
}

// The plain getter matches BagAnyType above: the volume can be read without regard to the type.
TSL_PLAIN_GETTER(long CTarselMessageFoundVolumesNotification::GetVolumeID() const, VolumeID)

TSL_DEFINE_MESSAGE(CTarselMessageFoundVolumesNotification, "{D679BBDF-A6C3-4FED-A8A4-386B22500BEB}")
