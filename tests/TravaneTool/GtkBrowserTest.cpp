// Step 1's folder browser on a virtual display, driven by the keyboard as a
// user drives it: Esc leaves it at once, also from its location field (shown
// by Ctrl+L or by typing a path); a typed location whose path is too long is
// refused with the reason, the browser staying, until it is mended.
#include <gtk/gtk.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "GtkWizardOnScreen.h"
#include "TestSupport.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TravaneToolTest;
namespace fs = std::filesystem;

namespace {

GtkWidget* Browser() { return FindWindow(GTK_TYPE_FILE_CHOOSER_DIALOG, "Select a folder"); }

// The browser's location field where it has the keyboard's focus; nullptr
// where it has not (yet).
GtkWidget* FocusedLocationField(GtkWidget* browser)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(browser));
    return focus && GTK_IS_ENTRY(focus) && !GTK_IS_SEARCH_ENTRY(focus) && gtk_widget_get_mapped(focus) ? focus
                                                                                                       : nullptr;
}

// Why the browser refuses a folder, as it says it; "" where it says nothing.
std::string Why(GtkWidget* browser)
{
    GtkWidget* label = gtk_file_chooser_get_extra_widget(GTK_FILE_CHOOSER(browser));
    return label && gtk_widget_get_visible(label) ? gtk_label_get_text(GTK_LABEL(label)) : "";
}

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

// One Esc leaves the browser as Cancel does, wherever its location field was
// opened from; the folder stays as it was.
TEST(GtkBrowser, OneEscapeLeavesItFromTheLocationField)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    const struct {
        const char* how;
        guint key;
        GdkModifierType state;
    } openings[] = {{"Ctrl+L", GDK_KEY_l, GDK_CONTROL_MASK}, {"a typed path", GDK_KEY_slash, GdkModifierType(0)}};
    ThreeTrackWizard wizard;
    GtkWidget* folder = nullptr;
    std::string before;
    GtkWidget* browser = nullptr;
    int* answers = nullptr;

    Driver driver;
    driver.Add("step 1", [&] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        folder = wizard.view.PageControl(0, IDC_FOLDER);
        before = gtk_entry_get_text(GTK_ENTRY(folder));
        return true;
    });
    for (const auto& opening : openings) {
        driver.Add(std::string("Browse, for ") + opening.how, [&] {
            Click(wizard.view.PageControl(0, IDC_BROWSE));
            return true;
        });
        driver.Add(std::string("the browser, its location field opened by ") + opening.how, [&, opening] {
            browser = Browser();
            if (!browser || !gtk_widget_get_mapped(browser)) return false;
            answers = CountAnswers(browser);
            PressKey(browser, opening.key, opening.state);
            return true;
        });
        driver.Add(std::string("one Esc, from the location field opened by ") + opening.how, [&, opening] {
            if (!FocusedLocationField(browser)) return false;
            PressKey(browser, GDK_KEY_Escape);
            EXPECT_EQ(*answers, 1) << "Esc from the location field opened by " << opening.how
                                   << " did not leave the browser";
            if (*answers == 0) gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
            return true;
        });
        driver.Add(std::string("the browser gone, after ") + opening.how, [&] {
            if (Browser()) return false;
            EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(folder)), before);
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

// A location typed into the browser's field with a path longer than the
// folder field takes (200 characters) is refused as it is typed: OK turns
// grey, the browser says why, and Enter leaves it open. Mended to a short one,
// OK is offered again, also where the list has reported a change meanwhile
// (as it does when it has loaded), and Enter takes it: step 1 shows it.
TEST(GtkBrowser, ATypedLocationTooLongIsRefusedWithTheReasonUntilMended)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    // Folders with no folder in them: the field completes nothing on them.
    std::string deep = wizard.dir / "deep";
    while (deep.size() <= 200) deep += "/" + std::string(40, 'd');
    const std::string shorter = wizard.dir / "short";
    for (const std::string& folder : {deep, shorter}) fs::create_directories(folder);
    const std::string tooLong = "The path of this folder is too long: a folder path may have at most 200 "
                                "characters.\nChoose a folder with a shorter path.";
    GtkWidget* browser = nullptr;
    GtkWidget* field = nullptr;
    int* answers = nullptr;
    const auto offered = [&] {
        return gtk_widget_get_sensitive(gtk_dialog_get_widget_for_response(GTK_DIALOG(browser), GTK_RESPONSE_ACCEPT));
    };

    Driver driver;
    // With no folder in step 1's field, the browser selects none in its
    // list: OK answers what is typed, not a folder selected there.
    driver.Add("step 1", [&] {
        if (!wizard.Shown(0, ID_WIZNEXT)) return false;
        gtk_entry_set_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER)), "");
        Click(wizard.view.PageControl(0, IDC_BROWSE));
        return true;
    });
    driver.Add("the browser", [&] {
        browser = Browser();
        if (!browser || !gtk_widget_get_mapped(browser)) return false;
        answers = CountAnswers(browser);
        PressKey(browser, GDK_KEY_slash);  // the location field opens with it
        return true;
    });
    // Typed without a "/" at the end: a folder ending in one is taken from
    // what the field has listed of it, which it lists a moment later.
    driver.Add("the long location typed, and Enter", [&] {
        field = FocusedLocationField(browser);
        if (!field) return false;
        EXPECT_TRUE(offered()) << "OK is grey before anything is typed";
        gtk_entry_set_text(GTK_ENTRY(field), deep.c_str());
        Settle();
        EXPECT_FALSE(offered()) << "OK is offered for a path that is too long";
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
        g_signal_emit_by_name(browser, "selection-changed");
        EXPECT_FALSE(offered()) << "what the list reports offers the long path";
        gtk_entry_set_text(GTK_ENTRY(field), shorter.c_str());
        Settle();
        EXPECT_TRUE(offered()) << "the short location is not offered";
        EXPECT_EQ(Why(browser), "");
        if (offered()) PressKey(browser, GDK_KEY_Return);
        else gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
        return true;
    });
    driver.Add("the short one taken", [&] {
        if (Browser()) return false;
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(wizard.view.PageControl(0, IDC_FOLDER))), shorter.c_str());
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
}

// The folder that the browser shows changes while the browser says why the
// folder selected in it cannot be chosen: folders and files are made and
// removed in it as fast as a thread can. As the list fills, it reports its
// selection changed while it is taking out a row, and the browser must not
// measure the list then, as fitting its reason does: GTK aborts on it (in
// about one run in ten before). Opened many times, the browser selects the
// folder each time, OK grey and the reason said.
TEST(GtkBrowser, ItsFolderChangingWhileItSaysWhyLeavesItRunning)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    ThreeTrackWizard wizard;
    // A folder whose path is too long, in the folder that keeps changing: the
    // browser refuses it with the reason.
    std::string busy = wizard.dir / "busy";
    while (busy.size() <= 160) busy += "/" + std::string(40, 'b');
    const std::string refused = busy + "/" + std::string(40, 'r');
    fs::create_directories(refused);
    std::atomic<bool> stop{false};
    std::thread changing([&] {
        for (unsigned n = 0; !stop; ++n) {
            const std::string folder = busy + "/f" + std::to_string(n % 40);
            const std::string file = busy + "/g" + std::to_string(n % 30) + ".txt";
            if (mkdir(folder.c_str(), 0700) != 0) rmdir(folder.c_str());
            if (unlink(file.c_str()) != 0) close(creat(file.c_str(), 0600));
        }
    });
    constexpr int kOpenings = 40;
    int listed = 0;
    GtkWidget* browser = nullptr;
    // The rows that the browser's list of folders shows.
    const auto rows = [&] {
        GtkWidget* list = FindWidgetOfType(browser, GTK_TYPE_TREE_VIEW);
        GtkTreeModel* model = list ? gtk_tree_view_get_model(GTK_TREE_VIEW(list)) : nullptr;
        return model ? gtk_tree_model_iter_n_children(model, nullptr) : 0;
    };

    Driver driver;
    driver.Add("step 1", [&] { return wizard.Shown(0, ID_WIZNEXT); });
    for (int opening = 0; opening < kOpenings; ++opening) {
        driver.Add("Browse", [&] {
            Click(wizard.view.PageControl(0, IDC_BROWSE));
            return true;
        });
        driver.Add("the browser, sent to the refused folder", [&] {
            browser = Browser();
            if (!browser || !gtk_widget_get_mapped(browser)) return false;
            gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(browser), refused.c_str());
            return true;
        });
        driver.Add("the refused folder listed and selected, with the reason", [&] {
            char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(browser));
            const bool selected = name && refused == name;
            g_free(name);
            if (!selected || rows() < 10 || Why(browser).empty()) return false;
            EXPECT_FALSE(
                gtk_widget_get_sensitive(gtk_dialog_get_widget_for_response(GTK_DIALOG(browser), GTK_RESPONSE_ACCEPT)));
            ++listed;
            gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
            return true;
        });
        driver.Add("the browser gone", [&] { return !Browser(); });
    }
    driver.Add("the end", [&] {
        wizard.view.EndDialog(0);
        return true;
    });
    driver.Start();
    wizard.Run();
    stop = true;
    changing.join();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    EXPECT_EQ(listed, kOpenings);
}

}  // namespace
