/*
 * Defines a request about one device, named by its unique id, and the result that answers it. The
 * request type decides both sides: types 1, 2 and 6 send just the id and get fields back, while
 * types 3, 4 and 5 send new values along with the id and get a result without fields. The layouts
 * record which fields go with which type, the constructors fill the request accordingly, and the
 * result is filled and read through a getter and a setter for each field.
 */
#include "TarselMessagePDAppLogicDeviceInformationSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessagePDAppLogicDeviceInformationSync)
{
    // SyncMode is the odd one out: it is entered as copy-only, no row below lists it and no
    // constructor in this file sets it. In the request it therefore does not belong to the
    // contents of any type; the mode that type 6 deals with is in the result.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DeviceUniqueID, 10),
        TSL_COPY_ONLY(SyncMode, 11),
        TSL_FIELD(DeviceName, 12),
        TSL_FIELD(ReservedBytes, 13),
        TSL_FIELD(Format, 14),
        TSL_FIELD(Codec, 15),
        TSL_FIELD(Bitrate, 16),
    };
    // Each type includes DeviceUniqueID, and the row adds what else is sent. A type 5 request, for
    // example, lists the id, Format, Codec and Bitrate, but neither DeviceName nor ReservedBytes.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 6), DeviceUniqueID),
        TSL_ROW((3), DeviceUniqueID, DeviceName),
        TSL_ROW((4), DeviceUniqueID, ReservedBytes),
        TSL_ROW((5), DeviceUniqueID, Format, Codec, Bitrate),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicDeviceInformationSync", fields, rows};
};

// The result has its own layout under its own name. Its rows use the request's type numbers, so
// the two sets of rows have to be kept in step.
TSL_LAYOUT(CTarselMessagePDAppLogicDeviceInformationSyncResult)
{
    // Field numbers hold only within one layout: ReservedBytes is 13 in the request and 19 here,
    // and SyncMode is 11 there and 10 here. Never carry a number over from one table to the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SyncMode, 10),
        TSL_FIELD(DeviceName, 11),
        TSL_FIELD(DeviceOriginalName, 12),
        TSL_FIELD(DeviceType, 13),
        TSL_FIELD(FirmwareID, 14),
        TSL_FIELD(FirmwareVersion, 15),
        TSL_FIELD(Capacity, 16),
        TSL_FIELD(AvailableBytes, 17),
        TSL_FIELD(PendingBytes, 18),
        TSL_FIELD(ReservedBytes, 19),
        TSL_FIELD(LastSynced, 20),
        TSL_FIELD(IsConnected, 21),
        TSL_FIELD(IsRegistered, 22),
        TSL_FIELD(NumTracksOnDevice, 23),
        TSL_FIELD(NumPlaylistsOnDevice, 24),
        TSL_FIELD(NumAlbumsOnDevice, 25),
        TSL_FIELD(NumBookmarkedSongs, 26),
    };
    // Type 1 returns thirteen fields that describe the device, and type 2 four counts of its
    // contents. Types 3 to 5 list no field, so their result has no values to read. SyncMode is in
    // the rows of both type 1 and type 6, which lets a caller ask for the mode alone. A row need
    // not follow the numbers: SyncMode has the lowest number but stands seventh in the first row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1),
                DeviceName,
                DeviceOriginalName,
                DeviceType,
                FirmwareID,
                FirmwareVersion,
                Capacity,
                SyncMode,
                AvailableBytes,
                PendingBytes,
                ReservedBytes,
                LastSynced,
                IsConnected,
                IsRegistered),
        TSL_ROW((2), NumTracksOnDevice, NumPlaylistsOnDevice, NumAlbumsOnDevice, NumBookmarkedSongs),
        TSL_ROW((3, 4, 5)),
        TSL_ROW((6), SyncMode),
    };
    static constexpr MessageDescriptor descriptor{"PDAppLogicDeviceInformationSyncResultByType", fields, rows};
};

using PDAppLogicDeviceInformationSync = CTarselMessagePDAppLogicDeviceInformationSync;

// Sets nothing but the device id, which is all that the row for types 1, 2 and 6 asks for. The
// alias shortens the qualifier only; the constructor itself must still be written with the real
// class name.
PDAppLogicDeviceInformationSync::CTarselMessagePDAppLogicDeviceInformationSync(
    CTarselMessagePDAppLogicDeviceInformationSyncMessageType type, std::wstring DeviceUniqueID)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID))
{
}

// Fits the row of type 3, which adds DeviceName. Both arguments are strings, so keep their order:
// the id first, then the name.
PDAppLogicDeviceInformationSync::CTarselMessagePDAppLogicDeviceInformationSync(
    CTarselMessagePDAppLogicDeviceInformationSyncMisc1MessageType type, std::wstring DeviceUniqueID,
    std::wstring DeviceName)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)),
      m_DeviceName(std::move(DeviceName))
{
}

// Fits the row of type 4. The amount is a long here but a double in the result, so a value read
// from a type 1 result has to be converted, and fit into a long, before it can be sent back.
PDAppLogicDeviceInformationSync::CTarselMessagePDAppLogicDeviceInformationSync(
    CTarselMessagePDAppLogicDeviceInformationSyncMisc2MessageType type, std::wstring DeviceUniqueID, long ReservedBytes)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)), m_ReservedBytes(ReservedBytes)
{
}

// Fits the row of type 5. Format, Codec and Bitrate are three neighbouring long arguments, so a
// wrong order compiles without complaint.
PDAppLogicDeviceInformationSync::CTarselMessagePDAppLogicDeviceInformationSync(
    CTarselMessagePDAppLogicDeviceInformationSyncMisc3MessageType type, std::wstring DeviceUniqueID, long Format,
    long Codec, long Bitrate)
    : Tarsel::CTarselMessageTypes(type), m_DeviceUniqueID(std::move(DeviceUniqueID)), m_Format(Format), m_Codec(Codec),
      m_Bitrate(Bitrate)
{
}

// The plain getters serve the field that each type has, DeviceUniqueID, and the one that no type
// lists, SyncMode. The other five fields belong to a single type each and use TSL_GETTER. A field
// that moves into or out of a row may need the other macro.
TSL_PLAIN_GETTER(const std::wstring PDAppLogicDeviceInformationSync::GetDeviceUniqueID() const, DeviceUniqueID)
TSL_PLAIN_GETTER(const long PDAppLogicDeviceInformationSync::GetSyncMode() const, SyncMode)
TSL_GETTER(const std::wstring PDAppLogicDeviceInformationSync::GetDeviceName() const, DeviceName)
TSL_GETTER(const long PDAppLogicDeviceInformationSync::GetReservedBytes() const, ReservedBytes)
TSL_GETTER(const long PDAppLogicDeviceInformationSync::GetFormat() const, Format)
TSL_GETTER(const long PDAppLogicDeviceInformationSync::GetCodec() const, Codec)
TSL_GETTER(const long PDAppLogicDeviceInformationSync::GetBitrate() const, Bitrate)

TSL_DEFINE_REQUEST(CTarselMessagePDAppLogicDeviceInformationSync, "{217CAC64-80EA-4BEE-B022-062C495AAD34}")

using PDAppLogicDeviceInformationSyncResult = CTarselMessagePDAppLogicDeviceInformationSyncResult;

// The four byte amounts, from Capacity to ReservedBytes, are doubles, which hold whole numbers
// exactly up to 2 to the power of 53, far more than a 32-bit long could. IsConnected and
// IsRegistered are long and not bool, so test them against zero. Fill only the fields that the
// result's type lists: for type 2, those are the four Num fields.
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetSyncMode(), SyncMode)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetSyncMode(long SyncMode), SyncMode)
TSL_GETTER(std::wstring PDAppLogicDeviceInformationSyncResult::GetDeviceName(), DeviceName)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetDeviceName(std::wstring DeviceName), DeviceName)
TSL_GETTER(std::wstring PDAppLogicDeviceInformationSyncResult::GetDeviceOriginalName(), DeviceOriginalName)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetDeviceOriginalName(std::wstring DeviceOriginalName),
           DeviceOriginalName)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetDeviceType(), DeviceType)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetDeviceType(long DeviceType), DeviceType)
TSL_GETTER(std::wstring PDAppLogicDeviceInformationSyncResult::GetFirmwareID(), FirmwareID)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetFirmwareID(std::wstring FirmwareID), FirmwareID)
TSL_GETTER(std::wstring PDAppLogicDeviceInformationSyncResult::GetFirmwareVersion(), FirmwareVersion)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetFirmwareVersion(std::wstring FirmwareVersion),
           FirmwareVersion)
TSL_GETTER(double PDAppLogicDeviceInformationSyncResult::GetCapacity(), Capacity)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetCapacity(double Capacity), Capacity)
TSL_GETTER(double PDAppLogicDeviceInformationSyncResult::GetAvailableBytes(), AvailableBytes)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetAvailableBytes(double AvailableBytes), AvailableBytes)
TSL_GETTER(double PDAppLogicDeviceInformationSyncResult::GetPendingBytes(), PendingBytes)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetPendingBytes(double PendingBytes), PendingBytes)
TSL_GETTER(double PDAppLogicDeviceInformationSyncResult::GetReservedBytes(), ReservedBytes)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetReservedBytes(double ReservedBytes), ReservedBytes)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetLastSynced(), LastSynced)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetLastSynced(long LastSynced), LastSynced)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetIsConnected(), IsConnected)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetIsConnected(long IsConnected), IsConnected)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetIsRegistered(), IsRegistered)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetIsRegistered(long IsRegistered), IsRegistered)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetNumTracksOnDevice(), NumTracksOnDevice)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetNumTracksOnDevice(long NumTracksOnDevice), NumTracksOnDevice)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetNumPlaylistsOnDevice(), NumPlaylistsOnDevice)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetNumPlaylistsOnDevice(long NumPlaylistsOnDevice),
           NumPlaylistsOnDevice)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetNumAlbumsOnDevice(), NumAlbumsOnDevice)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetNumAlbumsOnDevice(long NumAlbumsOnDevice), NumAlbumsOnDevice)
TSL_GETTER(long PDAppLogicDeviceInformationSyncResult::GetNumBookmarkedSongs(), NumBookmarkedSongs)
TSL_SETTER(void PDAppLogicDeviceInformationSyncResult::SetNumBookmarkedSongs(long NumBookmarkedSongs),
           NumBookmarkedSongs)

// The result carries the all-zero GUID; its name tells it apart.
TSL_DEFINE_MESSAGE(CTarselMessagePDAppLogicDeviceInformationSyncResult, "{00000000-0000-0000-0000-000000000000}")
