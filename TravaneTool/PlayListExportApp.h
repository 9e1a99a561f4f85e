#pragma once
// The application object and its start-up checks: the tool is wanted here, the
// user has the rights, the installed player is recent enough, the tool runs
// only once and the player does not run. The first check that refuses shows
// its message box and ends the program with nothing written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "NamedMutex.h"
#include "Registry.h"
#include "Resources/StringTable.h"
#include "TokenGroups.h"
#include "ToolTypes.h"
#include "UserInterface.h"

namespace TravaneTool {

inline constexpr const char* kToolMutexName = "Global\\MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX";
inline constexpr const char* kPlayerMutexName = "Global\\MERIPLAY_APPLICATION_GLOBAL_MUTEX";
inline constexpr int kToolIconResource = 128;

// The platform services the tool calls on.
struct ToolServices {
    Platform::Registry::Registry* registry = nullptr;
    Platform::Mutex::IMutexProvider* mutexes = nullptr;
    Platform::Security::ITokenGroupSource* token = nullptr;
    Platform::UserInterface::IUserInterface* ui = nullptr;
    std::function<std::string()> moduleFileName;  // the program's own file
    std::function<LANGID()> threadLanguage;       // the language of the thread
};

class CPlayListExportApp {
public:
    explicit CPlayListExportApp(ToolServices services);
    virtual ~CPlayListExportApp();

    // The start-up sequence; always false: the program ends when it returns.
    bool InitInstance();

    // The folder of the program's file without a trailing '/', computed once.
    std::string GetModuleFolder();
    void SetExportFolder(const std::string& folder);
    const std::string& GetExportFolder() const { return exportFolder_; }

    // True to go on; false to end (the message box, if any, has been shown).
    bool CreateToolMutex();
    bool CreatePlayerMutex();

    const ToolServices& Services() const { return services_; }
    // The descriptor that holds the tool's mutex, for the export's host to
    // hold too; -1 before the mutex is held.
    int ToolMutexDescriptor() const { return toolMutex_ ? toolMutex_->Descriptor() : -1; }

    // Shows string id as a message box of type (buttons, icon, default button)
    // with the tool title as caption; its one %s or number filled with argument.
    // The answer (IDOK, IDYES or IDNO).
    int ShowMessage(unsigned id, unsigned type);
    int ShowMessage(unsigned id, unsigned type, const std::string& argument);
    int ShowMessage(unsigned id, unsigned type, std::uint32_t number);
    // Shows text, made by the caller, as ShowMessage shows a string.
    int ShowText(const std::string& text, unsigned type);

protected:
    // Runs once every check has passed.
    virtual void RunWizard() {}

private:
    bool CreateNamedMutex(const char* name, unsigned existsMessage, unsigned existsIcon, unsigned otherUserNameId,
                          std::unique_ptr<Platform::Mutex::Handle>& held);

    ToolServices services_;
    bool moduleFolderKnown_ = false;
    std::string moduleFolder_;
    std::string exportFolder_;
    std::unique_ptr<Platform::Mutex::Handle> toolMutex_;
    std::unique_ptr<Platform::Mutex::Handle> playerMutex_;
};

// True only when "IsDisable" is found (user's hive first) and equals 1.
bool IsToolDisabled(Platform::Registry::Registry& registry);

// One group test: member = 1 when the token holds the BUILTIN alias rid as an
// enabled group. Returns 0 when the test could not be made.
int IsMemberOfEnabledGroup(Platform::Security::ITokenGroupSource& token, unsigned long rid, int* member);

// privileged = 1 for an enabled Administrators or Power Users member. Returns
// nonzero when both group tests could be made.
int CheckUserRights(Platform::Security::ITokenGroupSource& token, int* privileged);

// The player's version from the file that the machine value "VersionPath" of
// Software\Calvero Corporation\Meridan Player names. E_INVALIDARG when all
// outputs are absent; E_FAIL when the key, the value or the file cannot be read.
HRESULT GetPlayerVersion(const Platform::Registry::Registry& registry, int* major, int* minor, int* third, int* fourth);

// 1.0.4 or later; the fourth number plays no part.
bool IsSupportedPlayerVersion(int major, int minor, int third);

// What the tool says when a mutex that lives where `where` says cannot be
// created for the reason error (an errno value), in the language chosen for
// language.
std::string MutexFailureText(LANGID language, const std::string& where, int error);

}  // namespace TravaneTool
