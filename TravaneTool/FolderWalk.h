#pragma once
// The folder browser's walk to the folder that it opens at, apart from any
// toolkit: from "/", each folder on the way is listed and its folder on the
// way entered, until the folder is reached or the user does something else.
// A hidden folder on the way, which a listing leaves out, is entered once it
// is known to be a folder. The walk holds no widget; the browser does what
// each step returns.
#include <functional>
#include <string>
#include <vector>

#include "FolderTree.h"

namespace TravaneTool {

class FolderWalk {
public:
    // shown gives a folder's name as the user sees it.
    explicit FolderWalk(std::function<std::string(const std::string&)> shown) : shown_(std::move(shown)) {}

    // The names of the folders on the way from "/" to the folder that the
    // browser opens at: initial, or home where initial is not a path from
    // "/", ".." followed as the system follows it. Asks the file system.
    static std::vector<std::string> NamesTo(const std::string& initial, const std::string& home);

    // Sets out on the way through names; false where the walk was stopped
    // before it could start.
    bool Start(std::vector<std::string> names);
    // Ends the walk where it stands; a later Start starts it again.
    void End();
    // The user went elsewhere: the walk ends and starts no more.
    void Stop();

    struct Step {
        enum class Kind {
            Done,   // nothing more to do, or to do until an answer comes
            List,   // node is to be opened and listed; the walk goes on once it is
            Ask,    // the browser asks whether path is a folder, and tells Answered
            Enter,  // node, the next folder on the way, is reached: to be selected
        } kind = Kind::Done;
        FolderTree::Node node = FolderTree::kNoNode;
        std::string path;
    };
    // The next step from at, the folder reached so far. Enter takes a name
    // off the way (adding a hidden folder to the tree where it is known).
    Step Next(FolderTree& tree, FolderTree::Node at);
    // The answer whether path is a folder: true where the walk goes on with
    // it; false where it is not awaited, or where path is no folder (the
    // walk ends there).
    bool Answered(const std::string& path, bool folder);

private:
    std::function<std::string(const std::string&)> shown_;
    std::vector<std::string> names_;  // still to go through
    std::string asked_;               // the hidden folder asked about
    std::string hidden_;              // a hidden folder on the way, known to be a folder
    bool stopped_ = false;
};

}  // namespace TravaneTool
