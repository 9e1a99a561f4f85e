// Step 1's folder browser opening a folder of 1,000, 20,000 and 100,000
// folders on a virtual display: how many rows it shows a second, from the
// folder opened to its last row in, its listing and sorting included; and the
// longest time that the window's thread was held meanwhile, from one wait for
// events to the next. The folders are made up as the folder is read (this
// program's readdir), so that no disk is filled with them. And a folder
// whose check blocks for a while at each question, as on a network disk
// that stopped answering, selected and then typed below, key by key: the
// longest hold meanwhile, and how long Cancel then takes. Measured by hand:
//   scripts/on-virtual-display.sh 1024x768x24 build/tests/TravaneTool/BrowserBenchmarks
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "FolderReading.h"
#include "GtkBrowserParts.h"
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
};
Holds g_holds;
GPollFunc g_waitForEvents = nullptr;

gint Poll(GPollFD* fds, guint count, gint timeout)
{
    const gint64 now = g_get_monotonic_time();
    if (g_holds.measuring && g_holds.lastPoll) g_holds.longest = std::max(g_holds.longest, now - g_holds.lastPoll);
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
    gtk_tree_model_get(model, &first, 1, &path, -1);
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
        gtk_tree_model_get(model, &child, 1, &path, -1);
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
        g_waitForEvents = g_main_context_get_poll_func(nullptr);
        g_main_context_set_poll_func(nullptr, Poll);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
