#include "FolderRows.h"

namespace TravaneTool::GtkViews {
namespace {

// The store's columns: the name shown, the folder's path, and its RowState.
enum Column { kName = FolderRows::kNameColumn, kPath, kState, kColumns };

std::string StringAt(GtkTreeModel* model, GtkTreeIter* row, int column)
{
    char* text = nullptr;
    gtk_tree_model_get(model, row, column, &text, -1);
    std::string value = text ? text : "";
    g_free(text);
    return value;
}

}  // namespace

FolderRows::FolderRows() : store_(gtk_tree_store_new(kColumns, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT)) {}

FolderRows::~FolderRows() { g_object_unref(store_); }

GtkTreeModel* FolderRows::Model() const { return GTK_TREE_MODEL(store_); }

RowState FolderRows::State(GtkTreeIter* row) const
{
    int state = static_cast<int>(RowState::Placeholder);
    gtk_tree_model_get(Model(), row, kState, &state, -1);
    return static_cast<RowState>(state);
}

void FolderRows::SetState(GtkTreeIter* row, RowState state)
{
    gtk_tree_store_set(store_, row, kState, static_cast<int>(state), -1);
}

std::string FolderRows::PathOf(GtkTreeIter* row) const { return StringAt(Model(), row, kPath); }

std::string FolderRows::NameOf(GtkTreeIter* row) const { return StringAt(Model(), row, kName); }

void FolderRows::SetName(GtkTreeIter* row, const std::string& shown)
{
    gtk_tree_store_set(store_, row, kName, shown.c_str(), -1);
}

void FolderRows::AddFolder(GtkTreeIter* parent, int position, const std::string& shown, const std::string& path,
                           GtkTreeIter* added)
{
    gtk_tree_store_insert_with_values(store_,
                                      added,
                                      parent,
                                      position,
                                      kName,
                                      shown.c_str(),
                                      kPath,
                                      path.c_str(),
                                      kState,
                                      static_cast<int>(RowState::Unlisted),
                                      -1);
    GtkTreeIter placeholder;
    gtk_tree_store_insert_with_values(
        store_, &placeholder, added, 0, kName, "", kState, static_cast<int>(RowState::Placeholder), -1);
}

void FolderRows::AddNewFolder(GtkTreeIter* parent, const std::string& shown, GtkTreeIter* added)
{
    gtk_tree_store_insert_with_values(
        store_, added, parent, -1, kName, shown.c_str(), kState, static_cast<int>(RowState::NewFolder), -1);
}

void FolderRows::Remove(GtkTreeIter* row) { gtk_tree_store_remove(store_, row); }

bool FolderRows::FirstChild(GtkTreeIter* parent, GtkTreeIter* child) const
{
    return gtk_tree_model_iter_children(Model(), child, parent);
}

bool FolderRows::Next(GtkTreeIter* row) const { return gtk_tree_model_iter_next(Model(), row); }

bool FolderRows::Parent(GtkTreeIter* row, GtkTreeIter* parent) const
{
    return gtk_tree_model_iter_parent(Model(), parent, row);
}

GtkTreePath* FolderRows::PlaceOf(GtkTreeIter* row) const { return gtk_tree_model_get_path(Model(), row); }

GtkTreeRowReference* FolderRows::ReferenceTo(GtkTreeIter* row) const
{
    GtkTreePath* path = PlaceOf(row);
    GtkTreeRowReference* reference = gtk_tree_row_reference_new(Model(), path);
    gtk_tree_path_free(path);
    return reference;
}

bool FolderRows::RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const
{
    GtkTreePath* path = reference ? gtk_tree_row_reference_get_path(reference) : nullptr;
    const bool found = path && gtk_tree_model_get_iter(Model(), row, path);
    if (path) gtk_tree_path_free(path);
    return found;
}

}  // namespace TravaneTool::GtkViews
