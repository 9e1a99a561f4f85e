/*
 * Lays out and builds a request with six types, each with its own set of fields, and a result that
 * has no fields of its own. One class holds the fields of all six types, and the row for a type
 * says which of them count. The enum passed to a constructor selects the overload, which sets just
 * the members of its row and leaves the others at their defaults. Most fields are fixed at
 * construction; the list of operation subtypes can also grow by pushing.
 */
#include "TarselMessageMarlinNOXExtensionInitializer.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageMarlinNOXExtensionInitializer)
{
    // WSDL and NodeID are entered as copy only and stand in no row below, so they belong to none
    // of the six types. The other fields each appear in at least one row.
    static constexpr FieldDesc fields[] = {
        TSL_COPY_ONLY(WSDL, 10),
        TSL_COPY_ONLY(NodeID, 11),
        TSL_FIELD(URL, 12),
        TSL_FIELD(ObjectGUID, 13),
        TSL_FIELD(TransactionData, 14),
        TSL_FIELD(OperationType, 15),
        TSL_FIELD(SubType, 16),
        TSL_FIELD(FromNodeType, 17),
        TSL_FIELD(FromNodeID, 18),
        TSL_FIELD(ToNodeType, 19),
        TSL_FIELD(ToNodeID, 20),
        TSL_FIELD(ServiceURN, 21),
        TSL_FIELD(OperationSubtype, 22),
        TSL_FIELD(DeviceID, 23),
        TSL_FIELD(DeviceType, 24),
        TSL_FIELD(DeviceInfo, 25),
    };
    // Fields follow the order of the constructor parameters, not that of their numbers: the type 1
    // row begins with ServiceURN, number 21, and ends with TransactionData, number 14. Some fields
    // serve several types, such as URL for types 1 and 2 or ToNodeID for types 1 and 3, so a
    // change to one of them touches more than one kind of message.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ServiceURN, ToNodeType, ToNodeID, URL, TransactionData),
        TSL_ROW((2), SubType, URL, TransactionData),
        TSL_ROW((3), SubType, ServiceURN, FromNodeType, FromNodeID, ToNodeType, ToNodeID),
        TSL_ROW((4), ObjectGUID),
        TSL_ROW((5), OperationType, OperationSubtype),
        TSL_ROW((6), DeviceID, DeviceType, DeviceInfo),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionInitializer", fields, rows};
};

TSL_LAYOUT(CTarselMessageMarlinNOXExtensionInitializerResult)
{
    // The row is written with its two ends, 1 and 6, the numbers of the first and last row of the
    // request. A seventh request type would have to be covered here too.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 6))),
    };
    static constexpr MessageDescriptor descriptor{"MarlinNOXExtensionInitializerResultByType", rows};
};

// Sets the five fields of the type 1 row. All are strings, so only their order tells them apart
// and a swapped pair compiles. The order of the initialisers differs from that of the parameters,
// which does no harm because each member reads only its own parameter.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMessageType type, std::wstring ServiceURN, std::wstring ToNodeType,
    std::wstring ToNodeID, std::wstring URL, std::wstring TransactionData)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL)), m_TransactionData(std::move(TransactionData)),
      m_ToNodeType(std::move(ToNodeType)), m_ToNodeID(std::move(ToNodeID)), m_ServiceURN(std::move(ServiceURN))
{
}

// Matches the type 2 row. URL and TransactionData are the members type 1 uses as well, but here
// they come with a numeric SubType in place of service and node.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMisc1MessageType type, long SubType, std::wstring URL,
    std::wstring TransactionData)
    : Tarsel::CTarselMessageTypes(type), m_URL(std::move(URL)), m_TransactionData(std::move(TransactionData)),
      m_SubType(SubType)
{
}

// Matches the type 3 row and names both ends, from-node and to-node. Each is a pair of type and
// identifier, in that order; the four strings are easily confused, as the compiler cannot tell
// them apart.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMisc2MessageType type, long SubType, std::wstring ServiceURN,
    std::wstring FromNodeType, std::wstring FromNodeID, std::wstring ToNodeType, std::wstring ToNodeID)
    : Tarsel::CTarselMessageTypes(type), m_SubType(SubType), m_FromNodeType(std::move(FromNodeType)),
      m_FromNodeID(std::move(FromNodeID)), m_ToNodeType(std::move(ToNodeType)), m_ToNodeID(std::move(ToNodeID)),
      m_ServiceURN(std::move(ServiceURN))
{
}

// Matches the type 4 row, whose only field is the object's GUID, kept as text. Its form is not
// checked here.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMisc3MessageType type, std::wstring ObjectGUID)
    : Tarsel::CTarselMessageTypes(type), m_ObjectGUID(std::move(ObjectGUID))
{
}

// Leaves the subtype list empty, to be filled by PushOperationSubtype or sent as it is.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType type, long OperationType)
    : Tarsel::CTarselMessageTypes(type), m_OperationType(OperationType)
{
}

// Shares its enum with the constructor above and differs by the extra list. Passing an empty list
// gives the same message as calling the shorter form.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType type, long OperationType,
    std::vector<long> OperationSubtype)
    : Tarsel::CTarselMessageTypes(type), m_OperationType(OperationType), m_OperationSubtype(std::move(OperationSubtype))
{
}

// Matches the type 6 row. The device's identifier, type and description are taken as free text and
// moved in unchanged.
CTarselMessageMarlinNOXExtensionInitializer::CTarselMessageMarlinNOXExtensionInitializer(
    CTarselMessageMarlinNOXExtensionInitializerMisc5MessageType type, std::wstring DeviceID, std::wstring DeviceType,
    std::wstring DeviceInfo)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(std::move(DeviceID)), m_DeviceType(std::move(DeviceType)),
      m_DeviceInfo(std::move(DeviceInfo))
{
}

// The getters for WSDL and NodeID are plain because no type lists these fields, so there is no
// type to bind them to. The getters after them belong to fields that only some types carry.
// OperationSubtype is the one list in this request and so the only field with a pusher.
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetWSDL() const, WSDL)
TSL_PLAIN_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetNodeID() const, NodeID)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetURL() const, URL)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetObjectGUID() const, ObjectGUID)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetTransactionData() const, TransactionData)
TSL_GETTER(long CTarselMessageMarlinNOXExtensionInitializer::GetOperationType() const, OperationType)
TSL_GETTER(long CTarselMessageMarlinNOXExtensionInitializer::GetSubType() const, SubType)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetFromNodeType() const, FromNodeType)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetFromNodeID() const, FromNodeID)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetToNodeType() const, ToNodeType)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetToNodeID() const, ToNodeID)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetServiceURN() const, ServiceURN)
TSL_GETTER(const std::vector<long>& CTarselMessageMarlinNOXExtensionInitializer::GetOperationSubtype() const,
           OperationSubtype)
TSL_PUSHER(void CTarselMessageMarlinNOXExtensionInitializer::PushOperationSubtype(const long& OperationSubtype),
           OperationSubtype, OperationSubtype)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetDeviceID() const, DeviceID)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetDeviceType() const, DeviceType)
TSL_GETTER(const std::wstring& CTarselMessageMarlinNOXExtensionInitializer::GetDeviceInfo() const, DeviceInfo)

TSL_DEFINE_REQUEST(CTarselMessageMarlinNOXExtensionInitializer, "{40A4B342-C34C-47A0-850F-B0F2076C5491}")

TSL_DEFINE_MESSAGE(CTarselMessageMarlinNOXExtensionInitializerResult, "{00000000-0000-0000-0000-000000000000}")
