/*
 * Leads the browser down a path one name at a time. Next returns a step for the caller to carry
 * out and is called again with the folder reached. A folder missing from its parent's rows takes
 * an Ask, then Answered, before Next enters it.
 */
#include "FolderWalk.h"

#include <utility>

#include "FolderHelpers.h"
#include "FolderText.h"

namespace TravaneTool {

std::vector<std::string> FolderWalk::NamesTo(const std::string& initial, const std::string& home)
{
    std::string start = initial;
    if (start.empty() || start[0] != '/') start = home;
    std::vector<std::string> names;
    for (std::string& name : SplitPath(FolderThroughParents(start)))
        if (!name.empty()) names.push_back(std::move(name));
    return names;
}

bool FolderWalk::Start(std::vector<std::string> names)
{
    if (stopped_) return false;
    names_ = std::move(names);
    return true;
}

void FolderWalk::End() { names_.clear(); }

void FolderWalk::Stop()
{
    stopped_ = true;
    End();
}

FolderWalk::Step FolderWalk::Next(FolderTree& tree, FolderTree::Node at)
{
    if (names_.empty() || !tree.Exists(at)) return {};
    // Opened before it is read, so that its rows go into an open row a batch
    // at a time.
    if (tree.State(at) != FolderTree::RowState::Listed) return {Step::Kind::List, at, ""};
    const std::string& name = names_.front();
    const std::string path = ChildPath(tree.Path(at), name);
    FolderTree::Node child = tree.FindChild(at, name);
    if (child == FolderTree::kNoNode) {
        // After a true answer hidden_ equals path, so the next call adds the row instead of asking
        // again.
        if (hidden_ != path) {
            asked_ = path;
            return {Step::Kind::Ask, FolderTree::kNoNode, path};
        }
        child = tree.AddFolder(at, name, shown_(name));
    }
    // Erased only now, as name refers into names_ and AddFolder still reads it.
    names_.erase(names_.begin());
    return {Step::Kind::Enter, child, ""};
}

bool FolderWalk::Answered(const std::string& path, bool folder)
{
    // End leaves names_ empty, so an answer that comes after it is dropped.
    if (names_.empty() || path != asked_) return false;
    asked_.clear();
    if (!folder) {
        End();
        return false;
    }
    hidden_ = path;
    return true;
}

}  // namespace TravaneTool
