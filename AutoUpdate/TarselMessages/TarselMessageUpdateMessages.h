// Updates: asks when updates were last checked for (type 1), whether they were
// checked today (type 5) or the check succeeded (type 6), runs an install (type 4)
// or opens a help file (type 7); types 2 and 3 are answered by the result code.
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>

class CTarselMessageUpdateMessagesResult;

class TSL_API CTarselMessageUpdateMessages : public Tarsel::CTarselMessageSync<CTarselMessageUpdateMessagesResult>,
                                             public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageUpdateMessagesMessageType : long { Type1 = 1, Type2 = 2, Type3 = 3, Type5 = 5, Type6 = 6 };
    enum CTarselMessageUpdateMessagesMisc1MessageType : long { Type4 = 4 };
    enum CTarselMessageUpdateMessagesMisc2MessageType : long { Type7 = 7 };

    TSL_MESSAGE(CTarselMessageUpdateMessages)
    explicit CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMessageType type);
    CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMisc1MessageType type, std::wstring InstallName);
    CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMisc2MessageType type,
                                 std::wstring HelpFilePathAndFileName);

    const std::wstring GetInstallName() const;
    const std::wstring GetHelpFilePathAndFileName() const;

private:
    std::wstring m_InstallName;
    std::wstring m_HelpFilePathAndFileName;
};

class TSL_API CTarselMessageUpdateMessagesResult : public Tarsel::CTarselMessageResult,
                                                   public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageUpdateMessagesResult, CTarselMessageUpdateMessages)

    long GetTimeOfLastCheckForUpdate();
    void SetTimeOfLastCheckForUpdate(long TimeOfLastCheckForUpdate);
    bool GetUpdatesAvailable();  // whatever the type
    void SetUpdatesAvailable(bool UpdatesAvailable);
    bool GetInstallsAvailable();  // whatever the type
    void SetInstallsAvailable(bool InstallsAvailable);
    long GetExitCodeForInstall();
    void SetExitCodeForInstall(long ExitCodeForInstall);
    bool GetWereUpdatesCheckedForToday();
    void SetWereUpdatesCheckedForToday(bool WereUpdatesCheckedForToday);
    bool GetUpdateCheckSucceeded();
    void SetUpdateCheckSucceeded(bool UpdateCheckSucceeded);
    bool GetHelpFileLaunched();
    void SetHelpFileLaunched(bool HelpFileLaunched);

private:
    long m_TimeOfLastCheckForUpdate = 0;
    // These two travel only with copies; their bag keys 11 and 12 stay reserved.
    bool m_UpdatesAvailable = false;
    bool m_InstallsAvailable = false;
    long m_ExitCodeForInstall = 0;
    bool m_WereUpdatesCheckedForToday = false;
    bool m_UpdateCheckSucceeded = false;
    bool m_HelpFileLaunched = false;
};
