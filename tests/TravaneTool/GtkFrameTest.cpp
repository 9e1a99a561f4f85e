// The tool's windows under a window manager, which puts a frame around each:
// on a small screen with a large font, in languages whose texts run long,
// every window lies inside the work area with its frame, the wizard, the
// folder browser and the message boxes alike.
#include <gtk/gtk.h>

#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "GtkWindowManager.h"
#include "GtkWizardOnScreen.h"
#include "TestSupport.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TestSupport;
using namespace TravaneToolTest;

namespace {

struct Framed {
    LANGID language;
    const char* name;
    const char* locale;
};

class GtkFramed : public ::testing::TestWithParam<Framed> {};

// A step that waits until window (found by find) is framed and its frame lies
// inside the work area; until then it tells what it saw when that changes.
Driver::Step FramedInside(const char* what, std::function<GtkWidget*()> find, std::function<void(GtkWidget*)> then)
{
    auto seen = std::make_shared<std::string>();
    return [=] {
        GtkWidget* window = find();
        GdkRectangle frame{}, area{};
        if (!window || !Frame(window, frame) || !MonitorWorkArea(window, area)) return false;
        Settle();
        if (!Frame(window, frame)) return false;
        if (!Inside(area, frame)) {
            if (*seen != Text(frame))
                std::cout << what << ": frame " << Text(frame) << " outside the work area " << Text(area) << std::endl;
            *seen = Text(frame);
            return false;
        }
        std::cout << what << ": frame " << Text(frame) << " in the work area " << Text(area) << std::endl;
        then(window);
        return true;
    };
}

TEST_P(GtkFramed, EveryWindowLiesInsideTheWorkAreaWithItsFrame)
{
    TempDir dir;
    WindowManager manager(dir);
    if (!manager.Installed()) GTEST_SKIP() << "no window manager (openbox) installed";
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // GTK asks once in a while whether a window manager runs, and takes the
    // frames and the work area from it only when one does: it must find one
    // at its first question.
    ASSERT_TRUE(manager.Ready()) << "openbox did not take the display";
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", GetParam().locale, 1);
    if (!InitGtk(nullptr, nullptr, GetParam().language)) GTEST_SKIP() << "no display";
    g_object_set(gtk_settings_get_default(), "gtk-font-name", "Sans 16", nullptr);
    ThreeTrackWizard wizard(GetParam().language);
    GtkWizardView& view = wizard.view;
    GtkWidget* sheet = GTK_WIDGET(view.Window());
    auto box = [] { return FindWindow(GTK_TYPE_MESSAGE_DIALOG); };
    auto answer = [](int response) {
        return [response](GtkWidget* window) { gtk_dialog_response(GTK_DIALOG(window), response); };
    };
    auto next = [&](int index, int button) {
        return [&, index, button](GtkWidget*) {
            EXPECT_TRUE(wizard.Shown(index, button));
            Click(view.SheetControl(button));
        };
    };

    Driver driver;
    driver.Add("the wizard, step 1",
               FramedInside(
                   "the wizard", [&] { return sheet; }, [&](GtkWidget*) { Click(view.PageControl(0, IDC_BROWSE)); }));
    driver.Add("the folder browser",
               FramedInside(
                   "the folder browser", [] { return Browser(); }, answer(GTK_RESPONSE_CANCEL)));
    driver.Add("the wizard, again",
               FramedInside(
                   "the wizard", [&] { return Browser() ? nullptr : sheet; }, next(0, ID_WIZNEXT)));
    driver.Add("the result box", FramedInside("the result box", box, answer(GTK_RESPONSE_OK)));
    driver.Add("the wizard, step 2",
               FramedInside(
                   "the wizard",
                   [&] { return box() || !wizard.Shown(1, ID_WIZNEXT) ? nullptr : sheet; },
                   next(1, ID_WIZNEXT)));
    driver.Add("the question box", FramedInside("the question box", box, answer(GTK_RESPONSE_YES)));
    driver.Add("the wizard, step 3",
               FramedInside(
                   "the wizard",
                   [&] { return box() || !wizard.Shown(2, ID_WIZFINISH) ? nullptr : sheet; },
                   next(2, ID_WIZFINISH)));
    driver.Start();
    wizard.Run();
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
}

INSTANTIATE_TEST_SUITE_P(Framed, GtkFramed,
                         ::testing::Values(Framed{kItalian, "it", "it_IT.UTF-8"}, Framed{kFrench, "fr", "fr_FR.UTF-8"},
                                           Framed{kGerman, "de", "de_DE.UTF-8"}, Framed{kSpanish, "es", "es_ES.UTF-8"}),
                         // The screen (WIDTHxHEIGHT) that the test runs on, and the language.
                         [](const ::testing::TestParamInfo<Framed>& info) {
                             return std::string("800x600_") + info.param.name;
                         });

}  // namespace
