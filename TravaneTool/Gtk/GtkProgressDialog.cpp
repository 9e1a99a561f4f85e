#include <glib-unix.h>

#include <limits>

#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Resources/DialogTexts.h"
#include "Resources/ResourceIds.h"

namespace TravaneTool::GtkViews {

GtkProgressDialog::GtkProgressDialog(GtkWindow* parent, LANGID threadLanguage)
{
    builder_ = LoadDialog(IDD_PROGRESS, threadLanguage);
    if (builder_) {
        window_ = GTK_WIDGET(gtk_builder_get_object(builder_, "dialog"));
        bar_ = GTK_WIDGET(gtk_builder_get_object(builder_, ControlName(IDC_PROGRESS).c_str()));
        stop_ = GTK_WIDGET(gtk_builder_get_object(builder_, ControlName(IDC_STOP).c_str()));
        if (GObject* client = gtk_builder_get_object(builder_, "client")) Prepare(GTK_WIDGET(client), threadLanguage);
    }
    if (!window_) {  // the resource is part of the program; this is only a fallback
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
        bar_ = gtk_progress_bar_new();
        stop_ = gtk_button_new_with_label(LoadDialogText(IDD_PROGRESS, IDC_STOP, threadLanguage));
        gtk_container_add(GTK_CONTAINER(box), bar_);
        gtk_container_add(GTK_CONTAINER(box), stop_);
        gtk_container_add(GTK_CONTAINER(window_), box);
        gtk_window_set_deletable(GTK_WINDOW(window_), FALSE);
    }
    // Centred on the wizard, by GTK itself where no window manager places it.
    if (parent) gtk_window_set_transient_for(GTK_WINDOW(window_), parent);
    gtk_window_set_position(GTK_WINDOW(window_), parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    gtk_window_set_modal(GTK_WINDOW(window_), TRUE);
    // As wide as the work area lets it be, and held inside it with the frame
    // that a window manager gives it: its text wraps where the line is too
    // long for the screen.
    LayOut(FitWorkArea(GTK_WINDOW(window_), parent));
    KeepInWorkArea(window_, [this](GtkWidget*, int widest) { LayOut(widest); });
    GList* icons = LoadIcons();
    gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
    g_list_free_full(icons, g_object_unref);

    // No way to close it but the end of the run: closing, Esc and F1 do nothing.
    g_signal_connect(window_, "delete-event", G_CALLBACK(gtk_true), nullptr);
    g_signal_connect(window_,
                     "key-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventKey* key, gpointer) -> gboolean {
                         return key->keyval == GDK_KEY_Escape || key->keyval == GDK_KEY_F1;
                     }),
                     nullptr);
    g_signal_connect(stop_,
                     "clicked",
                     G_CALLBACK(+[](GtkButton*, gpointer self) {
                         auto* dialog = static_cast<GtkProgressDialog*>(self);
                         if (dialog->dialog_) dialog->dialog_->OnOK();
                     }),
                     this);
}

void GtkProgressDialog::Prepare(GtkWidget* client, LANGID threadLanguage)
{
    // The dialog's resource places its controls in logical pixels; they are
    // placed again for the font in use and the dialog's texts.
    client_ = client;
    GList* children = gtk_container_get_children(GTK_CONTAINER(client));
    for (GList* item = children; item; item = item->next) {
        GtkWidget* control = GTK_WIDGET(item->data);
        int x = 0, y = 0, width = 0, height = 0;
        gtk_container_child_get(GTK_CONTAINER(client), control, "x", &x, "y", &y, nullptr);
        gtk_widget_get_size_request(control, &width, &height);
        controls_.push_back({control, Rect{x, y, x + width, y + height}});
    }
    g_list_free(children);
    int width = 0, height = 0;
    gtk_widget_get_size_request(client, &width, &height);
    clientSize_ = Size{width, height};
    std::vector<std::string> texts;
    for (int id : DialogTextControls(IDD_PROGRESS))
        if (id != kDialogCaption) texts.push_back(LoadDialogText(IDD_PROGRESS, id, threadLanguage));
    fontScale_ = MeasureDialogScale(window_, texts);
}

void GtkProgressDialog::LayOut(int widest)
{
    if (!client_) return;
    // The font's scale where the dialog is no wider than widest, else the
    // largest across that is; its controls keep the size the theme draws
    // them at, and its text wraps.
    const DialogScale scale = FitScale(
        fontScale_,
        [this](DialogScale trial) { return ReflowFixedDialog(controls_, clientSize_, trial).window; },
        Size{widest, std::numeric_limits<int>::max()});
    LayOutFixedDialog(client_, controls_, clientSize_, scale);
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
