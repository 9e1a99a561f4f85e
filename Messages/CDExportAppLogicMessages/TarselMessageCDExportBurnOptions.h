// CD-export burn options: one option per message (format, lock, eject, gap between
// tracks, normalization, ID3v1 tags); the answer to the format carries a track limit.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared ahead because the request names its result as a template argument, while the result
// class is defined further down and names the request in turn.
class CTarselMessageCDExportBurnOptionsResult;

class TSL_API CTarselMessageCDExportBurnOptions
    : public Tarsel::CTarselMessageSync<CTarselMessageCDExportBurnOptionsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Each option has an enum of its own so that overload resolution can tell the constructors
    // apart, since four of them take a bool and two a long. A plain number does not convert to an
    // enum, so a caller has to pass one of the named constants. The enumerators share the class
    // scope, so their names must stay unique across all six enums.
    enum CTarselMessageCDExportBurnOptionsMessageType : long { Type1 = 1 };
    enum CTarselMessageCDExportBurnOptionsMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageCDExportBurnOptionsMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageCDExportBurnOptionsMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageCDExportBurnOptionsMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageCDExportBurnOptionsMisc5MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageCDExportBurnOptions)
    CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMessageType type, long Format);
    CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc1MessageType type, bool Lock);
    CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc2MessageType type, bool Eject);
    CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc3MessageType type, long TrackGap);
    CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc4MessageType type, bool Normalize);
    CTarselMessageCDExportBurnOptions(CTarselMessageCDExportBurnOptionsMisc5MessageType type, bool ID3v1);

    long GetFormat() const;
    bool GetLock() const;
    bool GetEject() const;
    long GetTrackGap() const;
    bool GetNormalize() const;
    bool GetID3v1() const;

private:
    // A constructor that takes an option sets just one of these six members; the initializers give
    // the other five a defined value.
    long m_Format = 0;
    bool m_Lock = false;
    bool m_Eject = false;
    long m_TrackGap = 0;
    bool m_Normalize = false;
    bool m_ID3v1 = false;
};

class TSL_API CTarselMessageCDExportBurnOptionsResult : public Tarsel::CTarselMessageResult,
                                                        public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDExportBurnOptionsResult, CTarselMessageCDExportBurnOptions)

    long GetTrackLimit() const;
    // The limit is set on an existing result, unlike the request's options, which come in through
    // its constructors. The layout has a place for it under type 1 only.
    void SetTrackLimit(long TrackLimit);

private:
    long m_TrackLimit = 0;
};
