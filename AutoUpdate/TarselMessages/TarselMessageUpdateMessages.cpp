#include "TarselMessageUpdateMessages.h"

#include "framework/Marshal.h"

template class Tarsel::CTarselMessageSync<CTarselMessageUpdateMessagesResult>;

CTarselMessageUpdateMessages::CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

CTarselMessageUpdateMessages::CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMisc1MessageType type,
                                                           std::wstring InstallName)
    : Tarsel::CTarselMessageTypes(type), m_InstallName(std::move(InstallName))
{
}

CTarselMessageUpdateMessages::CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMisc2MessageType type,
                                                           std::wstring HelpFilePathAndFileName)
    : Tarsel::CTarselMessageTypes(type), m_HelpFilePathAndFileName(std::move(HelpFilePathAndFileName))
{
}

const std::wstring CTarselMessageUpdateMessages::GetInstallName() const
{
    TSL_REQUIRE_GET(InstallName);
    return m_InstallName;
}

const std::wstring CTarselMessageUpdateMessages::GetHelpFilePathAndFileName() const
{
    TSL_REQUIRE_GET(HelpFilePathAndFileName);
    return m_HelpFilePathAndFileName;
}

const Tarsel::MessageDescriptor& CTarselMessageUpdateMessages::Descriptor()
{
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(InstallName, 10),
        TSL_FIELD(HelpFilePathAndFileName, 11),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), 5, 6)),
        TSL_ROW((4), InstallName),
        TSL_ROW((7), HelpFilePathAndFileName),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"UpdateMessages", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageUpdateMessages, "{7E0914A6-E0B6-437E-ACCC-EDF977FE3AD6}")

long CTarselMessageUpdateMessagesResult::GetTimeOfLastCheckForUpdate()
{
    TSL_REQUIRE_GET(TimeOfLastCheckForUpdate);
    return m_TimeOfLastCheckForUpdate;
}

void CTarselMessageUpdateMessagesResult::SetTimeOfLastCheckForUpdate(long TimeOfLastCheckForUpdate)
{
    TSL_REQUIRE_SET(TimeOfLastCheckForUpdate);
    m_TimeOfLastCheckForUpdate = TimeOfLastCheckForUpdate;
}

bool CTarselMessageUpdateMessagesResult::GetUpdatesAvailable() { return m_UpdatesAvailable; }
void CTarselMessageUpdateMessagesResult::SetUpdatesAvailable(bool UpdatesAvailable) { m_UpdatesAvailable = UpdatesAvailable; }
bool CTarselMessageUpdateMessagesResult::GetInstallsAvailable() { return m_InstallsAvailable; }
void CTarselMessageUpdateMessagesResult::SetInstallsAvailable(bool InstallsAvailable) { m_InstallsAvailable = InstallsAvailable; }

long CTarselMessageUpdateMessagesResult::GetExitCodeForInstall()
{
    TSL_REQUIRE_GET(ExitCodeForInstall);
    return m_ExitCodeForInstall;
}

void CTarselMessageUpdateMessagesResult::SetExitCodeForInstall(long ExitCodeForInstall)
{
    TSL_REQUIRE_SET(ExitCodeForInstall);
    m_ExitCodeForInstall = ExitCodeForInstall;
}

bool CTarselMessageUpdateMessagesResult::GetWereUpdatesCheckedForToday()
{
    TSL_REQUIRE_GET(WereUpdatesCheckedForToday);
    return m_WereUpdatesCheckedForToday;
}

void CTarselMessageUpdateMessagesResult::SetWereUpdatesCheckedForToday(bool WereUpdatesCheckedForToday)
{
    TSL_REQUIRE_SET(WereUpdatesCheckedForToday);
    m_WereUpdatesCheckedForToday = WereUpdatesCheckedForToday;
}

bool CTarselMessageUpdateMessagesResult::GetUpdateCheckSucceeded()
{
    TSL_REQUIRE_GET(UpdateCheckSucceeded);
    return m_UpdateCheckSucceeded;
}

void CTarselMessageUpdateMessagesResult::SetUpdateCheckSucceeded(bool UpdateCheckSucceeded)
{
    TSL_REQUIRE_SET(UpdateCheckSucceeded);
    m_UpdateCheckSucceeded = UpdateCheckSucceeded;
}

bool CTarselMessageUpdateMessagesResult::GetHelpFileLaunched()
{
    TSL_REQUIRE_GET(HelpFileLaunched);
    return m_HelpFileLaunched;
}

void CTarselMessageUpdateMessagesResult::SetHelpFileLaunched(bool HelpFileLaunched)
{
    TSL_REQUIRE_SET(HelpFileLaunched);
    m_HelpFileLaunched = HelpFileLaunched;
}

const Tarsel::MessageDescriptor& CTarselMessageUpdateMessagesResult::Descriptor()
{
    // UpdatesAvailable (key 11) and InstallsAvailable (key 12) travel only with
    // copies, so no bag or script object names them.
    static constexpr Tarsel::FieldDesc fields[] = {
        TSL_FIELD(TimeOfLastCheckForUpdate, 10),
        TSL_FIELD(ExitCodeForInstall, 13),
        TSL_FIELD(WereUpdatesCheckedForToday, 14),
        TSL_FIELD(UpdateCheckSucceeded, 15),
        TSL_FIELD(HelpFileLaunched, 16),
    };
    static constexpr Tarsel::TypeRow rows[] = {
        TSL_ROW((1), TimeOfLastCheckForUpdate),
        TSL_ROW((2, 3)),
        TSL_ROW((4), ExitCodeForInstall),
        TSL_ROW((5), WereUpdatesCheckedForToday),
        TSL_ROW((6), UpdateCheckSucceeded),
        TSL_ROW((7), HelpFileLaunched),
    };
    static constexpr Tarsel::MessageDescriptor descriptor{"UpdateMessagesResultByType", fields, rows};
    return descriptor;
}
TSL_DEFINE_MESSAGE(CTarselMessageUpdateMessagesResult, "{31623739-7866-4145-B57C-EB2EA1CC1561}")
