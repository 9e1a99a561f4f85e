/*
 * Defines an asynchronous message that brings back one of four unrelated sets of data, chosen by
 * its type. The constructor stores the type number and moves or copies its arguments into the
 * members of that type, leaving the others at their defaults. The layout rows repeat this choice
 * as data, and the accessors use the same field names, so a field added to a type has to appear in
 * the class, the field table, the row and the constructor. Only type 1 has lists, which can be
 * passed whole or pushed entry by entry.
 */
#include "TarselMessageFoundKIVResponseAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundKIVResponseAsync)
{
    // Numbers run from 10 to 23 without a repeat, in the declaration order of the members.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TransID, 10),
        TSL_FIELD(Status, 11),
        TSL_FIELD(Resend, 12),
        TSL_FIELD(ErrorCodeList, 13),
        TSL_FIELD(ErrorMessageList, 14),
        TSL_FIELD(LastGoodID, 15),
        TSL_FIELD(TimeToWait, 16),
        TSL_FIELD(NewSchedule, 17),
        TSL_FIELD(StateValue, 18),
        TSL_FIELD(StateClass, 19),
        TSL_FIELD(RenewAfter, 20),
        TSL_FIELD(OfflinePesterAfter, 21),
        TSL_FIELD(OfflinePesterUrl, 22),
        TSL_FIELD(dontCheckRenew, 23),
    };
    // Apart from TransID, no field belongs to more than one type. Each row follows the parameter
    // order of the constructor for its type, and for type 1 that is the longer one, with both
    // lists between Resend and LastGoodID.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TransID, Status, Resend, ErrorCodeList, ErrorMessageList, LastGoodID),
        TSL_ROW((2), TransID, TimeToWait, NewSchedule),
        TSL_ROW((3), TransID, StateValue, StateClass),
        TSL_ROW((4), TransID, RenewAfter, OfflinePesterAfter, OfflinePesterUrl, dontCheckRenew),
    };
    static constexpr MessageDescriptor descriptor{"FoundKIVResponseAsync", fields, rows};
};

using FoundKIVResponseAsync = CTarselMessageFoundKIVResponseAsync;

// Type 1 without lists. Status, the flag and the last number are stored as given, and the status
// isn't compared with the lists, so a status that stands for an error doesn't by itself add an
// entry to them.
FoundKIVResponseAsync::CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMessageType type,
                                                           long TransID, long Status, bool Resend, long LastGoodID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Status(Status), m_Resend(Resend),
      m_LastGoodID(LastGoodID)
{
}

// Type 1 with both lists at hand. They are moved in without comparing their lengths: two codes and
// one message are stored just so. A reader that pairs them by index has to check both sizes.
FoundKIVResponseAsync::CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMessageType type,
                                                           long TransID, long Status, bool Resend,
                                                           std::vector<long> ErrorCodeList,
                                                           std::vector<std::wstring> ErrorMessageList, long LastGoodID)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_Status(Status), m_Resend(Resend),
      m_ErrorCodeList(std::move(ErrorCodeList)), m_ErrorMessageList(std::move(ErrorMessageList)),
      m_LastGoodID(LastGoodID)
{
}

// Type 2. Both values are text and are stored without parsing, so turning the waiting time into a
// number is left to the reader.
FoundKIVResponseAsync::CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMisc1MessageType type,
                                                           long TransID, std::wstring TimeToWait,
                                                           std::wstring NewSchedule)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_TimeToWait(std::move(TimeToWait)),
      m_NewSchedule(std::move(NewSchedule))
{
}

// Type 3. Its arguments have the same shape as those of type 2, a long and two strings, and the
// enum alone selects the constructor: (Type3, 5, L"a", L"b") sets m_StateValue to "a" and
// m_StateClass to "b", where Type2 would set m_TimeToWait and m_NewSchedule.
FoundKIVResponseAsync::CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMisc2MessageType type,
                                                           long TransID, std::wstring StateValue,
                                                           std::wstring StateClass)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_StateValue(std::move(StateValue)),
      m_StateClass(std::move(StateClass))
{
}

// Type 4. RenewAfter and OfflinePesterAfter are neighbouring longs, so swapping them compiles
// without complaint. Neither is checked for range or against the other.
FoundKIVResponseAsync::CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMisc3MessageType type,
                                                           long TransID, long RenewAfter, long OfflinePesterAfter,
                                                           std::wstring OfflinePesterUrl, bool dontCheckRenew)
    : Tarsel::CTarselMessageTypes(type), m_TransID(TransID), m_RenewAfter(RenewAfter),
      m_OfflinePesterAfter(OfflinePesterAfter), m_OfflinePesterUrl(std::move(OfflinePesterUrl)),
      m_dontCheckRenew(dontCheckRenew)
{
}

// The transaction answers under every type.
TSL_PLAIN_GETTER(long FoundKIVResponseAsync::GetTransID() const, TransID)
TSL_GETTER(long FoundKIVResponseAsync::GetStatus() const, Status)
TSL_GETTER(bool FoundKIVResponseAsync::GetResend() const, Resend)
TSL_GETTER(const std::vector<long>& FoundKIVResponseAsync::GetErrorCodeList() const, ErrorCodeList)
TSL_GETTER(const std::vector<std::wstring>& FoundKIVResponseAsync::GetErrorMessageList() const, ErrorMessageList)
TSL_GETTER(long FoundKIVResponseAsync::GetLastGoodID() const, LastGoodID)
TSL_GETTER(std::wstring FoundKIVResponseAsync::GetTimeToWait() const, TimeToWait)
TSL_GETTER(std::wstring FoundKIVResponseAsync::GetNewSchedule() const, NewSchedule)
TSL_GETTER(std::wstring FoundKIVResponseAsync::GetStateValue() const, StateValue)
TSL_GETTER(std::wstring FoundKIVResponseAsync::GetStateClass() const, StateClass)
TSL_GETTER(long FoundKIVResponseAsync::GetRenewAfter() const, RenewAfter)
TSL_GETTER(long FoundKIVResponseAsync::GetOfflinePesterAfter() const, OfflinePesterAfter)
TSL_GETTER(const std::wstring& FoundKIVResponseAsync::GetOfflinePesterUrl() const, OfflinePesterUrl)
TSL_GETTER(bool FoundKIVResponseAsync::GetdontCheckRenew() const, dontCheckRenew)
TSL_PUSHER(void FoundKIVResponseAsync::PushErrorCodeList(const long& ErrorCode), ErrorCodeList, ErrorCode)
TSL_PUSHER(void FoundKIVResponseAsync::PushErrorMessageList(const std::wstring& ErrorMessage), ErrorMessageList,
           ErrorMessage)

TSL_DEFINE_MESSAGE(CTarselMessageFoundKIVResponseAsync, "{2BE3A379-1FFE-4A5F-A020-5D190333F1B9}")
