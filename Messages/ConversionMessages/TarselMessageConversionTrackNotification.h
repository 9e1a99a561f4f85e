// One track of a conversion batch: its outcome with the output's path (types 1
// to 5), its progress (type 6) or an object identifier (type 7).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class TSL_API CTarselMessageConversionTrackNotification : public Tarsel::CTarselMessageAsync,
                                                          public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageConversionTrackNotificationMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5
    };
    enum CTarselMessageConversionTrackNotificationMisc1MessageType : long { Type6 = 6 };
    enum CTarselMessageConversionTrackNotificationMisc2MessageType : long { Type7 = 7 };

    TSL_MESSAGE(CTarselMessageConversionTrackNotification)
    CTarselMessageConversionTrackNotification(CTarselMessageConversionTrackNotificationMessageType type,
                                              std::wstring BatchID, long MediaID, std::wstring OutputPath, long Result);
    CTarselMessageConversionTrackNotification(CTarselMessageConversionTrackNotificationMisc1MessageType type,
                                              std::wstring BatchID, long MediaID, long Progress);
    CTarselMessageConversionTrackNotification(CTarselMessageConversionTrackNotificationMisc2MessageType type,
                                              std::wstring BatchID, long MediaID, long ObjectID);

    std::wstring GetBatchID() const;  // whatever the type
    long GetMediaID() const;          // whatever the type
    long GetEvent() const;            // whatever the type
    std::wstring GetOutputPath() const;
    long GetProgress() const;
    long GetResult() const;
    long GetObjectID() const;

private:
    std::wstring m_BatchID;
    long m_MediaID = 0;
    long m_Event = 0;  // travels only by copy
    std::wstring m_OutputPath;
    long m_Progress = 0;
    long m_Result = 0;  // the notice's own outcome code
    long m_ObjectID = 0;
};
