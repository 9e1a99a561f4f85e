/*
 * Describes and builds a message about one track in two shapes: a set of identifiers, or a
 * template with lists and a link. The track identifier is common to both, and the type decides
 * which other fields go with it. The second shape can be built complete, or without its lists,
 * which are then filled through the pushers before sending.
 */
#include "TarselMessageKIVExtendedMetadata.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageKIVExtendedMetadata)
{
    // Three of these fields, NameList, ValueList and UrlList, are vectors of strings; the others
    // are single texts. All have a key of their own from 10 to 17.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TrackID, 10),
        TSL_FIELD(MoodLogicID, 11),
        TSL_FIELD(GraceNoteID, 12),
        TSL_FIELD(TemplateURI, 13),
        TSL_FIELD(NameList, 14),
        TSL_FIELD(ValueList, 15),
        TSL_FIELD(UrlList, 16),
        TSL_FIELD(moreLikeThisUrl, 17),
    };
    // TrackID stands in both rows under the same key 10, so a receiver finds it in the same place
    // for either type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TrackID, MoodLogicID, GraceNoteID),
        TSL_ROW((2), TrackID, TemplateURI, NameList, ValueList, UrlList, moreLikeThisUrl),
    };
    static constexpr MessageDescriptor descriptor{"KIVExtendedMetadata", fields, rows};
};

using KIVExtendedMetadata = CTarselMessageKIVExtendedMetadata;

// Type 1 fills the three identifiers and leaves the template, the link and the three lists empty.
KIVExtendedMetadata::CTarselMessageKIVExtendedMetadata(CTarselMessageKIVExtendedMetadataMessageType type,
                                                       std::wstring TrackID, std::wstring MoodLogicID,
                                                       std::wstring GraceNoteID)
    : Tarsel::CTarselMessageTypes(type), m_TrackID(std::move(TrackID)), m_MoodLogicID(std::move(MoodLogicID)),
      m_GraceNoteID(std::move(GraceNoteID))
{
}

// The three lists arrive as separate vectors and are moved in as they are, with no comparison of
// their lengths. Names, values and URLs correspond by index only if the sender builds them that
// way.
KIVExtendedMetadata::CTarselMessageKIVExtendedMetadata(CTarselMessageKIVExtendedMetadataMisc1MessageType type,
                                                       std::wstring TrackID, std::wstring TemplateURI,
                                                       std::vector<std::wstring> NameList,
                                                       std::vector<std::wstring> ValueList,
                                                       std::vector<std::wstring> UrlList, std::wstring moreLikeThisUrl)
    : Tarsel::CTarselMessageTypes(type), m_TrackID(std::move(TrackID)), m_TemplateURI(std::move(TemplateURI)),
      m_NameList(std::move(NameList)), m_ValueList(std::move(ValueList)), m_UrlList(std::move(UrlList)),
      m_moreLikeThisUrl(std::move(moreLikeThisUrl))
{
}

// Same type and row as the constructor above, but the lists start empty. Each pusher serves one
// list, so a sender that wants two complete entries calls PushNameList, PushValueList and
// PushUrlList twice each, in the same order.
KIVExtendedMetadata::CTarselMessageKIVExtendedMetadata(CTarselMessageKIVExtendedMetadataMisc1MessageType type,
                                                       std::wstring TrackID, std::wstring TemplateURI,
                                                       std::wstring moreLikeThisUrl)
    : Tarsel::CTarselMessageTypes(type), m_TrackID(std::move(TrackID)), m_TemplateURI(std::move(TemplateURI)),
      m_moreLikeThisUrl(std::move(moreLikeThisUrl))
{
}

// The track identifier answers under every type.
TSL_PLAIN_GETTER(const std::wstring& KIVExtendedMetadata::GetTrackID() const, TrackID)
TSL_GETTER(const std::wstring& KIVExtendedMetadata::GetMoodLogicID() const, MoodLogicID)
TSL_GETTER(const std::wstring& KIVExtendedMetadata::GetGraceNoteID() const, GraceNoteID)
TSL_GETTER(const std::wstring& KIVExtendedMetadata::GetTemplateURI() const, TemplateURI)
TSL_GETTER(const std::vector<std::wstring>& KIVExtendedMetadata::GetNameList() const, NameList)
TSL_GETTER(const std::vector<std::wstring>& KIVExtendedMetadata::GetValueList() const, ValueList)
TSL_GETTER(const std::vector<std::wstring>& KIVExtendedMetadata::GetUrlList() const, UrlList)
TSL_GETTER(const std::wstring& KIVExtendedMetadata::GetmoreLikeThisUrl() const, moreLikeThisUrl)
TSL_PUSHER(void KIVExtendedMetadata::PushNameList(const std::wstring& Name), NameList, Name)
TSL_PUSHER(void KIVExtendedMetadata::PushValueList(const std::wstring& Value), ValueList, Value)
TSL_PUSHER(void KIVExtendedMetadata::PushUrlList(const std::wstring& Url), UrlList, Url)

TSL_DEFINE_MESSAGE(CTarselMessageKIVExtendedMetadata, "{60D5AA49-9ACC-44AC-B82E-6C6BFDC94749}")
