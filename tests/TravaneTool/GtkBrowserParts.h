#pragma once
// Step 1's folder browser as the tests see it: its window and its parts, by
// the names that GtkViews.h gives them, and what it shows and offers.
#include <gtk/gtk.h>

#include <string>

#include "GtkFolderTreeModel.h"
#include "GtkViews.h"

namespace TravaneToolTest {

// The part of window named name; nullptr where it has none.
inline GtkWidget* NamedPart(GtkWidget* window, const char* name)
{
    GtkWidget* found = nullptr;
    if (window)
        TravaneTool::GtkViews::ForEachWidget(window, [&found, name](GtkWidget* widget) {
            if (!found && std::string(gtk_widget_get_name(widget)) == name) found = widget;
        });
    return found;
}

// The folder browser where it is shown; nullptr where it is not.
inline GtkWidget* Browser()
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (gtk_widget_get_visible(window) &&
            std::string(gtk_widget_get_name(window)) == TravaneTool::GtkViews::kFolderBrowser)
            found = window;
    }
    g_list_free(windows);
    return found;
}

inline GtkTreeView* BrowserTree(GtkWidget* browser)
{
    return GTK_TREE_VIEW(NamedPart(browser, TravaneTool::GtkViews::kFolderBrowserTree));
}
inline GtkEntry* BrowserField(GtkWidget* browser)
{
    return GTK_ENTRY(NamedPart(browser, TravaneTool::GtkViews::kFolderBrowserField));
}
inline GtkWidget* BrowserReason(GtkWidget* browser)
{
    return NamedPart(browser, TravaneTool::GtkViews::kFolderBrowserReason);
}
inline GtkWidget* BrowserButton(GtkWidget* browser, int response)
{
    return gtk_dialog_get_widget_for_response(GTK_DIALOG(browser), response);
}
inline GtkWidget* MakeNewFolderButton(GtkWidget* browser)
{
    return NamedPart(browser, TravaneTool::GtkViews::kFolderBrowserMakeFolder);
}

// Why the browser refuses the folder that OK would choose, as it says it; ""
// where it says nothing.
inline std::string Why(GtkWidget* browser)
{
    GtkWidget* label = BrowserReason(browser);
    return label && gtk_widget_get_visible(label) ? gtk_label_get_text(GTK_LABEL(label)) : "";
}

// The browser checks what OK would choose, OK grey until the answer comes.
inline bool Checking(GtkWidget* browser) { return Why(browser) == "Checking\u2026"; }

inline bool OffersOk(GtkWidget* browser)
{
    return gtk_widget_get_sensitive(BrowserButton(browser, GTK_RESPONSE_ACCEPT));
}

// The row selected in the browser's tree, and the tree's model; false where
// none is selected.
inline bool SelectedRow(GtkWidget* browser, GtkTreeModel** model, GtkTreeIter* row)
{
    return gtk_tree_selection_get_selected(gtk_tree_view_get_selection(BrowserTree(browser)), model, row);
}

// The path of the folder selected in the tree; "" where none is.
inline std::string Selected(GtkWidget* browser)
{
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (!SelectedRow(browser, &model, &row)) return "";
    char* path = nullptr;
    gtk_tree_model_get(model, &row, TravaneTool::GtkViews::kFolderPathColumn, &path, -1);
    std::string selected = path ? path : "";
    g_free(path);
    return selected;
}

// Opens the selected folder, as its expander does.
inline void OpenSelected(GtkWidget* browser)
{
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (!SelectedRow(browser, &model, &row)) return;
    GtkTreePath* path = gtk_tree_model_get_path(model, &row);
    gtk_tree_view_expand_row(BrowserTree(browser), path, FALSE);
    gtk_tree_path_free(path);
}

// Types text into the browser's field, as a user does.
inline void TypeFolder(GtkWidget* browser, const std::string& text)
{
    gtk_entry_set_text(BrowserField(browser), text.c_str());
}

}  // namespace TravaneToolTest
