// Transcoder application-logic set-up: supported formats, codecs and bitrates, a
// new batch, a device, collection, object or object list handed to a batch, and a
// batch's output settings, directory and import flag, each given and read back.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares a synchronous request on transcoding batches and the result that answers it. The enum
// type passed to a constructor picks the overload and with it the members that are stored, which
// the request's getters read back; the result is written through setters and Push accessors before
// its getters are of use. Apart from GetPlaylistID, the accessors throw when the current type does
// not carry the field. The result is declared ahead because the request names it as its base
// class's template argument.
class CTarselMessageTranscoderAppLogicInitializationResult;

// One class serves types 1 to 14. An object uses only the members its type carries, and the
// constructors below leave the others at their defaults.
class TSL_API CTarselMessageTranscoderAppLogicInitialization
    : public Tarsel::CTarselMessageSync<CTarselMessageTranscoderAppLogicInitializationResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Types with nothing to carry. Their constructor takes the type alone and is explicit, so a
    // bare Type1 does not turn into a message by implicit conversion.
    enum CTarselMessageTranscoderAppLogicInitializationMessageType : long { Type1 = 1, Type4 = 4 };
    // One enum for each set of arguments keeps type and arguments in step: Type2 followed by two
    // longs finds no constructor, since one enum does not convert to another. The enumerators
    // share the class's scope, so a name can be used only once across all these enums.
    enum CTarselMessageTranscoderAppLogicInitializationMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageTranscoderAppLogicInitializationMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageTranscoderAppLogicInitializationMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageTranscoderAppLogicInitializationMisc4MessageType : long { Type6 = 6 };
    enum CTarselMessageTranscoderAppLogicInitializationMisc5MessageType : long { Type7 = 7 };
    // Two constructors take this enum and are told apart by their number of arguments.
    enum CTarselMessageTranscoderAppLogicInitializationMisc6MessageType : long { Type8 = 8 };
    enum CTarselMessageTranscoderAppLogicInitializationMisc7MessageType : long { Type9 = 9 };
    // These types share a constructor because each carries BatchID and nothing else. A further
    // type of that kind would need an entry both here and in the layout row that lists 10, 12 and
    // 14.
    enum CTarselMessageTranscoderAppLogicInitializationMisc8MessageType : long {
        Type10 = 10,
        Type12 = 12,
        Type14 = 14
    };
    enum CTarselMessageTranscoderAppLogicInitializationMisc9MessageType : long { Type11 = 11 };
    enum CTarselMessageTranscoderAppLogicInitializationMisc10MessageType : long { Type13 = 13 };

    TSL_MESSAGE(CTarselMessageTranscoderAppLogicInitialization)
    explicit CTarselMessageTranscoderAppLogicInitialization(
        CTarselMessageTranscoderAppLogicInitializationMessageType type);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc1MessageType type,
                                                   long OutputFormat);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc2MessageType type,
                                                   long OutputFormat, long OutputCodec);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc3MessageType type,
                                                   long BatchID, long DeviceID);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc4MessageType type,
                                                   long BatchID, long CollectionID);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc5MessageType type,
                                                   long BatchID, long ObjectID);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc6MessageType type,
                                                   long BatchID, std::vector<long> ObjectIDVec);
    // BatchID alone; the objects follow through PushObjectIDVec.
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc6MessageType type,
                                                   long BatchID);
    // The four longs differ only by position, so swapped arguments still compile.
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc7MessageType type,
                                                   long BatchID, long OutputFormat, long OutputCodec,
                                                   long OutputBitrate);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc8MessageType type,
                                                   long BatchID);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc9MessageType type,
                                                   long BatchID, std::wstring OutputDirectory);
    CTarselMessageTranscoderAppLogicInitialization(CTarselMessageTranscoderAppLogicInitializationMisc10MessageType type,
                                                   long BatchID, bool ImportResult);

    // Passes for types 5 to 14 and throws for 1 to 4.
    long GetBatchID() const;
    // Type 6 only.
    long GetCollectionID() const;
    // Type 5 only.
    long GetDeviceID() const;
    // Type 7 only.
    long GetObjectID() const;
    // Type 8 only. Each call returns a new copy, so begin() and end() taken from two calls would
    // belong to different vectors; keep one copy to iterate over.
    std::vector<long> GetObjectIDVec() const;
    void PushObjectIDVec(const long& ObjectID);
    // Types 2, 3 and 9.
    long GetOutputFormat() const;
    // Types 3 and 9; type 2 carries a format without a codec.
    long GetOutputCodec() const;
    // Type 9 only.
    long GetOutputBitrate() const;
    // Type 11 only; for type 12 the directory is in the result.
    std::wstring GetOutputDirectory() const;
    bool GetImportResult() const;
    // PlaylistID travels only by copy; its getter answers whatever the type.
    long GetPlaylistID() const;

private:
    // A zero here does not mark a value as missing, since a caller can pass 0 too; the type alone
    // decides which members count.
    long m_BatchID = 0;
    long m_CollectionID = 0;
    long m_PlaylistID = 0;
    long m_DeviceID = 0;
    long m_ObjectID = 0;
    std::vector<long> m_ObjectIDVec;
    long m_OutputFormat = 0;
    long m_OutputCodec = 0;
    long m_OutputBitrate = 0;
    std::wstring m_OutputDirectory;
    bool m_ImportResult = false;
};

// Setting a field that the current type does not carry throws, just as reading it does.
class TSL_API CTarselMessageTranscoderAppLogicInitializationResult : public Tarsel::CTarselMessageResult,
                                                                     public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageTranscoderAppLogicInitializationResult, CTarselMessageTranscoderAppLogicInitialization)

    const std::vector<long>& GetSupportedFormatVec() const;
    // Type 1 only; replaces whatever was set or pushed before.
    void SetSupportedFormatVec(const std::vector<long>& SupportedFormatVec);
    void PushSupportedFormatVec(const long& SupportedFormat);
    const std::vector<long>& GetSupportedCodecVec() const;
    void SetSupportedCodecVec(const std::vector<long>& SupportedCodecVec);
    void PushSupportedCodecVec(const long& SupportedCodec);
    const std::vector<long>& GetSupportedBitrateVec() const;
    void SetSupportedBitrateVec(const std::vector<long>& SupportedBitrateVec);
    void PushSupportedBitrateVec(const long& SupportedBitrate);
    // Type 4 only, unlike the request's getter of the same name.
    long GetBatchID() const;
    void SetBatchID(long BatchID);
    // Types 5 and 6. The list is returned by value, so it can outlive the message, unlike the
    // references to the supported lists.
    std::vector<long> GetObjectIDVec() const;
    void SetObjectIDVec(std::vector<long> ObjectIDVec);
    void PushObjectIDVec(const long& ObjectID);
    // Type 12 only; the reference is valid only while the message exists.
    const std::wstring& GetOutputDirectory() const;
    void SetOutputDirectory(const std::wstring& OutputDirectory);
    // Format, codec and bitrate pass for type 10 only, both when set and when read.
    long GetOutputFormat() const;
    void SetOutputFormat(long OutputFormat);
    long GetOutputCodec() const;
    void SetOutputCodec(long OutputCodec);
    long GetOutputBitrate() const;
    void SetOutputBitrate(long OutputBitrate);
    // Type 14 only.
    bool GetImportResult() const;
    void SetImportResult(bool ImportResult);

private:
    std::vector<long> m_SupportedFormatVec;
    std::vector<long> m_SupportedCodecVec;
    std::vector<long> m_SupportedBitrateVec;
    long m_BatchID = 0;
    std::vector<long> m_ObjectIDVec;
    std::wstring m_OutputDirectory;
    long m_OutputFormat = 0;
    long m_OutputCodec = 0;
    long m_OutputBitrate = 0;
    bool m_ImportResult = false;
};
