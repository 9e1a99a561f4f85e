#include "FolderNaming.h"

#include <glib.h>

#include <algorithm>
#include <cerrno>

#include "FolderHelpers.h"
#include "FolderText.h"
#include "PlayListExportDlg.h"
#include "Resources/StringTable.h"
#include "TrustedPath.h"

namespace TravaneTool {

namespace {

// Whether text holds a control character (a line break, a tab, ...): one of
// its characters where it is UTF-8, else one of its bytes.
bool HoldsControlCharacter(const std::string& text)
{
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::any_of(
            text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (g_unichar_iscntrl(g_utf8_get_char(at))) return true;
    return false;
}

// Why a name is refused, in language: "" where it is not.
std::string NameRefusal(const FolderMaking& making, std::string& name)
{
    if (making.text.find('/') != std::string::npos) return LoadToolString(IDS_FOLDER_NAME_SLASH, making.language);
    // A name that its row could not show whole, nor the user type again.
    if (HoldsControlCharacter(making.text)) return LoadToolString(IDS_FOLDER_NAME_CONTROL, making.language);
    if (!making.fromDisplay(making.text, name) || !IsFolderName(name)) return g_strerror(EINVAL);
    return making.refusal(ChildPath(making.folder, name));
}

// Why the folder was not made, in language, as MakeNewFolderIn answered.
std::string MakingRefusal(const FolderMaking& making, const std::string& name, NewFolder made, int error)
{
    const std::string path = ChildPath(making.folder, name);
    switch (made) {
    case NewFolder::Made:
    case NewFolder::Withdrawn:
        return "";
    case NewFolder::OpenToOthers:
        // What the check would have said of it, had it been let go so.
        return UntrustedHostFileText(making.language,
                                     ShownPath(making.displayFileName, path),
                                     PathCheck{.trust = PathTrust::OpenFolder, .at = path});
    case NewFolder::Unusable:
        return g_strerror(error);
    case NewFolder::NotMade:
        break;
    }
    switch (error) {
    case EEXIST:
        return LoadToolString(IDS_FOLDER_NAME_TAKEN, making.language);
    case EACCES:
    case EPERM:
    case EROFS:
        return LoadToolString(IDS_FOLDER_NOT_WRITABLE, making.language);
    default:
        return g_strerror(error);
    }
}

}  // namespace

FolderMade MakeNamedFolder(const FolderMaking& making)
{
    FolderMade made;
    if (making.withdrawn && *making.withdrawn) {
        made.withdrawn = true;
        return made;
    }
    if (made.why = NameRefusal(making, made.name); !made.why.empty()) return made;
    int error = 0;
    const NewFolder outcome = MakeNewFolderIn(making.folder, made.name, error, making.withdrawn.get());
    made.withdrawn = outcome == NewFolder::Withdrawn;
    made.why = MakingRefusal(making, made.name, outcome, error);
    return made;
}

std::string MakeNamedFolder(const std::string& text, const std::string& folder,
                            const std::function<bool(const std::string&, std::string&)>& fromDisplay, std::string& name,
                            Platform::Locale::LANGID language,
                            const std::function<std::string(const std::string&)>& refusal)
{
    FolderMade made = MakeNamedFolder(FolderMaking{
        .text = text, .folder = folder, .language = language, .fromDisplay = fromDisplay, .refusal = refusal});
    name = std::move(made.name);
    return made.why;
}

NamingAction FolderNaming::MakeNewFolder()
{
    // A second Make New Folder (a double click, its letter again) starts
    // nothing inside the folder still being named.
    if (state_ != State::Idle) return NamingAction::None;
    state_ = State::Naming;
    choose_ = false;
    return NamingAction::Edit;
}

NamingAction FolderNaming::Start(bool choose)
{
    if (state_ == State::Idle) return NamingAction::None;
    // OK while the name is checked still chooses the folder once made.
    choose_ = choose_ || choose;
    if (state_ == State::Making) return NamingAction::None;
    state_ = State::Making;
    return NamingAction::Make;
}

NamingAction FolderNaming::Enter() { return Start(false); }

NamingAction FolderNaming::ClickElsewhere() { return Start(false); }

NamingAction FolderNaming::Ok() { return Start(true); }

NamingAction FolderNaming::FocusLeft() { return state_ == State::Naming ? NamingAction::Keep : NamingAction::None; }

NamingAction FolderNaming::Leave()
{
    if (state_ == State::Idle) return NamingAction::None;
    state_ = State::Idle;
    choose_ = false;
    return NamingAction::Drop;
}

NamingAction FolderNaming::Escape() { return Leave(); }

NamingAction FolderNaming::Cancel() { return Leave(); }

NamingAction FolderNaming::Close() { return Leave(); }

NamingAction FolderNaming::Made()
{
    if (state_ != State::Making) return NamingAction::None;
    state_ = State::Idle;
    const bool choose = choose_;
    choose_ = false;
    return choose ? NamingAction::Choose : NamingAction::Select;
}

NamingAction FolderNaming::Refused()
{
    if (state_ != State::Making) return NamingAction::None;
    state_ = State::Naming;
    choose_ = false;
    return NamingAction::Edit;
}

}  // namespace TravaneTool
