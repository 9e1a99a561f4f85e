/*
 * Gathers typed letters into a prefix and searches one folder's rows for it in resumable parts:
 * Typed sets where to begin, and SearchOn is called again while Searching() holds.
 */
#include "FolderTypeAhead.h"

#include <algorithm>

namespace TravaneTool {

void FolderTypeAhead::Typed(const std::string& letter, std::int64_t now, FolderTree::Node folder, std::size_t from)
{
    if (now - last_ > kPause) prefix_.clear();
    last_ = now;
    prefix_ += letter;
    folder_ = folder;
    from_ = from;
    searched_ = 0;
}

FolderTree::Node FolderTypeAhead::SearchOn(const FolderTree& tree, const std::function<bool()>& timeUp)
{
    if (folder_ == FolderTree::kNoNode) return FolderTree::kNoNode;
    if (!tree.Exists(folder_)) {
        Stop();
        return FolderTree::kNoNode;
    }
    const std::size_t rows = tree.ChildCount(folder_);
    while (searched_ < rows) {
        const std::size_t from = (from_ + searched_) % rows;
        // A part ends at the last row or at the start row: of 10,000 rows from 9,000, the parts
        // are 9,000 to 9,999, 0 to 4,095, 4,096 to 8,191 and 8,192 to 8,999.
        const std::size_t count = std::min({kPart, rows - from, rows - searched_});
        const std::size_t found = tree.FindShown(folder_, from, count, prefix_);
        if (found < rows) {
            const FolderTree::Node node = tree.Child(folder_, found);
            Stop();
            return node;
        }
        searched_ += count;
        if (searched_ < rows && timeUp()) return FolderTree::kNoNode;
    }
    Stop();
    return FolderTree::kNoNode;
}

}  // namespace TravaneTool
