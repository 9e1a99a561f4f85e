#pragma once
// The folder browser's FolderTree as a GtkTreeModel: a thin GObject whose
// iters hold the tree's node numbers, so that a row's iter, path, name and
// neighbours cost the same wherever it is. The tree's changes reach the view
// as the model's row signals, as the tree makes them.
#include <gtk/gtk.h>

#include <memory>

#include "FolderTree.h"

namespace TravaneTool::GtkViews {

// The model's columns.
enum FolderTreeColumn {
    kFolderNameColumn,   // G_TYPE_STRING: the name as the user sees it ("Reading…" for a placeholder being read)
    kFolderPathColumn,   // G_TYPE_STRING: the folder's path from "/"; "" for a placeholder or a new folder
    kFolderStateColumn,  // G_TYPE_INT: its FolderTree::RowState
    kFolderColumns
};

// A model showing tree, which it keeps until it is finalised; one row at the
// top, "/".
GtkTreeModel* NewFolderTreeModel(std::unique_ptr<FolderTree> tree);
// The tree that model shows.
FolderTree& TreeOf(GtkTreeModel* model);
// The node that iter of model stands for.
FolderTree::Node NodeOf(GtkTreeModel* model, const GtkTreeIter* iter);
// The iter of node in model; false where node is not in the tree.
bool IterOf(GtkTreeModel* model, FolderTree::Node node, GtkTreeIter* iter);
// node's path in model; nullptr where node is not in the tree.
GtkTreePath* PathOf(GtkTreeModel* model, FolderTree::Node node);

}  // namespace TravaneTool::GtkViews
