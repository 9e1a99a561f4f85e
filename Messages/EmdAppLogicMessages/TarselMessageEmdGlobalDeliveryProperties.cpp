/*
 * Describes and builds the request that reads or hands over settings of the delivery component as
 * a whole, and the result that answers it. Types 1 and 2 ask for the number of groups and for the
 * groups themselves. Path and Proxy each have a pair of types: the lower number sends the value,
 * the higher one gets it back. A field is therefore in the request or in the result for a given
 * type, but never in both.
 */
#include "TarselMessageEmdGlobalDeliveryProperties.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageEmdGlobalDeliveryProperties)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Path, 10),
        TSL_FIELD(Proxy, 11),
    };
    // Types 1, 2, 4 and 6 only ask, so they send no fields; 3 and 5 bring the new value with them.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 4, 6)),
        TSL_ROW((3), Path),
        TSL_ROW((5), Proxy),
    };
    static constexpr MessageDescriptor descriptor{"EmdGlobalDeliveryProperties", fields, rows};
};

TSL_LAYOUT(CTarselMessageEmdGlobalDeliveryPropertiesResult)
{
    // Path and Proxy are 12 and 13 here but 10 and 11 in the request, because the group fields
    // come first in this table.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumGroups, 10),
        TSL_FIELD(Groups, 11),
        TSL_FIELD(Path, 12),
        TSL_FIELD(Proxy, 13),
    };
    // Mirrors the request's rows: 3 and 5, which sent a value, get an empty row, and the four
    // asking types each get one field. For the path, type 3 sends Path and has no field in its
    // answer; type 4 sends none and receives Path.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumGroups),
        TSL_ROW((2), Groups),
        TSL_ROW((3, 5)),
        TSL_ROW((4), Path),
        TSL_ROW((6), Proxy),
    };
    static constexpr MessageDescriptor descriptor{"EmdGlobalDeliveryPropertiesResultByType", fields, rows};
};

CTarselMessageEmdGlobalDeliveryProperties::CTarselMessageEmdGlobalDeliveryProperties(
    CTarselMessageEmdGlobalDeliveryPropertiesMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Differs from the next constructor only in the enum, as both take one wide string; the enumerator
// alone decides whether the text ends up in m_Path or in m_Proxy.
CTarselMessageEmdGlobalDeliveryProperties::CTarselMessageEmdGlobalDeliveryProperties(
    CTarselMessageEmdGlobalDeliveryPropertiesMisc1MessageType type, std::wstring Path)
    : Tarsel::CTarselMessageTypes(type), m_Path(std::move(Path))
{
}

CTarselMessageEmdGlobalDeliveryProperties::CTarselMessageEmdGlobalDeliveryProperties(
    CTarselMessageEmdGlobalDeliveryPropertiesMisc2MessageType type, std::wstring Proxy)
    : Tarsel::CTarselMessageTypes(type), m_Proxy(std::move(Proxy))
{
}

// Path is listed for type 3 and Proxy for type 5, so at most one of the two has a meaning in any
// request.
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryProperties::GetPath() const, Path)
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryProperties::GetProxy() const, Proxy)

TSL_DEFINE_REQUEST(CTarselMessageEmdGlobalDeliveryProperties, "{EF1B7E09-AE6C-4D54-9308-8687C19B2581}")

TSL_GETTER(long CTarselMessageEmdGlobalDeliveryPropertiesResult::GetNumGroups() const, NumGroups)
TSL_SETTER(void CTarselMessageEmdGlobalDeliveryPropertiesResult::SetNumGroups(long NumGroups), NumGroups)
TSL_GETTER(const std::vector<long>& CTarselMessageEmdGlobalDeliveryPropertiesResult::GetGroups() const, Groups)
TSL_SETTER(void CTarselMessageEmdGlobalDeliveryPropertiesResult::SetGroups(const std::vector<long>& Groups), Groups)
TSL_PUSHER(void CTarselMessageEmdGlobalDeliveryPropertiesResult::PushGroups(const long& Group), Groups, Group)
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryPropertiesResult::GetPath() const, Path)
TSL_SETTER(void CTarselMessageEmdGlobalDeliveryPropertiesResult::SetPath(std::wstring Path), Path)
TSL_GETTER(std::wstring CTarselMessageEmdGlobalDeliveryPropertiesResult::GetProxy() const, Proxy)
TSL_SETTER(void CTarselMessageEmdGlobalDeliveryPropertiesResult::SetProxy(std::wstring Proxy), Proxy)

TSL_DEFINE_MESSAGE(CTarselMessageEmdGlobalDeliveryPropertiesResult, "{5343CE53-A098-487B-A0CA-6EE2A3FF5E11}")
