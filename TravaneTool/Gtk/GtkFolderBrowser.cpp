// Step 1's folder browser: the folders of the file system as a tree, from
// "/", each folder listed by the tool itself when it is first opened, in a
// thread of its own (FolderListing.h). The window never waits for a folder:
// however slowly one reads, or however fast it changes, the browser answers
// the keyboard and Cancel at once, and each name is listed once.
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FolderHelpers.h"
#include "FolderListing.h"
#include "FolderText.h"
#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Locale.h"

namespace TravaneTool::GtkViews {
namespace {

// The model's columns: the name shown, the folder's path, and its RowState.
enum Column { kName, kPath, kState, kColumns };

enum RowState {
    kUnlisted,     // a folder whose folders are not read yet; a placeholder under it
    kListing,      // being read
    kListed,       // its folders are under it
    kPlaceholder,  // stands under an unlisted folder, so that it can be opened
    kNewFolder,    // a folder to be made, its name being typed
};

class FolderBrowser {
public:
    FolderBrowser(const std::string& title, const std::string& initial,
                  const std::function<std::string(const std::string&)>& refusal, GtkWindow* owner);
    ~FolderBrowser();
    FolderBrowser(const FolderBrowser&) = delete;
    FolderBrowser& operator=(const FolderBrowser&) = delete;

    // Shows the browser until it is answered; the folder chosen, which the
    // browser takes only where it can be, none where the user cancelled.
    std::optional<std::string> Run();

private:
    // What a thread reads for one folder's row (rows_ holds the row).
    struct Listing {
        unsigned id;
        std::string folder;
        std::shared_ptr<const std::atomic<bool>> stop;
        std::vector<std::string> names;
    };

    GtkTreeModel* Model() const { return GTK_TREE_MODEL(store_); }
    // A reference to row that follows it as rows come and go.
    GtkTreeRowReference* ReferenceTo(GtkTreeIter* row) const;
    // The row that reference follows; false where it is gone.
    bool RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const;
    // The selected row; false where none is selected.
    bool SelectedRow(GtkTreeIter* row) const;
    int State(GtkTreeIter* row) const;
    std::string PathOf(GtkTreeIter* row) const;
    // Adds the folder at path, named name, under parent (at the top without
    // one), unlisted, with its placeholder.
    void AddFolder(GtkTreeIter* parent, const std::string& name, const std::string& path, GtkTreeIter* added);
    // Reads the folders of row in a thread, once.
    void List(GtkTreeIter* row);
    static void ListInThread(GTask* task, gpointer, gpointer data, GCancellable*);
    static void Listed(GObject*, GAsyncResult* result, gpointer data);
    void PutListing(GtkTreeIter* row, const std::vector<std::string>& names);
    // Goes on towards the folder that the browser opened at: opens and
    // selects the folders on the way, as far as they are listed.
    void Reach();
    void Select(GtkTreeIter* row);
    // The selected folder's path; "" where none is selected.
    std::string Selected() const;
    // The folder that OK would choose: the one typed, read as step 1 reads
    // its field, or the selected one; none where nothing is chosen. Where
    // why is given, it says why the folder cannot be taken, or why the text
    // names none; "" where it can.
    std::optional<std::string> Chosen(std::string* why) const;
    // OK is offered only for a folder that can be chosen; where it cannot,
    // the browser says why.
    void Offer();
    void Say(const std::string& why);
    void FollowSelection();
    void MakeNewFolder();
    void NameNewFolder(const std::string& path, const std::string& text);
    void DropNewFolder();
    static void Answered(GtkDialog* dialog, int response, gpointer data);
    // Once the window goes (answered, or with the wizard), listings still
    // running end early and put nothing anywhere, and nothing that its
    // widgets report as they go reaches the rows.
    void Forget();

    const std::function<std::string(const std::string&)>& refusal_;
    LANGID language_;
    GtkWidget* dialog_ = nullptr;
    GtkTreeStore* store_ = nullptr;
    GtkWidget* tree_ = nullptr;
    GtkCellRenderer* names_ = nullptr;
    GtkTreeViewColumn* column_ = nullptr;
    GtkWidget* field_ = nullptr;
    GtkWidget* why_ = nullptr;
    GtkWidget* make_ = nullptr;
    GCancellable* cancellable_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::map<unsigned, GtkTreeRowReference*> rows_;  // the rows being listed, by their listing's id
    unsigned nextListing_ = 0;
    std::vector<std::string> reach_;  // the names still to go through towards the initial folder
    GtkTreeRowReference* reached_ = nullptr;
    GtkTreeRowReference* newFolder_ = nullptr;  // the row of a folder being named
    bool makeWhenListed_ = false;               // Make New Folder waits for the selected folder's listing
    bool following_ = false;                    // the field is being filled from the selection
    std::string typed_;                         // what the user typed into the field; "" where the field follows
    bool gone_ = false;                         // the window is destroyed

    // The folder that the field shows, by which the text typed over it reads.
    const FolderField::Display display_ = DisplayFileName;
    const FolderField::FromDisplay fromDisplay_ = FileNameFromDisplay;
    FolderField shown_{display_, fromDisplay_};
};

FolderBrowser::FolderBrowser(const std::string& title, const std::string& initial,
                             const std::function<std::string(const std::string&)>& refusal, GtkWindow* owner)
    : refusal_(refusal), language_(Platform::Locale::GetThreadLanguage())
{
    dialog_ = gtk_dialog_new_with_buttons(title.c_str(),
                                          owner,
                                          GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          GtkText("_Cancel").c_str(),
                                          GTK_RESPONSE_CANCEL,
                                          GtkText("_OK").c_str(),
                                          GTK_RESPONSE_ACCEPT,
                                          nullptr);
    // Held until the browser ends, also where the wizard takes it with it.
    g_object_ref(dialog_);
    gtk_widget_set_name(dialog_, kFolderBrowser);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT);
    GList* icons = LoadIcons();
    gtk_window_set_icon_list(GTK_WINDOW(dialog_), icons);
    g_list_free_full(icons, g_object_unref);
    gtk_window_set_position(GTK_WINDOW(dialog_), owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);

    store_ = gtk_tree_store_new(kColumns, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT);
    tree_ = gtk_tree_view_new_with_model(Model());
    gtk_widget_set_name(tree_, kFolderBrowserTree);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree_), FALSE);
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(tree_), TRUE);
    gtk_tree_view_set_search_column(GTK_TREE_VIEW(tree_), kName);
    names_ = gtk_cell_renderer_text_new();
    column_ = gtk_tree_view_column_new_with_attributes("", names_, "text", kName, nullptr);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree_), column_);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_widget_set_vexpand(scrolled, TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), tree_);

    // The folder that OK chooses, which the user may also type: a path, or a
    // name under the selected folder.
    field_ = gtk_entry_new();
    gtk_widget_set_name(field_, kFolderBrowserField);
    gtk_entry_set_activates_default(GTK_ENTRY(field_), TRUE);
    gtk_entry_set_width_chars(GTK_ENTRY(field_), 1);

    // Why the folder cannot be chosen, while it cannot: wrapped at the
    // browser's width, which it does not widen.
    why_ = gtk_label_new("");
    gtk_widget_set_name(why_, kFolderBrowserReason);
    gtk_label_set_line_wrap(GTK_LABEL(why_), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(why_), 1);
    gtk_label_set_xalign(GTK_LABEL(why_), 0);
    gtk_widget_set_no_show_all(why_, TRUE);

    // Make New Folder, on a row of its own above OK and Cancel, so that the
    // three need not fit one row of the smallest work area in the longest
    // words.
    make_ = gtk_button_new_with_label(LoadToolString(IDS_MAKE_NEW_FOLDER, language_));
    gtk_widget_set_name(make_, kFolderBrowserMakeFolder);
    gtk_widget_set_halign(make_, GTK_ALIGN_START);
    g_signal_connect_swapped(
        make_, "clicked", G_CALLBACK(+[](FolderBrowser* browser) { browser->MakeNewFolder(); }), this);

    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog_));
    gtk_box_set_spacing(GTK_BOX(content), 6);
    gtk_container_set_border_width(GTK_CONTAINER(content), 6);
    gtk_box_pack_start(GTK_BOX(content), scrolled, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(content), field_, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(content), why_, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(content), make_, FALSE, FALSE, 0);
    gtk_widget_show_all(content);

    // As large as some 40 characters by 28 lines of its font, as far as the
    // work area allows; the tree scrolls both ways. It is never narrower than
    // that: a window is as tall as its contents are at the narrowest it may
    // be, where the reason would wrap into many lines.
    PangoLayout* measure = gtk_widget_create_pango_layout(dialog_, "M");
    int em = 0, line = 0;
    pango_layout_get_pixel_size(measure, &em, &line);
    g_object_unref(measure);
    const int width = std::min(40 * em, FitWorkArea(GTK_WINDOW(dialog_), owner));
    gtk_window_set_default_size(GTK_WINDOW(dialog_), width, 28 * line);
    gtk_widget_set_size_request(dialog_, width, -1);
    KeepInWorkArea(dialog_);

    cancellable_ = g_cancellable_new();
    g_signal_connect_swapped(tree_,
                             "test-expand-row",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkTreeIter* row, GtkTreePath*) -> gboolean {
                                 browser->List(row);
                                 return FALSE;
                             }),
                             this);
    // Enter on a folder chooses it as OK does; a double click opens or
    // closes it.
    g_signal_connect_swapped(tree_,
                             "row-activated",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkTreePath* path, GtkTreeViewColumn*) {
                                 GdkEvent* event = gtk_get_current_event();
                                 const bool clicked = event && event->type == GDK_2BUTTON_PRESS;
                                 if (event) gdk_event_free(event);
                                 if (!clicked) {
                                     gtk_window_activate_default(GTK_WINDOW(browser->dialog_));
                                 } else if (gtk_tree_view_row_expanded(GTK_TREE_VIEW(browser->tree_), path)) {
                                     gtk_tree_view_collapse_row(GTK_TREE_VIEW(browser->tree_), path);
                                 } else {
                                     gtk_tree_view_expand_row(GTK_TREE_VIEW(browser->tree_), path, FALSE);
                                 }
                             }),
                             this);
    g_signal_connect_swapped(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_)),
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) { browser->FollowSelection(); }),
                             this);
    g_signal_connect_swapped(field_,
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 if (browser->following_) return;
                                 // What the user types goes before the folder the browser was going to.
                                 browser->typed_ = gtk_entry_get_text(GTK_ENTRY(browser->field_));
                                 browser->reach_.clear();
                                 browser->Offer();
                             }),
                             this);
    g_signal_connect_swapped(names_,
                             "edited",
                             G_CALLBACK(+[](FolderBrowser* browser, const char* path, const char* text) {
                                 browser->NameNewFolder(path, text);
                             }),
                             this);
    g_signal_connect_swapped(
        names_, "editing-canceled", G_CALLBACK(+[](FolderBrowser* browser) { browser->DropNewFolder(); }), this);
    g_signal_connect(dialog_, "response", G_CALLBACK(Answered), this);
    g_signal_connect_swapped(dialog_, "destroy", G_CALLBACK(+[](FolderBrowser* browser) { browser->Forget(); }), this);

    // The file system's root, and from it the way to the initial folder (the
    // home folder where none is given).
    GtkTreeIter root;
    AddFolder(nullptr, "/", "/", &root);
    reached_ = ReferenceTo(&root);
    std::string start = initial;
    if (start.empty() || start[0] != '/') start = HomeFolder();
    for (std::string& name : SplitPath(FolderThroughParents(start)))
        if (!name.empty()) reach_.push_back(std::move(name));
    Select(&root);
    Reach();
    gtk_widget_grab_focus(tree_);
}

FolderBrowser::~FolderBrowser()
{
    if (!gone_) gtk_widget_destroy(dialog_);
    g_signal_handlers_disconnect_by_data(dialog_, this);
    g_object_unref(dialog_);
    g_object_unref(cancellable_);
    for (auto& [id, row] : rows_) gtk_tree_row_reference_free(row);
    gtk_tree_row_reference_free(reached_);
    gtk_tree_row_reference_free(newFolder_);
    g_object_unref(store_);
}

void FolderBrowser::Forget()
{
    gone_ = true;
    *stop_ = true;
    g_cancellable_cancel(cancellable_);
    for (gpointer widget : {gpointer(tree_),
                            gpointer(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_))),
                            gpointer(field_),
                            gpointer(names_),
                            gpointer(make_)})
        g_signal_handlers_disconnect_by_data(widget, this);
}

int FolderBrowser::State(GtkTreeIter* row) const
{
    int state = kPlaceholder;
    gtk_tree_model_get(Model(), row, kState, &state, -1);
    return state;
}

std::string FolderBrowser::PathOf(GtkTreeIter* row) const
{
    char* path = nullptr;
    gtk_tree_model_get(Model(), row, kPath, &path, -1);
    std::string text = path ? path : "";
    g_free(path);
    return text;
}

GtkTreeRowReference* FolderBrowser::ReferenceTo(GtkTreeIter* row) const
{
    GtkTreePath* path = gtk_tree_model_get_path(Model(), row);
    GtkTreeRowReference* reference = gtk_tree_row_reference_new(Model(), path);
    gtk_tree_path_free(path);
    return reference;
}

bool FolderBrowser::RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const
{
    GtkTreePath* path = reference ? gtk_tree_row_reference_get_path(reference) : nullptr;
    const bool found = path && gtk_tree_model_get_iter(Model(), row, path);
    if (path) gtk_tree_path_free(path);
    return found;
}

bool FolderBrowser::SelectedRow(GtkTreeIter* row) const
{
    return gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_)), nullptr, row);
}

void FolderBrowser::AddFolder(GtkTreeIter* parent, const std::string& name, const std::string& path, GtkTreeIter* added)
{
    gtk_tree_store_insert_with_values(
        store_, added, parent, -1, kName, DisplayFileName(name).c_str(), kPath, path.c_str(), kState, kUnlisted, -1);
    GtkTreeIter placeholder;
    gtk_tree_store_insert_with_values(store_, &placeholder, added, -1, kName, "", kState, kPlaceholder, -1);
}

void FolderBrowser::List(GtkTreeIter* row)
{
    if (State(row) != kUnlisted) return;
    gtk_tree_store_set(store_, row, kState, kListing, -1);
    const unsigned id = nextListing_++;
    rows_[id] = ReferenceTo(row);
    GTask* task = g_task_new(nullptr, cancellable_, Listed, this);
    g_task_set_task_data(
        task, new Listing{id, PathOf(row), stop_, {}}, [](gpointer listing) { delete static_cast<Listing*>(listing); });
    g_task_run_in_thread(task, ListInThread);
    g_object_unref(task);
}

void FolderBrowser::ListInThread(GTask* task, gpointer, gpointer data, GCancellable*)
{
    auto* listing = static_cast<Listing*>(data);
    listing->names = ListFolders(listing->folder, *listing->stop);
    g_task_return_boolean(task, TRUE);
}

void FolderBrowser::Listed(GObject*, GAsyncResult* result, gpointer data)
{
    // The browser is gone once its listings are cancelled.
    if (g_cancellable_is_cancelled(g_task_get_cancellable(G_TASK(result)))) return;
    auto* browser = static_cast<FolderBrowser*>(data);
    const auto* listing = static_cast<const Listing*>(g_task_get_task_data(G_TASK(result)));
    const auto found = browser->rows_.find(listing->id);
    if (found == browser->rows_.end()) return;
    GtkTreeRowReference* reference = found->second;
    browser->rows_.erase(found);
    GtkTreeIter row;
    if (browser->RowOf(reference, &row)) browser->PutListing(&row, listing->names);
    gtk_tree_row_reference_free(reference);
}

void FolderBrowser::PutListing(GtkTreeIter* row, const std::vector<std::string>& names)
{
    const std::string folder = PathOf(row);
    // The folders come before the placeholder goes: a row that loses its
    // last child closes.
    GtkTreeIter child;
    for (const std::string& name : names) AddFolder(row, name, ChildPath(folder, name), &child);
    for (bool more = gtk_tree_model_iter_children(Model(), &child, row); more;)
        more = State(&child) == kPlaceholder ? gtk_tree_store_remove(store_, &child)
                                             : gtk_tree_model_iter_next(Model(), &child);
    gtk_tree_store_set(store_, row, kState, kListed, -1);
    Reach();
    if (makeWhenListed_) {
        GtkTreeIter selected;
        if (SelectedRow(&selected) && State(&selected) == kListed) MakeNewFolder();
    }
}

void FolderBrowser::Reach()
{
    GtkTreeIter row;
    if (!RowOf(reached_, &row)) return;
    while (!reach_.empty()) {
        if (State(&row) != kListed) {
            List(&row);
            return;
        }
        const std::string name = reach_.front();
        const std::string childPath = ChildPath(PathOf(&row), name);
        GtkTreeIter child;
        bool there = false;
        for (bool more = gtk_tree_model_iter_children(Model(), &child, &row); more && !there;) {
            there = PathOf(&child) == childPath;
            if (!there) more = gtk_tree_model_iter_next(Model(), &child);
        }
        // A hidden folder on the way is shown, where it is one.
        if (!there) {
            if (!IsDirectory(childPath)) {
                reach_.clear();
                break;
            }
            AddFolder(&row, name, childPath, &child);
        }
        reach_.erase(reach_.begin());
        GtkTreePath* open = gtk_tree_model_get_path(Model(), &row);
        gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), open, FALSE);
        gtk_tree_path_free(open);
        row = child;
        gtk_tree_row_reference_free(reached_);
        reached_ = ReferenceTo(&row);
        if (typed_.empty()) Select(&row);
    }
}

void FolderBrowser::Select(GtkTreeIter* row)
{
    GtkTreePath* path = gtk_tree_model_get_path(Model(), row);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree_), path, nullptr, FALSE);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(tree_), path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
}

std::string FolderBrowser::Selected() const
{
    GtkTreeIter row;
    if (!SelectedRow(&row)) return "";
    const int state = State(&row);
    return state == kPlaceholder || state == kNewFolder ? "" : PathOf(&row);
}

std::optional<std::string> FolderBrowser::Chosen(std::string* why) const
{
    if (why) why->clear();
    const std::string selected = Selected();
    std::string folder = selected;
    if (!typed_.empty()) {
        std::string path;
        const FolderTextReading reading = shown_.Read(typed_, path);
        if (reading != FolderTextReading::Named) {
            if (why) *why = FolderTextRefusal(reading, typed_, language_);
            return std::nullopt;
        }
        folder = FolderThroughParents(TypedFolderPath(path, HomeFolder(), selected.empty() ? "/" : selected));
    }
    if (folder.empty()) return std::nullopt;
    if (why) *why = refusal_(folder);
    return folder;
}

void FolderBrowser::Offer()
{
    std::string refused;
    const std::optional<std::string> chosen = Chosen(&refused);
    gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, chosen && refused.empty());
    Say(refused);
}

void FolderBrowser::Say(const std::string& why)
{
    gtk_label_set_text(GTK_LABEL(why_), why.c_str());
    gtk_widget_set_visible(why_, !why.empty());
}

void FolderBrowser::FollowSelection()
{
    const std::string selected = Selected();
    typed_.clear();
    following_ = true;
    gtk_entry_set_text(GTK_ENTRY(field_), shown_.Show(selected).c_str());
    following_ = false;
    Offer();
}

void FolderBrowser::MakeNewFolder()
{
    makeWhenListed_ = false;
    GtkTreeIter parent;
    if (newFolder_ || !SelectedRow(&parent)) return;
    const int state = State(&parent);
    if (state == kPlaceholder || state == kNewFolder) return;
    // The new folder goes among the parent's folders once they are listed.
    if (state != kListed) {
        makeWhenListed_ = true;
        List(&parent);
        return;
    }
    const std::string folder = PathOf(&parent);
    const std::string name = FreeFolderName(folder, LoadToolString(IDS_NEW_FOLDER, language_));
    GtkTreeIter row;
    gtk_tree_store_insert_with_values(
        store_, &row, &parent, -1, kName, DisplayFileName(name).c_str(), kState, kNewFolder, -1);
    newFolder_ = ReferenceTo(&row);
    GtkTreePath* path = gtk_tree_model_get_path(Model(), &row);
    gtk_tree_view_expand_to_path(GTK_TREE_VIEW(tree_), path);
    // Its name is typed in place, the proposed one selected.
    g_object_set(names_, "editable", TRUE, nullptr);
    gtk_widget_grab_focus(tree_);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree_), path, column_, TRUE);
    gtk_tree_path_free(path);
}

void FolderBrowser::NameNewFolder(const std::string& path, const std::string& text)
{
    g_object_set(names_, "editable", FALSE, nullptr);
    GtkTreeIter row, parent;
    if (!newFolder_ || !gtk_tree_model_get_iter_from_string(Model(), &row, path.c_str()) || State(&row) != kNewFolder ||
        !gtk_tree_model_iter_parent(Model(), &parent, &row)) {
        DropNewFolder();
        return;
    }
    const std::string folder = PathOf(&parent);
    std::string name;
    const int error = FileNameFromDisplay(text, name) ? MakeFolder(folder, name) : EINVAL;
    if (error != 0) {
        DropNewFolder();
        Say(g_strerror(error));
        return;
    }
    gtk_tree_row_reference_free(newFolder_);
    newFolder_ = nullptr;
    gtk_tree_store_remove(store_, &row);
    GtkTreeIter made;
    AddFolder(&parent, name, ChildPath(folder, name), &made);
    Select(&made);
}

void FolderBrowser::DropNewFolder()
{
    g_object_set(names_, "editable", FALSE, nullptr);
    if (!newFolder_) return;
    GtkTreeIter row, parent;
    const bool found = RowOf(newFolder_, &row);
    gtk_tree_row_reference_free(newFolder_);
    newFolder_ = nullptr;
    if (!found) return;
    // The folder it was to go into is selected again (a tree store's rows
    // stay valid while others are removed).
    const bool inFolder = gtk_tree_model_iter_parent(Model(), &parent, &row);
    gtk_tree_store_remove(store_, &row);
    if (inFolder) Select(&parent);
}

void FolderBrowser::Answered(GtkDialog* dialog, int response, gpointer data)
{
    auto* browser = static_cast<FolderBrowser*>(data);
    if (response != GTK_RESPONSE_ACCEPT) return;
    // Enter answers OK also while OK is grey: the browser stays, saying why.
    std::string refused;
    const std::optional<std::string> chosen = browser->Chosen(&refused);
    if (chosen && refused.empty()) return;
    browser->Say(refused);
    g_signal_stop_emission_by_name(dialog, "response");
}

std::optional<std::string> FolderBrowser::Run()
{
    if (gtk_dialog_run(GTK_DIALOG(dialog_)) != GTK_RESPONSE_ACCEPT) return std::nullopt;
    return Chosen(nullptr);
}

}  // namespace

bool GtkUserInterface::BrowseForFolder(const std::string& title, const std::string& initial,
                                       const std::function<std::string(const std::string&)>& refusal,
                                       std::string& chosen)
{
    FolderBrowser browser(title, initial, refusal, ActiveWindow());
    const std::optional<std::string> taken = browser.Run();
    if (!taken) return false;
    chosen = *taken;
    return true;
}

}  // namespace TravaneTool::GtkViews
