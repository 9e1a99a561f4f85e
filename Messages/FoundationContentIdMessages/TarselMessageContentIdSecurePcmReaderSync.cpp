/*
 * Carries a reader session over four request types and their typed results. The Cookie ties the
 * steps together: the answer to type 1 supplies it, and the requests of types 2, 3 and 4 hand it
 * back to name the reader. Each request constructor fills the fields that the row of its type
 * lists, and the result is filled through setters. A session thus begins with type 1, since no
 * later request can be built without a Cookie.
 */
#include "TarselMessageContentIdSecurePcmReaderSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageContentIdSecurePcmReaderSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Cookie, 10),
        TSL_FIELD(FilePath, 11),
        TSL_FIELD(FromSecond, 12),
        TSL_FIELD(ToSecond, 13),
    };
    // FilePath is sent once, with type 1; from then on the Cookie stands for the file. A request
    // of type 2 uses keys 10, 12 and 13, and one of type 3 uses key 10 alone, so the range is not
    // repeated with each read.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), FilePath),
        TSL_ROW((2), Cookie, FromSecond, ToSecond),
        TSL_ROW((3, 4), Cookie),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdSecurePcmReaderSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageContentIdSecurePcmReaderSyncResult)
{
    // PcmData is a byte string rather than a wide one, hence its own macro. The keys are separate
    // from the request's: 11 is FilePath there and PcmData here.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Cookie, 10),
        TSL_BYTES(PcmData, 11),
        TSL_FIELD(DurationMS, 12),
        TSL_FIELD(BytesPerSample, 13),
        TSL_FIELD(Channels, 14),
        TSL_FIELD(SampleRate, 15),
        TSL_FIELD(Status, 16),
    };
    // The format fields come only with type 1, so the caller has to keep them to interpret the
    // blocks that type 3 returns. Types 2 and 4 have a row without fields: their answers add
    // nothing of their own to what the framework puts in a result.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Cookie, DurationMS, BytesPerSample, Channels, SampleRate),
        TSL_ROW((2, 4)),
        TSL_ROW((3), PcmData, Status),
    };
    static constexpr MessageDescriptor descriptor{"ContentIdSecurePcmReaderSyncResultByType", fields, rows};
};

// m_Cookie stays 0 here, as there is no reader to name until the answer arrives.
CTarselMessageContentIdSecurePcmReaderSync::CTarselMessageContentIdSecurePcmReaderSync(
    CTarselMessageContentIdSecurePcmReaderSyncMessageType type, std::wstring FilePath)
    : Tarsel::CTarselMessageTypes(type), m_FilePath(std::move(FilePath))
{
}

// All three values are long, so a wrong order compiles without complaint: the Cookie comes first,
// then the start and the end of the range. They are stored as given.
CTarselMessageContentIdSecurePcmReaderSync::CTarselMessageContentIdSecurePcmReaderSync(
    CTarselMessageContentIdSecurePcmReaderSyncMisc1MessageType type, long Cookie, long FromSecond, long ToSecond)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie), m_FromSecond(FromSecond), m_ToSecond(ToSecond)
{
}

// Reading and closing need the same single argument, so they share an enum and only the type value
// separates them.
CTarselMessageContentIdSecurePcmReaderSync::CTarselMessageContentIdSecurePcmReaderSync(
    CTarselMessageContentIdSecurePcmReaderSyncMisc2MessageType type, long Cookie)
    : Tarsel::CTarselMessageTypes(type), m_Cookie(Cookie)
{
}

// The request has getters but no setters among these definitions, as its values come from the
// constructors; the result below has both, since it is created first and filled afterwards.
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSync::GetCookie() const, Cookie)
TSL_GETTER(std::wstring CTarselMessageContentIdSecurePcmReaderSync::GetFilePath() const, FilePath)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSync::GetFromSecond() const, FromSecond)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSync::GetToSecond() const, ToSecond)

TSL_DEFINE_REQUEST(CTarselMessageContentIdSecurePcmReaderSync, "{AB8BDBAD-9F09-469F-BBFB-07C564E00E0C}")

TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSyncResult::GetCookie() const, Cookie)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetCookie(long Cookie), Cookie)
TSL_GETTER(const std::string& CTarselMessageContentIdSecurePcmReaderSyncResult::GetPcmData() const, PcmData)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetPcmData(const std::string& PcmData), PcmData)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSyncResult::GetDurationMS() const, DurationMS)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetDurationMS(long DurationMS), DurationMS)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSyncResult::GetBytesPerSample() const, BytesPerSample)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetBytesPerSample(long BytesPerSample),
           BytesPerSample)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSyncResult::GetChannels() const, Channels)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetChannels(long Channels), Channels)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSyncResult::GetSampleRate() const, SampleRate)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetSampleRate(long SampleRate), SampleRate)
TSL_GETTER(long CTarselMessageContentIdSecurePcmReaderSyncResult::GetStatus() const, Status)
TSL_SETTER(void CTarselMessageContentIdSecurePcmReaderSyncResult::SetStatus(long Status), Status)

TSL_DEFINE_MESSAGE(CTarselMessageContentIdSecurePcmReaderSyncResult, "{B7A8E475-440E-4A6C-BEB0-405253EACD4A}")
