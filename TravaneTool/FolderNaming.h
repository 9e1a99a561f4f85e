#pragma once
// The naming of a new folder in the folder browser: a name is typed in place
// until the user ends the naming, each way out of it named for what the user
// did, so that each does what a user expects of it. The machine holds no
// widget; the browser does what each step returns.

#include <functional>
#include <string>

#include "Locale.h"

namespace TravaneTool {

// Makes the folder that text (a name as the user typed it, turned into the
// file names' encoding by fromDisplay) names in folder, its name in name;
// "" where it is made, else why not, in language (paths shown by
// displayFileName, their bytes where it is unset). A name with "/" or a
// control character in it is refused. The folder that it would be is first
// put to refusal, as OK puts a folder: a folder that could not be chosen is
// not made. It is made as MakeNewFolderIn makes it: one that others could
// write in once it had what a plain mkdir gives is removed, with the
// check's reason.
std::string MakeNamedFolder(const std::string& text, const std::string& folder,
                            const std::function<bool(const std::string&, std::string&)>& fromDisplay, std::string& name,
                            Platform::Locale::LANGID language,
                            const std::function<std::string(const std::string&)>& refusal,
                            const std::function<std::string(const std::string&)>& displayFileName = {});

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
