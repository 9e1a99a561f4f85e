// Step 1's folder browser on a virtual display. OpenABigFolder: a folder of
// 1,000, 20,000 and 100,000 folders opened, how many rows it shows a second,
// from the folder opened to its last row in, its listing and sorting
// included, and the longest time that the window's thread was held
// meanwhile, from one wait for events to the next. BrowseABigFolder: the
// browser opened at a folder in the middle of a folder of 1,000,000 folders,
// then Down, Page Down, type-ahead and Esc, each with the longest hold it
// caused, and the memory (RSS) before the browser opened and after it
// closed. ExpandAll: `*` on a folder of 5,000 to 1,000,000 folders.
// ReopenABigFolder: the browser opened at that folder in the middle and
// closed 1, 3 and 10 times, and the memory kept. OpenBelowABigFolder: `*`
// and `+` on a folder below 1,000,000 folders open above it.
// AskAFolderThatBlocks: a folder whose check blocks for a while at each
// question, as on a network disk that stopped answering, selected and then
// typed below, key by key: the longest hold meanwhile, and how long Cancel
// then takes. The folders are made up as the folder is read (this program's
// readdir), so that no disk is filled with them. A window standing for the
// wizard is shown first, as the wizard is when the browser opens. Measured
// by hand:
//   scripts/on-virtual-display.sh 1024x768x24 build/tests/TravaneTool/BrowserBenchmarks
#include <gtk/gtk.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "FolderReading.h"
#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"

using namespace TravaneToolTest;
namespace fs = std::filesystem;

namespace {

// The longest time between two of the main loop's waits for events, while
// measuring.
struct Holds {
    gint64 lastPoll = 0;
    gint64 longest = 0;
    bool measuring = false;
    gint64* phase = nullptr;  // where set, the longest of the current phase too
};
Holds g_holds;
GPollFunc g_waitForEvents = nullptr;

gint Poll(GPollFD* fds, guint count, gint timeout)
{
    const gint64 now = g_get_monotonic_time();
    if (g_holds.measuring && g_holds.lastPoll) {
        g_holds.longest = std::max(g_holds.longest, now - g_holds.lastPoll);
        if (g_holds.phase) *g_holds.phase = std::max(*g_holds.phase, now - g_holds.lastPoll);
    }
    const gint result = g_waitForEvents(fds, count, timeout);
    g_holds.lastPoll = g_get_monotonic_time();
    return result;
}

// One opening of the big folder: the time from opening it to its last row in.
struct Opening {
    std::string big;
    int count;
    gint64 opened = 0;
    gint64 shown = 0;
};

gboolean Drive(gpointer data)
{
    auto* opening = static_cast<Opening*>(data);
    GtkWidget* browser = Browser();
    if (!browser || !gtk_widget_get_mapped(browser)) return G_SOURCE_CONTINUE;
    if (!opening->opened) {
        if (Selected(browser) != opening->big) return G_SOURCE_CONTINUE;
        g_holds = Holds{0, 0, true};
        opening->opened = g_get_monotonic_time();
        OpenSelected(browser);
        return G_SOURCE_CONTINUE;
    }
    // The rows go in after the folder's "Reading…", the last name first, and
    // "Reading…" goes once the last is in: then the folder's first row is its
    // first folder.
    // Only that row is looked at: counting the rows walks them all, which at
    // every tick would hold the window's thread longer than the rows do.
    GtkTreeModel* model = nullptr;
    GtkTreeIter row, first;
    if (!SelectedRow(browser, &model, &row) || !gtk_tree_model_iter_children(model, &first, &row))
        return G_SOURCE_CONTINUE;
    char* path = nullptr;
    gtk_tree_model_get(model, &first, TravaneTool::GtkViews::kFolderPathColumn, &path, -1);
    const bool last = path && opening->big + "/folder000000" == path;
    g_free(path);
    if (!last) return G_SOURCE_CONTINUE;
    opening->shown = g_get_monotonic_time();
    g_holds.measuring = false;
    gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
}

void OpenABigFolder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    char dir[] = "/tmp/plext-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string big = std::string(dir) + "/big";
    fs::create_directories(big);
    Reading().MakeUp(big, count);
    double rowsPerSecond = 0, longest = 0;
    for (auto _ : state) {
        Opening opening{big, count};
        const guint driver = g_timeout_add(10, Drive, &opening);
        TravaneTool::GtkViews::GtkUserInterface screen;
        std::string chosen;
        screen.BrowseForFolder(
            "Select a folder", big, [](const std::string&) { return std::string(); }, chosen);
        if (!opening.shown) {
            g_source_remove(driver);
            state.SkipWithError("the browser ended before its rows were in");
            break;
        }
        const double seconds = double(opening.shown - opening.opened) / 1e6;
        state.SetIterationTime(seconds);
        rowsPerSecond = count / seconds;
        longest = std::max(longest, g_holds.longest / 1000.0);
    }
    state.counters["rows_per_s"] = rowsPerSecond;
    state.counters["longest_hold_ms"] = longest;
    Reading().AsUsual();
    fs::remove_all(dir);
}
BENCHMARK(OpenABigFolder)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The memory that the program holds (its resident set), in MB.
double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The path of row's folder, and of its first child's; "" where there is none.
std::string PathAt(GtkTreeModel* model, GtkTreeIter* row)
{
    char* path = nullptr;
    gtk_tree_model_get(model, row, TravaneTool::GtkViews::kFolderPathColumn, &path, -1);
    std::string text = path ? path : "";
    g_free(path);
    return text;
}
std::string FirstChildOfParent(GtkWidget* browser)
{
    GtkTreeModel* model = nullptr;
    GtkTreeIter row, parent, first;
    if (!SelectedRow(browser, &model, &row) || !gtk_tree_model_iter_parent(model, &parent, &row) ||
        !gtk_tree_model_iter_children(model, &first, &parent))
        return "";
    return PathAt(model, &first);
}

// One thing the user does in the browser, what shows that it is done, and
// the longest hold of the window's thread from it to the next.
struct Step {
    const char* name;
    std::function<void(GtkWidget*)> act;
    std::function<bool(GtkWidget*)> done;
    bool again = false;  // acts again while not done
    gint64 longest = 0;
};

// The steps, driven in turn from a timer: each acts once the one before is
// done and the window has had a few more rounds (its drawing among them).
struct Script {
    std::vector<Step> steps;
    std::size_t at = 0;
    bool acted = false;
    int settled = 0;
    int waited = 0;
};

gboolean DriveScript(gpointer data)
{
    auto* script = static_cast<Script*>(data);
    GtkWidget* browser = Browser();
    if (script->at == script->steps.size()) return G_SOURCE_CONTINUE;
    if (!browser || !gtk_widget_get_mapped(browser)) return G_SOURCE_CONTINUE;
    Step& step = script->steps[script->at];
    if (!script->acted) {
        g_holds.phase = &step.longest;
        script->acted = true;
        if (step.act) step.act(browser);
        return G_SOURCE_CONTINUE;
    }
    if (!step.done(browser)) {
        // A key that the window did not take is pressed again, a second
        // later by this timer.
        if (++script->waited % 100 == 0 && step.again) step.act(browser);
        return G_SOURCE_CONTINUE;
    }
    script->waited = 0;
    if (++script->settled < 5) return G_SOURCE_CONTINUE;
    script->settled = 0;
    script->acted = false;
    ++script->at;
    return G_SOURCE_CONTINUE;
}

// Runs the browser at initial through steps, the last of which ends it;
// each step's longest hold as a counter (ms), the memory before and after.
void RunScript(benchmark::State& state, const std::string& initial, Script& script,
               const std::function<std::string(const std::string&)>& refusal)
{
    const double before = ResidentMegabytes();
    g_holds = Holds{g_get_monotonic_time(), 0, true, &script.steps[0].longest};
    script.acted = true;  // the first step is the opening itself
    const gint64 started = g_get_monotonic_time();
    const guint driver = g_timeout_add(10, DriveScript, &script);
    {
        TravaneTool::GtkViews::GtkUserInterface screen;
        std::string chosen;
        screen.BrowseForFolder("Select a folder", initial, refusal, chosen);
    }
    // The last step's hold lasts until the window is gone.
    const gint64 now = g_get_monotonic_time();
    if (g_holds.phase && g_holds.lastPoll) *g_holds.phase = std::max(*g_holds.phase, now - g_holds.lastPoll);
    g_holds.measuring = false;
    g_holds.phase = nullptr;
    state.SetIterationTime(double(now - started) / 1e6);
    // The driver goes with the script, which ends here.
    g_source_remove(driver);
    if (script.at < script.steps.size() - 1) {
        static std::string ended;
        ended = std::string("the browser ended at step ") + script.steps[script.at].name;
        state.SkipWithError(ended.c_str());
        return;
    }
    // What the window had left to do once it was gone (its rows handed
    // back, among others), and the longest that one part of it held the
    // thread.
    gint64 after = 0;
    for (bool more = true; more;) {
        const gint64 from = g_get_monotonic_time();
        more = g_main_context_iteration(nullptr, FALSE);
        after = std::max(after, g_get_monotonic_time() - from);
    }
    state.counters["hold_after_ms"] = double(after) / 1000.0;
    for (const Step& step : script.steps) {
        const std::string name = std::string("hold_") + step.name + "_ms";
        const double ms = double(step.longest) / 1000.0;
        auto found = state.counters.find(name);
        if (found == state.counters.end() || found->second.value < ms) state.counters[name] = ms;
    }
    state.counters["longest_hold_ms"] = double(g_holds.longest) / 1000.0;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = ResidentMegabytes();
}

// A temporary folder with a folder "big" of count made-up folders, and
// where middle is set, the one in the middle made on disk too, so that the
// browser can open at it.
struct BigFolder {
    std::string dir, big, middle;
    explicit BigFolder(int count)
    {
        char name[] = "/tmp/plext-bench-XXXXXX";
        if (!mkdtemp(name)) return;
        dir = name;
        big = dir + "/big";
        char middleName[32];
        std::snprintf(middleName, sizeof middleName, "folder%06d", count / 2);
        middle = big + "/" + middleName;
        fs::create_directories(middle);
        Reading().MakeUp(big, count);
    }
    ~BigFolder()
    {
        Reading().AsUsual();
        if (!dir.empty()) fs::remove_all(dir);
    }
    BigFolder(const BigFolder&) = delete;
    BigFolder& operator=(const BigFolder&) = delete;
};

std::string MadeUp(const std::string& big, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "/folder%06d", n);
    return big + name;
}

std::function<void(GtkWidget*)> Press(guint key)
{
    return [key](GtkWidget* browser) { PressKey(browser, key); };
}
bool Any(GtkWidget*) { return true; }
// Esc, where the tree shows a search of its own, to end it.
void EndSearch(GtkWidget* browser)
{
    GtkEntry* search = gtk_tree_view_get_search_entry(BrowserTree(browser));
    if (search && gtk_widget_is_visible(gtk_widget_get_toplevel(GTK_WIDGET(search)))) PressKey(browser, GDK_KEY_Escape);
}

// The first step: the browser opened at the folder in the middle, its
// folder's last rows in, it reached among them and scrolled to.
Step OpenAtTheMiddle(const BigFolder& folder)
{
    return {"open", nullptr, [big = folder.big, middle = folder.middle](GtkWidget* browser) {
                return Selected(browser) == middle && FirstChildOfParent(browser) == MadeUp(big, 0);
            }};
}

void BrowseABigFolder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BigFolder folder(count);
    if (folder.dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string big = folder.big, middle = folder.middle;
    const std::string nine = MadeUp(big, count / 10 * 9);
    for (auto _ : state) {
        std::string paged;
        Script script;
        script.steps.push_back(OpenAtTheMiddle(folder));
        script.steps.push_back({"down", Press(GDK_KEY_Down), [&](GtkWidget* browser) {
                                    return Selected(browser) == MadeUp(big, count / 2 + 1);
                                }});
        script.steps.push_back({"page_down", Press(GDK_KEY_Page_Down), [&](GtkWidget* browser) {
                                    paged = Selected(browser);
                                    return paged != MadeUp(big, count / 2 + 1) && !paged.empty();
                                }});
        // Type-ahead: "folder9" a key at a time, to the first of the last
        // tenth; Esc then ends the search, not the browser.
        for (guint key : {GDK_KEY_f, GDK_KEY_o, GDK_KEY_l, GDK_KEY_d, GDK_KEY_e, GDK_KEY_r})
            script.steps.push_back({"type_ahead", Press(key), Any});
        script.steps.push_back(
            {"type_ahead", Press(GDK_KEY_9), [&](GtkWidget* browser) { return Selected(browser) == nine; }});
        script.steps.push_back({"end_search", EndSearch, Any});
        script.steps.push_back({"esc", Press(GDK_KEY_Escape), [](GtkWidget*) { return false; }, true});
        RunScript(state, middle, script, [](const std::string&) { return std::string(); });
    }
}
BENCHMARK(BrowseABigFolder)->Arg(1000000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// `*` on a folder of count folders (the browser opened at the one in the
// middle, BackSpace to the big folder), then Esc.
void ExpandAll(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BigFolder folder(count);
    if (folder.dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string big = folder.big, middle = folder.middle;
    for (auto _ : state) {
        Script script;
        script.steps.push_back(OpenAtTheMiddle(folder));
        script.steps.push_back(
            {"to_parent", Press(GDK_KEY_BackSpace), [&](GtkWidget* browser) { return Selected(browser) == big; }});
        script.steps.push_back({"expand_all", Press(GDK_KEY_KP_Multiply), Any});
        script.steps.push_back({"esc", Press(GDK_KEY_Escape), [](GtkWidget*) { return false; }, true});
        RunScript(state, middle, script, [](const std::string&) { return std::string(); });
    }
}
BENCHMARK(ExpandAll)->Arg(5000)->Arg(20000)->Arg(1000000)->UseManualTime()->Iterations(1)->Unit(
    benchmark::kMillisecond);

// The browser opened at the folder in the middle of a folder of 1,000,000
// folders, then closed, openings times over: the memory (RSS) before the
// first opening, after the last closing (its rows handed back), and the
// difference; the time of all of them, and the longest hold of any.
void ReopenABigFolder(benchmark::State& state)
{
    const int openings = static_cast<int>(state.range(0));
    BigFolder folder(1000000);
    if (folder.dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const double before = ResidentMegabytes();
    double seconds = 0, longest = 0;
    for (auto _ : state) {
        for (int opening = 0; opening < openings; ++opening) {
            Script script;
            script.steps.push_back(OpenAtTheMiddle(folder));
            script.steps.push_back({"esc", Press(GDK_KEY_Escape), [](GtkWidget*) { return false; }, true});
            const gint64 started = g_get_monotonic_time();
            RunScript(state, folder.middle, script, [](const std::string&) { return std::string(); });
            seconds += double(g_get_monotonic_time() - started) / 1e6;
            longest =
                std::max({longest, state.counters["longest_hold_ms"].value, state.counters["hold_after_ms"].value});
        }
        state.SetIterationTime(seconds);
    }
    const double after = ResidentMegabytes();
    state.counters.clear();
    state.counters["longest_hold_ms"] = longest;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = after;
    state.counters["rss_kept_mb"] = after - before;
}
BENCHMARK(ReopenABigFolder)->Arg(1)->Arg(3)->Arg(10)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// `*` (or `+`, the second argument 0) on a folder below a folder of count
// folders, all of them open above it: the browser opened at that folder,
// whose few folders then show.
void OpenBelowABigFolder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool all = state.range(1) != 0;
    BigFolder folder(count);
    if (folder.dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The last of the big folder's folders, after every made-up one, with
    // a few of its own.
    const std::string last = folder.big + "/zz-last";
    for (const char* name : {"/a", "/b", "/c"}) fs::create_directories(last + name);
    for (auto _ : state) {
        Script script;
        script.steps.push_back({"open", nullptr, [big = folder.big, last](GtkWidget* browser) {
                                    return Selected(browser) == last && FirstChildOfParent(browser) == MadeUp(big, 0);
                                }});
        script.steps.push_back({all ? "expand_all" : "expand",
                                Press(all ? GDK_KEY_KP_Multiply : GDK_KEY_KP_Add),
                                [last](GtkWidget* browser) {
                                    GtkTreeModel* model = nullptr;
                                    GtkTreeIter row, first;
                                    return SelectedRow(browser, &model, &row) &&
                                           gtk_tree_model_iter_children(model, &first, &row) &&
                                           PathAt(model, &first) == last + "/a";
                                },
                                true});
        script.steps.push_back({"esc", Press(GDK_KEY_Escape), [](GtkWidget*) { return false; }, true});
        RunScript(state, last, script, [](const std::string&) { return std::string(); });
    }
}
BENCHMARK(OpenBelowABigFolder)
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One walk over a folder whose check blocks: selected, then a folder below
// it typed a key at a time, then Cancel.
struct Blocked {
    std::string start, slow, typed;
    std::size_t keys = 0;  // of typed, typed so far
    bool selected = false;
    gint64 cancelled = 0;
};

gboolean DriveBlocked(gpointer data)
{
    auto* walk = static_cast<Blocked*>(data);
    GtkWidget* browser = Browser();
    if (!browser || !gtk_widget_get_mapped(browser)) return G_SOURCE_CONTINUE;
    if (!walk->selected) {
        if (Selected(browser) != walk->start) return G_SOURCE_CONTINUE;
        OpenSelected(browser);
        // The slow folder's row, once its parent is listed.
        GtkTreeModel* model = nullptr;
        GtkTreeIter row, child;
        if (!SelectedRow(browser, &model, &row) || !gtk_tree_model_iter_children(model, &child, &row))
            return G_SOURCE_CONTINUE;
        char* path = nullptr;
        gtk_tree_model_get(model, &child, TravaneTool::GtkViews::kFolderPathColumn, &path, -1);
        const bool slow = path && walk->slow == path;
        g_free(path);
        if (!slow) return G_SOURCE_CONTINUE;
        g_holds = Holds{0, 0, true};
        GtkTreePath* place = gtk_tree_model_get_path(model, &child);
        gtk_tree_view_set_cursor(BrowserTree(browser), place, nullptr, FALSE);
        gtk_tree_path_free(place);
        walk->selected = true;
        return G_SOURCE_CONTINUE;
    }
    if (walk->keys < walk->typed.size()) {
        TypeFolder(browser, walk->typed.substr(0, ++walk->keys));
        return G_SOURCE_CONTINUE;
    }
    g_holds.measuring = false;
    walk->cancelled = g_get_monotonic_time();
    gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
}

void AskAFolderThatBlocks(benchmark::State& state)
{
    const auto blocking = std::chrono::milliseconds(state.range(0));
    char dir[] = "/tmp/plext-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string start = std::string(dir) + "/start", slow = start + "/slow";
    fs::create_directories(slow);
    // The check of anything at or below the slow folder blocks.
    const auto refusal = [slow, blocking](const std::string& folder) {
        if (folder.rfind(slow, 0) == 0) std::this_thread::sleep_for(blocking);
        return std::string();
    };
    double longest = 0, cancel = 0;
    for (auto _ : state) {
        Blocked walk{start, slow, slow + "/Music"};
        const guint driver = g_timeout_add(10, DriveBlocked, &walk);
        TravaneTool::GtkViews::GtkUserInterface screen;
        std::string chosen;
        const gint64 began = g_get_monotonic_time();
        screen.BrowseForFolder("Select a folder", start, refusal, chosen);
        const gint64 ended = g_get_monotonic_time();
        if (!walk.cancelled) {
            g_source_remove(driver);
            state.SkipWithError("the browser ended before the folder was typed");
            break;
        }
        state.SetIterationTime(double(ended - began) / 1e6);
        longest = std::max(longest, g_holds.longest / 1000.0);
        cancel = std::max(cancel, (ended - walk.cancelled) / 1000.0);
    }
    state.counters["longest_hold_ms"] = longest;
    state.counters["cancel_ms"] = cancel;
    fs::remove_all(dir);
}
BENCHMARK(AskAFolderThatBlocks)->Arg(2000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Listing the cases needs no display.
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::string(argv[i]).rfind("--benchmark_list_tests", 0) == 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!listing) {
        if (!gtk_init_check(nullptr, nullptr)) {
            std::fprintf(stderr, "no display\n");
            return 0;
        }
        // The wizard, over which the browser opens: shown and drawn first,
        // so that no case measures what GTK does for the process's first
        // window (its theme read, its fonts loaded).
        GtkWidget* wizard = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_container_add(GTK_CONTAINER(wizard), gtk_label_new("Save in"));
        bool drawn = false;
        g_signal_connect_swapped(wizard,
                                 "draw",
                                 G_CALLBACK(+[](bool* drawn) -> gboolean {
                                     *drawn = true;
                                     return FALSE;
                                 }),
                                 &drawn);
        gtk_widget_show_all(wizard);
        while (!drawn) gtk_main_iteration();
        g_waitForEvents = g_main_context_get_poll_func(nullptr);
        g_main_context_set_poll_func(nullptr, Poll);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
