// View navigation: moves through a view from its current position (type 1) or from
// an object (types 2 and 3) under the sequence and repeat states; the result
// answers with the object reached and its file.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Declared ahead because the two classes name each other: the request takes the result as a
// template argument, and the result names the request in TSL_RESULT.
class CTarselMessageLibraryAppLogicNavigateViewSyncResult;

class TSL_API CTarselMessageLibraryAppLogicNavigateViewSync
    : public Tarsel::CTarselMessageSync<CTarselMessageLibraryAppLogicNavigateViewSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The enums are separate types so that the type argument selects the constructor. Type1 cannot
    // be passed together with an object, nor Type2 without one. The enumerators share the class
    // scope, so their names must differ across both enums.
    enum CTarselMessageLibraryAppLogicNavigateViewSyncMessageType : long { Type1 = 1 };
    // Types 2 and 3 take the same arguments and differ in the type number alone.
    enum CTarselMessageLibraryAppLogicNavigateViewSyncMisc1MessageType : long { Type2 = 2, Type3 = 3 };

    TSL_MESSAGE(CTarselMessageLibraryAppLogicNavigateViewSync)
    CTarselMessageLibraryAppLogicNavigateViewSync(CTarselMessageLibraryAppLogicNavigateViewSyncMessageType type,
                                                  long ViewID, long SequenceState);
    CTarselMessageLibraryAppLogicNavigateViewSync(CTarselMessageLibraryAppLogicNavigateViewSyncMisc1MessageType type,
                                                  long ViewID, long ObjectID, long SequenceState, long RepeatState);

    long GetViewID() const;
    // Meaningful for types 2 and 3; a type 1 request built by its constructor leaves the field at
    // 0.
    long GetObjectID() const;
    long GetSequenceState() const;
    long GetRepeatState() const;

private:
    long m_ViewID = 0;
    long m_ObjectID = 0;
    long m_SequenceState = 0;
    long m_RepeatState = 0;
};

class TSL_API CTarselMessageLibraryAppLogicNavigateViewSyncResult : public Tarsel::CTarselMessageResult,
                                                                    public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageLibraryAppLogicNavigateViewSyncResult, CTarselMessageLibraryAppLogicNavigateViewSync)

    long GetReturnedObjectID() const;
    void SetReturnedObjectID(long ReturnedObjectID);
    // Returns a reference, so copy the string if it must outlast the result.
    const std::wstring& GetFilePath() const;
    void SetFilePath(const std::wstring& FilePath);

private:
    long m_ReturnedObjectID = 0;
    std::wstring m_FilePath;
};
