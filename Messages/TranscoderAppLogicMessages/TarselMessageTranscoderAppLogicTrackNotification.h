// One object of a transcoding batch: its outcome (types 1 to 5; type 4 also with
// the output's path and size) or its progress (type 6).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Holds an asynchronous notice about one object of a batch, with its values given at construction
// and no setters declared. The enum type selects the constructor, and the same type later decides
// which getters answer and which throw.
class TSL_API CTarselMessageTranscoderAppLogicTrackNotification : public Tarsel::CTarselMessageAsync,
                                                                  public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageTranscoderAppLogicTrackNotificationMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type5 = 5
    };
    // Type4 has its own enum because it also takes a path and a size; Type4 with only a result
    // does not compile.
    enum CTarselMessageTranscoderAppLogicTrackNotificationMisc1MessageType : long { Type4 = 4 };
    // The arguments have the same types as for Type1, so only the enum decides whether the last
    // long is stored as progress or as result.
    enum CTarselMessageTranscoderAppLogicTrackNotificationMisc2MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageTranscoderAppLogicTrackNotification)
    CTarselMessageTranscoderAppLogicTrackNotification(CTarselMessageTranscoderAppLogicTrackNotificationMessageType type,
                                                      long BatchID, long ObjectID, long Result);
    CTarselMessageTranscoderAppLogicTrackNotification(
        CTarselMessageTranscoderAppLogicTrackNotificationMisc1MessageType type, long BatchID, long ObjectID,
        long Result, std::wstring Path, long Size);
    CTarselMessageTranscoderAppLogicTrackNotification(
        CTarselMessageTranscoderAppLogicTrackNotificationMisc2MessageType type, long BatchID, long ObjectID,
        long Progress);

    long GetBatchID() const;   // whatever the type
    long GetObjectID() const;  // whatever the type
    // Type 6 only.
    long GetProgress() const;
    // Types 1 to 5.
    long GetResult() const;
    // Type 4 only, as is GetSize.
    std::wstring GetPath() const;
    long GetSize() const;

private:
    long m_BatchID = 0;
    long m_ObjectID = 0;
    long m_Progress = 0;
    long m_Result = 0;  // the notice's own outcome code
    std::wstring m_Path;
    long m_Size = 0;
};
