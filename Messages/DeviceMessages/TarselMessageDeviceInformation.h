// Device information: asks the device component about one portable device (its
// description, the formats, codecs and bitrates it supports, its names, its
// state); the result answers with what the type asks for.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request's base class takes the result type as a template argument,
// while the result is defined only after the request.
class CTarselMessageDeviceInformationResult;

// A request that expects an answer, hence the result class given to CTarselMessageSync. The type
// handed to CTarselMessageTypes decides which fields are meaningful, so code that reads a request
// has to go by its type.
class TSL_API CTarselMessageDeviceInformation
    : public Tarsel::CTarselMessageSync<CTarselMessageDeviceInformationResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // These types share a constructor because a DeviceID is all they take. The types are spread
    // over seven enums since C++ does not convert one enum to another: Type4 with only the two
    // numbers meant for type 3 does not compile. Put a new type into the enum whose constructor
    // fits its fields, with a number that none of the enums uses; the enumerator names share the
    // class scope, so they must differ as well.
    enum CTarselMessageDeviceInformationMessageType : long { Type1 = 1, Type2 = 2, Type5 = 5, Type6 = 6, Type8 = 8 };
    enum CTarselMessageDeviceInformationMisc1MessageType : long { Type3 = 3 };
    enum CTarselMessageDeviceInformationMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessageDeviceInformationMisc3MessageType : long { Type7 = 7 };
    enum CTarselMessageDeviceInformationMisc4MessageType : long { Type9 = 9 };
    enum CTarselMessageDeviceInformationMisc5MessageType : long { Type10 = 10 };
    enum CTarselMessageDeviceInformationMisc6MessageType : long { Type11 = 11 };

    TSL_MESSAGE(CTarselMessageDeviceInformation)
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMessageType type, long DeviceID);
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc1MessageType type, long DeviceID, long Format);
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc2MessageType type, long DeviceID, long Format,
                                    long Codec);
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc3MessageType type, long DeviceID,
                                    std::wstring UserDeviceName);
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc4MessageType type, long DeviceID,
                                    std::wstring Path);
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc5MessageType type, long DeviceID, long Region);
    CTarselMessageDeviceInformation(CTarselMessageDeviceInformationMisc6MessageType type, std::wstring FirmwareID,
                                    long DeviceType);

    // The getters return by value, so changing what a caller receives leaves the request as it
    // was.
    const long GetDeviceID() const;
    const std::wstring GetFirmwareID() const;
    const long GetFormat() const;
    const long GetCodec() const;
    const std::wstring GetUserDeviceName() const;
    const std::wstring GetPath() const;
    const long GetRegion() const;
    const long GetDeviceType() const;

private:
    // The zeros cover constructors that leave a member out: a type 11 request sets only
    // m_FirmwareID and m_DeviceType.
    long m_DeviceID = 0;
    std::wstring m_FirmwareID;
    long m_Format = 0;
    long m_Codec = 0;
    std::wstring m_UserDeviceName;
    std::wstring m_Path;
    long m_Region = 0;
    long m_DeviceType = 0;
};

// The answer to the request above. It starts out with zeros and empty strings and lists, and
// whoever answers fills in the fields of the type's row, such as Format, Codec and Bitrate for
// type 5.
class TSL_API CTarselMessageDeviceInformationResult : public Tarsel::CTarselMessageResult,
                                                      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDeviceInformationResult, CTarselMessageDeviceInformation)

    std::vector<long>& GetSupportedFormats();
    // The parameter is a non-const reference, so standard C++ wants a named vector here and
    // rejects a temporary.
    void SetSupportedFormats(std::vector<long>& SupportedFormats);
    // Takes a const reference, so unlike the setter it accepts a literal or a temporary.
    void PushSupportedFormats(const long& Format);
    // Also a non-const reference, so a caller can alter the list through it. Copy the vector if it
    // must outlast the result.
    std::vector<long>& GetSupportedCodecs();
    void SetSupportedCodecs(std::vector<long>& SupportedCodecs);
    void PushSupportedCodecs(const long& Codec);
    std::vector<float>& GetSupportedBitrates();
    void SetSupportedBitrates(std::vector<float>& SupportedBitrates);
    void PushSupportedBitrates(const float& Bitrate);
    std::wstring GetMarlinDeviceType();
    void SetMarlinDeviceType(std::wstring MarlinDeviceType);
    // Sizes are doubles because a 32-bit long ends at 2,147,483,647, while a double holds whole
    // numbers exactly up to 2^53.
    double GetCapacity();
    void SetCapacity(double Capacity);
    double GetAvailableBytes();
    void SetAvailableBytes(double AvailableBytes);
    long GetDeviceType();
    void SetDeviceType(long DeviceType);
    long GetDeviceCaps();
    void SetDeviceCaps(long DeviceCaps);
    std::wstring GetDeviceOriginalName();
    void SetDeviceOriginalName(std::wstring DeviceOriginalName);
    std::wstring GetFirmwareDeviceID();
    void SetFirmwareDeviceID(std::wstring FirmwareDeviceID);
    std::wstring GetFirmwareVersion();
    void SetFirmwareVersion(std::wstring FirmwareVersion);
    std::wstring GetUserDeviceName();
    void SetUserDeviceName(std::wstring UserDeviceName);
    std::wstring GetStateXml();
    void SetStateXml(std::wstring StateXml);
    long GetFormat();
    void SetFormat(long Format);
    long GetCodec();
    void SetCodec(long Codec);
    long GetBitrate();
    void SetBitrate(long Bitrate);

private:
    std::vector<long> m_SupportedFormats;
    std::vector<long> m_SupportedCodecs;
    std::vector<float> m_SupportedBitrates;
    std::wstring m_MarlinDeviceType;
    double m_Capacity = 0;
    double m_AvailableBytes = 0;
    long m_DeviceType = 0;
    long m_DeviceCaps = 0;
    std::wstring m_DeviceOriginalName;
    std::wstring m_FirmwareDeviceID;
    std::wstring m_FirmwareVersion;
    std::wstring m_UserDeviceName;
    std::wstring m_StateXml;
    // A 0 in these three can mean a value of zero or one that was not set; the members do not tell
    // the two apart.
    long m_Format = 0;
    long m_Codec = 0;
    long m_Bitrate = 0;
};
