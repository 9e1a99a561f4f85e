// A response of the online music service's foundation within a transaction: a
// status with its error lists (type 1), a time to wait with a new schedule
// (type 2), a state value with its class (type 3) or the renewal timing (type 4).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Holds the data for any of four response types in one class, with a separate enum for each
// constructor shape. Passing an enumerator selects the constructor at compile time and also
// becomes the stored type number. The receiver should go by that number before reading, because a
// member outside the type holds just its default, such as 0, false or empty text. An error
// response can be built first and have its codes and messages pushed afterwards, before it is
// sent.
class TSL_API CTarselMessageFoundKIVResponseAsync : public Tarsel::CTarselMessageAsync,
                                                    public Tarsel::CTarselMessageTypes {
public:
    // Type 1 has two constructors under this one enum; they differ in whether the two lists are
    // passed.
    enum CTarselMessageFoundKIVResponseAsyncMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundKIVResponseAsyncMisc1MessageType : long { Type2 = 2 };
    enum CTarselMessageFoundKIVResponseAsyncMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageFoundKIVResponseAsyncMisc3MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundKIVResponseAsync)
    // The lists start empty and grow through their Push accessors.
    CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMessageType type, long TransID, long Status,
                                        bool Resend, long LastGoodID);
    CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMessageType type, long TransID, long Status,
                                        bool Resend, std::vector<long> ErrorCodeList,
                                        std::vector<std::wstring> ErrorMessageList, long LastGoodID);
    CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMisc1MessageType type, long TransID,
                                        std::wstring TimeToWait, std::wstring NewSchedule);
    CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMisc2MessageType type, long TransID,
                                        std::wstring StateValue, std::wstring StateClass);
    CTarselMessageFoundKIVResponseAsync(CTarselMessageFoundKIVResponseAsyncMisc3MessageType type, long TransID,
                                        long RenewAfter, long OfflinePesterAfter, std::wstring OfflinePesterUrl,
                                        bool dontCheckRenew);

    long GetTransID() const;
    long GetStatus() const;
    bool GetResend() const;
    // Returned by reference: copy the list to keep it beyond the message, and don't hold iterators
    // into it across a push.
    const std::vector<long>& GetErrorCodeList() const;
    const std::vector<std::wstring>& GetErrorMessageList() const;
    long GetLastGoodID() const;
    std::wstring GetTimeToWait() const;
    std::wstring GetNewSchedule() const;
    std::wstring GetStateValue() const;
    std::wstring GetStateClass() const;
    long GetRenewAfter() const;
    long GetOfflinePesterAfter() const;
    const std::wstring& GetOfflinePesterUrl() const;
    bool GetdontCheckRenew() const;
    // Codes and messages are separate lists, so an error that has both takes one call to each Push
    // accessor.
    void PushErrorCodeList(const long& ErrorCode);
    void PushErrorMessageList(const std::wstring& ErrorMessage);

private:
    long m_TransID = 0;
    // A 0 here may be the default or a status that was passed; the type tells which.
    long m_Status = 0;
    bool m_Resend = false;
    std::vector<long> m_ErrorCodeList;
    std::vector<std::wstring> m_ErrorMessageList;
    long m_LastGoodID = 0;
    std::wstring m_TimeToWait;
    std::wstring m_NewSchedule;
    std::wstring m_StateValue;
    std::wstring m_StateClass;
    long m_RenewAfter = 0;
    long m_OfflinePesterAfter = 0;
    std::wstring m_OfflinePesterUrl;
    // False is also what the types other than 4 leave here, so it says something about renewal
    // only under type 4.
    bool m_dontCheckRenew = false;
};
