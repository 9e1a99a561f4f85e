// Device content management: commands to the device component to work on the
// content of a portable device (add a file with its metadata, move or remove
// items, act on lists of items).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// One class stands for the whole set of commands, so a reader has to look at the type first and
// then use the getters of the fields which that type carries.
class TSL_API CTarselMessageDeviceContentManagement : public Tarsel::CTarselMessageAsync,
                                                      public Tarsel::CTarselMessageTypes {
public:
    // Type7 and Type8 sit beside Type1 because the enums group types by payload and not by number.
    // All three select the constructor that takes a device and a cookie.
    enum CTarselMessageDeviceContentManagementMessageType : long { Type1 = 1, Type7 = 7, Type8 = 8 };
    enum CTarselMessageDeviceContentManagementMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageDeviceContentManagementMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageDeviceContentManagementMisc3MessageType : long { Type4 = 4 };
    enum CTarselMessageDeviceContentManagementMisc4MessageType : long { Type5 = 5 };
    enum CTarselMessageDeviceContentManagementMisc5MessageType : long { Type6 = 6 };

    TSL_MESSAGE(CTarselMessageDeviceContentManagement)
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMessageType type, long DeviceID,
                                          long Cookie);
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc1MessageType type, long DeviceID);
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc2MessageType type, long DeviceID,
                                          long ParentGroupID, long InsertIndex, std::wstring Filename, long Format,
                                          long Codec, long Bitrate, std::wstring OutputFolder, long Cookie);
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc2MessageType type, long DeviceID,
                                          long ParentGroupID, long InsertIndex, std::wstring Filename,
                                          std::vector<std::wstring> MetaLabelList,
                                          std::vector<std::wstring> MetaValueList, long Format, long Codec,
                                          long Bitrate, std::wstring OutputFolder, long Cookie);
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc3MessageType type, long DeviceID,
                                          long ItemID, std::wstring DestinationPath, bool RemoveFlag, long Cookie);
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc4MessageType type, long DeviceID,
                                          long ItemID, long Cookie);
    // Suits callers that gather items one by one with PushItemIDList and PushCookieList; when the
    // lists are already at hand, the next constructor takes them whole.
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc5MessageType type, long DeviceID);
    CTarselMessageDeviceContentManagement(CTarselMessageDeviceContentManagementMisc5MessageType type, long DeviceID,
                                          std::vector<long> ItemIDList, std::vector<long> CookieList);

    long GetDeviceID() const;
    long GetParentGroupID() const;
    long GetInsertIndex() const;
    std::wstring GetFilename() const;
    long GetItemID() const;
    // Returned by value, so the caller gets its own copy and later pushes do not show in it. Store
    // it once before a loop: begin() and end() taken from two calls would belong to different
    // vectors.
    std::vector<long> GetItemIDList() const;
    void PushItemIDList(const long& ItemID);
    std::wstring GetDestinationPath() const;
    bool GetRemoveFlag() const;
    // Returned by const reference, unlike the identifier and cookie lists. It is valid as long as
    // the message lives, and a later PushMetaLabelList can invalidate iterators into it.
    const std::vector<std::wstring>& GetMetaLabelList() const;
    void PushMetaLabelList(const std::wstring& MetaLabel);
    const std::vector<std::wstring>& GetMetaValueList() const;
    void PushMetaValueList(const std::wstring& MetaValue);
    long GetFormat() const;
    long GetCodec() const;
    long GetBitrate() const;
    std::wstring GetOutputFolder() const;
    long GetCookie() const;
    std::vector<long> GetCookieList() const;
    // Works on the cookie list of type 6; the single m_Cookie is a separate member that the
    // constructors set.
    void PushCookieList(const long& Cookie);

private:
    // Members the chosen constructor does not set keep these defaults. A type 5 command, for
    // example, leaves m_RemoveFlag false and m_InsertIndex 0, which says nothing about removal or
    // position.
    long m_DeviceID = 0;
    long m_ParentGroupID = 0;
    long m_InsertIndex = 0;
    std::wstring m_Filename;
    long m_ItemID = 0;
    std::vector<long> m_ItemIDList;
    std::wstring m_DestinationPath;
    bool m_RemoveFlag = false;
    std::vector<std::wstring> m_MetaLabelList;
    std::vector<std::wstring> m_MetaValueList;
    long m_Format = 0;
    long m_Codec = 0;
    long m_Bitrate = 0;
    std::wstring m_OutputFolder;
    long m_Cookie = 0;
    std::vector<long> m_CookieList;
};
