// Conversion batch set-up: the capability chain (output formats, then codecs of a
// format, then bitrates of a format and codec), a new batch, its output settings
// and directory, and its tracks by path; the result answers with what the type asks.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names it as a template argument of its base, while the result
// class itself is defined further down.
class CTarselMessageConversionInitializationResult;

// One class serves all thirteen types of request. The constructor fixes the single values; among
// the accessors, only the two pushers change anything afterwards, and they only add to a vector.
class TSL_API CTarselMessageConversionInitialization
    : public Tarsel::CTarselMessageSync<CTarselMessageConversionInitializationResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // The types are split into several enums so that each constructor accepts only the types whose
    // fields it fills: Type4 can't be passed where two codec numbers are expected. The enumerators
    // all share the class scope, so a name may occur once across these enums, and the numbers must
    // agree with the layout rows.
    enum CTarselMessageConversionInitializationMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageConversionInitializationMisc1MessageType : long { Type2 = 2, Type13 = 13 };
    enum CTarselMessageConversionInitializationMisc2MessageType : long { Type4 = 4, Type6 = 6 };
    enum CTarselMessageConversionInitializationMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageConversionInitializationMisc4MessageType : long { Type7 = 7 };
    enum CTarselMessageConversionInitializationMisc5MessageType : long { Type8 = 8 };
    enum CTarselMessageConversionInitializationMisc6MessageType : long { Type9 = 9, Type11 = 11 };
    enum CTarselMessageConversionInitializationMisc7MessageType : long { Type10 = 10 };
    enum CTarselMessageConversionInitializationMisc8MessageType : long { Type12 = 12 };

    TSL_MESSAGE(CTarselMessageConversionInitialization)
    explicit CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMessageType type);
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc1MessageType type,
                                           std::wstring BatchID);
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc2MessageType type,
                                           long OutputFormat);
    // Type5 narrows the question to one audio codec of a format; the codec should be one that type
    // 4 listed for that format.
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc3MessageType type,
                                           long OutputFormat, long OutputAudioCodec);
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc4MessageType type,
                                           long OutputFormat, long OutputVideoCodec);
    // Both the audio and the video pair are always passed, as type 8 has a single row with all of
    // them.
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc5MessageType type,
                                           std::wstring BatchID, long OutputFormat, long OutputAudioCodec,
                                           long OutputAudioBitrate, long OutputVideoCodec, long OutputVideoBitrate);
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc6MessageType type,
                                           std::wstring BatchID, std::wstring TrackPath);
    // The type 10 counterpart of the single-path constructor above; its result carries MediaIDVec
    // in place of MediaID.
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc7MessageType type,
                                           std::wstring BatchID, std::vector<std::wstring> TrackPathVec);
    // BatchID alone; the paths follow through PushTrackPathVec.
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc7MessageType type,
                                           std::wstring BatchID);
    CTarselMessageConversionInitialization(CTarselMessageConversionInitializationMisc8MessageType type,
                                           std::wstring BatchID, std::wstring OutputDirectory);

    std::wstring GetBatchID() const;
    std::wstring GetTrackPath() const;
    // Returns a copy, so adding to it leaves the message unchanged; use PushTrackPathVec for that.
    std::vector<std::wstring> GetTrackPathVec() const;
    // Meant for type 10, the only type whose row holds TrackPathVec. Types 9 and 11 use the single
    // TrackPath.
    void PushTrackPathVec(const std::wstring& TrackPath);
    long GetOutputFormat() const;
    long GetOutputAudioCodec() const;
    long GetOutputAudioBitrate() const;
    long GetOutputVideoCodec() const;
    long GetOutputVideoBitrate() const;
    std::wstring GetOutputDirectory() const;

    // MediaID and MediaIDVec travel only by copy; their accessors work whatever the type.
    long GetMediaID() const;
    std::vector<long> GetMediaIDVec() const;
    void PushMediaIDVec(const long& MediaID);

private:
    std::wstring m_BatchID;
    // Starts at 0, and no constructor with parameters sets it; the identifier of a new track is
    // found in the result.
    long m_MediaID = 0;
    std::wstring m_TrackPath;
    std::vector<long> m_MediaIDVec;
    std::vector<std::wstring> m_TrackPathVec;
    // The numbers need their 0 because most constructors leave some of them unset: after Type4
    // only m_OutputFormat has been given. A 0 read back can therefore mean "not given".
    long m_OutputFormat = 0;
    long m_OutputAudioCodec = 0;
    long m_OutputAudioBitrate = 0;
    long m_OutputVideoCodec = 0;
    long m_OutputVideoBitrate = 0;
    std::wstring m_OutputDirectory;
};

// Holds the answers of all thirteen request types in one object, so only the fields in the row of
// the current type have a meaning. The rest stay at their defaults unless somebody sets them.
class TSL_API CTarselMessageConversionInitializationResult : public Tarsel::CTarselMessageResult,
                                                             public Tarsel::CTarselMessageResultTypes {
public:
    // Names the request this result belongs to; the request names the result in its base class, so
    // the two must be changed together.
    TSL_RESULT(CTarselMessageConversionInitializationResult, CTarselMessageConversionInitialization)

    const std::vector<long>& GetSupportedFormatVec() const;
    // Part of the type 3 answer, the start of the capability chain: a value from this list is what
    // types 4 to 7 send as OutputFormat.
    void SetSupportedFormatVec(const std::vector<long>& SupportedFormatVec);
    void PushSupportedFormatVec(const long& SupportedFormat);
    const std::vector<long>& GetSupportedAudioCodecVec() const;
    void SetSupportedAudioCodecVec(const std::vector<long>& SupportedAudioCodecVec);
    void PushSupportedAudioCodecVec(const long& SupportedAudioCodec);
    const std::vector<long>& GetSupportedAudioBitrateVec() const;
    void SetSupportedAudioBitrateVec(const std::vector<long>& SupportedAudioBitrateVec);
    void PushSupportedAudioBitrateVec(const long& SupportedAudioBitrate);
    const std::vector<long>& GetSupportedVideoCodecVec() const;
    void SetSupportedVideoCodecVec(const std::vector<long>& SupportedVideoCodecVec);
    void PushSupportedVideoCodecVec(const long& SupportedVideoCodec);
    const std::vector<long>& GetSupportedVideoBitrateVec() const;
    void SetSupportedVideoBitrateVec(const std::vector<long>& SupportedVideoBitrateVec);
    void PushSupportedVideoBitrateVec(const long& SupportedVideoBitrate);
    const std::wstring& GetOutputDirectory() const;
    void SetOutputDirectory(const std::wstring& OutputDirectory);
    long GetOutputFormat() const;
    void SetOutputFormat(long OutputFormat);
    long GetOutputAudioCodec() const;
    void SetOutputAudioCodec(long OutputAudioCodec);
    long GetOutputAudioBitrate() const;
    void SetOutputAudioBitrate(long OutputAudioBitrate);
    long GetOutputVideoCodec() const;
    void SetOutputVideoCodec(long OutputVideoCodec);
    long GetOutputVideoBitrate() const;
    void SetOutputVideoBitrate(long OutputVideoBitrate);
    std::wstring GetBatchID() const;
    void SetBatchID(std::wstring BatchID);
    // Used by types 9 and 11, which add one track; type 10 answers through MediaIDVec.
    long GetMediaID() const;
    void SetMediaID(long MediaID);
    std::vector<long> GetMediaIDVec() const;
    void SetMediaIDVec(std::vector<long> MediaIDVec);
    void PushMediaIDVec(const long& MediaID);

private:
    // Types 3 to 7 use one list each, in the order of these five members: type 3 the formats, type
    // 5 the audio bitrates, type 7 the video bitrates.
    std::vector<long> m_SupportedFormatVec;
    std::vector<long> m_SupportedAudioCodecVec;
    std::vector<long> m_SupportedAudioBitrateVec;
    std::vector<long> m_SupportedVideoCodecVec;
    std::vector<long> m_SupportedVideoBitrateVec;
    // This and the five numbers below form the type 13 answer, a batch's output settings together.
    std::wstring m_OutputDirectory;
    long m_OutputFormat = 0;
    long m_OutputAudioCodec = 0;
    long m_OutputAudioBitrate = 0;
    long m_OutputVideoCodec = 0;
    long m_OutputVideoBitrate = 0;
    // Filled for type 1, where the caller learns the identifier to use in later requests.
    std::wstring m_BatchID;
    long m_MediaID = 0;
    std::vector<long> m_MediaIDVec;
};
