// A track's conversion status.
// Every field travels in the bag whatever the type; scripts know type 1 only, and
// no accessor tests the type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageConversionTrackQueryStatusResult;

class TSL_API CTarselMessageConversionTrackQueryStatus
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionTrackQueryStatusResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionTrackQueryStatusMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessageConversionTrackQueryStatus)
    CTarselMessageConversionTrackQueryStatus(CTarselMessageConversionTrackQueryStatusMessageType type, long MediaID);

    long GetMediaID() const;

private:
    long m_MediaID = 0;
};

class TSL_API CTarselMessageConversionTrackQueryStatusResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageConversionTrackQueryStatusResult, CTarselMessageConversionTrackQueryStatus)

    long GetStatus() const;
    void SetStatus(long Status);

private:
    long m_Status = 0;
};
