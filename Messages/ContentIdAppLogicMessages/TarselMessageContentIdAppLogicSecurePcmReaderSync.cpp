/*
 * Defines the request and result for reading PCM audio from a file in steps. A type 1 request
 * names the file, and its result returns a cookie with the length and sample format. The later
 * types carry that cookie in place of the path: type 2 adds a range in seconds, type 3 is answered
 * with audio bytes and a status, and type 4 sends the cookie alone. Type 1 therefore has to come
 * first, because the other types need the cookie from its result.
 */
#include "TarselMessageContentIdAppLogicSecurePcmReaderSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageContentIdAppLogicSecurePcmReaderSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Cookie, 10),
        TSL_FIELD(FilePath, 11),
        TSL_FIELD(FromSecond, 12),
        TSL_FIELD(ToSecond, 13),
    };
    // FilePath and Cookie never share a row: the path is sent once, and from then on the cookie
    // stands for it. Types 3 and 4 have the same row and differ only in their type value.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), FilePath),
        TSL_ROW((2), Cookie, FromSecond, ToSecond),
        TSL_ROW((3, 4), Cookie),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdAppLogicSecurePcmReaderSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult)
{
    // These numbers are separate from those of the request: 11 is FilePath there and PcmData here.
    // PcmData is declared with TSL_BYTES because it holds raw bytes, not text.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Cookie, 10),
        TSL_BYTES(PcmData, 11),
        TSL_FIELD(DurationMS, 12),
        TSL_FIELD(BytesPerSample, 13),
        TSL_FIELD(Channels, 14),
        TSL_FIELD(SampleRate, 15),
        TSL_FIELD(Status, 16),
    };
    // Each row answers the request type of the same number. Types 2 and 4 return no fields, so the
    // audio for a range set by type 2 arrives in the result of type 3. The sample format comes
    // only with type 1, and a caller has to keep it to interpret the bytes later.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Cookie, DurationMS, BytesPerSample, Channels, SampleRate),
        TSL_ROW((2, 4)),
        TSL_ROW((3), PcmData, Status),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdAppLogicSecurePcmReaderSyncResultByType", fields, rows};
};

// The cookie stays out of this constructor because it is first handed out by the result.
CTarselMessageContentIdAppLogicSecurePcmReaderSync::CTarselMessageContentIdAppLogicSecurePcmReaderSync(
    CTarselMessageContentIdAppLogicSecurePcmReaderSyncMessageType type, std::wstring FilePath)
    : Tarsel::CTarselMessageTypes(type), m_FilePath(std::move(FilePath))
{
}

// All three values are long, so a swapped cookie and range bound would still compile. The range is
// not checked here; a FromSecond above ToSecond is stored as given.
CTarselMessageContentIdAppLogicSecurePcmReaderSync::CTarselMessageContentIdAppLogicSecurePcmReaderSync(
    CTarselMessageContentIdAppLogicSecurePcmReaderSyncMisc1MessageType type, long Cookie, long FromSecond,
    long ToSecond)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie), m_FromSecond(FromSecond), m_ToSecond(ToSecond)
{
}

// Serves types 3 and 4, whose row holds just the cookie.
CTarselMessageContentIdAppLogicSecurePcmReaderSync::CTarselMessageContentIdAppLogicSecurePcmReaderSync(
    CTarselMessageContentIdAppLogicSecurePcmReaderSyncMisc2MessageType type, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie)
{
}

TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSync::GetCookie() const, Cookie)
TSL_GETTER(std::wstring CTarselMessageContentIdAppLogicSecurePcmReaderSync::GetFilePath() const, FilePath)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSync::GetFromSecond() const, FromSecond)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSync::GetToSecond() const, ToSecond)

TSL_DEFINE_REQUEST(CTarselMessageContentIdAppLogicSecurePcmReaderSync, "{8E394104-EA0F-4A9A-9F91-7BD9CEF1296D}")

TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetCookie() const, Cookie)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetCookie(long Cookie), Cookie)
TSL_GETTER(const std::string& CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetPcmData() const, PcmData)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetPcmData(const std::string& PcmData),
           PcmData)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetDurationMS() const, DurationMS)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetDurationMS(long DurationMS), DurationMS)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetBytesPerSample() const, BytesPerSample)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetBytesPerSample(long BytesPerSample),
           BytesPerSample)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetChannels() const, Channels)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetChannels(long Channels), Channels)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetSampleRate() const, SampleRate)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetSampleRate(long SampleRate), SampleRate)
TSL_GETTER(long CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::GetStatus() const, Status)
TSL_SETTER(void CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult::SetStatus(long Status), Status)

TSL_DEFINE_MESSAGE(CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult, "{B97B5F7C-C9C6-491B-8030-4E4C63A078D6}")
