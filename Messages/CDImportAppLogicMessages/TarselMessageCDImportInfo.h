// CD-import information: asks the CD-import component for its formats, codecs and
// bitrates, its output directory and pattern, its drives, a drive's path and name,
// and the medium in a drive; the result answers under the same type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The request's base class needs this name before the full definition further down.
class CTarselMessageCDImportInfoResult;

// Holds the arguments for all ten query types in one object. The constructor fills those its type
// needs and leaves the others at 0.
class TSL_API CTarselMessageCDImportInfo : public Tarsel::CTarselMessageSync<CTarselMessageCDImportInfoResult>,
                                           public Tarsel::CTarselMessageTypes {
public:
    // The five enums group types by argument list, not by number, which is why this one jumps from
    // 1 to 4. Each group has its own constructor, so a type cannot be paired with another group's
    // arguments without a cast.
    enum CTarselMessageCDImportInfoMessageType : long { Type1 = 1, Type4 = 4, Type5 = 5, Type6 = 6, Type7 = 7 };
    enum CTarselMessageCDImportInfoMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageCDImportInfoMisc2MessageType : long { Type3 = 3 };
    // Type8 and the two types below both take one long, an index here and an ID there; separate
    // enums keep the two apart.
    enum CTarselMessageCDImportInfoMisc3MessageType : long { Type8 = 8 };
    enum CTarselMessageCDImportInfoMisc4MessageType : long { Type9 = 9, Type10 = 10 };

    TSL_MESSAGE(CTarselMessageCDImportInfo)
    explicit CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMessageType type);
    CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc1MessageType type, long Format);
    CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc2MessageType type, long Format, long Codec);
    CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc3MessageType type, long DriveIndex);
    CTarselMessageCDImportInfo(CTarselMessageCDImportInfoMisc4MessageType type, long DriveID);

    long GetFormat() const;
    long GetCodec() const;
    long GetDriveIndex() const;
    long GetDriveID() const;
    // Travels only with copies; no type test.
    const std::vector<long>& GetVbrQualityLevels() const;
    // The one way to change a request after construction; the other values have no setter or push
    // method.
    void PushVbrQualityLevels(const long& VbrQualityLevel);

private:
    // 0 is the starting value for these four members, so check the type before reading a 0 as a
    // real argument.
    long m_Format = 0;
    long m_Codec = 0;
    long m_DriveIndex = 0;
    long m_DriveID = 0;
    // Starts empty and is not set by any of the constructors.
    std::vector<long> m_VbrQualityLevels;
};

// Gathers the answers to all ten types. The type selects the fields that count: for type 10 they
// are MediaType and NumTracks. The accessors are not const, so reading needs a non-const result
// object.
class TSL_API CTarselMessageCDImportInfoResult : public Tarsel::CTarselMessageResult,
                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDImportInfoResult, CTarselMessageCDImportInfo)

    std::vector<long>& GetFormats();
    // The parameter is a non-const reference, so pass a named vector; standard C++ does not bind a
    // temporary to it.
    void SetFormats(std::vector<long>& Formats);
    // Builds the list one entry at a time, without a separate vector.
    void PushFormats(const long& Format);
    std::vector<long>& GetCodecs();
    void SetCodecs(std::vector<long>& Codecs);
    void PushCodecs(const long& Codec);
    std::vector<long>& GetBitrates();
    void SetBitrates(std::vector<long>& Bitrates);
    void PushBitrates(const long& Bitrate);
    // Goes with the bitrates of type 3. False is also the starting value, so it means no support
    // only in an answer of that type.
    bool GetSupportsVbr();
    void SetSupportsVbr(bool SupportsVbr);
    // Returned as a non-const reference: keep a copy if the text must outlive the result or stay
    // unaffected by later changes.
    std::wstring& GetOutputDirectory();
    void SetOutputDirectory(std::wstring& OutputDirectory);
    std::wstring& GetOutputPattern();
    void SetOutputPattern(std::wstring& OutputPattern);
    long GetNumDrives();
    void SetNumDrives(long NumDrives);
    // Answers type 8 and is the ID that request types 9 and 10 expect.
    long GetDriveID();
    void SetDriveID(long DriveID);
    std::wstring& GetPath();
    void SetPath(std::wstring& Path);
    std::wstring& GetName();
    void SetName(std::wstring& Name);
    long GetMediaType();
    void SetMediaType(long MediaType);
    long GetNumTracks();
    void SetNumTracks(long NumTracks);

private:
    std::vector<long> m_Formats;
    std::vector<long> m_Codecs;
    std::vector<long> m_Bitrates;
    bool m_SupportsVbr = false;
    std::wstring m_OutputDirectory;
    std::wstring m_OutputPattern;
    long m_NumDrives = 0;
    long m_DriveID = 0;
    std::wstring m_Path;
    std::wstring m_Name;
    long m_MediaType = 0;
    long m_NumTracks = 0;
};
