// Step 1's folder browser on a virtual display, driven by the keyboard and
// the mouse as a user drives it: Esc leaves it at once, also while a folder
// of 100,000 folders goes in; a typed folder whose path is too long is
// refused with the reason until it is mended; what is typed means what it
// means in "Save in", and OK takes only what Next takes; a new folder is
// named until the user ends the naming, a refused name left for mending with
// its reason; a Make New Folder that waits for a listing, and the walk to the
// starting folder, give way to what the user does; and a folder that changes
// while it is read slowly, or a listing that never ends, leaves the browser
// answering and the wizard running.
#include <gtk/gtk.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FolderReading.h"
#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "GtkWizardOnScreen.h"
#include "TestSupport.h"
#include "TypedFolderForms.h"
#include "WizardFakes.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TravaneToolTest;
namespace fs = std::filesystem;

namespace {

// GTK's complaints of a call it refuses (a critical) fail the browser's
// cases: such a call does nothing, and what it was for silently goes undone.
class CriticalsFail : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        if (std::string(test.test_suite_name()) != "GtkBrowser") return;
        handler_ = g_log_set_handler(
            "Gtk",
            GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
            +[](const char* domain, GLogLevelFlags, const char* message, gpointer) {
                ADD_FAILURE() << domain << "-CRITICAL: " << message;
            },
            nullptr);
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        if (handler_) g_log_remove_handler("Gtk", handler_);
        handler_ = 0;
    }
    guint handler_ = 0;
};
[[maybe_unused]] const bool criticalsFail = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CriticalsFail);
    return true;
}();

// Counts the browser's answers from now on.
int* CountAnswers(GtkWidget* browser)
{
    auto* answers = new int(0);
    g_signal_connect_data(
        browser,
        "response",
        G_CALLBACK(+[](GtkDialog*, int, gpointer count) { ++*static_cast<int*>(count); }),
        answers,
        +[](gpointer count, GClosure*) { delete static_cast<int*>(count); },
        G_CONNECT_AFTER);
    return answers;
}

// The field in which a new folder's name is typed, where it has the focus;
// nullptr where none is.
GtkEntry* NameEditor(GtkWidget* browser)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(browser));
    return focus && GTK_IS_ENTRY(focus) && gtk_widget_get_ancestor(focus, GTK_TYPE_TREE_VIEW) ? GTK_ENTRY(focus)
                                                                                              : nullptr;
}

// The deepest visible window under x, y of window (in its coordinates), and
// x, y in that window's.
GdkWindow* WindowAt(GdkWindow* window, int& x, int& y)
{
    for (GList* child = gdk_window_peek_children(window); child; child = child->next) {
        GdkWindow* under = GDK_WINDOW(child->data);
        int left = 0, top = 0;
        gdk_window_get_position(under, &left, &top);
        if (!gdk_window_is_visible(under) || x < left || y < top || x >= left + gdk_window_get_width(under) ||
            y >= top + gdk_window_get_height(under))
            continue;
        x -= left;
        y -= top;
        return WindowAt(under, x, y);
    }
    return window;
}

// A click of the mouse's first button in the middle of widget, as the
// pointer would send it to the window under it: the widget under the
// pointer takes it, and the focus moves as a click moves it. It is aimed at
// the window as the screen shows it: a layout still pending is made first.
// A widget shown since the last frame (the browser's reason, say) has its
// window mapped at once but placed only at the next frame's layout; till
// then it may lie over the widget aimed at, and the click would go to it.
void ClickWithMouse(GtkWidget* widget)
{
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    gtk_container_check_resize(GTK_CONTAINER(toplevel));
    GtkAllocation box{};
    gtk_widget_get_allocation(widget, &box);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, toplevel, box.width / 2, box.height / 2, &x, &y);
    GdkWindow* window = WindowAt(gtk_widget_get_window(toplevel), x, y);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(widget)));
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->button.window = GDK_WINDOW(g_object_ref(window));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = x;
        event->button.y = y;
        event->button.button = 1;
        event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
        gdk_event_set_device(event, pointer);
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
}

// A click of the mouse's first button on the expander of the row at path in
// tree, with the keys of modifiers held, the pointer moved there first as
// the user moves it.
void ClickExpander(GtkTreeView* tree, GtkTreePath* path, GdkModifierType modifiers)
{
    // The expander is the last of the steps of indentation before the
    // row's cell, one for each level of the row's depth.
    GdkRectangle cell{}, background{};
    gtk_tree_view_get_cell_area(tree, path, gtk_tree_view_get_column(tree, 0), &cell);
    gtk_tree_view_get_background_area(tree, path, gtk_tree_view_get_column(tree, 0), &background);
    const int step = (cell.x - background.x) / gtk_tree_path_get_depth(path);
    const double x = cell.x - step / 2.0, y = cell.y + cell.height / 2.0;
    GdkWindow* window = gtk_tree_view_get_bin_window(tree);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(tree))));
    GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
    motion->motion.window = GDK_WINDOW(g_object_ref(window));
    motion->motion.send_event = TRUE;
    motion->motion.time = GDK_CURRENT_TIME;
    motion->motion.x = x;
    motion->motion.y = y;
    motion->motion.state = modifiers;
    gdk_event_set_device(motion, pointer);
    gtk_main_do_event(motion);
    gdk_event_free(motion);
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->button.window = GDK_WINDOW(g_object_ref(window));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = x;
        event->button.y = y;
        event->button.button = 1;
        event->button.state = type == GDK_BUTTON_RELEASE ? GdkModifierType(modifiers | GDK_BUTTON1_MASK) : modifiers;
        gdk_event_set_device(event, pointer);
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
}

// The row of the folder at path in the browser's tree; false where none is.
bool RowOf(GtkWidget* browser, const std::string& path, GtkTreeIter* row)
{
    struct Search {
        std::string path;
        GtkTreeIter* row;
        bool found;
    } search{path, row, false};
    gtk_tree_model_foreach(
        gtk_tree_view_get_model(BrowserTree(browser)),
        +[](GtkTreeModel* model, GtkTreePath*, GtkTreeIter* iter, gpointer data) -> gboolean {
            auto* search = static_cast<Search*>(data);
            char* path = nullptr;
            gtk_tree_model_get(model, iter, kFolderPathColumn, &path, -1);
            search->found = path && search->path == path;
            g_free(path);
            if (search->found) *search->row = *iter;
            return search->found;
        },
        &search);
    return search.found;
}

// The names shown under the folder at path, in order.
std::vector<std::string> ShownUnder(GtkWidget* browser, const std::string& path)
{
    GtkTreeModel* model = gtk_tree_view_get_model(BrowserTree(browser));
    std::vector<std::string> names;
    GtkTreeIter row, child;
    if (!RowOf(browser, path, &row)) return names;
    for (bool more = gtk_tree_model_iter_children(model, &child, &row); more;
         more = gtk_tree_model_iter_next(model, &child)) {
        char* name = nullptr;
        gtk_tree_model_get(model, &child, kFolderNameColumn, &name, -1);
        names.push_back(name ? name : "");
        g_free(name);
    }
    return names;
}

// Puts the tree's cursor, and so the selection, on the folder at path, as the
// arrows do.
void SelectFolder(GtkWidget* browser, const std::string& path)
{
    GtkTreeIter row;
    if (!RowOf(browser, path, &row)) return;
    GtkTreePath* at = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
    gtk_tree_view_set_cursor(BrowserTree(browser), at, nullptr, FALSE);
    gtk_tree_path_free(at);
}

// Alt and Make New Folder's letter, N, as the user makes a folder by the
// keyboard; a click where the button has no letter, the fault said.
void MakeNewFolderByItsLetter(GtkWidget* browser)
{
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(MakeNewFolderButton(browser)));
    const guint key = gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(GTK_LABEL(label)));
    EXPECT_EQ(key, GDK_KEY_n) << "Make New Folder has no letter";
    if (key == GDK_KEY_n) PressKey(browser, key, GDK_MOD1_MASK);
    else gtk_button_clicked(GTK_BUTTON(MakeNewFolderButton(browser)));
}

// Alt and OK's letter, O, which leaves the focus where it is.
void OkByItsLetter(GtkWidget* browser)
{
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(BrowserButton(browser, GTK_RESPONSE_ACCEPT)));
    const guint key = gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(GTK_LABEL(label)));
    EXPECT_EQ(key, GDK_KEY_o) << "OK has no letter";
    if (key == GDK_KEY_o) PressKey(browser, key, GDK_MOD1_MASK);
    else gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_ACCEPT);
}

// The window's focus going to another window (in) or coming back, as the
// window manager tells it.
void WindowFocus(GtkWidget* window, bool in)
{
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    event->focus_change.send_event = TRUE;
    event->focus_change.in = in;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gtk_widget_get_display(window))));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

const std::string kReading = "Reading\u2026";
const std::string kNewFolderWaits = "The new folder will be made once this folder has been read.";
const std::string kNameTaken = "This folder already holds a file or folder of that name. Type another name.";
const std::string kNameWithSlash = "A folder's name cannot contain \"/\". Type another name.";
const std::string kTooLong = "The path of this folder is too long: a folder path may have at most 200 "
                             "characters.\nChoose a folder with a shorter path.";
const std::string kReplaceable = "The export cannot begin: another user could replace or change\n";

// The step that waits for step 1 and types folder into its "Save in" field.
void AtStepOne(Driver& driver, ThreeTrackWizard& wizard, const std::string& folder)
{
    driver.Add("step 1", [&wizard, folder] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        gtk_entry_set_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER)), folder.c_str());
        return true;
    });
}

// Steps that click Browse and wait for the browser, showing the folder that
// step 1 names.
void OpenBrowser(Driver& driver, ThreeTrackWizard& wizard, GtkWidget*& browser, const std::string& why)
{
    driver.Add("Browse, " + why, [&] {
        Click(wizard.view.PageControl(0, IDC_BROWSE));
        return true;
    });
    driver.Add("the browser, " + why, [&] {
        browser = Browser();
        return browser && gtk_widget_get_mapped(browser);
    });
}

// The step that waits for the browser to select folder, and opens it.
void OpenStartFolder(Driver& driver, GtkWidget*& browser, const std::string& folder)
{
    driver.Add("the start folder opened", [&browser, folder] {
        if (Selected(browser) != folder) return false;
        OpenSelected(browser);
        return true;
    });
}

// The step that waits for the browser to be gone and finds folder in step 1's
// field.
void ShownInStepOne(Driver& driver, ThreeTrackWizard& wizard, const std::string& name, const std::string& folder)
{
    driver.Add(name, [&wizard, folder] {
        if (Browser()) return false;
        EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER))), folder);
        return true;
    });
}

// Runs the wizard through driver's steps and a last one, which waits for the
// browser to be gone and ends the wizard; then folders are read as usual
// again, and every step should have been taken.
void RunToTheEnd(Driver& driver, ThreeTrackWizard& wizard)
{
    driver.Add("the end", [&] {
        if (Browser()) return false;
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    Reading().AsUsual();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
}

// One Esc leaves the browser as Cancel does, from its tree of folders and
// from its field with a folder typed; step 1's folder stays as it was. The
// browser opens at that folder, selected, with its title.
TEST(GtkBrowser, OneEscapeLeavesIt)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    fs::create_directories(start + "/inner");
    GtkWidget* browser = nullptr;
    int* answers = nullptr;

    Driver driver;
    AtStepOne(driver, wizard, start);
    for (const bool typed : {false, true}) {
        const std::string where = typed ? "from the field" : "from the tree";
        OpenBrowser(driver, wizard, browser, where);
        driver.Add("Esc, " + where, [&, typed, where] {
            if (Selected(browser) != start || Checking(browser)) return false;
            EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(browser)), "Select a folder");
            EXPECT_STREQ(gtk_entry_get_text(BrowserField(browser)), start.c_str());
            EXPECT_TRUE(OffersOk(browser));
            answers = CountAnswers(browser);
            if (typed) {
                gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
                TypeFolder(browser, "inner");
            }
            EXPECT_EQ(gtk_widget_has_focus(
                          GTK_WIDGET(typed ? GTK_WIDGET(BrowserField(browser)) : GTK_WIDGET(BrowserTree(browser)))),
                      TRUE);
            PressKey(browser, GDK_KEY_Escape);
            Settle();
            EXPECT_EQ(*answers, 1) << "Esc " << where << " did not leave the browser";
            if (*answers == 0) gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
            return true;
        });
        ShownInStepOne(driver, wizard, "the browser gone, " + where, start);
    }
    RunToTheEnd(driver, wizard);
}

// A folder typed into the browser's field with a path longer than the folder
// field takes (200 characters) is refused as it is typed: OK turns grey, the
// browser says why, and Enter leaves it open. Mended to a short one, typed
// as a name under the selected folder, OK is offered again and Enter takes
// it: step 1 shows it.
TEST(GtkBrowser, ATypedFolderTooLongIsRefusedWithTheReasonUntilMended)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    std::string deep = wizard.dir / "deep";
    while (deep.size() <= 200) deep += "/" + std::string(40, 'd');
    const std::string start = wizard.dir / "start";
    fs::create_directories(deep);
    fs::create_directories(start);
    const std::string& tooLong = kTooLong;
    GtkWidget* browser = nullptr;
    int* answers = nullptr;

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "for a typed folder");
    driver.Add("the long folder typed, and Enter", [&] {
        if (Selected(browser) != start) return false;
        answers = CountAnswers(browser);
        gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
        TypeFolder(browser, deep);
        EXPECT_FALSE(OffersOk(browser)) << "OK is offered for a path that is too long";
        return true;
    });
    driver.Add("refused as typed, and Enter", [&] {
        if (Checking(browser)) return false;
        EXPECT_FALSE(OffersOk(browser)) << "OK is offered for a path that is too long";
        EXPECT_EQ(Why(browser), tooLong);
        PressKey(browser, GDK_KEY_Return);
        return true;
    });
    driver.Add("refused, with the reason; then mended", [&] {
        Settle();
        EXPECT_TRUE(Browser()) << "the browser took the long path";
        if (!Browser()) return true;
        EXPECT_EQ(*answers, 0);
        EXPECT_EQ(Why(browser), tooLong);
        TypeFolder(browser, "new");
        return true;
    });
    driver.Add("the mended folder offered", [&] {
        if (Checking(browser)) return false;
        EXPECT_TRUE(OffersOk(browser)) << "the short folder is not offered";
        EXPECT_EQ(Why(browser), "");
        if (OffersOk(browser)) PressKey(browser, GDK_KEY_Return);
        else gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
        return true;
    });
    ShownInStepOne(driver, wizard, "the short one taken", start + "/new");
    RunToTheEnd(driver, wizard);
}

// Each form of the table, typed into the browser's field over the folder it
// opened at (a letter typed and taken back first, so that the text is the
// user's), means what it means in "Save in": OK is offered only where Next
// takes the folder, and Enter takes it into step 1, where Next then exports
// into it; where Next would not take it, OK is grey, the browser says why in
// Next's words, and Enter leaves it open. Each form in a wizard of its own.
TEST(GtkBrowser, TypedFormsMeanWhatTheyMeanInSaveIn)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    TestSupport::TempDir root;
    const std::string d = root.Path(), home = root / "home", shown = root / "caf\xE9";
    MakeTypedFormsFolders(d, home);
    // "~" is the home folder that the environment names.
    struct HomeIn {
        const char* before = std::getenv("HOME");
        std::string saved = before ? before : "";
        explicit HomeIn(const std::string& home) { setenv("HOME", home.c_str(), 1); }
        ~HomeIn()
        {
            if (before) setenv("HOME", saved.c_str(), 1);
            else unsetenv("HOME");
        }
    } homeIn(home);

    for (const TypedForm& form : kTypedForms) {
        SCOPED_TRACE(form.name);
        const std::string typed = Fill(form.typed, d, home);
        const bool taken = form.meaning == TypedMeaning::Taken;
        const std::string refusal = taken ? "" : Fill(form.refusal, d, home, typed);
        ThreeTrackWizard wizard;
        wizard.services.documentsFolder = [shown] { return shown; };
        std::vector<std::string> exports;
        wizard.services.runExport = [&exports](const std::string& saveIn, bool, bool) {
            PrivateFolder folder;
            ExportRun run = TravaneToolTest::MakeExportFolder(saveIn, folder);
            if (!run.folderFailed) exports.push_back(run.exportFolder);
            run.trackCount = 3;
            return run;
        };
        GtkWidget* browser = nullptr;

        Driver driver;
        driver.Add("step 1", [&] { return wizard.Shown(0, ID_WIZNEXT); });
        OpenBrowser(driver, wizard, browser, "at the folder shown");
        driver.Add("the form typed", [&] {
            if (Selected(browser) != shown) return false;
            gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
            TypeFolder(browser, typed + "x");
            TypeFolder(browser, typed);
            return true;
        });
        driver.Add("the form checked", [&] {
            if (Checking(browser)) return false;
            EXPECT_EQ(OffersOk(browser), taken);
            EXPECT_EQ(Why(browser), refusal);
            return true;
        });
        driver.Add("Enter", [&] {
            const int* answers = CountAnswers(browser);
            PressKey(browser, GDK_KEY_Return);
            Settle();
            if (!taken) {
                EXPECT_EQ(*answers, 0) << "the browser took a folder that Next refuses";
                if (*answers == 0) gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
            }
            return true;
        });
        driver.Add("Next", [&] {
            if (Browser()) return false;
            if (taken) Click(wizard.view.SheetControl(ID_WIZNEXT));
            return true;
        });
        // Yes to making a folder that is not there; the export's message.
        bool done = !taken;
        for (int box = 0; box < 2; ++box)
            driver.Add("a message", [&, box] {
                if (done) return true;
                GtkWidget* shownBox = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
                if (!shownBox) return false;
                const bool question = gtk_dialog_get_widget_for_response(GTK_DIALOG(shownBox), GTK_RESPONSE_YES);
                if (question && box == 1) return false;  // the question answered, still going
                gtk_dialog_response(GTK_DIALOG(shownBox), question ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
                done = !question;
                return true;
            });
        driver.Add("the export, into the folder of the form", [&] {
            if (taken && !wizard.Shown(1, ID_WIZNEXT)) return false;
            if (taken) {
                EXPECT_EQ(exports.size(), 1u);
                if (!exports.empty()) {
                    EXPECT_TRUE(fs::equivalent(fs::path(exports[0]).parent_path(), Fill(form.folder, d, home)))
                        << exports[0];
                }
            }
            return true;
        });
        RunToTheEnd(driver, wizard);
    }
}

// Make New Folder, by its letter, proposes the first free name under the
// selected folder for the user to type over ("New Folder" is taken: "New
// Folder (2)"); Esc makes none. A name refused (taken, or holding "/") stays
// in its editor for mending, with the reason; Enter makes the folder named
// and selects it, and Enter again chooses it.
TEST(GtkBrowser, NamingANewFolderByTheKeyboard)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    fs::create_directories(start + "/New Folder");
    fs::create_directories(start + "/taken");
    GtkWidget* browser = nullptr;
    const auto makeNew = [&] { MakeNewFolderByItsLetter(browser); };

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "to make folders in");
    OpenStartFolder(driver, browser, start);
    driver.Add("Make New Folder", [&] {
        if (ShownUnder(browser, start) != std::vector<std::string>{"New Folder", "taken"}) return false;
        EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(MakeNewFolderButton(browser))), std::string("Make _New Folder"));
        makeNew();
        return true;
    });
    driver.Add("the proposed name, left with Esc", [&] {
        GtkEntry* name = NameEditor(browser);
        if (!name) return false;
        EXPECT_STREQ(gtk_entry_get_text(name), "New Folder (2)");
        PressKey(browser, GDK_KEY_Escape);
        Settle();
        EXPECT_TRUE(Browser()) << "Esc while naming a folder left the browser";
        EXPECT_FALSE(fs::exists(start + "/New Folder (2)"));
        EXPECT_EQ(Selected(browser), start);
        makeNew();
        return true;
    });
    for (const auto& [name, why] : {std::pair{std::string("taken"), kNameTaken}, {"a/b", kNameWithSlash}}) {
        driver.Add("the name " + name + " typed, and Enter", [&, name = name] {
            GtkEntry* editor = NameEditor(browser);
            if (!editor) return false;
            gtk_entry_set_text(editor, name.c_str());
            PressKey(browser, GDK_KEY_Return);
            return true;
        });
        driver.Add("the name " + name + " refused, left for mending", [&, name = name, why = why] {
            if (Why(browser).empty()) return false;
            Settle();
            EXPECT_EQ(Why(browser), why);
            GtkEntry* editor = NameEditor(browser);
            EXPECT_TRUE(editor) << "the refused name left its editor";
            if (editor) EXPECT_EQ(gtk_entry_get_text(editor), name);
            else gtk_button_clicked(GTK_BUTTON(MakeNewFolderButton(browser)));
            return true;
        });
    }
    driver.Add("a name typed, and Enter", [&] {
        GtkEntry* name = NameEditor(browser);
        if (!name) return false;
        gtk_entry_set_text(name, "made");
        PressKey(browser, GDK_KEY_Return);
        return true;
    });
    driver.Add("the folder made, and Enter", [&] {
        if (Selected(browser) != start + "/made" || Checking(browser)) return false;
        EXPECT_TRUE(fs::is_directory(start + "/made"));
        EXPECT_FALSE(fs::exists(start + "/a"));
        EXPECT_EQ(Selected(browser), start + "/made");
        EXPECT_EQ(Why(browser), "");
        EXPECT_TRUE(OffersOk(browser));
        PressKey(browser, GDK_KEY_Return);
        return true;
    });
    ShownInStepOne(driver, wizard, "the folder made, chosen", start + "/made");
    RunToTheEnd(driver, wizard);
}

// Naming a new folder by the mouse ends only where the user ends it: a
// listing that lands meanwhile (another folder opened) leaves the editor as
// it was. A click on OK with a name that is taken keeps the browser open,
// the name in its editor and the reason said; a click elsewhere (on the
// field) makes the folder and selects it; and a click on OK with a name that
// is free makes the folder and chooses it.
TEST(GtkBrowser, NamingANewFolderByTheMouse)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    const std::string other = start + "/other";
    fs::create_directories(start + "/taken");
    fs::create_directories(other + "/inside");
    SlowReading& reading = Reading();
    GtkWidget* browser = nullptr;
    int endedBefore = 0;

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "to make folders in");
    OpenStartFolder(driver, browser, start);
    driver.Add("another folder opened, its listing held; Make New Folder clicked", [&] {
        if (ShownUnder(browser, start) != std::vector<std::string>{"other", "taken"}) return false;
        reading.slow = true;
        reading.Hold(true, other);
        GtkTreeIter row;
        RowOf(browser, other, &row);
        GtkTreePath* path = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
        gtk_tree_view_expand_row(BrowserTree(browser), path, FALSE);
        gtk_tree_path_free(path);
        ClickWithMouse(MakeNewFolderButton(browser));
        return true;
    });
    driver.Add("a name typed while the listing lands", [&] {
        GtkEntry* editor = NameEditor(browser);
        if (!editor || reading.waiting == 0) return false;
        EXPECT_EQ(ShownUnder(browser, other), std::vector<std::string>{kReading});
        gtk_entry_set_text(editor, "taken");
        endedBefore = reading.ended;
        reading.Hold(false);
        return true;
    });
    driver.Add("the listing landed; OK clicked", [&] {
        if (reading.ended == endedBefore) return false;
        Settle();
        GtkEntry* editor = NameEditor(browser);
        EXPECT_TRUE(editor) << "a listing that landed ended the naming";
        if (!editor) return true;
        EXPECT_STREQ(gtk_entry_get_text(editor), "taken");
        ClickWithMouse(BrowserButton(browser, GTK_RESPONSE_ACCEPT));
        return true;
    });
    driver.Add("the taken name refused, left for mending; the field clicked", [&] {
        if (Why(browser).empty()) return false;
        EXPECT_EQ(Why(browser), kNameTaken);
        GtkEntry* editor = NameEditor(browser);
        if (!editor) return false;
        EXPECT_TRUE(Browser());
        EXPECT_STREQ(gtk_entry_get_text(editor), "taken");
        gtk_entry_set_text(editor, "made");
        ClickWithMouse(GTK_WIDGET(BrowserField(browser)));
        return true;
    });
    // The listing that waited for the naming goes in once the naming ends.
    driver.Add("made by the click elsewhere, and selected; the listing that waited in", [&] {
        if (!gtk_widget_has_focus(GTK_WIDGET(BrowserField(browser)))) return false;
        if (ShownUnder(browser, other) != std::vector<std::string>{"inside"}) return false;
        if (Selected(browser) != start + "/made") return false;
        EXPECT_TRUE(fs::is_directory(start + "/made"));
        EXPECT_EQ(Selected(browser), start + "/made");
        ClickWithMouse(MakeNewFolderButton(browser));
        return true;
    });
    driver.Add("a free name, and OK clicked", [&] {
        GtkEntry* editor = NameEditor(browser);
        if (!editor) return false;
        gtk_entry_set_text(editor, "chosen");
        ClickWithMouse(BrowserButton(browser, GTK_RESPONSE_ACCEPT));
        return true;
    });
    ShownInStepOne(driver, wizard, "the folder made, chosen", start + "/made/chosen");
    RunToTheEnd(driver, wizard);
    EXPECT_TRUE(fs::is_directory(start + "/made/chosen"));
}

// A Make New Folder that waits for its folder's listing (held, as on a slow
// disk) says so, and shows the folder being read; the user's next act,
// typing into the field (by the keyboard) or a click on it (by the mouse),
// drops it: when the listing lands, no folder is named and what the user
// typed stays.
TEST(GtkBrowser, AWaitingMakeNewFolderGoesWithTheUsersNextAct)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    for (const char* folder : {"/keys/inside", "/mouse/inside"}) fs::create_directories(start + folder);
    SlowReading& reading = Reading();
    GtkWidget* browser = nullptr;
    std::string typed;

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "to make folders in");
    OpenStartFolder(driver, browser, start);
    for (const bool byMouse : {false, true}) {
        const std::string folder = start + (byMouse ? "/mouse" : "/keys");
        const std::string how = byMouse ? " by the mouse" : " by the keyboard";
        driver.Add("Make New Folder in a folder held" + how, [&, byMouse, folder] {
            if (ShownUnder(browser, start) != std::vector<std::string>{"keys", "mouse"}) return false;
            reading.slow = true;
            reading.Hold(true, folder);
            SelectFolder(browser, folder);
            if (byMouse) {
                ClickWithMouse(MakeNewFolderButton(browser));
            } else {
                MakeNewFolderByItsLetter(browser);
            }
            return true;
        });
        driver.Add("it waits, and says so" + how, [&, byMouse, folder] {
            if (reading.waiting == 0) return false;
            Settle();
            EXPECT_EQ(Why(browser), kNewFolderWaits);
            EXPECT_EQ(ShownUnder(browser, folder), std::vector<std::string>{kReading});
            if (byMouse) {
                ClickWithMouse(GTK_WIDGET(BrowserField(browser)));
            } else {
                gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
                PressKey(browser, GDK_KEY_x);
                typed = gtk_entry_get_text(BrowserField(browser));
            }
            return true;
        });
        driver.Add("the user acts" + how, [&, byMouse] {
            if (byMouse) {
                if (!gtk_widget_has_focus(GTK_WIDGET(BrowserField(browser)))) return false;
                TypeFolder(browser, "typed");
                typed = "typed";
            }
            if (Checking(browser)) return false;
            EXPECT_EQ(Why(browser), "");
            reading.Hold(false);
            return true;
        });
        driver.Add("the listing landed" + how, [&, folder] {
            const std::vector<std::string> shown = ShownUnder(browser, folder);
            if (std::find(shown.begin(), shown.end(), "inside") == shown.end()) return false;
            Settle();
            EXPECT_EQ(ShownUnder(browser, folder), std::vector<std::string>{"inside"});
            EXPECT_EQ(NameEditor(browser), nullptr) << "the dropped Make New Folder named a folder";
            EXPECT_EQ(gtk_entry_get_text(BrowserField(browser)), typed);
            return true;
        });
    }
    driver.Add("Esc", [&] {
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    RunToTheEnd(driver, wizard);
}

// OK while a new folder's name is in its editor, by OK's letter (the focus
// left in the editor) and by a click, takes only what OK takes of any
// folder: a name whose path would be too long for "Save in" (in a folder of
// 199 characters; a name of 60 letters in a folder of 193) or that would lie
// in a folder that others may write is refused with the reason, left in its
// editor, and nothing is made; step 1 keeps its folder. A sound name is made
// and chosen.
TEST(GtkBrowser, OkWhileNamingTakesOnlyWhatOkTakes)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const auto folderOf = [&](const std::string& name, std::size_t length) {
        std::string folder = wizard.dir / name;
        folder += "/" + std::string(length - folder.size() - 1, 'p');
        fs::create_directories(folder);
        return folder;
    };
    const std::string at199 = folderOf("at199", 199), at193 = folderOf("at193", 193);
    const std::string open = wizard.dir / "open", sound = wizard.dir / "sound";
    fs::create_directories(open);
    fs::create_directories(sound);
    chmod(open.c_str(), 0777);
    const std::string sixty(60, 'n');
    struct Case {
        const char* how;
        std::string folder, name, why;  // why: "" where the folder is made and chosen
        bool byLetter;
    };
    const Case cases[] = {
        {"a path of 209 characters, by OK's letter", at199, "Playlists", kTooLong, true},
        {"a path of 209 characters, by a click", at199, "Playlists", kTooLong, false},
        {"a name of 60 letters in 193, by OK's letter", at193, sixty, kTooLong, true},
        {"in a folder that others may write, by OK's letter", open, "Playlists", kReplaceable + open, true},
        {"in a folder that others may write, by a click", open, "Playlists", kReplaceable + open, false},
        {"a sound name, by OK's letter", sound, "Playlists", "", true},
    };
    GtkWidget* browser = nullptr;

    Driver driver;
    driver.Add("step 1", [&] { return wizard.Shown(0, ID_WIZNEXT); });
    for (const Case& c : cases) {
        const std::string how = c.how;
        driver.Add("step 1 at the folder, " + how, [&, folder = c.folder] {
            gtk_entry_set_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER)), folder.c_str());
            return true;
        });
        OpenBrowser(driver, wizard, browser, how);
        OpenStartFolder(driver, browser, c.folder);
        driver.Add("Make New Folder, " + how, [&, folder = c.folder] {
            GtkTreeIter row;
            if (!RowOf(browser, c.folder, &row) || !ShownUnder(browser, folder).empty()) return false;
            MakeNewFolderByItsLetter(browser);
            return true;
        });
        driver.Add("the name typed, and OK, " + how, [&] {
            GtkEntry* editor = NameEditor(browser);
            if (!editor) return false;
            gtk_entry_set_text(editor, c.name.c_str());
            if (c.byLetter) OkByItsLetter(browser);
            else ClickWithMouse(BrowserButton(browser, GTK_RESPONSE_ACCEPT));
            return true;
        });
        if (c.why.empty()) {
            ShownInStepOne(driver, wizard, "made and chosen, " + how, c.folder + "/" + c.name);
            driver.Add("the folder made, " + how, [&] {
                EXPECT_TRUE(fs::is_directory(c.folder + "/" + c.name));
                return true;
            });
            continue;
        }
        driver.Add("refused, the name left for mending, " + how, [&] {
            if (Why(browser).empty()) return false;
            Settle();
            EXPECT_EQ(Why(browser).substr(0, c.why.size()), c.why);
            EXPECT_TRUE(Browser()) << "OK took a refused name";
            EXPECT_FALSE(fs::exists(c.folder + "/" + c.name)) << "a refused folder was made";
            GtkEntry* editor = NameEditor(browser);
            EXPECT_TRUE(editor) << "the refused name left its editor";
            if (editor) {
                EXPECT_EQ(gtk_entry_get_text(editor), c.name);
            }
            PressKey(browser, GDK_KEY_Escape);
            return true;
        });
        driver.Add("Esc, and Cancel, " + how, [&] {
            if (!Browser()) return true;
            if (NameEditor(browser)) return false;
            gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
            return true;
        });
        ShownInStepOne(driver, wizard, "step 1 keeps its folder, " + how, c.folder);
    }
    RunToTheEnd(driver, wizard);
}

// While a new folder is named, only the user's own end of the naming ends
// it: a double click on Make New Folder starts one naming and makes nothing;
// the focus going to another window and back leaves the name being typed,
// nothing made; and the window closed (its title bar, Alt+F4) makes nothing,
// as Cancel does.
TEST(GtkBrowser, NamingEndsOnlyAsTheUserEndsIt)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    fs::create_directories(start);
    GtkWidget* browser = nullptr;

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "to name a folder in");
    OpenStartFolder(driver, browser, start);
    driver.Add("Make New Folder clicked twice", [&] {
        GtkTreeIter row;
        if (!RowOf(browser, start, &row) || !ShownUnder(browser, start).empty()) return false;
        ClickWithMouse(MakeNewFolderButton(browser));
        ClickWithMouse(MakeNewFolderButton(browser));
        return true;
    });
    driver.Add("one naming; a name typed, and the focus gone to another window", [&] {
        GtkEntry* editor = NameEditor(browser);
        if (!editor) return false;
        Settle();
        EXPECT_EQ(ShownUnder(browser, start), std::vector<std::string>{"New Folder"});
        EXPECT_EQ(ShownUnder(browser, start + "/New Folder"), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(start + "/New Folder")) << "the second click made the first folder";
        gtk_entry_set_text(NameEditor(browser), "kept");
        WindowFocus(browser, false);
        return true;
    });
    driver.Add("the name kept in its editor; the focus back", [&] {
        Settle();
        GtkEntry* editor = NameEditor(browser);
        EXPECT_TRUE(editor) << "the focus leaving ended the naming";
        if (editor) {
            EXPECT_STREQ(gtk_entry_get_text(editor), "kept");
        }
        EXPECT_FALSE(fs::exists(start + "/kept")) << "the focus leaving made the folder";
        WindowFocus(browser, true);
        Settle();
        editor = NameEditor(browser);
        EXPECT_TRUE(editor && gtk_widget_has_focus(GTK_WIDGET(editor))) << "the name cannot be typed on";
        gtk_window_close(GTK_WINDOW(browser));
        return true;
    });
    ShownInStepOne(driver, wizard, "the window closed", start);
    RunToTheEnd(driver, wizard);
    EXPECT_TRUE(fs::is_empty(start)) << "a folder was made";
}

// While the browser finds its way to the folder that it opens at, slowly
// (one folder on the way is held), the user selects another folder: once
// the held folder is read, the user's folder stays selected.
TEST(GtkBrowser, TheWalkToTheStartingFolderEndsAtTheUsersSelection)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string held = wizard.dir / "way";
    const std::string mine = wizard.dir / "mine";
    fs::create_directories(held + "/start");
    fs::create_directories(mine);
    SlowReading& reading = Reading();
    GtkWidget* browser = nullptr;

    Driver driver;
    AtStepOne(driver, wizard, held + "/start");
    driver.Add("the way held", [&] {
        reading.slow = true;
        reading.Hold(true, held);
        return true;
    });
    OpenBrowser(driver, wizard, browser, "on its way");
    driver.Add("on the way, held; another folder selected", [&] {
        if (Selected(browser) != held || reading.waiting == 0) return false;
        SelectFolder(browser, mine);
        EXPECT_EQ(Selected(browser), mine);
        reading.Hold(false);
        return true;
    });
    driver.Add("the held folder read", [&] {
        if (ShownUnder(browser, held) != std::vector<std::string>{"start"}) return false;
        Settle();
        EXPECT_EQ(Selected(browser), mine);
        EXPECT_EQ(gtk_entry_get_text(BrowserField(browser)), mine);
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    RunToTheEnd(driver, wizard);
}

// Holds the listing of folder, as on a slow disk, opens the folder and puts
// the cursor on its "Reading…" row; false where the folder has no row yet.
bool CursorOnHeldPlaceholder(GtkWidget* browser, SlowReading& reading, const std::string& folder)
{
    GtkTreeIter row;
    if (!RowOf(browser, folder, &row)) return false;
    reading.slow = true;
    reading.Hold(true, folder);
    SelectFolder(browser, folder);
    OpenSelected(browser);
    GtkTreePath* placeholder = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
    gtk_tree_path_down(placeholder);
    gtk_tree_view_set_cursor(BrowserTree(browser), placeholder, nullptr, FALSE);
    gtk_tree_path_free(placeholder);
    return true;
}

// Whether the listing of folder is held, its "Reading…" row still shown.
bool ListingHeld(GtkWidget* browser, const SlowReading& reading, const std::string& folder)
{
    return reading.waiting > 0 && ShownUnder(browser, folder) == std::vector<std::string>{kReading};
}

// The cursor on the "Reading…" row of a folder whose listing is held, as on
// a slow disk. Where the user does nothing meanwhile, the cursor goes back to
// the folder once it is read, the field following it. Where the user types
// another folder into the field meanwhile, the listing that lands leaves the
// field as typed, and Enter chooses the folder typed.
TEST(GtkBrowser, AListingThatLandsLeavesWhatTheUserDidSince)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start", other = wizard.dir / "other";
    for (const char* folder : {"/untouched/inside", "/typed/inside"}) fs::create_directories(start + folder);
    fs::create_directories(other);
    SlowReading& reading = Reading();
    GtkWidget* browser = nullptr;

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "over folders read slowly");
    OpenStartFolder(driver, browser, start);
    for (const bool typing : {false, true}) {
        const std::string folder = start + (typing ? "/typed" : "/untouched");
        const std::string how = typing ? ", the user typing meanwhile" : ", the user doing nothing";
        driver.Add("the cursor on a held folder's placeholder" + how,
                   [&, folder] { return CursorOnHeldPlaceholder(browser, reading, folder); });
        driver.Add("its listing held" + how, [&, typing, folder] {
            if (!ListingHeld(browser, reading, folder)) return false;
            if (typing) {
                gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
                TypeFolder(browser, other);
            }
            return true;
        });
        driver.Add("its listing let go" + how, [&] {
            if (Checking(browser)) return false;
            reading.Hold(false);
            return true;
        });
        driver.Add("the listing landed" + how, [&, typing, folder] {
            if (ShownUnder(browser, folder) != std::vector<std::string>{"inside"}) return false;
            Settle();
            EXPECT_EQ(gtk_entry_get_text(BrowserField(browser)), typing ? other : folder);
            if (!typing) {
                EXPECT_EQ(Selected(browser), folder);
                return true;
            }
            EXPECT_TRUE(OffersOk(browser));
            PressKey(browser, GDK_KEY_Return);
            return true;
        });
    }
    ShownInStepOne(driver, wizard, "the folder typed chosen", other);
    RunToTheEnd(driver, wizard);
}

// A name typed while the cursor is on the "Reading…" row of a folder whose
// listing is held is taken in that folder, not in "/"; the row itself is
// never offered.
TEST(GtkBrowser, ANameTypedOnAReadingRowIsTakenInItsFolder)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start", held = start + "/held";
    fs::create_directories(held + "/inside");
    SlowReading& reading = Reading();
    GtkWidget* browser = nullptr;

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "over a folder read slowly");
    OpenStartFolder(driver, browser, start);
    driver.Add("the cursor on the held folder's placeholder",
               [&] { return CursorOnHeldPlaceholder(browser, reading, held); });
    driver.Add("its listing held; a relative name typed", [&] {
        if (!ListingHeld(browser, reading, held)) return false;
        EXPECT_FALSE(OffersOk(browser)) << "the placeholder offered";
        gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
        TypeFolder(browser, "inside");
        return true;
    });
    driver.Add("the name checked", [&] {
        if (Checking(browser)) return false;
        EXPECT_TRUE(OffersOk(browser)) << Why(browser);
        PressKey(browser, GDK_KEY_Return);
        return true;
    });
    ShownInStepOne(driver, wizard, "the folder in the held folder chosen", held + "/inside");
    RunToTheEnd(driver, wizard);
}

// Type-ahead: a letter typed, and the next within a second, select the folder
// whose name begins with what was typed, in either case; `*`, and a click
// with Shift on a folder's expander, open the folder alone, listing none of
// the folders in it.
TEST(GtkBrowser, TypeAheadAndExpandAll)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    for (const char* folder : {"alpha/inner", "beta/inner", "Bravo", "charlie"})
        fs::create_directories(start + "/" + folder);
    GtkWidget* browser = nullptr;
    const auto expanded = [&browser](const std::string& folder) {
        GtkTreeIter row;
        if (!RowOf(browser, folder, &row)) return false;
        GtkTreePath* path = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
        const bool open = gtk_tree_view_row_expanded(BrowserTree(browser), path);
        gtk_tree_path_free(path);
        return open;
    };
    const auto closeStart = [&browser, &start] {
        GtkTreeIter row;
        RowOf(browser, start, &row);
        GtkTreePath* path = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
        gtk_tree_view_collapse_row(BrowserTree(browser), path);
        gtk_tree_path_free(path);
    };
    const auto openedAlone = [&](const char* how) {
        SCOPED_TRACE(how);
        Settle();
        for (const char* folder : {"alpha", "beta"}) {
            SCOPED_TRACE(folder);
            EXPECT_EQ(ShownUnder(browser, start + "/" + folder), std::vector<std::string>{""});
            EXPECT_FALSE(expanded(start + "/" + folder));
        }
    };

    Driver driver;
    AtStepOne(driver, wizard, start);
    OpenBrowser(driver, wizard, browser, "for its keys");
    OpenStartFolder(driver, browser, start);
    driver.Add("the start folder listed; alpha selected; b and r typed", [&] {
        if (ShownUnder(browser, start).size() != 4) return false;
        SelectFolder(browser, start + "/alpha");
        PressKey(browser, GDK_KEY_b);
        PressKey(browser, GDK_KEY_R);
        return true;
    });
    driver.Add("Bravo selected; the start folder selected and `*` pressed", [&] {
        if (Selected(browser) != start + "/Bravo") return false;
        closeStart();
        SelectFolder(browser, start);
        PressKey(browser, GDK_KEY_KP_Multiply);
        return true;
    });
    driver.Add("the start folder open by `*`; closed and its expander clicked with Shift", [&] {
        if (!expanded(start)) return false;
        openedAlone("*");
        closeStart();
        GtkTreeIter row;
        RowOf(browser, start, &row);
        GtkTreePath* path = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
        ClickExpander(BrowserTree(browser), path, GDK_SHIFT_MASK);
        gtk_tree_path_free(path);
        return true;
    });
    driver.Add("the start folder open by the click", [&] {
        if (!expanded(start)) return false;
        openedAlone("Shift and a click");
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    RunToTheEnd(driver, wizard);
}

// A folder of 100,000 folders goes into the tree a part at a time, "Reading…"
// above what is in so far: Esc, pressed once its first folders show, leaves
// the browser before the rest are in.
TEST(GtkBrowser, EscLeavesWhileABigFolderIsShown)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string big = wizard.dir / "big";
    fs::create_directories(big);
    constexpr int kFolders = 100000;
    Reading().MakeUp(big, kFolders);
    GtkWidget* browser = nullptr;
    // How many rows were under the big folder when the browser answered.
    struct Answer {
        std::string big;
        bool given = false;
        std::size_t shown = 0;
    } answer{big};

    Driver driver;
    AtStepOne(driver, wizard, big);
    OpenBrowser(driver, wizard, browser, "at the big folder");
    driver.Add("the big folder opened", [&] {
        if (Selected(browser) != big) return false;
        g_signal_connect(browser,
                         "response",
                         G_CALLBACK(+[](GtkWidget* browser, int, gpointer data) {
                             auto* answer = static_cast<Answer*>(data);
                             answer->given = true;
                             answer->shown = ShownUnder(browser, answer->big).size();
                         }),
                         &answer);
        OpenSelected(browser);
        return true;
    });
    driver.Add("its first folders shown; Esc", [&] {
        const std::vector<std::string> shown = ShownUnder(browser, big);
        if (shown.size() < 2) return false;
        EXPECT_LT(shown.size(), std::size_t(kFolders)) << "all its folders went in at once";
        EXPECT_EQ(shown.front(), kReading);
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    driver.Add("the browser gone before the rest were in", [&] {
        if (Browser()) return false;
        EXPECT_TRUE(answer.given);
        EXPECT_LT(answer.shown, std::size_t(kFolders)) << "Esc waited for all the folders";
        return true;
    });
    RunToTheEnd(driver, wizard);
}

// Esc once all of a folder of 100,000 folders is in: the browser goes out of
// sight at once, its rows go back a part at a time while the wizard answers,
// and then the window itself is gone, its memory with it.
TEST(GtkBrowser, ABigFolderShownGoesBackAPartAtATime)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string big = wizard.dir / "big";
    fs::create_directories(big);
    constexpr int kFolders = 100000;
    Reading().MakeUp(big, kFolders);
    GtkWidget* browser = nullptr;
    gpointer window = nullptr;  // the browser's window, until it is finalised

    Driver driver;
    AtStepOne(driver, wizard, big);
    OpenBrowser(driver, wizard, browser, "at the big folder");
    OpenStartFolder(driver, browser, big);
    driver.Add("all its folders in; Esc", [&] {
        GtkTreeIter row;
        if (!RowOf(browser, big, &row) ||
            gtk_tree_model_iter_n_children(gtk_tree_view_get_model(BrowserTree(browser)), &row) != kFolders)
            return false;
        window = browser;
        g_object_add_weak_pointer(G_OBJECT(browser), &window);
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    driver.Add("the browser out of sight; step 1 answers", [&] {
        if (Browser()) return false;
        EXPECT_TRUE(gtk_widget_get_sensitive(wizard.view.PageControl(0, IDC_BROWSE)));
        return true;
    });
    driver.Add("the browser's window gone", [&] { return window == nullptr; });
    RunToTheEnd(driver, wizard);
}

// A browser whose window goes with the window it belongs to, while it lists
// a folder, ends as Cancel does: nothing is chosen, and nothing that it had
// started reaches it afterwards.
TEST(GtkBrowser, ItsOwnerGoingEndsItAsCancel)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    GtkWidget* owner = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(owner);
    g_timeout_add(
        20,
        +[](gpointer owner) -> gboolean {
            GtkWidget* browser = Browser();
            if (!browser || !gtk_widget_get_mapped(browser)) return G_SOURCE_CONTINUE;
            OpenSelected(browser);
            gtk_widget_destroy(GTK_WIDGET(owner));
            return G_SOURCE_REMOVE;
        },
        owner);
    GtkUserInterface screen;
    std::string chosen = "before";
    EXPECT_FALSE(screen.BrowseForFolder(
        "Select a folder", "/tmp", [](const std::string&) { return std::string(); }, chosen));
    EXPECT_EQ(chosen, "before");
    EXPECT_EQ(Browser(), nullptr);
    // What the listing put afterwards would reach a browser that is gone.
    for (int round = 0; round < 100; ++round) g_main_context_iteration(nullptr, FALSE);
}

// A folder whose check blocks, as on a network disk that stopped answering
// (the check waits until the test lets it go), selected in the tree and then
// typed into the field below it, holds nothing: OK turns grey and the
// browser says that it checks; a folder typed after them is answered while
// they wait, and their answers, when they come late, are dropped. Cancel
// answers at once while a check still waits.
TEST(GtkBrowser, AFolderWhoseCheckBlocksHoldsNothing)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    TestSupport::TempDir root;
    const std::string start = root / "start", blocked = start + "/blocked", other = root / "other";
    fs::create_directories(blocked);
    fs::create_directories(other);
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        int waiting = 0, returned = 0;
        int Waiting()
        {
            std::lock_guard lock(mutex);
            return waiting;
        }
        int Returned()
        {
            std::lock_guard lock(mutex);
            return returned;
        }
        void Open()
        {
            std::lock_guard lock(mutex);
            open = true;
            changed.notify_all();
        }
    };
    auto gate = std::make_shared<Gate>();
    const auto refusal = [gate, blocked](const std::string& folder) -> std::string {
        if (folder.rfind(blocked, 0) != 0) return "";
        std::unique_lock lock(gate->mutex);
        ++gate->waiting;
        gate->changed.wait(lock, [&] { return gate->open; });
        ++gate->returned;
        return "refused late";
    };
    GtkWidget* browser = nullptr;

    Driver driver;
    driver.Add("the browser, at its folder", [&] {
        browser = Browser();
        if (!browser || !gtk_widget_get_mapped(browser) || Selected(browser) != start) return false;
        OpenSelected(browser);
        return true;
    });
    driver.Add("the blocked folder selected", [&] {
        GtkTreeIter row;
        if (!RowOf(browser, blocked, &row)) return false;
        SelectFolder(browser, blocked);
        EXPECT_FALSE(OffersOk(browser));
        EXPECT_TRUE(Checking(browser)) << Why(browser);
        return true;
    });
    driver.Add("its check waits; a folder below it typed", [&] {
        if (gate->Waiting() < 1) return false;
        gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
        TypeFolder(browser, blocked + "/inner");
        EXPECT_FALSE(OffersOk(browser));
        EXPECT_TRUE(Checking(browser)) << Why(browser);
        return true;
    });
    driver.Add("both wait; another folder typed", [&] {
        if (gate->Waiting() < 2) return false;
        EXPECT_TRUE(Checking(browser)) << Why(browser);
        TypeFolder(browser, other);
        return true;
    });
    driver.Add("the other folder answered while they wait; they let go", [&] {
        if (Checking(browser)) return false;
        EXPECT_TRUE(OffersOk(browser));
        EXPECT_EQ(Why(browser), "");
        gate->Open();
        return true;
    });
    driver.Add("their late answers dropped; Cancel while a check waits", [&] {
        if (gate->Returned() < 2) return false;
        Settle();
        EXPECT_TRUE(OffersOk(browser)) << "a late answer took the place of the one for what is shown";
        EXPECT_EQ(Why(browser), "");
        {
            std::lock_guard lock(gate->mutex);
            gate->open = false;
        }
        TypeFolder(browser, blocked);
        return true;
    });
    driver.Add("Cancel", [&] {
        if (gate->Waiting() < 3) return false;
        Click(BrowserButton(browser, GTK_RESPONSE_CANCEL));
        return true;
    });
    driver.Start();
    GtkUserInterface screen;
    std::string chosen = "before";
    EXPECT_FALSE(screen.BrowseForFolder("Select a folder", start, refusal, chosen));
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    EXPECT_EQ(chosen, "before");
    EXPECT_EQ(gate->Returned(), 2) << "Cancel waited for the check";
    // The check that was left waiting returns to a browser that is gone: its
    // answer comes back and is dropped, and the question with it, which
    // held the last copy of the check beside the test's own two.
    gate->Open();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (gate.use_count() > 2 && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(gate->Returned(), 3);
    EXPECT_EQ(gate.use_count(), 2) << "the late answer never came back";
}

// A reason many lines long, as a refusal that names a long path gets in a
// small window, takes at most three lines of the browser, in which it
// scrolls: the folders keep the rest of the height.
TEST(GtkBrowser, ALongReasonLeavesTheFoldersTheirHeight)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    TestSupport::TempDir root;
    const std::string start = root / "start", refused = start + "/refused";
    fs::create_directories(refused);
    std::string reason;
    for (int line = 1; line <= 30; ++line) reason += "Line " + std::to_string(line) + " of the reason.\n";
    reason += "The end.";
    const auto refusal = [&](const std::string& folder) { return folder == refused ? reason : std::string(); };
    GtkWidget* browser = nullptr;

    Driver driver;
    driver.Add("the browser, at its folder", [&] {
        browser = Browser();
        if (!browser || !gtk_widget_get_mapped(browser) || Selected(browser) != start) return false;
        OpenSelected(browser);
        return true;
    });
    driver.Add("the refused folder selected", [&] {
        GtkTreeIter row;
        if (!RowOf(browser, refused, &row)) return false;
        SelectFolder(browser, refused);
        return true;
    });
    driver.Add("the reason in a few lines", [&] {
        if (Why(browser) != reason) return false;
        Settled(browser);
        GtkWidget* why = BrowserReason(browser);
        PangoLayout* layout = gtk_widget_create_pango_layout(why, "M");
        int line = 0;
        pango_layout_get_pixel_size(layout, nullptr, &line);
        g_object_unref(layout);
        GtkWidget* area = gtk_widget_get_ancestor(why, GTK_TYPE_SCROLLED_WINDOW);
        EXPECT_TRUE(area) << "the reason does not scroll";
        if (area) {
            EXPECT_LT(gtk_widget_get_allocated_height(area), 4 * line) << "the reason takes more than three lines";
        }
        EXPECT_GT(gtk_widget_get_allocated_height(GTK_WIDGET(BrowserTree(browser))), 4 * line);
        gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
        return true;
    });
    driver.Start();
    GtkUserInterface screen;
    std::string chosen;
    EXPECT_FALSE(screen.BrowseForFolder("Select a folder", start, refusal, chosen));
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
}

// A folder 30 levels below the temporary folder, where the browser opens:
// its row, selected, shows its name in sight, however far the indentation
// reaches; and the folders under it, opened, have room for theirs. Every
// move of the cursor shows its row's name: Home, from the deep folder, to
// the first row ("/"), and back down to the deep folder.
TEST(GtkBrowser, EveryCursorMoveShowsItsRowsName)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    std::string deep = wizard.dir.Path();
    for (int level = 1; level <= 30; ++level) deep += "/d" + std::to_string(level);
    fs::create_directories(deep + "/inner");
    GtkWidget* browser = nullptr;
    // Room for a name of some ten letters.
    const auto room = [&] {
        PangoLayout* layout = gtk_widget_create_pango_layout(browser, "Music 2019");
        int width = 0;
        pango_layout_get_pixel_size(layout, &width, nullptr);
        g_object_unref(layout);
        return width;
    };
    // The part of that room, from where the row's name at path begins, that
    // is in sight, in pixels.
    const auto inSight = [&](GtkTreePath* path) {
        GtkTreeView* tree = BrowserTree(browser);
        GdkRectangle cell{}, sight{};
        gtk_tree_view_get_cell_area(tree, path, gtk_tree_view_get_column(tree, 0), &cell);
        gtk_tree_view_get_visible_rect(tree, &sight);
        int left = 0, top = 0;
        gtk_tree_view_convert_bin_window_to_tree_coords(tree, cell.x, cell.y, &left, &top);
        return std::min(left + room(), sight.x + sight.width) - std::max(left, sight.x);
    };

    Driver driver;
    AtStepOne(driver, wizard, deep);
    OpenBrowser(driver, wizard, browser, "at a deep folder");
    driver.Add("the deep folder's name in sight", [&] {
        if (Selected(browser) != deep) return false;
        Settled(browser);
        GtkTreeModel* model = nullptr;
        GtkTreeIter row;
        SelectedRow(browser, &model, &row);
        GtkTreePath* path = gtk_tree_model_get_path(model, &row);
        EXPECT_GE(inSight(path), room()) << "the selected folder's name is out of sight";
        gtk_tree_path_free(path);
        OpenSelected(browser);
        return true;
    });
    driver.Add("the folder under it with room for its name", [&] {
        GtkTreeIter row;
        if (!RowOf(browser, deep + "/inner", &row)) return false;
        SelectFolder(browser, deep + "/inner");
        Settled(browser);
        GtkTreePath* path = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
        EXPECT_GE(inSight(path), room()) << "the inner folder's name is out of sight";
        gtk_tree_path_free(path);
        PressKey(browser, GDK_KEY_Home);
        return true;
    });
    driver.Add("Home: the first row's name in sight", [&] {
        if (Selected(browser) != "/") return false;
        Settled(browser);
        GtkTreePath* first = gtk_tree_path_new_first();
        EXPECT_GE(inSight(first), room()) << "the first row's name is out of sight";
        gtk_tree_path_free(first);
        SelectFolder(browser, deep);
        return true;
    });
    driver.Add("back to the deep folder: its name in sight", [&] {
        if (Selected(browser) != deep) return false;
        Settled(browser);
        GtkTreeIter row;
        RowOf(browser, deep, &row);
        GtkTreePath* path = gtk_tree_model_get_path(gtk_tree_view_get_model(BrowserTree(browser)), &row);
        EXPECT_GE(inSight(path), room()) << "the deep folder's name is out of sight";
        gtk_tree_path_free(path);
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    RunToTheEnd(driver, wizard);
}

// The folder that the browser opens at holds 3,000 files and changes all the
// time, as a sync client or a build changes it, while each of its entries is
// read 300 µs late, as from a slow disk: the listing and the changes overlap
// on every reading. Opened again and again, the browser lists its folders,
// each once, and Esc leaves it; where a listing never ends, the browser
// still answers Esc at once, and the wizard goes on.
TEST(GtkBrowser, ItsFolderChangingWhileListedSlowlyLeavesItRunning)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string busy = wizard.dir / "busy";
    fs::create_directories(busy);
    for (int n = 0; n < 3000; ++n) close(creat((busy + "/file" + std::to_string(n)).c_str(), 0600));
    for (int n = 0; n < 10; ++n) fs::create_directories(busy + "/stays" + std::to_string(n));
    std::atomic<bool> stop{false};
    std::thread changing([&] {
        for (unsigned n = 0; !stop; ++n) {
            const std::string folder = busy + "/f" + std::to_string(n % 40);
            const std::string file = busy + "/g" + std::to_string(n % 30);
            if (mkdir(folder.c_str(), 0700) != 0) rmdir(folder.c_str());
            if (unlink(file.c_str()) != 0) close(creat(file.c_str(), 0600));
        }
    });
    SlowReading& reading = Reading();
    reading.slow = true;
    constexpr int kOpenings = 6;
    int listed = 0;
    GtkWidget* browser = nullptr;
    // The names under the selected folder, each once, the folders that stay
    // among them.
    const auto listedOnce = [&] {
        GtkTreeModel* model = nullptr;
        GtkTreeIter row, child;
        if (!SelectedRow(browser, &model, &row)) return false;
        std::vector<std::string> names;
        for (bool more = gtk_tree_model_iter_children(model, &child, &row); more;
             more = gtk_tree_model_iter_next(model, &child)) {
            char* name = nullptr;
            gtk_tree_model_get(model, &child, kFolderNameColumn, &name, -1);
            names.push_back(name ? name : "");
            g_free(name);
        }
        if (names.size() < 10) return false;
        std::vector<std::string> once = names;
        std::sort(once.begin(), once.end());
        once.erase(std::unique(once.begin(), once.end()), once.end());
        EXPECT_EQ(once.size(), names.size()) << "a folder is listed twice";
        for (int n = 0; n < 10; ++n)
            EXPECT_TRUE(std::binary_search(once.begin(), once.end(), "stays" + std::to_string(n))) << n;
        return true;
    };

    Driver driver;
    AtStepOne(driver, wizard, busy);
    for (int opening = 0; opening < kOpenings; ++opening) {
        // Every other opening, the busy folder's listing is held: it never
        // ends while the browser is open.
        const bool hanging = opening % 2 == 1;
        driver.Add("Browse", [&] {
            Click(wizard.view.PageControl(0, IDC_BROWSE));
            return true;
        });
        // The user opens the busy folder, where the browser selects it.
        driver.Add("the browser, at the busy folder", [&, hanging] {
            browser = Browser();
            if (!browser || !gtk_widget_get_mapped(browser) || Selected(browser) != busy) return false;
            reading.Hold(hanging);
            OpenSelected(browser);
            return true;
        });
        driver.Add(hanging ? "the busy folder's listing held" : "the busy folder listed", [&, hanging] {
            if (hanging ? reading.waiting == 0 : !listedOnce()) return false;
            if (!hanging) ++listed;
            PressKey(browser, GDK_KEY_Escape);
            return true;
        });
        driver.Add("the browser gone", [&] {
            if (Browser()) return false;
            reading.Hold(false);
            return true;
        });
    }
    RunToTheEnd(driver, wizard);
    stop = true;
    changing.join();
    EXPECT_EQ(listed, kOpenings / 2);
}

}  // namespace
