// CD-import track information: asks for or sets a flag or property values of one
// track, or of many tracks, of the disc in one drive; the result answers with the
// flag or the values.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares one request class for four kinds of track query or change, and the result that brings
// back the answer. The enum of the first constructor argument selects the payload, and the lists
// can be passed whole or pushed entry by entry after construction. The result starts with a false
// flag and no values and is filled through its setters.
class CTarselMessageCDImportTrackInfoResult;

class TSL_API CTarselMessageCDImportTrackInfo
    : public Tarsel::CTarselMessageSync<CTarselMessageCDImportTrackInfoResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDImportTrackInfoMessageType : long { Type1 = 1 };
    enum CTarselMessageCDImportTrackInfoMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageCDImportTrackInfoMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageCDImportTrackInfoMisc3MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageCDImportTrackInfo)
    CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMessageType type, long DriveID, long TrackID);
    CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc1MessageType type, long DriveID, long TrackID,
                                    bool Flag);
    // This overload and the next share the type 3 enum; the number of arguments tells them apart.
    CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc2MessageType type, long DriveID, long TrackID,
                                    std::vector<long> PropertyIDs);
    // PropertyIDs starts empty.
    CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc2MessageType type, long DriveID, long TrackID);
    CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc3MessageType type, long DriveID,
                                    std::vector<long> TrackIDs, std::vector<long> PropertyIDs,
                                    std::vector<std::wstring> Values);
    // The three lists start empty.
    CTarselMessageCDImportTrackInfo(CTarselMessageCDImportTrackInfoMisc3MessageType type, long DriveID);

    long GetDriveID() const;
    long GetTrackID() const;
    // Returns a copy, unlike GetPropertyIDs and GetValues, so call it once before a loop rather
    // than on each pass.
    std::vector<long> GetTrackIDs() const;
    void PushTrackIDs(const long& TrackID);
    bool GetFlag() const;
    const std::vector<long>& GetPropertyIDs() const;
    void PushPropertyIDs(const long& PropertyID);
    const std::vector<std::wstring>& GetValues() const;
    void PushValues(const std::wstring& Value);

private:
    long m_DriveID = 0;
    // Not a parameter of the type 4 constructors, so it stays 0 there and the tracks are in
    // m_TrackIDs.
    long m_TrackID = 0;
    std::vector<long> m_TrackIDs;
    bool m_Flag = false;
    std::vector<long> m_PropertyIDs;
    std::vector<std::wstring> m_Values;
};

class TSL_API CTarselMessageCDImportTrackInfoResult : public Tarsel::CTarselMessageResult,
                                                      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDImportTrackInfoResult, CTarselMessageCDImportTrackInfo)

    bool GetFlag();
    void SetFlag(bool Flag);
    // Not const and returns a changeable reference, so a caller can edit the values through it but
    // cannot call it on a const result.
    std::vector<std::wstring>& GetValues();
    // Takes a non-const reference, so the argument must be a named vector; a temporary does not
    // compile.
    void SetValues(std::vector<std::wstring>& Values);
    void PushValues(const std::wstring& Value);

private:
    bool m_Flag = false;
    std::vector<std::wstring> m_Values;
};
