// Step 1's folder browser: the folders of the file system as a tree, from
// "/", each folder listed by the tool itself when it is first opened, in a
// thread of its own (FolderListing.h). The window never waits for a folder:
// however slowly one reads, or however fast it changes, the browser answers
// the keyboard and Cancel at once, and each name is listed once. A folder's
// rows go into the tree a few milliseconds' worth at a time, from idle, each
// at a constant cost, so that a folder of any size never holds the window.
#include <algorithm>
#include <atomic>
#include <deque>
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
#include "Resources/DialogTexts.h"

namespace TravaneTool::GtkViews {
namespace {

// The model's columns: the name shown, the folder's path, and its RowState.
enum Column { kName, kPath, kState, kColumns };

enum RowState {
    kUnlisted,     // a folder whose folders are not read yet; a placeholder under it
    kListing,      // being read, or its folders being put under it
    kListed,       // its folders are under it
    kPlaceholder,  // stands under a folder not listed yet, so that it can be opened; "Reading…" while it is read
    kNewFolder,    // a folder to be made, its name being typed
};

// The names of the folders on the way from "/" to the folder that the
// browser opens at: initial, or the home folder where initial is not a path
// from "/".
std::vector<std::string> StartNames(const std::string& initial)
{
    std::string start = initial;
    if (start.empty() || start[0] != '/') start = HomeFolder();
    std::vector<std::string> names;
    for (std::string& name : SplitPath(FolderThroughParents(start)))
        if (!name.empty()) names.push_back(std::move(name));
    return names;
}

// Makes the folder that text names in folder, its name (in the file
// names' encoding) in name; "" where it is made, else why not, in language.
std::string NamingRefusal(const std::string& text, const std::string& folder, std::string& name, LANGID language)
{
    if (text.find('/') != std::string::npos) return LoadToolString(IDS_FOLDER_NAME_SLASH, language);
    const int error = FileNameFromDisplay(text, name) ? MakeFolder(folder, name) : EINVAL;
    switch (error) {
    case 0:
        return "";
    case EEXIST:
        return LoadToolString(IDS_FOLDER_NAME_TAKEN, language);
    case EACCES:
    case EPERM:
    case EROFS:
        return LoadToolString(IDS_FOLDER_NOT_WRITABLE, language);
    default:
        return g_strerror(error);
    }
}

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
    // What a thread reads for one folder's row (rows_ holds the row): the
    // names, and each as the user sees it.
    struct Listing {
        unsigned id;
        std::string folder;
        std::shared_ptr<const std::atomic<bool>> stop;
        std::vector<std::string> names;
        std::vector<std::string> shown;
    };
    // A folder's listing on its way into the tree, its last rows first.
    struct Filling {
        GtkTreeRowReference* row;
        std::vector<std::string> names;
        std::vector<std::string> shown;
        std::size_t left;  // names[0, left) are still to go in
    };

    GtkTreeModel* Model() const { return GTK_TREE_MODEL(store_); }
    // A reference to row that follows it as rows come and go.
    GtkTreeRowReference* ReferenceTo(GtkTreeIter* row) const;
    // The row that reference follows; false where it is gone.
    bool RowOf(GtkTreeRowReference* reference, GtkTreeIter* row) const;
    // The selected row; false where none is selected.
    bool SelectedRow(GtkTreeIter* row) const;
    bool IsCursorOn(GtkTreeIter* row) const;
    int State(GtkTreeIter* row) const;
    std::string PathOf(GtkTreeIter* row) const;
    // Adds the folder at path, its name shown as shown, under parent (at
    // the top without one) at position, unlisted, with its placeholder.
    void AddFolder(GtkTreeIter* parent, int position, const std::string& shown, const std::string& path,
                   GtkTreeIter* added);
    // Reads the folders of row in a thread, once.
    void List(GtkTreeIter* row);
    static void ListInThread(GTask* task, gpointer, gpointer data, GCancellable*);
    static void Listed(GObject*, GAsyncResult* result, gpointer data);
    // Puts the folders of the fillings_ into the tree, for a few milliseconds
    // a call, while no new folder is being named (a row added would end the
    // naming); false once all are in.
    bool Fill();
    void FillLater();
    // A folder's last folders went in: its placeholder goes.
    void Filled(GtkTreeIter* row);
    // Goes on towards the folder that the browser opened at: opens and
    // selects the folders on the way, as far as they are listed.
    void Reach();
    void Select(GtkTreeIter* row);
    // The user selected, opened or typed: the walk to the initial folder
    // ends, and a Make New Folder that waits for a listing is dropped.
    void UserActed();
    // The user did something else (a key, a click): a Make New Folder that
    // waits for a listing is dropped.
    void DropWaitingMake();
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
    // Makes the new folder named text; false where it cannot, the name then
    // left in its editor for mending and the reason said.
    bool NameNewFolder(const std::string& text);
    // The new folder's name was typed in place; or its editor went by
    // another way than Esc, by a click elsewhere.
    void Named(const std::string& text);
    void EditingCanceled();
    void EditNewFolder();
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
    std::deque<Filling> fillings_;    // listings read, on their way into the tree
    guint filler_ = 0;                // the idle call that puts them in
    std::vector<std::string> reach_;  // the names still to go through towards the initial folder
    GtkTreeRowReference* reached_ = nullptr;
    GtkTreeRowReference* newFolder_ = nullptr;       // the row of a folder being named
    GtkCellEditable* editor_ = nullptr;              // where its name is typed
    bool escaped_ = false;                           // Esc was pressed in the editor
    guint reedit_ = 0;                               // the idle call that opens the editor again
    GtkTreeRowReference* makeWhenListed_ = nullptr;  // Make New Folder waits for this folder's listing
    int acting_ = 0;                                 // the browser itself moves the selection or opens rows
    bool following_ = false;                         // the field is being filled from the selection
    std::string typed_;                              // what the user typed into the field; "" where the field follows
    bool gone_ = false;                              // the window is destroyed

    // The folder that the field shows, by which the text typed over it reads.
    const FolderField::Display display_ = DisplayFileName;
    const FolderField::FromDisplay fromDisplay_ = FileNameFromDisplay;
    FolderField shown_{display_, fromDisplay_};
};

// While one lives, what the tree reports is the browser's own doing.
class Acting {
public:
    explicit Acting(int& acting) : acting_(acting) { ++acting_; }
    ~Acting() { --acting_; }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

private:
    int& acting_;
};

// The texts of the buttons, each with a mnemonic of its own: GTK's words for
// Cancel and OK, and the tool's for Make New Folder.
struct ButtonLabels {
    std::string cancel, ok, make;
};
ButtonLabels Labels(LANGID language)
{
    std::vector<std::string> taken;
    ButtonLabels labels;
    labels.cancel = LabelWithFreeMnemonic(GtkText("_Cancel"), taken);
    labels.ok = LabelWithFreeMnemonic(GtkText("_OK"), taken);
    labels.make = LabelWithFreeMnemonic(MnemonicLabel(LoadToolString(IDS_MAKE_NEW_FOLDER, language)), taken);
    return labels;
}

FolderBrowser::FolderBrowser(const std::string& title, const std::string& initial,
                             const std::function<std::string(const std::string&)>& refusal, GtkWindow* owner)
    : refusal_(refusal), language_(Platform::Locale::GetThreadLanguage())
{
    const ButtonLabels labels = Labels(language_);
    dialog_ = gtk_dialog_new_with_buttons(title.c_str(),
                                          owner,
                                          GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          labels.cancel.c_str(),
                                          GTK_RESPONSE_CANCEL,
                                          labels.ok.c_str(),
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
    // Every row is one line of text in one font. The tree takes it so: with
    // rows of a fixed height it measures none of them, where it would
    // otherwise measure a folder's rows again and again as they go in, at a
    // cost that grows with the square of their number (minutes for 100,000).
    // The column takes the tree's width, and a name too long for it ends in
    // an ellipsis.
    names_ = gtk_cell_renderer_text_new();
    g_object_set(names_, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
    column_ = gtk_tree_view_column_new_with_attributes("", names_, "text", kName, nullptr);
    gtk_tree_view_column_set_sizing(column_, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(column_, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree_), column_);
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(tree_), TRUE);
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
    make_ = gtk_button_new_with_mnemonic(labels.make.c_str());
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
                                 if (browser->acting_ == 0) browser->UserActed();
                                 browser->List(row);
                                 return FALSE;
                             }),
                             this);
    g_signal_connect_swapped(tree_,
                             "row-collapsed",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkTreeIter*, GtkTreePath*) {
                                 if (browser->acting_ == 0) browser->UserActed();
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
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 if (browser->acting_ == 0) browser->UserActed();
                                 browser->FollowSelection();
                             }),
                             this);
    g_signal_connect_swapped(field_,
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 if (browser->following_) return;
                                 browser->UserActed();
                                 browser->typed_ = gtk_entry_get_text(GTK_ENTRY(browser->field_));
                                 browser->Offer();
                             }),
                             this);
    // Any key (but a modifier alone) or click ends a Make New Folder that
    // waits; the key-press handler of the window runs before the focus
    // widget and the mnemonics see the key.
    g_signal_connect_swapped(dialog_,
                             "key-press-event",
                             G_CALLBACK(+[](FolderBrowser* browser, GdkEventKey* key) -> gboolean {
                                 if (!key->is_modifier) browser->DropWaitingMake();
                                 return FALSE;
                             }),
                             this);
    for (GtkWidget* widget : {tree_, field_})
        g_signal_connect_swapped(widget,
                                 "button-press-event",
                                 G_CALLBACK(+[](FolderBrowser* browser, GdkEventButton*) -> gboolean {
                                     browser->DropWaitingMake();
                                     return FALSE;
                                 }),
                                 this);
    g_signal_connect_swapped(names_,
                             "editing-started",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkCellEditable* editor, const char*) {
                                 if (browser->editor_) g_object_unref(browser->editor_);
                                 browser->editor_ = GTK_CELL_EDITABLE(g_object_ref(editor));
                                 browser->escaped_ = false;
                                 g_signal_connect_swapped(
                                     editor,
                                     "key-press-event",
                                     G_CALLBACK(+[](FolderBrowser* browser, GdkEventKey* key) -> gboolean {
                                         if (key->keyval == GDK_KEY_Escape) browser->escaped_ = true;
                                         return FALSE;
                                     }),
                                     browser);
                             }),
                             this);
    g_signal_connect_swapped(
        names_,
        "edited",
        G_CALLBACK(+[](FolderBrowser* browser, const char*, const char* text) { browser->Named(text); }),
        this);
    g_signal_connect_swapped(
        names_, "editing-canceled", G_CALLBACK(+[](FolderBrowser* browser) { browser->EditingCanceled(); }), this);
    g_signal_connect(dialog_, "response", G_CALLBACK(Answered), this);
    g_signal_connect_swapped(dialog_, "destroy", G_CALLBACK(+[](FolderBrowser* browser) { browser->Forget(); }), this);

    // The file system's root, and from it the way to the initial folder (the
    // home folder where none is given).
    GtkTreeIter root;
    AddFolder(nullptr, -1, "/", "/", &root);
    reached_ = ReferenceTo(&root);
    reach_ = StartNames(initial);
    {
        Acting acting(acting_);
        Select(&root);
    }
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
    for (Filling& filling : fillings_) gtk_tree_row_reference_free(filling.row);
    gtk_tree_row_reference_free(reached_);
    gtk_tree_row_reference_free(newFolder_);
    gtk_tree_row_reference_free(makeWhenListed_);
    if (editor_) g_object_unref(editor_);
    g_object_unref(store_);
}

void FolderBrowser::Forget()
{
    gone_ = true;
    *stop_ = true;
    g_cancellable_cancel(cancellable_);
    if (filler_) g_source_remove(filler_);
    filler_ = 0;
    if (reedit_) g_source_remove(reedit_);
    reedit_ = 0;
    for (gpointer widget : {gpointer(tree_),
                            gpointer(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_))),
                            gpointer(field_),
                            gpointer(names_),
                            gpointer(make_)})
        g_signal_handlers_disconnect_by_data(widget, this);
    if (editor_) g_signal_handlers_disconnect_by_data(editor_, this);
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

bool FolderBrowser::IsCursorOn(GtkTreeIter* row) const
{
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    GtkTreePath* path = gtk_tree_model_get_path(Model(), row);
    const bool on = cursor && gtk_tree_path_compare(cursor, path) == 0;
    gtk_tree_path_free(path);
    if (cursor) gtk_tree_path_free(cursor);
    return on;
}

void FolderBrowser::AddFolder(GtkTreeIter* parent, int position, const std::string& shown, const std::string& path,
                              GtkTreeIter* added)
{
    gtk_tree_store_insert_with_values(
        store_, added, parent, position, kName, shown.c_str(), kPath, path.c_str(), kState, kUnlisted, -1);
    GtkTreeIter placeholder;
    gtk_tree_store_insert_with_values(store_, &placeholder, added, 0, kName, "", kState, kPlaceholder, -1);
}

void FolderBrowser::List(GtkTreeIter* row)
{
    if (State(row) != kUnlisted) return;
    gtk_tree_store_set(store_, row, kState, kListing, -1);
    // Its placeholder says that it is being read.
    GtkTreeIter placeholder;
    if (gtk_tree_model_iter_children(Model(), &placeholder, row))
        gtk_tree_store_set(store_, &placeholder, kName, LoadToolString(IDS_READING, language_), -1);
    const unsigned id = nextListing_++;
    rows_[id] = ReferenceTo(row);
    GTask* task = g_task_new(nullptr, cancellable_, Listed, this);
    g_task_set_task_data(task, new Listing{id, PathOf(row), stop_, {}, {}}, [](gpointer listing) {
        delete static_cast<Listing*>(listing);
    });
    g_task_run_in_thread(task, ListInThread);
    g_object_unref(task);
}

void FolderBrowser::ListInThread(GTask* task, gpointer, gpointer data, GCancellable*)
{
    auto* listing = static_cast<Listing*>(data);
    listing->names = ListFolders(listing->folder, *listing->stop);
    listing->shown.reserve(listing->names.size());
    for (const std::string& name : listing->names) listing->shown.push_back(DisplayFileName(name));
    g_task_return_boolean(task, TRUE);
}

void FolderBrowser::Listed(GObject*, GAsyncResult* result, gpointer data)
{
    // The browser is gone once its listings are cancelled.
    if (g_cancellable_is_cancelled(g_task_get_cancellable(G_TASK(result)))) return;
    auto* browser = static_cast<FolderBrowser*>(data);
    auto* listing = static_cast<Listing*>(g_task_get_task_data(G_TASK(result)));
    const auto found = browser->rows_.find(listing->id);
    if (found == browser->rows_.end()) return;
    GtkTreeRowReference* reference = found->second;
    browser->rows_.erase(found);
    const std::size_t count = listing->names.size();
    browser->fillings_.push_back({reference, std::move(listing->names), std::move(listing->shown), count});
    browser->FillLater();
}

void FolderBrowser::FillLater()
{
    if (filler_ || fillings_.empty() || newFolder_ || gone_) return;
    filler_ = g_idle_add(
        +[](gpointer data) -> gboolean {
            auto* browser = static_cast<FolderBrowser*>(data);
            if (browser->Fill()) return G_SOURCE_CONTINUE;
            browser->filler_ = 0;
            return G_SOURCE_REMOVE;
        },
        this);
}

bool FolderBrowser::Fill()
{
    // A tree store finds a row by walking its siblings from the first: each
    // row goes in right after its parent's placeholder, which stays first
    // and says "Reading…" above what is in so far, the last name first, so
    // that each costs the same however many are in.
    constexpr gint64 kBudget = 8000;  // µs of one call
    const gint64 until = g_get_monotonic_time() + kBudget;
    while (!fillings_.empty() && !newFolder_) {
        Filling& filling = fillings_.front();
        GtkTreeIter row;
        if (!RowOf(filling.row, &row)) filling.left = 0;
        const std::string folder = filling.left ? PathOf(&row) : "";
        GtkTreeIter first;
        int after = 0;  // the rows' position: after the placeholder, where it is there
        if (filling.left && gtk_tree_model_iter_children(Model(), &first, &row) && State(&first) == kPlaceholder)
            after = 1;
        for (int count = 0; filling.left > 0; ++count) {
            if (count % 64 == 63 && g_get_monotonic_time() > until) return true;
            --filling.left;
            GtkTreeIter added;
            AddFolder(&row, after, filling.shown[filling.left], ChildPath(folder, filling.names[filling.left]), &added);
        }
        const bool there = RowOf(filling.row, &row);
        gtk_tree_row_reference_free(filling.row);
        fillings_.pop_front();
        if (there) Filled(&row);
        if (g_get_monotonic_time() > until) return !fillings_.empty();
    }
    return false;
}

void FolderBrowser::Filled(GtkTreeIter* row)
{
    // Its placeholder is its first child. Where the cursor was on it, it
    // goes back to the folder that was read, rather than to whatever row
    // the tree would move it to.
    GtkTreeIter placeholder;
    if (gtk_tree_model_iter_children(Model(), &placeholder, row) && State(&placeholder) == kPlaceholder) {
        Acting acting(acting_);
        if (IsCursorOn(&placeholder)) Select(row);
        gtk_tree_store_remove(store_, &placeholder);
    }
    gtk_tree_store_set(store_, row, kState, kListed, -1);
    Reach();
    GtkTreeIter waiting;
    if (RowOf(makeWhenListed_, &waiting) && State(&waiting) == kListed) MakeNewFolder();
}

void FolderBrowser::Reach()
{
    GtkTreeIter row;
    if (!RowOf(reached_, &row)) return;
    Acting acting(acting_);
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
            AddFolder(&row, -1, DisplayFileName(name), childPath, &child);
        }
        reach_.erase(reach_.begin());
        GtkTreePath* open = gtk_tree_model_get_path(Model(), &row);
        gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), open, FALSE);
        gtk_tree_path_free(open);
        row = child;
        gtk_tree_row_reference_free(reached_);
        reached_ = ReferenceTo(&row);
        Select(&row);
    }
}

void FolderBrowser::Select(GtkTreeIter* row)
{
    GtkTreePath* path = gtk_tree_model_get_path(Model(), row);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree_), path, nullptr, FALSE);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(tree_), path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
}

void FolderBrowser::UserActed()
{
    reach_.clear();
    DropWaitingMake();
}

void FolderBrowser::DropWaitingMake()
{
    if (!makeWhenListed_) return;
    gtk_tree_row_reference_free(makeWhenListed_);
    makeWhenListed_ = nullptr;
    Offer();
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
    if (selected.empty() && typed_.empty()) return std::nullopt;  // nothing chosen yet
    // The field as it stands: the selection's path, or what was typed over
    // it; emptied, it is refused as "Save in" refuses it.
    const std::string text = gtk_entry_get_text(GTK_ENTRY(field_));
    TypedFolder typed = ReadTypedFolder(shown_, text, selected, HomeFolder(), language_);
    if (!typed.refusal.empty()) {
        if (why) *why = typed.refusal;
        return std::nullopt;
    }
    if (why) *why = refusal_(typed.folder);
    return typed.folder;
}

void FolderBrowser::Offer()
{
    // While a new folder is named, OK makes it and takes it.
    if (newFolder_) {
        gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, TRUE);
        return;
    }
    std::string refused;
    const std::optional<std::string> chosen = Chosen(&refused);
    gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, chosen && refused.empty());
    // A Make New Folder that waits goes on saying so.
    Say(makeWhenListed_ ? LoadToolString(IDS_NEW_FOLDER_WAITS, language_) : refused);
}

void FolderBrowser::Say(const std::string& why)
{
    gtk_label_set_text(GTK_LABEL(why_), why.c_str());
    gtk_widget_set_visible(why_, !why.empty());
}

void FolderBrowser::FollowSelection()
{
    // The field goes on showing the folder that a new folder is named in.
    GtkTreeIter row;
    if (SelectedRow(&row) && State(&row) == kNewFolder) {
        Offer();
        return;
    }
    const std::string selected = Selected();
    typed_.clear();
    following_ = true;
    gtk_entry_set_text(GTK_ENTRY(field_), shown_.Show(selected).c_str());
    following_ = false;
    Offer();
}

void FolderBrowser::MakeNewFolder()
{
    reach_.clear();
    gtk_tree_row_reference_free(makeWhenListed_);
    makeWhenListed_ = nullptr;
    GtkTreeIter parent;
    if (newFolder_ || !SelectedRow(&parent)) return;
    const int state = State(&parent);
    if (state == kPlaceholder || state == kNewFolder) return;
    GtkTreePath* path = gtk_tree_model_get_path(Model(), &parent);
    // The new folder goes among the parent's folders once they are listed;
    // meanwhile the parent shows that it is being read, and the browser says
    // that the new folder waits for it.
    if (state != kListed) {
        {
            Acting acting(acting_);
            gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), path, FALSE);
            List(&parent);
        }
        gtk_tree_path_free(path);
        makeWhenListed_ = ReferenceTo(&parent);
        Offer();
        return;
    }
    gtk_tree_path_free(path);
    Say("");
    const std::string folder = PathOf(&parent);
    const std::string name = FreeFolderName(folder, LoadToolString(IDS_NEW_FOLDER, language_));
    GtkTreeIter row;
    gtk_tree_store_insert_with_values(
        store_, &row, &parent, -1, kName, DisplayFileName(name).c_str(), kState, kNewFolder, -1);
    newFolder_ = ReferenceTo(&row);
    EditNewFolder();
}

void FolderBrowser::EditNewFolder()
{
    GtkTreeIter row;
    if (!RowOf(newFolder_, &row)) return;
    GtkTreePath* path = gtk_tree_model_get_path(Model(), &row);
    Acting acting(acting_);
    gtk_tree_view_expand_to_path(GTK_TREE_VIEW(tree_), path);
    // Its name is typed in place, all of it selected.
    g_object_set(names_, "editable", TRUE, nullptr);
    gtk_widget_grab_focus(tree_);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree_), path, column_, TRUE);
    gtk_tree_path_free(path);
}

bool FolderBrowser::NameNewFolder(const std::string& text)
{
    GtkTreeIter row, parent;
    if (!RowOf(newFolder_, &row) || !gtk_tree_model_iter_parent(Model(), &parent, &row)) {
        DropNewFolder();
        return false;
    }
    const std::string folder = PathOf(&parent);
    std::string name;
    const std::string why = NamingRefusal(text, folder, name, language_);
    if (!why.empty()) {
        // The name stays, for the user to mend, with the reason.
        gtk_tree_store_set(store_, &row, kName, text.c_str(), -1);
        Say(why);
        if (!reedit_)
            reedit_ = g_idle_add(
                +[](gpointer data) -> gboolean {
                    auto* browser = static_cast<FolderBrowser*>(data);
                    // The editor that this one replaces goes without naming.
                    browser->EditNewFolder();
                    browser->reedit_ = 0;
                    return G_SOURCE_REMOVE;
                },
                this);
        return false;
    }
    g_object_set(names_, "editable", FALSE, nullptr);
    gtk_tree_row_reference_free(newFolder_);
    newFolder_ = nullptr;
    // The folder made goes in before its stand-in goes, so that its parent,
    // left without a row for a moment, would not close.
    GtkTreeIter made;
    AddFolder(&parent, -1, DisplayFileName(name), ChildPath(folder, name), &made);
    {
        Acting acting(acting_);
        gtk_tree_store_remove(store_, &row);
    }
    Select(&made);
    FillLater();
    return true;
}

void FolderBrowser::Named(const std::string& text)
{
    if (newFolder_) NameNewFolder(text);
}

void FolderBrowser::EditingCanceled()
{
    if (!newFolder_ || reedit_) return;
    if (escaped_) {
        DropNewFolder();
        return;
    }
    const std::string text = editor_ ? gtk_entry_get_text(GTK_ENTRY(editor_)) : "";
    // Focus that goes to another window leaves the name being typed; a
    // click on Cancel drops it; a click anywhere else makes it.
    GdkEvent* event = gtk_get_current_event();
    GtkWidget* clicked = event ? gtk_get_event_widget(event) : nullptr;
    if (event) gdk_event_free(event);
    if (clicked == gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog_), GTK_RESPONSE_CANCEL)) {
        DropNewFolder();
    } else if (!gtk_window_is_active(GTK_WINDOW(dialog_)) && clicked == nullptr) {
        GtkTreeIter row;
        if (RowOf(newFolder_, &row)) gtk_tree_store_set(store_, &row, kName, text.c_str(), -1);
        EditNewFolder();
    } else {
        NameNewFolder(text);
    }
}

void FolderBrowser::DropNewFolder()
{
    g_object_set(names_, "editable", FALSE, nullptr);
    if (!newFolder_) return;
    GtkTreeIter row, parent;
    const bool found = RowOf(newFolder_, &row);
    gtk_tree_row_reference_free(newFolder_);
    newFolder_ = nullptr;
    if (found) {
        // The folder it was to go into is selected again (a tree store's
        // rows stay valid while others are removed).
        const bool inFolder = gtk_tree_model_iter_parent(Model(), &parent, &row);
        Acting acting(acting_);
        gtk_tree_store_remove(store_, &row);
        if (inFolder) Select(&parent);
    }
    Offer();
    FillLater();
}

void FolderBrowser::Answered(GtkDialog* dialog, int response, gpointer data)
{
    auto* browser = static_cast<FolderBrowser*>(data);
    if (response != GTK_RESPONSE_ACCEPT) return;
    // OK while a new folder is named makes it and takes it; where it cannot
    // be made, the browser stays, saying why.
    if (browser->newFolder_ && !browser->reedit_ && browser->editor_ &&
        browser->NameNewFolder(gtk_entry_get_text(GTK_ENTRY(browser->editor_)))) {
        return;
    }
    if (browser->newFolder_) {
        g_signal_stop_emission_by_name(dialog, "response");
        return;
    }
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
