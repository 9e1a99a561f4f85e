// CD drives a conversion can read from: the number of drives, a drive by index,
// its media type and track count, a track's media identifier and the ripping flag
// of a disc; further types name a drive and are answered by the result code alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

// Needed before the request, whose base class takes the result as its template argument.
class CTarselMessageConversionCDDriveResult;

// Inputs are set by the constructors alone and there are no setters, so a new request is built for
// each question.
class TSL_API CTarselMessageConversionCDDrive
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionCDDriveResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The types are grouped by the inputs they need, not by their numbers, which is why 1 and 10
    // stand together. A new type belongs in the enum whose constructor takes its inputs, and needs
    // a row in both layouts.
    enum CTarselMessageConversionCDDriveMessageType : long { Type1 = 1, Type10 = 10 };
    enum CTarselMessageConversionCDDriveMisc1MessageType : long { Type2 = 2 };
    // These share the drive as their sole input, yet types 4 and 5 return a value and 3, 9 and 11
    // do not.
    enum CTarselMessageConversionCDDriveMisc2MessageType : long {
        Type3 = 3,
        Type4 = 4,
        Type5 = 5,
        Type9 = 9,
        Type11 = 11
    };
    enum CTarselMessageConversionCDDriveMisc3MessageType : long { Type6 = 6 };
    enum CTarselMessageConversionCDDriveMisc4MessageType : long { Type7 = 7 };
    enum CTarselMessageConversionCDDriveMisc5MessageType : long { Type8 = 8 };

    TSL_MESSAGE(CTarselMessageConversionCDDrive)
    explicit CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMessageType type);
    CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc1MessageType type, long DriveIndex);
    CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc2MessageType type, std::wstring Drive);
    CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc3MessageType type, std::wstring Drive,
                                    long TrackIndex);
    // MediaID and RippingFlag are both long, so the compiler does not notice if they are swapped.
    CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc4MessageType type, std::wstring Drive,
                                    long MediaID, long RippingFlag);
    CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc5MessageType type, std::wstring Drive,
                                    long MediaID);

    // Belongs to type 2, the one request that names a drive by index instead of by its text.
    long GetDriveIndex() const;
    std::wstring GetDrive() const;
    long GetTrackIndex() const;
    // An input of types 7 and 8; type 6 returns the identifier through the result.
    long GetMediaID() const;
    long GetRippingFlag() const;

private:
    // Members that the chosen constructor does not set keep these defaults, so a 0 does not show
    // that a value was sent.
    long m_DriveIndex = 0;
    std::wstring m_Drive;
    long m_TrackIndex = 0;
    long m_MediaID = 0;
    long m_RippingFlag = 0;
};

// Unlike the request, the result has setters, because it is filled in while the request is being
// answered. Only the fields in the row of the answered type belong to the answer.
class TSL_API CTarselMessageConversionCDDriveResult : public Tarsel::CTarselMessageResult,
                                                      public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageConversionCDDriveResult, CTarselMessageConversionCDDrive)

    const long& GetNumDrives() const;
    void SetNumDrives(const long& NumDrives);
    // Used by types 2 and 10. The getters here return references, so copy a value that must
    // outlive the result.
    const std::wstring& GetDrive() const;
    void SetDrive(const std::wstring& Drive);
    const long& GetMediaType() const;
    void SetMediaType(const long& MediaType);
    const long& GetNumTracks() const;
    void SetNumTracks(const long& NumTracks);
    const long& GetMediaID() const;
    void SetMediaID(const long& MediaID);
    // The answer to type 8. For type 7 the flag travels in the request instead.
    const long& GetRippingFlag() const;
    void SetRippingFlag(const long& RippingFlag);

private:
    long m_NumDrives = 0;
    std::wstring m_Drive;
    long m_MediaType = 0;
    long m_NumTracks = 0;
    long m_MediaID = 0;
    long m_RippingFlag = 0;
};
