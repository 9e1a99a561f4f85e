// plext's whole run on a display without a user: the start-up checks, then
// the wizard's three steps against the host program in the tool's folder,
// with a screenshot of each step, of the progress dialog and of the first
// message box. For the sandbox on a machine without a display.
//
//   plext-tour SCREENSHOT-FOLDER
//
// It takes its mutexes in the scope that PLEXT_MUTEX_SCOPE names, never the
// real ones, and does not run without it. A message box that plext shows
// before its wizard (a start-up check that refuses) is answered and its text
// printed to stderr. Exits 0 when the tour went through, 1 when it could not.
//
// With PLEXT_TOUR_SUSPEND set, the tour also opens the folder browser on
// step 1, and at each step, in the browser and with each message box open,
// sends plext SIGPWR and SIGTSTP, the signals of a suspend, before it goes
// on: outside an export they must change nothing.
//
// Once it has seen the progress dialog, it puts the file "progress-seen"
// beside itself: a host that waits for that word ends the export only then.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "GtkBrowserParts.h"
#include "GtkViews.h"
#include "Locale.h"
#include "Module.h"
#include "NamedMutex.h"
#include "Registry.h"
#include "Resources/DialogTexts.h"
#include "SessionSignals.h"
#include "TokenGroups.h"

namespace {

using namespace TravaneTool;

// The tour takes seconds; only a step that never comes reaches this, never a
// busy machine. It stays below the sandbox test's time-out.
constexpr auto kDeadline = std::chrono::minutes(4);

// The visible top-level window of this type, or with this title.
GtkWidget* FindWindow(GType type, const char* title = nullptr)
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(window) || !G_TYPE_CHECK_INSTANCE_TYPE(window, type)) continue;
        const char* windowTitle = gtk_window_get_title(GTK_WINDOW(window));
        if (!title || (windowTitle && std::string(windowTitle) == title)) found = window;
    }
    g_list_free(windows);
    return found;
}

// The wizard's own button with this identifier.
GtkWidget* FindButton(GtkWidget* widget, int id)
{
    if (GTK_IS_BUTTON(widget) && GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), "plext-id")) == id) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* item = children; item && !found; item = item->next) found = FindButton(GTK_WIDGET(item->data), id);
    g_list_free(children);
    return found;
}

class Tour {
public:
    explicit Tour(std::string folder) : folder_(std::move(folder)), suspend_(std::getenv("PLEXT_TOUR_SUSPEND"))
    {
        if (suspend_) {
            Add("the Browse button", [this] {
                GtkWidget* browse = Wizard(IDC_BROWSE);
                if (!browse || !gtk_widget_get_mapped(browse)) return false;
                Suspend();
                return Click(browse);
            });
            Add("the folder browser", [this] {
                GtkWidget* browser = TravaneToolTest::Browser();
                if (!browser) return false;
                Suspend();
                gtk_dialog_response(GTK_DIALOG(browser), GTK_RESPONSE_CANCEL);
                return true;
            });
        }
        Add("step 1", [this] {
            GtkWidget* next = Wizard(ID_WIZNEXT);
            GtkWidget* back = Wizard(ID_WIZBACK);
            if (!next || !back || !gtk_widget_get_mapped(next) || gtk_widget_get_sensitive(back)) return false;
            if (TravaneToolTest::Browser()) return false;
            return ShootDrawn(next, "step1") && Suspend() && Click(next);
        });
        Add("the progress dialog", [this] {
            // Its caption in the user's language; shot once the export has
            // reported progress beyond the job's start, and it is drawn.
            const char* caption = LoadDialogText(IDD_PROGRESS, kDialogCaption, Platform::Locale::GetThreadLanguage());
            GtkWidget* dialog = FindWindow(GTK_TYPE_WINDOW, caption);
            GtkWidget* bar = dialog ? GtkViews::FindWidgetOfType(dialog, GTK_TYPE_PROGRESS_BAR) : nullptr;
            if (!bar || gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(bar)) <= 0.03) return false;
            if (!ShootDrawn(bar, "progress")) return false;
            SayProgressSeen();
            return true;
        });
        Add("the export's message", [this] {
            GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
            if (!box || !ShootDrawn(box, "message")) return false;
            Suspend();
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
            return true;
        });
        Add("step 2", [this] {
            GtkWidget* next = Wizard(ID_WIZNEXT);
            GtkWidget* back = Wizard(ID_WIZBACK);
            if (!next || !back || !gtk_widget_get_mapped(next) || !gtk_widget_get_sensitive(back)) return false;
            return ShootDrawn(next, "step2") && Suspend() && Click(next);
        });
        Add("the question", [this] {
            GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
            if (!box) return false;
            Suspend();
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_YES);
            return true;
        });
        Add("step 3", [this] {
            GtkWidget* finish = Wizard(ID_WIZFINISH);
            if (!finish || !gtk_widget_get_mapped(finish)) return false;
            return ShootDrawn(finish, "step3") && Suspend() && Click(finish);
        });
    }

    void Start()
    {
        start_ = std::chrono::steady_clock::now();
        g_timeout_add(
            100, +[](gpointer self) -> gboolean { return static_cast<Tour*>(self)->Tick(); }, this);
    }
    bool Finished() const { return next_ == steps_.size(); }
    const std::vector<std::string>& Shots() const { return shots_; }

private:
    void Add(std::string name, std::function<bool()> step) { steps_.push_back({std::move(name), std::move(step)}); }

    gboolean Tick()
    {
        if (Finished()) return G_SOURCE_REMOVE;
        if (std::chrono::steady_clock::now() - start_ > kDeadline) {
            std::cerr << "plext-tour: gave up waiting for " << steps_[next_].first << std::endl;
            std::exit(1);
        }
        if (next_ == 0) AnswerStartUpMessage();
        if (steps_[next_].second()) ++next_;
        return G_SOURCE_CONTINUE;
    }

    // A start-up check refused: its message is printed and answered, and the
    // program ends.
    static void AnswerStartUpMessage()
    {
        GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
        if (!box) return;
        gchar* text = nullptr;
        g_object_get(box, "text", &text, nullptr);
        std::cerr << "plext-tour: plext says: " << (text ? text : "") << std::endl;
        g_free(text);
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    }

    // With PLEXT_TOUR_SUSPEND, the signals of a suspend, to plext itself:
    // each reaches it before kill returns, so that by then it has stopped or
    // ended, or taken them. True.
    bool Suspend()
    {
        if (!suspend_) return true;
        kill(getpid(), SIGPWR);
        kill(getpid(), SIGTSTP);
        std::cerr << "plext-tour: suspended at " << steps_[next_].first << std::endl;
        return true;
    }

    // The word that the host waits for: a new file beside the tour.
    static void SayProgressSeen()
    {
        std::string module = Platform::Module::GetModuleFileName();
        std::string word = module.substr(0, module.rfind('/')) + "/progress-seen";
        int fd = open(word.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) close(fd);
    }

    GtkWidget* Wizard(int id)
    {
        GtkWidget* window =
            FindWindow(GTK_TYPE_WINDOW, LoadToolString(IDS_TOOL_TITLE, Platform::Locale::GetThreadLanguage()));
        return window ? FindButton(window, id) : nullptr;
    }

    static bool Click(GtkWidget* button)
    {
        // Later, so that the dialogs it opens run their loops outside this tick.
        g_idle_add(
            +[](gpointer data) -> gboolean {
                gtk_button_clicked(GTK_BUTTON(data));
                return G_SOURCE_REMOVE;
            },
            button);
        return true;
    }

    // The whole screen, once widget's window has drawn a frame since the
    // step first found what it waits for: a button just enabled is drawn so.
    // False until then.
    bool ShootDrawn(GtkWidget* widget, const std::string& name)
    {
        GdkFrameClock* clock = gtk_widget_get_frame_clock(widget);
        if (!clock) return false;
        gint64 frame = gdk_frame_clock_get_frame_counter(clock);
        if (drawnAfter_ < 0) {
            drawnAfter_ = frame;
            gtk_widget_queue_draw(gtk_widget_get_toplevel(widget));
            return false;
        }
        if (frame <= drawnAfter_) return false;
        drawnAfter_ = -1;
        return Shoot(name);
    }

    // The whole screen, once everything pending is drawn.
    bool Shoot(const std::string& name)
    {
        while (gtk_events_pending()) gtk_main_iteration();
        gdk_display_sync(gdk_display_get_default());
        GdkWindow* root = gdk_get_default_root_window();
        GdkPixbuf* shot =
            gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
        if (!shot) return false;
        std::string path = folder_ + "/" + name + ".png";
        GError* error = nullptr;
        bool saved = gdk_pixbuf_save(shot, path.c_str(), "png", &error, nullptr);
        if (!saved)
            std::cerr << "plext-tour: cannot save " << path << ": " << (error ? error->message : "") << std::endl;
        g_clear_error(&error);
        g_object_unref(shot);
        if (saved) shots_.push_back(path);
        return saved;
    }

    std::string folder_;
    const bool suspend_;
    std::vector<std::pair<std::string, std::function<bool()>>> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> shots_;
    gint64 drawnAfter_ = -1;  // the frame when a step first found what it waits for
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

int main(int argc, char** argv)
{
    Platform::Power::DropSuspendSignals();  // as plext does
    if (!GtkViews::InitGtk(&argc, &argv, Platform::Locale::GetThreadLanguage())) {
        std::cerr << "plext-tour: cannot open the display" << std::endl;
        return 1;
    }
    if (argc != 2) {
        std::cerr << "usage: plext-tour SCREENSHOT-FOLDER" << std::endl;
        return 1;
    }
    if (Platform::Mutex::SocketMutexProvider::DefaultScope().empty()) {
        std::cerr << "plext-tour: PLEXT_MUTEX_SCOPE is not set; the tour takes no real mutex" << std::endl;
        return 1;
    }
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Default());
    Platform::Mutex::SocketMutexProvider mutexes;
    Platform::Security::ProcessToken token;
    GtkViews::GtkUserInterface ui;
    ToolServices services;
    services.registry = &registry;
    services.mutexes = &mutexes;
    services.token = &token;
    services.ui = &ui;
    services.moduleFileName = Platform::Module::GetModuleFileName;
    services.threadLanguage = Platform::Locale::GetThreadLanguage;

    Tour tour(argv[1]);
    tour.Start();
    GtkViews::CGtkPlayListExportApp app(services);
    app.InitInstance();
    for (const std::string& shot : tour.Shots()) std::cout << shot << std::endl;
    if (!tour.Finished()) std::cerr << "plext-tour: the wizard ended before the tour did" << std::endl;
    return tour.Finished() ? 0 : 1;
}
