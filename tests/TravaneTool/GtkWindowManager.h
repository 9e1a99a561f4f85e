#pragma once
// A window manager for the GTK tests that look at frames: openbox, started on
// the test's display, and the frame it puts around a window.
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
    explicit WindowManager(const TempDir& dir) : started_(dir / "window-manager-started")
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

}  // namespace TravaneToolTest
