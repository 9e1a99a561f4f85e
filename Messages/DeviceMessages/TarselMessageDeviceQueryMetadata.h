// Device metadata query: reads (odd types) or writes (even types) metadata of
// items on a portable device by label lists; the result of an odd type answers
// with the values asked for.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// The base class of the request takes this name as its template argument, so it has to be known
// before the request is defined.
class CTarselMessageDeviceQueryMetadataResult;

// Carries a read or a write. Device and single item are fixed at construction, while the lists may
// also be filled later through the pushers.
class TSL_API CTarselMessageDeviceQueryMetadata
    : public Tarsel::CTarselMessageSync<CTarselMessageDeviceQueryMetadataResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // These reads share an enum because they take the same arguments; they differ in what comes
    // back, which is strings for 1, numbers for 3 and file data for 5.
    enum CTarselMessageDeviceQueryMetadataMessageType : long { Type1 = 1, Type3 = 3, Type5 = 5 };
    // The writes have an enum each, since their value lists differ in type or number and so need
    // constructors of their own.
    enum CTarselMessageDeviceQueryMetadataMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageDeviceQueryMetadataMisc2MessageType : long { Type4 = 4 };
    enum CTarselMessageDeviceQueryMetadataMisc3MessageType : long { Type6 = 6 };
    // A read like 1, 3 and 5, but kept apart because it takes a list of item IDs instead of one
    // item.
    enum CTarselMessageDeviceQueryMetadataMisc4MessageType : long { Type7 = 7 };
    enum CTarselMessageDeviceQueryMetadataMisc5MessageType : long { Type8 = 8 };

    TSL_MESSAGE(CTarselMessageDeviceQueryMetadata)
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMessageType type, long DeviceID, long ItemID);
    // The short forms with an item have the same two longs after the enum, so the enum type alone
    // selects the overload.
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc1MessageType type, long DeviceID,
                                      long ItemID);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc2MessageType type, long DeviceID,
                                      long ItemID);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc3MessageType type, long DeviceID,
                                      long ItemID);
    // Complete for a read: once the labels are given, the row for types 1, 3 and 5 has all its
    // fields.
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMessageType type, long DeviceID, long ItemID,
                                      std::vector<std::wstring> LabelList);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc1MessageType type, long DeviceID,
                                      long ItemID, std::vector<std::wstring> LabelList,
                                      std::vector<std::wstring> StringList);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc2MessageType type, long DeviceID,
                                      long ItemID, std::vector<std::wstring> LabelList, std::vector<long> NumberList);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc3MessageType type, long DeviceID,
                                      long ItemID, std::vector<std::wstring> LabelList,
                                      std::vector<std::wstring> FileList, std::vector<std::wstring> FormatList,
                                      std::vector<long> WidthList, std::vector<long> HeightList);
    // With neither item nor labels given, this form needs pushes before the request asks for
    // anything.
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc4MessageType type, long DeviceID);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc5MessageType type, long DeviceID);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc4MessageType type, long DeviceID,
                                      std::vector<long> ItemIDList, std::vector<std::wstring> LabelList);
    CTarselMessageDeviceQueryMetadata(CTarselMessageDeviceQueryMetadataMisc5MessageType type, long DeviceID,
                                      std::vector<long> ItemIDList, std::vector<std::wstring> LabelList,
                                      std::vector<std::wstring> ValueList);

    long GetDeviceID() const;
    // Stays 0 for types 7 and 8, whose items are in the ID list.
    const long GetItemID() const;
    const std::vector<long>& GetItemIDList() const;
    // Meant for types 7 and 8; the other types name their item in the constructor.
    void PushItemIDList(const long& ItemID);
    const std::vector<std::wstring>& GetLabelList() const;
    // Serves every type, and is needed after a short constructor because that leaves the labels
    // empty.
    void PushLabelList(const std::wstring& Label);
    // Carries data for type 8 alone; type 7 gets its values from the result's list of the same
    // name.
    const std::vector<std::wstring>& GetValueList() const;
    void PushValueList(const std::wstring& Value);
    // Filled for type 2.
    const std::vector<std::wstring>& GetStringList() const;
    void PushStringList(const std::wstring& String);
    // Filled for type 4.
    const std::vector<long>& GetNumberList() const;
    void PushNumberList(const long& Number);
    // Type 6 sends this list together with formats, widths and heights.
    const std::vector<std::wstring>& GetFileList() const;
    void PushFileList(const std::wstring& File);
    const std::vector<std::wstring>& GetFormatList() const;
    void PushFormatList(const std::wstring& Format);
    const std::vector<long>& GetWidthList() const;
    void PushWidthList(const long& Width);
    const std::vector<long>& GetHeightList() const;
    void PushHeightList(const long& Height);

private:
    // A constructor sets just the fields of its types, so the rest stay 0 or empty.
    long m_DeviceID = 0;
    long m_ItemID = 0;
    std::vector<long> m_ItemIDList;
    std::vector<std::wstring> m_LabelList;
    std::vector<std::wstring> m_ValueList;
    std::vector<std::wstring> m_StringList;
    std::vector<long> m_NumberList;
    std::vector<std::wstring> m_FileList;
    std::vector<std::wstring> m_FormatList;
    std::vector<long> m_WidthList;
    std::vector<long> m_HeightList;
};

// Carries the values that a read asked for. For a write no field belongs to the answer, so the
// lists have nothing to hold.
class TSL_API CTarselMessageDeviceQueryMetadataResult : public Tarsel::CTarselMessageResult,
                                                        public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageDeviceQueryMetadataResult, CTarselMessageDeviceQueryMetadata)

    std::vector<std::wstring>& GetStringList();
    // The setters of this class take non-const references, so the caller passes a named vector.
    void SetStringList(std::vector<std::wstring>& StringList);
    void PushStringList(const std::wstring& String);
    // Answer to type 3; the list is returned as mutable and can be changed in place.
    std::vector<long>& GetNumberList();
    void SetNumberList(std::vector<long>& NumberList);
    void PushNumberList(const long& Number);
    // Type 5 answers with four lists, of which this is the first; fill the format, width and
    // height lists along with it.
    std::vector<std::wstring>& GetFileList();
    void SetFileList(std::vector<std::wstring>& FileList);
    void PushFileList(const std::wstring& File);
    std::vector<std::wstring>& GetFormatList();
    void SetFormatList(std::vector<std::wstring>& FormatList);
    void PushFormatList(const std::wstring& Format);
    std::vector<long>& GetWidthList();
    void SetWidthList(std::vector<long>& WidthList);
    void PushWidthList(const long& Width);
    std::vector<long>& GetHeightList();
    void SetHeightList(std::vector<long>& HeightList);
    void PushHeightList(const long& Height);
    // Answer to type 7, with the values as strings.
    std::vector<std::wstring>& GetValueList();
    void SetValueList(std::vector<std::wstring>& ValueList);
    void PushValueList(const std::wstring& Value);

private:
    // All lists start empty, so an empty list alone does not tell a read without values from a
    // result that was not filled.
    std::vector<std::wstring> m_StringList;
    std::vector<long> m_NumberList;
    std::vector<std::wstring> m_FileList;
    std::vector<std::wstring> m_FormatList;
    std::vector<long> m_WidthList;
    std::vector<long> m_HeightList;
    std::vector<std::wstring> m_ValueList;
};
