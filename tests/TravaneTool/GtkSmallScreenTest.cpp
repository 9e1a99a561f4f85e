// The smallest screens the tool opens on (640 by 480, 560 by 420, and 1024 by
// 768 with every size doubled), with large fonts, in each of the tool's
// languages, with and without a window manager: every window (the wizard on
// each step, the progress dialog, the folder browser) lies inside the work
// area, its frame included; no control reaches past the edge of what shows
// it; and no text is cut: no label is given less room than its text needs,
// none is ellipsized, and no field is narrower than its minimum. A page too
// tall for the screen scrolls down; none scrolls across.
//
// One process walks one language for one font with or without a window
// manager (the display is the test's own, of the screen's size).
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "GtkWindowManager.h"
#include "GtkWizardOnScreen.h"
#include "Resources/ToolLanguages.h"
#include "TestSupport.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TestSupport;
using namespace TravaneToolTest;

// gettext's count of changes to the languages it translates into.
extern "C" int _nl_msg_cat_cntr;

namespace {

struct Language {
    LANGID id;
    const char* locale;
};
constexpr Language kLanguages[] = {
#define PLEXT_LANGUAGE(Name, Id, LocaleName) {Id, LocaleName},
    PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE)
#undef PLEXT_LANGUAGE
};

// Starts GTK in language, as its users start plext: LANG names it, and
// nothing overrides it. gettext keeps the words it has found until it is
// told that the language changed: GTK's words (the wizard's buttons) are
// then this language's, not those of one looked at before LANG was set.
// Whether GTK has a display.
bool StartGtkIn(const Language& language)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", (std::string(language.locale) + ".UTF-8").c_str(), 1);
    if (!InitGtk(nullptr, nullptr, language.id)) return false;
    ++_nl_msg_cat_cntr;
    return true;
}

// A widget's rectangle in ancestor's coordinates.
GdkRectangle In(GtkWidget* widget, GtkWidget* ancestor)
{
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, ancestor, 0, 0, &x, &y);
    return GdkRectangle{x, y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
}

std::string NameOf(GtkWidget* widget)
{
    const char* name = GTK_IS_BUILDABLE(widget) ? gtk_buildable_get_name(GTK_BUILDABLE(widget)) : nullptr;
    if (name) return name;
    if (GTK_IS_BUTTON(widget) && gtk_button_get_label(GTK_BUTTON(widget)))
        return gtk_button_get_label(GTK_BUTTON(widget));
    return G_OBJECT_TYPE_NAME(widget);
}

// Where a text or a field does not show whole: what is cut, or "".
std::string Cut(GtkWidget* widget)
{
    if (!gtk_widget_is_visible(widget)) return "";
    GtkAllocation box{};
    gtk_widget_get_allocation(widget, &box);
    int minimumWidth = 0, minimumHeight = 0;
    gtk_widget_get_preferred_width(widget, &minimumWidth, nullptr);
    if (GTK_IS_ENTRY(widget) && box.width < minimumWidth)
        return "a field " + std::to_string(box.width) + " wide, its minimum " + std::to_string(minimumWidth);
    if (!GTK_IS_LABEL(widget) || !*gtk_label_get_text(GTK_LABEL(widget))) return "";
    const std::string text = "\"" + std::string(gtk_label_get_text(GTK_LABEL(widget))) + "\" ";
    gtk_widget_get_preferred_height_for_width(widget, box.width, &minimumHeight, nullptr);
    // Taken after the label is measured: a label that wraps frees its layout
    // and makes another whenever it is measured for a height afresh (as it
    // is while a resize is queued).
    PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(widget));
    if (pango_layout_is_ellipsized(layout)) return text + "ellipsized";
    if (box.width < minimumWidth)
        return text + std::to_string(box.width) + " wide, its text needs " + std::to_string(minimumWidth);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    if (box.height < minimumHeight || height > box.height || width > box.width)
        return text + "given " + std::to_string(box.width) + " by " + std::to_string(box.height) + ", drawn " +
               std::to_string(width) + " by " + std::to_string(height) + ", needs " + std::to_string(minimumHeight) +
               " high";
    return "";
}

// Every text and field in widget shows whole, and every visible child of a
// container lies inside it: a control cut by what holds it is cut too.
void ExpectWhole(GtkWidget* widget)
{
    if (!gtk_widget_is_visible(widget)) return;
    std::string cut = Cut(widget);
    EXPECT_EQ(cut, "") << NameOf(widget);
    // What a scrolled area holds may reach past what it shows: the page's
    // place in it is looked at on its own (ExpectStepFits).
    const bool scrolls = GTK_IS_SCROLLED_WINDOW(widget) || GTK_IS_SCROLLED_WINDOW(gtk_widget_get_parent(widget));
    if (!GTK_IS_CONTAINER(widget) || scrolls) {
        if (GTK_IS_CONTAINER(widget)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
            for (GList* item = children; item; item = item->next) ExpectWhole(GTK_WIDGET(item->data));
            g_list_free(children);
        }
        return;
    }
    const GdkRectangle bounds{0, 0, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* item = children; item; item = item->next) {
        GtkWidget* child = GTK_WIDGET(item->data);
        if (!gtk_widget_is_visible(child)) continue;
        GdkRectangle place = In(child, widget);
        EXPECT_TRUE(Inside(bounds, place))
            << NameOf(child) << " at " << Text(place) << " reaches past " << NameOf(widget) << ", " << Text(bounds);
        ExpectWhole(child);
    }
    g_list_free(children);
}

// Waits (running GTK's loop) until window is shown, framed where a window
// manager runs, and inside the work area with its frame; the window fits
// itself in a moment, and is given far longer than that, whatever the
// machine's load, before the test says where it stayed.
void ExpectInsideTheWorkArea(GtkWidget* window, bool framed, const std::string& what)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    GdkRectangle frame{}, area{};
    auto shown = [&] {
        if (!gtk_widget_get_mapped(window) || !MonitorWorkArea(window, area)) return false;
        if (framed) return Frame(window, frame);
        gdk_window_get_frame_extents(gtk_widget_get_window(window), &frame);
        return true;
    };
    // A tick, so that the loop wakes to look again while nothing else happens.
    guint tick = g_timeout_add(
        20, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    // Inside once what is pending is done: a window that fits itself again
    // as it fills may first show inside and then grow. What is judged is the
    // frame as seen then: one read later, before the window manager's change
    // of it has reached GTK, may be half made.
    bool seen = false;
    auto settled = [&] {
        if (!(seen = shown()) || !Inside(area, frame)) return false;
        Settle();
        return (seen = shown()) && Inside(area, frame);
    };
    while (Clock::now() < deadline && !settled()) gtk_main_iteration();
    g_source_remove(tick);
    ASSERT_TRUE(seen) << what << " never showed";
    EXPECT_TRUE(Inside(area, frame)) << what << ": frame " << Text(frame) << " outside the work area " << Text(area);
}

// The wizard's step index: its window in the work area, the sheet's controls
// and the pages' area inside it, the page as wide as the area that shows it
// (it may scroll down, never across), and every text whole.
void ExpectStepFits(GtkWizardView& view, int index, bool framed)
{
    SCOPED_TRACE("step " + std::to_string(index + 1));
    GtkWidget* window = GTK_WIDGET(view.Window());
    ExpectInsideTheWorkArea(window, framed, "the wizard");
    GtkWidget* page = view.PageWidget(index);
    GtkWidget* holder = gtk_widget_get_parent(page);
    GtkWidget* area = gtk_widget_get_parent(holder);
    guint contentWidth = 0, contentHeight = 0;
    gtk_layout_get_size(GTK_LAYOUT(holder), &contentWidth, &contentHeight);
    EXPECT_LE(static_cast<int>(contentWidth), gtk_widget_get_allocated_width(area))
        << "the page scrolls across: " << contentWidth << " wide in " << Text(In(area, window));
    // Where the holder has the page, however far it is scrolled.
    GdkRectangle placed{0, 0, gtk_widget_get_allocated_width(page), gtk_widget_get_allocated_height(page)};
    gtk_container_child_get(GTK_CONTAINER(holder), page, "x", &placed.x, "y", &placed.y, nullptr);
    EXPECT_TRUE(Inside(GdkRectangle{0, 0, static_cast<int>(contentWidth), static_cast<int>(contentHeight)}, placed))
        << "the page at " << Text(placed) << " in " << contentWidth << " by " << contentHeight;
    // What shows the page: the area less its scroll bar, as GTK gave it.
    const GdkRectangle shows{0, 0, gtk_widget_get_allocated_width(holder), gtk_widget_get_allocated_height(holder)};
    EXPECT_LE(static_cast<int>(contentWidth), shows.width) << "the page is cut at the right";
    // A page taller than what shows it says so with a scroll bar that is
    // drawn, and each of its controls shows whole once scrolled to.
    if (static_cast<int>(contentHeight) > shows.height) {
        GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(area));
        EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(area)))
            << "the page scrolls with a scroll bar drawn only while the pointer moves";
        EXPECT_TRUE(gtk_widget_get_mapped(bar) && gtk_widget_get_allocated_width(bar) > 1)
            << "the page is " << contentHeight << " high in " << Text(shows) << " and shows no scroll bar";
    }
    // The page takes the window's width: the line under its heading spans
    // what shows the page, and every control fits in it. A page that scrolls
    // down has no room left across: the controls beside the texts that wrap
    // to the page's width reach as far as the width (a tenth spared).
    int reach = 0;
    bool sized = false;  // any control that the page's scale sizes across
    GList* controls = gtk_container_get_children(GTK_CONTAINER(page));
    for (GList* item = controls; item; item = item->next) {
        GtkWidget* control = GTK_WIDGET(item->data);
        if (!gtk_widget_get_visible(control)) continue;
        const GdkRectangle at = In(control, holder);
        if (!GTK_IS_SEPARATOR(control) && !(GTK_IS_LABEL(control) && gtk_label_get_line_wrap(GTK_LABEL(control)))) {
            reach = std::max(reach, at.x + at.width);
            sized = true;
        }
        EXPECT_LE(at.width, shows.width) << NameOf(control) << " at " << Text(at) << " wider than " << Text(shows);
        EXPECT_LE(at.height, shows.height) << NameOf(control) << " at " << Text(at) << " taller than " << Text(shows);
        if (GTK_IS_SEPARATOR(control)) {
            EXPECT_GE((at.x + at.width) * 10, shows.width * 9)
                << "the heading's line at " << Text(at) << ": the page uses a part of " << Text(shows);
        }
    }
    g_list_free(controls);
    if (sized && static_cast<int>(contentHeight) > shows.height) {
        EXPECT_GE(reach * 10, shows.width * 9) << "the page scrolls down while its controls reach " << reach
                                               << " across " << Text(shows) << ": it leaves room across unused";
    }
    ExpectWhole(window);
    std::cout << "step " << index + 1 << " (" << gtk_button_get_label(GTK_BUTTON(view.SheetControl(IDCANCEL)))
              << "): sheet " << Text(In(window, window)) << ", pages' area " << Text(In(area, window)) << ", page "
              << contentWidth << " by " << contentHeight << std::endl;
}

// The wizard's window and each of its buttons that shows lie inside the work
// area, on the screen where GTK allocated them: a row of buttons wider than
// the screen must not run past its edge.
void ExpectWizardButtonsInsideTheWorkArea(GtkWizardView& view, bool framed)
{
    GtkWidget* window = GTK_WIDGET(view.Window());
    ExpectInsideTheWorkArea(window, framed, "the wizard");
    GdkRectangle area{}, origin{};
    ASSERT_TRUE(MonitorWorkArea(window, area));
    gdk_window_get_origin(gtk_widget_get_window(window), &origin.x, &origin.y);
    std::cout << "the wizard " << Text(In(window, window)) << ", its buttons";
    for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL}) {
        GtkWidget* button = view.SheetControl(id);
        if (!gtk_widget_get_visible(button)) continue;
        GdkRectangle at = In(button, window);
        at.x += origin.x;
        at.y += origin.y;
        std::cout << " " << Text(at);
        EXPECT_TRUE(Inside(area, at)) << NameOf(button) << " at " << Text(at) << " outside the work area "
                                      << Text(area);
    }
    std::cout << std::endl;
}

// The progress dialog's text wraps to the dialog's width: it spans the
// dialog as the progress bar under it does, and its lines break where that
// width breaks them, no sooner.
void ExpectTextAcrossTheDialog(GtkWidget* dialog)
{
    GtkWidget* text = FindWidgetOfType(dialog, GTK_TYPE_LABEL);
    GtkWidget* bar = FindWidgetOfType(dialog, GTK_TYPE_PROGRESS_BAR);
    ASSERT_TRUE(text && bar);
    const GdkRectangle at = In(text, dialog), barAt = In(bar, dialog);
    EXPECT_TRUE(at.x == barAt.x && at.width == barAt.width)
        << "the text at " << Text(at) << ", the progress bar at " << Text(barAt);
    PangoLayout* wrapped = gtk_widget_create_pango_layout(text, gtk_label_get_text(GTK_LABEL(text)));
    pango_layout_set_width(wrapped, at.width * PANGO_SCALE);
    pango_layout_set_wrap(wrapped, PANGO_WRAP_WORD);
    EXPECT_EQ(pango_layout_get_line_count(gtk_label_get_layout(GTK_LABEL(text))), pango_layout_get_line_count(wrapped))
        << "\"" << gtk_label_get_text(GTK_LABEL(text)) << "\" wraps narrower than its " << at.width << " pixels";
    g_object_unref(wrapped);
}

// The browser's buttons inside its window, their texts whole.
void ExpectButtonsWhole(GtkWidget* browser)
{
    const GdkRectangle bounds{0, 0, gtk_widget_get_allocated_width(browser), gtk_widget_get_allocated_height(browser)};
    for (GtkWidget* button : {MakeNewFolderButton(browser),
                              BrowserButton(browser, GTK_RESPONSE_CANCEL),
                              BrowserButton(browser, GTK_RESPONSE_ACCEPT)}) {
        ASSERT_NE(button, nullptr);
        GdkRectangle place = In(button, browser);
        EXPECT_TRUE(Inside(bounds, place)) << NameOf(button) << " at " << Text(place) << " in " << Text(bounds);
        ExpectWhole(button);
    }
}

// Waits (running GTK's loop) until the work area of monitor is width wide,
// as a window manager makes it once it has seen a panel.
void ExpectWorkAreaWidth(GdkMonitor* monitor, int width)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    GdkRectangle area{};
    guint tick = g_timeout_add(
        20, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    for (gdk_monitor_get_workarea(monitor, &area); area.width != width && std::chrono::steady_clock::now() < deadline;
         gdk_monitor_get_workarea(monitor, &area))
        gtk_main_iteration();
    g_source_remove(tick);
    ASSERT_EQ(area.width, width) << "the work area " << Text(area);
}

struct SmallScreen {
    int points;
    bool windowManager;
    int workAreaWidth = 640;  // narrower: a side panel takes the rest
    // GDK_DPI_SCALE: the fonts' size, not the theme's, multiplied (as a
    // desktop's setting of 96 dots an inch makes it take effect).
    int dpiScale = 1;
    int height = 480;
    // GDK_SCALE: every size, in pixels of the screen, multiplied; the
    // screen's width and height are given in those pixels.
    int scale = 1;

    // The screen's width in its own pixels: a window manager's screen is
    // at least 640 wide, and a side panel takes what the work area leaves.
    int ScreenWidth() const { return windowManager ? std::max(640, workAreaWidth) : workAreaWidth; }
};

// A screen and a language: each case walks one language in a process of its
// own, so that a case's time stays that of one walk on a busy machine.
class GtkSmallScreen : public ::testing::TestWithParam<std::tuple<SmallScreen, Language>> {};

TEST_P(GtkSmallScreen, EveryWindowAndTextFits)
{
    const SmallScreen& small = std::get<0>(GetParam());
    const Language& language = std::get<1>(GetParam());
    TempDir dir;
    std::optional<WindowManager> manager;
    if (small.windowManager) {
        manager.emplace(dir);
        if (!manager->Installed()) GTEST_SKIP() << "no window manager (openbox) installed";
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
        // GTK takes the frames from a window manager only when one runs at
        // its first question.
        ASSERT_TRUE(manager->Ready()) << "openbox did not take the display";
    }
    const bool framed = small.windowManager;
    // Without a window manager the work area is the screen, of its width;
    // with one, a panel on the left of a screen 640 wide leaves it.
    const int screenWidth = small.ScreenWidth() / small.scale;
    const int workAreaWidth = small.workAreaWidth / small.scale;
    std::optional<SidePanel> panel;
    if (small.scale != 1) setenv("GDK_SCALE", std::to_string(small.scale).c_str(), 1);
    if (!StartGtkIn(language)) GTEST_SKIP() << "no display";
    GdkMonitor* monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
    GdkRectangle screen{};
    gdk_monitor_get_geometry(monitor, &screen);
    ASSERT_EQ(screen.width, screenWidth);
    ASSERT_EQ(screen.height, small.height / small.scale);
    if (!panel && screenWidth > workAreaWidth) {
        panel.emplace(screenWidth - workAreaWidth);
        ExpectWorkAreaWidth(monitor, workAreaWidth);
    }
    g_object_set(
        gtk_settings_get_default(), "gtk-font-name", ("Sans " + std::to_string(small.points)).c_str(), nullptr);
    if (small.dpiScale != 1) {
        setenv("GDK_DPI_SCALE", std::to_string(small.dpiScale).c_str(), 1);
        g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", 96 * 1024, nullptr);
        ASSERT_EQ(gdk_screen_get_resolution(gdk_screen_get_default()), 96.0 * small.dpiScale);
    }

    ThreeTrackWizard wizard(language.id);
    GtkWizardView& view = wizard.view;
    // The export shows the progress dialog over step 1, as the real one
    // does, until it has been looked at.
    wizard.services.runExport = [&](const std::string&, bool, bool) {
        SCOPED_TRACE("the progress dialog");
        GtkProgressDialog progress(view.Window(), language.id);
        gtk_widget_show(progress.Window());
        ExpectInsideTheWorkArea(progress.Window(), framed, "the progress dialog");
        ExpectWhole(progress.Window());
        ExpectTextAcrossTheDialog(progress.Window());
        std::cout << "progress dialog " << Text(In(progress.Window(), progress.Window())) << std::endl;
        ExportRun run;
        run.result = 0;
        run.trackCount = 3;
        return run;
    };
    // Step 1 opens the folder browser before it goes on, three times: on the
    // folder that step 1 shows, where a folder too long is typed; on a folder
    // inside one whose name is long; and on a folder whose path is as long as
    // the folder field takes. Between the click and the browser's showing, a
    // step runs no events: the click is queued, and were it run inside a
    // step, the browser's own loop would run there, where the driver's timer
    // cannot answer it.
    bool browsing = false, typed = false;
    // A folder whose path is longer than the folder field takes.
    std::string tooLong = wizard.dir / "deep";
    while (tooLong.size() <= 200) tooLong += "/" + std::string(40, 'd');
    std::filesystem::create_directories(tooLong);
    // A folder of 200 characters, the longest that the field takes, in
    // folders of names 40 characters long.
    std::string longest = wizard.dir / "long";
    for (std::size_t parts = (200 - longest.size() + 40) / 41; parts > 0; --parts)
        longest += "/" + std::string((200 - longest.size()) / parts - 1, 'e');
    ASSERT_EQ(longest.size(), 200u);
    std::filesystem::create_directories(longest);
    const std::string longName =
        std::filesystem::path(wizard.dir / "Documents") / "Playlists copied from the old laptop in March 2019" / "Rock";
    std::filesystem::create_directories(longName);
    // Where the browser opens ("" for the folder that step 1 shows).
    const std::string openings[] = {"", longName, longest};
    std::size_t opened = 0;
    std::string shown;  // the folder that step 1 shows, given back before Next
    wizard.Walk([&](int index, int next) {
        return [&, index, next] {
            if (browsing) {
                GtkWidget* browser = Browser();
                if (!browser || !gtk_widget_get_mapped(browser)) return false;
                const std::string& at = openings[opened - 1].empty() ? shown : openings[opened - 1];
                SCOPED_TRACE("the folder browser on " + at);
                // Opened once it has gone to its folder.
                if (!typed && Selected(browser) != at) return false;
                const GdkRectangle bounds{
                    0, 0, gtk_widget_get_allocated_width(browser), gtk_widget_get_allocated_height(browser)};
                const auto expectInside = [&](GtkWidget* part, const char* what) {
                    ExpectWhole(part);
                    const GdkRectangle place = In(part, browser);
                    EXPECT_TRUE(Inside(bounds, place)) << what << " at " << Text(place) << " in " << Text(bounds);
                };
                if (!typed) {
                    ExpectInsideTheWorkArea(browser, framed, "the folder browser");
                    ExpectButtonsWhole(browser);
                    expectInside(GTK_WIDGET(BrowserField(browser)), "the field");
                    expectInside(GTK_WIDGET(BrowserTree(browser)), "the folders");
                    std::cout << "folder browser " << Text(In(browser, browser)) << std::endl;
                    if (opened > 1) {
                        gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
                        browsing = false;
                        return false;
                    }
                    // A folder too long typed: the browser stays inside the
                    // work area saying why, with its buttons.
                    TypeFolder(browser, tooLong);
                    typed = true;
                    return false;
                }
                GtkWidget* why = BrowserReason(browser);
                if (Checking(browser) || !gtk_widget_get_mapped(why) || gtk_widget_get_allocated_width(why) <= 1)
                    return false;
                Settled(browser);
                ExpectInsideTheWorkArea(browser, framed, "the folder browser saying why");
                ExpectButtonsWhole(browser);
                expectInside(why, "the reason");
                EXPECT_FALSE(OffersOk(browser))
                    << "OK is offered while the browser says why the folder cannot be chosen";
                std::cout << "folder browser saying why " << Text(In(browser, browser)) << std::endl;
                gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
                browsing = typed = false;
                return false;
            }
            if (!wizard.Shown(index, next)) return false;
            // The page shows from its top, wherever the page before it was
            // scrolled to.
            GtkAdjustment* scrolled =
                gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(gtk_widget_get_parent(view.PageWidget(index))));
            EXPECT_EQ(gtk_adjustment_get_value(scrolled), gtk_adjustment_get_lower(scrolled))
                << "step " << index + 1 << " opens scrolled down";
            if (index == 0 && opened < std::size(openings)) {
                if (opened == 0) ExpectStepFits(view, index, framed);
                GtkWidget* folder = view.PageControl(0, IDC_FOLDER);
                if (opened == 0) shown = gtk_entry_get_text(GTK_ENTRY(folder));
                if (!openings[opened].empty()) gtk_entry_set_text(GTK_ENTRY(folder), openings[opened].c_str());
                Click(view.PageControl(0, IDC_BROWSE));
                browsing = true;
                ++opened;
                return false;
            }
            if (index == 0) gtk_entry_set_text(GTK_ENTRY(view.PageControl(0, IDC_FOLDER)), shown.c_str());
            if (index != 0) ExpectStepFits(view, index, framed);
            // Read to its end before Next, as a user does where it scrolls.
            gtk_adjustment_set_value(scrolled, gtk_adjustment_get_upper(scrolled));
            Click(view.SheetControl(next));
            return true;
        };
    });
}

// Past the fonts that the walks above take, a little larger on each screen:
// the wizard and each of its buttons lie inside the work area; each page
// lies in what the pages' area shows of it, less the scroll bar where one
// shows, nothing of it under the bar or past the area's right edge; a bar
// shows only where the page is taller than that; each page opens at its top.
class GtkPastTheListedFonts : public GtkSmallScreen {};

TEST_P(GtkPastTheListedFonts, PagesLieInsideTheAreaLessItsBar)
{
    const SmallScreen& small = std::get<0>(GetParam());
    const Language& language = std::get<1>(GetParam());
    if (!StartGtkIn(language)) GTEST_SKIP() << "no display";
    g_object_set(
        gtk_settings_get_default(), "gtk-font-name", ("Sans " + std::to_string(small.points)).c_str(), nullptr);
    ThreeTrackWizard wizard(language.id);
    GtkWizardView& view = wizard.view;
    wizard.Walk([&](int index, int next) {
        return [&, index, next] {
            if (!wizard.Shown(index, next)) return false;
            SCOPED_TRACE("step " + std::to_string(index + 1));
            ExpectWizardButtonsInsideTheWorkArea(view, small.windowManager);
            GtkWidget* page = view.PageWidget(index);
            GtkWidget* holder = gtk_widget_get_parent(page);
            GtkWidget* area = gtk_widget_get_parent(holder);
            GtkAdjustment* scrolled = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(holder));
            EXPECT_EQ(gtk_adjustment_get_value(scrolled), gtk_adjustment_get_lower(scrolled)) << "opens scrolled down";
            // What the area shows of the page: its width less the bar's
            // where one shows, as GTK allocated them.
            GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(area));
            const bool barShown = gtk_widget_get_mapped(bar) && gtk_widget_get_allocated_width(bar) > 1;
            const int areaWidth = gtk_widget_get_allocated_width(area);
            const int barWidth = barShown ? gtk_widget_get_allocated_width(bar) : 0;
            const GdkRectangle shows{0, 0, areaWidth - barWidth, gtk_widget_get_allocated_height(holder)};
            EXPECT_EQ(gtk_widget_get_allocated_width(holder), shows.width);
            int pageX = 0, pageY = 0;
            gtk_container_child_get(GTK_CONTAINER(holder), page, "x", &pageX, "y", &pageY, nullptr);
            int bottom = 0;
            GList* controls = gtk_container_get_children(GTK_CONTAINER(page));
            for (GList* item = controls; item; item = item->next) {
                GtkWidget* control = GTK_WIDGET(item->data);
                // The page draws the hidden picture control's bitmap in that
                // control's place.
                GdkRectangle at{};
                if (gtk_widget_get_visible(control)) {
                    at = In(control, page);
                } else if (GTK_IS_DRAWING_AREA(control)) {
                    gtk_container_child_get(GTK_CONTAINER(page), control, "x", &at.x, "y", &at.y, nullptr);
                    gtk_widget_get_size_request(control, &at.width, &at.height);
                } else {
                    continue;
                }
                at.x += pageX;
                at.y += pageY;
                bottom = std::max(bottom, at.y + at.height);
                EXPECT_TRUE(at.x >= 0 && at.x + at.width <= shows.width)
                    << NameOf(control) << " at " << Text(at) << " past the " << shows.width << " pixels that show of "
                    << areaWidth << (barShown ? " beside the scroll bar" : "");
            }
            g_list_free(controls);
            EXPECT_EQ(barShown, bottom > shows.height) << "the controls reach " << bottom << " down in " << Text(shows);
            std::cout << "step " << index + 1 << ": pages' area " << areaWidth << " by "
                      << gtk_widget_get_allocated_height(area) << (barShown ? ", scroll bar " : "")
                      << (barShown ? std::to_string(barWidth) : "") << ", controls to " << bottom << std::endl;
            gtk_adjustment_set_value(scrolled, gtk_adjustment_get_upper(scrolled));
            Click(view.SheetControl(next));
            return true;
        };
    });
}

constexpr Language kGerman{0x0407, "de_DE"}, kFrench{0x040C, "fr_FR"};

INSTANTIATE_TEST_SUITE_P(SmallScreen, GtkPastTheListedFonts,
                         ::testing::Values(std::tuple(SmallScreen{22, false}, kGerman),
                                           std::tuple(SmallScreen{24, false}, kGerman),
                                           std::tuple(SmallScreen{18, false, 560, 1, 420}, kFrench),
                                           std::tuple(SmallScreen{26, false, 560, 1, 420}, kFrench)),
                         [](const ::testing::TestParamInfo<std::tuple<SmallScreen, Language>>& info) {
                             const SmallScreen& s = std::get<0>(info.param);
                             return std::to_string(s.ScreenWidth()) + "x" + std::to_string(s.height) + "_" +
                                    std::to_string(s.points) + "pt_" + std::get<1>(info.param).locale;
                         });

INSTANTIATE_TEST_SUITE_P(
    SmallScreen, GtkSmallScreen,
    ::testing::Combine(::testing::Values(SmallScreen{14, false}, SmallScreen{16, false}, SmallScreen{14, true},
                                         SmallScreen{16, true}, SmallScreen{20, false}, SmallScreen{20, true},
                                         SmallScreen{16, false, 560}, SmallScreen{16, true, 560},
                                         SmallScreen{10, false, 640, 2}, SmallScreen{10, true, 640, 2},
                                         SmallScreen{16, false, 560, 1, 420}, SmallScreen{16, true, 560, 1, 420},
                                         SmallScreen{10, false, 1024, 1, 768, 2},
                                         SmallScreen{10, true, 1024, 1, 768, 2}),
                       ::testing::ValuesIn(kLanguages)),
    [](const ::testing::TestParamInfo<std::tuple<SmallScreen, Language>>& info) {
        // The screen (WIDTHxHEIGHT) that the test runs on, then the language.
        const SmallScreen& s = std::get<0>(info.param);
        const int screen = s.ScreenWidth();
        std::string name =
            std::to_string(screen) + "x" + std::to_string(s.height) + "_" + std::to_string(s.points) + "pt";
        if (s.windowManager) name += "_framed";
        if (screen > s.workAreaWidth) name += "_panel" + std::to_string(screen - s.workAreaWidth);
        if (s.dpiScale != 1) name += "_dpi" + std::to_string(s.dpiScale);
        if (s.scale != 1) name += "_scale" + std::to_string(s.scale);
        return name + "_" + std::get<1>(info.param).locale;
    });

}  // namespace
