// CD-import notice about one track: an outcome code (Result), a progress value or
// the identifier of the library object made from the track, by type.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declares a notice with no paired result class, built in one step and then read through const
// getters. There are no setters, so drive, track and the third value are fixed at construction.
// The third value goes to one of three members, chosen by the enum of the first argument.
class TSL_API CTarselMessageCDImportTrackNotification : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // Type5 belongs to this enum because it carries Result like types 1 to 3; Type4 and Type6
    // carry something else.
    enum CTarselMessageCDImportTrackNotificationMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type5 = 5 };
    enum CTarselMessageCDImportTrackNotificationMisc1MessageType : long { Type4 = 4 };
    enum CTarselMessageCDImportTrackNotificationMisc2MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageCDImportTrackNotification)
    CTarselMessageCDImportTrackNotification(CTarselMessageCDImportTrackNotificationMessageType type, long DriveID,
                                            long TrackID, long Result);
    CTarselMessageCDImportTrackNotification(CTarselMessageCDImportTrackNotificationMisc1MessageType type, long DriveID,
                                            long TrackID, long Progress);
    CTarselMessageCDImportTrackNotification(CTarselMessageCDImportTrackNotificationMisc2MessageType type, long DriveID,
                                            long TrackID, long ObjectID);

    long GetDriveID() const;
    long GetTrackID() const;
    long GetResult() const;
    long GetProgress() const;
    long GetObjectID() const;

private:
    long m_DriveID = 0;
    long m_TrackID = 0;
    // A 0 here can be the default or a value passed in, so look at the type before reading it.
    long m_Result = 0;
    long m_Progress = 0;
    long m_ObjectID = 0;
};
