#pragma once
// The folder browser's rows: each folder shown, its path and its state, kept
// in a FolderTree shown through its own model (GtkFolderTreeModel.h), where
// any row costs the same. Every read and change of the rows goes through
// these few functions and the tree.
#include <gtk/gtk.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FolderQuestions.h"
#include "FolderTree.h"
#include "GtkFolderTreeModel.h"

namespace TravaneTool::GtkViews {

using RowState = FolderTree::RowState;

class FolderRows {
public:
    // The model's column of the names shown, which a tree view shows.
    static constexpr int kNameColumn = kFolderNameColumn;

    // Rows from "/", each folder's folders read off the window's thread
    // (FolderListing.h), each folder's listing a purpose of its own
    // (FolderQuestions.h), when it is first listed; listed is told each time
    // rows read wait to go in. reading is a placeholder's name while its
    // folder is read.
    FolderRows(std::function<void()> listed, const std::string& reading);
    ~FolderRows();
    FolderRows(const FolderRows&) = delete;
    FolderRows& operator=(const FolderRows&) = delete;

    GtkTreeModel* Model() const { return model_; }
    // Ends every listing running early: their answers are dropped, and the
    // rows read and not yet in go at once.
    void StopListings();
    // Destroys dialog, whose tree shows these rows, the rows handed back
    // first a part at a time: the tree frees its record of each row as the
    // row goes, where it would free those of a million rows at once (a
    // quarter of a second) if it went with them. The dialog goes out of
    // sight at once, and is destroyed once its rows are gone, from idle
    // where there are many; it and the rows live until then.
    void DestroyInParts(GtkWidget* dialog, GtkTreeView* tree);
    FolderTree& Tree() const { return TreeOf(model_); }
    FolderTree::Node NodeAt(GtkTreeIter* row) const { return NodeOf(model_, row); }
    // The row of node; false where it is gone.
    bool RowAt(FolderTree::Node node, GtkTreeIter* row) const { return IterOf(model_, node, row); }

    RowState State(GtkTreeIter* row) const { return Tree().State(NodeAt(row)); }
    // The folder's path; "" for a placeholder or a folder being named.
    std::string PathOf(GtkTreeIter* row) const { return Tree().Path(NodeAt(row)); }
    std::string NameOf(GtkTreeIter* row) const { return Tree().Shown(NodeAt(row)); }
    void SetName(GtkTreeIter* row, const std::string& shown) { Tree().SetShown(NodeAt(row), shown); }

    // Adds the folder name, shown as shown, last under parent, unlisted,
    // with its placeholder.
    void AddFolder(GtkTreeIter* parent, const std::string& name, const std::string& shown, GtkTreeIter* added);
    // Adds the row of a new folder being named, last under parent.
    void AddNewFolder(GtkTreeIter* parent, const std::string& shown, GtkTreeIter* added);
    void Remove(GtkTreeIter* row) { Tree().Remove(NodeAt(row)); }

    bool Parent(GtkTreeIter* row, GtkTreeIter* parent) const { return gtk_tree_model_iter_parent(model_, parent, row); }

    // The row's place in the model, for the tree view; the caller frees it.
    GtkTreePath* PlaceOf(GtkTreeIter* row) const { return gtk_tree_model_get_path(model_, row); }
    // A reference to row that follows it as rows come and go; the caller
    // frees it (gtk_tree_row_reference_free).
    GtkTreeRowReference* ReferenceTo(GtkTreeIter* row) const;
    // The row that reference follows; false where it is gone or none.
    bool RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const;

private:
    void StartListing(unsigned id, const std::string& folder);
    // Frees a listing's names, all in the tree, off the window's thread.
    void Discard(std::vector<std::string> names, std::vector<std::string> shown);

    std::function<void()> listed_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::map<unsigned, std::unique_ptr<FolderQuestions>> listings_;  // by the tree's listing id, until listed
    std::map<unsigned, std::unique_ptr<FolderQuestions>> discards_;  // until their names are freed
    unsigned nextDiscard_ = 0;
    GtkTreeModel* model_;
};

}  // namespace TravaneTool::GtkViews
