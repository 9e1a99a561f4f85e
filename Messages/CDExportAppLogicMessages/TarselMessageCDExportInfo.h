// CD-export information: asks the CD-export component for its version, formats
// and drives, the drive at an index, and a drive's path, name, medium and speeds;
// the result answers under the same type.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declared ahead because the request names its result as a template argument before that class is
// defined.
class CTarselMessageCDExportInfoResult;

// The type chosen at construction decides which of the two members has a meaning; there is no
// setter, so both values are fixed by the constructor arguments.
class TSL_API CTarselMessageCDExportInfo : public Tarsel::CTarselMessageSync<CTarselMessageCDExportInfoResult>,
                                           public Tarsel::CTarselMessageTypes {
public:
    // Types are split into enums by the argument they need, so overload resolution ties a type to
    // its payload: Type4 matches the constructor taking an index and not the one taking an ID.
    enum CTarselMessageCDExportInfoMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3 };
    enum CTarselMessageCDExportInfoMisc1MessageType : long { Type4 = 4 };
    enum CTarselMessageCDExportInfoMisc2MessageType : long { Type5 = 5, Type6 = 6, Type7 = 7, Type8 = 8 };

    TSL_MESSAGE(CTarselMessageCDExportInfo)
    explicit CTarselMessageCDExportInfo(CTarselMessageCDExportInfoMessageType type);
    CTarselMessageCDExportInfo(CTarselMessageCDExportInfoMisc1MessageType type, long DriveIndex);
    CTarselMessageCDExportInfo(CTarselMessageCDExportInfoMisc2MessageType type, long DriveID);

    long GetDriveIndex() const;
    long GetDriveID() const;

private:
    // 0 is just the starting value, so the type, not the number, tells whether an index was given.
    long m_DriveIndex = 0;
    long m_DriveID = 0;
};

// One class holds the answers to all eight request types. Which fields count depends on the type:
// for type 5 they are Path and Name, and the others stay at their initial values unless set.
class TSL_API CTarselMessageCDExportInfoResult : public Tarsel::CTarselMessageResult,
                                                 public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageCDExportInfoResult, CTarselMessageCDExportInfo)

    std::wstring GetVersion() const;
    void SetVersion(std::wstring Version);
    // Handed out by reference, so copy the list if it must outlive the result.
    const std::vector<long>& GetFormats() const;
    void SetFormats(const std::vector<long>& Formats);
    // Adds a single entry, whereas SetFormats takes a whole list.
    void PushFormats(const long& Format);
    long GetNumDrives() const;
    void SetNumDrives(long NumDrives);
    // Answers type 4, and is the value to pass on in requests of types 5 to 8.
    long GetDriveID() const;
    void SetDriveID(long DriveID);
    std::wstring GetPath() const;
    void SetPath(std::wstring Path);
    std::wstring GetName() const;
    void SetName(std::wstring Name);
    long GetMediaType() const;
    void SetMediaType(long MediaType);
    long GetCapacity() const;
    void SetCapacity(long Capacity);
    long GetAvailableSpace() const;
    void SetAvailableSpace(long AvailableSpace);
    const std::vector<long>& GetSpeeds() const;
    void SetSpeeds(const std::vector<long>& Speeds);
    void PushSpeeds(const long& Speed);

private:
    std::wstring m_Version;
    std::vector<long> m_Formats;
    long m_NumDrives = 0;
    long m_DriveID = 0;
    std::wstring m_Path;
    std::wstring m_Name;
    long m_MediaType = 0;
    long m_Capacity = 0;
    long m_AvailableSpace = 0;
    std::vector<long> m_Speeds;
};
