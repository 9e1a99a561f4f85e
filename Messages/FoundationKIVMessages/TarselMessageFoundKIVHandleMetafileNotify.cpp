#include "TarselMessageFoundKIVHandleMetafileNotify.h"

#include "Messages/framework/Marshal.h"

TSL_LAYOUT(CTarselMessageFoundKIVHandleMetafileNotify)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_FIELD(Metafile, 11),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TransID, Metafile),
    };
    // The bag carries both fields whatever the type; script objects exist for type 1 only.
    static constexpr MessageDescriptor descriptor{"FoundKIVHandleMetafileNotify", fields, rows, BagEveryField};
};

CTarselMessageFoundKIVHandleMetafileNotify::CTarselMessageFoundKIVHandleMetafileNotify(
    CTarselMessageFoundKIVHandleMetafileNotifyMessageType type, long TransID, std::wstring Metafile)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Metafile(std::move(Metafile))
{
}

long CTarselMessageFoundKIVHandleMetafileNotify::GetTransID() const { return m_TransID; }
std::wstring CTarselMessageFoundKIVHandleMetafileNotify::GetMetafile() const { return m_Metafile; }

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVHandleMetafileNotify, "{7B012BBD-CC36-4A35-8EBD-45A71E30C5AF}")
