// The secure PCM reader: type 1 opens a file and is answered with the reader's
// Cookie, the duration and the PCM format; type 2 selects a range of seconds;
// type 3 reads a block of PCM data with a status; type 4 closes the reader.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageContentIdSecurePcmReaderSyncResult;

class TSL_API CTarselMessageContentIdSecurePcmReaderSync
    : public Tarsel::CTarselMessageSync<CTarselMessageContentIdSecurePcmReaderSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageContentIdSecurePcmReaderSyncMessageType : long { Type1 = 1 };
    enum CTarselMessageContentIdSecurePcmReaderSyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageContentIdSecurePcmReaderSyncMisc2MessageType : long { Type3 = 3, Type4 = 4 };

    TSL_MESSAGE(CTarselMessageContentIdSecurePcmReaderSync)
    CTarselMessageContentIdSecurePcmReaderSync(CTarselMessageContentIdSecurePcmReaderSyncMessageType type,
                                               std::wstring FilePath);
    CTarselMessageContentIdSecurePcmReaderSync(CTarselMessageContentIdSecurePcmReaderSyncMisc1MessageType type,
                                               long Cookie, long FromSecond, long ToSecond);
    CTarselMessageContentIdSecurePcmReaderSync(CTarselMessageContentIdSecurePcmReaderSyncMisc2MessageType type,
                                               long Cookie);

    long GetCookie() const;
    std::wstring GetFilePath() const;
    long GetFromSecond() const;
    long GetToSecond() const;

private:
    long m_Cookie = 0;
    std::wstring m_FilePath;
    long m_FromSecond = 0;
    long m_ToSecond = 0;
};

class TSL_API CTarselMessageContentIdSecurePcmReaderSyncResult : public Tarsel::CTarselMessageResult,
                                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageContentIdSecurePcmReaderSyncResult, CTarselMessageContentIdSecurePcmReaderSync)

    long GetCookie() const;
    void SetCookie(long Cookie);
    // A byte string: it crosses to the script and into the bag up to its first zero byte.
    const std::string& GetPcmData() const;
    void SetPcmData(const std::string& PcmData);
    long GetDurationMS() const;
    void SetDurationMS(long DurationMS);
    long GetBytesPerSample() const;
    void SetBytesPerSample(long BytesPerSample);
    long GetChannels() const;
    void SetChannels(long Channels);
    long GetSampleRate() const;
    void SetSampleRate(long SampleRate);
    long GetStatus() const;
    void SetStatus(long Status);

private:
    long m_Cookie = 0;
    std::string m_PcmData;
    long m_DurationMS = 0;
    long m_BytesPerSample = 0;
    long m_Channels = 0;
    long m_SampleRate = 0;
    long m_Status = 0;
};
