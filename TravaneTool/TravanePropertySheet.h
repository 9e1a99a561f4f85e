#pragma once
// The wizard: a sheet in wizard mode with its pages, one page shown at a time.
// This is the sheet's and the pages' logic; a view (the GTK one, or a test's
// fake) binds to it through ISheetView and IPageView, and calls back the
// sheet's and the pages' handlers when the user acts.
//
// The sheet is bigger than its pages' templates make it: it grows itself to
// 661 by 441 pixels once, keeps the page rectangle that results, and puts the
// current page back into that rectangle after every page change.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace TravaneTool {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// Command identifiers of the sheet's own controls.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDHELP = 9;
inline constexpr int ID_APPLY_NOW = 0x3021;
inline constexpr int ID_WIZBACK = 0x3023;
inline constexpr int ID_WIZNEXT = 0x3024;
inline constexpr int ID_WIZFINISH = 0x3025;
inline constexpr int kSheetTabControl = 0x3020;
inline constexpr int kSheetEtchedLine = -1;  // the line above the buttons
inline constexpr int TCN_SELCHANGE = -551;

// Wizard buttons.
inline constexpr unsigned PSWIZB_BACK = 1;
inline constexpr unsigned PSWIZB_NEXT = 2;
inline constexpr unsigned PSWIZB_FINISH = 4;

// Messages posted to the sheet and its pages.
inline constexpr unsigned WM_USER = 0x400;
inline constexpr unsigned WM_FOCUSCONTROL = WM_USER + 100;    // to a page: wParam the control
inline constexpr unsigned WM_RELAYOUTPAGE = WM_USER + 111;    // to the sheet
inline constexpr unsigned PSM_SETWIZBUTTONS = WM_USER + 112;  // to the sheet: wParam the buttons

inline constexpr int kSheetWidth = 661;
inline constexpr int kSheetHeight = 441;

// One row of a page's layout: a control and its place in pixels in the page's
// client coordinates. The row of control -1 sizes the page itself.
struct LayoutRow {
    int id, x, y, width, height;
};
inline constexpr int kPageRow = -1;

class CPropertyPage;
class CTravanePropertySheet;

// What a page's view does for the page's logic.
class IPageView {
public:
    virtual ~IPageView() = default;
    // Places a control; false when the page has no such control.
    virtual bool MoveControl(int id, const Rect& rect) = 0;
    // Gives the page this size; it keeps its place in the sheet.
    virtual void SizePage(int width, int height) = 0;
    virtual void FocusControl(int id) = 0;
    // Control id takes no text that would make it longer than characters
    // (UTF-16 units): a character typed beyond is refused; a paste or a drop
    // beyond is refused whole, the control left as it was, and the page told
    // (CPropertyPage::OnTextTooLong).
    virtual void LimitText(int id, int characters) = 0;
    virtual int GetCheck(int id) = 0;
    virtual void SetCheck(int id, int checked) = 0;
    virtual std::string GetText(int id) = 0;
    virtual void SetText(int id, const std::string& text) = 0;
    // Shows at control id that what it holds is being checked, in text; ""
    // once it no longer is.
    virtual void ShowChecking(int id, const std::string& text) = 0;
};

// What the sheet's view does for the sheet's logic.
class ISheetView {
public:
    virtual ~ISheetView() = default;
    // The sheet's window, on the screen.
    virtual Rect GetWindowRect() = 0;
    virtual void MoveWindow(const Rect& rect) = 0;
    virtual void CenterWindow() = 0;
    virtual void SetIcon(int iconResource) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The sheet's own controls (buttons, line, tab control) in its client
    // coordinates; false when it has no control of that identifier.
    virtual bool GetControlRect(int id, Rect& rect) = 0;
    virtual void MoveControl(int id, const Rect& rect) = 0;
    virtual void EnableControl(int id, bool enabled) = 0;
    virtual void SetWizardButtons(unsigned buttons) = 0;
    // Makes the view of page index, the first time it is shown.
    virtual IPageView* CreatePage(int index, CPropertyPage& page) = 0;
    // A page's rectangle in the sheet's client coordinates.
    virtual Rect GetPageRect(int index) = 0;
    // Moves a page and repaints it.
    virtual void MovePage(int index, const Rect& rect) = 0;
    // Shows page index and hides the others.
    virtual void ShowPage(int index) = 0;
    // Something was posted: call CTravanePropertySheet::DispatchPosted soon.
    virtual void MessagePosted() = 0;
    // Makes the sheet's window, calls the sheet's OnInitDialog and runs until
    // EndDialog.
    virtual void RunModalLoop(CTravanePropertySheet& sheet) = 0;
    virtual void EndDialog(int result) = 0;
};

class CTravanePropertySheet;

// A page of the sheet: its dialog, its layout and its handlers. The return
// values follow the property sheet's rules: OnWizardNext and OnWizardBack
// give 0 to go on and -1 to stay; OnQueryCancel true to let the sheet close.
class CPropertyPage {
public:
    CPropertyPage(int dialogId, std::vector<LayoutRow> layout, int pictureId, int pictureResource);
    virtual ~CPropertyPage();

    int DialogId() const { return dialogId_; }
    const std::vector<LayoutRow>& Layout() const { return layout_; }
    // The picture control and the bitmap that the page draws in its place.
    int PictureControl() const { return pictureId_; }
    int PictureResource() const { return pictureResource_; }
    bool IsCreated() const { return view_ != nullptr; }

    // Called by the sheet.
    void Attach(CTravanePropertySheet* sheet, IPageView* view);
    virtual bool OnInitDialog();
    virtual bool OnSetActive();
    virtual bool OnQueryCancel() { return true; }
    virtual long OnWizardNext() { return 0; }
    virtual long OnWizardBack() { return 0; }
    virtual bool OnWizardFinish() { return true; }
    // A button of the page.
    virtual void OnCommand(int) {}
    // A paste or a drop into control id was refused for its limit.
    virtual void OnTextTooLong(int) {}
    // Messages posted to the page.
    virtual void OnMessage(unsigned message, std::uint64_t wParam);

protected:
    // save true: controls to members; false: members to controls.
    virtual void DoDataExchange(bool) {}
    void UpdateData(bool save) { DoDataExchange(save); }
    CTravanePropertySheet* GetSheet() const { return sheet_; }
    IPageView* View() const { return view_; }
    void PostToPage(unsigned message, std::uint64_t wParam);

private:
    int dialogId_;
    std::vector<LayoutRow> layout_;
    int pictureId_;
    int pictureResource_;
    CTravanePropertySheet* sheet_ = nullptr;
    IPageView* view_ = nullptr;
};

class CTravanePropertySheet {
public:
    // caption: the window text, string 57344.
    CTravanePropertySheet(std::string caption, ISheetView* view);
    virtual ~CTravanePropertySheet();
    CTravanePropertySheet(const CTravanePropertySheet&) = delete;
    CTravanePropertySheet& operator=(const CTravanePropertySheet&) = delete;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    int GetActiveIndex() const { return active_; }

    // Shows the sheet and runs it until it ends; the value given to EndDialog.
    int DoModal();
    // Made the sheet's window: activates page 0 and lays the sheet out.
    virtual bool OnInitDialog();
    // A command of the sheet's own controls (Back, Next, Finish, Cancel).
    virtual bool OnCommand(int id);
    // A notification from the sheet's tab control.
    virtual bool OnNotify(int code);
    // Closing the window: Cancel, when Cancel is enabled.
    void OnClose();

    // What pages and handlers ask of the sheet.
    void PostMessage(unsigned message, std::uint64_t wParam, CPropertyPage* target = nullptr);
    void SetWizardButtons(unsigned buttons) { PostMessage(PSM_SETWIZBUTTONS, buttons); }
    void EnableCancel(bool enabled);
    bool IsCancelEnabled() const { return cancelEnabled_; }
    void EndDialog(int result);

    // Handles everything posted so far, in order.
    void DispatchPosted();
    bool HasPosted() const { return !posted_.empty(); }

    const Rect& SavedPageRect() const { return savedPageRect_; }
    bool IsEnded() const { return ended_; }
    int EndResult() const { return endResult_; }
    ISheetView* View() const { return view_; }

private:
    struct Posted {
        unsigned message;
        std::uint64_t wParam;
        CPropertyPage* target;
    };

    bool SetActivePage(int index);
    void RelayoutPage();
    void Next();
    void Back();
    void Finish();
    void Cancel();

    std::string caption_;
    ISheetView* view_;
    std::vector<CPropertyPage*> pages_;
    int active_ = -1;
    Rect savedPageRect_;
    bool cancelEnabled_ = true;
    bool ended_ = false;
    int endResult_ = 0;
    std::deque<Posted> posted_;
};

}  // namespace TravaneTool
