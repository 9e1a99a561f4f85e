// Selected tracks: asks the play logic for the tracks selected in a view; the
// result answers with the view, the objects, and a drive with its track numbers.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <vector>

class CTarselMessagePlayLogicGetSelectedTracksSyncResult;

// Has no view parameter: the caller learns which view the selection belongs to from the ViewID of
// the result.
class TSL_API CTarselMessagePlayLogicGetSelectedTracksSync
    : public Tarsel::CTarselMessageSync<CTarselMessagePlayLogicGetSelectedTracksSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessagePlayLogicGetSelectedTracksSyncMessageType : long { Type1 = 1 };

    TSL_MESSAGE(CTarselMessagePlayLogicGetSelectedTracksSync)
    explicit CTarselMessagePlayLogicGetSelectedTracksSync(CTarselMessagePlayLogicGetSelectedTracksSyncMessageType type);
};

class TSL_API CTarselMessagePlayLogicGetSelectedTracksSyncResult : public Tarsel::CTarselMessageResult,
                                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessagePlayLogicGetSelectedTracksSyncResult, CTarselMessagePlayLogicGetSelectedTracksSync)

    long GetViewID() const;
    void SetViewID(long ViewID);
    const std::vector<long>& GetObjectIDs() const;
    // Takes the whole list in one call, by constant reference, so the caller's vector stays
    // untouched; PushObjectIDs takes a single element instead.
    void SetObjectIDs(const std::vector<long>& ObjectIDs);
    void PushObjectIDs(const long& ObjectID);
    long GetDriveID() const;
    void SetDriveID(long DriveID);
    const std::vector<long>& GetTrackNumbers() const;
    void SetTrackNumbers(const std::vector<long>& TrackNumbers);
    void PushTrackNumbers(const long& TrackNumber);

private:
    // A fresh result holds 0 for both IDs and two empty lists, so an answer that fills nothing
    // still reads as defined values. Objects and track numbers are separate lists with separate
    // setters, and no call here fills both or matches their lengths.
    long m_ViewID = 0;
    std::vector<long> m_ObjectIDs;
    long m_DriveID = 0;
    std::vector<long> m_TrackNumbers;
};
