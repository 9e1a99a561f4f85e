#include "GtkViews.h"
#include "GtkViewsInternal.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace TravaneTool::GtkViews {

bool MonitorWorkArea(GtkWidget* window, GdkRectangle& area)
{
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkWindow* shown = gtk_widget_get_window(window);
    GdkMonitor* monitor = shown ? gdk_display_get_monitor_at_window(display, shown) : nullptr;
    if (!monitor) monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return false;
    gdk_monitor_get_workarea(monitor, &area);
    return true;
}

WindowFrame FrameOf(GdkWindow* shown)
{
    WindowFrame frame;
    gdk_window_get_frame_extents(shown, &frame.outer);
    frame.decorations = Size{std::max(0, frame.outer.width - gdk_window_get_width(shown)),
                             std::max(0, frame.outer.height - gdk_window_get_height(shown))};
    return frame;
}

Size WorkAreaRoom(const GdkRectangle& area, Size decorations)
{
    return Size{std::max(0, area.width - decorations.width), std::max(0, area.height - decorations.height)};
}

namespace {

// Limits window to the work area less the room of its frame, at least a pixel
// each way: GTK keeps every size it asks for within the limit. The limit, the
// largest that the window may be.
Size LimitToWorkArea(GtkWindow* window, const GdkRectangle& area, Size decorations)
{
    const Size room = WorkAreaRoom(area, decorations);
    const Size most{std::max(1, room.width), std::max(1, room.height)};
    GdkGeometry limit{};
    limit.max_width = most.width;
    limit.max_height = most.height;
    gtk_window_set_geometry_hints(window, nullptr, &limit, GDK_HINT_MAX_SIZE);
    return most;
}

bool Inside(const GdkRectangle& outer, const GdkRectangle& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// How a window is held to its work area (KeepInWorkArea): what narrows it,
// how often it has been fitted, and whether a fit is queued. It lives as
// long as the window does.
struct Fitting {
    // A window that cannot be made to fit is tried this often.
    static constexpr int kMostFits = 20;
    // A window manager may frame the window, or tell its frame, without a
    // configuration that reaches the window when its size stays: a fitted
    // window is looked at once more this much later.
    static constexpr guint kLookAgainMs = 250;
    static constexpr const char* kKey = "plext-fitting";

    std::function<void(GtkWidget* window, int widest)> narrow;
    int fits = 0;
    bool queued = false;

    static Fitting* Of(GtkWidget* window) { return static_cast<Fitting*>(g_object_get_data(G_OBJECT(window), kKey)); }

    // Queues a fit when the shown window, with its frame, is not inside the
    // work area; once the configuration that GTK is handing out is done with.
    static gboolean Check(GtkWidget* window)
    {
        Fitting* fitting = Of(window);
        GdkRectangle area{};
        GdkWindow* shown = gtk_widget_get_mapped(window) ? gtk_widget_get_window(window) : nullptr;
        if (!fitting || fitting->queued || fitting->fits >= kMostFits || !shown || !MonitorWorkArea(window, area) ||
            Inside(area, FrameOf(shown).outer))
            return FALSE;
        fitting->queued = true;
        g_idle_add(Fit, g_object_ref(window));
        return FALSE;
    }

    // Limits the window to the work area less its frame, narrows it, and
    // moves its frame inside: the frame's top left corner goes where the
    // window is moved to (the window's gravity is north-west).
    static gboolean Fit(gpointer data)
    {
        auto* window = static_cast<GtkWidget*>(data);
        Fitting* fitting = Of(window);
        fitting->queued = false;
        ++fitting->fits;
        GdkRectangle area{};
        GdkWindow* shown = gtk_widget_get_mapped(window) ? gtk_widget_get_window(window) : nullptr;
        if (shown && MonitorWorkArea(window, area)) {
            const WindowFrame frame = FrameOf(shown);
            const Size& around = frame.decorations;
            const Size most = LimitToWorkArea(GTK_WINDOW(window), area, around);
            if (fitting->narrow) fitting->narrow(window, most.width);
            const int width = std::min(frame.outer.width - around.width, most.width);
            const int height = std::min(frame.outer.height - around.height, most.height);
            gtk_window_resize(GTK_WINDOW(window), width, height);
            gtk_window_move(GTK_WINDOW(window),
                            std::max(area.x, std::min(frame.outer.x, area.x + area.width - width - around.width)),
                            std::max(area.y, std::min(frame.outer.y, area.y + area.height - height - around.height)));
            g_timeout_add(kLookAgainMs, LookAgain, g_object_ref(window));
        }
        g_object_unref(window);
        return G_SOURCE_REMOVE;
    }

    static gboolean LookAgain(gpointer data)
    {
        auto* window = static_cast<GtkWidget*>(data);
        Check(window);
        g_object_unref(window);
        return G_SOURCE_REMOVE;
    }

    // The frame is known once the window manager has set its extents, which
    // may come after the window's last configuration.
    static gboolean PropertyChanged(GtkWidget* window, GdkEventProperty* event, gpointer)
    {
        return event->atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS") ? Check(window) : FALSE;
    }
};

}  // namespace

int FitWorkArea(GtkWindow* dialog, GtkWindow* owner)
{
    // A dialog gets the frame that the window manager gave its owner.
    GtkWidget* measured = GTK_WIDGET(owner ? owner : dialog);
    GdkRectangle area{};
    if (!MonitorWorkArea(measured, area)) return std::numeric_limits<int>::max();
    GdkWindow* shown = owner ? gtk_widget_get_window(measured) : nullptr;
    return LimitToWorkArea(dialog, area, shown ? FrameOf(shown).decorations : Size{}).width;
}

void KeepInWorkArea(GtkWidget* window, std::function<void(GtkWidget* window, int widest)> narrow)
{
    g_object_set_data_full(G_OBJECT(window), Fitting::kKey, new Fitting{std::move(narrow)}, [](gpointer fitting) {
        delete static_cast<Fitting*>(fitting);
    });
    gtk_widget_add_events(window, GDK_PROPERTY_CHANGE_MASK | GDK_STRUCTURE_MASK);
    g_signal_connect(window,
                     "configure-event",
                     G_CALLBACK(+[](GtkWidget* shown, GdkEventConfigure*, gpointer) { return Fitting::Check(shown); }),
                     nullptr);
    g_signal_connect(window,
                     "map-event",
                     G_CALLBACK(+[](GtkWidget* shown, GdkEvent*, gpointer) { return Fitting::Check(shown); }),
                     nullptr);
    g_signal_connect(window, "property-notify-event", G_CALLBACK(Fitting::PropertyChanged), nullptr);
}

int FewerCharacters(int characters) { return std::min(characters - 1, characters * 9 / 10); }

namespace {

// Makes window no wider than widest, as far as the labels in texts can make
// it so.
void NarrowTexts(GtkWidget* window, GtkWidget* texts, int widest)
{
    std::vector<GtkLabel*> labels;
    ForEachWidget(texts, [&labels](GtkWidget* widget) {
        if (GTK_IS_LABEL(widget) && gtk_widget_get_visible(widget)) labels.push_back(GTK_LABEL(widget));
    });
    for (;;) {
        int natural = 0;
        gtk_widget_get_preferred_width(window, nullptr, &natural);
        if (natural <= widest) return;
        bool narrowed = false;
        for (GtkLabel* label : labels) {
            int characters = gtk_label_get_max_width_chars(label);
            if (characters < 0) characters = static_cast<int>(g_utf8_strlen(gtk_label_get_text(label), -1));
            if (characters <= 1) continue;
            // The least width that the label asks for follows.
            const int fewer = FewerCharacters(characters);
            gtk_label_set_max_width_chars(label, fewer);
            if (gtk_label_get_width_chars(label) > fewer) gtk_label_set_width_chars(label, fewer);
            narrowed = true;
        }
        if (!narrowed) return;
    }
}

}  // namespace

void KeepTextsInWorkArea(GtkWidget* dialog, GtkWidget* texts, GtkWindow* owner)
{
    NarrowTexts(dialog, texts, FitWorkArea(GTK_WINDOW(dialog), owner));
    KeepInWorkArea(dialog, [texts](GtkWidget* shown, int widest) { NarrowTexts(shown, texts, widest); });
}

}  // namespace TravaneTool::GtkViews
