#pragma once
// The tool's views in GTK 3: the wizard sheet and its pages, message boxes
// and the folder browser, the progress dialog, and the desktop services
// (documents folder, opening a folder) that the wizard calls on. What the
// program and the tests use; the helpers that the views share among
// themselves are in GtkViewsInternal.h.
#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DialogLayout.h"
#include "PlayListExportDlg.h"
#include "PlayListPages.h"
#include "Resources/ToolPictures.h"
#include "TravanePropertySheet.h"
#include "UserInterface.h"

namespace TravaneTool::GtkViews {

// Opens the display (gtk_init_check; false without one), with GTK's own words
// (the wizard's buttons, the message boxes' and the folder browser's) in the
// language that the tool's texts take for threadLanguage, whatever the
// language the environment asks GTK's translations for: every window speaks
// one language.
bool InitGtk(int* argc, char*** argv, LANGID threadLanguage);

// A picture of the program's resources ("pictures/136.bmp"); the step
// pictures with their key colour transparent. nullptr when it is missing.
GdkPixbuf* LoadPicture(const std::string& name, bool keyColourTransparent);
// Calls visit for widget and for everything inside it, a container's own
// parts included, each before what it holds.
void ForEachWidget(GtkWidget* widget, const std::function<void(GtkWidget*)>& visit);
// The first widget of the type in root or inside it (ForEachWidget's order);
// nullptr when none is.
GtkWidget* FindWidgetOfType(GtkWidget* root, GType type);

// The work area of the monitor that window is on (or will open on: the
// primary one); false when the display has no monitor.
bool MonitorWorkArea(GtkWidget* window, GdkRectangle& area);

// Opens folder in the desktop's file manager (its default application for
// folders), started without a shell; false when it could not, with the
// desktop's reason in why.
bool OpenFolderWithDesktop(const std::string& folder, std::string& why);

// The wizard's sheet. The sheet's logic speaks of logical pixels; the view
// keeps them as they are given (GetWindowRect, GetControlRect, GetPageRect
// return them) and places the controls in device pixels.
class GtkWizardView : public ISheetView {
public:
    // The pages speak the language that the tool's texts take for
    // threadLanguage.
    explicit GtkWizardView(LANGID threadLanguage);
    ~GtkWizardView() override;
    GtkWizardView(const GtkWizardView&) = delete;
    GtkWizardView& operator=(const GtkWizardView&) = delete;

    Rect GetWindowRect() override { return windowRect_; }
    void MoveWindow(const Rect& rect) override;
    void CenterWindow() override;
    void SetIcon(int iconResource) override;
    void SetTitle(const std::string& title) override;
    bool GetControlRect(int id, Rect& rect) override;
    void MoveControl(int id, const Rect& rect) override;
    void EnableControl(int id, bool enabled) override;
    void SetWizardButtons(unsigned buttons) override;
    IPageView* CreatePage(int index, CPropertyPage& page) override;
    Rect GetPageRect(int index) override;
    void MovePage(int index, const Rect& rect) override;
    void ShowPage(int index) override;
    void MessagePosted() override;
    void RunModalLoop(CTravanePropertySheet& sheet) override;
    void EndDialog(int result) override;

    // For tests and the progress dialog's owner.
    GtkWindow* Window() const { return GTK_WINDOW(window_); }
    GtkWidget* Client() const { return client_; }
    GtkWidget* SheetControl(int id) const;
    GtkWidget* PageWidget(int index) const;
    GtkWidget* PageControl(int index, int id) const;
    // Where page index places its step picture, in the page's coordinates.
    Rect PicturePlace(int index) const;
    DialogScale Scale() const { return scale_; }

    class Page;

private:
    // The sheet at a scale: its reflowed items (the pages' area first, where
    // there are pages) and the sheet's controls in each; the size of what
    // the pages hold. The pages' controls are placed for that scale, but as
    // wide as pageScaleX makes them.
    struct SheetLayout {
        Reflowed flow;
        std::vector<std::vector<int>> itemControls;
        Size pageArea;
    };

    // NaturalSize of control at width, measured once a layout; at
    // kUnwrapped, the size of a label's text in one line per paragraph.
    static constexpr int kUnwrapped = -1;
    Size Natural(GtkWidget* control, int width);
    void AddButton(int id, const std::string& label, const Rect& rect);
    Page* MakePage(int index, CPropertyPage& page);
    SheetLayout LayOut(DialogScale scale, double pageScaleX);
    // Where the line above the wizard's buttons lies with each page shown: with
    // the margins of the line under the page's title, as far as the pages'
    // area shows that one; line is where the sheet's table puts it.
    std::map<int, Rect> ButtonsLines(const Reflowed& flow, const SheetLayout& layout, const Rect& line) const;
    // The line for the page shown, from buttonsLines_; spanning the buttons'
    // row where no page gives it.
    Rect ButtonsLine(const std::map<int, Rect>& placed) const;
    // Places the sheet's controls and its pages for the font in use, within
    // the screen's work area, and sizes the window to hold them.
    void Relayout();
    // The work area of the monitor that the window is on or opens on; false
    // when the display has no monitor.
    bool WorkArea(GdkRectangle& area) const;
    // The room for the window's client area: the work area less the frame.
    Size AvailableSize() const;
    // Once shown: fits the sheet and centres it again when a window
    // manager's frame takes room.
    void FitFrame();
    // The keyboard's focus after a page change or a change of the wizard's
    // buttons: where the control that had it is hidden or disabled (Next
    // giving way to Finish, the controls of the page left), the default
    // button takes it.
    void SettleFocus();
    // The default button (Next, or Finish where it shows) takes the focus
    // where it can.
    void FocusDefaultButton();
    // Lays page out for width, the room that the pages' area gives it, at
    // the pages' scale or, where its controls reach past that, narrower; how
    // far its controls then reach.
    Size FitPage(Page& page, int width);
    // The width that the pages' area's scroll bar takes beside a page.
    int ScrollBarWidth() const;
    // The pages' holder as large as the page shown (pageContents_).
    void SizePageHolder();

    GtkWidget* window_ = nullptr;
    GtkWidget* client_ = nullptr;      // the sheet's client area
    GtkWidget* pageScroll_ = nullptr;  // the pages' area; scrolls where the screen is too small for it
    GtkWidget* pageHolder_ = nullptr;  // the pages, inside it
    std::map<int, GtkWidget*> controls_;
    std::map<std::pair<GtkWidget*, int>, Size> naturalSizes_;  // of the current layout
    std::map<int, Rect> controlRects_;
    std::map<int, Rect> buttonsLines_;  // per page, device pixels (ButtonsLines)
    std::map<int, Size> pageContents_;  // per page, how far it reaches in the pages' area
    int shownPage_ = -1;
    Rect windowRect_;        // its size logical, its place on the screen
    Size windowSize_;        // device pixels
    DialogScale fontScale_;  // for the font in use
    DialogScale scale_;      // as fitted to the screen
    double pageScaleX_ = 1;  // the pages' across, as wide as the fitted sheet lets them be
    Size frame_;             // what a window manager's frame adds to the window
    LANGID language_;
    bool preparing_ = false;
    unsigned wizardButtons_ = 0;
    std::map<int, std::unique_ptr<Page>> pages_;
    CTravanePropertySheet* sheet_ = nullptr;
    bool ended_ = false;
    guint dispatchSource_ = 0;
};

// The folder browser's window and its parts, by their widget names: the tree
// of folders (its model's column 1 holds each folder's path), the field with
// the folder that OK chooses, why that folder cannot be chosen, and Make New
// Folder.
constexpr const char* kFolderBrowser = "plext-folder-browser";
constexpr const char* kFolderBrowserTree = "plext-folders";
constexpr const char* kFolderBrowserField = "plext-folder";
constexpr const char* kFolderBrowserReason = "plext-why";
constexpr const char* kFolderBrowserMakeFolder = "plext-make-folder";

// Message boxes and the folder browser as GTK dialogs, each modal over the
// window that is active.
class GtkUserInterface : public Platform::UserInterface::IUserInterface {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool RegisterWindowClass(const Platform::UserInterface::WindowClass& windowClass) override;
    bool BrowseForFolder(const std::string& title, const std::string& initial,
                         const std::function<std::string(const std::string&)>& refusal, std::string& chosen) override;
};

// The progress dialog of an export run: its text, its progress bar and Stop,
// sized by GTK for the font in use, the text wrapping to the dialog's width.
// Stop asks the run to stop; F1 does nothing, and closing the window and Esc
// end the run while its export folder is being made, nothing after that.
class GtkProgressDialog : public IExportProgressView {
public:
    GtkProgressDialog(GtkWindow* parent, LANGID threadLanguage);
    ~GtkProgressDialog() override;
    GtkProgressDialog(const GtkProgressDialog&) = delete;
    GtkProgressDialog& operator=(const GtkProgressDialog&) = delete;

    void Attach(CPlayListExportDlg* dialog) { dialog_ = dialog; }
    void ShowProgress(int position) override;
    void EnableStop(bool enabled) override;
    void FocusStop() override;
    // ExportRunServices::modalLoop: shows the dialog and runs GTK's main loop
    // with the dialog's window messages until the run ends.
    void RunModal(Platform::WindowMessages::Window& window, const Platform::WindowMessages::Handler& handler,
                  const std::function<bool()>& ended);

    GtkWidget* Window() const { return window_; }
    GtkWidget* StopButton() const { return stop_; }

private:
    GtkBuilder* builder_ = nullptr;
    GtkWidget* window_ = nullptr;
    GtkWidget* bar_ = nullptr;
    GtkWidget* stop_ = nullptr;
    CPlayListExportDlg* dialog_ = nullptr;
};

// The wizard's services on this desktop: the documents folder, the export run
// with the progress dialog over the sheet, opening a folder, starting a
// program on its own.
WizardServices DesktopWizardServices(CPlayListExportApp& app, GtkWizardView& view);

// The application with the GTK wizard.
class CGtkPlayListExportApp : public CPlayListExportApp {
public:
    using CPlayListExportApp::CPlayListExportApp;

protected:
    void RunWizard() override;
};

}  // namespace TravaneTool::GtkViews
