/*
 * Carries a device's Marlin registration in one of three shapes. Type 1 holds the device's state
 * and XML, type 2 holds three groups of connection values (Oct, Node and Link), and type 3 holds
 * the Link group alone. All three begin with the device's id and type. The enum given to the
 * constructor picks the shape, and the row for that type must list the same fields the constructor
 * stores.
 */
#include "TarselMessageDeviceMarlinRegistration.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageDeviceMarlinRegistration)
{
    // The ids read across, not down, and run without a gap from 10 to 30. The Oct group has 14 to
    // 18, Node 19 to 23 and Link 24 to 30; Link is longer by two because it adds LinkFromNode and
    // LinkToNode.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),     TSL_FIELD(DeviceType, 11),   TSL_FIELD(DeviceState, 12),
        TSL_FIELD(StateXml, 13),     TSL_FIELD(OctHost, 14),      TSL_FIELD(OctPort, 15),
        TSL_FIELD(OctRequest, 16),   TSL_FIELD(OctAction, 17),    TSL_FIELD(OctBusToken, 18),
        TSL_FIELD(NodeHost, 19),     TSL_FIELD(NodePort, 20),     TSL_FIELD(NodeRequest, 21),
        TSL_FIELD(NodeAction, 22),   TSL_FIELD(NodeBusToken, 23), TSL_FIELD(LinkHost, 24),
        TSL_FIELD(LinkPort, 25),     TSL_FIELD(LinkRequest, 26),  TSL_FIELD(LinkAction, 27),
        TSL_FIELD(LinkBusToken, 28), TSL_FIELD(LinkFromNode, 29), TSL_FIELD(LinkToNode, 30),
    };
    // Type 2 lists 19 of the 21 fields: the device pair, five Oct, five Node and seven Link
    // fields, leaving out only DeviceState and StateXml. Type 3 repeats the device pair and the
    // same seven Link fields, nine in all, so a new Link field belongs in both rows.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), DeviceID, DeviceType, DeviceState, StateXml),
        TSL_ROW((2),
                DeviceID,
                DeviceType,
                OctHost,
                OctPort,
                OctRequest,
                OctAction,
                OctBusToken,
                NodeHost,
                NodePort,
                NodeRequest,
                NodeAction,
                NodeBusToken,
                LinkHost,
                LinkPort,
                LinkRequest,
                LinkAction,
                LinkBusToken,
                LinkFromNode,
                LinkToNode),
        TSL_ROW((3),
                DeviceID,
                DeviceType,
                LinkHost,
                LinkPort,
                LinkRequest,
                LinkAction,
                LinkBusToken,
                LinkFromNode,
                LinkToNode),
    };
    static constexpr MessageDescriptor descriptor{"DeviceMarlinRegistration", fields, rows};
};

using DeviceMarlinRegistration = CTarselMessageDeviceMarlinRegistration;

// The alias shortens only the qualifier in front of the colons; the constructor itself still has
// to be written with the class's real name. This overload is for type 1 and leaves the Oct, Node
// and Link members unset by the caller.
DeviceMarlinRegistration::CTarselMessageDeviceMarlinRegistration(CTarselMessageDeviceMarlinRegistrationMessageType type,
                                                                 std::wstring DeviceID, std::wstring DeviceType,
                                                                 long DeviceState, std::wstring StateXml)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_DeviceState(DeviceState), m_StateXml(std::move(StateXml))
{
}

// Arguments go group by group, Oct, Node, then Link, each in the order host, port, request,
// action, bus token, with the two node names last. Most are strings, so a swap of neighbours such
// as OctRequest and OctAction compiles unnoticed. Members are initialized in the order the class
// declares them, whatever the order here; that does no harm, because each one draws on its own
// parameter only.
DeviceMarlinRegistration::CTarselMessageDeviceMarlinRegistration(
    CTarselMessageDeviceMarlinRegistrationMisc1MessageType type, std::wstring DeviceID, std::wstring DeviceType,
    std::wstring OctHost, long OctPort, std::wstring OctRequest, std::wstring OctAction, std::wstring OctBusToken,
    std::wstring NodeHost, long NodePort, std::wstring NodeRequest, std::wstring NodeAction, std::wstring NodeBusToken,
    std::wstring LinkHost, long LinkPort, std::wstring LinkRequest, std::wstring LinkAction, std::wstring LinkBusToken,
    std::wstring LinkFromNode, std::wstring LinkToNode)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_OctHost(std::move(OctHost)), m_OctPort(OctPort), m_OctRequest(std::move(OctRequest)),
      m_OctAction(std::move(OctAction)), m_OctBusToken(std::move(OctBusToken)), m_NodeHost(std::move(NodeHost)),
      m_NodePort(NodePort), m_NodeRequest(std::move(NodeRequest)), m_NodeAction(std::move(NodeAction)),
      m_NodeBusToken(std::move(NodeBusToken)), m_LinkHost(std::move(LinkHost)), m_LinkPort(LinkPort),
      m_LinkRequest(std::move(LinkRequest)), m_LinkAction(std::move(LinkAction)),
      m_LinkBusToken(std::move(LinkBusToken)), m_LinkFromNode(std::move(LinkFromNode)),
      m_LinkToNode(std::move(LinkToNode))
{
}

// Takes the Link group in the same order as the type 2 constructor, so the same run of arguments
// fits both. The Oct and Node members are not set here, and the row for type 3 does not list them.
DeviceMarlinRegistration::CTarselMessageDeviceMarlinRegistration(
    CTarselMessageDeviceMarlinRegistrationMisc2MessageType type, std::wstring DeviceID, std::wstring DeviceType,
    std::wstring LinkHost, long LinkPort, std::wstring LinkRequest, std::wstring LinkAction, std::wstring LinkBusToken,
    std::wstring LinkFromNode, std::wstring LinkToNode)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_LinkHost(std::move(LinkHost)), m_LinkPort(LinkPort), m_LinkRequest(std::move(LinkRequest)),
      m_LinkAction(std::move(LinkAction)), m_LinkBusToken(std::move(LinkBusToken)),
      m_LinkFromNode(std::move(LinkFromNode)), m_LinkToNode(std::move(LinkToNode))
{
}

// DeviceID and DeviceType stand in all three rows and use TSL_PLAIN_GETTER. The rest are absent
// from at least one type and use TSL_GETTER: OctHost belongs to type 2 alone, LinkHost to types 2
// and 3. Follow the same split when adding a field.
TSL_PLAIN_GETTER(const std::wstring DeviceMarlinRegistration::GetDeviceID() const, DeviceID)
TSL_PLAIN_GETTER(const std::wstring DeviceMarlinRegistration::GetDeviceType() const, DeviceType)
TSL_GETTER(const long DeviceMarlinRegistration::GetDeviceState() const, DeviceState)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetStateXml() const, StateXml)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetOctHost() const, OctHost)
TSL_GETTER(const long DeviceMarlinRegistration::GetOctPort() const, OctPort)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetOctRequest() const, OctRequest)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetOctAction() const, OctAction)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetOctBusToken() const, OctBusToken)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetNodeHost() const, NodeHost)
TSL_GETTER(const long DeviceMarlinRegistration::GetNodePort() const, NodePort)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetNodeRequest() const, NodeRequest)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetNodeAction() const, NodeAction)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetNodeBusToken() const, NodeBusToken)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetLinkHost() const, LinkHost)
TSL_GETTER(const long DeviceMarlinRegistration::GetLinkPort() const, LinkPort)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetLinkRequest() const, LinkRequest)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetLinkAction() const, LinkAction)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetLinkBusToken() const, LinkBusToken)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetLinkFromNode() const, LinkFromNode)
TSL_GETTER(const std::wstring DeviceMarlinRegistration::GetLinkToNode() const, LinkToNode)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceMarlinRegistration, "{DFA8EEFF-A2A9-4325-84CD-FA50C586ED7D}")
