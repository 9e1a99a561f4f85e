/*
 * Ties the request and its result to the message framework: a field table gives each field its
 * key, a row table says which fields go with which message types, and a descriptor joins the two
 * under a name. The constructors set the type and, for type 2, the index, and the accessors name
 * the field they serve. A type added to the enums needs its row in both layouts.
 */
#include "TarselMessageFileAdditionMessages.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFileAdditionMessages)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(IndexOfEntry, 10),
    };
    // Only type 2 carries an index, so the rows split the types just as the two constructors do:
    // 1, 3 and 4 travel with no field.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, 3, 4)),
        TSL_ROW((2), IndexOfEntry),
    };
    static constexpr MessageDescriptor descriptor{"FileAdditionMessages", fields, rows};
};

TSL_LAYOUT(CTarselMessageFileAdditionMessagesResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(NumberOfEntriesAvailable, 10),
        TSL_FIELD(PathAndFileName, 11),
        TSL_FIELD(FoldersReloaded, 12),
    };
    // Types 2 and 3 share a row because both answer with a path, whichever way the entry was
    // chosen.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), NumberOfEntriesAvailable),
        TSL_ROW((2, 3), PathAndFileName),
        TSL_ROW((4), FoldersReloaded),
    };
    static constexpr MessageDescriptor descriptor{"FileAdditionMessagesResultByType", fields, rows};
};

CTarselMessageFileAdditionMessages::CTarselMessageFileAdditionMessages(
    CTarselMessageFileAdditionMessagesMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The separate enum makes the index compulsory for type 2; the other constructor leaves it at 0.
CTarselMessageFileAdditionMessages::CTarselMessageFileAdditionMessages(
    CTarselMessageFileAdditionMessagesMisc1MessageType type, long IndexOfEntry)
    : Tarsel::CTarselMessageTypes(type), m_IndexOfEntry(IndexOfEntry)
{
}

TSL_GETTER(const long CTarselMessageFileAdditionMessages::GetIndexOfEntry() const, IndexOfEntry)

TSL_DEFINE_REQUEST(CTarselMessageFileAdditionMessages, "{D8C4ABA9-6AE3-48F4-9DA9-D487217A1AA9}")

TSL_GETTER(long CTarselMessageFileAdditionMessagesResult::GetNumberOfEntriesAvailable(), NumberOfEntriesAvailable)
TSL_SETTER(void CTarselMessageFileAdditionMessagesResult::SetNumberOfEntriesAvailable(long NumberOfEntriesAvailable),
           NumberOfEntriesAvailable)
TSL_GETTER(std::wstring CTarselMessageFileAdditionMessagesResult::GetPathAndFileName(), PathAndFileName)
TSL_SETTER(void CTarselMessageFileAdditionMessagesResult::SetPathAndFileName(std::wstring PathAndFileName),
           PathAndFileName)
TSL_GETTER(bool CTarselMessageFileAdditionMessagesResult::GetFoldersReloaded(), FoldersReloaded)
TSL_SETTER(void CTarselMessageFileAdditionMessagesResult::SetFoldersReloaded(bool FoldersReloaded), FoldersReloaded)

TSL_DEFINE_MESSAGE(CTarselMessageFileAdditionMessagesResult, "{AF93E54A-3418-47C3-860F-4072D3364477}")
