/*
 * Builds the drive notice and describes its layout: the constructor stores the type and moves the
 * drive string in, and the plain getter hands that string back. One row covers all four types, so
 * the type alters only what the notice means, not what it carries.
 */
#include "TarselMessageConversionCDDriveNotification.h"

#include "Messages/framework/MessageDefinition.h"

// The bag carries Drive whatever the type; scripts know types 1 to 4.
TSL_LAYOUT(CTarselMessageConversionCDDriveNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Drive, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 4)), Drive),
    };
    static constexpr MessageDescriptor descriptor{"ConversionCDDriveNotification", fields, rows, BagAnyType};
};

CTarselMessageConversionCDDriveNotification::CTarselMessageConversionCDDriveNotification(
    CTarselMessageConversionCDDriveNotificationMessageType type, std::wstring Drive)
    : Tarsel::CTarselMessageTypes(type), m_Drive(std::move(Drive))
{
}

TSL_PLAIN_GETTER(std::wstring CTarselMessageConversionCDDriveNotification::GetDrive() const, Drive)

TSL_DEFINE_MESSAGE(CTarselMessageConversionCDDriveNotification, "{C26F7B2C-41B8-485A-B6ED-5E385F50154B}")
