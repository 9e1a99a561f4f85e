#include <gio/gio.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "FolderQuestions.h"
#include "GtkViews.h"
#include "GtkViewsInternal.h"
#include "Resources/DialogTexts.h"
#include "Resources/ToolLanguages.h"

extern "C" void plext_resources_register_resource(void);

namespace TravaneTool::GtkViews {
namespace {

constexpr const char* kResourceRoot = "/plext/";

// The program's resources, compiled into it, made known on first use.
void RegisterResources()
{
    static const bool registered = (plext_resources_register_resource(), true);
    (void)registered;
}

GBytes* LookUp(const std::string& name)
{
    RegisterResources();
    return g_resources_lookup_data((kResourceRoot + name).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
}

// The name by which gettext knows each language of the tool's texts; English
// for an identifier that is none of them.
const char* TranslationLanguage(LANGID tableLanguage)
{
    switch (tableLanguage) {
#define PLEXT_LANGUAGE_CASE(Name, Id, LocaleName)                                                                      \
    case Id:                                                                                                           \
        return LocaleName;
        PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE_CASE)
#undef PLEXT_LANGUAGE_CASE
    }
    return TranslationLanguage(kEnglish);
}

bool IsCLocale(const char* name) { return !name || !std::strcmp(name, "C") || !std::strcmp(name, "POSIX"); }

}  // namespace

bool InitGtk(int* argc, char*** argv, LANGID threadLanguage)
{
    // The tool's language comes from the locale (LC_ALL, LC_MESSAGES, LANG);
    // gettext, which GTK's words come from, reads LANGUAGE before it. So
    // LANGUAGE names the language of the tool's texts, before GTK looks
    // anything up. Programs that the tool starts inherit it, and speak that
    // language too.
    const LANGID language = ToolStringLanguage(threadLanguage);
    setenv("LANGUAGE", TranslationLanguage(language), 1);
    if (!gtk_init_check(argc, argv)) return false;
    // gettext ignores LANGUAGE in the C locale, which is also what a program
    // whose locale is not installed runs in: there the messages, and the
    // character set that their translations are given in, take the locale
    // that every system has.
    if (language != kEnglish && IsCLocale(std::setlocale(LC_MESSAGES, nullptr))) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        if (IsCLocale(std::setlocale(LC_CTYPE, nullptr))) std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    return true;
}

GdkPixbuf* LoadPicture(const std::string& name, bool keyColourTransparent)
{
    GBytes* bytes = LookUp(name);
    if (!bytes) return nullptr;
    gsize size = 0;
    auto* data = static_cast<const std::uint8_t*>(g_bytes_get_data(bytes, &size));
    Picture picture;
    bool decoded = DecodeBitmap(data, size, picture);
    g_bytes_unref(bytes);
    if (!decoded) return nullptr;
    if (keyColourTransparent) MakeKeyColourTransparent(picture, kPictureKeyColour);
    auto* pixels = new std::vector<std::uint8_t>(std::move(picture.rgba));
    return gdk_pixbuf_new_from_data(
        pixels->data(),
        GDK_COLORSPACE_RGB,
        TRUE,
        8,
        picture.width,
        picture.height,
        picture.width * 4,
        +[](guchar*, gpointer owner) { delete static_cast<std::vector<std::uint8_t>*>(owner); },
        pixels);
}

GList* LoadIcons()
{
    GList* icons = nullptr;
    for (int size : {16, 32, 48, 96})
        if (GdkPixbuf* icon = LoadPicture("icons/" + std::to_string(size) + ".bmp", false))
            icons = g_list_append(icons, icon);
    return icons;
}

std::string ControlName(int controlId)
{
    // Appended to a string that starts with the literal, rather than the
    // literal joined to a temporary ("c" + std::to_string(id)): g++ 12 at -O3
    // inlines that as an insert at the front and warns of an overlapping copy
    // (-Wrestrict) that is not there.
    std::string name = "c";
    return name.append(std::to_string(controlId));
}

GtkBuilder* LoadDialog(int dialogId, LANGID threadLanguage)
{
    RegisterResources();
    std::string path = kResourceRoot + std::string("dialogs/") + std::to_string(dialogId) + ".ui";
    GtkBuilder* builder = gtk_builder_new();
    GError* error = nullptr;
    if (!gtk_builder_add_from_resource(builder, path.c_str(), &error)) {
        g_printerr("plext: cannot load dialog %d: %s\n", dialogId, error ? error->message : "");
        g_clear_error(&error);
        g_object_unref(builder);
        return nullptr;
    }
    // The texts: the caption is the dialog window's title, every other text
    // is its control's label, with the letter that Alt reaches it by.
    for (int control : DialogTextControls(dialogId)) {
        const char* text = LoadDialogText(dialogId, control, threadLanguage);
        GObject* object =
            gtk_builder_get_object(builder, control == kDialogCaption ? "dialog" : ControlName(control).c_str());
        std::string label = MnemonicLabel(text);
        if (GTK_IS_WINDOW(object)) {
            gtk_window_set_title(GTK_WINDOW(object), text);
        } else if (GTK_IS_LABEL(object)) {
            gtk_label_set_text_with_mnemonic(GTK_LABEL(object), label.c_str());
        } else if (GTK_IS_BUTTON(object)) {
            gtk_button_set_use_underline(GTK_BUTTON(object), TRUE);
            gtk_button_set_label(GTK_BUTTON(object), label.c_str());
        }
    }
    return builder;
}

bool OpenFolderWithDesktop(const std::string& folder, std::string& why)
{
    why.clear();
    if (folder.empty()) return false;
    GFile* file = g_file_new_for_path(folder.c_str());
    char* uri = g_file_get_uri(file);
    GError* error = nullptr;
    // The default application for folders, started by the desktop's launcher
    // with the folder as its argument; no shell takes part.
    gboolean opened = g_app_info_launch_default_for_uri(uri, nullptr, &error);
    if (!opened && error) why = error->message;
    g_clear_error(&error);
    g_free(uri);
    g_object_unref(file);
    return opened;
}

std::string DocumentsFolder()
{
    const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    return documents ? documents : "";
}

std::string DisplayFileName(const std::string& path)
{
    char* shown = g_filename_display_name(path.c_str());
    std::string text = shown ? shown : "";
    g_free(shown);
    return text;
}

bool FileNameFromDisplay(const std::string& text, std::string& path)
{
    gsize length = 0;
    char* name = g_filename_from_utf8(text.c_str(), static_cast<gssize>(text.size()), nullptr, &length, nullptr);
    if (!name) return false;
    path.assign(name, length);
    g_free(name);
    return true;
}

WizardServices DesktopWizardServices(CPlayListExportApp& app, GtkWizardView& view)
{
    WizardServices services;
    services.documentsFolder = DocumentsFolder;
    services.displayFileName = DisplayFileName;
    services.fileNameFromDisplay = FileNameFromDisplay;
    services.openFolder = OpenFolderWithDesktop;
    services.startProgram = Platform::Process::StartDetached;
    services.answerOnWindowThread = AnswerOnWindowThread;
    services.runExport = [&app, &view](const std::string& saveIn, bool allTracks, bool compilation) {
        GtkProgressDialog progress(view.Window(), app.Services().threadLanguage());
        ExportRunServices run;
        run.registry = app.Services().registry;
        run.moduleFolder = [&app] { return app.GetModuleFolder(); };
        run.threadLanguage = app.Services().threadLanguage;
        run.ui = app.Services().ui;
        run.displayFileName = DisplayFileName;
        run.toolMutex = app.ToolMutexDescriptor();
        run.modalLoop = [&progress](Platform::WindowMessages::Window& window,
                                    const Platform::WindowMessages::Handler& handler,
                                    const std::function<bool()>& ended) { progress.RunModal(window, handler, ended); };
        CPlayListExportDlg dialog(run, &progress);
        progress.Attach(&dialog);
        return dialog.ExportInto(saveIn, allTracks, compilation);
    };
    return services;
}

void CGtkPlayListExportApp::RunWizard()
{
    GtkWizardView view(Services().threadLanguage());
    WizardServices services = DesktopWizardServices(*this, view);
    RunTravaneWizard(*this, services, view);
}

}  // namespace TravaneTool::GtkViews
