/*
 * Defines a one-way message that passes an application id, an application name and a plug-in
 * location. All three values are given to the single constructor shown here, and the class has
 * getters but no setters for them. The layout lists the three fields under the only type, 1.
 */
#include "TarselMessageFoundDeviceInitialize.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundDeviceInitialize)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ApplicationID, 10),
        TSL_FIELD(ApplicationName, 11),
        TSL_FIELD(PluginLocation, 12),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ApplicationID, ApplicationName, PluginLocation),
    };
    static constexpr MessageDescriptor descriptor{"FoundDeviceInitialize", fields, rows, BagAnyType};
};

// The strings are taken by value and moved into the members, so each is copied at most once on its
// way in.
CTarselMessageFoundDeviceInitialize::CTarselMessageFoundDeviceInitialize(
    CTarselMessageFoundDeviceInitializeMessageType type, long ApplicationID, std::wstring ApplicationName,
    std::wstring PluginLocation)
    : Tarsel::CTarselMessageTypes(type), m_ApplicationID(ApplicationID), m_ApplicationName(std::move(ApplicationName)),
      m_PluginLocation(std::move(PluginLocation))
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundDeviceInitialize::GetApplicationID() const, ApplicationID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundDeviceInitialize::GetApplicationName() const, ApplicationName)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundDeviceInitialize::GetPluginLocation() const, PluginLocation)

TSL_DEFINE_MESSAGE(CTarselMessageFoundDeviceInitialize, "{C80CACC8-B35B-44C8-A1E1-6CDC2A700F11}")
