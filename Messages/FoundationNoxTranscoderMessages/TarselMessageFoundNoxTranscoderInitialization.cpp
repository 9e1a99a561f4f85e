/*
 * Describes the set-up request and its result to the framework and defines their constructors and
 * accessors. Each class has a field table and a row table, and the rows of the two classes pair up
 * by type number: the request row says what is sent, the result row of the same number what comes
 * back. Types 1 to 3 lead from formats to codecs to bitrates, each step taking what was chosen
 * before. Types 5 to 8 need a BatchID, which the answer to type 4 supplies, so type 4 has to come
 * before them.
 */
#include "TarselMessageFoundNoxTranscoderInitialization.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundNoxTranscoderInitialization)
{
    // The numbers are distinct within this table and hold for this class only: OutputFormat is 14
    // here but 17 in the result. TrackID has no key and no row names it; the run of numbers skips
    // 11 at its place.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_COPY_ONLY(TrackID, TSL_NO_KEY),
        TSL_FIELD(TrackPath, 12),
        TSL_FIELD(TrackPathVec, 13),
        TSL_FIELD(OutputFormat, 14),
        TSL_FIELD(OutputCodec, 15),
        TSL_FIELD(OutputBitrate, 16),
        TSL_FIELD(OutputDirectory, 17),
    };
    // Each row lists the arguments of the constructor for its types, in the same order, so a
    // change to one calls for a change to the other. Type 3, for example, names OutputFormat and
    // OutputCodec, the two members its constructor fills. Types 1 and 4 send nothing but still
    // have a row, one without fields.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 4)),
        TSL_ROW((2), OutputFormat),
        TSL_ROW((3), OutputFormat, OutputCodec),
        TSL_ROW((5), BatchID, TrackPath),
        TSL_ROW((6), BatchID, TrackPathVec),
        TSL_ROW((7), BatchID, OutputFormat, OutputCodec, OutputBitrate, OutputDirectory),
        TSL_ROW((8), BatchID),
    };
    // Refers to both tables, so it has to stand after them.
    static constexpr MessageDescriptor descriptor{"FoundNoxTranscoderInitialization", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundNoxTranscoderInitializationResult)
{
    // Fields that share a name with the request have numbers of their own here: BatchID is 10
    // there and 13 here. Do not carry a number over from one table to the other.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SupportedFormatVec, 10),
        TSL_FIELD(SupportedCodecVec, 11),
        TSL_FIELD(SupportedBitrateVec, 12),
        TSL_FIELD(BatchID, 13),
        TSL_FIELD(TrackID, 14),
        TSL_FIELD(TrackIDVec, 15),
        TSL_FIELD(OutputDirectory, 16),
        TSL_FIELD(OutputFormat, 17),
        TSL_FIELD(OutputCodec, 18),
        TSL_FIELD(OutputBitrate, 19),
    };
    // Each row answers the request of the same number. Type 2 sends a format and gets codecs; type
    // 5 sends one path and gets one TrackID, while type 6 sends several and gets TrackIDVec. Type
    // 7 hands settings over, so its answer has a row without fields, and type 8 returns those same
    // four settings.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SupportedFormatVec),
        TSL_ROW((2), SupportedCodecVec),
        TSL_ROW((3), SupportedBitrateVec),
        TSL_ROW((4), BatchID),
        TSL_ROW((5), TrackID),
        TSL_ROW((6), TrackIDVec),
        TSL_ROW((7)),
        TSL_ROW((8), OutputFormat, OutputCodec, OutputBitrate, OutputDirectory),
    };
    static constexpr MessageDescriptor descriptor{"FoundNoxTranscoderInitializationResultByType", fields, rows};
};

using FoundNoxTranscoderInitialization = CTarselMessageFoundNoxTranscoderInitialization;

// Types 1 and 4 carry nothing, so the fields keep their defaults from the header. The alias
// shortens the qualifier here; the layout and TSL_DEFINE macros are given the full class name.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The format is the one input to the codec list that the answer to type 2 holds.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc1MessageType type, long OutputFormat)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat)
{
}

// Bitrates are asked for by format and codec together, so type 3 needs both, where type 2 needs
// the format alone.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc2MessageType type, long OutputFormat, long OutputCodec)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat), m_OutputCodec(OutputCodec)
{
}

// The path comes by value and is moved into the member, which spares a second copy. Code added to
// the body must read m_TrackPath, since the parameter has been moved from.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc3MessageType type, long BatchID, std::wstring TrackPath)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_TrackPath(std::move(TrackPath))
{
}

// Shares its enum with the next constructor; the vector argument tells the two apart. An empty
// vector gives the same request as the next constructor does.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc4MessageType type, long BatchID,
    std::vector<std::wstring> TrackPathVec)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_TrackPathVec(std::move(TrackPathVec))
{
}

// Leaves m_TrackPathVec empty. To add two tracks, build the request with the batch's number, call
// PushTrackPathVec once for each path, and send it after that.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc4MessageType type, long BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID)
{
}

// Format, codec and bitrate are longs in a row, so the compiler cannot catch a swap; the order is
// that of the type 7 row. The initialisers follow the order of the members in the class, which is
// the order in which they run.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc5MessageType type, long BatchID, long OutputFormat,
    long OutputCodec, long OutputBitrate, std::wstring OutputDirectory)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_OutputFormat(OutputFormat), m_OutputCodec(OutputCodec),
      m_OutputBitrate(OutputBitrate), m_OutputDirectory(std::move(OutputDirectory))
{
}

// Takes the same arguments as the short type 6 constructor, and only the enum type keeps the two
// apart. The output fields stay at their defaults, because for type 8 the settings are in the
// result, not in the request.
FoundNoxTranscoderInitialization::CTarselMessageFoundNoxTranscoderInitialization(
    CTarselMessageFoundNoxTranscoderInitializationMisc6MessageType type, long BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID)
{
}

// The field named last in a getter is the one that the rows assign to types: BatchID to types 5 to
// 8, OutputFormat to 2, 3 and 7. TrackID, at the end of this group, takes the plain form because
// no row names it.
TSL_GETTER(long FoundNoxTranscoderInitialization::GetBatchID() const, BatchID)
TSL_GETTER(std::wstring FoundNoxTranscoderInitialization::GetTrackPath() const, TrackPath)
TSL_GETTER(std::vector<std::wstring> FoundNoxTranscoderInitialization::GetTrackPathVec() const, TrackPathVec)
TSL_PUSHER(void FoundNoxTranscoderInitialization::PushTrackPathVec(const std::wstring& TrackPath), TrackPathVec,
           TrackPath)
TSL_GETTER(long FoundNoxTranscoderInitialization::GetOutputFormat() const, OutputFormat)
TSL_GETTER(long FoundNoxTranscoderInitialization::GetOutputCodec() const, OutputCodec)
TSL_GETTER(long FoundNoxTranscoderInitialization::GetOutputBitrate() const, OutputBitrate)
TSL_GETTER(std::wstring FoundNoxTranscoderInitialization::GetOutputDirectory() const, OutputDirectory)
TSL_PLAIN_GETTER(long FoundNoxTranscoderInitialization::GetTrackID() const, TrackID)

TSL_DEFINE_REQUEST(CTarselMessageFoundNoxTranscoderInitialization, "{AE8D4ACA-F316-41FD-BAB0-4065C0637EFF}")

using FoundNoxTranscoderInitializationResult = CTarselMessageFoundNoxTranscoderInitializationResult;

// Whoever answers the request fills the result through these setters and pushers; a list can be
// given whole or value by value. The supported lists and OutputDirectory are returned by const
// reference, so a caller copies what must outlive the result, whereas TrackIDVec is returned as a
// copy.
TSL_GETTER(const std::vector<long>& FoundNoxTranscoderInitializationResult::GetSupportedFormatVec() const,
           SupportedFormatVec)
TSL_SETTER(
    void FoundNoxTranscoderInitializationResult::SetSupportedFormatVec(const std::vector<long>& SupportedFormatVec),
    SupportedFormatVec)
TSL_PUSHER(void FoundNoxTranscoderInitializationResult::PushSupportedFormatVec(const long& SupportedFormat),
           SupportedFormatVec, SupportedFormat)
TSL_GETTER(const std::vector<long>& FoundNoxTranscoderInitializationResult::GetSupportedCodecVec() const,
           SupportedCodecVec)
TSL_SETTER(
    void FoundNoxTranscoderInitializationResult::SetSupportedCodecVec(const std::vector<long>& SupportedCodecVec),
    SupportedCodecVec)
TSL_PUSHER(void FoundNoxTranscoderInitializationResult::PushSupportedCodecVec(const long& SupportedCodec),
           SupportedCodecVec, SupportedCodec)
TSL_GETTER(const std::vector<long>& FoundNoxTranscoderInitializationResult::GetSupportedBitrateVec() const,
           SupportedBitrateVec)
TSL_SETTER(
    void FoundNoxTranscoderInitializationResult::SetSupportedBitrateVec(const std::vector<long>& SupportedBitrateVec),
    SupportedBitrateVec)
TSL_PUSHER(void FoundNoxTranscoderInitializationResult::PushSupportedBitrateVec(const long& SupportedBitrate),
           SupportedBitrateVec, SupportedBitrate)
TSL_GETTER(long FoundNoxTranscoderInitializationResult::GetBatchID() const, BatchID)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetBatchID(long BatchID), BatchID)
TSL_GETTER(long FoundNoxTranscoderInitializationResult::GetTrackID() const, TrackID)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetTrackID(long TrackID), TrackID)
TSL_GETTER(std::vector<long> FoundNoxTranscoderInitializationResult::GetTrackIDVec() const, TrackIDVec)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetTrackIDVec(std::vector<long> TrackIDVec), TrackIDVec)
TSL_PUSHER(void FoundNoxTranscoderInitializationResult::PushTrackIDVec(const long& TrackID), TrackIDVec, TrackID)
TSL_GETTER(const std::wstring& FoundNoxTranscoderInitializationResult::GetOutputDirectory() const, OutputDirectory)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetOutputDirectory(const std::wstring& OutputDirectory),
           OutputDirectory)
TSL_GETTER(long FoundNoxTranscoderInitializationResult::GetOutputFormat() const, OutputFormat)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetOutputFormat(long OutputFormat), OutputFormat)
TSL_GETTER(long FoundNoxTranscoderInitializationResult::GetOutputCodec() const, OutputCodec)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetOutputCodec(long OutputCodec), OutputCodec)
TSL_GETTER(long FoundNoxTranscoderInitializationResult::GetOutputBitrate() const, OutputBitrate)
TSL_SETTER(void FoundNoxTranscoderInitializationResult::SetOutputBitrate(long OutputBitrate), OutputBitrate)

TSL_DEFINE_MESSAGE(CTarselMessageFoundNoxTranscoderInitializationResult, "{42D2014E-070C-49EA-A7C7-2D53092D0DC0}")
