/*
 * Defines the request and result for querying and operating CD drives. The request's type decides
 * which inputs it carries, and the result row of the same number decides which values come back. A
 * caller can go from the number of drives to a drive by index, then use that drive's text in
 * further requests for its media type, tracks and media identifier. The media identifier in turn
 * is an input for the two types that deal with the ripping flag.
 */
#include "TarselMessageConversionCDDrive.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionCDDrive)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(DriveIndex, 10),
        TSL_FIELD(Drive, 11),
        TSL_FIELD(TrackIndex, 12),
        TSL_FIELD(MediaID, 13),
        TSL_FIELD(RippingFlag, 14),
    };
    // TSL_TYPES(3, 5) stands for the run 3, 4, 5, so this row covers the same five types as the
    // enum of the constructor that takes only a drive. Types 7 and 8 differ by one field: 7 sends
    // RippingFlag, while 8 leaves it out and receives it in the result.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 10)),
        TSL_ROW((2), DriveIndex),
        TSL_ROW((TSL_TYPES(3, 5), 9, 11), Drive),
        TSL_ROW((6), Drive, TrackIndex),
        TSL_ROW((7), Drive, MediaID, RippingFlag),
        TSL_ROW((8), Drive, MediaID),
    };
    static constexpr MessageDescriptor descriptor{"ConversionCDDrive", fields, rows};
};

TSL_LAYOUT(CTarselMessageConversionCDDriveResult)
{
    // The numbering is separate from the request's: MediaID is 13 there and 14 here, and
    // RippingFlag 14 there and 15 here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumDrives, 10),
        TSL_FIELD(Drive, 11),
        TSL_FIELD(MediaType, 12),
        TSL_FIELD(NumTracks, 13),
        TSL_FIELD(MediaID, 14),
        TSL_FIELD(RippingFlag, 15),
    };
    // Every request type from 1 to 11 has its place here, even those without a return value, which
    // share the empty row. For example, type 6 sends Drive and TrackIndex and gets MediaID back,
    // and type 8 sends Drive and that MediaID and gets RippingFlag back.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumDrives),
        TSL_ROW((2, 10), Drive),
        TSL_ROW((3, 7, 9, 11)),
        TSL_ROW((4), MediaType),
        TSL_ROW((5), NumTracks),
        TSL_ROW((6), MediaID),
        TSL_ROW((8), RippingFlag),
    };
    static constexpr MessageDescriptor descriptor{"ConversionCDDriveResultByType", fields, rows};
};

// Types 1 and 10 need no input but differ in their answer: 1 returns the number of drives, 10 a
// drive.
CTarselMessageConversionCDDrive::CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The index is stored without a range check; the number of drives comes from the result of type 1.
CTarselMessageConversionCDDrive::CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc1MessageType type,
                                                                 long DriveIndex)
    : Tarsel::CTarselMessageTypes(type), m_DriveIndex(DriveIndex)
{
}

// The drive is taken by value and moved into the member, so a caller that passes a temporary
// avoids a copy.
CTarselMessageConversionCDDrive::CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc2MessageType type,
                                                                 std::wstring Drive)
    : Tarsel::CTarselMessageTypes(type), m_Drive(std::move(Drive))
{
}

CTarselMessageConversionCDDrive::CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc3MessageType type,
                                                                 std::wstring Drive, long TrackIndex)
    : Tarsel::CTarselMessageTypes(type), m_Drive(std::move(Drive)), m_TrackIndex(TrackIndex)
{
}

// Type 7 is the only one that sends a ripping flag; its result has no fields.
CTarselMessageConversionCDDrive::CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc4MessageType type,
                                                                 std::wstring Drive, long MediaID, long RippingFlag)
    : Tarsel::CTarselMessageTypes(type), m_Drive(std::move(Drive)), m_MediaID(MediaID), m_RippingFlag(RippingFlag)
{
}

// Leaves m_RippingFlag at 0 because the flag is what type 8 asks for; the value comes from the
// result, not from this message.
CTarselMessageConversionCDDrive::CTarselMessageConversionCDDrive(CTarselMessageConversionCDDriveMisc5MessageType type,
                                                                 std::wstring Drive, long MediaID)
    : Tarsel::CTarselMessageTypes(type), m_Drive(std::move(Drive)), m_MediaID(MediaID)
{
}

TSL_GETTER(long CTarselMessageConversionCDDrive::GetDriveIndex() const, DriveIndex)
TSL_GETTER(std::wstring CTarselMessageConversionCDDrive::GetDrive() const, Drive)
TSL_GETTER(long CTarselMessageConversionCDDrive::GetTrackIndex() const, TrackIndex)
TSL_GETTER(long CTarselMessageConversionCDDrive::GetMediaID() const, MediaID)
TSL_GETTER(long CTarselMessageConversionCDDrive::GetRippingFlag() const, RippingFlag)

TSL_DEFINE_REQUEST(CTarselMessageConversionCDDrive, "{29041A21-A27A-434C-AABA-F8B26075AEDC}")

TSL_GETTER(const long& CTarselMessageConversionCDDriveResult::GetNumDrives() const, NumDrives)
TSL_SETTER(void CTarselMessageConversionCDDriveResult::SetNumDrives(const long& NumDrives), NumDrives)
TSL_GETTER(const std::wstring& CTarselMessageConversionCDDriveResult::GetDrive() const, Drive)
TSL_SETTER(void CTarselMessageConversionCDDriveResult::SetDrive(const std::wstring& Drive), Drive)
TSL_GETTER(const long& CTarselMessageConversionCDDriveResult::GetMediaType() const, MediaType)
TSL_SETTER(void CTarselMessageConversionCDDriveResult::SetMediaType(const long& MediaType), MediaType)
TSL_GETTER(const long& CTarselMessageConversionCDDriveResult::GetNumTracks() const, NumTracks)
TSL_SETTER(void CTarselMessageConversionCDDriveResult::SetNumTracks(const long& NumTracks), NumTracks)
TSL_GETTER(const long& CTarselMessageConversionCDDriveResult::GetMediaID() const, MediaID)
TSL_SETTER(void CTarselMessageConversionCDDriveResult::SetMediaID(const long& MediaID), MediaID)
TSL_GETTER(const long& CTarselMessageConversionCDDriveResult::GetRippingFlag() const, RippingFlag)
TSL_SETTER(void CTarselMessageConversionCDDriveResult::SetRippingFlag(const long& RippingFlag), RippingFlag)

TSL_DEFINE_MESSAGE(CTarselMessageConversionCDDriveResult, "{E5EDD336-8342-42F5-9195-2636C0F76D22}")
