// Extended metadata of one track of the online music service: its identifiers
// at two outside metadata services (type 1), or its display information: a
// template, three lists and a further link (type 2).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// An asynchronous message: it derives from CTarselMessageAsync, which takes no result class. The
// type value given to the constructor decides which group of members gets filled, and the members
// of the other group stay empty.
class TSL_API CTarselMessageKIVExtendedMetadata : public Tarsel::CTarselMessageAsync,
                                                  public Tarsel::CTarselMessageTypes {
public:
    // Each type has its own enum, and that enum selects the constructor. This matters because the
    // type 1 constructor and the short type 2 constructor both take three strings after the type,
    // so the enum alone tells them apart.
    enum CTarselMessageKIVExtendedMetadataMessageType : long { Type1 = 1 };
    enum CTarselMessageKIVExtendedMetadataMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageKIVExtendedMetadata)
    CTarselMessageKIVExtendedMetadata(CTarselMessageKIVExtendedMetadataMessageType type, std::wstring TrackID,
                                      std::wstring MoodLogicID, std::wstring GraceNoteID);
    // Takes the three lists ready-made, while the overload below leaves them to be filled
    // afterwards.
    CTarselMessageKIVExtendedMetadata(CTarselMessageKIVExtendedMetadataMisc1MessageType type, std::wstring TrackID,
                                      std::wstring TemplateURI, std::vector<std::wstring> NameList,
                                      std::vector<std::wstring> ValueList, std::vector<std::wstring> UrlList,
                                      std::wstring moreLikeThisUrl);
    // The lists start empty and grow through their Push accessors.
    CTarselMessageKIVExtendedMetadata(CTarselMessageKIVExtendedMetadataMisc1MessageType type, std::wstring TrackID,
                                      std::wstring TemplateURI, std::wstring moreLikeThisUrl);

    const std::wstring& GetTrackID() const;
    const std::wstring& GetMoodLogicID() const;
    const std::wstring& GetGraceNoteID() const;
    const std::wstring& GetTemplateURI() const;
    const std::vector<std::wstring>& GetNameList() const;
    const std::vector<std::wstring>& GetValueList() const;
    const std::vector<std::wstring>& GetUrlList() const;
    const std::wstring& GetmoreLikeThisUrl() const;
    // There is one Push per list and none that appends to all three, so a caller that wants
    // entries to line up by index has to push to each list.
    void PushNameList(const std::wstring& Name);
    void PushValueList(const std::wstring& Value);
    void PushUrlList(const std::wstring& Url);

private:
    // Set by all the constructors, unlike the members below, which belong to one type each.
    std::wstring m_TrackID;
    std::wstring m_MoodLogicID;
    std::wstring m_GraceNoteID;
    std::wstring m_TemplateURI;
    std::vector<std::wstring> m_NameList;
    std::vector<std::wstring> m_ValueList;
    std::vector<std::wstring> m_UrlList;
    std::wstring m_moreLikeThisUrl;
};
