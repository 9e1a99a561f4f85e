/*
 * Defines the request that takes a conversion batch through its set-up, and the result that
 * answers it. Each of the two layouts maps the type numbers 1 to 13 to the fields in use; the
 * request's constructors fill the fields of their types, while the result is filled through
 * setters and pushers. Control usually starts with type 1, whose result holds the BatchID that
 * types 2 and 8 to 13 then need. A new type has to be added to the rows of both layouts and to an
 * enum that a constructor accepts.
 */
#include "TarselMessageConversionInitialization.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageConversionInitialization)
{
    // Numbers are unique within this layout but do not match the result's: OutputFormat is 15 here
    // and 16 there, OutputDirectory 20 here and 15 there. The copy-only MediaID and MediaIDVec
    // still occupy 11 and 13, so a new field must not take those.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_COPY_ONLY(MediaID, 11),
        TSL_FIELD(TrackPath, 12),
        TSL_COPY_ONLY(MediaIDVec, 13),
        TSL_FIELD(TrackPathVec, 14),
        TSL_FIELD(OutputFormat, 15),
        TSL_FIELD(OutputAudioCodec, 16),
        TSL_FIELD(OutputAudioBitrate, 17),
        TSL_FIELD(OutputVideoCodec, 18),
        TSL_FIELD(OutputVideoBitrate, 19),
        TSL_FIELD(OutputDirectory, 20),
    };
    // A plain list names single types, not a range: (1, 3) means 1 and 3, and type 2 has its own
    // row with BatchID. Each type from 1 to 13 appears once. Fields stand in the order of the
    // matching constructor's parameters, as in type 8, which runs from BatchID to
    // OutputVideoBitrate.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3)),
        TSL_ROW((2, 13), BatchID),
        TSL_ROW((4, 6), OutputFormat),
        TSL_ROW((5), OutputFormat, OutputAudioCodec),
        TSL_ROW((7), OutputFormat, OutputVideoCodec),
        TSL_ROW((8), BatchID, OutputFormat, OutputAudioCodec, OutputAudioBitrate, OutputVideoCodec, OutputVideoBitrate),
        TSL_ROW((9, 11), BatchID, TrackPath),
        TSL_ROW((10), BatchID, TrackPathVec),
        TSL_ROW((12), BatchID, OutputDirectory),
    };
    // Stands last because it refers to both tables by name. BagAnyType is not given, so don't
    // count on a field outside the type's row reaching the bag.
    static constexpr MessageDescriptor descriptor{"ConversionInitialization", fields, rows};
};

TSL_LAYOUT(CTarselMessageConversionInitializationResult)
{
    // A separate numbering from the request's: BatchID is 21 here and 10 there. MediaID and
    // MediaIDVec are ordinary fields in this layout, since handing out track identifiers is part
    // of the answer.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SupportedFormatVec, 10),
        TSL_FIELD(SupportedAudioCodecVec, 11),
        TSL_FIELD(SupportedAudioBitrateVec, 12),
        TSL_FIELD(SupportedVideoCodecVec, 13),
        TSL_FIELD(SupportedVideoBitrateVec, 14),
        TSL_FIELD(OutputDirectory, 15),
        TSL_FIELD(OutputFormat, 16),
        TSL_FIELD(OutputAudioCodec, 17),
        TSL_FIELD(OutputAudioBitrate, 18),
        TSL_FIELD(OutputVideoCodec, 19),
        TSL_FIELD(OutputVideoBitrate, 20),
        TSL_FIELD(BatchID, 21),
        TSL_FIELD(MediaID, 22),
        TSL_FIELD(MediaIDVec, 23),
    };
    // Set beside the request's rows, these show what each type gives back. Type 4 sends a format
    // and gets audio codecs; type 5 adds one of those codecs and gets its bitrates; types 6 and 7
    // do the same for video. Types 2, 8 and 12 return no fields, and type 13 returns the output
    // fields that types 8 and 12 send.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), BatchID),
        TSL_ROW((2, 8, 12)),
        TSL_ROW((3), SupportedFormatVec),
        TSL_ROW((4), SupportedAudioCodecVec),
        TSL_ROW((5), SupportedAudioBitrateVec),
        TSL_ROW((6), SupportedVideoCodecVec),
        TSL_ROW((7), SupportedVideoBitrateVec),
        TSL_ROW((9, 11), MediaID),
        TSL_ROW((10), MediaIDVec),
        TSL_ROW((13),
                OutputFormat,
                OutputAudioCodec,
                OutputAudioBitrate,
                OutputVideoCodec,
                OutputVideoBitrate,
                OutputDirectory),
    };
    static constexpr MessageDescriptor descriptor{"ConversionInitializationResultByType", fields, rows};
};

// Types 1 and 3 send no fields, so the members keep their defaults: 0 for numbers, empty for
// strings and vectors.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// Types 2 and 13. The type 10 constructor without paths has the same shape, an enum and a string,
// so the enum alone picks the overload.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc1MessageType type, std::wstring BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID))
{
}

// Types 4 and 6 send the same format; the type alone decides whether audio or video codecs come
// back.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc2MessageType type, long OutputFormat)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat)
{
}

// Type 5 only. The second number is an audio codec, and m_OutputVideoCodec stays 0.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc3MessageType type, long OutputFormat, long OutputAudioCodec)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat), m_OutputAudioCodec(OutputAudioCodec)
{
}

// Type 7 only. It has the same two numbers as the type 5 constructor, but here the second one
// lands in m_OutputVideoCodec. Passing Type5 by mistake would compile and file a video codec as an
// audio one.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc4MessageType type, long OutputFormat, long OutputVideoCodec)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat), m_OutputVideoCodec(OutputVideoCodec)
{
}

// Type 8 sends all the output settings at once. Five numbers of the same type follow BatchID, so
// the compiler can't notice two that are swapped; keep to format, audio codec, audio bitrate,
// video codec, video bitrate.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc5MessageType type, std::wstring BatchID, long OutputFormat,
    long OutputAudioCodec, long OutputAudioBitrate, long OutputVideoCodec, long OutputVideoBitrate)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_OutputFormat(OutputFormat),
      m_OutputAudioCodec(OutputAudioCodec), m_OutputAudioBitrate(OutputAudioBitrate),
      m_OutputVideoCodec(OutputVideoCodec), m_OutputVideoBitrate(OutputVideoBitrate)
{
}

// Types 9 and 11 add one track by its path, and the result carries its MediaID. The type 12
// constructor also takes two strings, so the enum decides whether the second is a track or a
// directory.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc6MessageType type, std::wstring BatchID, std::wstring TrackPath)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_TrackPath(std::move(TrackPath))
{
}

// Type 10 with its paths ready. The vector comes by value and is moved on, so a caller that passes
// a temporary or moves its own vector avoids copying every path.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc7MessageType type, std::wstring BatchID,
    std::vector<std::wstring> TrackPathVec)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_TrackPathVec(std::move(TrackPathVec))
{
}

// Type 10 with an empty path list. Finish pushing the paths before the request is sent.
CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc7MessageType type, std::wstring BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID))
{
}

CTarselMessageConversionInitialization::CTarselMessageConversionInitialization(
    CTarselMessageConversionInitializationMisc8MessageType type, std::wstring BatchID, std::wstring OutputDirectory)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(std::move(BatchID)), m_OutputDirectory(std::move(OutputDirectory))
{
}

// TSL_GETTER and TSL_PUSHER serve fields that belong to certain types, while the plain macros
// further down serve the accessors that work whatever the type. Changing the macro of an accessor
// therefore changes what callers may ask of a message of another type.
TSL_GETTER(std::wstring CTarselMessageConversionInitialization::GetBatchID() const, BatchID)
TSL_GETTER(std::wstring CTarselMessageConversionInitialization::GetTrackPath() const, TrackPath)
TSL_GETTER(std::vector<std::wstring> CTarselMessageConversionInitialization::GetTrackPathVec() const, TrackPathVec)
TSL_PUSHER(void CTarselMessageConversionInitialization::PushTrackPathVec(const std::wstring& TrackPath), TrackPathVec,
           TrackPath)
TSL_GETTER(long CTarselMessageConversionInitialization::GetOutputFormat() const, OutputFormat)
TSL_GETTER(long CTarselMessageConversionInitialization::GetOutputAudioCodec() const, OutputAudioCodec)
TSL_GETTER(long CTarselMessageConversionInitialization::GetOutputAudioBitrate() const, OutputAudioBitrate)
TSL_GETTER(long CTarselMessageConversionInitialization::GetOutputVideoCodec() const, OutputVideoCodec)
TSL_GETTER(long CTarselMessageConversionInitialization::GetOutputVideoBitrate() const, OutputVideoBitrate)
TSL_GETTER(std::wstring CTarselMessageConversionInitialization::GetOutputDirectory() const, OutputDirectory)

TSL_PLAIN_GETTER(long CTarselMessageConversionInitialization::GetMediaID() const, MediaID)
TSL_PLAIN_GETTER(std::vector<long> CTarselMessageConversionInitialization::GetMediaIDVec() const, MediaIDVec)
TSL_PLAIN_PUSHER(void CTarselMessageConversionInitialization::PushMediaIDVec(const long& MediaID), MediaIDVec, MediaID)

TSL_DEFINE_REQUEST(CTarselMessageConversionInitialization, "{C86A6497-E184-41C8-BEC2-7183A064A43A}")

using ConversionInitializationResult = CTarselMessageConversionInitializationResult;

// The five lists and OutputDirectory are returned by const reference, so a caller that needs the
// value after the result is gone must copy it. BatchID and MediaIDVec come back as copies. A list
// can be given whole through its setter or one value at a time through its pusher.
TSL_GETTER(const std::vector<long>& ConversionInitializationResult::GetSupportedFormatVec() const, SupportedFormatVec)
TSL_SETTER(void ConversionInitializationResult::SetSupportedFormatVec(const std::vector<long>& SupportedFormatVec),
           SupportedFormatVec)
TSL_PUSHER(void ConversionInitializationResult::PushSupportedFormatVec(const long& SupportedFormat), SupportedFormatVec,
           SupportedFormat)
TSL_GETTER(const std::vector<long>& ConversionInitializationResult::GetSupportedAudioCodecVec() const,
           SupportedAudioCodecVec)
TSL_SETTER(
    void ConversionInitializationResult::SetSupportedAudioCodecVec(const std::vector<long>& SupportedAudioCodecVec),
    SupportedAudioCodecVec)
TSL_PUSHER(void ConversionInitializationResult::PushSupportedAudioCodecVec(const long& SupportedAudioCodec),
           SupportedAudioCodecVec, SupportedAudioCodec)
TSL_GETTER(const std::vector<long>& ConversionInitializationResult::GetSupportedAudioBitrateVec() const,
           SupportedAudioBitrateVec)
TSL_SETTER(
    void ConversionInitializationResult::SetSupportedAudioBitrateVec(const std::vector<long>& SupportedAudioBitrateVec),
    SupportedAudioBitrateVec)
TSL_PUSHER(void ConversionInitializationResult::PushSupportedAudioBitrateVec(const long& SupportedAudioBitrate),
           SupportedAudioBitrateVec, SupportedAudioBitrate)
TSL_GETTER(const std::vector<long>& ConversionInitializationResult::GetSupportedVideoCodecVec() const,
           SupportedVideoCodecVec)
TSL_SETTER(
    void ConversionInitializationResult::SetSupportedVideoCodecVec(const std::vector<long>& SupportedVideoCodecVec),
    SupportedVideoCodecVec)
TSL_PUSHER(void ConversionInitializationResult::PushSupportedVideoCodecVec(const long& SupportedVideoCodec),
           SupportedVideoCodecVec, SupportedVideoCodec)
TSL_GETTER(const std::vector<long>& ConversionInitializationResult::GetSupportedVideoBitrateVec() const,
           SupportedVideoBitrateVec)
TSL_SETTER(
    void ConversionInitializationResult::SetSupportedVideoBitrateVec(const std::vector<long>& SupportedVideoBitrateVec),
    SupportedVideoBitrateVec)
TSL_PUSHER(void ConversionInitializationResult::PushSupportedVideoBitrateVec(const long& SupportedVideoBitrate),
           SupportedVideoBitrateVec, SupportedVideoBitrate)
TSL_GETTER(const std::wstring& ConversionInitializationResult::GetOutputDirectory() const, OutputDirectory)
TSL_SETTER(void ConversionInitializationResult::SetOutputDirectory(const std::wstring& OutputDirectory),
           OutputDirectory)
TSL_GETTER(long ConversionInitializationResult::GetOutputFormat() const, OutputFormat)
TSL_SETTER(void ConversionInitializationResult::SetOutputFormat(long OutputFormat), OutputFormat)
TSL_GETTER(long ConversionInitializationResult::GetOutputAudioCodec() const, OutputAudioCodec)
TSL_SETTER(void ConversionInitializationResult::SetOutputAudioCodec(long OutputAudioCodec), OutputAudioCodec)
TSL_GETTER(long ConversionInitializationResult::GetOutputAudioBitrate() const, OutputAudioBitrate)
TSL_SETTER(void ConversionInitializationResult::SetOutputAudioBitrate(long OutputAudioBitrate), OutputAudioBitrate)
TSL_GETTER(long ConversionInitializationResult::GetOutputVideoCodec() const, OutputVideoCodec)
TSL_SETTER(void ConversionInitializationResult::SetOutputVideoCodec(long OutputVideoCodec), OutputVideoCodec)
TSL_GETTER(long ConversionInitializationResult::GetOutputVideoBitrate() const, OutputVideoBitrate)
TSL_SETTER(void ConversionInitializationResult::SetOutputVideoBitrate(long OutputVideoBitrate), OutputVideoBitrate)
TSL_GETTER(std::wstring ConversionInitializationResult::GetBatchID() const, BatchID)
TSL_SETTER(void ConversionInitializationResult::SetBatchID(std::wstring BatchID), BatchID)
TSL_GETTER(long ConversionInitializationResult::GetMediaID() const, MediaID)
TSL_SETTER(void ConversionInitializationResult::SetMediaID(long MediaID), MediaID)
TSL_GETTER(std::vector<long> ConversionInitializationResult::GetMediaIDVec() const, MediaIDVec)
TSL_SETTER(void ConversionInitializationResult::SetMediaIDVec(std::vector<long> MediaIDVec), MediaIDVec)
TSL_PUSHER(void ConversionInitializationResult::PushMediaIDVec(const long& MediaID), MediaIDVec, MediaID)

TSL_DEFINE_MESSAGE(CTarselMessageConversionInitializationResult, "{27D0B080-DBC4-42D6-86E8-A4C5BA1740F7}")
