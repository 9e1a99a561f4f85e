// Device media: asks for the type of the medium in a device (type 1) or for its
// state, inserted and write-protected (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared ahead because the request names the result as a template argument, while the result in
// turn names the request in TSL_RESULT.
class CTarselMessageDeviceMediaResult;

// One enum and one constructor serve both types, as each needs only the device.
class TSL_API CTarselMessageDeviceMedia : public Tarsel::CTarselMessageSync<CTarselMessageDeviceMediaResult>,
                                          public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageDeviceMediaMessageType : long { Type1 = 1, Type2 = 2 };

    TSL_MESSAGE(CTarselMessageDeviceMedia)
    CTarselMessageDeviceMedia(CTarselMessageDeviceMediaMessageType type, long DeviceID);

    const long GetDeviceID() const;

private:
    long m_DeviceID = 0;
};

// The answering side fills this in with the setters that fit the request type. The getters are not
// const, so they cannot be called through a const result.
class TSL_API CTarselMessageDeviceMediaResult : public Tarsel::CTarselMessageResult,
                                                public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDeviceMediaResult, CTarselMessageDeviceMedia)

    long GetMediaType();
    void SetMediaType(long MediaType);
    bool GetMediaInserted();
    void SetMediaInserted(bool MediaInserted);
    bool GetMediaWriteProtected();
    void SetMediaWriteProtected(bool MediaWriteProtected);

private:
    long m_MediaType = 0;
    // Both flags start as false, which reads the same as an answer of no medium and no write
    // protection.
    bool m_MediaInserted = false;
    bool m_MediaWriteProtected = false;
};
