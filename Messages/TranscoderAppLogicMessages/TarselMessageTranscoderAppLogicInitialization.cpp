/*
 * Defines a synchronous request about transcoding batches and its result, each backed by a table
 * of the fields its message types carry. A constructor fixes the request's type and stores the
 * matching fields; the tested accessors then look the type up in the class's rows and throw
 * CTarselException with E_INVALIDARG when the row lacks the field. The result is filled through
 * setters and Push accessors under the same test, so its type has to be in place before the first
 * of them is called. Each layout stands above its accessors because their compile-time checks read
 * it.
 */
#include "TarselMessageTranscoderAppLogicInitialization.h"

#include "Messages/framework/MessageDefinition.h"

// An accessor looks up its field here by name while compiling, so an entry whose name no longer
// matches its accessor stops the build.
TSL_LAYOUT(CTarselMessageTranscoderAppLogicInitialization)
{
    // The numbers belong to this table alone: BatchID is 10 here and 13 in the result. PlaylistID
    // has no number and is listed in no row; a tested getter for it would not build, so its getter
    // is a plain one.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(BatchID, 10),
        TSL_FIELD(CollectionID, 11),
        TSL_COPY_ONLY(PlaylistID, TSL_NO_KEY),
        TSL_FIELD(DeviceID, 13),
        TSL_FIELD(ObjectID, 14),
        TSL_FIELD(ObjectIDVec, 15),
        TSL_FIELD(OutputFormat, 16),
        TSL_FIELD(OutputCodec, 17),
        TSL_FIELD(OutputBitrate, 18),
        TSL_FIELD(OutputDirectory, 19),
        TSL_FIELD(ImportResult, 20),
    };
    // Each row gives its types in parentheses, then the fields they carry. Types 1 and 4 carry
    // nothing, so every tested accessor throws for them. Type 5 lets GetBatchID and GetDeviceID
    // through, while GetObjectID throws "Unable to get ObjectID." A row has to agree with the
    // constructor taking the same type: a field stored but not listed could not be read through
    // its tested getter.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 4)),
        TSL_ROW((2), OutputFormat),
        TSL_ROW((3), OutputFormat, OutputCodec),
        TSL_ROW((5), BatchID, DeviceID),
        TSL_ROW((6), BatchID, CollectionID),
        TSL_ROW((7), BatchID, ObjectID),
        TSL_ROW((8), BatchID, ObjectIDVec),
        TSL_ROW((9), BatchID, OutputFormat, OutputCodec, OutputBitrate),
        TSL_ROW((10, 12, 14), BatchID),
        TSL_ROW((11), BatchID, OutputDirectory),
        TSL_ROW((13), BatchID, ImportResult),
    };
    // RequireField finds the row through this object at run time, and the accessors'
    // static_asserts read it as a constant, so it has to stay constexpr.
    static constexpr MessageDescriptor descriptor{"TranscoderAppLogicInitialization", fields, rows};
};

// A type number has its own field list in the result: for type 9 the request carries four fields
// and the result none.
TSL_LAYOUT(CTarselMessageTranscoderAppLogicInitializationResult)
{
    // Each of these fields appears in at least one row below, which its tested accessors need in
    // order to build.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(SupportedFormatVec, 10),
        TSL_FIELD(SupportedCodecVec, 11),
        TSL_FIELD(SupportedBitrateVec, 12),
        TSL_FIELD(BatchID, 13),
        TSL_FIELD(ObjectIDVec, 14),
        TSL_FIELD(OutputDirectory, 15),
        TSL_FIELD(OutputFormat, 16),
        TSL_FIELD(OutputCodec, 17),
        TSL_FIELD(OutputBitrate, 18),
        TSL_FIELD(ImportResult, 19),
    };
    // Read beside the request's rows, the numbers pair up: request 9 sends format, codec and
    // bitrate and result 9 is empty, while request 10 sends only BatchID and result 10 carries the
    // three values. Types 11 and 12 do the same for the directory, 13 and 14 for the import flag.
    // For 7, 8, 9, 11 and 13 no tested accessor passes, GetBatchID included.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), SupportedFormatVec),
        TSL_ROW((2), SupportedCodecVec),
        TSL_ROW((3), SupportedBitrateVec),
        TSL_ROW((4), BatchID),
        TSL_ROW((5, 6), ObjectIDVec),
        TSL_ROW((7, 8, 9, 11, 13)),
        TSL_ROW((10), OutputFormat, OutputCodec, OutputBitrate),
        TSL_ROW((12), OutputDirectory),
        TSL_ROW((14), ImportResult),
    };
    static constexpr MessageDescriptor descriptor{"TranscoderAppLogicInitializationResultByType", fields, rows};
};

using TranscoderAppLogicInitialization = CTarselMessageTranscoderAppLogicInitialization;

// For types 1 and 4; the members keep the defaults of the class definition. The alias shortens the
// qualifier only, and the constructor still bears the class's full name.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The format is stored as given; none of these constructors checks a range. The result of the same
// type carries codecs.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc1MessageType type, long OutputFormat)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat)
{
}

// Type 3 names a format and a codec, and the result of the same type carries bitrates.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc2MessageType type, long OutputFormat, long OutputCodec)
    : Tarsel::CTarselMessageTypes(type), m_OutputFormat(OutputFormat), m_OutputCodec(OutputCodec)
{
}

// Takes two longs after the type, as do the overloads for types 3, 6 and 7, so the enum alone
// decides where the second one lands: m_DeviceID for Type5, m_CollectionID for Type6.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc3MessageType type, long BatchID, long DeviceID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_DeviceID(DeviceID)
{
}

TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc4MessageType type, long BatchID, long CollectionID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_CollectionID(CollectionID)
{
}

// For a single object; GetObjectIDVec throws on this type, as the list belongs to type 8.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc5MessageType type, long BatchID, long ObjectID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_ObjectID(ObjectID)
{
}

// The list is taken by value and moved into the member, so a caller that passes a temporary or
// uses std::move pays for no copy of the elements.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc6MessageType type, long BatchID, std::vector<long> ObjectIDVec)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_ObjectIDVec(std::move(ObjectIDVec))
{
}

// The list starts empty. PushObjectIDVec appends in call order and keeps duplicates: pushing 5, 7,
// 5 leaves three elements.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc6MessageType type, long BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID)
{
}

TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc7MessageType type, long BatchID, long OutputFormat,
    long OutputCodec, long OutputBitrate)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_OutputFormat(OutputFormat), m_OutputCodec(OutputCodec),
      m_OutputBitrate(OutputBitrate)
{
}

// Shared by types 10, 12 and 14, whose results carry the settings, the directory and the import
// flag in that order.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc8MessageType type, long BatchID)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID)
{
}

TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc9MessageType type, long BatchID, std::wstring OutputDirectory)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_OutputDirectory(std::move(OutputDirectory))
{
}

// The type test looks at the row and not at the value, so a stored false is returned like a true.
TranscoderAppLogicInitialization::CTarselMessageTranscoderAppLogicInitialization(
    CTarselMessageTranscoderAppLogicInitializationMisc10MessageType type, long BatchID, bool ImportResult)
    : Tarsel::CTarselMessageTypes(type), m_BatchID(BatchID), m_ImportResult(ImportResult)
{
}

// PushObjectIDVec passes for type 8 only and otherwise reports "Unable to set ObjectIDVec." The
// last getter skips the test and returns its member directly.
TSL_GETTER(long TranscoderAppLogicInitialization::GetBatchID() const, BatchID)
TSL_GETTER(long TranscoderAppLogicInitialization::GetCollectionID() const, CollectionID)
TSL_GETTER(long TranscoderAppLogicInitialization::GetDeviceID() const, DeviceID)
TSL_GETTER(long TranscoderAppLogicInitialization::GetObjectID() const, ObjectID)
TSL_GETTER(std::vector<long> TranscoderAppLogicInitialization::GetObjectIDVec() const, ObjectIDVec)
TSL_PUSHER(void TranscoderAppLogicInitialization::PushObjectIDVec(const long& ObjectID), ObjectIDVec, ObjectID)
TSL_GETTER(long TranscoderAppLogicInitialization::GetOutputFormat() const, OutputFormat)
TSL_GETTER(long TranscoderAppLogicInitialization::GetOutputCodec() const, OutputCodec)
TSL_GETTER(long TranscoderAppLogicInitialization::GetOutputBitrate() const, OutputBitrate)
TSL_GETTER(std::wstring TranscoderAppLogicInitialization::GetOutputDirectory() const, OutputDirectory)
TSL_GETTER(bool TranscoderAppLogicInitialization::GetImportResult() const, ImportResult)
TSL_PLAIN_GETTER(long TranscoderAppLogicInitialization::GetPlaylistID() const, PlaylistID)

TSL_DEFINE_REQUEST(CTarselMessageTranscoderAppLogicInitialization, "{C5DB52EE-AEA6-4ADE-AC85-A35129A6B5AE}")

using TranscoderAppLogicInitializationResult = CTarselMessageTranscoderAppLogicInitializationResult;

// Setters that take a const reference copy, while SetObjectIDVec takes its list by value and moves
// it in. A setter replaces the whole list and a Push accessor adds to its end: setting {1, 2} and
// pushing 3 gives {1, 2, 3}. Writing is tested as strictly as reading.
TSL_GETTER(const std::vector<long>& TranscoderAppLogicInitializationResult::GetSupportedFormatVec() const,
           SupportedFormatVec)
TSL_SETTER(
    void TranscoderAppLogicInitializationResult::SetSupportedFormatVec(const std::vector<long>& SupportedFormatVec),
    SupportedFormatVec)
TSL_PUSHER(void TranscoderAppLogicInitializationResult::PushSupportedFormatVec(const long& SupportedFormat),
           SupportedFormatVec, SupportedFormat)
TSL_GETTER(const std::vector<long>& TranscoderAppLogicInitializationResult::GetSupportedCodecVec() const,
           SupportedCodecVec)
TSL_SETTER(
    void TranscoderAppLogicInitializationResult::SetSupportedCodecVec(const std::vector<long>& SupportedCodecVec),
    SupportedCodecVec)
TSL_PUSHER(void TranscoderAppLogicInitializationResult::PushSupportedCodecVec(const long& SupportedCodec),
           SupportedCodecVec, SupportedCodec)
TSL_GETTER(const std::vector<long>& TranscoderAppLogicInitializationResult::GetSupportedBitrateVec() const,
           SupportedBitrateVec)
TSL_SETTER(
    void TranscoderAppLogicInitializationResult::SetSupportedBitrateVec(const std::vector<long>& SupportedBitrateVec),
    SupportedBitrateVec)
TSL_PUSHER(void TranscoderAppLogicInitializationResult::PushSupportedBitrateVec(const long& SupportedBitrate),
           SupportedBitrateVec, SupportedBitrate)
TSL_GETTER(long TranscoderAppLogicInitializationResult::GetBatchID() const, BatchID)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetBatchID(long BatchID), BatchID)
TSL_GETTER(std::vector<long> TranscoderAppLogicInitializationResult::GetObjectIDVec() const, ObjectIDVec)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetObjectIDVec(std::vector<long> ObjectIDVec), ObjectIDVec)
TSL_PUSHER(void TranscoderAppLogicInitializationResult::PushObjectIDVec(const long& ObjectID), ObjectIDVec, ObjectID)
TSL_GETTER(const std::wstring& TranscoderAppLogicInitializationResult::GetOutputDirectory() const, OutputDirectory)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetOutputDirectory(const std::wstring& OutputDirectory),
           OutputDirectory)
TSL_GETTER(long TranscoderAppLogicInitializationResult::GetOutputFormat() const, OutputFormat)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetOutputFormat(long OutputFormat), OutputFormat)
TSL_GETTER(long TranscoderAppLogicInitializationResult::GetOutputCodec() const, OutputCodec)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetOutputCodec(long OutputCodec), OutputCodec)
TSL_GETTER(long TranscoderAppLogicInitializationResult::GetOutputBitrate() const, OutputBitrate)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetOutputBitrate(long OutputBitrate), OutputBitrate)
TSL_GETTER(bool TranscoderAppLogicInitializationResult::GetImportResult() const, ImportResult)
TSL_SETTER(void TranscoderAppLogicInitializationResult::SetImportResult(bool ImportResult), ImportResult)

TSL_DEFINE_MESSAGE(CTarselMessageTranscoderAppLogicInitializationResult, "{23E1AB2E-D51C-4DC9-BFF4-24BB62CDD7B9}")
