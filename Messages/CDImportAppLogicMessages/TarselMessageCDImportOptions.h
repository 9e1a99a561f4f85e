// CD-import options: one group of import options per message type (registry use,
// the format, codec, bitrate and quality lists, output directory, output pattern,
// eject); the result answers with the result code and string alone.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares a request and the result paired with it. Each request type has a one-member enum of its
// own, and the constructors overload on these enums, so the first argument decides which payload
// must follow. One object has room for the fields of all five types, whichever type it was built
// with. The result adds no fields, so a caller learns only what its base classes offer.
class CTarselMessageCDImportOptionsResult;

class TSL_API CTarselMessageCDImportOptions : public Tarsel::CTarselMessageSync<CTarselMessageCDImportOptionsResult>,
                                              public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageCDImportOptionsMessageType : long { Type1 = 1 };
    enum CTarselMessageCDImportOptionsMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageCDImportOptionsMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageCDImportOptionsMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageCDImportOptionsMisc4MessageType : long { Type5 = 5 };

    TSL_MESSAGE(CTarselMessageCDImportOptions)
    CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMessageType type, long ReadFromRegistry);
    CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc1MessageType type, std::vector<long> Formats,
                                  std::vector<long> Codecs, std::vector<long> Bitrates,
                                  std::vector<long> VbrQualityLevels);
    // The four lists start empty and grow through the Push accessors.
    explicit CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc1MessageType type);
    // Types 3 and 4 both take a single string, so the enum of the first argument is all that
    // separates this overload from the next.
    CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc2MessageType type, std::wstring OutputDirectory);
    CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc3MessageType type, std::wstring OutputPattern);
    CTarselMessageCDImportOptions(CTarselMessageCDImportOptionsMisc4MessageType type, bool Eject);

    long GetReadFromRegistry() const;
    const std::vector<long>& GetFormats() const;
    // Each Push accessor serves one list. The four lists are filled apart from each other, and
    // nothing in this interface ties their lengths together.
    void PushFormats(const long& Format);
    const std::vector<long>& GetCodecs() const;
    void PushCodecs(const long& Codec);
    const std::vector<long>& GetBitrates() const;
    void PushBitrates(const long& Bitrate);
    const std::vector<long>& GetVbrQualityLevels() const;
    void PushVbrQualityLevels(const long& VbrQualityLevel);
    const std::wstring& GetOutputDirectory() const;
    const std::wstring& GetOutputPattern() const;
    bool GetEject() const;

private:
    // A long, unlike m_Eject, so it can hold values other than 0 and 1.
    long m_ReadFromRegistry = 0;
    std::vector<long> m_Formats;
    std::vector<long> m_Codecs;
    std::vector<long> m_Bitrates;
    std::vector<long> m_VbrQualityLevels;
    std::wstring m_OutputDirectory;
    std::wstring m_OutputPattern;
    bool m_Eject = false;
};

class TSL_API CTarselMessageCDImportOptionsResult : public Tarsel::CTarselMessageResult,
                                                    public Tarsel::CTarselMessageResultTypes {
public:
    // The pairing is written twice, here and as the template argument of the request's base class;
    // keep the two in step.
    TSL_RESULT(CTarselMessageCDImportOptionsResult, CTarselMessageCDImportOptions)
};
