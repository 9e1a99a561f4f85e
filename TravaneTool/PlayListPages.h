#pragma once
// The wizard's three steps: step 1 creates the playlist files (it chooses the
// folder, runs the export and reports its result), step 2 helps the user
// register them with the jukebox (open the folder, start the jukebox), step 3
// tells the user how to check the result.
#include <functional>
#include <memory>
#include <string>

#include "FolderHelpers.h"
#include "FolderText.h"
#include "PlayListExportApp.h"
#include "PlayListExportDlg.h"
#include "Process.h"
#include "QuestionThreads.h"
#include "Resources/ResourceIds.h"
#include "TravanePropertySheet.h"
#include "TrustedPath.h"

namespace TravaneTool {

// Set whenever step 1 becomes active; cleared by Open Folder, Start jukebox
// and a Yes to the question whether the files were registered. While it is
// set, leaving step 2 forward asks that question.
extern bool g_bRemindRegister;

inline constexpr int kFolderTextLimit = 200;  // characters of the folder field
inline constexpr HRESULT kJukeboxPathMissing = 2;

// What Next asks of the file system about the "Save in" folder, off the
// window's thread: it holds copies, never the page.
struct SaveInQuestion {
    std::string folder;  // the absolute path
    std::string shown;   // the text that the field shows for it
    bool make = false;   // the user has said to make it where it is missing
    std::function<std::string(const std::string&)> displayFileName;
    LANGID language = 0;
};
struct SaveInAnswer {
    bool missing = false;  // nothing is at the folder, and it was not to be made
    std::string refusal;   // why Next cannot save in the folder, in the question's language; "" where it can
    unsigned icon = 0;     // the message box's icon for the refusal
};
// Answers question as Next does: a ".." that the system cannot follow (a
// link in a loop, a link to nothing), or a file or a link in the way of
// what would be made, refused with the system's reason at once; a missing
// folder reported (or made, with make); the folder made and trusted. Waits
// on the file system; safe on any thread.
SaveInAnswer AskAboutSaveIn(const SaveInQuestion& question);

// What the pages call on beyond the application's own services.
struct WizardServices {
    // The user's documents folder; "" when there is none.
    std::function<std::string()> documentsFolder;
    // The export run into a new export folder that it makes in the "Save
    // in" folder saveIn (CPlayListExportDlg::ExportInto).
    std::function<ExportRun(const std::string& saveIn, bool allTracks, bool compilation)> runExport;
    // Runs work on the window's thread, later; safe on any thread. Next and
    // Open Folder ask the file system off the window's thread and take the
    // answer through it. Unset: they ask on the window's thread.
    QuestionThreads::Deliver answerOnWindowThread;
    // Next's question about the "Save in" folder. Unset: AskAboutSaveIn.
    std::function<SaveInAnswer(const SaveInQuestion&)> askAboutSaveIn;
    // Opens a folder with the desktop's usual means; false when it could
    // not, with the reason in why where one is known ("" where not).
    std::function<bool(const std::string& folder, std::string& why)> openFolder;
    // Starts a program on its own; 0 or an errno value.
    std::function<int(const Platform::Process::StartInfo& info)> startProgram;
    // A folder's path is kept as the file system gives it, in bytes; the field
    // shows it as text. displayFileName turns a path into the text shown;
    // fileNameFromDisplay turns typed text back into a path, false when the
    // text cannot name a file. Unset: the bytes are the text.
    std::function<std::string(const std::string& path)> displayFileName;
    std::function<bool(const std::string& text, std::string& path)> fileNameFromDisplay;
    // The user's home folder, for "~" in the folder field. Unset: HomeFolder().
    std::function<std::string()> homeFolder;
};

// Why typed text is refused, as step 1 says it, in the language chosen for
// threadLanguage; "" for Named.
std::string FolderTextRefusal(FolderTextReading reading, const std::string& text, LANGID threadLanguage);

// What text in a folder field names, read as step 1 reads it: relative to
// the folder under ("/" where under is ""), "~" as home, ".." as the system
// takes it; or why "Save in" refuses the text itself, in the language
// chosen for threadLanguage: an empty field, text that names no file, a ".."
// after a name that the system cannot follow. Whether the folder may be
// saved in is not asked here. Waits on the file system; safe on any thread
// on which field's FromDisplay is.
struct TypedFolder {
    std::string folder;   // "" where refused
    std::string refusal;  // "" where folder is named
};
TypedFolder ReadTypedFolder(const FolderField& field, const std::string& text, const std::string& under,
                            const std::string& home, LANGID threadLanguage);

// Why Next would refuse folder (a path) without asking the user anything,
// as Next says it in the language chosen for threadLanguage, paths shown by
// displayFileName; "" where Next would take it, a folder that it offers to
// make included. Waits on the file system; it holds nothing of the page, so
// that the browser may ask it on a thread that outlives the page.
std::string SaveInRefusal(const std::string& folder,
                          const std::function<std::string(const std::string&)>& displayFileName, LANGID threadLanguage);

class CPlayListCreatePage : public CPropertyPage {
public:
    CPlayListCreatePage(CPlayListExportApp& app, WizardServices& services);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnQueryCancel() override;
    long OnWizardNext() override;
    void OnCommand(int id) override;
    void OnTextTooLong(int id) override;
    // Next's question is out: Next waits for its answer.
    bool IsChecking() const { return checking_; }

    int m_nCompilation = 1;
    std::string m_strFolder;  // the path, as the file system names it

protected:
    void DoDataExchange(bool save) override;

private:
    void OnBrowse();
    // Makes folder the one that the field shows and Next saves in; false,
    // with both left as they were, where the field could not hold its text
    // whole, once the user has been told why.
    bool TakeFolder(const std::string& folder);
    // Asks whether the folder that the field shows may be saved in (made,
    // with make): the answer comes later, on the window's thread, and Next
    // waits until it has. Nothing is asked where the text itself is refused,
    // once the user has been told why.
    void AskAboutSaveIn(bool make);
    // The answer about text: it asks the user whether to make a missing
    // folder, tells why it is refused, or takes it and presses Next again.
    // An answer about a text that the field no longer shows is dropped.
    void SaveInAnswered(const std::string& text, const SaveInAnswer& answer);
    void ShowChecking(bool checking);
    // Drops Next's question, where one is out: a window of the page's own
    // (Cancel's question, the browser) opens, and Next is not to go on under
    // it; Next asks again when pressed again.
    void WithdrawCheck();
    // The export into the folder taken.
    long Export();
    std::string Home() const;

    CPlayListExportApp& app_;
    WizardServices& services_;
    // Reads the services' functions at each use, where they stand then.
    FolderField field_{[this](const std::string& path) { return ShownPath(services_.displayFileName, path); },
                       [this](const std::string& text, std::string& path) {
                           if (!services_.fileNameFromDisplay) path = text;
                           return !services_.fileNameFromDisplay || services_.fileNameFromDisplay(text, path);
                       }};
    std::string shownFolder_;  // the field's text when the folder was last shown or read
    FolderTextReading folderText_ = FolderTextReading::Named;  // how that text read
    std::unique_ptr<QuestionThreads> nextQuestions_;           // Next's questions, once the services are set
    bool checking_ = false;                                    // Next's question is out
    std::string checked_;                                      // the text it is about
    bool taken_ = false;                                       // the answer took the folder: Next exports
};

class CPlayListRegisterPage : public CPropertyPage {
public:
    CPlayListRegisterPage(CPlayListExportApp& app, WizardServices& services);
    bool OnSetActive() override;
    bool OnQueryCancel() override;
    long OnWizardNext() override;
    void OnCommand(int id) override;
    // Open Folder's answer is yet to come.
    bool IsOpening() const { return opening_; }

private:
    // Opens the export folder off the window's thread; tells the user why
    // not, where it could not.
    void OpenFolder();

    CPlayListExportApp& app_;
    WizardServices& services_;
    std::unique_ptr<QuestionThreads> openQuestions_;  // Open Folder's, once the services are set
    bool opening_ = false;
};

class CPlayListConfirmPage : public CPropertyPage {
public:
    CPlayListConfirmPage();
    bool OnSetActive() override;
    long OnWizardBack() override;
};

// Builds the sheet and its three pages on view and runs it.
int RunTravaneWizard(CPlayListExportApp& app, WizardServices& services, ISheetView& view);

// Opens folder with open; S_OK, or E_FAIL with why open could not in why
// ("" where it is not known).
HRESULT OpenExportFolder(const std::string& folder, const std::function<bool(const std::string&, std::string&)>& open,
                         std::string& why);

// Starts the jukebox with argument as its one argument. Its program is
// resolved once ("InstalledPath", the user's hive first) and the version
// that is checked is that of the program that is started, from the
// "Version.txt" beside it. 0 when started; kJukeboxPathMissing when the path
// cannot be read; E_FAIL when its version file cannot be read or the start
// fails; kResultJukeboxTooOld before version 4.
HRESULT StartJukebox(Platform::Registry::Registry& registry, const std::string& argument,
                     const std::function<int(const Platform::Process::StartInfo&)>& start);

// The length of a path in UTF-16 units, as the folder browser counts: a
// byte that is not part of UTF-8 counts as the one character it shows as.
std::size_t Utf16Length(const std::string& text);

}  // namespace TravaneTool
