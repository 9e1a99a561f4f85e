// Step 1's folder browser on a virtual display, driven by the keyboard as a
// user drives it: Esc leaves it at once; a typed folder whose path is too
// long is refused with the reason until it is mended; what is typed means
// what it means in "Save in", and OK takes only what Next takes; Make New
// Folder makes the folder named; and a folder that changes while it is read
// slowly, or a listing that never ends, leaves the browser answering and the
// wizard running.
#include <gtk/gtk.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "GtkWizardOnScreen.h"
#include "TestSupport.h"
#include "TypedFolderForms.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TravaneToolTest;
namespace fs = std::filesystem;

namespace {

// How every thread but the test's own reads a folder while a test asks it
// to: each entry a while later, as from a slow disk, and not at all while
// listings are held.
struct SlowReading {
    std::atomic<bool> slow{false};
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    std::atomic<int> waiting{0};
    std::thread::id testThread = std::this_thread::get_id();

    void Read()
    {
        if (!slow || std::this_thread::get_id() == testThread) return;
        std::unique_lock<std::mutex> lock(mutex);
        ++waiting;
        released.wait(lock, [this] { return !held; });
        --waiting;
        lock.unlock();
        usleep(300);
    }
    void Hold(bool hold)
    {
        std::lock_guard<std::mutex> lock(mutex);
        held = hold;
        if (!hold) released.notify_all();
    }
};
SlowReading& Reading()
{
    static SlowReading reading;
    return reading;
}

}  // namespace

// Every read of a folder's entry in this program, GLib's and GTK's among
// them (the program exports these), goes through SlowReading.
extern "C" struct dirent* readdir(DIR* folder)
{
    static auto* next = reinterpret_cast<struct dirent* (*)(DIR*)>(dlsym(RTLD_NEXT, "readdir"));
    Reading().Read();
    return next(folder);
}
extern "C" struct dirent64* readdir64(DIR* folder)
{
    static auto* next = reinterpret_cast<struct dirent64* (*)(DIR*)>(dlsym(RTLD_NEXT, "readdir64"));
    Reading().Read();
    return next(folder);
}

namespace {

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

// One Esc leaves the browser as Cancel does, from its tree of folders and
// from its field with a folder typed; step 1's folder stays as it was. The
// browser opens at that folder, selected, with its title.
TEST(GtkBrowser, OneEscapeLeavesIt)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    fs::create_directories(start + "/inner");
    GtkWidget* folder = nullptr;
    GtkWidget* browser = nullptr;
    int* answers = nullptr;

    Driver driver;
    driver.Add("step 1", [&] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        folder = wizard.view.PageControl(0, IDC_FOLDER);
        gtk_entry_set_text(GTK_ENTRY(folder), start.c_str());
        return true;
    });
    for (const bool typed : {false, true}) {
        const std::string where = typed ? "from the field" : "from the tree";
        OpenBrowser(driver, wizard, browser, where);
        driver.Add("Esc, " + where, [&, typed, where] {
            if (Selected(browser) != start) return false;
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
        driver.Add("the browser gone, " + where, [&] {
            if (Browser()) return false;
            EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(folder)), start);
            return true;
        });
    }
    driver.Add("the end", [&] {
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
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
    const std::string tooLong = "The path of this folder is too long: a folder path may have at most 200 "
                                "characters.\nChoose a folder with a shorter path.";
    GtkWidget* browser = nullptr;
    int* answers = nullptr;

    Driver driver;
    driver.Add("step 1", [&] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        gtk_entry_set_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER)), start.c_str());
        return true;
    });
    OpenBrowser(driver, wizard, browser, "for a typed folder");
    driver.Add("the long folder typed, and Enter", [&] {
        if (Selected(browser) != start) return false;
        answers = CountAnswers(browser);
        gtk_widget_grab_focus(GTK_WIDGET(BrowserField(browser)));
        TypeFolder(browser, deep);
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
        EXPECT_TRUE(OffersOk(browser)) << "the short folder is not offered";
        EXPECT_EQ(Why(browser), "");
        if (OffersOk(browser)) PressKey(browser, GDK_KEY_Return);
        else gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
        return true;
    });
    driver.Add("the short one taken", [&] {
        if (Browser()) return false;
        EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER))), start + "/new");
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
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
        wizard.services.runExport = [&exports](const ExportFolderMaker& makeFolder, bool, bool, int& tracks) {
            std::string path;
            PrivateFolder folder;
            if (!makeFolder(path, folder)) return kResultStayOnStep;
            exports.push_back(path);
            tracks = 3;
            return HRESULT{0};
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
            wizard.view.EndDialog(0);
            return true;
        });
        driver.Start();
        wizard.Run();
        EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    }
}

// Make New Folder proposes the first free name under the selected folder,
// "New Folder" and then "New Folder (2)", for the user to type over: Enter
// makes the folder named and selects it; Esc makes none; a name that is
// taken is refused with the system's reason. OK then chooses the folder made.
TEST(GtkBrowser, MakeNewFolderMakesTheFolderNamed)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    const std::string start = wizard.dir / "start";
    fs::create_directories(start + "/New Folder");
    fs::create_directories(start + "/taken");
    GtkWidget* browser = nullptr;
    // The field in which the new folder's name is typed, where it has the focus.
    const auto naming = [&]() -> GtkEntry* {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(browser));
        return focus && GTK_IS_ENTRY(focus) && gtk_widget_get_ancestor(focus, GTK_TYPE_TREE_VIEW) ? GTK_ENTRY(focus)
                                                                                                  : nullptr;
    };
    const auto makeNew = [&] { gtk_button_clicked(GTK_BUTTON(MakeNewFolderButton(browser))); };

    Driver driver;
    driver.Add("step 1", [&] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        gtk_entry_set_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER)), start.c_str());
        return true;
    });
    OpenBrowser(driver, wizard, browser, "to make folders in");
    driver.Add("Make New Folder", [&] {
        if (Selected(browser) != start) return false;
        EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(MakeNewFolderButton(browser))), std::string("Make New Folder"));
        makeNew();
        return true;
    });
    driver.Add("the proposed name, left with Esc", [&] {
        GtkEntry* name = naming();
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
    driver.Add("a name that is taken", [&] {
        GtkEntry* name = naming();
        if (!name) return false;
        gtk_entry_set_text(name, "taken");
        PressKey(browser, GDK_KEY_Return);
        Settle();
        EXPECT_EQ(Why(browser), g_strerror(EEXIST));
        EXPECT_EQ(Selected(browser), start);
        makeNew();
        return true;
    });
    driver.Add("a name typed, and Enter", [&] {
        GtkEntry* name = naming();
        if (!name) return false;
        gtk_entry_set_text(name, "made");
        PressKey(browser, GDK_KEY_Return);
        Settle();
        EXPECT_TRUE(fs::is_directory(start + "/made"));
        EXPECT_EQ(Selected(browser), start + "/made");
        EXPECT_TRUE(OffersOk(browser));
        gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_ACCEPT);
        return true;
    });
    driver.Add("the folder made, chosen", [&] {
        if (Browser()) return false;
        EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER))), start + "/made");
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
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
            gtk_tree_model_get(model, &child, 0, &name, -1);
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
    driver.Add("step 1", [&] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        gtk_entry_set_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER)), busy.c_str());
        return true;
    });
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
    driver.Add("the end", [&] {
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    reading.Hold(false);
    reading.slow = false;
    stop = true;
    changing.join();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    EXPECT_EQ(listed, kOpenings / 2);
}

}  // namespace
