// Marlin registration of a portable device: its state, or the endpoint sets
// (Oct, Node, Link) that registration uses, carried as the sender gives them.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Three message shapes share this class, and the enum type of the first constructor argument picks
// one at compile time. The members are the union of the fields of all shapes, so a getter has a
// sender's value to give only when the constructor used takes that field.
class TSL_API CTarselMessageDeviceMarlinRegistration : public Tarsel::CTarselMessageAsync,
                                                       public Tarsel::CTarselMessageTypes {
public:
    // Each constructor signature has an enum of its own. A plain integer does not convert to an
    // enum, so type 1 cannot be combined with the arguments of type 2 without a cast. The
    // enumerators are unscoped and land in the class scope, so their names must differ across all
    // three enums.
    enum CTarselMessageDeviceMarlinRegistrationMessageType : long { Type1 = 1 };
    enum CTarselMessageDeviceMarlinRegistrationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageDeviceMarlinRegistrationMisc2MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageDeviceMarlinRegistration)
    CTarselMessageDeviceMarlinRegistration(CTarselMessageDeviceMarlinRegistrationMessageType type,
                                           std::wstring DeviceID, std::wstring DeviceType, long DeviceState,
                                           std::wstring StateXml);
    // Type 2 takes the sets in the order Oct, Node, Link, each as host, port, request, action and
    // bus token; Link then adds its from-node and to-node. Neighbouring strings have the same
    // type, so the compiler accepts two that are swapped.
    CTarselMessageDeviceMarlinRegistration(CTarselMessageDeviceMarlinRegistrationMisc1MessageType type,
                                           std::wstring DeviceID, std::wstring DeviceType, std::wstring OctHost,
                                           long OctPort, std::wstring OctRequest, std::wstring OctAction,
                                           std::wstring OctBusToken, std::wstring NodeHost, long NodePort,
                                           std::wstring NodeRequest, std::wstring NodeAction, std::wstring NodeBusToken,
                                           std::wstring LinkHost, long LinkPort, std::wstring LinkRequest,
                                           std::wstring LinkAction, std::wstring LinkBusToken,
                                           std::wstring LinkFromNode, std::wstring LinkToNode);
    // Type 3 takes the Link set alone, in the same order as type 2, so LinkHost follows directly
    // on DeviceType.
    CTarselMessageDeviceMarlinRegistration(CTarselMessageDeviceMarlinRegistrationMisc2MessageType type,
                                           std::wstring DeviceID, std::wstring DeviceType, std::wstring LinkHost,
                                           long LinkPort, std::wstring LinkRequest, std::wstring LinkAction,
                                           std::wstring LinkBusToken, std::wstring LinkFromNode,
                                           std::wstring LinkToNode);

    // The device is identified by a string here, while the media and playlist messages use a long.
    // The string getters return by value, so a result stays valid after the message is gone.
    const std::wstring GetDeviceID() const;
    const std::wstring GetDeviceType() const;
    const long GetDeviceState() const;
    const std::wstring GetStateXml() const;
    // Oct and Node values come in through the type 2 constructor only, Link values through those
    // of types 2 and 3.
    const std::wstring GetOctHost() const;
    const long GetOctPort() const;
    const std::wstring GetOctRequest() const;
    const std::wstring GetOctAction() const;
    const std::wstring GetOctBusToken() const;
    const std::wstring GetNodeHost() const;
    const long GetNodePort() const;
    const std::wstring GetNodeRequest() const;
    const std::wstring GetNodeAction() const;
    const std::wstring GetNodeBusToken() const;
    const std::wstring GetLinkHost() const;
    const long GetLinkPort() const;
    const std::wstring GetLinkRequest() const;
    const std::wstring GetLinkAction() const;
    const std::wstring GetLinkBusToken() const;
    const std::wstring GetLinkFromNode() const;
    const std::wstring GetLinkToNode() const;

private:
    std::wstring m_DeviceID;
    std::wstring m_DeviceType;
    // The long members need initialisers: unlike a wstring, which starts empty, a long that no
    // constructor sets would hold an indeterminate value.
    long m_DeviceState = 0;
    std::wstring m_StateXml;
    std::wstring m_OctHost;
    long m_OctPort = 0;
    std::wstring m_OctRequest;
    std::wstring m_OctAction;
    std::wstring m_OctBusToken;
    std::wstring m_NodeHost;
    long m_NodePort = 0;
    std::wstring m_NodeRequest;
    std::wstring m_NodeAction;
    std::wstring m_NodeBusToken;
    std::wstring m_LinkHost;
    long m_LinkPort = 0;
    std::wstring m_LinkRequest;
    std::wstring m_LinkAction;
    std::wstring m_LinkBusToken;
    std::wstring m_LinkFromNode;
    std::wstring m_LinkToNode;
};
