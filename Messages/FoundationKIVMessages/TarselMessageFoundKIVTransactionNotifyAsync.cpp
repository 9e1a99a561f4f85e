/*
 * Defines a notice in two shapes: the transaction alone, or the transaction with a progress
 * number. The enum passed first selects the constructor and gives the stored type, and the layout
 * rows make the same split.
 */
#include "TarselMessageFoundKIVTransactionNotifyAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundKIVTransactionNotifyAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_FIELD(Progress, 11),
    };
    // Types 1 to 3 differ by number alone, so they share a row; Progress belongs to type 4.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2, 3), TransID),
        TSL_ROW((4), TransID, Progress),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVTransactionNotifyAsync", fields, rows};
};

CTarselMessageFoundKIVTransactionNotifyAsync::CTarselMessageFoundKIVTransactionNotifyAsync(
    CTarselMessageFoundKIVTransactionNotifyAsyncMessageType type, long TransID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID)
{
}

// Type 4. The progress is stored as given, with no limit applied.
CTarselMessageFoundKIVTransactionNotifyAsync::CTarselMessageFoundKIVTransactionNotifyAsync(
    CTarselMessageFoundKIVTransactionNotifyAsyncMisc1MessageType type, long TransID, long Progress)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Progress(Progress)
{
}

// The transaction answers under every type.
TSL_PLAIN_GETTER(long CTarselMessageFoundKIVTransactionNotifyAsync::GetTransID() const, TransID)
TSL_GETTER(long CTarselMessageFoundKIVTransactionNotifyAsync::GetProgress() const, Progress)

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVTransactionNotifyAsync, "{5D250022-3F5A-46C9-833C-BF1CA71E40B6}")
