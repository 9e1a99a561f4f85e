#pragma once
// The wizard's three steps: step 1 creates the playlist files (it chooses the
// folder, runs the export and reports its result), step 2 helps the user
// register them with the jukebox (open the folder, start the jukebox), step 3
// tells the user how to check the result.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FolderHelpers.h"
#include "PlayListExportApp.h"
#include "Process.h"
#include "Resources/ResourceIds.h"
#include "TravanePropertySheet.h"

namespace TravaneTool {

// Set whenever step 1 becomes active; cleared by Open Folder, Start jukebox
// and a Yes to the question whether the files were registered. While it is
// set, leaving step 2 forward asks that question.
extern bool g_bRemindRegister;

inline constexpr int kFolderTextLimit = 200;  // characters of the folder field
inline constexpr int kExportFolderBound = 65535;
inline constexpr HRESULT kJukeboxPathMissing = 2;

// What the pages call on beyond the application's own services.
struct WizardServices {
    // The user's documents folder; "" when there is none.
    std::function<std::string()> documentsFolder;
    // The export run into the folder that makeFolder makes: result code, and
    // the track count that the host reported.
    std::function<HRESULT(const ExportFolderMaker& makeFolder, bool allTracks, bool compilation, int& trackCount)>
        runExport;
    // Opens a folder with the desktop's usual means; false when it could not.
    std::function<bool(const std::string& folder)> openFolder;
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

class CPlayListCreatePage : public CPropertyPage {
public:
    CPlayListCreatePage(CPlayListExportApp& app, WizardServices& services);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnQueryCancel() override;
    long OnWizardNext() override;
    void OnCommand(int id) override;

    int m_nCompilation = 1;
    std::string m_strFolder;  // the path, as the file system names it

protected:
    void DoDataExchange(bool save) override;

private:
    void OnBrowse();
    // The field's text as a path: the path components that the user left as
    // they were shown keep their own bytes, the others are turned back from
    // text.
    void TakeFolderText(const std::string& text);

    enum class FolderText {
        Named,        // the text names m_strFolder
        NotNameable,  // a typed component names no file
        NotTypeable,  // a typed component holds a character that stood for bytes the text cannot show
    };
    CPlayListExportApp& app_;
    WizardServices& services_;
    std::string shownFolder_;  // the field's text when the folder was last shown or taken
    // The folder last shown or taken, one path component at a time: its text
    // and the bytes that the text stands for.
    std::vector<std::pair<std::string, std::string>> folderParts_;
    FolderText folderText_ = FolderText::Named;
};

class CPlayListRegisterPage : public CPropertyPage {
public:
    CPlayListRegisterPage(CPlayListExportApp& app, WizardServices& services);
    bool OnSetActive() override;
    bool OnQueryCancel() override;
    long OnWizardNext() override;
    void OnCommand(int id) override;

private:
    CPlayListExportApp& app_;
    WizardServices& services_;
};

class CPlayListConfirmPage : public CPropertyPage {
public:
    CPlayListConfirmPage();
    bool OnSetActive() override;
    long OnWizardBack() override;
};

// Builds the sheet and its three pages on view and runs it.
int RunTravaneWizard(CPlayListExportApp& app, WizardServices& services, ISheetView& view);

// Opens folder with open; S_OK or E_FAIL.
HRESULT OpenExportFolder(const std::string& folder, const std::function<bool(const std::string&)>& open);

// Starts the jukebox with argument as its one argument. Its program is
// resolved once ("InstalledPath", the user's hive first) and the version
// that is checked is that of the program that is started, from the
// "Version.txt" beside it. 0 when started; kJukeboxPathMissing when the path
// cannot be read; E_FAIL when its version file cannot be read or the start
// fails; kResultJukeboxTooOld before version 4.
HRESULT StartJukebox(Platform::Registry::Registry& registry, const std::string& argument,
                     const std::function<int(const Platform::Process::StartInfo&)>& start);

// "~" and "~/..." mean the home folder; any other text stays as it is.
std::string ExpandHomeFolder(const std::string& folder, const std::string& home);

// The length of a path in UTF-16 units, as the folder browser counts: a
// byte that is not part of UTF-8 counts as the one character it shows as.
std::size_t Utf16Length(const std::string& text);

}  // namespace TravaneTool
