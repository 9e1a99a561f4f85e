#pragma once
// Helpers that the GTK views share among themselves: the program's dialogs
// and icons, GTK's own words, the documents folder and file names for
// display; with the placing of a dialog's controls for the font in use
// (GtkPlacement.h) and the fitting of a window to its work area
// (GtkWorkArea.h). Only TravaneTool/Gtk includes this header;
// GtkViews.h is what the program and the tests use.
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GtkPlacement.h"
#include "GtkWorkArea.h"
#include "Resources/StringTable.h"

namespace TravaneTool::GtkViews {

// The program's icon in all its sizes (owned by the caller).
GList* LoadIcons();
// A dialog of the program's resources with its texts in the language that
// the tool's texts take for threadLanguage; nullptr when it is missing.
GtkBuilder* LoadDialog(int dialogId, LANGID threadLanguage);
// The name of a dialog control in the dialog's builder: "c" and its number.
std::string ControlName(int controlId);

// The tool's window that a new dialog belongs to: the active one, or the
// last shown; nullptr where none is shown.
GtkWindow* ActiveWindow();

// A button's label in the user's language, as GTK's own dialogs word it
// (GTK's translations); label itself where GTK has none.
std::string GtkText(const char* label);

// The user's documents folder, "" when the desktop names none.
std::string DocumentsFolder();
// A path as text for the user, in GLib's file-name display form, and typed
// text back as a path in the file names' encoding (false when it has none).
std::string DisplayFileName(const std::string& path);
bool FileNameFromDisplay(const std::string& text, std::string& path);

}  // namespace TravaneTool::GtkViews
