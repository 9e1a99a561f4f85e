// The wizard and the progress dialog in each of the tool's languages, with
// GTK's own words in the same language: every text of a dialog is the
// language's, every control of a page and Stop have a letter of their own
// that Alt reaches them by (the folder browser's buttons too), Return in the
// folder field presses Next, and step 3 opens with Finish focused, Tab going
// between the wizard's buttons.
#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GtkBrowserParts.h"
#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "LanguageOfText.h"
#include "ListedLanguages.h"
#include "Locale.h"
#include "Resources/DialogTexts.h"
#include "TestSupport.h"

using namespace TravaneTool;
using namespace TravaneTool::GtkViews;
using namespace TestSupport;
using namespace TravaneToolTest;

namespace {

// GTK's own word for the wizard's Cancel in each language of the tool.
struct Cancel {
    LANGID id;
    const char* label;
};
constexpr Cancel kCancels[] = {
    {kEnglish, "_Cancel"},
    {kTraditionalChinese, "\u53D6\u6D88(_C)"},  // 取消
    {kGerman, "_Abbrechen"},
    {kFrench, "A_nnuler"},
    {kItalian, "A_nnulla"},
    {kJapanese, "\u30AD\u30E3\u30F3\u30BB\u30EB(_C)"},
    {kKorean, "\uCDE8\uC18C(_C)"},  // 취소
    {kSimplifiedChinese, "\u53D6\u6D88(_C)"},
    {kSpanish, "_Cancelar"},
};

// Texts of the language's own dialogs, as the user sees them: step 1's
// heading, and the progress dialog's Stop with the letter that Alt reaches it
// by, in GTK's notation.
struct OwnTexts {
    LANGID id;
    const char* heading;
    const char* stop;
};
constexpr OwnTexts kOwnTexts[] = {
    {kEnglish, "Step 1. Create playlist files.", "_Stop"},
    {kTraditionalChinese, "步驟 1. 建立播放清單檔案。", "停止(_S)"},
    {kGerman, "Schritt 1. Wiedergabelistendateien erstellen.", "_Anhalten"},
    {kFrench, "Étape 1. Créer les fichiers de liste de lecture.", "_Arrêter"},
    {kItalian, "Passaggio 1. Creare i file di playlist.", "_Interrompi"},
    {kJapanese, "手順 1. プレイリストファイルを作成します。", "中止(_S)"},
    {kKorean, "1단계. 재생 목록 파일을 만듭니다.", "중지(_S)"},
    {kSimplifiedChinese, "步骤 1. 创建播放列表文件。", "停止(_S)"},
    {kSpanish, "Paso 1. Crear archivos de lista de reproducción.", "_Detener"},
};

// Each language of the one list; its test is named after its locale.
using Language = ListedLanguage;
constexpr const auto& kLanguages = kListedLanguages;
static_assert(std::all_of(std::begin(kLanguages), std::end(kLanguages),
                          [](const Language& l) {
                              return std::any_of(std::begin(kCancels), std::end(kCancels), [&](const Cancel& c) {
                                  return c.id == l.id;
                              });
                          }),
              "a language of the tool has no row in kCancels: add GTK's word for Cancel in it");
static_assert(std::all_of(std::begin(kLanguages), std::end(kLanguages),
                          [](const Language& l) {
                              return std::any_of(std::begin(kOwnTexts), std::end(kOwnTexts), [&](const OwnTexts& t) {
                                  return t.id == l.id;
                              });
                          }),
              "a language of the tool has no row in kOwnTexts: add its step 1 heading and Stop in it");

const OwnTexts& OwnTextsOf(LANGID language)
{
    return *std::find_if(
        std::begin(kOwnTexts), std::end(kOwnTexts), [&](const OwnTexts& t) { return t.id == language; });
}

const char* CancelIn(LANGID language)
{
    for (const Cancel& c : kCancels)
        if (c.id == language) return c.label;
    return nullptr;
}

// The label that shows a control's text: the control itself or a button's.
GtkLabel* LabelOf(GtkWidget* control)
{
    if (GTK_IS_LABEL(control)) return GTK_LABEL(control);
    if (GTK_IS_BUTTON(control)) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(control));
        return GTK_IS_LABEL(child) ? GTK_LABEL(child) : nullptr;
    }
    return nullptr;
}

// The key that Alt takes to control, in lower case; GDK_KEY_VoidSymbol for none.
guint MnemonicKey(GtkWidget* control)
{
    GtkLabel* label = LabelOf(control);
    return label ? gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(label)) : GDK_KEY_VoidSymbol;
}

class GtkLanguages : public ::testing::TestWithParam<Language> {};

TEST_P(GtkLanguages, DialogsSpeakItAndEveryControlHasALetterOfItsOwn)
{
    const LANGID language = GetParam().id;
    // The user's locale names the language; LANGUAGE, which names another one
    // for gettext, does not change GTK's words.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", UserLocaleName(GetParam().locale).c_str(), 1);
    setenv("LANGUAGE", language == kGerman ? "fr" : "de", 1);
    if (!InitGtk(nullptr, nullptr, Platform::Locale::GetThreadLanguage())) GTEST_SKIP() << "no display";
    ASSERT_EQ(Platform::Locale::GetThreadLanguage(), language);
    TempDir dir;
    setenv("PLEXT_REGISTRY_ROOT", dir.Path().c_str(), 1);
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Under(dir.Path()));
    GtkUserInterface screen;
    CPlayListExportApp app(ToolServices{
        &registry, nullptr, nullptr, &screen, [&] { return dir / "tool/plext"; }, [=] { return language; }});
    GtkWizardView view(language);
    WizardServices services = DesktopWizardServices(app, view);
    services.documentsFolder = [&] { return dir.Path(); };
    std::vector<int> compilations;
    services.runExport = [&](const std::string&, bool, bool compilation) {
        compilations.push_back(compilation);
        ExportRun run;
        run.result = 0;
        run.trackCount = 3;
        return run;
    };
    GtkWidget* window = GTK_WIDGET(view.Window());

    // The page's texts are the language's, and no two of its controls and
    // the wizard's buttons share a letter.
    auto check = [&](int index) {
        const int dialog = 129 + index;
        SCOPED_TRACE("dialog " + std::to_string(dialog));
        Settled(window);
        EXPECT_STREQ(gtk_window_get_title(view.Window()), LoadToolString(IDS_TOOL_TITLE, language));
        for (int id : DialogTextControls(dialog)) {
            GtkLabel* label = LabelOf(view.PageControl(index, id));
            ASSERT_NE(label, nullptr) << id;
            EXPECT_EQ(gtk_label_get_label(label), MnemonicLabel(LoadDialogText(dialog, id, language))) << id;
            EXPECT_EQ(WhyNotIn(language, gtk_label_get_text(label)), "") << id << ": " << gtk_label_get_text(label);
        }
        // GTK's own word, shown without the mark of its letter.
        std::string cancel = CancelIn(language);
        cancel.erase(std::remove(cancel.begin(), cancel.end(), '_'), cancel.end());
        EXPECT_STREQ(gtk_label_get_text(LabelOf(view.SheetControl(IDCANCEL))), cancel.c_str());
        std::vector<guint> keys;
        for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL})
            if (Visible(view.SheetControl(id))) keys.push_back(MnemonicKey(view.SheetControl(id)));
        for (int id : DialogTextControls(dialog))
            if (guint key = MnemonicKey(view.PageControl(index, id)); key != GDK_KEY_VoidSymbol) keys.push_back(key);
        for (guint key : keys)
            EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << gdk_keyval_name(key) << " is taken twice";
        // The table's gaps below a text, scaled: the heading's line of text
        // is as high as the reference font's 13 pixels scaled, and sits 5 of
        // them above the etched line; on step 3 the description's text sits
        // 2 above the instructions.
        const double sy = view.Scale().y;
        auto textBottom = [&](int id) {
            // Where the label's text is drawn: its layout, at the label's top.
            GtkWidget* label = view.PageControl(index, id);
            int x = 0, y = 0, offsetX = 0, offsetY = 0, height = 0;
            gtk_widget_translate_coordinates(label, view.PageWidget(index), 0, 0, &x, &y);
            gtk_label_get_layout_offsets(GTK_LABEL(label), &offsetX, &offsetY);
            GtkAllocation box{};
            gtk_widget_get_allocation(label, &box);
            pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label)), nullptr, &height);
            int textTop = y + offsetY - box.y;  // the offsets are in the parent's window
            return std::pair{textTop, textTop + height};
        };
        auto top = [&](int id) {
            int x = 0, y = 0;
            gtk_widget_translate_coordinates(view.PageControl(index, id), view.PageWidget(index), 0, 0, &x, &y);
            return y;
        };
        auto [headingTop, headingBottom] = textBottom(IDC_STEP_TITLE);
        EXPECT_LE(headingBottom - headingTop, std::lround(13 * sy) + 1);
        EXPECT_GE(top(IDC_TITLE_LINE) - headingBottom, std::lround(5 * sy) - 1);
        std::cout << "dialog " << dialog << ": heading " << headingBottom - headingTop << " high, "
                  << top(IDC_TITLE_LINE) - headingBottom << " above the line, scale " << view.Scale().x << " by " << sy;
        if (index == 2) {
            int gap = top(IDC_CHECK_TEXT) - textBottom(IDC_STEP_TEXT).second;
            EXPECT_GE(gap, std::lround(2 * sy) - 1);
            std::cout << "; description " << gap << " above the instructions";
        }
        std::cout << std::endl;
    };

    Driver driver;
    driver.Add("step 1", [&] {
        if (!Visible(window) || !Visible(view.PageWidget(0))) return false;
        check(0);
        EXPECT_STREQ(gtk_label_get_label(LabelOf(view.PageControl(0, IDC_STEP_TITLE))), OwnTextsOf(language).heading);
        Click(view.PageControl(0, IDC_BROWSE));
        return true;
    });
    // The folder browser's buttons each have a letter of their own, and
    // Make New Folder is in the language.
    driver.Add("the folder browser", [&] {
        GtkWidget* browser = Browser();
        if (!browser || !gtk_widget_get_mapped(browser)) return false;
        std::vector<guint> keys;
        for (GtkWidget* button : {BrowserButton(browser, GTK_RESPONSE_ACCEPT),
                                  BrowserButton(browser, GTK_RESPONSE_CANCEL),
                                  MakeNewFolderButton(browser)}) {
            const guint key = MnemonicKey(button);
            EXPECT_NE(key, guint(GDK_KEY_VoidSymbol)) << gtk_button_get_label(GTK_BUTTON(button)) << " has no letter";
            keys.push_back(key);
        }
        for (guint key : keys)
            EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << gdk_keyval_name(key) << " is taken twice";
        const char* make = gtk_label_get_text(LabelOf(MakeNewFolderButton(browser)));
        EXPECT_EQ(WhyNotIn(language, make), "") << make;
        PressKey(browser, GDK_KEY_Escape);
        return true;
    });
    driver.Add("the browser gone", [&] {
        if (Browser()) return false;
        // Alt and the check box's letter clear it; Return in the field is Next.
        // (A button that a key activates is clicked a moment later.)
        PressKey(window, MnemonicKey(view.PageControl(0, IDC_COMPILATION)), GDK_MOD1_MASK);
        return true;
    });
    driver.Add("the check box cleared by its letter", [&] {
        if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(view.PageControl(0, IDC_COMPILATION)))) return false;
        gtk_widget_grab_focus(view.PageControl(0, IDC_FOLDER));
        Later([&] { PressKey(window, GDK_KEY_Return); });
        return true;
    });
    driver.Add("export done", [&] {
        GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
        if (!box) return false;
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        return true;
    });
    driver.Add("step 2", [&] {
        if (!Visible(view.PageWidget(1))) return false;
        check(1);
        // On by the keyboard: Alt and Next's letter.
        PressKey(window, MnemonicKey(view.SheetControl(ID_WIZNEXT)), GDK_MOD1_MASK);
        return true;
    });
    driver.Add("registered?", [&] {
        GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
        if (!box) return false;
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_YES);
        return true;
    });
    driver.Add("step 3", [&] {
        if (!Visible(view.PageWidget(2)) || !Visible(view.SheetControl(ID_WIZFINISH))) return false;
        check(2);
        // Finish has the focus, and Tab goes to Back (Cancel is disabled) and
        // back to Finish, past nothing else.
        auto focused = [&](int id) {
            GtkWidget* focus = gtk_window_get_focus(view.Window());
            EXPECT_EQ(focus, view.SheetControl(id)) << (focus ? G_OBJECT_TYPE_NAME(focus) : "nothing") << " has it";
        };
        focused(ID_WIZFINISH);
        PressKey(window, GDK_KEY_Tab);
        focused(ID_WIZBACK);
        PressKey(window, GDK_KEY_Tab);
        focused(ID_WIZFINISH);
        Click(view.SheetControl(ID_WIZFINISH));
        return true;
    });
    driver.Start();
    RunTravaneWizard(app, services, view);
    EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    EXPECT_EQ(compilations, std::vector<int>{0});

    GtkProgressDialog progress(view.Window(), language);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(progress.Window())),
                 LoadDialogText(IDD_PROGRESS, kDialogCaption, language));
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(progress.StopButton())), OwnTextsOf(language).stop);
    EXPECT_NE(MnemonicKey(progress.StopButton()), static_cast<guint>(GDK_KEY_VoidSymbol)) << "Stop has no letter";
    std::vector<std::string> texts;
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(progress.Window()))));
    for (GList* item = children; item; item = item->next)
        if (GTK_IS_LABEL(item->data)) texts.push_back(gtk_label_get_text(GTK_LABEL(item->data)));
    g_list_free(children);
    EXPECT_EQ(texts, std::vector<std::string>{LoadDialogText(IDD_PROGRESS, IDC_STATIC, language)});
    for (const std::string& text : texts) EXPECT_EQ(WhyNotIn(language, text), "") << text;
    EXPECT_EQ(WhyNotIn(language, gtk_window_get_title(GTK_WINDOW(progress.Window()))), "");
}

// A test's name holds letters, digits and "_" only: "ca_ES@valencia" names
// ca_ES_valencia.
std::string TestName(const ::testing::TestParamInfo<Language>& info)
{
    std::string name = info.param.locale;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, GtkLanguages, ::testing::ValuesIn(kLanguages), TestName);

}  // namespace
