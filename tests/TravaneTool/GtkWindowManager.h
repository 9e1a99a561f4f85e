#pragma once
// A window manager for the GTK tests that look at frames: openbox, started on
// the test's display, and the frame it puts around a window; and a panel along
// the screen's left edge that a window manager keeps windows off.
#include <gtk/gtk.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TestSupport.h"

namespace TravaneToolTest {

// A window manager on the display that the test runs on, for as long as the
// object lives: openbox, as installed.
class WindowManager {
public:
    // Starts it; Ready() tells whether it manages the display.
    explicit WindowManager(const TestSupport::TempDir& dir) : started_(dir / "window-manager-started")
    {
        gchar* program = g_find_program_in_path("openbox");
        const bool installed = program != nullptr;
        g_free(program);
        if (!installed) return;
        pid_ = fork();
        if (pid_ == 0) {
            // It runs the command once it manages the screen.
            execlp("openbox",
                   "openbox",
                   "--sm-disable",
                   "--startup",
                   ("touch '" + started_ + "'").c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~WindowManager()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool Installed() const { return pid_ > 0; }
    // Waits until it manages the display, or has ended: whether it manages it.
    bool Ready()
    {
        while (pid_ > 0 && access(started_.c_str(), F_OK) != 0) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            g_usleep(10000);
        }
        return pid_ > 0;
    }

private:
    std::string started_;
    pid_t pid_ = -1;
};

// A window's frame on the screen, as the window manager made it; false while
// it has made none (the window is not yet framed).
inline bool Frame(GtkWidget* window, GdkRectangle& frame)
{
    GdkWindow* shown = gtk_widget_get_mapped(window) ? gtk_widget_get_window(window) : nullptr;
    if (!shown) return false;
    gdk_window_get_frame_extents(shown, &frame);
    return frame.height > gdk_window_get_height(shown);
}

// A panel along the left edge of the screen, as a desktop's side panel is: a
// dock that reserves its width (its strut), so that a window manager leaves
// it out of the work area. It is a window of GDK's alone, not one of GTK's:
// the tool's windows never take it for one of theirs.
class SidePanel {
public:
    explicit SidePanel(int width)
    {
        GdkScreen* screen = gdk_screen_get_default();
        GdkRectangle geometry{};
        gdk_monitor_get_geometry(gdk_display_get_monitor(gdk_screen_get_display(screen), 0), &geometry);
        GdkWindowAttr attributes{};
        attributes.window_type = GDK_WINDOW_TOPLEVEL;
        attributes.wclass = GDK_INPUT_OUTPUT;
        attributes.x = geometry.x;
        attributes.y = geometry.y;
        attributes.width = width;
        attributes.height = geometry.height;
        attributes.type_hint = GDK_WINDOW_TYPE_HINT_DOCK;
        window_ = gdk_window_new(nullptr, &attributes, GDK_WA_X | GDK_WA_Y | GDK_WA_TYPE_HINT);
        // left, right, top, bottom; then the span of each along its edge.
        long strut[12] = {width, 0, 0, 0, geometry.y, geometry.y + geometry.height - 1, 0, 0, 0, 0, 0, 0};
        gdk_property_change(window_,
                            gdk_atom_intern_static_string("_NET_WM_STRUT_PARTIAL"),
                            gdk_atom_intern_static_string("CARDINAL"),
                            32,
                            GDK_PROP_MODE_REPLACE,
                            reinterpret_cast<const guchar*>(strut),
                            12);
        gdk_property_change(window_,
                            gdk_atom_intern_static_string("_NET_WM_STRUT"),
                            gdk_atom_intern_static_string("CARDINAL"),
                            32,
                            GDK_PROP_MODE_REPLACE,
                            reinterpret_cast<const guchar*>(strut),
                            4);
        gdk_window_show(window_);
    }
    ~SidePanel() { gdk_window_destroy(window_); }
    SidePanel(const SidePanel&) = delete;
    SidePanel& operator=(const SidePanel&) = delete;

private:
    GdkWindow* window_ = nullptr;
};

}  // namespace TravaneToolTest
