/*
 * Defines a one-way notice whose whole content is one path, set at construction and read with
 * GetPath.
 */
#include "TarselMessagePDAppLogicDeviceInformationNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicDeviceInformationNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Path, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Path),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicDeviceInformationNotify", fields, rows, BagAnyType};
};

// The path is stored as given: it is neither checked nor normalized here, so an empty or relative
// one reaches the receiver unchanged.
CTarselMessagePDAppLogicDeviceInformationNotify::CTarselMessagePDAppLogicDeviceInformationNotify(
    CTarselMessagePDAppLogicDeviceInformationNotifyMessageType type, std::wstring Path)
    : Tarsel::CTarselMessageTypes(type), m_Path(std::move(Path))
{
}

TSL_PLAIN_GETTER(const std::wstring CTarselMessagePDAppLogicDeviceInformationNotify::GetPath() const, Path)

TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicDeviceInformationNotify, "{BCFA0E25-C89E-47F5-AD21-389B1E97DCA9}")
