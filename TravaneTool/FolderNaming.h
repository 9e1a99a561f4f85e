#pragma once
// The naming of a new folder in the folder browser: a name is typed in place
// until the user ends the naming, each way out of it named for what the user
// did, so that each does what a user expects of it. The machine holds no
// widget; the browser does what each step returns.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "Locale.h"

namespace TravaneTool {

// A new folder's making, as the browser asks it off the window's thread: it
// holds copies only, never the browser.
struct FolderMaking {
    std::string text;    // the name as the user typed it
    std::string folder;  // the folder that it is made in
    Platform::Locale::LANGID language = 0;
    // Typed text to a file's name in the file names' encoding; false where
    // the text cannot name a file.
    std::function<bool(const std::string& text, std::string& name)> fromDisplay;
    // A path as the user is shown it; unset: its bytes.
    std::function<std::string(const std::string& path)> displayFileName;
    // Why a folder could not be chosen; "" where it could.
    std::function<std::string(const std::string& path)> refusal;
    // Set by the browser once the user no longer wants the folder; may be
    // unset.
    std::shared_ptr<const std::atomic<bool>> withdrawn;
};

// What a making came to.
struct FolderMade {
    std::string name;        // the name that it was made with, in the file names' encoding
    std::string why;         // why it was not made, in the making's language; "" where made or withdrawn
    bool withdrawn = false;  // withdrawn in time: nothing is left of it
};

// Makes the folder that making's text names in its folder. A name with "/"
// or a control character in it is refused. The folder that it would be is
// first put to refusal, as OK puts a folder: a folder that could not be
// chosen is not made. It is made as MakeNewFolderIn makes it: one that
// others could write in once it had what a plain mkdir gives is removed,
// with the check's reason, and so is one withdrawn before it is let go.
FolderMade MakeNamedFolder(const FolderMaking& making);
// The same without withdrawal, paths shown as their bytes: "" where made,
// else why not; the name made in name.
std::string MakeNamedFolder(const std::string& text, const std::string& folder,
                            const std::function<bool(const std::string&, std::string&)>& fromDisplay, std::string& name,
                            Platform::Locale::LANGID language,
                            const std::function<std::string(const std::string&)>& refusal);

// What the browser does after a step.
enum class NamingAction {
    None,    // nothing: the step means nothing where the naming stands
    Edit,    // open the name's editor (a new folder's row, or the name again for mending)
    Make,    // check the name typed and make the folder where it is accepted
    Keep,    // the editor went without the user ending the naming: open it again with the text
    Drop,    // take the new folder's row away; nothing is made
    Select,  // the folder was made: select it
    Choose,  // the folder was made by OK: choose it, as OK does
};

class FolderNaming {
public:
    enum class State {
        Idle,    // no folder is named
        Naming,  // its name is being typed
        Making,  // the name is being checked and the folder made
    };

    State Current() const { return state_; }
    // A name is typed or checked: the browser's other doings (rows going
    // in) wait, and OK makes the folder rather than choose a folder.
    bool Active() const { return state_ != State::Idle; }

    // Make New Folder: a naming starts, unless one goes on.
    NamingAction MakeNewFolder();
    // Enter in the editor, or a click elsewhere in the window: the folder
    // is made with the name typed.
    NamingAction Enter();
    NamingAction ClickElsewhere();
    // OK, by a click, its letter or Enter: the folder is made, then chosen.
    NamingAction Ok();
    // The focus left for another window: the name stays being typed.
    NamingAction FocusLeft();
    // Esc in the editor, Cancel, or the window closed: nothing is made.
    NamingAction Escape();
    NamingAction Cancel();
    NamingAction Close();
    // The answer to Make: made, or refused (the reason said by the browser,
    // the name left in its editor for mending).
    NamingAction Made();
    NamingAction Refused();

private:
    NamingAction Start(bool choose);
    NamingAction Leave();

    State state_ = State::Idle;
    bool choose_ = false;  // OK asked for the folder being made
};

}  // namespace TravaneTool
