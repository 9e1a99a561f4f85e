// One track of a transcoder foundation batch: its outcome (types 1 to 5; type 4
// also with a path) or its progress (type 6).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Both numbers are needed to match a notice to its track: BatchID comes from the answer to set-up
// type 4, TrackID from the answer to type 5 or 6.
class TSL_API CTarselMessageFoundNoxTranscoderTrackNotification : public Tarsel::CTarselMessageAsync,
                                                                  public Tarsel::CTarselMessageTypes {
public:
    // Leaves out 4, whose constructor takes a path as well.
    enum CTarselMessageFoundNoxTranscoderTrackNotificationMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type5 = 5
    };
    enum CTarselMessageFoundNoxTranscoderTrackNotificationMisc1MessageType : long { Type4 = 4 };
    // Keeps progress apart from the outcomes: with the first enum, its constructor would repeat
    // the signature of the first one and not compile.
    enum CTarselMessageFoundNoxTranscoderTrackNotificationMisc2MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageFoundNoxTranscoderTrackNotification)
    CTarselMessageFoundNoxTranscoderTrackNotification(CTarselMessageFoundNoxTranscoderTrackNotificationMessageType type,
                                                      long BatchID, long TrackID, long Result);
    CTarselMessageFoundNoxTranscoderTrackNotification(
        CTarselMessageFoundNoxTranscoderTrackNotificationMisc1MessageType type, long BatchID, long TrackID, long Result,
        std::wstring Path);
    CTarselMessageFoundNoxTranscoderTrackNotification(
        CTarselMessageFoundNoxTranscoderTrackNotificationMisc2MessageType type, long BatchID, long TrackID,
        long Progress);

    long GetBatchID() const;  // whatever the type
    long GetTrackID() const;  // whatever the type
    // Belongs to type 6.
    long GetProgress() const;
    // Belongs to types 1 to 5, type 4 included.
    long GetResult() const;
    // Belongs to type 4 and returns a copy.
    std::wstring GetPath() const;

private:
    long m_BatchID = 0;
    long m_TrackID = 0;
    // Stays 0 in a notice built with an outcome type, so look at the type before reading it as
    // progress.
    long m_Progress = 0;
    long m_Result = 0;  // the notice's own outcome code
    std::wstring m_Path;
};
