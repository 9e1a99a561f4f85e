/*
 * Defines a licence status notice in two shapes: a bare one whose meaning lies in its type, and
 * one that adds a content id and a status. The enum passed in selects the constructor, which must
 * match the row for that type.
 */
#include "TarselMessageEmdContentLicenseStatusNotification.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdContentLicenseStatusNotification)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ContentId, 10),
        TSL_FIELD(Status, 11),
    };
    // Type 2 stands apart from its neighbours: 1 and 3 share the empty row, so ContentId and
    // Status stay 0 for them.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3)),
        TSL_ROW((2), ContentId, Status),
    };
    static constexpr MessageDescriptor descriptor{"EmdContentLicenseStatusNotification", fields, rows};
};

CTarselMessageEmdContentLicenseStatusNotification::CTarselMessageEmdContentLicenseStatusNotification(
    CTarselMessageEmdContentLicenseStatusNotificationMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageEmdContentLicenseStatusNotification::CTarselMessageEmdContentLicenseStatusNotification(
    CTarselMessageEmdContentLicenseStatusNotificationMisc1MessageType type, long ContentId, long Status)
    : Tarsel::CTarselMessageTypes(type), m_ContentId(ContentId), m_Status(Status)
{
}

TSL_GETTER(long CTarselMessageEmdContentLicenseStatusNotification::GetContentId() const, ContentId)
TSL_GETTER(long CTarselMessageEmdContentLicenseStatusNotification::GetStatus() const, Status)

TSL_DEFINE_MESSAGE(CTarselMessageEmdContentLicenseStatusNotification, "{A7471ACD-EE6D-4CF5-BFDF-32BF7DB60E1E}")
