// Application-level device information: asks about one device, named by its
// unique id, for its description (type 1), content counts (type 2) or
// synchronization mode (type 6), or hands it a name, a reserved byte count or a
// transfer format (types 3 to 5).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the request below names the result as a template argument of its base
// class, while the result's own TSL_RESULT line names the request.
class CTarselMessagePDAppLogicDeviceInformationSyncResult;

// Types that take the same arguments share an enum, and that enum's C++ type picks the
// constructor. Type4 with an id and a long builds a reserved byte request. A plain long does not
// convert to these enums, so a type number read from elsewhere needs an explicit cast to the right
// one.
class TSL_API CTarselMessagePDAppLogicDeviceInformationSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePDAppLogicDeviceInformationSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePDAppLogicDeviceInformationSyncMessageType : long { Type1 = 1, Type2 = 2, Type6 = 6 };
    enum CTarselMessagePDAppLogicDeviceInformationSyncMisc1MessageType : long { Type3 = 3 };
    enum CTarselMessagePDAppLogicDeviceInformationSyncMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessagePDAppLogicDeviceInformationSyncMisc3MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessagePDAppLogicDeviceInformationSync)
    CTarselMessagePDAppLogicDeviceInformationSync(CTarselMessagePDAppLogicDeviceInformationSyncMessageType type,
                                                  std::wstring DeviceUniqueID);
    CTarselMessagePDAppLogicDeviceInformationSync(CTarselMessagePDAppLogicDeviceInformationSyncMisc1MessageType type,
                                                  std::wstring DeviceUniqueID, std::wstring DeviceName);
    // ReservedBytes is a long here but a double in the result, so where long is 32 bits a request
    // can name at most 2147483647 bytes, just under 2 GiB.
    CTarselMessagePDAppLogicDeviceInformationSync(CTarselMessagePDAppLogicDeviceInformationSyncMisc2MessageType type,
                                                  std::wstring DeviceUniqueID, long ReservedBytes);
    // Format, Codec and Bitrate are three adjacent longs, so the compiler accepts them in the
    // wrong order; callers must keep to this one.
    CTarselMessagePDAppLogicDeviceInformationSync(CTarselMessagePDAppLogicDeviceInformationSyncMisc3MessageType type,
                                                  std::wstring DeviceUniqueID, long Format, long Codec, long Bitrate);

    const std::wstring GetDeviceUniqueID() const;
    const long GetSyncMode() const;
    const std::wstring GetDeviceName() const;
    const long GetReservedBytes() const;
    const long GetFormat() const;
    const long GetCodec() const;
    const long GetBitrate() const;

private:
    std::wstring m_DeviceUniqueID;
    long m_SyncMode = 0;
    std::wstring m_DeviceName;
    // The initialisers give the numeric members a defined 0 when the constructor in use does not
    // set them.
    long m_ReservedBytes = 0;
    long m_Format = 0;
    long m_Codec = 0;
    long m_Bitrate = 0;
};

// Has a setter beside each getter, so the answer can be filled in value by value after it is
// created, whereas the request takes its values at construction.
class TSL_API CTarselMessagePDAppLogicDeviceInformationSyncResult : public Tarsel::CTarselMessageResult,
                                                                    public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePDAppLogicDeviceInformationSyncResult, CTarselMessagePDAppLogicDeviceInformationSync)

    long GetSyncMode();
    void SetSyncMode(long SyncMode);
    std::wstring GetDeviceName();
    void SetDeviceName(std::wstring DeviceName);
    std::wstring GetDeviceOriginalName();
    void SetDeviceOriginalName(std::wstring DeviceOriginalName);
    long GetDeviceType();
    void SetDeviceType(long DeviceType);
    std::wstring GetFirmwareID();
    void SetFirmwareID(std::wstring FirmwareID);
    std::wstring GetFirmwareVersion();
    void SetFirmwareVersion(std::wstring FirmwareVersion);
    // Byte figures are doubles because a 32 bit long could not hold the size of a large device; a
    // double keeps whole numbers exact up to 2 to the power 53.
    double GetCapacity();
    void SetCapacity(double Capacity);
    double GetAvailableBytes();
    void SetAvailableBytes(double AvailableBytes);
    double GetPendingBytes();
    void SetPendingBytes(double PendingBytes);
    double GetReservedBytes();
    void SetReservedBytes(double ReservedBytes);
    long GetLastSynced();
    void SetLastSynced(long LastSynced);
    // A long here, although CTarselMessagePDAppLogicDeviceNotify carries its connection state as a
    // bool.
    long GetIsConnected();
    void SetIsConnected(long IsConnected);
    long GetIsRegistered();
    void SetIsRegistered(long IsRegistered);
    long GetNumTracksOnDevice();
    void SetNumTracksOnDevice(long NumTracksOnDevice);
    long GetNumPlaylistsOnDevice();
    void SetNumPlaylistsOnDevice(long NumPlaylistsOnDevice);
    long GetNumAlbumsOnDevice();
    void SetNumAlbumsOnDevice(long NumAlbumsOnDevice);
    long GetNumBookmarkedSongs();
    void SetNumBookmarkedSongs(long NumBookmarkedSongs);

private:
    long m_SyncMode = 0;
    std::wstring m_DeviceName;
    std::wstring m_DeviceOriginalName;
    long m_DeviceType = 0;
    std::wstring m_FirmwareID;
    std::wstring m_FirmwareVersion;
    double m_Capacity = 0;
    double m_AvailableBytes = 0;
    double m_PendingBytes = 0;
    double m_ReservedBytes = 0;
    long m_LastSynced = 0;
    long m_IsConnected = 0;
    long m_IsRegistered = 0;
    // The counts start at 0, so a count that was never set looks the same as a device that holds
    // none.
    long m_NumTracksOnDevice = 0;
    long m_NumPlaylistsOnDevice = 0;
    long m_NumAlbumsOnDevice = 0;
    long m_NumBookmarkedSongs = 0;
};
