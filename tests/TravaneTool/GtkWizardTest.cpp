// The GTK wizard on a virtual display, through its three steps against the
// stand-in host: the sheet's size, the page rectangle across Next and Back,
// the progress dialog that cannot be closed while the host runs (and ends
// the run while its export folder is made), the folder browser's OK, the
// message boxes, and the jukebox's start.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FolderMaking.h"
#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "Locale.h"
#include "TestSupport.h"
#include "WizardFakes.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TestSupport;
using namespace TravaneToolTest;
namespace fs = std::filesystem;

namespace {

std::string MessageText(GtkWidget* box)
{
    gchar* text = nullptr;
    g_object_get(box, "text", &text, nullptr);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

Rect PageRect(GtkWizardView& view, int index)
{
    GtkWidget* page = view.PageWidget(index);
    int x = 0, y = 0, width = 0, height = 0;
    gtk_widget_translate_coordinates(page, view.Client(), 0, 0, &x, &y);
    gtk_widget_get_size_request(page, &width, &height);
    return Rect{x, y, x + width, y + height};
}

// The factors from logical to device pixels for the font of widget: the
// average width of the alphabet's letters against 6 pixels, the font's
// height against 13, never below 1.
std::pair<double, double> FontScale(GtkWidget* widget)
{
    PangoLayout* layout =
        gtk_widget_create_pango_layout(widget, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    g_object_unref(layout);
    PangoContext* context = gtk_widget_get_pango_context(widget);
    PangoFontMetrics* metrics = pango_context_get_metrics(
        context, pango_context_get_font_description(context), pango_context_get_language(context));
    double charHeight =
        static_cast<double>(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
        PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    return {std::max(1.0, width / 52.0 / PANGO_SCALE / 6.0), std::max(1.0, charHeight / 13.0)};
}

// The fraction that the progress bar in window shows; -1 where it has none.
double ProgressShown(GtkWidget* window)
{
    if (GTK_IS_PROGRESS_BAR(window)) return gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(window));
    double shown = -1;
    if (GTK_IS_CONTAINER(window)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(window));
        for (GList* child = children; child && shown < 0; child = child->next)
            shown = ProgressShown(GTK_WIDGET(child->data));
        g_list_free(children);
    }
    return shown;
}

TEST(GtkWizard, ThreeStepsAgainstTheStandInHost)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    TempDir dir;
    std::string tool = dir / "tool", output = dir / "Music", runtime = dir / "run", jukebox = dir / "jukebox";
    for (const std::string& folder : {tool, output, runtime, jukebox}) fs::create_directory(folder);
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("PLEXT_REGISTRY_ROOT", dir.Path().c_str(), 1);
    fs::copy_file(HOST_STANDIN, tool + "/quillon");
    WriteFile(tool + "/package.bin", "package");
    // The host waits, once it has reported, until the test has tried to
    // close the progress dialog.
    WriteFile(tool + "/quillon-scenario.txt", "job 7\nprogress 40\nwait-word tried\nwrite\ntracks 3\nresult 0\n");
    fs::copy_file(JUKEBOX_STANDIN, jukebox + "/melodeck");
    WriteFile(jukebox + "/Version.txt", "4.0.0\n");
    Seed(dir.Path(),
         Platform::Registry::Hive::LocalMachine,
         "Software\\Calvero Corporation\\Melodeck\\Jukebox",
         "InstalledPath",
         Platform::Registry::REG_SZ,
         Bytes(jukebox + "/melodeck"));
    // A folder whose path is too long for the browser's OK.
    std::string deep = output;
    while (deep.size() < 210) deep += "/" + std::string(40, 'd');
    fs::create_directories(deep);
    // A folder whose path is as long as step 1's field takes.
    const std::string longest = dir / std::string(200 - dir.Path().size() - 1, 'l');
    fs::create_directory(longest);

    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    GtkUserInterface screen;
    CPlayListExportApp app(ToolServices{
        &registry, nullptr, nullptr, &screen, [&] { return tool + "/plext"; }, [] { return LANGID{kEnglish}; }});
    GtkWizardView view(kEnglish);
    WizardServices services = DesktopWizardServices(app, view);
    services.documentsFolder = [&] { return output; };
    std::vector<std::string> opened;
    services.openFolder = [&](const std::string& folder, std::string&) {
        opened.push_back(folder);
        return true;
    };

    Rect first;
    std::vector<std::string> messages;
    bool progressSurvivedClosing = false;
    auto answer = [&](int response) {
        return [&, response] {
            GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
            if (!box) return false;
            messages.push_back(MessageText(box));
            gtk_dialog_response(GTK_DIALOG(box), response);
            return true;
        };
    };
    GtkWidget* browser = nullptr;
    auto Shown = [&](int index) { return Visible(view.PageWidget(index)) && PageRect(view, index) == first; };

    Driver driver;
    driver.Add("the sheet, 661 by 441 logical pixels, scaled for the font", [&] {
        if (!Visible(GTK_WIDGET(view.Window())) || !gtk_widget_get_mapped(view.Client())) return false;
        Settle();
        // The logic's sheet is the same at every font.
        EXPECT_EQ(view.GetWindowRect().Width(), 661);
        EXPECT_EQ(view.GetWindowRect().Height(), 441);
        EXPECT_EQ(view.GetPageRect(0), (Rect{7, 7, 7 + 630 + 107, 7 + 320 + 36}));
        // On the screen at least that much scaled for the font, and more
        // where the theme's controls need it.
        auto [sx, sy] = FontScale(GTK_WIDGET(view.Window()));
        int width = 0, height = 0;
        gtk_window_get_size(view.Window(), &width, &height);
        EXPECT_GE(width, std::lround(661 * sx));
        EXPECT_GE(height, std::lround(441 * sy));
        EXPECT_EQ(gtk_widget_get_allocated_width(view.Client()), width);
        EXPECT_EQ(gtk_widget_get_allocated_height(view.Client()), height);
        // Centred on the virtual display's 1024 by 768, where no window manager
        // moves it: the real window's place on the screen.
        int x = -1, y = -1;
        gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(view.Window())), &x, &y);
        EXPECT_EQ(x, (1024 - width) / 2);
        EXPECT_EQ(y, (768 - height) / 2);
        EXPECT_STREQ(gtk_window_get_title(view.Window()), "Meridan Player Playlist Export Tool");
        // The first page: at (7, 7) scaled, in its own 630 by 320 grown by as
        // much as the sheet grew from its templates' 554 by 405, scaled.
        first = PageRect(view, 0);
        EXPECT_EQ(first.left, std::lround(7 * sx));
        EXPECT_EQ(first.top, std::lround(7 * sy));
        EXPECT_GE(first.Width(), std::lround(744 * sx) - std::lround(7 * sx));
        EXPECT_GE(first.Height(), std::lround(363 * sy) - std::lround(7 * sy));
        GtkWidget* folder = view.PageControl(0, IDC_FOLDER);
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(folder)), output.c_str());
        EXPECT_FALSE(Visible(view.SheetControl(ID_WIZFINISH)));
        // A path of 217 characters pasted: a folder of 200 that exists, and
        // one in it to be made. GTK would keep the first 200 of them.
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), (longest + "/wanted-subfolder").c_str(), -1);
        Later([folder] { g_signal_emit_by_name(folder, "paste-clipboard"); });
        return true;
    });
    driver.Add("a paste past 200 characters refused whole, and why", [&] {
        GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
        if (!box) return false;
        EXPECT_EQ(MessageText(box),
                  "The path of this folder is too long: a folder path may have at most 200 characters.\nChoose a "
                  "folder with a shorter path.");
        GtkWidget* field = view.PageControl(0, IDC_FOLDER);
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(field)), output.c_str());
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        // A 201st character typed is refused, without a word.
        gtk_entry_set_text(GTK_ENTRY(field), longest.c_str());
        gint at = 200;
        gtk_editable_insert_text(GTK_EDITABLE(field), "x", 1, &at);
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(field)), longest.c_str());
        gtk_entry_set_text(GTK_ENTRY(field), output.c_str());
        Click(view.PageControl(0, IDC_BROWSE));
        return true;
    });
    driver.Add("the folder browser", [&] {
        browser = Browser();
        // Open at the folder that step 1 names, once it has gone there.
        if (!browser || !gtk_widget_get_mapped(browser) || Selected(browser) != output) return false;
        EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(browser)), "Select a folder");
        TypeFolder(browser, deep);
        return true;
    });
    const std::string tooLong = "The path of this folder is too long: a folder path may have at most 200 "
                                "characters.\nChoose a folder with a shorter path.";
    driver.Add("OK disabled for a long path, and why", [&] {
        if (Checking(browser)) return false;
        EXPECT_FALSE(OffersOk(browser));
        EXPECT_EQ(Why(browser), tooLong);
        TypeFolder(browser, output);
        return true;
    });
    driver.Add("OK enabled for a short path", [&] {
        if (Checking(browser)) return false;
        EXPECT_TRUE(OffersOk(browser));
        EXPECT_EQ(Why(browser), "");
        return true;
    });
    // The user selects a folder in the tree again: the one step 1 named,
    // where the browser opened.
    driver.Add("the folder selected", [&] {
        gtk_widget_grab_focus(GTK_WIDGET(BrowserTree(browser)));
        PressKey(browser, GDK_KEY_Up);
        PressKey(browser, GDK_KEY_Down);
        return true;
    });
    driver.Add("OK enabled for the folder selected", [&] {
        if (Checking(browser)) return false;
        EXPECT_EQ(Selected(browser), output);
        EXPECT_STREQ(gtk_entry_get_text(BrowserField(browser)), output.c_str());
        EXPECT_TRUE(OffersOk(browser));
        gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(view.PageControl(0, IDC_COMPILATION)), FALSE);
        Click(view.SheetControl(ID_WIZNEXT));
        return true;
    });
    // Closed and Esc while the host runs (before, while the export folder is
    // made, they end the run).
    driver.Add("the progress dialog, the host running", [&] {
        GtkWidget* progress = FindWindow(GTK_TYPE_WINDOW, "Creating Playlist Files");
        if (!progress || !gtk_widget_get_mapped(progress) || ProgressShown(progress) < 0.4) return false;
        EXPECT_FALSE(gtk_window_get_deletable(GTK_WINDOW(progress)));
        // Centred on the wizard, where no window manager places it.
        int wizardX = 0, wizardY = 0, x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(view.Window())), &wizardX, &wizardY);
        gdk_window_get_origin(gtk_widget_get_window(progress), &x, &y);
        int width = gdk_window_get_width(gtk_widget_get_window(progress));
        int height = gdk_window_get_height(gtk_widget_get_window(progress));
        EXPECT_NEAR(x + width / 2, wizardX + gtk_widget_get_allocated_width(GTK_WIDGET(view.Window())) / 2, 1);
        EXPECT_NEAR(y + height / 2, wizardY + gtk_widget_get_allocated_height(GTK_WIDGET(view.Window())) / 2, 1);
        gtk_window_close(GTK_WINDOW(progress));
        GdkEvent* escape = gdk_event_new(GDK_KEY_PRESS);
        escape->key.keyval = GDK_KEY_Escape;
        escape->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(progress)));
        gtk_widget_event(progress, escape);
        gdk_event_free(escape);
        progressSurvivedClosing = Visible(progress);
        WriteFile(tool + "/tried", "");
        return true;
    });
    driver.Add("export done", answer(GTK_RESPONSE_OK));
    // A page change ends with the new page in the first page's rectangle, once
    // the sheet's posted messages have been handled: the steps wait for that.
    driver.Add("step 2 in the saved page rectangle", [&] {
        if (!Shown(1)) return false;
        EXPECT_FALSE(Visible(view.PageWidget(0)));
        Click(view.PageControl(1, IDC_START_JUKEBOX));  // Start Melodeck
        return true;
    });
    driver.Add("the jukebox started", [&] {
        // The jukebox runs on its own: its log may exist before it is written whole.
        if (ReadFile(jukebox + "/jukebox.log") != "started\n[]\n") return false;
        Click(view.PageControl(1, IDC_OPEN_FOLDER));  // Open Folder
        Click(view.SheetControl(ID_WIZBACK));
        return true;
    });
    driver.Add("back on step 1 in the saved page rectangle", [&] {
        if (!Shown(0)) return false;
        Click(view.SheetControl(ID_WIZNEXT));  // a second export
        return true;
    });
    driver.Add("second export done", answer(GTK_RESPONSE_OK));
    driver.Add("step 2 again", [&] {
        if (!Shown(1)) return false;
        Click(view.SheetControl(ID_WIZNEXT));
        return true;
    });
    driver.Add("registered?", answer(GTK_RESPONSE_YES));
    driver.Add("step 3 in the saved page rectangle, with Finish in place of Next", [&] {
        if (!Shown(2) || !Visible(view.SheetControl(ID_WIZFINISH))) return false;
        EXPECT_FALSE(gtk_widget_get_sensitive(view.SheetControl(IDCANCEL)));
        EXPECT_FALSE(Visible(view.SheetControl(ID_WIZNEXT)));
        Click(view.SheetControl(ID_WIZBACK));
        return true;
    });
    driver.Add("back on step 2 in the saved page rectangle", [&] {
        if (!Shown(1)) return false;
        EXPECT_TRUE(gtk_widget_get_sensitive(view.SheetControl(IDCANCEL)));
        Click(view.SheetControl(ID_WIZNEXT));
        return true;
    });
    driver.Add("finish", [&] {
        if (!Shown(2) || !Visible(view.SheetControl(ID_WIZFINISH))) return false;
        Click(view.SheetControl(ID_WIZFINISH));
        return true;
    });
    driver.Start();

    int result = RunTravaneWizard(app, services, view);
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    // Nothing was made for the pasted path.
    EXPECT_TRUE(fs::is_empty(longest));
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_TRUE(progressSurvivedClosing);

    const std::string done = "The playlist files were successfully created.";
    EXPECT_EQ(messages, (std::vector<std::string>{done, done, "Did you register the playlist files with Melodeck?"}));
    std::string exported = output + "/Meridan Player Playlist File";
    EXPECT_TRUE(fs::exists(exported + "/Meridan Player All Tracks.m3u8"));
    EXPECT_FALSE(fs::exists(exported + "/Compilation Album 1.m3u8"));
    EXPECT_TRUE(fs::exists(exported + "(1)/Playlist 1.m3u8"));
    EXPECT_EQ(opened, (std::vector<std::string>{exported}));
    EXPECT_EQ(ReadFile(jukebox + "/jukebox.log"), "started\n[]\n");
    std::string hostLog = ReadFile(tool + "/quillon.log");
    EXPECT_NE(hostLog.find("started as expected"), std::string::npos) << hostLog;
}

// While its export folder is being made on a disk that does not answer,
// the progress dialog's Stop, its closing and Esc each end the run at once,
// as a Stop ends it; the folders go once their makings return.
TEST(GtkWizard, TheProgressDialogEndsTheRunWhileItsFolderIsMade)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    TempDir dir;
    const std::string tool = dir / "tool", saveIn = dir / "save", runtime = dir / "run";
    for (const std::string& folder : {tool, saveIn, runtime}) fs::create_directory(folder);
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    fs::copy_file(HOST_STANDIN, tool + "/quillon");
    WriteFile(tool + "/package.bin", "package");
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    const std::string name = "Meridan Player Playlist File";
    DeadDisk disk;
    g_afterMkdirat = [&](int, const char* made) {
        if (std::string_view(made).starts_with(name)) disk.Hang();
    };
    using End = void (*)(GtkProgressDialog & progress);
    const std::pair<const char*, End> ends[] = {
        {"Stop", [](GtkProgressDialog& progress) { gtk_button_clicked(GTK_BUTTON(progress.StopButton())); }},
        {"closing", [](GtkProgressDialog& progress) { gtk_window_close(GTK_WINDOW(progress.Window())); }},
        {"Esc", [](GtkProgressDialog& progress) { PressKey(progress.Window(), GDK_KEY_Escape); }},
    };
    // Each making waits at the next free name, the earlier ones' held.
    const std::string names[] = {name, name + "(1)", name + "(2)"};
    for (std::size_t at = 0; at < std::size(ends); ++at) {
        SCOPED_TRACE(ends[at].first);
        GtkProgressDialog progress(nullptr, kEnglish);
        ExportRunServices services;
        services.registry = &registry;
        services.moduleFolder = [&] { return tool; };
        services.threadLanguage = [] { return LANGID{kEnglish}; };
        services.watchSessionSignals = false;
        services.modalLoop = [&](Platform::WindowMessages::Window& window,
                                 const Platform::WindowMessages::Handler& handler,
                                 const std::function<bool()>& ended) { progress.RunModal(window, handler, ended); };
        CPlayListExportDlg dialog(services, &progress);
        progress.Attach(&dialog);
        Driver driver;
        driver.Add("the progress dialog, its folder's making held", [&] {
            if (!gtk_widget_get_mapped(progress.Window()) || !fs::exists(saveIn + "/" + names[at])) return false;
            EXPECT_TRUE(gtk_widget_get_sensitive(progress.StopButton()));
            ends[at].second(progress);
            return true;
        });
        // Never done: the run's end stops the loop while the driver waits here.
        const std::string atOnce = "the run's end, at once";
        driver.Add(atOnce, [] { return false; });
        driver.Start();
        const ExportRun run = dialog.ExportInto(saveIn, true, false);
        EXPECT_EQ(driver.Waiting(), atOnce);
        EXPECT_EQ(run.result, kResultStayOnStep);
        EXPECT_FALSE(run.folderFailed);
        EXPECT_EQ(run.exportFolder, "");
        EXPECT_FALSE(fs::exists(tool + "/quillon.log"));
    }
    disk.ComeBack();
    EXPECT_TRUE(WaitUntil([&] { return fs::is_empty(saveIn); }));
    g_afterMkdirat = nullptr;
}

// With a font no larger than the reference dialog font and a theme whose
// controls fit the tables, the sheet is exactly 661 by 441 pixels, centred,
// with every control where the tables put it.
TEST(GtkWizard, AtTheReferenceFontTheSheetIsTheTablesSize)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    g_object_set(gtk_settings_get_default(), "gtk-font-name", "Sans 7", nullptr);
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        css, "* { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; }", -1, nullptr);
    gtk_style_context_add_provider_for_screen(
        gdk_screen_get_default(), GTK_STYLE_PROVIDER(css), GTK_STYLE_PROVIDER_PRIORITY_USER);
    g_object_unref(css);
    TempDir dir;
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    GtkUserInterface screen;
    CPlayListExportApp app(ToolServices{
        &registry, nullptr, nullptr, &screen, [&] { return dir / "tool/plext"; }, [] { return LANGID{kEnglish}; }});
    GtkWizardView view(kEnglish);
    WizardServices services = DesktopWizardServices(app, view);
    services.documentsFolder = [&] { return dir.Path(); };
    auto placed = [](GtkWidget* control) {
        GtkAllocation a{};
        gtk_widget_get_allocation(control, &a);
        int x = 0, y = 0;
        gtk_widget_translate_coordinates(control, gtk_widget_get_toplevel(control), 0, 0, &x, &y);
        return Rect{x, y, x + a.width, y + a.height};
    };
    Driver driver;
    driver.Add("the sheet", [&] {
        if (!Visible(GTK_WIDGET(view.Window())) || !gtk_widget_get_mapped(view.Client())) return false;
        Settle();
        auto [sx, sy] = FontScale(GTK_WIDGET(view.Window()));
        EXPECT_EQ(sx, 1.0);
        EXPECT_EQ(sy, 1.0);
        int width = 0, height = 0;
        gtk_window_get_size(view.Window(), &width, &height);
        EXPECT_EQ(width, 661);
        EXPECT_EQ(height, 441);
        int x = -1, y = -1;
        gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(view.Window())), &x, &y);
        EXPECT_EQ(x, 181);
        EXPECT_EQ(y, 163);
        EXPECT_EQ(PageRect(view, 0), (Rect{7, 7, 7 + 630 + 107, 7 + 320 + 36}));
        // The buttons, 36 pixels lower than the templates put them.
        EXPECT_EQ(placed(view.SheetControl(ID_WIZBACK)), (Rect{315 + 107, 371 + 36, 390 + 107, 394 + 36}));
        EXPECT_EQ(placed(view.SheetControl(IDCANCEL)), (Rect{472 + 107, 371 + 36, 547 + 107, 394 + 36}));
        // Step 1's folder field and Browse, from the page's table.
        EXPECT_EQ(placed(view.PageControl(0, IDC_FOLDER)), (Rect{7 + 299, 7 + 275, 7 + 299 + 326, 7 + 275 + 21}));
        EXPECT_EQ(placed(view.PageControl(0, IDC_BROWSE)), (Rect{7 + 501, 7 + 302, 7 + 501 + 124, 7 + 302 + 21}));
        view.EndDialog(0);
        return true;
    });
    driver.Start();
    RunTravaneWizard(app, services, view);
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
}

// A folder whose name is not UTF-8 is shown as text but kept as its bytes,
// and "~/..." typed into the field is the home folder.
TEST(GtkWizard, FolderPathsKeepTheirBytes)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    TempDir dir;
    const std::string latin1 = dir / "Caf\xe9 M\xfcsik";  // Latin-1, not UTF-8
    const std::string home = dir / "home", work = dir / "work";
    for (const std::string& folder : {latin1, home + "/Music", work}) fs::create_directories(folder);
    setenv("HOME", home.c_str(), 1);
    fs::path before = fs::current_path();
    fs::current_path(work);

    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    GtkUserInterface screen;
    CPlayListExportApp app(ToolServices{
        &registry, nullptr, nullptr, &screen, [&] { return dir / "tool/plext"; }, [] { return LANGID{kEnglish}; }});
    GtkWizardView view(kEnglish);
    WizardServices services = DesktopWizardServices(app, view);
    services.documentsFolder = [&] { return latin1; };
    std::vector<std::string> runs;
    services.runExport = [&](const std::string& saveIn, bool, bool) {
        PrivateFolder folder;
        ExportRun run = TravaneToolTest::MakeExportFolder(saveIn, folder);
        if (!run.folderFailed) runs.push_back(run.exportFolder);
        run.result = kResultStayOnStep;  // step 1 stays without a message
        return run;
    };
    GtkWidget* field = nullptr;

    Driver driver;
    driver.Add("step 1 shows the folder as text", [&] {
        field = view.PageControl(0, IDC_FOLDER);
        if (!Visible(GTK_WIDGET(view.Window())) || !field) return false;
        const char* shown = gtk_entry_get_text(GTK_ENTRY(field));
        EXPECT_TRUE(g_utf8_validate(shown, -1, nullptr));
        char* expected = g_filename_display_name(latin1.c_str());
        EXPECT_STREQ(shown, expected);
        g_free(expected);
        Click(view.SheetControl(ID_WIZNEXT));
        return true;
    });
    driver.Add("the export goes into the folder shown", [&] {
        if (runs.size() < 1) return false;
        EXPECT_EQ(runs[0], latin1 + "/Meridan Player Playlist File");
        gtk_entry_set_text(GTK_ENTRY(field), "~/Music");
        Click(view.SheetControl(ID_WIZNEXT));
        return true;
    });
    driver.Add("~/Music is the home folder's", [&] {
        if (runs.size() < 2) return false;
        EXPECT_EQ(runs[1], home + "/Music/Meridan Player Playlist File");
        view.EndDialog(0);
        return true;
    });
    driver.Start();
    RunTravaneWizard(app, services, view);
    fs::current_path(before);
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    EXPECT_TRUE(fs::is_directory(latin1 + "/Meridan Player Playlist File"));
    EXPECT_TRUE(fs::is_directory(home + "/Music/Meridan Player Playlist File"));
    // Nothing was made anywhere else: no folder cut at the bad byte, no "~".
    EXPECT_FALSE(fs::exists(dir / "Caf"));
    EXPECT_TRUE(fs::is_empty(work));
}

// Under a Japanese locale the wizard's and the folder browser's buttons are
// GTK's own Japanese words, whatever language LANGUAGE asks GTK's
// translations for, and whether or not the machine has the locale; the
// browser's Make New Folder is the tool's own.
TEST(GtkWizard, ButtonsSpeakTheUsersLanguage)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ja_JP.UTF-8", 1);
    setenv("LANGUAGE", "de:fr", 1);
    if (!InitGtk(nullptr, nullptr, Platform::Locale::GetThreadLanguage())) GTEST_SKIP() << "no display";
    ASSERT_EQ(Platform::Locale::GetThreadLanguage(), kJapanese);
    GtkWizardView view(kJapanese);
    auto label = [](GtkWidget* button) { return std::string(gtk_button_get_label(GTK_BUTTON(button))); };
    EXPECT_EQ(label(view.SheetControl(ID_WIZBACK)), "< \u623B\u308B(_B)");                // 戻る
    EXPECT_EQ(label(view.SheetControl(ID_WIZNEXT)), "\u9032\u3080(_N) >");                // 進む
    EXPECT_EQ(label(view.SheetControl(ID_WIZFINISH)), "\u5B8C\u4E86(_F)");                // 完了
    EXPECT_EQ(label(view.SheetControl(IDCANCEL)), "\u30AD\u30E3\u30F3\u30BB\u30EB(_C)");  // キャンセル

    std::vector<std::string> browserLabels;
    g_timeout_add(
        20,
        +[](gpointer data) -> gboolean {
            GtkWidget* browser = Browser();
            if (!browser) return G_SOURCE_CONTINUE;
            auto* labels = static_cast<std::vector<std::string>*>(data);
            for (GtkWidget* button : {BrowserButton(browser, GTK_RESPONSE_ACCEPT),
                                      BrowserButton(browser, GTK_RESPONSE_CANCEL),
                                      MakeNewFolderButton(browser)})
                labels->push_back(gtk_button_get_label(GTK_BUTTON(button)));
            gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
            return G_SOURCE_REMOVE;
        },
        &browserLabels);
    GtkUserInterface screen;
    std::string chosen;
    screen.BrowseForFolder(
        "Select a folder", "/", [](const std::string&) { return std::string(); }, chosen);
    EXPECT_EQ(browserLabels,
              (std::vector<std::string>{
                  "OK(_O)",
                  "\u30AD\u30E3\u30F3\u30BB\u30EB(_C)",                                   // キャンセル
                  "\u65B0\u3057\u3044\u30D5\u30A9\u30EB\u30C0\u306E\u4F5C\u6210(_N)"}));  // 新しいフォルダの作成
}

// A message box shows the icon theme's icon for its type beside the text.
// A box with no window of the tool open (the start-up checks' messages) is
// centred on the monitor.
TEST(GtkMessageBox, ShowsTheThemesIconForItsType)
{
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    namespace ui = Platform::UserInterface;
    const struct {
        unsigned type;
        const char* icon;
    } cases[] = {{ui::MB_OK | ui::MB_ICONINFORMATION, "dialog-information"},
                 {ui::MB_OK | ui::MB_ICONWARNING, "dialog-warning"},
                 {ui::MB_OK | ui::MB_ICONERROR, "dialog-error"},
                 {ui::MB_YESNO | ui::MB_ICONQUESTION, "dialog-question"}};
    GtkUserInterface screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        struct Seen {
            std::string icon;
            bool shown = false;
            unsigned windowIcons = 0;
            GdkRectangle frame{}, area{};
        } seen;
        g_timeout_add(
            20,
            +[](gpointer data) -> gboolean {
                GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
                if (!box || !gtk_widget_get_mapped(box)) return G_SOURCE_CONTINUE;
                auto* s = static_cast<Seen*>(data);
                G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                GtkWidget* image = gtk_message_dialog_get_image(GTK_MESSAGE_DIALOG(box));
                G_GNUC_END_IGNORE_DEPRECATIONS
                const char* name = nullptr;
                if (image && GTK_IS_IMAGE(image)) gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
                s->icon = name ? name : "";
                s->shown = image && gtk_widget_get_mapped(image);
                // The program's icon on the box's window, with no other window of it open.
                GList* icons = gtk_window_get_icon_list(GTK_WINDOW(box));
                s->windowIcons = g_list_length(icons);
                g_list_free(icons);
                // Where it is on its monitor, with no other window of the tool open.
                GdkWindow* window = gtk_widget_get_window(box);
                gdk_window_get_frame_extents(window, &s->frame);
                gdk_monitor_get_workarea(gdk_display_get_monitor_at_window(gdk_window_get_display(window), window),
                                         &s->area);
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
                return G_SOURCE_REMOVE;
            },
            &seen);
        screen.MessageBox("text", "Meridan Player Playlist Export Tool", c.type);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.windowIcons, 4u);
        EXPECT_NEAR(seen.frame.x - seen.area.x, seen.area.x + seen.area.width - (seen.frame.x + seen.frame.width), 1);
        EXPECT_NEAR(seen.frame.y - seen.area.y, seen.area.y + seen.area.height - (seen.frame.y + seen.frame.height), 1);
        EXPECT_TRUE(gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), c.icon)) << "no icon theme provides it";
    }
}

}  // namespace

namespace {

// Open Folder through the desktop's own launcher: the default application for
// folders, here a stand-in named by the user's settings, gets the folder as
// its one argument.
TEST(DesktopLaunch, OpenFolderStartsTheDefaultApplicationForFolders)
{
    TempDir dir;
    for (const char* folder : {"data/applications", "config", "system", "bin", "Music/It's \"mine\" $HOME"})
        fs::create_directories(dir / folder);
    fs::copy_file(JUKEBOX_STANDIN, dir / "bin/opener");
    WriteFile(dir / "data/applications/plext-test-folders.desktop",
              "[Desktop Entry]\nType=Application\nName=Folders\nExec=" + (dir / "bin/opener") +
                  " %f\nMimeType=inode/directory;\nNoDisplay=true\n");
    WriteFile(dir / "config/mimeapps.list", "[Default Applications]\ninode/directory=plext-test-folders.desktop\n");
    // Only this sandbox's applications and settings count; GLib reads these once.
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (dir / "system").c_str(), 1);

    std::string folder = dir / "Music/It's \"mine\" $HOME";
    std::string why;
    ASSERT_TRUE(OpenFolderWithDesktop(folder, why));
    EXPECT_EQ(why, "");
    // The opener runs on its own: its log may exist before it is written whole.
    const std::string expected = "started\n[" + folder + "]\n";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadFile(dir / "bin/jukebox.log") != expected && std::chrono::steady_clock::now() < deadline)
        g_usleep(10000);
    EXPECT_EQ(ReadFile(dir / "bin/jukebox.log"), expected);
    EXPECT_FALSE(OpenFolderWithDesktop("", why));

    // When the application cannot start, the desktop's reason comes back, as
    // text that can be shown: never the folder's raw bytes.
    fs::remove(dir / "bin/opener");
    const std::string bytes = dir / "Music/Mix \xff";
    fs::create_directories(bytes);
    EXPECT_FALSE(OpenFolderWithDesktop(bytes, why));
    EXPECT_NE(why, "");
    EXPECT_TRUE(g_utf8_validate(why.c_str(), -1, nullptr)) << why;
}

}  // namespace
