#pragma once
// Helpers of the GTK tests: steps driven from a timer while the views run
// their own loops, clicks queued as idle calls, and top-level windows found
// by type and title.
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace TravaneToolTest {

// Steps run one after the other from a timer; a step returns true when it is
// done, false to be tried again at the next tick. Actions that open modal
// dialogs are queued as idle calls, so that the timer keeps running in the
// dialogs' own loops.
class Driver {
public:
    using Step = std::function<bool()>;
    Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // The timer goes with the driver.
    ~Driver()
    {
        if (source_) g_source_remove(source_);
    }
    void Add(std::string name, Step step) { steps_.push_back({std::move(name), std::move(step)}); }
    void Start()
    {
        waitingSince_ = std::chrono::steady_clock::now();
        source_ = g_timeout_add(
            20, +[](gpointer self) -> gboolean { return static_cast<Driver*>(self)->Tick(); }, this);
    }
    bool Finished() const { return next_ == steps_.size(); }
    std::string Waiting() const { return Finished() ? "" : steps_[next_].first; }

private:
    // A step takes seconds; only a step that never comes reaches this, never a
    // busy machine, however many steps a walk has: it counts from the step
    // before. It stays below the tests' time-out, so that the step waited for
    // is named.
    static constexpr auto kDeadline = std::chrono::minutes(4);

    gboolean Tick()
    {
        if (Finished()) {
            source_ = 0;
            return G_SOURCE_REMOVE;
        }
        if (std::chrono::steady_clock::now() - waitingSince_ > kDeadline) {
            ADD_FAILURE() << "gave up waiting for: " << Waiting();
            std::abort();  // every wait is bounded
        }
        if (steps_[next_].second()) {
            ++next_;
            waitingSince_ = std::chrono::steady_clock::now();
        }
        return G_SOURCE_CONTINUE;
    }

    std::vector<std::pair<std::string, Step>> steps_;
    std::size_t next_ = 0;
    std::chrono::steady_clock::time_point waitingSince_;  // for the step waited for
    guint source_ = 0;
};

inline void Later(std::function<void()> action)
{
    auto* queued = new std::function<void()>(std::move(action));
    g_idle_add(
        +[](gpointer data) -> gboolean {
            auto* call = static_cast<std::function<void()>*>(data);
            (*call)();
            delete call;
            return G_SOURCE_REMOVE;
        },
        queued);
}

inline void Click(GtkWidget* button)
{
    Later([button] { gtk_button_clicked(GTK_BUTTON(button)); });
}

// The visible top-level window of this type, or with this title.
inline GtkWidget* FindWindow(GType type, const char* title = nullptr)
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (!gtk_widget_get_visible(window) || !G_TYPE_CHECK_INSTANCE_TYPE(window, type)) continue;
        const char* windowTitle = gtk_window_get_title(GTK_WINDOW(window));
        if (!title || (windowTitle && std::string(windowTitle) == title)) found = window;
    }
    g_list_free(windows);
    return found;
}

// A key pressed with state as the keyboard would send it to toplevel's
// window: GTK hands it to the window's mnemonics and its focus widget.
inline void PressKey(GtkWidget* toplevel, guint keyval, GdkModifierType state = GdkModifierType(0))
{
    GdkDisplay* display = gtk_widget_get_display(toplevel);
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(toplevel)));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = state;
    // The text that the key types, as the keyboard's events carry it: a
    // field or a tree's search takes it from there.
    if (const gunichar typed = gdk_keyval_to_unicode(keyval); typed && !(state & GDK_CONTROL_MASK)) {
        event->key.string = g_ucs4_to_utf8(&typed, 1, nullptr, nullptr, nullptr);
        event->key.length = event->key.string ? static_cast<gint>(std::strlen(event->key.string)) : 0;
    }
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

inline bool Visible(GtkWidget* widget) { return widget && gtk_widget_is_visible(widget); }

// Runs what is pending: sizes allocated, windows drawn. A source that is
// ready again whenever a round ends (a short timer, on a machine too busy to
// run a round within its period) would keep it going for ever: it stops after
// a bounded number of rounds.
inline void Settle()
{
    for (int round = 0; round < 200 && gtk_events_pending(); ++round) gtk_main_iteration();
}

// Runs what is pending, then GTK's loop until window has been through a
// frame of its own, its layout and its painting (GTK allocates what was
// resized at the frame's layout): sizes allocated and drawn. It waits for the
// frame, not for a time; only a frame that never comes waits out the limit.
inline void Settled(GtkWidget* window)
{
    Settle();
    GdkFrameClock* clock = gtk_widget_get_frame_clock(window);
    if (!clock) return;
    bool painted = false;
    const gulong handler =
        g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
    gtk_widget_queue_draw(window);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!painted && std::chrono::steady_clock::now() < deadline) gtk_main_iteration();
    g_signal_handler_disconnect(clock, handler);
    Settle();
}

}  // namespace TravaneToolTest
