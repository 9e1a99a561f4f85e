#include "PlayListPages.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "FolderHelpers.h"
#include "PlayListExportDlg.h"
#include "RegistrySettings.h"
#include "TrustedPath.h"
#include "UserDatabase.h"
#include "VersionFiles.h"

namespace TravaneTool {

namespace ui = Platform::UserInterface;
using Platform::Users::UserName;

bool g_bRemindRegister = false;

namespace {

// Layouts in pixels; each page's row of -1 gives the page's own size.
const std::vector<LayoutRow> kCreateLayout = {
    {kPageRow, 0, 0, 630, 320},
    {IDC_STEP_TITLE, 0, 0, 525, 12},
    {IDC_TITLE_LINE, 0, 18, 628, 2},
    {IDC_STEP_TEXT, 7, 24, 579, 55},
    {IDC_SAVE_IN, 301, 259, 91, 12},
    {IDC_CREATE_PICTURE, 2, 80, 632, 159},
    {IDC_COMPILATION, 12, 262, 254, 27},
    {IDC_FOLDER, 299, 275, 326, 21},
    {IDC_BROWSE, 501, 302, 124, 21},
};
const std::vector<LayoutRow> kRegisterLayout = {
    {kPageRow, 0, 0, 630, 320},
    {IDC_STEP_TITLE, 0, 0, 546, 14},
    {IDC_TITLE_LINE, 0, 18, 628, 2},
    {IDC_STEP_TEXT, 7, 24, 571, 55},
    {IDC_REGISTER_PICTURE, 2, 80, 632, 159},
    {IDC_OPEN_FOLDER, 35, 271, 224, 21},
    {IDC_START_JUKEBOX, 378, 271, 224, 21},
};
const std::vector<LayoutRow> kConfirmLayout = {
    {kPageRow, 0, 0, 630, 320},
    {IDC_STEP_TITLE, 0, 0, 602, 15},
    {IDC_TITLE_LINE, 0, 18, 628, 2},
    {IDC_STEP_TEXT, 7, 24, 611, 55},
    {IDC_CHECK_TEXT, 7, 39, 611, 40},
    {IDC_CONFIRM_PICTURE, 2, 80, 632, 159},
};

// The tool's working directory, from which a relative folder is taken, once,
// here, as the host program would read it; "" where it cannot be known.
std::string WorkingFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}

bool AskYes(CPlayListExportApp& app, unsigned id, unsigned type) { return app.ShowMessage(id, type) == ui::IDYES; }

// Next's words for a "Save in" folder, shown as shown, that cannot be made
// or reached for the system's reason error: the system's word for why (a
// read-only file system, no permission), in the language of the tool's
// texts, which the locale's messages follow.
std::string CannotCreateText(const std::string& shown, int error, LANGID threadLanguage)
{
    return FormatToolString(IDS_CANNOT_CREATE_IN_FOLDER, threadLanguage, {shown, std::strerror(error)});
}

// Whether text fits the folder field, which holds no more than
// kFolderTextLimit characters and would cut longer text set into it.
bool FitsFolderField(const std::string& text)
{
    return Utf16Length(text) <= static_cast<std::size_t>(kFolderTextLimit);
}

std::string TooLongText(LANGID threadLanguage)
{
    return FormatToolString(IDS_FOLDER_PATH_TOO_LONG, threadLanguage, {std::to_string(kFolderTextLimit)});
}

}  // namespace

std::string FolderTextRefusal(FolderTextReading reading, const std::string& text, LANGID threadLanguage)
{
    switch (reading) {
    case FolderTextReading::Named:
        break;
    case FolderTextReading::NotNameable:
        return FormatToolString(IDS_CANNOT_ACCESS_FOLDER, threadLanguage, {text});
    case FolderTextReading::NotTypeable:
        return FormatToolString(IDS_FOLDER_NOT_TYPEABLE, threadLanguage, {text});
    }
    return "";
}

TypedFolder ReadTypedFolder(const FolderField& field, const std::string& text, const std::string& under,
                            const std::string& home, LANGID threadLanguage)
{
    if (text.empty()) return {"", FormatToolString(IDS_CANNOT_ACCESS_FOLDER, threadLanguage, {text})};
    std::string path;
    if (FolderTextReading reading = field.Read(text, path); reading != FolderTextReading::Named)
        return {"", FolderTextRefusal(reading, text, threadLanguage)};
    int error = 0;
    std::string folder = FolderThroughParents(TypedFolderPath(path, home, under.empty() ? "/" : under), &error);
    if (error != 0) return {"", CannotCreateText(text, error, threadLanguage)};
    return {std::move(folder), ""};
}

std::size_t Utf16Length(const std::string& text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        // The bytes that a lead byte begins, and the range of the byte after
        // it (which rules out overlong forms and surrogates).
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        bool valid = lead < 0x80 || (length > 1 && i + length <= text.size());
        for (std::size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = byte(i + k);
            valid = k == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
        }
        // A byte that is not part of UTF-8 shows as one character, as the
        // path is shown; beyond the basic plane, a surrogate pair.
        if (!valid) length = 1;
        units += valid && length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

HRESULT OpenExportFolder(const std::string& folder, const std::function<bool(const std::string&, std::string&)>& open,
                         std::string& why)
{
    why.clear();
    return open && open(folder, why) ? S_OK : E_FAIL;
}

HRESULT StartJukebox(Platform::Registry::Registry& registry, const std::string& argument,
                     const std::function<int(const Platform::Process::StartInfo&)>& start)
{
    CRegistrySettings settings(registry);
    settings.SetKey("Calvero Corporation", "Melodeck", "Jukebox");
    std::string program;
    if (!settings.ReadString("InstalledPath", program) || program.empty()) return kJukeboxPathMissing;
    int major = 0;
    if (HRESULT read = ReadVersionBeside(program, &major, nullptr, nullptr, nullptr); read != S_OK) return read;
    if (major < 4) return kResultJukeboxTooOld;
    Platform::Process::StartInfo info;
    info.program = program;
    info.arguments = {argument};
    return start && start(info) == 0 ? S_OK : E_FAIL;
}

// ---------------------------------------------------------------------------
// Step 1

CPlayListCreatePage::CPlayListCreatePage(CPlayListExportApp& app, WizardServices& services)
    : CPropertyPage(IDD_CREATE_PAGE, kCreateLayout, IDC_CREATE_PICTURE, IDB_CREATE_PICTURE), app_(app),
      services_(services)
{
}

void CPlayListCreatePage::DoDataExchange(bool save)
{
    if (save) {
        m_nCompilation = View()->GetCheck(IDC_COMPILATION);
        std::string text = View()->GetText(IDC_FOLDER);
        if (text != shownFolder_ || folderText_ != FolderTextReading::Named) {
            // A text that does not read leaves the folder shown last as what
            // the untouched text stands for.
            shownFolder_ = text;
            folderText_ = field_.Read(text, m_strFolder);
        }
        return;
    }
    View()->SetCheck(IDC_COMPILATION, m_nCompilation);
    shownFolder_ = field_.Show(m_strFolder);
    folderText_ = FolderTextReading::Named;
    View()->SetText(IDC_FOLDER, shownFolder_);
}

std::string CPlayListCreatePage::Home() const { return services_.homeFolder ? services_.homeFolder() : HomeFolder(); }

bool CPlayListCreatePage::OnInitDialog()
{
    m_strFolder = services_.documentsFolder ? services_.documentsFolder() : std::string();
    // A documents folder that the field cannot hold whole is not offered.
    if (!FitsFolderField(ShownPath(services_.displayFileName, m_strFolder))) m_strFolder.clear();
    View()->LimitText(IDC_FOLDER, kFolderTextLimit);
    return CPropertyPage::OnInitDialog();
}

bool CPlayListCreatePage::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_NEXT);
    g_bRemindRegister = true;
    GetSheet()->PostMessage(WM_RELAYOUTPAGE, 0);
    return true;
}

bool CPlayListCreatePage::OnQueryCancel()
{
    WithdrawCheck();
    return AskYes(app_, IDS_CONFIRM_QUIT, ui::MB_YESNO | ui::MB_ICONWARNING);
}

void CPlayListCreatePage::WithdrawCheck()
{
    if (!checking_) return;
    nextQuestions_.reset();
    ShowChecking(false);
}

void CPlayListCreatePage::OnCommand(int id)
{
    if (id == IDC_BROWSE) OnBrowse();
}

void CPlayListCreatePage::OnBrowse()
{
    WithdrawCheck();
    UpdateData(true);
    std::string title = LoadToolString(IDS_SELECT_FOLDER, app_.Services().threadLanguage());
    // The browser asks the refusal off the window's thread, maybe after the
    // page has gone: it holds copies, not the page.
    auto refusal = [display = services_.displayFileName, language = app_.Services().threadLanguage()](
                       const std::string& path) { return SaveInRefusal(path, display, language); };
    // The browser opens at the folder that Next would take; it reads ".." in
    // it as the system does, off the window's thread.
    const std::string initial = TypedFolderPath(m_strFolder, Home(), WorkingFolder());
    std::string chosen;
    if (app_.Services().ui->BrowseForFolder(title, initial, refusal, chosen)) TakeFolder(chosen);
}

void CPlayListCreatePage::OnTextTooLong(int id)
{
    if (id == IDC_FOLDER) app_.ShowText(TooLongText(app_.Services().threadLanguage()), ui::MB_OK | ui::MB_ICONWARNING);
}

bool CPlayListCreatePage::TakeFolder(const std::string& folder)
{
    if (!FitsFolderField(ShownPath(services_.displayFileName, folder))) {
        app_.ShowText(TooLongText(app_.Services().threadLanguage()), ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    m_strFolder = folder;
    UpdateData(false);
    return true;
}

namespace {

// Next's words for a "Save in" folder, shown as shown, that is not trusted:
// another user's folder on the way is named with the folder chosen, and why
// it cannot be saved in; the other faults as the tool's are.
std::string UntrustedText(const std::string& shown, const PathCheck& check,
                          const std::function<std::string(const std::string&)>& displayFileName, LANGID language)
{
    const std::string at = ShownPath(displayFileName, check.at);
    return check.trust == PathTrust::OtherOwner
               ? FormatToolString(IDS_SAVE_IN_OF_OTHER_USER, language, {shown, at, UserName(check.owner)})
               : UntrustedHostFileText(language, at, check);
}

}  // namespace

std::string SaveInRefusal(const std::string& folder,
                          const std::function<std::string(const std::string&)>& displayFileName, LANGID threadLanguage)
{
    // A path of more characters than the folder field takes.
    const std::string shown = ShownPath(displayFileName, folder);
    if (!FitsFolderField(shown)) return TooLongText(threadLanguage);
    // What Next would find on its way to the folder, were the user to let it
    // make what is missing: a file in the way, a link that it does not follow.
    bool missing = false;
    if (int error = ExamineFolderTree(folder, missing); error != 0)
        return CannotCreateText(shown, error, threadLanguage);
    // And what it would then refuse to save in, of the folders that exist.
    const PathCheck check = CheckTrustedPath(folder, geteuid());
    const bool yetToBeMade = check.trust == PathTrust::Missing ||
                             (missing && check.trust == PathTrust::Unexaminable && check.error == ENOENT);
    return check.trust == PathTrust::Trusted || yetToBeMade
               ? std::string()
               : UntrustedText(shown, check, displayFileName, threadLanguage);
}

SaveInAnswer AskAboutSaveIn(const SaveInQuestion& question)
{
    const unsigned warning = ui::MB_OK | ui::MB_ICONWARNING;
    const auto cannotCreate = [&](int error) {
        return SaveInAnswer{false, CannotCreateText(question.shown, error, question.language), warning};
    };
    if (!question.make) {
        // Where the system cannot go on through a name that a ".." follows,
        // or a file or a link stands in the way, nothing can be made: the
        // reason at once, as the browser gives it, without an offer to make
        // the folder.
        if (int error = 0; FolderThroughParents(question.folder, &error), error != 0) return cannotCreate(error);
        bool missing = false;
        if (int error = ExamineFolderTree(question.folder, missing); error != 0) return cannotCreate(error);
        if (missing) return SaveInAnswer{true, "", 0};
    }
    if (int error = 0; CreateFolderTree(question.folder, &error) != S_OK) return cannotCreate(error);
    // The host writes into the export folder by its path. Were the "Save in"
    // folder or one above it another user's, or open to others without the
    // sticky bit, they could rename the export folder away and put their own
    // in its place, with links at the playlists' names to files of the
    // user's: such a folder is refused as the tool's folder is. A folder
    // that another user made while the question was open is theirs, and so
    // refused too.
    if (PathCheck check = CheckTrustedPath(question.folder, geteuid()); check.trust != PathTrust::Trusted)
        return SaveInAnswer{false,
                            UntrustedText(question.shown, check, question.displayFileName, question.language),
                            ui::MB_OK | ui::MB_ICONERROR};
    return SaveInAnswer{};
}

void CPlayListCreatePage::AskAboutSaveIn(bool make)
{
    if (!make) {
        UpdateData(true);
        const unsigned warning = ui::MB_OK | ui::MB_ICONWARNING;
        if (folderText_ != FolderTextReading::Named) {
            app_.ShowText(FolderTextRefusal(folderText_, shownFolder_, app_.Services().threadLanguage()), warning);
            return;
        }
        if (m_strFolder.empty()) {
            app_.ShowMessage(IDS_CANNOT_ACCESS_FOLDER, warning, shownFolder_);
            return;
        }
        // The field shows what is used, whole.
        if (std::string absolute = TypedFolderPath(m_strFolder, Home(), WorkingFolder());
            absolute != m_strFolder && !TakeFolder(absolute))
            return;
    }
    SaveInQuestion question{
        m_strFolder, shownFolder_, make, services_.displayFileName, app_.Services().threadLanguage()};
    auto ask = services_.askAboutSaveIn ? services_.askAboutSaveIn : TravaneTool::AskAboutSaveIn;
    auto answered = [this, text = shownFolder_](SaveInAnswer answer) { SaveInAnswered(text, answer); };
    if (!services_.answerOnWindowThread) {
        answered(ask(question));
        return;
    }
    if (!nextQuestions_) nextQuestions_ = std::make_unique<QuestionThreads>(services_.answerOnWindowThread);
    checked_ = shownFolder_;
    ShowChecking(true);
    nextQuestions_->Ask<SaveInAnswer>([ask = std::move(ask), question = std::move(question)] { return ask(question); },
                                      answered);
}

void CPlayListCreatePage::ShowChecking(bool checking)
{
    checking_ = checking;
    View()->ShowChecking(IDC_FOLDER, checking ? LoadToolString(IDS_CHECKING, app_.Services().threadLanguage()) : "");
}

void CPlayListCreatePage::SaveInAnswered(const std::string& text, const SaveInAnswer& answer)
{
    ShowChecking(false);
    if (View()->GetText(IDC_FOLDER) != text || GetSheet()->IsEnded()) return;
    if (!answer.refusal.empty()) {
        app_.ShowText(answer.refusal, answer.icon);
        return;
    }
    if (answer.missing) {
        if (AskYes(app_, IDS_CONFIRM_CREATE_FOLDER, ui::MB_YESNO | ui::MB_ICONWARNING)) AskAboutSaveIn(true);
        return;
    }
    // Next once more, now that the folder is taken: the export.
    taken_ = true;
    GetSheet()->OnCommand(ID_WIZNEXT);
    taken_ = false;
}

long CPlayListCreatePage::OnWizardNext()
{
    constexpr long kStay = -1;
    if (!taken_) {
        // Next waits while its question about the text shown is out; a
        // text changed meanwhile is asked about in its place.
        if (!checking_ || View()->GetText(IDC_FOLDER) != checked_) AskAboutSaveIn(false);
        return kStay;
    }
    return Export();
}

long CPlayListCreatePage::Export()
{
    constexpr long kStay = -1;
    const unsigned warning = ui::MB_OK | ui::MB_ICONWARNING;
    // The run makes the export folder once nothing can keep its host from
    // starting, and keeps it from others until the host has ended. Why it
    // could not be made is told once the run has returned, outside the
    // span in which the run watches for the session's end.
    constexpr bool kAllTracks = true;  // the all-tracks playlist is always written
    ExportRun run;
    run.result = E_FAIL;
    if (services_.runExport) run = services_.runExport(m_strFolder, kAllTracks, m_nCompilation != 0);
    if (!run.exportFolder.empty()) app_.SetExportFolder(run.exportFolder);
    if (run.folderFailed) {
        app_.ShowText(CannotCreateText(shownFolder_, run.folderError, app_.Services().threadLanguage()), warning);
        return kStay;
    }
    if (run.result < 0) {
        app_.ShowMessage(IDS_EXPORT_FAILED, warning, static_cast<std::uint32_t>(run.result));
        return kStay;
    }
    if (run.result == kResultStayOnStep) return kStay;
    if (run.trackCount != 0) {
        app_.ShowMessage(IDS_EXPORT_DONE, ui::MB_OK | ui::MB_ICONINFORMATION);
        return 0;
    }
    app_.ShowMessage(IDS_NO_TRACKS, ui::MB_OK | ui::MB_ICONINFORMATION);
    GetSheet()->EndDialog(0);
    return kStay;
}

// ---------------------------------------------------------------------------
// Step 2

CPlayListRegisterPage::CPlayListRegisterPage(CPlayListExportApp& app, WizardServices& services)
    : CPropertyPage(IDD_REGISTER_PAGE, kRegisterLayout, IDC_REGISTER_PICTURE, IDB_REGISTER_PICTURE), app_(app),
      services_(services)
{
}

bool CPlayListRegisterPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    if (g_bRemindRegister) PostToPage(WM_FOCUSCONTROL, IDC_OPEN_FOLDER);
    GetSheet()->PostMessage(WM_RELAYOUTPAGE, 0);
    return true;
}

bool CPlayListRegisterPage::OnQueryCancel()
{
    return AskYes(app_, IDS_CONFIRM_QUIT, ui::MB_YESNO | ui::MB_ICONWARNING);
}

void CPlayListRegisterPage::OnCommand(int id)
{
    if (id == IDC_OPEN_FOLDER) {
        OpenFolder();
        g_bRemindRegister = false;
    } else if (id == IDC_START_JUKEBOX) {
        if (StartJukebox(*app_.Services().registry, "", services_.startProgram) != 0)
            app_.ShowMessage(IDS_JUKEBOX_CANNOT_START, ui::MB_OK | ui::MB_ICONERROR);
        g_bRemindRegister = false;
    }
}

void CPlayListRegisterPage::OpenFolder()
{
    // The folder named, and why the desktop could not open it where it says,
    // that first: the text of a folder that cannot be reached, with the
    // reason.
    struct Opened {
        bool opened;
        std::string why;
    };
    auto open = [folder = app_.GetExportFolder(), opener = services_.openFolder] {
        Opened opened;
        opened.opened = OpenExportFolder(folder, opener, opened.why) == S_OK;
        return opened;
    };
    auto answered = [this, shown = ShownPath(services_.displayFileName, app_.GetExportFolder())](Opened opened) {
        opening_ = false;
        if (opened.opened) return;
        const LANGID language = app_.Services().threadLanguage();
        app_.ShowText(opened.why.empty() ? FormatToolString(IDS_CANNOT_ACCESS_FOLDER, language, {shown})
                                         : FormatToolString(IDS_CANNOT_OPEN_FOLDER, language, {opened.why, shown}),
                      ui::MB_OK | ui::MB_ICONWARNING);
    };
    if (!services_.answerOnWindowThread) {
        answered(open());
        return;
    }
    if (!openQuestions_) openQuestions_ = std::make_unique<QuestionThreads>(services_.answerOnWindowThread);
    opening_ = true;
    openQuestions_->Ask<Opened>(open, answered);
}

long CPlayListRegisterPage::OnWizardNext()
{
    if (!g_bRemindRegister) return 0;
    if (!AskYes(app_, IDS_CONFIRM_REGISTERED, ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2)) return -1;
    g_bRemindRegister = false;
    return 0;
}

// ---------------------------------------------------------------------------
// Step 3

CPlayListConfirmPage::CPlayListConfirmPage()
    : CPropertyPage(IDD_CONFIRM_PAGE, kConfirmLayout, IDC_CONFIRM_PICTURE, IDB_CONFIRM_PICTURE)
{
}

bool CPlayListConfirmPage::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    GetSheet()->EnableCancel(false);
    GetSheet()->PostMessage(WM_RELAYOUTPAGE, 0);
    return true;
}

long CPlayListConfirmPage::OnWizardBack()
{
    CPropertyPage::OnWizardBack();
    GetSheet()->EnableCancel(true);
    return 0;
}

// ---------------------------------------------------------------------------

int RunTravaneWizard(CPlayListExportApp& app, WizardServices& services, ISheetView& view)
{
    CPlayListCreatePage create(app, services);
    CPlayListRegisterPage reg(app, services);
    CPlayListConfirmPage confirm;
    CTravanePropertySheet sheet(LoadToolString(IDS_TOOL_TITLE, app.Services().threadLanguage()), &view);
    sheet.AddPage(&create);
    sheet.AddPage(&reg);
    sheet.AddPage(&confirm);
    return sheet.DoModal();
}

}  // namespace TravaneTool
