#include "FolderRows.h"

#include <malloc.h>

#include <memory>
#include <utility>

#include "FolderListing.h"
#include "GtkViewsInternal.h"

namespace TravaneTool::GtkViews {

FolderRows::FolderRows(std::function<void()> listed, const std::string& reading)
    : listed_(std::move(listed)),
      model_(NewFolderTreeModel(std::make_unique<FolderTree>(
          [this](unsigned id, const std::string& folder) { StartListing(id, folder); }, reading)))
{
}

FolderRows::~FolderRows()
{
    StopListings();
    g_object_unref(cancellable_);
    g_object_unref(model_);
}

void FolderRows::StopListings()
{
    *stop_ = true;
    g_cancellable_cancel(cancellable_);
    Tree().StopListings();
}

void FolderRows::StartListing(unsigned id, const std::string& folder)
{
    GTask* task = g_task_new(nullptr, cancellable_, Listed, this);
    g_task_set_task_data(
        task, new Listing{id, folder, stop_, {}, {}}, [](gpointer listing) { delete static_cast<Listing*>(listing); });
    g_task_run_in_thread(task, ListInThread);
    g_object_unref(task);
}

void FolderRows::ListInThread(GTask* task, gpointer, gpointer data, GCancellable*)
{
    auto* listing = static_cast<Listing*>(data);
    listing->names = ListFolders(listing->folder, *listing->stop);
    listing->shown.reserve(listing->names.size());
    for (const std::string& name : listing->names) listing->shown.push_back(DisplayFileName(name));
    g_task_return_boolean(task, TRUE);
}

void FolderRows::Listed(GObject*, GAsyncResult* result, gpointer data)
{
    // The rows are gone, or want no more, once their listings are cancelled.
    if (g_cancellable_is_cancelled(g_task_get_cancellable(G_TASK(result)))) return;
    auto* rows = static_cast<FolderRows*>(data);
    auto* listing = static_cast<Listing*>(g_task_get_task_data(G_TASK(result)));
    rows->Tree().Listed(listing->id, std::move(listing->names), std::move(listing->shown));
    rows->listed_();
}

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

void FolderRows::DestroyInParts(GtkWidget* dialog, GtkTreeView* tree)
{
    constexpr gint64 kBudget = 8000;  // µs of one part
    struct Parts {
        GtkWidget* dialog;
        GtkTreeModel* model;
        // Hands back a part; true where rows are left.
        bool HandBack() const
        {
            const gint64 until = g_get_monotonic_time() + kBudget;
            return TreeOf(model).RemoveSome([until] { return g_get_monotonic_time() > until; });
        }
        void Destroy() const
        {
            gtk_widget_destroy(dialog);
            g_object_unref(dialog);
            g_object_unref(model);
            // The rows' memory goes back to the system with them.
            malloc_trim(0);
        }
    };
    Parts parts{GTK_WIDGET(g_object_ref(dialog)), GTK_TREE_MODEL(g_object_ref(model_))};
    gtk_widget_hide(dialog);
    // The tree shows its first row, its cursor there: the rows go from the
    // last, below what it shows, so that none of them moves what it shows.
    GtkTreePath* first = gtk_tree_path_new_first();
    gtk_tree_view_set_cursor(tree, first, nullptr, FALSE);
    gtk_tree_path_free(first);
    gtk_adjustment_set_value(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(tree)), 0);
    if (!parts.HandBack()) {
        parts.Destroy();
        return;
    }
    // Its own from now on: not destroyed with the window it belonged to.
    gtk_window_set_transient_for(GTK_WINDOW(dialog), nullptr);
    g_idle_add(
        +[](gpointer data) -> gboolean {
            auto* parts = static_cast<Parts*>(data);
            if (parts->HandBack()) return G_SOURCE_CONTINUE;
            parts->Destroy();
            delete parts;
            return G_SOURCE_REMOVE;
        },
        new Parts(parts));
}

}  // namespace TravaneTool::GtkViews
