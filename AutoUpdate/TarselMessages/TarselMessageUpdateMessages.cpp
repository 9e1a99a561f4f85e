/*
 * Lays out the update request and its result for the message framework, with the same kind of
 * tables for both: fields by key, then the fields that each message type uses. The request's type,
 * fixed by its constructor, decides which string it carries and which single value of the result
 * belongs to the answer. Types 2 and 3 have no such value, and the two availability flags stand
 * outside the scheme, with plain accessors.
 */
#include "TarselMessageUpdateMessages.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageUpdateMessages)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(InstallName, 10),
        TSL_FIELD(HelpFilePathAndFileName, 11),
    };
    // These rows must agree with the constructors: types 1, 2, 3, 5 and 6 take no argument and
    // have no field, while 4 and 7 each take one string and name it here.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 3), 5, 6)),
        TSL_ROW((4), InstallName),
        TSL_ROW((7), HelpFilePathAndFileName),
    };
    static constexpr MessageDescriptor descriptor{"UpdateMessages", fields, rows};
};

TSL_LAYOUT(CTarselMessageUpdateMessagesResult)
{
    // Keys count up from 10 without a gap; the two copy-only entries hold 11 and 12, so
    // ExitCodeForInstall stays at 13.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(TimeOfLastCheckForUpdate, 10),
        TSL_COPY_ONLY(UpdatesAvailable, 11),
        TSL_COPY_ONLY(InstallsAvailable, 12),
        TSL_FIELD(ExitCodeForInstall, 13),
        TSL_FIELD(WereUpdatesCheckedForToday, 14),
        TSL_FIELD(UpdateCheckSucceeded, 15),
        TSL_FIELD(HelpFileLaunched, 16),
    };
    // The row for types 2 and 3 is empty, so neither availability flag is tied to a type here.
    // That matches their plain accessors, which serve them whatever the type.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), TimeOfLastCheckForUpdate),
        TSL_ROW((2, 3)),
        TSL_ROW((4), ExitCodeForInstall),
        TSL_ROW((5), WereUpdatesCheckedForToday),
        TSL_ROW((6), UpdateCheckSucceeded),
        TSL_ROW((7), HelpFileLaunched),
    };
    static constexpr MessageDescriptor descriptor{"UpdateMessagesResultByType", fields, rows};
};

// Both strings stay empty for these types.
CTarselMessageUpdateMessages::CTarselMessageUpdateMessages(CTarselMessageUpdateMessagesMessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// The enum of the first argument, not the string, tells this constructor from the next: Type4
// makes the string an install name, Type7 a help file's path. The string is taken by value and
// moved into the member.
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

TSL_GETTER(const std::wstring CTarselMessageUpdateMessages::GetInstallName() const, InstallName)
TSL_GETTER(const std::wstring CTarselMessageUpdateMessages::GetHelpFilePathAndFileName() const, HelpFilePathAndFileName)

TSL_DEFINE_REQUEST(CTarselMessageUpdateMessages, "{7E0914A6-E0B6-437E-ACCC-EDF977FE3AD6}")

TSL_GETTER(long CTarselMessageUpdateMessagesResult::GetTimeOfLastCheckForUpdate(), TimeOfLastCheckForUpdate)
TSL_SETTER(void CTarselMessageUpdateMessagesResult::SetTimeOfLastCheckForUpdate(long TimeOfLastCheckForUpdate),
           TimeOfLastCheckForUpdate)

TSL_PLAIN_GETTER(bool CTarselMessageUpdateMessagesResult::GetUpdatesAvailable(), UpdatesAvailable)
TSL_PLAIN_SETTER(void CTarselMessageUpdateMessagesResult::SetUpdatesAvailable(bool UpdatesAvailable), UpdatesAvailable)
TSL_PLAIN_GETTER(bool CTarselMessageUpdateMessagesResult::GetInstallsAvailable(), InstallsAvailable)
TSL_PLAIN_SETTER(void CTarselMessageUpdateMessagesResult::SetInstallsAvailable(bool InstallsAvailable),
                 InstallsAvailable)

TSL_GETTER(long CTarselMessageUpdateMessagesResult::GetExitCodeForInstall(), ExitCodeForInstall)
TSL_SETTER(void CTarselMessageUpdateMessagesResult::SetExitCodeForInstall(long ExitCodeForInstall), ExitCodeForInstall)
TSL_GETTER(bool CTarselMessageUpdateMessagesResult::GetWereUpdatesCheckedForToday(), WereUpdatesCheckedForToday)
TSL_SETTER(void CTarselMessageUpdateMessagesResult::SetWereUpdatesCheckedForToday(bool WereUpdatesCheckedForToday),
           WereUpdatesCheckedForToday)
TSL_GETTER(bool CTarselMessageUpdateMessagesResult::GetUpdateCheckSucceeded(), UpdateCheckSucceeded)
TSL_SETTER(void CTarselMessageUpdateMessagesResult::SetUpdateCheckSucceeded(bool UpdateCheckSucceeded),
           UpdateCheckSucceeded)
TSL_GETTER(bool CTarselMessageUpdateMessagesResult::GetHelpFileLaunched(), HelpFileLaunched)
TSL_SETTER(void CTarselMessageUpdateMessagesResult::SetHelpFileLaunched(bool HelpFileLaunched), HelpFileLaunched)

TSL_DEFINE_MESSAGE(CTarselMessageUpdateMessagesResult, "{31623739-7866-4145-B57C-EB2EA1CC1561}")
