/*
 * Defines a notice with a single type and a single field, the file path, which its constructor
 * moves into the member.
 */
#include "TarselMessageEmdContentLicense.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdContentLicense)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(FilePath, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), FilePath),
    };
    static constexpr MessageDescriptor descriptor{"EmdContentLicense", fields, rows, BagAnyType};
};

CTarselMessageEmdContentLicense::CTarselMessageEmdContentLicense(CTarselMessageEmdContentLicenseMessageType type,
                                                                 std::wstring FilePath)
    : Tarsel::CTarselMessageTypes(type), m_FilePath(std::move(FilePath))
{
}

// The one row carries FilePath, so there is no type for which the path would be absent, and the
// plain getter is used.
TSL_PLAIN_GETTER(std::wstring CTarselMessageEmdContentLicense::GetFilePath() const, FilePath)

TSL_DEFINE_MESSAGE(CTarselMessageEmdContentLicense, "{BB73C5AB-F5C7-422D-AF42-A562020E23F6}")
