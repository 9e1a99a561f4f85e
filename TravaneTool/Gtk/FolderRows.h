#pragma once
// The folder browser's rows: each folder shown, its path and its state,
// kept in a GTK tree model. Every read and change of the model goes through
// these few functions, so that the model behind them can change alone.
#include <gtk/gtk.h>

#include <string>

namespace TravaneTool::GtkViews {

enum class RowState {
    Unlisted,     // a folder whose folders are not read yet; a placeholder under it
    Listing,      // being read, or its folders being put under it
    Listed,       // its folders are under it
    Placeholder,  // stands under a folder not listed yet, so that it can be opened; "Reading…" while it is read
    NewFolder,    // a folder to be made, its name being typed
};

class FolderRows {
public:
    // The model's column of the names shown, which a tree view shows and
    // searches.
    static constexpr int kNameColumn = 0;

    FolderRows();
    ~FolderRows();
    FolderRows(const FolderRows&) = delete;
    FolderRows& operator=(const FolderRows&) = delete;

    GtkTreeModel* Model() const;

    RowState State(GtkTreeIter* row) const;
    void SetState(GtkTreeIter* row, RowState state);
    // The folder's path; "" for a placeholder or a folder being named.
    std::string PathOf(GtkTreeIter* row) const;
    std::string NameOf(GtkTreeIter* row) const;
    void SetName(GtkTreeIter* row, const std::string& shown);

    // Adds the folder at path, its name shown as shown, under parent (at
    // the top without one) at position (-1: last), unlisted, with its
    // placeholder.
    void AddFolder(GtkTreeIter* parent, int position, const std::string& shown, const std::string& path,
                   GtkTreeIter* added);
    // Adds the row of a new folder being named, last under parent.
    void AddNewFolder(GtkTreeIter* parent, const std::string& shown, GtkTreeIter* added);
    void Remove(GtkTreeIter* row);

    bool FirstChild(GtkTreeIter* parent, GtkTreeIter* child) const;
    bool Next(GtkTreeIter* row) const;
    bool Parent(GtkTreeIter* row, GtkTreeIter* parent) const;

    // The row's place in the model, for the tree view; the caller frees it.
    GtkTreePath* PlaceOf(GtkTreeIter* row) const;
    // A reference to row that follows it as rows come and go; the caller
    // frees it (gtk_tree_row_reference_free).
    GtkTreeRowReference* ReferenceTo(GtkTreeIter* row) const;
    // The row that reference follows; false where it is gone or none.
    bool RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const;

private:
    GtkTreeStore* store_;
};

}  // namespace TravaneTool::GtkViews
