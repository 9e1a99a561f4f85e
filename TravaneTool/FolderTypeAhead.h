#pragma once
// The folder browser's type-ahead, apart from any toolkit: letters typed
// within a second of each other make one prefix, searched for among the
// folders beside the cursor's, from the cursor's row on and round to it. The
// search goes a part at a time, so that no folder's size holds the thread
// that shows it; a letter typed meanwhile starts it again.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "FolderTree.h"

namespace TravaneTool {

class FolderTypeAhead {
public:
    // The pause after which a letter starts a new prefix (µs).
    static constexpr std::int64_t kPause = 1000000;
    // The rows searched between two looks at the clock.
    static constexpr std::size_t kPart = 4096;

    // letter (UTF-8) typed at now (µs, monotonic) with the cursor on row
    // from of folder: the prefix grows, or starts again after a pause, and
    // the search starts again from that row.
    void Typed(const std::string& letter, std::int64_t now, FolderTree::Node folder, std::size_t from);

    // Searches on until a row is found, every row is searched, or timeUp
    // says so (asked between parts). The row found, or kNoNode where none is
    // found (yet): Searching() says whether the search goes on.
    FolderTree::Node SearchOn(const FolderTree& tree, const std::function<bool()>& timeUp);
    bool Searching() const { return folder_ != FolderTree::kNoNode; }
    // Ends the search where it stands; the prefix stays.
    void Stop() { folder_ = FolderTree::kNoNode; }
    const std::string& Prefix() const { return prefix_; }

private:
    std::string prefix_;
    std::int64_t last_ = 0;                          // when its last letter was typed
    FolderTree::Node folder_ = FolderTree::kNoNode;  // whose rows are searched; none once the search ends
    std::size_t from_ = 0, searched_ = 0;
};

}  // namespace TravaneTool
