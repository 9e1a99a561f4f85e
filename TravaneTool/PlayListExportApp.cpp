/*
 * Checks at start-up whether the tool may run, and runs the wizard only when nothing refuses.
 * InitInstance asks in turn for the disable value, the user's groups, the player's version and the
 * two mutexes; the free functions below answer from the registry or the token, while the object
 * keeps the mutexes. A refusal becomes a message box through ShowMessage and ShowText, which pick
 * the string by the thread's language at that moment. The mutexes come last because they are the
 * only checks that take hold of something.
 */
#include "PlayListExportApp.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "PlayListExportDlg.h"
#include "RegistrySettings.h"
#include "VersionFiles.h"

namespace TravaneTool {

namespace ui = Platform::UserInterface;
using Platform::Mutex::CreateStatus;

// The registry, mutexes, token, ui and threadLanguage are used without a test, so they must be set
// before InitInstance; only moduleFileName may be left out.
CPlayListExportApp::CPlayListExportApp(ToolServices services) : services_(std::move(services)) {}

CPlayListExportApp::~CPlayListExportApp() = default;

std::string CPlayListExportApp::GetModuleFolder()
{
    // A flag marks the folder as computed, since an empty folder is a valid result: it stands for
    // a program file that is not known or has no '/' in it. "/opt/tool/plext" gives "/opt/tool".
    if (!moduleFolderKnown_) {
        std::string file = services_.moduleFileName ? services_.moduleFileName() : std::string();
        std::size_t slash = file.rfind('/');
        moduleFolder_ = slash == std::string::npos ? std::string() : file.substr(0, slash);
        moduleFolderKnown_ = true;
    }
    return moduleFolder_;
}

void CPlayListExportApp::SetExportFolder(const std::string& folder) { exportFolder_ = folder; }

namespace {

// The table's own format with its single argument.
template <typename Argument> std::string FormatToolText(const std::string& format, Argument argument)
{
    // The first call only measures, without the terminating zero: "%u" with 250 gives 3, so the
    // buffer takes 4. A format that fails gives a negative size and a buffer of one byte. The
    // format must hold one conversion that fits the argument's type, as nothing checks it here.
    int size = std::snprintf(nullptr, 0, format.c_str(), argument);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), argument);
    return buffer.data();
}

}  // namespace

int CPlayListExportApp::ShowText(const std::string& text, unsigned type)
{
    return services_.ui->MessageBox(text, LoadToolString(IDS_TOOL_TITLE, services_.threadLanguage()), type);
}

int CPlayListExportApp::ShowMessage(unsigned id, unsigned type)
{
    // The string is shown unformatted, so a '%' in it needs no doubling, unlike in the overloads
    // that take an argument.
    return ShowText(LoadToolString(id, services_.threadLanguage()), type);
}

int CPlayListExportApp::ShowMessage(unsigned id, unsigned type, const std::string& argument)
{
    return ShowText(FormatToolText(LoadToolString(id, services_.threadLanguage()), argument.c_str()), type);
}

int CPlayListExportApp::ShowMessage(unsigned id, unsigned type, std::uint32_t number)
{
    return ShowText(FormatToolText(LoadToolString(id, services_.threadLanguage()), number), type);
}

bool CPlayListExportApp::CreateNamedMutex(const char* name, unsigned existsMessage, unsigned existsIcon,
                                          unsigned otherUserNameId, std::unique_ptr<Platform::Mutex::Handle>& held)
{
    // Only Created fills held; in the other cases it stays as it was and the caller must not go
    // on. Failed leaves the switch for the message below it, which needs the place and error from
    // result.
    Platform::Mutex::CreateResult result = services_.mutexes->Create(name);
    switch (result.status) {
    case CreateStatus::Created:
        held = std::move(result.handle);
        return true;
    case CreateStatus::AlreadyExists:
        ShowMessage(existsMessage, ui::MB_OK | existsIcon);
        return false;
    case CreateStatus::AccessDenied:
        ShowMessage(IDS_USED_BY_OTHER_USER,
                    ui::MB_OK | ui::MB_ICONERROR,
                    std::string(LoadToolString(otherUserNameId, services_.threadLanguage())));
        return false;
    case CreateStatus::Failed:
        break;
    }
    // Without the mutex neither the single instance nor the block on the player
    // would hold, so the tool does not go on; the user is told why.
    ShowText(MutexFailureText(services_.threadLanguage(), result.where, result.error), ui::MB_OK | ui::MB_ICONERROR);
    return false;
}

std::string MutexFailureText(LANGID language, const std::string& where, int error)
{
    // An error of 0 means that no reason is known; strerror would turn it into a text that speaks
    // of success.
    return FormatToolString(
        IDS_LOCK_NOT_CREATED,
        language,
        {LoadToolString(IDS_TOOL_TITLE, language), where, error != 0 ? std::strerror(error) : "Unknown error"});
}

bool CPlayListExportApp::CreateToolMutex()
{
    return CreateNamedMutex(kToolMutexName, IDS_ALREADY_RUNNING, ui::MB_ICONINFORMATION, IDS_TOOL_TITLE, toolMutex_);
}

bool CPlayListExportApp::CreatePlayerMutex()
{
    // Only in Japanese does the message name the player itself.
    unsigned nameId = services_.threadLanguage() == kJapanese ? IDS_PLAYER_NAME : IDS_TOOL_TITLE;
    return CreateNamedMutex(kPlayerMutexName, IDS_PLAYER_RUNNING, ui::MB_ICONERROR, nameId, playerMutex_);
}

bool CPlayListExportApp::InitInstance()
{
    if (IsToolDisabled(*services_.registry)) {
        ShowMessage(IDS_NOT_NEEDED, ui::MB_ICONINFORMATION);
        return false;
    }
    int privileged = 0;
    // A group test that could not be made refuses just as missing rights do.
    if (!CheckUserRights(*services_.token, &privileged) || !privileged) {
        ShowMessage(IDS_NO_RIGHTS, ui::MB_ICONERROR);
        return false;
    }
    int major = 0, minor = 0, third = 0, fourth = 0;
    // The numbers are compared only after S_OK, so a version that cannot be read counts as too
    // old.
    if (GetPlayerVersion(*services_.registry, &major, &minor, &third, &fourth) != S_OK ||
        !IsSupportedPlayerVersion(major, minor, third)) {
        ShowMessage(IDS_PLAYER_TOO_OLD, ui::MB_ICONERROR);
        return false;
    }
    // The tool's mutex comes first, so a second instance hears that the tool is running and never
    // tries for the player's. Both stay held in members while the wizard runs.
    if (!CreateToolMutex() || !CreatePlayerMutex()) return false;
    services_.ui->RegisterWindowClass({kProgressWindowClass, kToolIconResource});  // result ignored
    RunWizard();
    return false;
}

bool IsToolDisabled(Platform::Registry::Registry& registry)
{
    CRegistrySettings settings(registry);
    settings.SetKey("Calvero Corporation", "Meridan Player", "PLEXT");
    std::uint32_t disabled = 0;
    return settings.ReadDword("IsDisable", disabled) && disabled == 1;
}

int IsMemberOfEnabledGroup(Platform::Security::ITokenGroupSource& token, unsigned long rid, int* member)
{
    if (!member) return 0;
    std::vector<Platform::Security::TokenGroup> groups;
    if (!token.GetTokenGroups(groups)) return 0;
    std::string alias = Platform::Security::BuiltinAliasSid(rid);
    // Being listed is not enough: a group that the token carries without the enabled attribute is
    // passed over. Without a match *member keeps its value, so callers set it to 0 beforehand.
    for (const auto& group : groups)
        if (group.sid == alias && (group.attributes & Platform::Security::SE_GROUP_ENABLED)) {
            *member = 1;
            break;
        }
    return 1;
}

int CheckUserRights(Platform::Security::ITokenGroupSource& token, int* privileged)
{
    int admin = 0, power = 0;
    int tested = IsMemberOfEnabledGroup(token, Platform::Security::DOMAIN_ALIAS_RID_ADMINS, &admin);
    // The call stands before "&& tested" so that it runs even when the first test failed; the
    // other way round it would be skipped.
    tested = IsMemberOfEnabledGroup(token, Platform::Security::DOMAIN_ALIAS_RID_POWER_USERS, &power) && tested;
    *privileged = (admin || power) ? 1 : 0;
    return tested;
}

HRESULT GetPlayerVersion(const Platform::Registry::Registry& registry, int* major, int* minor, int* third, int* fourth)
{
    // One output is enough to go on; the absent ones are handed to ReadVersionFile as they are.
    if (!major && !minor && !third && !fourth) return E_INVALIDARG;
    std::string versionFile;
    if (!ReadMachinePathValue(registry, "Software\\Calvero Corporation\\Meridan Player", "VersionPath", versionFile))
        return E_FAIL;
    return ReadVersionFile(versionFile, major, minor, third, fourth);
}

bool IsSupportedPlayerVersion(int major, int minor, int third)
{
    // The first number that differs from 1.0 decides: 2.0.0 and 1.1.0 pass whatever follows, 0.9.9
    // fails, and only for 1.0 does the third count, so 1.0.3 fails and 1.0.4 passes.
    if (major != 1) return major > 1;
    if (minor != 0) return minor > 0;
    return third >= 4;
}

}  // namespace TravaneTool
