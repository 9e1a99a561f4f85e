#include "GtkViews.h"
#include "GtkViewsInternal.h"

#include <functional>

namespace TravaneTool::GtkViews {
namespace {

namespace ui = Platform::UserInterface;

// What a message box's type asks for: GTK's kind of message and the icon
// theme's name for its icon.
struct BoxIcon {
    unsigned type;  // one of the MB_ICON values
    GtkMessageType message;
    const char* iconName;
};
constexpr BoxIcon kBoxIcons[] = {
    {ui::MB_ICONERROR, GTK_MESSAGE_ERROR, "dialog-error"},
    {ui::MB_ICONWARNING, GTK_MESSAGE_WARNING, "dialog-warning"},
    {ui::MB_ICONQUESTION, GTK_MESSAGE_QUESTION, "dialog-question"},
    {ui::MB_ICONINFORMATION, GTK_MESSAGE_INFO, "dialog-information"},
};

// The row for the icon that type asks for; nullptr for none.
const BoxIcon* IconFor(unsigned type)
{
    for (const BoxIcon& icon : kBoxIcons)
        if ((type & ui::MB_ICONMASK) == icon.type) return &icon;
    return nullptr;
}

}  // namespace

std::string GtkText(const char* label)
{
    // GTK binds its own domain, in UTF-8, when it starts.
    return g_dgettext("gtk30", label);
}

GtkWindow* ActiveWindow()
{
    GtkWindow* active = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
        if (gtk_window_is_active(window) || !active) active = window;
    }
    g_list_free(windows);
    return active;
}

void ForEachWidget(GtkWidget* widget, const std::function<void(GtkWidget*)>& visit)
{
    visit(widget);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            +[](GtkWidget* child, gpointer data) {
                ForEachWidget(child, *static_cast<const std::function<void(GtkWidget*)>*>(data));
            },
            const_cast<std::function<void(GtkWidget*)>*>(&visit));
}

GtkWidget* FindWidgetOfType(GtkWidget* root, GType type)
{
    GtkWidget* found = nullptr;
    ForEachWidget(root, [&found, type](GtkWidget* widget) {
        if (!found && G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) found = widget;
    });
    return found;
}

int GtkUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    bool question = (type & ui::MB_BUTTONMASK) == ui::MB_YESNO;
    const BoxIcon* icon = IconFor(type);
    GtkWindow* owner = ActiveWindow();
    GtkWidget* box = gtk_message_dialog_new(owner,
                                            GTK_DIALOG_MODAL,
                                            icon ? icon->message : GTK_MESSAGE_OTHER,
                                            question ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK,
                                            "%s",
                                            text.c_str());
    gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
    // Centred on its window, or on the monitor when the tool has none open
    // yet, by GTK itself where no window manager places it.
    gtk_window_set_position(GTK_WINDOW(box), owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    // The program's icon, also before the wizard, whose icon a box over it
    // would show, exists.
    GList* icons = LoadIcons();
    gtk_window_set_icon_list(GTK_WINDOW(box), icons);
    g_list_free_full(icons, g_object_unref);
    // GTK's message dialogs draw no icon of their own any more; the box shows
    // the theme's icon for its type beside the text.
    if (icon) {
        GtkWidget* image = gtk_image_new_from_icon_name(icon->iconName, GTK_ICON_SIZE_DIALOG);
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(box), image);
        G_GNUC_END_IGNORE_DEPRECATIONS
        gtk_widget_show(image);
    }
    if (question)
        gtk_dialog_set_default_response(GTK_DIALOG(box),
                                        (type & ui::MB_DEFBUTTON2) ? GTK_RESPONSE_NO : GTK_RESPONSE_YES);
    // A box has the size its text asks for, narrowed to the work area.
    GtkWidget* texts = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box));
    KeepTextsInWorkArea(box, texts, owner);
    int response = gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    if (!question) return ui::IDOK;
    // A question closed without an answer is a No.
    return response == GTK_RESPONSE_YES ? ui::IDYES : ui::IDNO;
}

bool GtkUserInterface::RegisterWindowClass(const ui::WindowClass&)
{
    // Other programs find the tool's windows by the class name that the window
    // itself is made with; the icon goes to each window as it is made.
    return true;
}

}  // namespace TravaneTool::GtkViews
