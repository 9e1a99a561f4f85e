// A display notice of the online music service's foundation within a
// transaction: a text (types 1 and 3), a track's display information (type 2)
// or a URL (type 4).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Asynchronous notice with no result class. Only the fields of its type are filled, the others
// stay empty.
class TSL_API CTarselMessageFoundKIVDisplayInfoNotify : public Tarsel::CTarselMessageAsync,
                                                        public Tarsel::CTarselMessageTypes {
public:
    // Separate from the enum of type 4, since both constructors go on with a long and a text and
    // would otherwise collide.
    enum CTarselMessageFoundKIVDisplayInfoNotifyMessageType : long { Type1 = 1, Type3 = 3 };
    enum CTarselMessageFoundKIVDisplayInfoNotifyMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundKIVDisplayInfoNotifyMisc2MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundKIVDisplayInfoNotify)
    CTarselMessageFoundKIVDisplayInfoNotify(CTarselMessageFoundKIVDisplayInfoNotifyMessageType type, long TransID,
                                            std::wstring Message);
    // TemplateURI and TrackID are neighbouring texts, so a swapped call still compiles.
    CTarselMessageFoundKIVDisplayInfoNotify(CTarselMessageFoundKIVDisplayInfoNotifyMisc1MessageType type, long TransID,
                                            std::wstring TemplateURI, std::wstring TrackID,
                                            std::vector<std::wstring> NameList, std::vector<std::wstring> ValueList,
                                            std::vector<std::wstring> UrlList, std::wstring moreLikeThisUrl);
    // The lists start empty and grow through their Push accessors.
    CTarselMessageFoundKIVDisplayInfoNotify(CTarselMessageFoundKIVDisplayInfoNotifyMisc1MessageType type, long TransID,
                                            std::wstring TemplateURI, std::wstring TrackID,
                                            std::wstring moreLikeThisUrl);
    CTarselMessageFoundKIVDisplayInfoNotify(CTarselMessageFoundKIVDisplayInfoNotifyMisc2MessageType type, long TransID,
                                            std::wstring URL);

    long GetTransID() const;
    std::wstring GetCacheTime() const;
    // In a Unicode build the Windows headers define GetMessage as a macro for GetMessageW, hence
    // the suffix on the getter of Message.
    std::wstring GetMessageW() const;
    std::wstring GetTrackID() const;
    std::wstring GetTemplateURI() const;
    // Returns a reference into the message, so it is valid only while the message lives, and a
    // later PushNameList may invalidate iterators and element references taken from it.
    const std::vector<std::wstring>& GetNameList() const;
    const std::vector<std::wstring>& GetValueList() const;
    const std::wstring& GetmoreLikeThisUrl() const;
    const std::vector<std::wstring>& GetUrlList() const;
    std::wstring GetURL() const;
    // Adds to the names only; a caller that pairs names with values by position has to call
    // PushValueList as well.
    void PushNameList(const std::wstring& Name);
    void PushValueList(const std::wstring& Value);
    void PushUrlList(const std::wstring& Url);

private:
    long m_TransID = 0;
    std::wstring m_Message;
    // Text here, unlike the numeric TrackID of the drive query.
    std::wstring m_TrackID;
    std::wstring m_CacheTime;  // nothing fills it; copies carry it
    std::wstring m_TemplateURI;
    std::vector<std::wstring> m_NameList;
    std::vector<std::wstring> m_ValueList;
    std::wstring m_moreLikeThisUrl;
    // Belongs to type 2 and is independent of m_URL, which type 4 uses; filling one leaves the
    // other empty.
    std::vector<std::wstring> m_UrlList;
    std::wstring m_URL;
};
