// Hands the rights extension of the script layer one of six sets of
// initialization parameters, selected by the message type: a service and target
// node with a URL and transaction data (1), a URL and transaction data under a
// subtype (2), a service with source and target nodes under a subtype (3), an
// object GUID (4), an operation type with its subtypes (5), a device (6). The
// result answers with its result code and text alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names this type as a template argument before its definition
// appears further down.
class CTarselMessageMarlinNOXExtensionInitializerResult;

// Each parameter set has an enum type of its own, so the enumerator a caller passes selects the
// constructor at compile time. A bare long does not convert to any of these enums, which keeps a
// number computed at run time from reaching the wrong constructor unless the caller casts it.
class TSL_API CTarselMessageMarlinNOXExtensionInitializer
    : public Tarsel::CTarselMessageSync<CTarselMessageMarlinNOXExtensionInitializerResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageMarlinNOXExtensionInitializerMessageType : long { Type1 = 1 };
    // Kept apart from the enum of type 1 although it holds a single value: with 1 and 2 in one
    // enum, the compiler could no longer tie the subtype parameters to type 2.
    enum CTarselMessageMarlinNOXExtensionInitializerMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageMarlinNOXExtensionInitializerMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageMarlinNOXExtensionInitializerMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageMarlinNOXExtensionInitializerMisc5MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageMarlinNOXExtensionInitializer)
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMessageType type,
                                                std::wstring ServiceURN, std::wstring ToNodeType, std::wstring ToNodeID,
                                                std::wstring URL, std::wstring TransactionData);
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMisc1MessageType type,
                                                long SubType, std::wstring URL, std::wstring TransactionData);
    // Five strings stand side by side, so the compiler cannot catch a swapped pair. The service
    // comes first, then the source node, then the target node, and within each node the type
    // stands before the ID.
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMisc2MessageType type,
                                                long SubType, std::wstring ServiceURN, std::wstring FromNodeType,
                                                std::wstring FromNodeID, std::wstring ToNodeType,
                                                std::wstring ToNodeID);
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMisc3MessageType type,
                                                std::wstring ObjectGUID);
    // Type 5 has two constructors under the same enumerator, told apart by the number of
    // arguments. This one takes no list, which leaves the subtypes to PushOperationSubtype.
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType type,
                                                long OperationType);
    // The list is taken by value: a caller that is done with its vector can move it in, while one
    // that passes a named vector keeps its own copy.
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType type,
                                                long OperationType, std::vector<long> OperationSubtype);
    CTarselMessageMarlinNOXExtensionInitializer(CTarselMessageMarlinNOXExtensionInitializerMisc5MessageType type,
                                                std::wstring DeviceID, std::wstring DeviceType,
                                                std::wstring DeviceInfo);

    const std::wstring& GetWSDL() const;
    const std::wstring& GetNodeID() const;
    const std::wstring& GetURL() const;
    const std::wstring& GetObjectGUID() const;
    const std::wstring& GetTransactionData() const;
    long GetOperationType() const;
    long GetSubType() const;
    // The source node is a parameter of type 3 alone, whereas the target node and the service
    // below are parameters of both types 1 and 3.
    const std::wstring& GetFromNodeType() const;
    const std::wstring& GetFromNodeID() const;
    const std::wstring& GetToNodeType() const;
    const std::wstring& GetToNodeID() const;
    const std::wstring& GetServiceURN() const;
    const std::vector<long>& GetOperationSubtype() const;
    // Takes one subtype per call, so three subtypes need three calls, where the longer type 5
    // constructor takes them as one vector.
    void PushOperationSubtype(const long& OperationSubtype);
    const std::wstring& GetDeviceID() const;
    const std::wstring& GetDeviceType() const;
    const std::wstring& GetDeviceInfo() const;

private:
    std::wstring m_WSDL;
    std::wstring m_NodeID;
    std::wstring m_URL;
    std::wstring m_ObjectGUID;
    std::wstring m_TransactionData;
    // Starts at 0, as does the subtype below, so types that have no such parameter do not leave an
    // indeterminate value behind. A 0 read back therefore does not prove that a caller supplied
    // it.
    long m_OperationType = 0;
    long m_SubType = 0;
    std::wstring m_FromNodeType;
    std::wstring m_FromNodeID;
    std::wstring m_ToNodeType;
    std::wstring m_ToNodeID;
    std::wstring m_ServiceURN;
    std::vector<long> m_OperationSubtype;
    std::wstring m_DeviceID;
    std::wstring m_DeviceType;
    std::wstring m_DeviceInfo;
};

// Declares no fields of its own, yet stays a separate class because the request needs a distinct
// result type for its template argument and TSL_RESULT names the two together.
class TSL_API CTarselMessageMarlinNOXExtensionInitializerResult : public Tarsel::CTarselMessageResult,
                                                                  public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageMarlinNOXExtensionInitializerResult, CTarselMessageMarlinNOXExtensionInitializer)
};
