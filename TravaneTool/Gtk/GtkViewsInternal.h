#pragma once
// Helpers that the GTK views share among themselves: the program's dialogs
// and icons, GTK's own words, fitting a window to its work area, the
// documents folder and file names for display, and the placing of a dialog's
// controls for the font in use. Only TravaneTool/Gtk includes this header;
// GtkViews.h is what the program and the tests use.
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogLayout.h"
#include "Resources/StringTable.h"

namespace TravaneTool::GtkViews {

// The program's icon in all its sizes (owned by the caller).
GList* LoadIcons();
// A dialog of the program's resources with its texts in the language that
// the tool's texts take for threadLanguage; nullptr when it is missing.
GtkBuilder* LoadDialog(int dialogId, LANGID threadLanguage);
// The name of a dialog control in the dialog's builder: "c" and its number.
std::string ControlName(int controlId);

// A button's label in the user's language, as GTK's own dialogs word it
// (GTK's translations); label itself where GTK has none.
std::string GtkText(const char* label);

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

// The user's documents folder, "" when the desktop names none.
std::string DocumentsFolder();
// A path as text for the user, in GLib's file-name display form, and typed
// text back as a path in the file names' encoding (false when it has none).
std::string DisplayFileName(const std::string& path);
bool FileNameFromDisplay(const std::string& text, std::string& path);

// The factors that map the dialogs' logical pixels to the device pixels of
// the font that widget draws its text in, texts being the dialog's own: a
// line of them may need more height than the font's.
DialogScale MeasureDialogScale(GtkWidget* widget, const std::vector<std::string>& texts);
// The label that shows control's text where that text wraps (the control
// itself, or a button's text); nullptr where it does not.
GtkLabel* WrappingText(GtkWidget* control);
// The size that the theme needs to draw control at; a text that wraps is as
// wide as its longest word and needs the height of its text at width (at
// least that wide); a button whose text wraps keeps it in one line where
// width holds that line.
Size NaturalSize(GtkWidget* control, int width);
// Where the controls of a dialog made of one fixed container go, from their
// logical rectangles, at scale; window is its size in logical pixels.
Reflowed ReflowFixedDialog(const std::vector<std::pair<GtkWidget*, Rect>>& controls, Size window, DialogScale scale);
// Places them so; the size of the dialog's client area.
Size LayOutFixedDialog(GtkWidget* fixed, const std::vector<std::pair<GtkWidget*, Rect>>& controls, Size window,
                       DialogScale scale);

}  // namespace TravaneTool::GtkViews
