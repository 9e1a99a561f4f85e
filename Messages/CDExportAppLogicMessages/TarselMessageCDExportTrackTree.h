// CD-export track tree: the burn list's tracks, a track as text for two types and
// nothing for the third; the result carries the result code and string alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageCDExportTrackTreeResult;

class TSL_API CTarselMessageCDExportTrackTree
    : public Tarsel::CTarselMessageSync<CTarselMessageCDExportTrackTreeResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDExportTrackTreeMessageType : long { Type1 = 1, Type2 = 2 };
    enum CTarselMessageCDExportTrackTreeMisc1MessageType : long { Type3 = 3 };

    TSL_MESSAGE(CTarselMessageCDExportTrackTree)
    CTarselMessageCDExportTrackTree(CTarselMessageCDExportTrackTreeMessageType type, std::wstring Track);
    explicit CTarselMessageCDExportTrackTree(CTarselMessageCDExportTrackTreeMisc1MessageType type);

    std::wstring GetTrack() const;

private:
    std::wstring m_Track;
};

class TSL_API CTarselMessageCDExportTrackTreeResult : public Tarsel::CTarselMessageResult,
                                                      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDExportTrackTreeResult, CTarselMessageCDExportTrackTree)
};
