#include <glib-unix.h>

#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Resources/ResourceIds.h"

namespace TravaneTool::GtkViews {

GtkProgressDialog::GtkProgressDialog(GtkWindow* parent, LANGID threadLanguage)
{
    // The dialog is a resource of the program: a program without it is broken.
    builder_ = LoadDialog(IDD_PROGRESS, threadLanguage);
    if (!builder_) g_error("plext: the progress dialog's resource is missing");
    window_ = GTK_WIDGET(gtk_builder_get_object(builder_, "dialog"));
    GtkWidget* text = GTK_WIDGET(gtk_builder_get_object(builder_, ControlName(IDC_STATIC).c_str()));
    bar_ = GTK_WIDGET(gtk_builder_get_object(builder_, ControlName(IDC_PROGRESS).c_str()));
    stop_ = GTK_WIDGET(gtk_builder_get_object(builder_, ControlName(IDC_STOP).c_str()));
    // Centred on the wizard, by GTK itself where no window manager places it.
    if (parent) gtk_window_set_transient_for(GTK_WINDOW(window_), parent);
    gtk_window_set_position(GTK_WINDOW(window_), parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    // No wider than the work area, with the frame that a window manager
    // gives it: its text wraps at fewer characters where the screen is too
    // narrow for the line it asks for.
    KeepTextsInWorkArea(window_, text, parent);
    GList* icons = LoadIcons();
    gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
    g_list_free_full(icons, g_object_unref);

    // No way to close it but the end of the run: F1 does nothing, and closing
    // and Esc end the run only before the host may run (OnCancel).
    g_signal_connect(window_,
                     "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                         auto* dialog = static_cast<GtkProgressDialog*>(self);
                         if (dialog->dialog_) dialog->dialog_->OnCancel();
                         return TRUE;
                     }),
                     this);
    g_signal_connect(window_,
                     "key-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventKey* key, gpointer self) -> gboolean {
                         auto* dialog = static_cast<GtkProgressDialog*>(self);
                         if (key->keyval == GDK_KEY_Escape && dialog->dialog_) dialog->dialog_->OnCancel();
                         return key->keyval == GDK_KEY_Escape || key->keyval == GDK_KEY_F1;
                     }),
                     this);
    g_signal_connect(stop_,
                     "clicked",
                     G_CALLBACK(+[](GtkButton*, gpointer self) {
                         auto* dialog = static_cast<GtkProgressDialog*>(self);
                         if (dialog->dialog_) dialog->dialog_->OnOK();
                     }),
                     this);
}

GtkProgressDialog::~GtkProgressDialog()
{
    gtk_widget_destroy(window_);
    if (builder_) g_object_unref(builder_);
}

void GtkProgressDialog::ShowProgress(int position)
{
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(bar_), position / 100.0);
}

void GtkProgressDialog::EnableStop(bool enabled) { gtk_widget_set_sensitive(stop_, enabled); }

void GtkProgressDialog::FocusStop() { gtk_widget_grab_focus(stop_); }

void GtkProgressDialog::RunModal(Platform::WindowMessages::Window& window,
                                 const Platform::WindowMessages::Handler& handler, const std::function<bool()>& ended)
{
    struct Source {
        Platform::WindowMessages::Window* window;
        const Platform::WindowMessages::Handler* handler;
    } source{&window, &handler};
    // The window's messages (the host's reports and the worker's end) come
    // through its descriptor, as one more source of GTK's main loop.
    guint watch = g_unix_fd_add(
        window.Descriptor(),
        G_IO_IN,
        +[](gint, GIOCondition, gpointer data) -> gboolean {
            auto* s = static_cast<Source*>(data);
            s->window->Pump(*s->handler, 0);
            return G_SOURCE_CONTINUE;
        },
        &source);
    gtk_widget_show(window_);
    window.Pump(handler, 0);  // what came before the watch
    while (!ended()) gtk_main_iteration();
    g_source_remove(watch);
    gtk_widget_hide(window_);
}

}  // namespace TravaneTool::GtkViews
