// Step 1's folder browser on a virtual display, driven by the keyboard as a
// user drives it: Esc leaves it at once, also from its location field (shown
// by Ctrl+L or by typing a path); a typed location whose path is too long is
// refused with the reason, the browser staying, until it is mended.
#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <string>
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

}  // namespace
