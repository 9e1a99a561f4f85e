#pragma once
// Fitting a window, with the frame that a window manager gives it, to the
// work area of its monitor. Only TravaneTool/Gtk includes this header.
#include <gtk/gtk.h>

#include <functional>

#include "DialogLayout.h"

namespace TravaneTool::GtkViews {

// A window's frame on the screen, as a window manager made it (the window
// itself where none did), and the room that the frame takes beyond it.
struct WindowFrame {
    GdkRectangle outer{};
    Size decorations;
};
WindowFrame FrameOf(GdkWindow* shown);
// The room that the work area leaves a window inside a frame of decorations:
// the area less the frame, none at the least.
Size WorkAreaRoom(const GdkRectangle& area, Size decorations);

// A dialog over owner (its owner's monitor; the dialog's own before it has
// one) is never larger than the work area less the frame that the window
// manager gave owner: GTK keeps every size it asks for within that, and with
// it a dialog that GTK centres on its owner, where no window manager places
// it, stays on the monitor. The widest that the dialog may be.
int FitWorkArea(GtkWindow* dialog, GtkWindow* owner);
// Keeps window, with the frame that a window manager gives it, inside the
// work area of its monitor: once it is framed, and whenever it has grown or
// moved out of the work area, it is held to the work area less its own frame
// (narrow, where given, first makes it narrow enough for widest), and moved
// inside. A window that cannot be made to fit is tried a bounded number of
// times.
void KeepInWorkArea(GtkWidget* window, std::function<void(GtkWidget* window, int widest)> narrow = {});
// A tenth fewer characters than characters (one fewer at the least): how far
// a text that makes its window too wide is narrowed at a time.
int FewerCharacters(int characters);
// A dialog over owner that its texts size (FitWorkArea), kept inside the
// work area (KeepInWorkArea) by wrapping the labels in texts (a label, or what
// holds them) at fewer characters, a tenth fewer at a time, until it is no
// wider than the work area allows: a window keeps the size that its contents
// ask for, whatever size it is given, so its texts must ask for less.
void KeepTextsInWorkArea(GtkWidget* dialog, GtkWidget* texts, GtkWindow* owner);

}  // namespace TravaneTool::GtkViews
