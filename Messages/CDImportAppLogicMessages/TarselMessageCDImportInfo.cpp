#include "TarselMessageCDImportInfo.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageCDImportInfo)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Format, 10),
        TSL_FIELD(Codec, 11),
        TSL_FIELD(DriveIndex, 12),
        TSL_FIELD(DriveID, 13),
        TSL_COPY_ONLY(VbrQualityLevels, TSL_NO_KEY),
    };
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
    static constexpr MessageDescriptor descriptor{"CDImportInfoResultByType", fields, rows};
};

using Request = CTarselMessageCDImportInfo;
using Result = CTarselMessageCDImportInfoResult;

Request::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMessageType type) : Tarsel::CTarselMessageTypes(type) {}

Request::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc1MessageType type, long Format)
    : Tarsel::CTarselMessageTypes(type), m_Format(Format)
{
}

Request::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc2MessageType type, long Format, long Codec)
    : Tarsel::CTarselMessageTypes(type), m_Format(Format), m_Codec(Codec)
{
}

Request::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc3MessageType type, long DriveIndex)
    : Tarsel::CTarselMessageTypes(type), m_DriveIndex(DriveIndex)
{
}

Request::CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc4MessageType type, long DriveID)
    : Tarsel::CTarselMessageTypes(type), m_DriveID(DriveID)
{
}

TSL_GETTER(long Request::GetFormat() const, Format)
TSL_GETTER(long Request::GetCodec() const, Codec)
TSL_GETTER(long Request::GetDriveIndex() const, DriveIndex)
TSL_GETTER(long Request::GetDriveID() const, DriveID)
TSL_PLAIN_GETTER(const std::vector<long>& Request::GetVbrQualityLevels() const, VbrQualityLevels)
TSL_PLAIN_PUSHER(void Request::PushVbrQualityLevels(const long& VbrQualityLevel), VbrQualityLevels, VbrQualityLevel)

TSL_DEFINE_REQUEST(CTarselMessageCDImportInfo, "{AAE071B9-FE63-455E-A66A-DE4B594729D7}")

TSL_GETTER(std::vector<long>& Result::GetFormats(), Formats)
TSL_SETTER(void Result::SetFormats(std::vector<long>& Formats), Formats)
TSL_PUSHER(void Result::PushFormats(const long& Format), Formats, Format)
TSL_GETTER(std::vector<long>& Result::GetCodecs(), Codecs)
TSL_SETTER(void Result::SetCodecs(std::vector<long>& Codecs), Codecs)
TSL_PUSHER(void Result::PushCodecs(const long& Codec), Codecs, Codec)
TSL_GETTER(std::vector<long>& Result::GetBitrates(), Bitrates)
TSL_SETTER(void Result::SetBitrates(std::vector<long>& Bitrates), Bitrates)
TSL_PUSHER(void Result::PushBitrates(const long& Bitrate), Bitrates, Bitrate)
TSL_GETTER(bool Result::GetSupportsVbr(), SupportsVbr)
TSL_SETTER(void Result::SetSupportsVbr(bool SupportsVbr), SupportsVbr)
TSL_GETTER(std::wstring& Result::GetOutputDirectory(), OutputDirectory)
TSL_SETTER(void Result::SetOutputDirectory(std::wstring& OutputDirectory), OutputDirectory)
TSL_GETTER(std::wstring& Result::GetOutputPattern(), OutputPattern)
TSL_SETTER(void Result::SetOutputPattern(std::wstring& OutputPattern), OutputPattern)
TSL_GETTER(long Result::GetNumDrives(), NumDrives)
TSL_SETTER(void Result::SetNumDrives(long NumDrives), NumDrives)
TSL_GETTER(long Result::GetDriveID(), DriveID)
TSL_SETTER(void Result::SetDriveID(long DriveID), DriveID)
TSL_GETTER(std::wstring& Result::GetPath(), Path)
TSL_SETTER(void Result::SetPath(std::wstring& Path), Path)
TSL_GETTER(std::wstring& Result::GetName(), Name)
TSL_SETTER(void Result::SetName(std::wstring& Name), Name)
TSL_GETTER(long Result::GetMediaType(), MediaType)
TSL_SETTER(void Result::SetMediaType(long MediaType), MediaType)
TSL_GETTER(long Result::GetNumTracks(), NumTracks)
TSL_SETTER(void Result::SetNumTracks(long NumTracks), NumTracks)

TSL_DEFINE_MESSAGE(CTarselMessageCDImportInfoResult, "{CC8F1BBE-DC10-4372-A000-5DD5C7A6A256}")
