/*
 * Describes the CD-import query and its answer as tables of fields and per-type rows, from which
 * the accessors and message definitions follow. Encoding choices are narrowed in steps: type 1
 * answers with Formats, type 2 takes a Format and answers with Codecs, and type 3 takes a Format
 * and Codec and answers with Bitrates and SupportsVbr. Drives work the same way: type 7 gives
 * NumDrives, type 8 turns a DriveIndex into a DriveID, and types 9 and 10 use that ID. Request and
 * answer share type numbers, so their rows have to be kept in step.
 */
#include "TarselMessageCDImportInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportInfo)
{
    // VbrQualityLevels is declared copy-only and without a key, and no row names it. It is
    // therefore not part of any type's payload, unlike the four numbered fields.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Format, 10),
        TSL_FIELD(Codec, 11),
        TSL_FIELD(DriveIndex, 12),
        TSL_FIELD(DriveID, 13),
        TSL_COPY_ONLY(VbrQualityLevels, TSL_NO_KEY),
    };
    // A row may mix single types and ranges: the first stands for types 1, 4, 5, 6 and 7, which
    // take no argument. Format appears in two rows because type 3 needs it together with Codec.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, TSL_TYPES(4, 7))),
        TSL_ROW((2), Format),
        TSL_ROW((3), Format, Codec),
        TSL_ROW((8), DriveIndex),
        TSL_ROW((9, 10), DriveID),
    };
    static constexpr MessageDescriptor descriptor{"CDImportInfo", fields, rows};
};

TSL_LAYOUT(CTarselMessageCDImportInfoResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Formats, 10),
        TSL_FIELD(Codecs, 11),
        TSL_FIELD(Bitrates, 12),
        TSL_FIELD(SupportsVbr, 13),
        TSL_FIELD(OutputDirectory, 14),
        TSL_FIELD(OutputPattern, 15),
        TSL_FIELD(NumDrives, 16),
        TSL_FIELD(DriveID, 17),
        TSL_FIELD(Path, 18),
        TSL_FIELD(Name, 19),
        TSL_FIELD(MediaType, 20),
        TSL_FIELD(NumTracks, 21),
    };
    // Fields can serve several types. Type 4 returns Formats, Codecs and Bitrates in one answer,
    // but not SupportsVbr, which belongs to type 3 alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Formats),
        TSL_ROW((2), Codecs),
        TSL_ROW((3), Bitrates, SupportsVbr),
        TSL_ROW((4), Formats, Codecs, Bitrates),
        TSL_ROW((5), OutputDirectory),
        TSL_ROW((6), OutputPattern),
        TSL_ROW((7), NumDrives),
        TSL_ROW((8), DriveID),
        TSL_ROW((9), Path, Name),
        TSL_ROW((10), MediaType, NumTracks),
    };
    // Must follow the two arrays it is built from.
    static constexpr MessageDescriptor descriptor{"CDImportInfoResultByType", fields, rows};
};

using CDImportInfo = CTarselMessageCDImportInfo;
using CDImportInfoResult = CTarselMessageCDImportInfoResult;

CDImportInfo::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMessageType type) : Tarsel::CTarselMessageTypes(type)
{
}

// Leaves Codec at 0, because type 2 is the question of which codecs the format has.
CDImportInfo::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc1MessageType type, long Format)
    : Tarsel::CTarselMessageTypes(type), m_Format(Format)
{
}

// Both arguments are plain longs, so the compiler cannot notice a swap: the format comes first,
// then the codec.
CDImportInfo::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc2MessageType type, long Format, long Codec)
    : Tarsel::CTarselMessageTypes(type), m_Format(Format), m_Codec(Codec)
{
}

// Takes a position among the drives; the matching ID comes back in the answer's DriveID.
CDImportInfo::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc3MessageType type, long DriveIndex)
    : Tarsel::CTarselMessageTypes(type), m_DriveIndex(DriveIndex)
{
}

// Serves type 9, answered with Path and Name, and type 10, answered with MediaType and NumTracks.
CDImportInfo::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc4MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

// These four getters depend on the message type, so Codec is meant to be read from type 3 and
// Format from types 2 and 3. The VbrQualityLevels pair uses the plain macros, as that field
// belongs to no type.
TSL_GETTER(long CDImportInfo::GetFormat() const, Format)
TSL_GETTER(long CDImportInfo::GetCodec() const, Codec)
TSL_GETTER(long CDImportInfo::GetDriveIndex() const, DriveIndex)
TSL_GETTER(long CDImportInfo::GetDriveID() const, DriveID)
TSL_PLAIN_GETTER(const std::vector<long>& CDImportInfo::GetVbrQualityLevels() const, VbrQualityLevels)
TSL_PLAIN_PUSHER(void CDImportInfo::PushVbrQualityLevels(const long& VbrQualityLevel), VbrQualityLevels,
                 VbrQualityLevel)

TSL_DEFINE_REQUEST(CTarselMessageCDImportInfo, "{AAE071B9-FE63-455E-A66A-DE4B594729D7}")

TSL_GETTER(std::vector<long>& CDImportInfoResult::GetFormats(), Formats)
TSL_SETTER(void CDImportInfoResult::SetFormats(std::vector<long>& Formats), Formats)
TSL_PUSHER(void CDImportInfoResult::PushFormats(const long& Format), Formats, Format)
TSL_GETTER(std::vector<long>& CDImportInfoResult::GetCodecs(), Codecs)
TSL_SETTER(void CDImportInfoResult::SetCodecs(std::vector<long>& Codecs), Codecs)
TSL_PUSHER(void CDImportInfoResult::PushCodecs(const long& Codec), Codecs, Codec)
TSL_GETTER(std::vector<long>& CDImportInfoResult::GetBitrates(), Bitrates)
TSL_SETTER(void CDImportInfoResult::SetBitrates(std::vector<long>& Bitrates), Bitrates)
TSL_PUSHER(void CDImportInfoResult::PushBitrates(const long& Bitrate), Bitrates, Bitrate)
TSL_GETTER(bool CDImportInfoResult::GetSupportsVbr(), SupportsVbr)
TSL_SETTER(void CDImportInfoResult::SetSupportsVbr(bool SupportsVbr), SupportsVbr)
TSL_GETTER(std::wstring& CDImportInfoResult::GetOutputDirectory(), OutputDirectory)
TSL_SETTER(void CDImportInfoResult::SetOutputDirectory(std::wstring& OutputDirectory), OutputDirectory)
TSL_GETTER(std::wstring& CDImportInfoResult::GetOutputPattern(), OutputPattern)
TSL_SETTER(void CDImportInfoResult::SetOutputPattern(std::wstring& OutputPattern), OutputPattern)
TSL_GETTER(long CDImportInfoResult::GetNumDrives(), NumDrives)
TSL_SETTER(void CDImportInfoResult::SetNumDrives(long NumDrives), NumDrives)
TSL_GETTER(long CDImportInfoResult::GetDriveID(), DriveID)
TSL_SETTER(void CDImportInfoResult::SetDriveID(long DriveID), DriveID)
TSL_GETTER(std::wstring& CDImportInfoResult::GetPath(), Path)
TSL_SETTER(void CDImportInfoResult::SetPath(std::wstring& Path), Path)
TSL_GETTER(std::wstring& CDImportInfoResult::GetName(), Name)
TSL_SETTER(void CDImportInfoResult::SetName(std::wstring& Name), Name)
TSL_GETTER(long CDImportInfoResult::GetMediaType(), MediaType)
TSL_SETTER(void CDImportInfoResult::SetMediaType(long MediaType), MediaType)
TSL_GETTER(long CDImportInfoResult::GetNumTracks(), NumTracks)
TSL_SETTER(void CDImportInfoResult::SetNumTracks(long NumTracks), NumTracks)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportInfoResult, "{CC8F1BBE-DC10-4372-A000-5DD5C7A6A256}")
