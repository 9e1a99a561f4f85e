/*
 * Defines a notice with a single type, carrying a transaction number and a metafile as a wide
 * string. The constructor takes the string by value and moves it into the member. The one layout
 * row names both fields, so both can use the plain getter, the kind that answers without regard to
 * type.
 */
#include "TarselMessageFoundKIVHandleMetafileNotify.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundKIVHandleMetafileNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_FIELD(Metafile, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TransID, Metafile),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVHandleMetafileNotify", fields, rows, BagAnyType};
};

CTarselMessageFoundKIVHandleMetafileNotify::CTarselMessageFoundKIVHandleMetafileNotify(
    CTarselMessageFoundKIVHandleMetafileNotifyMessageType type, long TransID, std::wstring Metafile)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Metafile(std::move(Metafile))
{
}

TSL_PLAIN_GETTER(long CTarselMessageFoundKIVHandleMetafileNotify::GetTransID() const, TransID)
TSL_PLAIN_GETTER(std::wstring CTarselMessageFoundKIVHandleMetafileNotify::GetMetafile() const, Metafile)

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVHandleMetafileNotify, "{7B012BBD-CC36-4A35-8EBD-45A71E30C5AF}")
