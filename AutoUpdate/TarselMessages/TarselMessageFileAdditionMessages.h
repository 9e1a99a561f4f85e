// File additions: asks how many entries are available (type 1), for the path of
// an entry by index (type 2) or of the current entry (type 3), or to reload the
// folders (type 4); the result answers with the one value the type asks for.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageFileAdditionMessagesResult;

class TSL_API CTarselMessageFileAdditionMessages
    : public Tarsel::CTarselMessageSync<CTarselMessageFileAdditionMessagesResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFileAdditionMessagesMessageType : long { Type1 = 1, Type3 = 3, Type4 = 4 };
    enum CTarselMessageFileAdditionMessagesMisc1MessageType : long { Type2 = 2 };

    TSL_MESSAGE(CTarselMessageFileAdditionMessages)
    explicit CTarselMessageFileAdditionMessages(CTarselMessageFileAdditionMessagesMessageType type);
    CTarselMessageFileAdditionMessages(CTarselMessageFileAdditionMessagesMisc1MessageType type, long IndexOfEntry);

    const long GetIndexOfEntry() const;

private:
    long m_IndexOfEntry = 0;
};

class TSL_API CTarselMessageFileAdditionMessagesResult : public Tarsel::CTarselMessageResult,
                                                         public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFileAdditionMessagesResult, CTarselMessageFileAdditionMessages)

    long GetNumberOfEntriesAvailable();
    void SetNumberOfEntriesAvailable(long NumberOfEntriesAvailable);
    std::wstring GetPathAndFileName();
    void SetPathAndFileName(std::wstring PathAndFileName);
    bool GetFoldersReloaded();
    void SetFoldersReloaded(bool FoldersReloaded);

private:
    long m_NumberOfEntriesAvailable = 0;
    std::wstring m_PathAndFileName;
    bool m_FoldersReloaded = false;
};
