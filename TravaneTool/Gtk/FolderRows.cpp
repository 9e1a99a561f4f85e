#include "FolderRows.h"

#include <memory>
#include <utility>

namespace TravaneTool::GtkViews {

FolderRows::FolderRows(FolderTree::Lister lister, const std::string& reading)
    : model_(NewFolderTreeModel(std::make_unique<FolderTree>(std::move(lister), reading)))
{
}

FolderRows::~FolderRows() { g_object_unref(model_); }

void FolderRows::AddFolder(GtkTreeIter* parent, const std::string& name, const std::string& shown, GtkTreeIter* added)
{
    RowAt(Tree().AddFolder(NodeAt(parent), name, shown), added);
}

void FolderRows::AddNewFolder(GtkTreeIter* parent, const std::string& shown, GtkTreeIter* added)
{
    RowAt(Tree().AddNewFolder(NodeAt(parent), shown), added);
}

GtkTreeRowReference* FolderRows::ReferenceTo(GtkTreeIter* row) const
{
    GtkTreePath* path = PlaceOf(row);
    GtkTreeRowReference* reference = gtk_tree_row_reference_new(model_, path);
    gtk_tree_path_free(path);
    return reference;
}

bool FolderRows::RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const
{
    GtkTreePath* path = reference ? gtk_tree_row_reference_get_path(reference) : nullptr;
    const bool found = path && gtk_tree_model_get_iter(model_, row, path);
    if (path) gtk_tree_path_free(path);
    return found;
}

}  // namespace TravaneTool::GtkViews
