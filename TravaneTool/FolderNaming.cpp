#include "FolderNaming.h"

namespace TravaneTool {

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
