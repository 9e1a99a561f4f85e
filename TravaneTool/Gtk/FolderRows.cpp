#include "FolderRows.h"

#include <malloc.h>

#include <memory>
#include <utility>

#include "FolderListing.h"
#include "GtkViewsInternal.h"

namespace TravaneTool::GtkViews {
namespace {

// A big folder's rows take some 200 MB while the browser shows them (the
// tree's entries, the tree view's record of each row, the names listed),
// which go back to the system once it closes, however many times it opens.
// Two allocators would keep some:
// - GLib before 2.76 keeps what its small records (g_slice) took, for
//   reuse, and never gives it back: the tree view's record of each row is
//   one, some 60 MB for a million rows. Taken from malloc instead, they go
//   back with the rows (malloc_trim). GLib reads this setting as it hands
//   out its first record, which its own initialisation does before main,
//   where the environment (G_SLICE) would be set too late. GLib 2.76 and
//   later take every record from malloc and ignore it.
// - malloc raises, as big blocks come and go, the size from which it maps
//   a block of its own and the free memory that it keeps at the top of each
//   heap, to 32 and 64 MB after a listing's names: each thread that listed a
//   big folder then kept tens of MB, out of malloc_trim's reach. Fixed at
//   malloc's own first size, big blocks go back as they are freed. And
//   small blocks freed are merged as they are freed, not kept apart for
//   reuse until a trim merges them all at once (a million rows' records
//   held the thread some 90 ms in one malloc_trim).
// The program sets both in its pre-initialisation, which the loader runs
// before any library initialises.
void GiveMemoryBack(int, char**, char**)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    g_slice_set_config(G_SLICE_CONFIG_ALWAYS_MALLOC, TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_MXFAST, 0);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*giveMemoryBack)(int, char**, char**) = GiveMemoryBack;

}  // namespace

FolderRows::FolderRows(std::function<void()> listed, const std::string& reading)
    : listed_(std::move(listed)),
      model_(NewFolderTreeModel(std::make_unique<FolderTree>(
          [this](unsigned id, const std::string& folder) { StartListing(id, folder); }, reading)))
{
    Tree().SetDiscard([this](std::vector<std::string> names, std::vector<std::string> shown) {
        Discard(std::move(names), std::move(shown));
    });
}

FolderRows::~FolderRows()
{
    StopListings();
    g_object_unref(model_);
}

void FolderRows::StopListings()
{
    // Listings still running end early, and their answers are dropped.
    *stop_ = true;
    listings_.clear();
    Tree().StopListings();
}

void FolderRows::Discard(std::vector<std::string> names, std::vector<std::string> shown)
{
    // A million names take the thread some 15 ms to free, where the window's
    // would be held: they go to a question thread, which frees a question's
    // copies once it has run. Its answer says so; until then the purpose
    // stays, for a purpose that goes forgets a question not yet asked (and
    // frees it here). Each discard is a purpose of its own, so that no
    // newer one takes the place of one waiting.
    const unsigned id = nextDiscard_++;
    auto& questions = discards_[id] = std::make_unique<FolderQuestions>();
    auto spent = std::make_shared<std::pair<std::vector<std::string>, std::vector<std::string>>>(std::move(names),
                                                                                                 std::move(shown));
    questions->Ask<bool>([spent = std::move(spent)] { return true; }, [this, id](bool) { discards_.erase(id); });
}

void FolderRows::StartListing(unsigned id, const std::string& folder)
{
    // What a thread reads for one folder: the names, and each as the user
    // sees it.
    struct Listing {
        std::vector<std::string> names, shown;
    };
    auto& questions = listings_[id] = std::make_unique<FolderQuestions>();
    questions->Ask<Listing>(
        [folder, stop = stop_] {
            Listing listing;
            listing.names = ListFolders(folder, *stop);
            listing.shown.reserve(listing.names.size());
            for (const std::string& name : listing.names) listing.shown.push_back(DisplayFileName(name));
            return listing;
        },
        [this, id](Listing listing) {
            listings_.erase(id);
            Tree().Listed(id, std::move(listing.names), std::move(listing.shown), ListedBefore);
            listed_();
        });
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
            const bool more = TreeOf(model).RemoveSome([until] { return g_get_monotonic_time() > until; });
            // What the part freed goes back now, rather than a million
            // rows' worth in one trim at the end.
            malloc_trim(0);
            return more;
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
