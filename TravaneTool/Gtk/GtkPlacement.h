#pragma once
// Placing a dialog's controls for the font in use: the dialogs' tables in
// logical pixels (DialogLayout.h) mapped to device pixels, each control at
// the size that the theme draws it at. Only TravaneTool/Gtk includes this header.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "DialogLayout.h"

namespace TravaneTool::GtkViews {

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
// Puts child at rect, in device pixels, in a fixed container or a layout.
void Place(GtkWidget* parent, GtkWidget* child, const Rect& rect);

}  // namespace TravaneTool::GtkViews
