// Transcoder foundation set-up: supported formats, codecs and bitrates, a new
// batch, one track or several tracks added by path, and a batch's output settings
// given and read back.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request's base takes this class as its template argument, so the name must be known before
// the definition further down.
class CTarselMessageFoundNoxTranscoderInitializationResult;

// One class for eight request types, told apart by seven enum types. Each enum ties its numbers to
// the constructors that take their fields, so Type7 with a BatchID alone does not compile. Fields
// that a type does not use stay at their defaults.
class TSL_API CTarselMessageFoundNoxTranscoderInitialization
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundNoxTranscoderInitializationResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Types 1 and 4 share an enum because neither needs an argument, though one asks for formats
    // and the other for a new batch.
    enum CTarselMessageFoundNoxTranscoderInitializationMessageType : long { Type1 = 1, Type4 = 4 };
    // The enumerators are unscoped, so the names from all seven enums lie in the scope of the
    // class and each can be used once.
    enum CTarselMessageFoundNoxTranscoderInitializationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundNoxTranscoderInitializationMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageFoundNoxTranscoderInitializationMisc3MessageType : long { Type5 = 5 };
    // The one enum here with two constructors: with the paths or without them.
    enum CTarselMessageFoundNoxTranscoderInitializationMisc4MessageType : long { Type6 = 6 };
    enum CTarselMessageFoundNoxTranscoderInitializationMisc5MessageType : long { Type7 = 7 };
    enum CTarselMessageFoundNoxTranscoderInitializationMisc6MessageType : long { Type8 = 8 };

    TSL_MESSAGE(CTarselMessageFoundNoxTranscoderInitialization)
    explicit CTarselMessageFoundNoxTranscoderInitialization(
        CTarselMessageFoundNoxTranscoderInitializationMessageType type);
    // OutputFormat is a value from the list that type 1 returns.
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc1MessageType type,
                                                   long OutputFormat);
    // Adds a codec from the list that type 2 returned for the same format.
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc2MessageType type,
                                                   long OutputFormat, long OutputCodec);
    // BatchID is the number that the answer to type 4 gave, here and in types 6 to 8.
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc3MessageType type,
                                                   long BatchID, std::wstring TrackPath);
    // The vector is taken by value, so the message owns its paths; a caller that no longer needs
    // its own can move it in.
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc4MessageType type,
                                                   long BatchID, std::vector<std::wstring> TrackPathVec);
    // BatchID alone; the paths follow through PushTrackPathVec.
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc4MessageType type,
                                                   long BatchID);
    // The values are stored as given, so the caller is the one to choose them from the lists of
    // types 1 to 3. Type 8 reads the same four settings back.
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc5MessageType type,
                                                   long BatchID, long OutputFormat, long OutputCodec,
                                                   long OutputBitrate, std::wstring OutputDirectory);
    CTarselMessageFoundNoxTranscoderInitialization(CTarselMessageFoundNoxTranscoderInitializationMisc6MessageType type,
                                                   long BatchID);

    long GetBatchID() const;
    std::wstring GetTrackPath() const;
    // Returns a copy: changing it leaves the message as it was. To add a path, use
    // PushTrackPathVec.
    std::vector<std::wstring> GetTrackPathVec() const;
    void PushTrackPathVec(const std::wstring& TrackPath);
    long GetOutputFormat() const;
    long GetOutputCodec() const;
    long GetOutputBitrate() const;
    std::wstring GetOutputDirectory() const;
    // TrackID travels only by copy; its getter answers whatever the type.
    long GetTrackID() const;

private:
    long m_BatchID = 0;
    // None of the constructors with a type sets this, so it is 0 in a newly built request; the
    // number of an added track comes back in the result.
    long m_TrackID = 0;
    std::wstring m_TrackPath;
    std::vector<std::wstring> m_TrackPathVec;
    // Used by types 2, 3 and 7; the codec by types 3 and 7; bitrate and directory by type 7.
    long m_OutputFormat = 0;
    long m_OutputCodec = 0;
    long m_OutputBitrate = 0;
    std::wstring m_OutputDirectory;
};

// Has room for the answers to all eight types, but a single answer uses only the fields of its
// type. The others keep their initial 0 or stay empty, which should not be read as an answer.
class TSL_API CTarselMessageFoundNoxTranscoderInitializationResult : public Tarsel::CTarselMessageResult,
                                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundNoxTranscoderInitializationResult, CTarselMessageFoundNoxTranscoderInitialization)

    const std::vector<long>& GetSupportedFormatVec() const;
    void SetSupportedFormatVec(const std::vector<long>& SupportedFormatVec);
    void PushSupportedFormatVec(const long& SupportedFormat);
    const std::vector<long>& GetSupportedCodecVec() const;
    void SetSupportedCodecVec(const std::vector<long>& SupportedCodecVec);
    void PushSupportedCodecVec(const long& SupportedCodec);
    const std::vector<long>& GetSupportedBitrateVec() const;
    void SetSupportedBitrateVec(const std::vector<long>& SupportedBitrateVec);
    void PushSupportedBitrateVec(const long& SupportedBitrate);
    long GetBatchID() const;
    void SetBatchID(long BatchID);
    long GetTrackID() const;
    void SetTrackID(long TrackID);
    // A copy, unlike the supported lists, so it may be kept after the result is gone.
    std::vector<long> GetTrackIDVec() const;
    void SetTrackIDVec(std::vector<long> TrackIDVec);
    void PushTrackIDVec(const long& TrackID);
    // A const reference, while the request's getter of the same name returns a copy; do not hold
    // it longer than the result.
    const std::wstring& GetOutputDirectory() const;
    void SetOutputDirectory(const std::wstring& OutputDirectory);
    long GetOutputFormat() const;
    void SetOutputFormat(long OutputFormat);
    long GetOutputCodec() const;
    void SetOutputCodec(long OutputCodec);
    long GetOutputBitrate() const;
    void SetOutputBitrate(long OutputBitrate);

private:
    std::vector<long> m_SupportedFormatVec;
    std::vector<long> m_SupportedCodecVec;
    std::vector<long> m_SupportedBitrateVec;
    // The new batch's number, in the answer to type 4; the caller passes it on in types 5 to 8.
    long m_BatchID = 0;
    // One track's number, for type 5; type 6 uses m_TrackIDVec instead, even if it was sent a
    // single path.
    long m_TrackID = 0;
    std::vector<long> m_TrackIDVec;
    // This and the three fields below make up the answer to type 8.
    std::wstring m_OutputDirectory;
    long m_OutputFormat = 0;
    long m_OutputCodec = 0;
    long m_OutputBitrate = 0;
};
