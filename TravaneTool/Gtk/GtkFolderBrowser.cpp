// Step 1's folder browser: the folders of the file system as a tree, from
// "/", each folder listed by the tool itself when it is first opened, on
// plext's own question threads (FolderRows.h, QuestionThreads.h). The window
// never waits for a folder: however slowly one reads, or however fast it
// changes, the browser answers the keyboard and Cancel at once, and each name
// is listed once. A folder's rows go into the tree a few milliseconds' worth
// at a time, from idle, each at a constant cost, so that a folder of any size
// never holds the window.
// Every other question to the file system (whether what is shown can be
// chosen, the way to the first folder, a new folder's free name, its making)
// is asked off the window's thread too (FolderQuestions.h). What OK offers,
// and whose act wins over what lands later, follow FolderOffer.h; the naming
// of a new folder follows FolderNaming.h.
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FolderHelpers.h"
#include "FolderNaming.h"
#include "FolderOffer.h"
#include "FolderQuestions.h"
#include "FolderRows.h"
#include "FolderText.h"
#include "FolderTypeAhead.h"
#include "FolderWalk.h"
#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Locale.h"
#include "Resources/DialogTexts.h"

namespace TravaneTool::GtkViews {
namespace {

using Refusal = std::function<std::string(const std::string&)>;

// The room, in widths of an "M", that a row's name has past its
// indentation, however deep it lies.
constexpr int kNameRoom = 20;

// The most lines that the reason why a folder cannot be chosen takes.
constexpr int kReasonLines = 3;

struct ButtonLabels;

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
    // The builders of the window, each of one part: the dialog and its
    // buttons, the tree of folders (in the area that scrolls it, returned),
    // the field, the reason why OK is grey, Make New Folder; then their
    // places and the window's size.
    void BuildWindow(const std::string& title, const ButtonLabels& labels, GtkWindow* owner);
    GtkWidget* BuildTree();
    void BuildField();
    void BuildReason();
    void BuildMakeButton(const std::string& label);
    void Pack(GtkWidget* folders);
    void Size(GtkWindow* owner);
    // What the tree reports: keys, rows opened, closed and activated; what
    // keeps the cursor's row's name in sight; the user's acts (the
    // selection, the field, any key or click); and the naming's editor.
    void ConnectTree();
    void ConnectSight();
    void ConnectUsersActs();
    void ConnectNaming();
    // Selects "/", and sets out on the way from it to initial.
    void StartAtRoot(const std::string& initial);
    // The selected row; false where none is selected.
    bool SelectedRow(GtkTreeIter* row) const;
    // Reads the folders of row in a thread, once.
    void List(GtkTreeIter* row);
    // Puts the listed folders into the tree, for a few milliseconds a call,
    // while no new folder is being named (a row added would end the
    // naming); false once all are in.
    bool Fill();
    void FillLater();
    // A folder's last folders went in, its placeholder gone.
    void Filled();
    // `*` opens the cursor's folder alone: the folders shown in it are
    // listed when they are opened, not one listing per row at once.
    bool ExpandAll();
    // Type-ahead (FolderTypeAhead.h): a letter typed in the tree selects
    // the first folder beside the cursor's whose name begins with it and
    // those typed just before; the search goes on from idle.
    bool TypeAhead(GdkEventKey* key);
    bool SearchOn();
    // Goes on towards the folder that the browser opened at (FolderWalk.h):
    // opens and selects the folders on the way, as far as they are listed.
    void Reach();
    // Puts the cursor, and so the selection, on row, scrolled into sight.
    void Select(GtkTreeIter* row);
    // The column is widened so that the row at path has room for its name
    // past its indentation; where that name begins, in the tree's
    // coordinates.
    int WidenFor(GtkTreePath* path);
    // The cursor moved: its row is widened for, and its name scrolled to.
    void WidenForCursor();
    // Scrolls the tree across so that the name at revealAt_ shows.
    void Reveal();
    // The user selected, opened or typed: the walk to the initial folder
    // ends, and the user's act is noticed.
    void UserActed();
    // The user did something (a key, a click): what lands later moves
    // nothing, and a Make New Folder that waits for a listing is dropped.
    void Noticed();
    void DropWaitingMake();
    // The selected folder's path; "" where none is selected.
    std::string Selected() const;
    // The path of the folder that the cursor's row is in or stands for: the
    // selected folder, or the folder of a placeholder or of a new folder's
    // row; "" where no row is selected.
    std::string CursorsFolder() const;
    // What OK would choose: the field's text, read over the folder that it
    // shows as step 1 reads its field, under the cursor's folder.
    FolderOffer::Shown Shown() const;
    // The check of what is shown, off the window's thread: what step 1's
    // Next would take, and why it would not.
    static FolderOffer::Checked Check(const FolderOffer::Shown& shown, LANGID language,
                                      const std::shared_ptr<const Refusal>& refusal);
    // Shows what is offered as it stands (FolderOffer.h): OK only for a
    // folder that can be chosen, and where it cannot, why; until the answer
    // about what is shown comes, OK is grey and the browser says that it
    // checks.
    void ShowOffer();
    void Say(const std::string& why);
    void FollowSelection();
    // Make New Folder: a new folder's row, its name to be typed, under the
    // selected folder (once it is listed).
    void MakeNewFolder();
    void StartNaming();
    // Does what a step of the naming asks for.
    void Do(NamingAction action);
    // Checks and makes the new folder with the name typed; the naming then
    // goes on as made or refused (Named: why, or the name made), the name
    // refused left in its editor for mending and the reason said.
    void NameNewFolder();
    void Named(const std::string& why, const std::string& name);
    // The name typed so far: in its editor, or where the editor went, in
    // its row.
    std::string NameTyped() const;
    // The editor went by another way than Esc or Enter: the focus moved
    // elsewhere in the window (a click elsewhere), or to another window.
    void EditingCanceled();
    void EditNewFolder();
    // Opens the editor again, with the name in the row, once the editor
    // that goes has gone.
    void EditAgain();
    void DropNewFolder();
    // OK answers with chosen: the browser ends with it.
    void Accept(const std::string& chosen);
    static void Answered(GtkDialog* dialog, int response, gpointer data);
    // Once the window goes (answered, or with the wizard), listings still
    // running end early and put nothing anywhere, and nothing that its
    // widgets report as they go reaches the rows.
    void Forget();

    // Why a folder cannot be chosen: asked off the window's thread, and so
    // held by each question as long as it runs.
    std::shared_ptr<const Refusal> refusal_;
    LANGID language_;
    // Questions of each purpose: the walk to the first folder, a hidden
    // folder on it, a new folder's free name, and its making.
    FolderQuestions walking_, onTheWay_, freeName_, making_;
    // What OK offers, and whose act wins.
    FolderOffer offer_{AnswerOnWindowThread,
                       [language = language_, refusal = refusal_](const FolderOffer::Shown& shown) {
                           return Check(shown, language, refusal);
                       },
                       [this] { ShowOffer(); },
                       [this](const std::string& folder) {
                           // OK while a new folder is named makes it first.
                           if (!naming_.Active()) Accept(folder);
                       }};
    unsigned namingAsked_ = 0;                 // the number of the latest question of the naming
    GtkTreeRowReference* namingIn_ = nullptr;  // the folder that a naming waits for a free name in
    FolderWalk walk_{DisplayFileName};         // the walk to the initial folder
    GtkWidget* dialog_ = nullptr;
    FolderRows folders_{[this] { FillLater(); }, LoadToolString(IDS_READING, language_)};
    GtkWidget* tree_ = nullptr;
    GtkCellRenderer* names_ = nullptr;
    GtkTreeViewColumn* column_ = nullptr;
    int em_ = 8;         // the width of an "M" in the tree's font
    int revealAt_ = -1;  // where the selected row's name begins, while the tree is to scroll to it
    GtkWidget* field_ = nullptr;
    GtkWidget* why_ = nullptr;
    GtkWidget* whyArea_ = nullptr;  // where it shows, a few lines high
    GtkWidget* make_ = nullptr;
    guint filler_ = 0;  // the idle call that puts listed folders in
    FolderTypeAhead ahead_;
    guint searcher_ = 0;                             // the idle call that searches on
    unsigned searchActs_ = 0;                        // the user's acts when the search started
    GtkTreeRowReference* reached_ = nullptr;         // the folder that the walk reached
    FolderNaming naming_;                            // the naming of a new folder
    GtkTreeRowReference* newFolder_ = nullptr;       // the row of a folder being named
    GtkCellEditable* editor_ = nullptr;              // where its name is typed
    guint reedit_ = 0;                               // the idle call that opens the editor again
    guint accept_ = 0;                               // the idle call that answers OK for what was checked
    std::optional<std::string> chosen_;              // what OK took, as it was checked
    GtkTreeRowReference* makeWhenListed_ = nullptr;  // Make New Folder waits for this folder's listing
    int acting_ = 0;                                 // the browser itself moves the selection or opens rows
    bool following_ = false;                         // the field is being filled from the selection
    int quiet_ = 0;                                  // the selection moves without the field following it
    bool gone_ = false;                              // the window is destroyed

    // The folder that the field shows, by which the text typed over it reads.
    FolderField shown_{DisplayFileName, FileNameFromDisplay};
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
    : refusal_(std::make_shared<const Refusal>(refusal)), language_(Platform::Locale::GetThreadLanguage())
{
    const ButtonLabels labels = Labels(language_);
    BuildWindow(title, labels, owner);
    GtkWidget* folders = BuildTree();
    BuildField();
    BuildReason();
    BuildMakeButton(labels.make);
    Pack(folders);
    Size(owner);
    ConnectTree();
    ConnectSight();
    ConnectUsersActs();
    ConnectNaming();
    StartAtRoot(initial);
}

void FolderBrowser::BuildWindow(const std::string& title, const ButtonLabels& labels, GtkWindow* owner)
{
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
    // A click on OK or Cancel leaves the focus where it is, so that a name
    // being typed is ended by the button's own meaning, not by the focus
    // leaving its editor.
    for (const int response : {GTK_RESPONSE_CANCEL, GTK_RESPONSE_ACCEPT})
        gtk_widget_set_focus_on_click(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog_), response), FALSE);
    GList* icons = LoadIcons();
    gtk_window_set_icon_list(GTK_WINDOW(dialog_), icons);
    g_list_free_full(icons, g_object_unref);
    gtk_window_set_position(GTK_WINDOW(dialog_), owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    g_signal_connect(dialog_, "response", G_CALLBACK(Answered), this);
    g_signal_connect_swapped(dialog_, "destroy", G_CALLBACK(+[](FolderBrowser* browser) { browser->Forget(); }), this);
}

GtkWidget* FolderBrowser::BuildTree()
{
    tree_ = gtk_tree_view_new_with_model(folders_.Model());
    gtk_widget_set_name(tree_, kFolderBrowserTree);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree_), FALSE);
    // The tree's own search would walk every row shown from the first, for
    // each key: the browser searches by itself (TypeAhead).
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(tree_), FALSE);
    // Every row is one line of text in one font. The tree takes it so: with
    // rows of a fixed height it measures none of them, where it would
    // otherwise measure a folder's rows again and again as they go in, at a
    // cost that grows with the square of their number (minutes for 100,000).
    // The column takes the tree's width, and a name too long for it ends in
    // an ellipsis.
    names_ = gtk_cell_renderer_text_new();
    g_object_set(names_, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
    column_ = gtk_tree_view_column_new_with_attributes("", names_, "text", FolderRows::kNameColumn, nullptr);
    gtk_tree_view_column_set_sizing(column_, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(column_, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree_), column_);
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(tree_), TRUE);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_widget_set_vexpand(scrolled, TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), tree_);
    return scrolled;
}

void FolderBrowser::BuildField()
{
    // The folder that OK chooses, which the user may also type: a path, or a
    // name under the selected folder.
    field_ = gtk_entry_new();
    gtk_widget_set_name(field_, kFolderBrowserField);
    gtk_entry_set_activates_default(GTK_ENTRY(field_), TRUE);
    gtk_entry_set_width_chars(GTK_ENTRY(field_), 1);
}

void FolderBrowser::BuildReason()
{
    // Why the folder cannot be chosen, while it cannot: wrapped at the
    // browser's width, which it does not widen, in an area of at most a few
    // lines that scrolls a longer reason, so that on a small screen the
    // folders keep the browser's height.
    why_ = gtk_label_new("");
    gtk_widget_set_name(why_, kFolderBrowserReason);
    gtk_label_set_line_wrap(GTK_LABEL(why_), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(why_), 1);
    gtk_label_set_xalign(GTK_LABEL(why_), 0);
    gtk_widget_set_no_show_all(why_, TRUE);
    whyArea_ = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(whyArea_), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(whyArea_), TRUE);
    gtk_container_add(GTK_CONTAINER(whyArea_), why_);
    gtk_widget_set_no_show_all(whyArea_, TRUE);
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(gtk_bin_get_child(GTK_BIN(whyArea_))), GTK_SHADOW_NONE);
    gtk_widget_show(gtk_bin_get_child(GTK_BIN(whyArea_)));
}

void FolderBrowser::BuildMakeButton(const std::string& label)
{
    // Make New Folder, on a row of its own above OK and Cancel, so that the
    // three need not fit one row of the smallest work area in the longest
    // words.
    make_ = gtk_button_new_with_mnemonic(label.c_str());
    gtk_widget_set_name(make_, kFolderBrowserMakeFolder);
    gtk_widget_set_halign(make_, GTK_ALIGN_START);
    gtk_widget_set_focus_on_click(make_, FALSE);
    g_signal_connect_swapped(
        make_, "clicked", G_CALLBACK(+[](FolderBrowser* browser) { browser->MakeNewFolder(); }), this);
}

void FolderBrowser::Pack(GtkWidget* folders)
{
    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog_));
    gtk_box_set_spacing(GTK_BOX(content), 6);
    gtk_container_set_border_width(GTK_CONTAINER(content), 6);
    gtk_box_pack_start(GTK_BOX(content), folders, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(content), field_, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(content), whyArea_, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(content), make_, FALSE, FALSE, 0);
    gtk_widget_show_all(content);
}

void FolderBrowser::Size(GtkWindow* owner)
{
    // As large as some 40 characters by 28 lines of its font, as far as the
    // work area allows; the tree scrolls both ways. It is never narrower than
    // that: a window is as tall as its contents are at the narrowest it may
    // be, where the reason would wrap into many lines.
    PangoLayout* measure = gtk_widget_create_pango_layout(dialog_, "M");
    int em = 0, line = 0;
    pango_layout_get_pixel_size(measure, &em, &line);
    g_object_unref(measure);
    em_ = std::max(em, 1);
    gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(whyArea_), kReasonLines * line);
    const int width = std::min(40 * em, FitWorkArea(GTK_WINDOW(dialog_), owner));
    gtk_window_set_default_size(GTK_WINDOW(dialog_), width, 28 * line);
    gtk_widget_set_size_request(dialog_, width, -1);
    KeepInWorkArea(dialog_);
}

void FolderBrowser::ConnectTree()
{
    g_signal_connect_swapped(
        tree_,
        "key-press-event",
        G_CALLBACK(+[](FolderBrowser* browser, GdkEventKey* key) -> gboolean { return browser->TypeAhead(key); }),
        this);
    g_signal_connect_swapped(tree_,
                             "test-expand-row",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkTreeIter* row, GtkTreePath*) -> gboolean {
                                 if (browser->acting_ == 0) browser->UserActed();
                                 browser->List(row);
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
}

void FolderBrowser::ConnectSight()
{
    // The rows of a folder opened have room for their names, however deep.
    g_signal_connect_swapped(tree_,
                             "row-expanded",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkTreeIter*, GtkTreePath* path) {
                                 GtkTreePath* child = gtk_tree_path_copy(path);
                                 gtk_tree_path_down(child);
                                 browser->WidenFor(child);
                                 gtk_tree_path_free(child);
                             }),
                             this);
    // The rows selected and opened before the tree could measure them: the
    // cursor's row is widened for, and scrolled to, once it can.
    g_signal_connect_data(tree_,
                          "realize",
                          G_CALLBACK(+[](FolderBrowser* browser) { browser->WidenForCursor(); }),
                          this,
                          nullptr,
                          GConnectFlags(G_CONNECT_SWAPPED | G_CONNECT_AFTER));
    // Every move of the cursor, the user's or the browser's, shows its row's
    // name: the tree scrolls across to it, either way.
    g_signal_connect_swapped(
        tree_, "cursor-changed", G_CALLBACK(+[](FolderBrowser* browser) { browser->WidenForCursor(); }), this);
    g_signal_connect_swapped(gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(tree_)),
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) { browser->Reveal(); }),
                             this);
}

void FolderBrowser::ConnectUsersActs()
{
    g_signal_connect_swapped(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_)),
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 if (browser->quiet_) return;
                                 if (browser->acting_ == 0) browser->UserActed();
                                 browser->FollowSelection();
                             }),
                             this);
    g_signal_connect_swapped(field_,
                             "changed",
                             G_CALLBACK(+[](FolderBrowser* browser) {
                                 if (browser->following_) return;
                                 browser->UserActed();
                                 browser->offer_.Typed(browser->Shown());
                             }),
                             this);
    // Any key (but a modifier alone) or click is an act of the user's: it
    // ends a Make New Folder that waits, and what lands later moves nothing
    // (FolderOffer.h). The key-press handler of the window runs before the
    // focus widget and the mnemonics see the key.
    g_signal_connect_swapped(dialog_,
                             "key-press-event",
                             G_CALLBACK(+[](FolderBrowser* browser, GdkEventKey* key) -> gboolean {
                                 if (!key->is_modifier) browser->Noticed();
                                 return FALSE;
                             }),
                             this);
    for (GtkWidget* widget : {tree_, field_})
        g_signal_connect_swapped(widget,
                                 "button-press-event",
                                 G_CALLBACK(+[](FolderBrowser* browser, GdkEventButton*) -> gboolean {
                                     browser->Noticed();
                                     return FALSE;
                                 }),
                                 this);
}

void FolderBrowser::ConnectNaming()
{
    g_signal_connect_swapped(names_,
                             "editing-started",
                             G_CALLBACK(+[](FolderBrowser* browser, GtkCellEditable* editor, const char*) {
                                 if (browser->editor_) {
                                     g_signal_handlers_disconnect_by_data(browser->editor_, browser);
                                     g_object_unref(browser->editor_);
                                 }
                                 browser->editor_ = GTK_CELL_EDITABLE(g_object_ref(editor));
                                 // Esc drops the naming, and only the naming:
                                 // the browser stays.
                                 g_signal_connect_swapped(
                                     editor,
                                     "key-press-event",
                                     G_CALLBACK(+[](FolderBrowser* browser, GdkEventKey* key) -> gboolean {
                                         if (key->keyval != GDK_KEY_Escape) return FALSE;
                                         browser->Do(browser->naming_.Escape());
                                         return TRUE;
                                     }),
                                     browser);
                             }),
                             this);
    g_signal_connect_swapped(names_,
                             "edited",
                             G_CALLBACK(+[](FolderBrowser* browser, const char*, const char* text) {
                                 // An editor that the browser replaces names nothing.
                                 if (browser->reedit_) return;
                                 GtkTreeIter row;
                                 if (browser->folders_.RowOf(browser->newFolder_, &row))
                                     browser->folders_.SetName(&row, text);
                                 browser->Do(browser->naming_.Enter());
                             }),
                             this);
    g_signal_connect_swapped(
        names_, "editing-canceled", G_CALLBACK(+[](FolderBrowser* browser) { browser->EditingCanceled(); }), this);
}

void FolderBrowser::StartAtRoot(const std::string& initial)
{
    // The file system's root, and from it the way to the initial folder (the
    // home folder where none is given).
    GtkTreeIter root;
    folders_.RowAt(folders_.Tree().Root(), &root);
    reached_ = folders_.ReferenceTo(&root);
    {
        Acting acting(acting_);
        Select(&root);
    }
    // The way there, ".." followed, is found off the window's thread; the
    // user may have gone elsewhere by the time it is.
    walking_.Ask<std::vector<std::string>>([initial] { return FolderWalk::NamesTo(initial, HomeFolder()); },
                                           [this](std::vector<std::string> names) {
                                               if (walk_.Start(std::move(names))) Reach();
                                           });
    gtk_widget_grab_focus(tree_);
}

FolderBrowser::~FolderBrowser()
{
    // The browser is done with its widgets: nothing they report reaches it
    // from now on.
    g_signal_handlers_disconnect_by_data(dialog_, this);
    if (!gone_) {
        Forget();
        folders_.DestroyInParts(dialog_, GTK_TREE_VIEW(tree_));
    }
    g_object_unref(dialog_);
    gtk_tree_row_reference_free(reached_);
    gtk_tree_row_reference_free(newFolder_);
    gtk_tree_row_reference_free(makeWhenListed_);
    gtk_tree_row_reference_free(namingIn_);
    if (editor_) g_object_unref(editor_);
}

void FolderBrowser::Forget()
{
    gone_ = true;
    for (FolderQuestions* questions : {&walking_, &onTheWay_, &freeName_, &making_}) questions->Forget();
    offer_.Forget();
    if (filler_) g_source_remove(filler_);
    filler_ = 0;
    if (searcher_) g_source_remove(searcher_);
    searcher_ = 0;
    // The listings running end; the rows read and not yet in go at once.
    folders_.StopListings();
    if (reedit_) g_source_remove(reedit_);
    reedit_ = 0;
    if (accept_) g_source_remove(accept_);
    accept_ = 0;
    for (gpointer widget : {gpointer(tree_),
                            gpointer(gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(tree_))),
                            gpointer(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_))),
                            gpointer(field_),
                            gpointer(names_),
                            gpointer(make_)})
        g_signal_handlers_disconnect_by_data(widget, this);
    if (editor_) g_signal_handlers_disconnect_by_data(editor_, this);
}

bool FolderBrowser::SelectedRow(GtkTreeIter* row) const
{
    return gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree_)), nullptr, row);
}

void FolderBrowser::List(GtkTreeIter* row) { folders_.Tree().List(folders_.NodeAt(row)); }

void FolderBrowser::FillLater()
{
    if (filler_ || !folders_.Tree().HasRowsWaiting() || newFolder_ || gone_) return;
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
    if (newFolder_) return false;
    constexpr gint64 kBudget = 8000;  // µs of one call
    const gint64 until = g_get_monotonic_time() + kBudget;
    FolderTree& tree = folders_.Tree();
    // Where the cursor is on a placeholder, it goes back to its folder once
    // the folder is read, rather than to whatever row the tree moves it to
    // as the placeholder goes.
    FolderTree::Node waiting = FolderTree::kNoNode;
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    GtkTreeIter at;
    if (cursor && gtk_tree_model_get_iter(folders_.Model(), &at, cursor) &&
        folders_.State(&at) == RowState::Placeholder)
        waiting = tree.Parent(folders_.NodeAt(&at));
    if (cursor) gtk_tree_path_free(cursor);
    std::vector<FolderTree::Node> filled;
    {
        // Rows going in move nothing: where the cursor's placeholder goes,
        // the tree moves the cursor, and where it goes is decided below.
        Acting acting(acting_);
        Acting quiet(quiet_);
        tree.Fill([until] { return g_get_monotonic_time() > until; },
                  [&filled](FolderTree::Node node) { filled.push_back(node); });
    }
    for (FolderTree::Node node : filled) {
        GtkTreeIter row;
        if (!folders_.RowAt(node, &row)) continue;
        if (node == waiting) {
            // Its folder takes the cursor; the field follows it only where
            // the user has done nothing since the cursor went onto the
            // placeholder, else it keeps what the user typed.
            Acting acting(acting_);
            if (offer_.PlaceholderListed() == FolderOffer::Landing::BackToFolder) {
                Select(&row);
            } else {
                Acting quiet(quiet_);
                Select(&row);
            }
        }
        Filled();
    }
    return tree.HasRowsWaiting() && !newFolder_;
}

void FolderBrowser::Filled()
{
    Reach();
    GtkTreeIter waiting;
    if (folders_.RowOf(makeWhenListed_, &waiting) && folders_.State(&waiting) == RowState::Listed) MakeNewFolder();
}

bool FolderBrowser::ExpandAll()
{
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    if (!cursor) return FALSE;
    gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), cursor, FALSE);
    gtk_tree_path_free(cursor);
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
    char letter[8] = {};
    g_unichar_to_utf8(typed, letter);
    FolderTree::Node folder = FolderTree::kNoNode;
    std::size_t from = 0;
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    GtkTreeIter at;
    if (cursor && gtk_tree_model_get_iter(folders_.Model(), &at, cursor)) {
        const FolderTree::Node node = folders_.NodeAt(&at);
        folder = folders_.Tree().Parent(node);
        from = folders_.Tree().Position(node);
    }
    if (cursor) gtk_tree_path_free(cursor);
    ahead_.Typed(letter, g_get_monotonic_time(), folder, from);
    searchActs_ = offer_.Acts();
    if (SearchOn() && !searcher_)
        searcher_ = g_idle_add(
            +[](gpointer data) -> gboolean {
                auto* browser = static_cast<FolderBrowser*>(data);
                if (browser->SearchOn()) return G_SOURCE_CONTINUE;
                browser->searcher_ = 0;
                return G_SOURCE_REMOVE;
            },
            this);
    return TRUE;
}

bool FolderBrowser::SearchOn()
{
    constexpr gint64 kBudget = 4000;  // µs of one call
    const gint64 until = g_get_monotonic_time() + kBudget;
    // The user went elsewhere meanwhile: the search moves nothing.
    if (offer_.ActedSince(searchActs_)) ahead_.Stop();
    const FolderTree::Node found = ahead_.SearchOn(folders_.Tree(), [until] { return g_get_monotonic_time() > until; });
    GtkTreeIter row;
    if (found != FolderTree::kNoNode && folders_.RowAt(found, &row)) Select(&row);
    return ahead_.Searching();
}

void FolderBrowser::Reach()
{
    GtkTreeIter row;
    if (!folders_.RowOf(reached_, &row)) return;
    Acting acting(acting_);
    for (;;) {
        const FolderWalk::Step step = walk_.Next(folders_.Tree(), folders_.NodeAt(&row));
        switch (step.kind) {
        case FolderWalk::Step::Kind::Done:
            return;
        case FolderWalk::Step::Kind::List: {
            GtkTreePath* open = folders_.PlaceOf(&row);
            gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), open, FALSE);
            gtk_tree_path_free(open);
            List(&row);
            return;
        }
        case FolderWalk::Step::Kind::Ask:
            // A hidden folder on the way: asked off the window's thread.
            onTheWay_.Ask<bool>([path = step.path] { return IsDirectory(path); },
                                [this, path = step.path](bool folder) {
                                    if (walk_.Answered(path, folder)) Reach();
                                });
            return;
        case FolderWalk::Step::Kind::Enter: {
            GtkTreePath* open = folders_.PlaceOf(&row);
            gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), open, FALSE);
            gtk_tree_path_free(open);
            if (!folders_.RowAt(step.node, &row)) return;
            gtk_tree_row_reference_free(reached_);
            reached_ = folders_.ReferenceTo(&row);
            Select(&row);
            break;
        }
        }
    }
}

void FolderBrowser::Select(GtkTreeIter* row)
{
    GtkTreePath* path = folders_.PlaceOf(row);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree_), path, nullptr, FALSE);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(tree_), path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
}

int FolderBrowser::WidenFor(GtkTreePath* path)
{
    // A tree not yet realized has no cells to measure: the selected row is
    // widened for once it is (WidenForCursor).
    if (!gtk_widget_get_realized(tree_)) return -1;
    // Where the row's name begins, past its indentation, in the tree's
    // coordinates; the column reaches some names' width beyond it.
    GdkRectangle cell{};
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(tree_), path, column_, &cell);
    int x = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_tree_coords(GTK_TREE_VIEW(tree_), cell.x, cell.y, &x, &y);
    const int needed = x + kNameRoom * em_;
    if (gtk_tree_view_column_get_fixed_width(column_) < needed) gtk_tree_view_column_set_fixed_width(column_, needed);
    return x;
}

void FolderBrowser::WidenForCursor()
{
    GtkTreePath* cursor = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(tree_), &cursor, nullptr);
    if (!cursor) return;
    revealAt_ = WidenFor(cursor);
    gtk_tree_path_free(cursor);
    Reveal();
}

void FolderBrowser::Reveal()
{
    if (revealAt_ < 0) return;
    GtkAdjustment* across = gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(tree_));
    const double page = gtk_adjustment_get_page_size(across);
    const double shown = gtk_adjustment_get_value(across);
    // A name already in sight stays where it is.
    if (page > 0 && revealAt_ >= shown && revealAt_ + kNameRoom / 2 * em_ <= shown + page) {
        revealAt_ = -1;
        return;
    }
    // Else it goes to the left of the view, a little in, once the column
    // is wide enough for it (the adjustment says when it has grown).
    const double wanted = std::max(0, revealAt_ - 2 * em_);
    if (page <= 0 || gtk_adjustment_get_upper(across) - page < wanted) return;
    gtk_adjustment_set_value(across, wanted);
    revealAt_ = -1;
}

void FolderBrowser::UserActed()
{
    walk_.Stop();
    Noticed();
}

void FolderBrowser::Noticed()
{
    offer_.Acted();
    DropWaitingMake();
}

void FolderBrowser::DropWaitingMake()
{
    if (!makeWhenListed_) return;
    gtk_tree_row_reference_free(makeWhenListed_);
    makeWhenListed_ = nullptr;
    ShowOffer();
}

std::string FolderBrowser::Selected() const
{
    GtkTreeIter row;
    if (!SelectedRow(&row)) return "";
    const RowState state = folders_.State(&row);
    return state == RowState::Placeholder || state == RowState::NewFolder ? "" : folders_.PathOf(&row);
}

std::string FolderBrowser::CursorsFolder() const
{
    GtkTreeIter row, parent;
    if (!SelectedRow(&row)) return "";
    const RowState state = folders_.State(&row);
    if (state == RowState::Placeholder || state == RowState::NewFolder)
        return folders_.Parent(&row, &parent) ? folders_.PathOf(&parent) : "";
    return folders_.PathOf(&row);
}

FolderOffer::Shown FolderBrowser::Shown() const
{
    // The field as it stands: the selection's path, or what was typed over
    // it; emptied, it is refused as "Save in" refuses it. A row that is no
    // folder is never offered, but a name typed over it is taken in its
    // folder.
    return {shown_, gtk_entry_get_text(GTK_ENTRY(field_)), Selected(), CursorsFolder()};
}

FolderOffer::Checked FolderBrowser::Check(const FolderOffer::Shown& shown, LANGID language,
                                          const std::shared_ptr<const Refusal>& refusal)
{
    // (Here, too, the home folder: it may come from the user database.)
    TypedFolder typed = ReadTypedFolder(shown.field, shown.text, shown.under, HomeFolder(), language);
    if (!typed.refusal.empty()) return {std::nullopt, std::move(typed.refusal)};
    std::string why = (*refusal)(typed.folder);
    return {std::move(typed.folder), std::move(why)};
}

void FolderBrowser::ShowOffer()
{
    // While a new folder is named, OK makes it and takes it.
    if (naming_.Active()) {
        gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, TRUE);
        return;
    }
    gtk_dialog_set_response_sensitive(GTK_DIALOG(dialog_), GTK_RESPONSE_ACCEPT, offer_.OffersOk());
    // A Make New Folder that waits goes on saying so.
    if (makeWhenListed_) Say(LoadToolString(IDS_NEW_FOLDER_WAITS, language_));
    else if (offer_.Current() == FolderOffer::State::Checking || offer_.Current() == FolderOffer::State::Making)
        Say(LoadToolString(IDS_CHECKING, language_));
    else Say(offer_.Why());
}

void FolderBrowser::Say(const std::string& why)
{
    gtk_label_set_text(GTK_LABEL(why_), why.c_str());
    gtk_widget_set_visible(why_, !why.empty());
    gtk_widget_set_visible(whyArea_, !why.empty());
}

void FolderBrowser::FollowSelection()
{
    // The field goes on showing the folder that a new folder is named in.
    GtkTreeIter row;
    if (SelectedRow(&row) && folders_.State(&row) == RowState::NewFolder) {
        ShowOffer();
        return;
    }
    following_ = true;
    gtk_entry_set_text(GTK_ENTRY(field_), shown_.Show(Selected()).c_str());
    following_ = false;
    offer_.Followed(Shown(), SelectedRow(&row) && folders_.State(&row) == RowState::Placeholder);
}

void FolderBrowser::MakeNewFolder()
{
    walk_.End();
    gtk_tree_row_reference_free(makeWhenListed_);
    makeWhenListed_ = nullptr;
    GtkTreeIter parent;
    if (naming_.Active() || !SelectedRow(&parent)) return;
    const RowState state = folders_.State(&parent);
    if (state == RowState::Placeholder || state == RowState::NewFolder) return;
    GtkTreePath* path = folders_.PlaceOf(&parent);
    // The new folder goes among the parent's folders once they are listed;
    // meanwhile the parent shows that it is being read, and the browser says
    // that the new folder waits for it.
    if (state != RowState::Listed) {
        {
            Acting acting(acting_);
            gtk_tree_view_expand_row(GTK_TREE_VIEW(tree_), path, FALSE);
            List(&parent);
        }
        gtk_tree_path_free(path);
        makeWhenListed_ = folders_.ReferenceTo(&parent);
        ShowOffer();
        return;
    }
    gtk_tree_path_free(path);
    Do(naming_.MakeNewFolder());
}

void FolderBrowser::StartNaming()
{
    GtkTreeIter parent;
    if (!SelectedRow(&parent)) {
        Do(naming_.Cancel());
        return;
    }
    Say("");
    ShowOffer();
    // The first free name is found off the window's thread; the new
    // folder's row goes in with it, unless the naming has ended meanwhile.
    // Where the user has gone elsewhere meanwhile, the naming ends: the row
    // would take the cursor from where the user put it.
    gtk_tree_row_reference_free(namingIn_);
    namingIn_ = folders_.ReferenceTo(&parent);
    const unsigned asked = ++namingAsked_;
    freeName_.Ask<std::string>(
        [folder = folders_.PathOf(&parent), name = std::string(LoadToolString(IDS_NEW_FOLDER, language_))] {
            return FreeFolderName(folder, name);
        },
        [this, asked, acts = offer_.Acts()](std::string name) {
            GtkTreeIter in, row;
            if (asked != namingAsked_ || naming_.Current() != FolderNaming::State::Naming || newFolder_) return;
            if (offer_.ActedSince(acts) || !folders_.RowOf(namingIn_, &in)) {
                Do(naming_.Cancel());
                return;
            }
            folders_.AddNewFolder(&in, DisplayFileName(name), &row);
            newFolder_ = folders_.ReferenceTo(&row);
            EditNewFolder();
        });
}

void FolderBrowser::Do(NamingAction action)
{
    switch (action) {
    case NamingAction::None:
        return;
    case NamingAction::Edit:
        // A naming that starts has no row yet; a refused name is named again.
        if (newFolder_) EditAgain();
        else StartNaming();
        return;
    case NamingAction::Make:
        NameNewFolder();
        return;
    case NamingAction::Keep: {
        // The editor goes with the focus; the name typed so far stays in
        // its row, and a new editor takes it up, to be typed on once the
        // window has the focus again.
        GtkTreeIter row;
        if (folders_.RowOf(newFolder_, &row)) folders_.SetName(&row, NameTyped());
        EditAgain();
        return;
    }
    case NamingAction::Drop:
        DropNewFolder();
        return;
    case NamingAction::Select:
    case NamingAction::Choose:
        // Handled where the folder is made.
        return;
    }
}

std::string FolderBrowser::NameTyped() const
{
    if (editor_) return gtk_entry_get_text(GTK_ENTRY(editor_));
    GtkTreeIter row;
    return folders_.RowOf(newFolder_, &row) ? folders_.NameOf(&row) : "";
}

void FolderBrowser::EditNewFolder()
{
    GtkTreeIter row;
    if (!folders_.RowOf(newFolder_, &row)) return;
    GtkTreePath* path = folders_.PlaceOf(&row);
    Acting acting(acting_);
    gtk_tree_view_expand_to_path(GTK_TREE_VIEW(tree_), path);
    // Its name is typed in place, all of it selected.
    g_object_set(names_, "editable", TRUE, nullptr);
    gtk_widget_grab_focus(tree_);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree_), path, column_, TRUE);
    gtk_tree_path_free(path);
}

void FolderBrowser::EditAgain()
{
    // From the loop: the editor that this one replaces, still going, goes
    // without naming.
    if (!reedit_)
        reedit_ = g_idle_add(
            +[](gpointer data) -> gboolean {
                auto* browser = static_cast<FolderBrowser*>(data);
                browser->EditNewFolder();
                browser->reedit_ = 0;
                return G_SOURCE_REMOVE;
            },
            this);
}

void FolderBrowser::NameNewFolder()
{
    const std::string text = NameTyped();
    GtkTreeIter row, parent;
    if (!folders_.RowOf(newFolder_, &row) || !folders_.Parent(&row, &parent)) {
        Do(naming_.Cancel());
        return;
    }
    // The name stays in its row while it is checked and the folder made,
    // off the window's thread; the answer ends the naming unless the user
    // ended it meanwhile.
    folders_.SetName(&row, text);
    const unsigned asked = ++namingAsked_;
    struct Making {
        std::string why, name;
    };
    making_.Ask<Making>(
        [text, folder = folders_.PathOf(&parent), language = language_, refusal = refusal_] {
            Making making;
            making.why = MakeNamedFolder(text, folder, FileNameFromDisplay, making.name, language, *refusal);
            return making;
        },
        [this, asked](Making making) {
            if (asked == namingAsked_ && naming_.Current() == FolderNaming::State::Making)
                Named(making.why, making.name);
        });
}

void FolderBrowser::Named(const std::string& why, const std::string& name)
{
    GtkTreeIter row, parent;
    if (!folders_.RowOf(newFolder_, &row) || !folders_.Parent(&row, &parent)) {
        Do(naming_.Cancel());
        return;
    }
    if (!why.empty()) {
        // The name stays, for the user to mend, with the reason.
        Say(why);
        Do(naming_.Refused());
        return;
    }
    const NamingAction made = naming_.Made();
    g_object_set(names_, "editable", FALSE, nullptr);
    gtk_tree_row_reference_free(newFolder_);
    newFolder_ = nullptr;
    // The folder made goes in before its stand-in goes, so that its parent,
    // left without a row for a moment, would not close.
    GtkTreeIter added;
    folders_.AddFolder(&parent, name, DisplayFileName(name), &added);
    {
        Acting acting(acting_);
        folders_.Remove(&row);
    }
    Select(&added);
    FillLater();
    // Made by OK: the folder, selected, is chosen once its check (which the
    // selection asked) takes it, unless the user does something else first.
    if (made == NamingAction::Choose) offer_.Ok();
}

void FolderBrowser::EditingCanceled()
{
    // Only an editor that went while the name is typed ends the naming: not
    // one that the browser replaces, nor one that goes with the naming.
    if (naming_.Current() != FolderNaming::State::Naming || reedit_) return;
    // The focus went to another window: the name stays being typed. Else it
    // moved within the window, by a click elsewhere (OK, Cancel and Make New
    // Folder do not take it), which makes the folder.
    const bool focused = gtk_window_is_active(GTK_WINDOW(dialog_)) &&
                         gtk_window_has_toplevel_focus(GTK_WINDOW(dialog_)) && gtk_widget_get_mapped(dialog_);
    Do(focused ? naming_.ClickElsewhere() : naming_.FocusLeft());
}

void FolderBrowser::DropNewFolder()
{
    g_object_set(names_, "editable", FALSE, nullptr);
    if (!newFolder_) return;
    GtkTreeIter row, parent;
    const bool found = folders_.RowOf(newFolder_, &row);
    gtk_tree_row_reference_free(newFolder_);
    newFolder_ = nullptr;
    if (found) {
        // The folder it was to go into is selected again (the model's rows
        // stay valid while others are removed).
        const bool inFolder = folders_.Parent(&row, &parent);
        Acting acting(acting_);
        folders_.Remove(&row);
        if (inFolder) Select(&parent);
    }
    FollowSelection();
    FillLater();
}

void FolderBrowser::Accept(const std::string& chosen)
{
    chosen_ = chosen;
    // Answered from the loop, outside whatever signal made the folder.
    if (!accept_)
        accept_ = g_idle_add(
            +[](gpointer data) -> gboolean {
                auto* browser = static_cast<FolderBrowser*>(data);
                browser->accept_ = 0;
                gtk_dialog_response(GTK_DIALOG(browser->dialog_), GTK_RESPONSE_ACCEPT);
                return G_SOURCE_REMOVE;
            },
            this);
}

void FolderBrowser::Answered(GtkDialog* dialog, int response, gpointer data)
{
    auto* browser = static_cast<FolderBrowser*>(data);
    if (response != GTK_RESPONSE_ACCEPT) {
        // Cancel, Esc and the window closed make nothing.
        browser->chosen_.reset();
        browser->Do(response == GTK_RESPONSE_DELETE_EVENT ? browser->naming_.Close() : browser->naming_.Cancel());
        return;
    }
    // OK while a new folder is named makes it, checked as OK checks a
    // folder, and then chooses it; where it cannot be made, the browser
    // stays, saying why.
    if (browser->naming_.Active()) {
        g_signal_stop_emission_by_name(dialog, "response");
        browser->Do(browser->naming_.Ok());
        return;
    }
    // What OK took as its check answered (a folder that OK made) is taken
    // as it is.
    if (browser->chosen_) return;
    // What is shown is taken as it was checked. OK while it is checked
    // takes it once the answer comes, where it can; the walk to the first
    // folder moves nothing from now on.
    browser->walk_.Stop();
    const FolderOffer::OkAnswer ok = browser->offer_.Ok();
    if (ok.kind == FolderOffer::OkAnswer::Kind::Take) {
        browser->chosen_ = ok.folder;
        return;
    }
    g_signal_stop_emission_by_name(dialog, "response");
    // Enter answers OK also while OK is grey: the browser stays, saying why.
    if (ok.kind == FolderOffer::OkAnswer::Kind::Refuse) browser->Say(ok.why);
}

std::optional<std::string> FolderBrowser::Run()
{
    chosen_.reset();
    if (gtk_dialog_run(GTK_DIALOG(dialog_)) != GTK_RESPONSE_ACCEPT) return std::nullopt;
    return chosen_;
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
    // Where the window went with its owner, its rows went with it: their
    // memory goes back now (otherwise FolderRows gives it back once the rows
    // are handed back).
    malloc_trim(0);
    if (!taken) return false;
    chosen = *taken;
    return true;
}

}  // namespace TravaneTool::GtkViews
