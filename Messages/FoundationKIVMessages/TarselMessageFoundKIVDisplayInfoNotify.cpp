/*
 * Defines a one-way display notice whose contents depend on its type. The constructors store the
 * transaction and the fields of one type row, lists can still grow through the Push accessors, and
 * the getters hand the fields to the receiver. The transaction belongs to every row, so a receiver
 * can relate a notice to its transaction before looking at the type.
 */
#include "TarselMessageFoundKIVDisplayInfoNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundKIVDisplayInfoNotify)
{
    // CacheTime is entered as copy-only and appears in none of the rows below, so it is not part
    // of any type's data. UrlList (18) and URL (19) are separate fields: the list goes with type
    // 2, the single address with type 4.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_FIELD(Message, 11),
        TSL_FIELD(TrackID, 12),
        TSL_COPY_ONLY(CacheTime, 13),
        TSL_FIELD(TemplateURI, 14),
        TSL_FIELD(NameList, 15),
        TSL_FIELD(ValueList, 16),
        TSL_FIELD(moreLikeThisUrl, 17),
        TSL_FIELD(UrlList, 18),
        TSL_FIELD(URL, 19),
    };
    // Types 1 and 3 have identical fields, so only the type number tells them apart. The type 2
    // row follows the parameter order of its full constructor, not the field numbers: TemplateURI
    // (14) comes before TrackID (12).
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3), TransID, Message),
        TSL_ROW((2), TransID, TemplateURI, TrackID, NameList, ValueList, UrlList, moreLikeThisUrl),
        TSL_ROW((4), TransID, URL),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVDisplayInfoNotify", fields, rows};
};

using FoundKIVDisplayInfoNotify = CTarselMessageFoundKIVDisplayInfoNotify;

FoundKIVDisplayInfoNotify::CTarselMessageFoundKIVDisplayInfoNotify(
    CTarselMessageFoundKIVDisplayInfoNotifyMessageType type, long TransID, std::wstring Message)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Message(std::move(Message))
{
}

// Members are initialised in the order the header declares them, which is why m_TrackID comes
// before m_TemplateURI here although the parameters run the other way. The three lists are stored
// without comparing their lengths.
FoundKIVDisplayInfoNotify::CTarselMessageFoundKIVDisplayInfoNotify(
    CTarselMessageFoundKIVDisplayInfoNotifyMisc1MessageType type, long TransID, std::wstring TemplateURI,
    std::wstring TrackID, std::vector<std::wstring> NameList, std::vector<std::wstring> ValueList,
    std::vector<std::wstring> UrlList, std::wstring moreLikeThisUrl)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_TrackID(std::move(TrackID)),
      m_TemplateURI(std::move(TemplateURI)), m_NameList(std::move(NameList)), m_ValueList(std::move(ValueList)),
      m_moreLikeThisUrl(std::move(moreLikeThisUrl)), m_UrlList(std::move(UrlList))
{
}

// Chosen over the full constructor by its shorter argument list.
FoundKIVDisplayInfoNotify::CTarselMessageFoundKIVDisplayInfoNotify(
    CTarselMessageFoundKIVDisplayInfoNotifyMisc1MessageType type, long TransID, std::wstring TemplateURI,
    std::wstring TrackID, std::wstring moreLikeThisUrl)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_TrackID(std::move(TrackID)),
      m_TemplateURI(std::move(TemplateURI)), m_moreLikeThisUrl(std::move(moreLikeThisUrl))
{
}

// Takes a long and a text just like the constructor for types 1 and 3; the enum sends the text to
// m_URL, and m_Message stays empty.
FoundKIVDisplayInfoNotify::CTarselMessageFoundKIVDisplayInfoNotify(
    CTarselMessageFoundKIVDisplayInfoNotifyMisc2MessageType type, long TransID, std::wstring URL)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_URL(std::move(URL))
{
}

// The transaction and the cache time answer under every type.
TSL_PLAIN_GETTER(long FoundKIVDisplayInfoNotify::GetTransID() const, TransID)
TSL_PLAIN_GETTER(std::wstring FoundKIVDisplayInfoNotify::GetCacheTime() const, CacheTime)

TSL_GETTER_W(std::wstring FoundKIVDisplayInfoNotify::GetMessageW() const, Message)

TSL_GETTER(std::wstring FoundKIVDisplayInfoNotify::GetTrackID() const, TrackID)
TSL_GETTER(std::wstring FoundKIVDisplayInfoNotify::GetTemplateURI() const, TemplateURI)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVDisplayInfoNotify::GetNameList() const, NameList)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVDisplayInfoNotify::GetValueList() const, ValueList)
TSL_GETTER(const std::wstring& FoundKIVDisplayInfoNotify::GetmoreLikeThisUrl() const, moreLikeThisUrl)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVDisplayInfoNotify::GetUrlList() const, UrlList)
TSL_GETTER(std::wstring FoundKIVDisplayInfoNotify::GetURL() const, URL)
TSL_PUSHER(void FoundKIVDisplayInfoNotify::PushNameList(const std::wstring& Name), NameList, Name)
TSL_PUSHER(void FoundKIVDisplayInfoNotify::PushValueList(const std::wstring& Value), ValueList, Value)
TSL_PUSHER(void FoundKIVDisplayInfoNotify::PushUrlList(const std::wstring& Url), UrlList, Url)

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVDisplayInfoNotify, "{36F3C9D0-8017-4D5A-94F8-599B3928D560}")
