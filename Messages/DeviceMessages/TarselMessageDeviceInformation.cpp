/*
 * Defines a request about a device and the result that answers it, both driven by tables: a
 * numeric type picks a row, and the row names the fields that belong to that type. A request
 * receives its type and fields together through one of seven constructors, one per combination of
 * fields, while a result is filled through setters and pushers. Both tables cover types 1 to 11,
 * so the result row with a given number holds the answer to the request row with that number.
 * Changing what a type carries therefore means changing its row together with the constructor or
 * setters that supply the values.
 */
#include "TarselMessageDeviceInformation.h"

#include "Messages/framework/MessageDefinition.h"

// The tables are compile-time constants. The descriptor names both arrays, so it has to stay below
// them: its initializer can use only names that are already declared.
TSL_LAYOUT(CTarselMessageDeviceInformation)
{
    // Ids run from 10 to 17, one per field, and count within this table only: DeviceType is 17
    // here but 16 in the result's table. A new field needs a number not yet used here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceID, 10),
        TSL_FIELD(FirmwareID, 11),
        TSL_FIELD(Format, 12),
        TSL_FIELD(Codec, 13),
        TSL_FIELD(UserDeviceName, 14),
        TSL_FIELD(Path, 15),
        TSL_FIELD(Region, 16),
        TSL_FIELD(DeviceType, 17),
    };
    // Each type from 1 to 11 stands in exactly one row, and each row matches the parameters of one
    // constructor. Type 4, for example, lists DeviceID, Format and Codec, just what the Misc2
    // constructor sets. Type 11 is the one type without a DeviceID; it carries FirmwareID and
    // DeviceType instead.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 5, 6, 8), DeviceID),
        TSL_ROW((3), DeviceID, Format),
        TSL_ROW((4), DeviceID, Format, Codec),
        TSL_ROW((7), DeviceID, UserDeviceName),
        TSL_ROW((9), DeviceID, Path),
        TSL_ROW((10), DeviceID, Region),
        TSL_ROW((11), FirmwareID, DeviceType),
    };
    static constexpr MessageDescriptor descriptor{"DeviceInformation", fields, rows};
};

TSL_LAYOUT(CTarselMessageDeviceInformationResult)
{
    // Format, Codec and Bitrate (23 to 25) are single values, separate from the lists at 10 to 12,
    // so a type 5 answer shares no field with the answers of types 2, 3 and 4.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SupportedFormats, 10),
        TSL_FIELD(SupportedCodecs, 11),
        TSL_FIELD(SupportedBitrates, 12),
        TSL_FIELD(MarlinDeviceType, 13),
        TSL_FIELD(Capacity, 14),
        TSL_FIELD(AvailableBytes, 15),
        TSL_FIELD(DeviceType, 16),
        TSL_FIELD(DeviceCaps, 17),
        TSL_FIELD(DeviceOriginalName, 18),
        TSL_FIELD(FirmwareDeviceID, 19),
        TSL_FIELD(FirmwareVersion, 20),
        TSL_FIELD(UserDeviceName, 21),
        TSL_FIELD(StateXml, 22),
        TSL_FIELD(Format, 23),
        TSL_FIELD(Codec, 24),
        TSL_FIELD(Bitrate, 25),
    };
    // Read these beside the request's rows. Type 2 yields formats, type 3 takes a Format and
    // yields codecs, and type 4 takes a Format and a Codec and yields bitrates, so each answer
    // offers values for the next question. Type 7 sends a UserDeviceName, type 8 gets one back.
    // Types 6, 7, 9 and 10 have an empty list: their answers carry no field of this table.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1),
                MarlinDeviceType,
                Capacity,
                AvailableBytes,
                DeviceType,
                FirmwareDeviceID,
                FirmwareVersion,
                UserDeviceName,
                DeviceOriginalName,
                DeviceCaps),
        TSL_ROW((2), SupportedFormats),
        TSL_ROW((3), SupportedCodecs),
        TSL_ROW((4), SupportedBitrates),
        TSL_ROW((5), Format, Codec, Bitrate),
        TSL_ROW((6, 7, 9, 10)),
        TSL_ROW((8), UserDeviceName),
        TSL_ROW((11), StateXml),
    };
    // The name ends in ResultByType where the class name ends in Result, so neither can be derived
    // from the other.
    static constexpr MessageDescriptor descriptor{"DeviceInformationResultByType", fields, rows};
};

// For the types that need a device and nothing more. The other numbers stay 0 and the strings
// empty through the initializers in the class, so a field outside the type's row holds a known
// default.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMessageType type,
                                                                 long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID)
{
}

// The enum parameter alone separates this overload from the Region one below, as both go on with
// two longs.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc1MessageType type,
                                                                 long DeviceID, long Format)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Format(Format)
{
}

// Format comes before Codec. Both are plain longs, so swapped arguments still compile and land in
// the wrong members.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc2MessageType type,
                                                                 long DeviceID, long Format, long Codec)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Format(Format), m_Codec(Codec)
{
}

// The name is taken by value and moved into the member, which costs a caller's named string one
// copy and a temporary none. Don't read the parameter in the body, since it has been moved from by
// then.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc3MessageType type,
                                                                 long DeviceID, std::wstring UserDeviceName)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_UserDeviceName(std::move(UserDeviceName))
{
}

// Takes a long and a string just as type 7 does; the enum decides whether the text lands in m_Path
// or in m_UserDeviceName.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc4MessageType type,
                                                                 long DeviceID, std::wstring Path)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Path(std::move(Path))
{
}

// With the numbers 7 and 2, Type10 stores 2 in m_Region, whereas Type3 would pick the other
// overload and store it in m_Format.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc5MessageType type,
                                                                 long DeviceID, long Region)
    : Tarsel::CTarselMessageTypes(type), m_DeviceID(DeviceID), m_Region(Region)
{
}

// No DeviceID is taken, so m_DeviceID keeps its 0, which here means not given.
CTarselMessageDeviceInformation::CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc6MessageType type,
                                                                 std::wstring FirmwareID, long DeviceType)
    : Tarsel::CTarselMessageTypes(type), m_FirmwareID(std::move(FirmwareID)), m_DeviceType(DeviceType)
{
}

// The macros name the field without the m_ prefix, as the tables do, so a rename has to cover
// table, member and accessor together. Pushers need a third argument because their parameter is
// named for one entry (Format) and not for the list (SupportedFormats). The request has getters
// only, so its values come from construction; the result pairs each getter with a setter.
TSL_GETTER(const long CTarselMessageDeviceInformation::GetDeviceID() const, DeviceID)
TSL_GETTER(const std::wstring CTarselMessageDeviceInformation::GetFirmwareID() const, FirmwareID)
TSL_GETTER(const long CTarselMessageDeviceInformation::GetFormat() const, Format)
TSL_GETTER(const long CTarselMessageDeviceInformation::GetCodec() const, Codec)
TSL_GETTER(const std::wstring CTarselMessageDeviceInformation::GetUserDeviceName() const, UserDeviceName)
TSL_GETTER(const std::wstring CTarselMessageDeviceInformation::GetPath() const, Path)
TSL_GETTER(const long CTarselMessageDeviceInformation::GetRegion() const, Region)
TSL_GETTER(const long CTarselMessageDeviceInformation::GetDeviceType() const, DeviceType)

TSL_DEFINE_REQUEST(CTarselMessageDeviceInformation, "{0331D7A3-EA55-489C-ADDE-9F955E1DE3AD}")

TSL_GETTER(std::vector<long>& CTarselMessageDeviceInformationResult::GetSupportedFormats(), SupportedFormats)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetSupportedFormats(std::vector<long>& SupportedFormats),
           SupportedFormats)
TSL_PUSHER(void CTarselMessageDeviceInformationResult::PushSupportedFormats(const long& Format), SupportedFormats,
           Format)
TSL_GETTER(std::vector<long>& CTarselMessageDeviceInformationResult::GetSupportedCodecs(), SupportedCodecs)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetSupportedCodecs(std::vector<long>& SupportedCodecs),
           SupportedCodecs)
TSL_PUSHER(void CTarselMessageDeviceInformationResult::PushSupportedCodecs(const long& Codec), SupportedCodecs, Codec)
TSL_GETTER(std::vector<float>& CTarselMessageDeviceInformationResult::GetSupportedBitrates(), SupportedBitrates)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetSupportedBitrates(std::vector<float>& SupportedBitrates),
           SupportedBitrates)
TSL_PUSHER(void CTarselMessageDeviceInformationResult::PushSupportedBitrates(const float& Bitrate), SupportedBitrates,
           Bitrate)
TSL_GETTER(std::wstring CTarselMessageDeviceInformationResult::GetMarlinDeviceType(), MarlinDeviceType)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetMarlinDeviceType(std::wstring MarlinDeviceType),
           MarlinDeviceType)
TSL_GETTER(double CTarselMessageDeviceInformationResult::GetCapacity(), Capacity)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetCapacity(double Capacity), Capacity)
TSL_GETTER(double CTarselMessageDeviceInformationResult::GetAvailableBytes(), AvailableBytes)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetAvailableBytes(double AvailableBytes), AvailableBytes)
TSL_GETTER(long CTarselMessageDeviceInformationResult::GetDeviceType(), DeviceType)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetDeviceType(long DeviceType), DeviceType)
TSL_GETTER(long CTarselMessageDeviceInformationResult::GetDeviceCaps(), DeviceCaps)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetDeviceCaps(long DeviceCaps), DeviceCaps)
TSL_GETTER(std::wstring CTarselMessageDeviceInformationResult::GetDeviceOriginalName(), DeviceOriginalName)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetDeviceOriginalName(std::wstring DeviceOriginalName),
           DeviceOriginalName)
TSL_GETTER(std::wstring CTarselMessageDeviceInformationResult::GetFirmwareDeviceID(), FirmwareDeviceID)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetFirmwareDeviceID(std::wstring FirmwareDeviceID),
           FirmwareDeviceID)
TSL_GETTER(std::wstring CTarselMessageDeviceInformationResult::GetFirmwareVersion(), FirmwareVersion)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetFirmwareVersion(std::wstring FirmwareVersion),
           FirmwareVersion)
TSL_GETTER(std::wstring CTarselMessageDeviceInformationResult::GetUserDeviceName(), UserDeviceName)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetUserDeviceName(std::wstring UserDeviceName), UserDeviceName)
TSL_GETTER(std::wstring CTarselMessageDeviceInformationResult::GetStateXml(), StateXml)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetStateXml(std::wstring StateXml), StateXml)
TSL_GETTER(long CTarselMessageDeviceInformationResult::GetFormat(), Format)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetFormat(long Format), Format)
TSL_GETTER(long CTarselMessageDeviceInformationResult::GetCodec(), Codec)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetCodec(long Codec), Codec)
TSL_GETTER(long CTarselMessageDeviceInformationResult::GetBitrate(), Bitrate)
TSL_SETTER(void CTarselMessageDeviceInformationResult::SetBitrate(long Bitrate), Bitrate)

TSL_DEFINE_MESSAGE(CTarselMessageDeviceInformationResult, "{A064EE84-591F-4282-9776-2E5163C95B53}")
