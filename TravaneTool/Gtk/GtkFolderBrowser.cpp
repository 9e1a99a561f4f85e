// Step 1's folder browser: the folders of the file system as a tree, from
// "/", each folder listed by the tool itself when it is first opened, in a
// thread of its own (FolderListing.h). The window never waits for a folder:
// however slowly one reads, or however fast it changes, the browser answers
// the keyboard and Cancel at once, and each name is listed once. The folders
// are a FolderTree shown through a model of its own (GtkFolderTreeModel.h),
// where any row costs the same; a folder's rows go in a few milliseconds'
// worth at a time, from idle, so that a folder of any size never holds the
// window.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FolderHelpers.h"
#include "FolderListing.h"
#include "FolderText.h"
#include "FolderTree.h"
#include "GtkFolderTreeModel.h"
#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Locale.h"
#include "Resources/DialogTexts.h"

namespace TravaneTool::GtkViews {
namespace {

using Node = FolderTree::Node;
using RowState = FolderTree::RowState;
constexpr Node kNoNode = FolderTree::kNoNode;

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
    // What a thread reads for one folder: the names, and each as the user
    // sees it.
    struct Listing {
        unsigned id;
        std::string folder;
        std::shared_ptr<const std::atomic<bool>> stop;
        std::vector<std::string> names;
        std::vector<std::string> shown;
    };

    FolderTree& Tree() const { return TreeOf(model_); }
    // The node that row of the model stands for.
    Node NodeAt(GtkTreeIter* row) const { return NodeOf(model_, row); }
    // The selected folder's node; kNoNode where none is selected.
    Node SelectedNode() const;
    // The node of the row that the cursor is on; kNoNode where it is on none.
    Node CursorNode() const;
    // Reads the folders of node in a thread, once.
    void List(Node node);
    void StartListing(unsigned id, const std::string& folder);
    static void ListInThread(GTask* task, gpointer, gpointer data, GCancellable*);
    static void Listed(GObject*, GAsyncResult* result, gpointer data);
    // Puts the listed folders into the tree, for a few milliseconds a call,
    // while no new folder is being named (a row added would end the
    // naming); false once all are in.
    bool Fill();
    void FillLater();
    // A folder's last folders went in, its placeholder gone.
    void Filled(Node node);
    // Goes on towards the folder that the browser opened at: opens and
    // selects the folders on the way, as far as they are listed.
    void Reach();
    void Select(Node node);
    // Opens node's row (its parents too), listing it where it is not.
    void Open(Node node);
    // `*` opens the cursor's folder alone: the folders shown in it are
    // listed when they are opened, not one listing per row at once.
    bool ExpandAll();
    // Type-ahead: a letter typed in the tree goes, with those typed within a
    // second before it, to the first folder from the cursor on (round to it)
    // among the cursor's folder's folders whose name begins so. The search
    // goes a part at a time, from idle, so that no folder's size holds the
    // window; a key typed meanwhile starts it again.
    bool TypeAhead(GdkEventKey* key);
    bool SearchOn();
    // The width of one level of indentation.
    int Indentation() const;
    // The column is as wide as the tree plus the indentation of the deepest
    // row shown, so that a row's name has the tree's width at any depth
    // (the tree scrolls sideways), rather than the indentation taking it.
    void FitColumn();
    // Scrolls sideways to the cursor's row, where its name is out of sight;
    // where the tree is not wide enough yet, once it is.
    void ShowCursorName();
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
    GtkTreeModel* model_ = nullptr;
    GtkWidget* tree_ = nullptr;
    GtkCellRenderer* names_ = nullptr;
    GtkTreeViewColumn* column_ = nullptr;
    GtkWidget* field_ = nullptr;
    GtkWidget* why_ = nullptr;
    GtkWidget* make_ = nullptr;
    GCancellable* cancellable_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    guint filler_ = 0;       // the idle call that puts listed folders in
    int deepest_ = 1;        // the depth of the deepest row shown
    bool showName_ = false;  // the cursor's name waits for the tree to widen
    struct TypedAhead {
        std::string prefix;     // what was typed
        gint64 last = 0;        // when its last key was typed (µs)
        Node folder = kNoNode;  // whose rows are searched
        std::size_t from = 0, searched = 0;
        guint searcher = 0;  // the idle call that searches on
    } ahead_;
    std::vector<std::string> reach_;  // the names still to go through towards the initial folder
    Node reached_ = kNoNode;
    Node newFolder_ = kNoNode;           // the row of a folder being named
    GtkCellEditable* editor_ = nullptr;  // where its name is typed
    bool escaped_ = false;               // Esc was pressed in the editor
    guint reedit_ = 0;                   // the idle call that opens the editor again
    Node makeWhenListed_ = kNoNode;      // Make New Folder waits for this folder's listing
    int acting_ = 0;                     // the browser itself moves the selection or opens rows
    bool following_ = false;             // the field is being filled from the selection
    std::string typed_;                  // what the user typed into the field; "" where the field follows
    bool gone_ = false;                  // the window is destroyed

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

    model_ = NewFolderTreeModel(
        std::make_unique<FolderTree>([this](unsigned id, const std::string& folder) { StartListing(id, folder); },
                                     LoadToolString(IDS_READING, language_)));
    tree_ = gtk_tree_view_new_with_model(model_);
    gtk_widget_set_name(tree_, kFolderBrowserTree);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree_), FALSE);
    // The tree's own search would walk every row shown from the first, for
    // each key: the browser searches by itself (TypeAhead).
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(tree_), FALSE);
    g_signal_connect_swapped(
        tree_,
        "key-press-event",
        G_CALLBACK(+[](FolderBrowser* browser, GdkEventKey* key) -> gboolean { return browser->TypeAhead(key); }),
        this);
    // Every row is one line of text in one font. The tree takes it so: with
    // rows of a fixed height it measures none of them, where it would
    // otherwise measure a folder's rows again and again as they go in, at a
    // cost that grows with the square of their number (minutes for 100,000).
    // The column takes the tree's width, and a name too long for it ends in
    // an ellipsis.
    names_ = gtk_cell_renderer_text_new();
    g_object_set(names_, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
    column_ = gtk_tree_view_column_new_with_attributes("", names_, "text", kFolderNameColumn, nullptr);
    gtk_tree_view_column_set_sizing(column_, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(column_, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree_), column_);
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(tree_), TRUE);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_widget_set_vexpand(scrolled, TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), tree_);
    g_signal_connect_swapped(tree_,
                             "row-expanded",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkTreeIter*, GtkTreePath* path) {
                                 browser->deepest_ = std::max(browser->deepest_, gtk_tree_path_get_depth(path) + 1);
                                 browser->FitColumn();
                             }),
                             this);
    g_signal_connect_swapped(scrolled,
                             "size-allocate",
                             G_CALLBACK(+[](FolderBrowser* browser, GdkRectangle*) { browser->FitColumn(); }),
                             this);
    g_signal_connect_swapped(tree_,
                             "cursor-changed",
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 browser->showName_ = true;
                                 browser->ShowCursorName();
                             }),
                             this);
    g_signal_connect_swapped(gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(tree_)),
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 if (browser->showName_) browser->ShowCursorName();
                             }),
                             this);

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
                                 browser->List(browser->NodeAt(row));
                                 return FALSE;
                             }),
                             this);
    g_signal_connect_swapped(
        tree_,
        "expand-collapse-cursor-row",
        G_CALLBACK(+[](FolderBrowser* browser, gboolean, gboolean expand, gboolean all) -> gboolean {
            if (!expand || !all) return FALSE;
            g_signal_stop_emission_by_name(browser->tree_, "expand-collapse-cursor-row");
            return browser->ExpandAll();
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
    reached_ = Tree().Root();
    reach_ = StartNames(initial);
    {
        Acting acting(acting_);
        Select(Tree().Root());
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
    if (editor_) g_object_unref(editor_);
    g_object_unref(model_);
}

void FolderBrowser::Forget()
{
    gone_ = true;
    *stop_ = true;
    g_cancellable_cancel(cancellable_);
    // The rows read and not yet in go at once.
    Tree().StopListings();
    if (filler_) g_source_remove(filler_);
    filler_ = 0;
    if (reedit_) g_source_remove(reedit_);
    reedit_ = 0;
    if (ahead_.searcher) g_source_remove(ahead_.searcher);
    ahead_.searcher = 0;
    for (gpointer widget : {gpointer(tree_),
                            gpointer(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_))),
                            gpointer(field_),
                            gpointer(names_),
                            gpointer(make_)})
        g_signal_handlers_disconnect_by_data(widget, this);
    if (editor_) g_signal_handlers_disconnect_by_data(editor_, this);
}

Node FolderBrowser::SelectedNode() const
{
    GtkTreeIter row;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_)), nullptr, &row))
        return kNoNode;
    return NodeAt(&row);
}

Node FolderBrowser::CursorNode() const
{
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    GtkTreeIter row;
    const bool there = cursor && gtk_tree_model_get_iter(model_, &row, cursor);
    if (cursor) gtk_tree_path_free(cursor);
    return there ? NodeAt(&row) : kNoNode;
}

void FolderBrowser::List(Node node) { Tree().List(node); }

void FolderBrowser::StartListing(unsigned id, const std::string& folder)
{
    GTask* task = g_task_new(nullptr, cancellable_, Listed, this);
    g_task_set_task_data(
        task, new Listing{id, folder, stop_, {}, {}}, [](gpointer listing) { delete static_cast<Listing*>(listing); });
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
    browser->Tree().Listed(listing->id, std::move(listing->names), std::move(listing->shown));
    browser->FillLater();
}

void FolderBrowser::FillLater()
{
    if (filler_ || !Tree().HasRowsWaiting() || newFolder_ != kNoNode || gone_) return;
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
    if (newFolder_ != kNoNode) return false;
    constexpr gint64 kBudget = 8000;  // µs of one call
    const gint64 until = g_get_monotonic_time() + kBudget;
    // Where the cursor is on a placeholder, it goes back to its folder once
    // the folder is read, rather than to whatever row the tree moves it to
    // as the placeholder goes.
    const Node cursor = CursorNode();
    const Node waiting =
        cursor != kNoNode && Tree().State(cursor) == RowState::Placeholder ? Tree().Parent(cursor) : kNoNode;
    std::vector<Node> filled;
    {
        Acting acting(acting_);
        Tree().Fill([until] { return g_get_monotonic_time() > until; },
                    [&filled](Node node) { filled.push_back(node); });
    }
    for (Node node : filled) {
        if (node == waiting) {
            Acting acting(acting_);
            Select(node);
        }
        Filled(node);
    }
    return Tree().HasRowsWaiting() && newFolder_ == kNoNode;
}

void FolderBrowser::Filled(Node node)
{
    if (!Tree().Exists(node)) return;
    Reach();
    if (makeWhenListed_ == node && Tree().State(node) == RowState::Listed) MakeNewFolder();
}

void FolderBrowser::Reach()
{
    FolderTree& tree = Tree();
    if (reached_ == kNoNode || !tree.Exists(reached_)) return;
    Acting acting(acting_);
    Node node = reached_;
    while (!reach_.empty()) {
        // Opened before it is read, so that its rows go into an open row a
        // batch at a time, rather than the tree taking them all at once
        // when it opens.
        if (tree.State(node) != RowState::Listed) {
            Open(node);
            List(node);
            return;
        }
        const std::string name = reach_.front();
        Node child = tree.FindChild(node, name);
        // A hidden folder on the way is shown, where it is one.
        if (child == kNoNode) {
            const std::string childPath = ChildPath(tree.Path(node), name);
            if (!IsDirectory(childPath)) {
                reach_.clear();
                break;
            }
            child = tree.AddFolder(node, name, DisplayFileName(name));
        }
        reach_.erase(reach_.begin());
        Open(node);
        node = child;
        reached_ = node;
        Select(node);
    }
}

void FolderBrowser::Open(Node node)
{
    GtkTreePath* path = PathOf(model_, node);
    if (!path) return;
    gtk_tree_view_expand_to_path(GTK_TREE_VIEW(tree_), path);
    gtk_tree_path_free(path);
}

bool FolderBrowser::ExpandAll()
{
    const Node cursor = CursorNode();
    if (cursor == kNoNode) return FALSE;
    Open(cursor);
    return TRUE;
}

bool FolderBrowser::TypeAhead(GdkEventKey* key)
{
    if (key->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return FALSE;
    // The keys that the tree binds (`*`, `+`, `-` among them) do what it
    // binds them to.
    if (gtk_bindings_activate_event(G_OBJECT(tree_), key)) return TRUE;
    const gunichar typed = gdk_keyval_to_unicode(key->keyval);
    if (!typed || !g_unichar_isprint(typed)) return FALSE;
    const gint64 now = g_get_monotonic_time();
    if (now - ahead_.last > G_USEC_PER_SEC) ahead_.prefix.clear();
    ahead_.last = now;
    char text[8] = {};
    g_unichar_to_utf8(typed, text);
    ahead_.prefix += text;
    const Node cursor = CursorNode();
    ahead_.folder = cursor == kNoNode ? kNoNode : Tree().Parent(cursor);
    if (ahead_.folder == kNoNode) return TRUE;
    ahead_.from = Tree().Position(cursor);
    ahead_.searched = 0;
    if (SearchOn() && !ahead_.searcher)
        ahead_.searcher = g_idle_add(
            +[](gpointer data) -> gboolean {
                auto* browser = static_cast<FolderBrowser*>(data);
                if (browser->SearchOn()) return G_SOURCE_CONTINUE;
                browser->ahead_.searcher = 0;
                return G_SOURCE_REMOVE;
            },
            this);
    return TRUE;
}

bool FolderBrowser::SearchOn()
{
    constexpr gint64 kBudget = 4000;  // µs of one call
    constexpr std::size_t kPart = 4096;
    const gint64 until = g_get_monotonic_time() + kBudget;
    const FolderTree& tree = Tree();
    if (ahead_.folder == kNoNode || !tree.Exists(ahead_.folder)) return false;
    const std::size_t rows = tree.ChildCount(ahead_.folder);
    while (ahead_.searched < rows) {
        const std::size_t at = (ahead_.from + ahead_.searched) % rows;
        const std::size_t count = std::min({kPart, rows - at, rows - ahead_.searched});
        const std::size_t found = tree.FindShown(ahead_.folder, at, count, ahead_.prefix);
        if (found < rows) {
            ahead_.searched = rows;
            Select(tree.Child(ahead_.folder, found));
            return false;
        }
        ahead_.searched += count;
        if (g_get_monotonic_time() > until) return ahead_.searched < rows;
    }
    return false;
}

int FolderBrowser::Indentation() const
{
    // GTK indents each level by its expander's size and a few pixels more;
    // the separator on top errs on the wide side.
    gint expander = 0, separator = 0;
    gtk_widget_style_get(tree_, "expander-size", &expander, "horizontal-separator", &separator, nullptr);
    return expander + 4 + separator + gtk_tree_view_get_level_indentation(GTK_TREE_VIEW(tree_));
}

void FolderBrowser::FitColumn()
{
    GtkWidget* scrolled = gtk_widget_get_parent(tree_);
    const int visible = gtk_widget_get_allocated_width(scrolled);
    if (visible <= 1) return;
    const int width = visible + (deepest_ - 1) * Indentation();
    if (gtk_tree_view_column_get_fixed_width(column_) != width) gtk_tree_view_column_set_fixed_width(column_, width);
}

void FolderBrowser::ShowCursorName()
{
    // Before the tree is on screen, it waits for the tree's width.
    if (!gtk_widget_get_realized(tree_)) return;
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    if (!cursor) return;
    // Where its name starts, after the indentation.
    GdkRectangle cell;
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(tree_), cursor, column_, &cell);
    gtk_tree_path_free(cursor);
    int start = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_tree_coords(GTK_TREE_VIEW(tree_), cell.x, cell.y, &start, &y);
    const int indentation = Indentation();
    GtkAdjustment* sideways = gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(tree_));
    const double shownFrom = gtk_adjustment_get_value(sideways);
    const double shownWidth = gtk_adjustment_get_page_size(sideways);
    // In sight where it starts in the left half; else shown from a level's
    // indentation left of it.
    const double to = std::max(0, start - indentation);
    if (start >= shownFrom && start <= shownFrom + shownWidth / 2) {
        showName_ = false;
        return;
    }
    if (gtk_adjustment_get_upper(sideways) - shownWidth < to) return;
    showName_ = false;
    gtk_adjustment_set_value(sideways, to);
}

void FolderBrowser::Select(Node node)
{
    GtkTreePath* path = PathOf(model_, node);
    if (!path) return;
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
    if (makeWhenListed_ == kNoNode) return;
    makeWhenListed_ = kNoNode;
    Offer();
}

std::string FolderBrowser::Selected() const
{
    const Node node = SelectedNode();
    return node == kNoNode ? "" : Tree().Path(node);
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
    // While a new folder is named, OK makes it and takes it.
    if (newFolder_ != kNoNode) {
        gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, TRUE);
        return;
    }
    std::string refused;
    const std::optional<std::string> chosen = Chosen(&refused);
    gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, chosen && refused.empty());
    // A Make New Folder that waits goes on saying so.
    Say(makeWhenListed_ != kNoNode ? LoadToolString(IDS_NEW_FOLDER_WAITS, language_) : refused);
}

void FolderBrowser::Say(const std::string& why)
{
    gtk_label_set_text(GTK_LABEL(why_), why.c_str());
    gtk_widget_set_visible(why_, !why.empty());
}

void FolderBrowser::FollowSelection()
{
    // The field goes on showing the folder that a new folder is named in.
    const Node node = SelectedNode();
    if (node != kNoNode && Tree().State(node) == RowState::NewFolder) {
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
    makeWhenListed_ = kNoNode;
    FolderTree& tree = Tree();
    const Node parent = SelectedNode();
    if (newFolder_ != kNoNode || parent == kNoNode) return;
    const RowState state = tree.State(parent);
    if (state == RowState::Placeholder || state == RowState::NewFolder) return;
    // The new folder goes among the parent's folders once they are listed;
    // meanwhile the parent shows that it is being read, and the browser says
    // that the new folder waits for it.
    if (state != RowState::Listed) {
        {
            Acting acting(acting_);
            Open(parent);
            List(parent);
        }
        makeWhenListed_ = parent;
        Offer();
        return;
    }
    Say("");
    const std::string name = FreeFolderName(tree.Path(parent), LoadToolString(IDS_NEW_FOLDER, language_));
    newFolder_ = tree.AddNewFolder(parent, DisplayFileName(name));
    EditNewFolder();
}

void FolderBrowser::EditNewFolder()
{
    GtkTreePath* path = newFolder_ != kNoNode ? PathOf(model_, newFolder_) : nullptr;
    if (!path) return;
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
    FolderTree& tree = Tree();
    if (newFolder_ == kNoNode || !tree.Exists(newFolder_)) {
        DropNewFolder();
        return false;
    }
    const Node parent = tree.Parent(newFolder_);
    const std::string folder = tree.Path(parent);
    std::string name;
    const std::string why = NamingRefusal(text, folder, name, language_);
    if (!why.empty()) {
        // The name stays, for the user to mend, with the reason.
        tree.SetShown(newFolder_, text);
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
    const Node row = newFolder_;
    newFolder_ = kNoNode;
    // The folder made goes in before its stand-in goes, so that its parent,
    // left without a row for a moment, would not close.
    const Node made = tree.AddFolder(parent, name, DisplayFileName(name));
    {
        Acting acting(acting_);
        tree.Remove(row);
    }
    Select(made);
    FillLater();
    return true;
}

void FolderBrowser::Named(const std::string& text)
{
    if (newFolder_ != kNoNode) NameNewFolder(text);
}

void FolderBrowser::EditingCanceled()
{
    if (newFolder_ == kNoNode || reedit_) return;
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
        if (Tree().Exists(newFolder_)) Tree().SetShown(newFolder_, text);
        EditNewFolder();
    } else {
        NameNewFolder(text);
    }
}

void FolderBrowser::DropNewFolder()
{
    g_object_set(names_, "editable", FALSE, nullptr);
    if (newFolder_ == kNoNode) return;
    FolderTree& tree = Tree();
    const Node row = newFolder_;
    newFolder_ = kNoNode;
    if (tree.Exists(row)) {
        // The folder it was to go into is selected again.
        const Node parent = tree.Parent(row);
        Acting acting(acting_);
        tree.Remove(row);
        Select(parent);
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
    if (browser->newFolder_ != kNoNode && !browser->reedit_ && browser->editor_ &&
        browser->NameNewFolder(gtk_entry_get_text(GTK_ENTRY(browser->editor_)))) {
        return;
    }
    if (browser->newFolder_ != kNoNode) {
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
    std::optional<std::string> taken;
    {
        FolderBrowser browser(title, initial, refusal, ActiveWindow());
        taken = browser.Run();
    }
    // A big folder's rows were read in threads, whose memory the allocator
    // would otherwise keep: it goes back to the system with the browser.
    malloc_trim(0);
    if (!taken) return false;
    chosen = *taken;
    return true;
}

}  // namespace TravaneTool::GtkViews
