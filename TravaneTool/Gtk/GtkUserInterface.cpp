#include "GtkViews.h"
#include "GtkViewsInternal.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace TravaneTool::GtkViews {
namespace {

namespace ui = Platform::UserInterface;

// The window that a new dialog belongs to: the active one of the tool's.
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

namespace {

// What the browser keeps for its narrowing and the fitting of its reason:
// the widest it may be, and whether a narrowing or a fitting is queued.
constexpr const char* kWidest = "plext-widest";
constexpr const char* kNarrowingQueued = "plext-narrowing";
constexpr const char* kFittingQueued = "plext-fitting-reason";

// Runs work on browser once the chooser is done with what it is doing, and
// before the browser is laid out and drawn anew; once however often it is
// queued meanwhile (queued names the work), and not once the browser has
// gone. The chooser reports changes in the middle of them: its list reports
// a selection changed while it takes out the row of a folder deleted
// meanwhile, and GTK aborts where the list is measured then, as narrowing the
// browser or fitting its reason does.
void Soon(GtkWidget* browser, const char* queued, void (*work)(GtkWidget* browser))
{
    if (g_object_get_data(G_OBJECT(browser), queued)) return;
    g_object_set_data(G_OBJECT(browser), queued, browser);
    struct Call {
        GtkWidget* browser;
        const char* queued;
        void (*work)(GtkWidget* browser);
    };
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE,
        +[](gpointer data) -> gboolean {
            const auto* call = static_cast<Call*>(data);
            g_object_set_data(G_OBJECT(call->browser), call->queued, nullptr);
            if (gtk_widget_get_visible(call->browser)) call->work(call->browser);
            return G_SOURCE_REMOVE;
        },
        new Call{GTK_WIDGET(g_object_ref(browser)), queued, work},
        +[](gpointer data) {
            auto* call = static_cast<Call*>(data);
            g_object_unref(call->browser);
            delete call;
        });
}

// The file chooser's narrowest layout is set by its search field and its
// location field (shown by Ctrl+L or by typing a path), which ask for 45
// characters though they stretch over their rows anyway, by its stacks,
// each as wide as the widest of its views (the places view with its long
// texts among them, though the folders show), by the folders' list, whose
// columns never scroll across and widen as the list fills, by the path bar
// above the folders, as wide as the button of its folder with the longest
// name, and by the places beside the folders. Where that is wider than
// widest (a large font on a small screen, a language whose words run long, a
// folder's long name), the fields ask for no width of their own, each stack
// for the width of the view it shows, and the folders' list scrolls across;
// where that is not enough, the longest of the folders' names in the path
// bar are shortened, ending in an ellipsis, and then the places give way to
// the folders. This is done before the chooser shows, whenever the path bar
// is given the buttons of a folder (when the chooser goes to it), and again
// whenever the browser does not fit the work area with its frame.
void NarrowChooser(GtkWidget* browser, int widest)
{
    struct Narrowing {
        // GTK's path bar, above the folders; nullptr where GTK has none.
        static GtkWidget* PathBar(GtkWidget* browser)
        {
            const GType type = g_type_from_name("GtkPathBar");
            return type ? FindWidgetOfType(browser, type) : nullptr;
        }
        static bool Fits(GtkWidget* browser, int widest)
        {
            int minimum = 0;
            gtk_widget_get_preferred_width(browser, &minimum, nullptr);
            return minimum <= widest;
        }
        // The path bar's folders' names that make the browser wider than
        // widest are shortened, the longest first, a tenth at a time: GTK's
        // path bar gives each button the width it asks for at the least, the
        // name as far as it shows and the ellipsis.
        static void ShortenFolderNames(GtkWidget* browser, int widest)
        {
            GtkWidget* bar = PathBar(browser);
            if (!bar) return;
            std::vector<GtkLabel*> names;
            ForEachWidget(bar, [&names](GtkWidget* widget) {
                if (GTK_IS_LABEL(widget)) names.push_back(GTK_LABEL(widget));
            });
            while (!Fits(browser, widest)) {
                const auto width = [](GtkLabel* name) {
                    int minimum = 0;
                    gtk_widget_get_preferred_width(GTK_WIDGET(name), &minimum, nullptr);
                    return minimum;
                };
                int longest = 0;
                for (GtkLabel* name : names) longest = std::max(longest, width(name));
                bool shortened = false;
                for (GtkLabel* name : names) {
                    int characters = gtk_label_get_width_chars(name);
                    if (characters < 0) characters = static_cast<int>(g_utf8_strlen(gtk_label_get_text(name), -1));
                    if (width(name) < longest || characters <= 1) continue;
                    gtk_label_set_ellipsize(name, PANGO_ELLIPSIZE_END);
                    gtk_label_set_width_chars(name, FewerCharacters(characters));
                    shortened = true;
                }
                if (!shortened) return;
            }
        }
        static void Narrow(GtkWidget* browser, int widest, bool placesToo)
        {
            if (Fits(browser, widest)) return;
            ForEachWidget(browser, [](GtkWidget* widget) {
                if (GTK_IS_ENTRY(widget)) {
                    gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
                } else if (GTK_IS_STACK(widget)) {
                    gtk_stack_set_hhomogeneous(GTK_STACK(widget), FALSE);
                } else if (GTK_IS_SCROLLED_WINDOW(widget) && GTK_IS_TREE_VIEW(gtk_bin_get_child(GTK_BIN(widget)))) {
                    GtkPolicyType vertical = GTK_POLICY_AUTOMATIC;
                    gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(widget), nullptr, &vertical);
                    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), GTK_POLICY_AUTOMATIC, vertical);
                }
            });
            if (Fits(browser, widest)) return;
            ShortenFolderNames(browser, widest);
            if (!placesToo || Fits(browser, widest)) return;
            ForEachWidget(browser, [](GtkWidget* widget) {
                if (GTK_IS_PLACES_SIDEBAR(widget)) gtk_widget_hide(widget);
            });
        }
        // Narrows the browser again for the width it was given, once the
        // chooser is done (Soon): a folder's buttons come to the path bar one
        // by one.
        static void NarrowSoon(GtkWidget* browser)
        {
            Soon(browser, kNarrowingQueued, [](GtkWidget* shown) {
                Narrow(shown, GPOINTER_TO_INT(g_object_get_data(G_OBJECT(shown), kWidest)), false);
            });
        }
    };
    Narrowing::Narrow(browser, widest, false);
    KeepInWorkArea(browser, [](GtkWidget* shown, int widestNow) { Narrowing::Narrow(shown, widestNow, true); });
    g_object_set_data(G_OBJECT(browser), kWidest, GINT_TO_POINTER(widest));
    // The location field is made when it is first shown (Ctrl+L, or typing
    // a path), and the path bar is given a folder's buttons when the chooser
    // goes to it: the browser is narrowed for them before it is laid out.
    if (GtkWidget* widget = FindWidgetOfType(browser, GTK_TYPE_FILE_CHOOSER_WIDGET))
        for (const char* signal : {"location-popup", "location-toggle-popup", "location-popup-on-paste"})
            g_signal_connect_swapped(widget, signal, G_CALLBACK(Narrowing::NarrowSoon), browser);
    if (GtkWidget* bar = Narrowing::PathBar(browser))
        g_signal_connect_swapped(bar, "add", G_CALLBACK(Narrowing::NarrowSoon), browser);
}

// Whether widget is the browser's location field (shown by Ctrl+L or by
// typing a path): an entry of the chooser, not its search field nor one in a
// popover (the name of a new folder).
bool IsLocationField(GtkWidget* widget)
{
    return widget && GTK_IS_ENTRY(widget) && !GTK_IS_SEARCH_ENTRY(widget) &&
           !gtk_widget_get_ancestor(widget, GTK_TYPE_POPOVER) &&
           gtk_widget_get_ancestor(widget, GTK_TYPE_FILE_CHOOSER_WIDGET);
}

// Keeps the browser, with the reason under its folders, inside the work area
// in height. A window is as tall as its contents are at the narrowest it may
// be, where the reason, wrapped at the width of its longest word, would take
// many lines: the browser keeps the width it has (as far as the work area
// allows), and the reason takes as many lines as that width gives. Where the
// contents then need more height than the work area leaves, each stack asks
// for the height of the view it shows rather than of its tallest, and where
// that is not enough, the places give way to the folders, whose list
// scrolls: the places ask for the height of all their rows.
void FitReason(GtkWidget* browser)
{
    GdkRectangle area{};
    GdkWindow* shown = gtk_widget_get_mapped(browser) ? gtk_widget_get_window(browser) : nullptr;
    if (!shown || !MonitorWorkArea(browser, area)) return;
    const Size room = WorkAreaRoom(area, FrameOf(shown).decorations);
    const int width = std::min(gtk_widget_get_allocated_width(browser), room.width);
    gtk_widget_set_size_request(browser, width, -1);
    const auto fits = [&] {
        int needed = 0;
        gtk_widget_get_preferred_height_for_width(browser, width, &needed, nullptr);
        return needed <= room.height;
    };
    if (fits()) return;
    ForEachWidget(browser, [](GtkWidget* widget) {
        if (GTK_IS_STACK(widget)) gtk_stack_set_vhomogeneous(GTK_STACK(widget), FALSE);
    });
    if (fits()) return;
    ForEachWidget(browser, [](GtkWidget* widget) {
        if (GTK_IS_PLACES_SIDEBAR(widget)) gtk_widget_hide(widget);
    });
}

// Keeps the message boxes that GTK's chooser shows over browser (where the
// contents of a folder typed or gone to cannot be shown, or a folder cannot
// be made) inside the work area as the tool's own boxes are, from the moment
// each is shown. The chooser makes them itself: each widget's showing is
// looked at while the browser runs. The hook's id, to remove it by.
gulong KeepBoxesOverInWorkArea(GtkWidget* browser)
{
    return g_signal_add_emission_hook(
        g_signal_lookup("show", GTK_TYPE_WIDGET),
        0,
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer browser) -> gboolean {
            auto* shown = static_cast<GObject*>(g_value_get_object(&values[0]));
            if (GTK_IS_MESSAGE_DIALOG(shown) &&
                gtk_window_get_transient_for(GTK_WINDOW(shown)) == GTK_WINDOW(browser)) {
                GtkWidget* texts = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(shown));
                KeepTextsInWorkArea(GTK_WIDGET(shown), texts, GTK_WINDOW(browser));
            }
            return TRUE;
        },
        browser,
        nullptr);
}

// What the folder browser offers while it runs: the folder that OK would
// choose (the selected one, or the location typed while the location field
// has the focus), and why it cannot be chosen, under the folders.
struct Offering {
    GtkWidget* browser;  // nullptr once the browser is going
    GtkLabel* why;
    const std::function<std::string(const std::string&)>& refusal;
    guint pending = 0;

    // The folder that OK would choose; none where nothing is selected or typed.
    std::optional<std::string> Chosen() const
    {
        char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(browser));
        std::optional<std::string> chosen;
        if (name) chosen = name;
        g_free(name);
        return chosen;
    }
    // Why chosen cannot be taken; "" where it can.
    std::string Refusal(const std::optional<std::string>& chosen) const { return chosen ? refusal(*chosen) : ""; }
    // Says why, or nothing; the browser stays inside the work area with it,
    // fitted once the chooser is done with what it reports.
    void Say(const std::string& refused) const
    {
        gtk_label_set_text(why, refused.c_str());
        gtk_widget_set_visible(GTK_WIDGET(why), !refused.empty());
        if (!refused.empty()) Soon(browser, kFittingQueued, FitReason);
    }
    // OK is offered only for a folder that can be chosen; where it cannot,
    // the browser says why.
    static void Offer(gpointer data)
    {
        auto* offering = static_cast<Offering*>(data);
        if (!offering->browser) return;
        const std::optional<std::string> chosen = offering->Chosen();
        const std::string refused = offering->Refusal(chosen);
        gtk_dialog_set_response_sensitive(
            GTK_DIALOG(offering->browser), GTK_RESPONSE_ACCEPT, chosen && refused.empty());
        offering->Say(refused);
    }
    // Offers, once the chooser has done what it is doing: it moves the focus
    // to its location field and fills it before it counts the field as
    // shown, and asking it for its folder in between aborts it.
    static void OfferSoon(gpointer data)
    {
        auto* offering = static_cast<Offering*>(data);
        if (!offering->browser || offering->pending) return;
        offering->pending = g_idle_add_full(
            G_PRIORITY_DEFAULT,
            +[](gpointer data) -> gboolean {
                static_cast<Offering*>(data)->pending = 0;
                Offer(data);
                return G_SOURCE_REMOVE;
            },
            offering,
            nullptr);
    }
    // The answer OK is taken only for a folder that can be chosen (Enter
    // answers it also while OK is grey): the browser stays, saying why.
    static void Answered(GtkDialog* dialog, int response, gpointer data)
    {
        auto* offering = static_cast<Offering*>(data);
        if (response != GTK_RESPONSE_ACCEPT) return;
        const std::optional<std::string> chosen = offering->Chosen();
        const std::string refused = offering->Refusal(chosen);
        if (chosen && refused.empty()) return;
        offering->Say(refused);
        g_signal_stop_emission_by_name(dialog, "response");
    }
};

}  // namespace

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

bool GtkUserInterface::BrowseForFolder(const std::string& title, const std::string& initial,
                                       const std::function<std::string(const std::string&)>& refusal,
                                       std::string& chosen)
{
    GtkWindow* owner = ActiveWindow();
    GtkWidget* browser = gtk_file_chooser_dialog_new(title.c_str(),
                                                     owner,
                                                     GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                                     GtkText("_Cancel").c_str(),
                                                     GTK_RESPONSE_CANCEL,
                                                     GtkText("_OK").c_str(),
                                                     GTK_RESPONSE_ACCEPT,
                                                     nullptr);
    // Enter answers OK, also from the location field: the chooser makes OK
    // the default only where it is enabled when the browser shows.
    gtk_dialog_set_default_response(GTK_DIALOG(browser), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(browser);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_file_chooser_set_create_folders(chooser, TRUE);
    // Why a folder cannot be chosen, under the folders while it applies.
    GtkWidget* why = gtk_label_new("");
    gtk_label_set_line_wrap(GTK_LABEL(why), TRUE);
    gtk_label_set_xalign(GTK_LABEL(why), 0);
    gtk_file_chooser_set_extra_widget(chooser, why);
    // Its size comes from the font, or from where a user left it: on a small
    // screen it may not fit.
    NarrowChooser(browser, FitWorkArea(GTK_WINDOW(browser), owner));
    if (!initial.empty()) gtk_file_chooser_set_filename(chooser, initial.c_str());

    Offering offering{browser, GTK_LABEL(why), refusal};
    g_signal_connect_swapped(browser, "selection-changed", G_CALLBACK(Offering::Offer), &offering);
    g_signal_connect_swapped(browser, "current-folder-changed", G_CALLBACK(Offering::Offer), &offering);
    // What OK would choose is the location typed while the location field has
    // the focus, and the selected folder otherwise; the chooser reports
    // neither the typing nor the focus moving, so both are followed here.
    // Else OK would stay grey, Enter answering nothing, after a location too
    // long was typed and then mended.
    g_signal_connect_after(browser,
                           "set-focus",
                           G_CALLBACK(+[](GtkWindow*, GtkWidget* focus, gpointer data) {
                               if (IsLocationField(focus) && !g_object_get_data(G_OBJECT(focus), "plext-followed")) {
                                   g_object_set_data(G_OBJECT(focus), "plext-followed", focus);
                                   g_signal_connect_swapped(focus, "changed", G_CALLBACK(Offering::OfferSoon), data);
                               }
                               Offering::OfferSoon(data);
                           }),
                           &offering);
    g_signal_connect(browser, "response", G_CALLBACK(Offering::Answered), &offering);
    Offering::Offer(&offering);
    // A reason said before the browser shows (a folder too long to begin
    // with) is fitted once it has its width.
    g_signal_connect(browser,
                     "map-event",
                     G_CALLBACK(+[](GtkWidget* shown, GdkEvent*, gpointer why) -> gboolean {
                         if (gtk_widget_get_visible(GTK_WIDGET(why))) FitReason(shown);
                         return FALSE;
                     }),
                     why);
    // Esc leaves the browser as Cancel does, also from its location field,
    // where the chooser would only hide the field: the window hears the key
    // before the field does. Esc in a popover or the search field, and in a
    // list of completions (a window of its own), closes that first.
    g_signal_connect(browser,
                     "key-press-event",
                     G_CALLBACK(+[](GtkWidget* dialog, GdkEventKey* key, gpointer) -> gboolean {
                         if (key->keyval != GDK_KEY_Escape || (key->state & gtk_accelerator_get_default_mod_mask()))
                             return FALSE;
                         if (!IsLocationField(gtk_window_get_focus(GTK_WINDOW(dialog)))) return FALSE;
                         gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                         return TRUE;
                     }),
                     nullptr);

    const gulong boxesKept = KeepBoxesOverInWorkArea(browser);
    std::optional<std::string> taken;
    if (gtk_dialog_run(GTK_DIALOG(browser)) == GTK_RESPONSE_ACCEPT) taken = offering.Chosen();
    g_signal_remove_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), boxesKept);
    const bool accepted = taken && offering.Refusal(taken).empty();
    if (accepted) chosen = *taken;
    // What the browser reports while it goes is not asked: its widgets' and
    // its own handlers go with it, and nothing is left to run later.
    offering.browser = nullptr;
    if (offering.pending) g_source_remove(offering.pending);
    gtk_widget_destroy(browser);
    return accepted;
}

}  // namespace TravaneTool::GtkViews
