/*
 * Defines a request that either describes a client by text or names an existing transaction by
 * number, and the result that answers it. Request types 1 and 2 carry no TransID, but their result
 * rows do; types 3 to 5 take a TransID instead. A caller can thus keep the number from the first
 * kind of exchange for use in the second. Request and result have separate layouts, whose rows
 * cover the same types, 1 to 5.
 */
#include "TarselMessageFoundKIVTransactionSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundKIVTransactionSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Territory, 10),
        TSL_FIELD(Language, 11),
        TSL_FIELD(MarlinID, 12),
        TSL_FIELD(KeystowID, 13),
        TSL_FIELD(ClientIDString, 14),
        TSL_FIELD(TransID, 15),
    };
    // Type 2 is type 1 without MarlinID and KeystowID. Types 3 to 5 carry the same single field
    // and differ by number alone.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), Territory, Language, MarlinID, KeystowID, ClientIDString),
        TSL_ROW((2), Territory, Language, ClientIDString),
        TSL_ROW((3, 4, 5), TransID),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVTransactionSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundKIVTransactionSyncResult)
{
    // This table numbers its fields on its own: TransID is 10 here and 15 in the request.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_FIELD(State, 11),
    };
    // The row for types 3 and 4 names no fields but still lists the types, so all five request
    // types have a row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 2), TransID),
        TSL_ROW((3, 4)),
        TSL_ROW((5), State),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVTransactionSyncResultByType", fields, rows};
};

using FoundKIVTransactionSync = CTarselMessageFoundKIVTransactionSync;

FoundKIVTransactionSync::CTarselMessageFoundKIVTransactionSync(CTarselMessageFoundKIVTransactionSyncMessageType type,
                                                               std::wstring Territory, std::wstring Language,
                                                               std::wstring MarlinID, std::wstring KeystowID,
                                                               std::wstring ClientIDString)
    : Tarsel::CTarselMessageTypes(type), m_Territory(std::move(Territory)), m_Language(std::move(Language)),
      m_MarlinID(std::move(MarlinID)), m_KeystowID(std::move(KeystowID)), m_ClientIDString(std::move(ClientIDString))
{
}

// Type 2. The client string is the third text argument here but the fifth for type 1; the two
// identifiers left out stay empty strings.
FoundKIVTransactionSync::CTarselMessageFoundKIVTransactionSync(
    CTarselMessageFoundKIVTransactionSyncMisc1MessageType type, std::wstring Territory, std::wstring Language,
    std::wstring ClientIDString)
    : Tarsel::CTarselMessageTypes(type), m_Territory(std::move(Territory)), m_Language(std::move(Language)),
      m_ClientIDString(std::move(ClientIDString))
{
}

FoundKIVTransactionSync::CTarselMessageFoundKIVTransactionSync(
    CTarselMessageFoundKIVTransactionSyncMisc2MessageType type, long TransID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID)
{
}

// TransID uses the same kind of getter as the text fields, not the plain one, because types 1 and
// 2 have no such field.
TSL_GETTER(std::wstring FoundKIVTransactionSync::GetTerritory() const, Territory)
TSL_GETTER(std::wstring FoundKIVTransactionSync::GetLanguage() const, Language)
TSL_GETTER(std::wstring FoundKIVTransactionSync::GetMarlinID() const, MarlinID)
TSL_GETTER(std::wstring FoundKIVTransactionSync::GetKeystowID() const, KeystowID)
TSL_GETTER(std::wstring FoundKIVTransactionSync::GetClientIDString() const, ClientIDString)
TSL_GETTER(long FoundKIVTransactionSync::GetTransID() const, TransID)

TSL_DEFINE_REQUEST(CTarselMessageFoundKIVTransactionSync, "{39121BC0-9D54-4F35-A9A0-7DE58F7ADA5E}")

TSL_GETTER(long CTarselMessageFoundKIVTransactionSyncResult::GetTransID() const, TransID)
TSL_SETTER(void CTarselMessageFoundKIVTransactionSyncResult::SetTransID(long TransID), TransID)
TSL_GETTER(long CTarselMessageFoundKIVTransactionSyncResult::GetState() const, State)
TSL_SETTER(void CTarselMessageFoundKIVTransactionSyncResult::SetState(long State), State)

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVTransactionSyncResult, "{23AF726B-B423-4801-B4F9-C8D187604830}")
