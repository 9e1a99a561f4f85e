/*
 * Runs a wizard's logic over a view that owns the windows. DoModal hands control to the view's
 * loop, which calls back OnInitDialog and then the command handlers; these ask the active page
 * whether to go on before they switch pages or end the sheet. Messages wait in one queue, shared
 * by the sheet and its pages, until the view calls DispatchPosted. A page gets its sheet and view
 * the first time it is activated, and must not post before that.
 */
#include "TravanePropertySheet.h"

#include "PlayListExportApp.h"

namespace TravaneTool {

// ---------------------------------------------------------------------------
// CPropertyPage

CPropertyPage::CPropertyPage(int dialogId, std::vector<LayoutRow> layout, int pictureId, int pictureResource)
    : dialogId_(dialogId), layout_(std::move(layout)), pictureId_(pictureId), pictureResource_(pictureResource)
{
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::Attach(CTravanePropertySheet* sheet, IPageView* view)
{
    sheet_ = sheet;
    view_ = view;
}

bool CPropertyPage::OnInitDialog()
{
    // Every control goes to its place in pixels, in the table's order; the
    // page row sizes the page where it stands.
    for (const LayoutRow& row : layout_) {
        if (row.id == kPageRow) view_->SizePage(row.width, row.height);
        else view_->MoveControl(row.id, Rect{row.x, row.y, row.x + row.width, row.y + row.height});
    }
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnSetActive() { return true; }

void CPropertyPage::OnMessage(unsigned message, std::uint64_t wParam)
{
    if (message == WM_FOCUSCONTROL) view_->FocusControl(static_cast<int>(wParam));
}

void CPropertyPage::PostToPage(unsigned message, std::uint64_t wParam) { sheet_->PostMessage(message, wParam, this); }

// ---------------------------------------------------------------------------
// CTravanePropertySheet

CTravanePropertySheet::CTravanePropertySheet(std::string caption, ISheetView* view)
    : caption_(std::move(caption)), view_(view)
{
}

CTravanePropertySheet::~CTravanePropertySheet() = default;

void CTravanePropertySheet::AddPage(CPropertyPage* page) { pages_.push_back(page); }

int CTravanePropertySheet::DoModal()
{
    ended_ = false;
    endResult_ = 0;
    view_->RunModalLoop(*this);
    return endResult_;
}

bool CTravanePropertySheet::SetActivePage(int index)
{
    // This also stops Back on page 0 and Next on the last page: -1 or the page count is refused
    // and the current page stays.
    if (index < 0 || index >= GetPageCount()) return false;
    CPropertyPage& page = *pages_[static_cast<std::size_t>(index)];
    if (!page.IsCreated()) {
        // Attach comes first because OnInitDialog places the controls through view_.
        page.Attach(this, view_->CreatePage(index, page));
        page.OnInitDialog();
    }
    int previous = active_;
    // Set before OnSetActive, so that the page finds itself active there; a refusal restores the
    // previous index and page.
    active_ = index;
    view_->ShowPage(index);
    if (!page.OnSetActive()) {
        active_ = previous;
        if (previous >= 0) view_->ShowPage(previous);
        return false;
    }
    return true;
}

bool CTravanePropertySheet::OnInitDialog()
{
    // Page 0 comes first: the code below reads and moves the rectangle of the active page.
    SetActivePage(0);
    view_->SetIcon(kToolIconResource);
    view_->SetTitle(caption_);

    Rect old = view_->GetWindowRect();
    view_->MoveWindow(Rect{0, 0, kSheetWidth, kSheetHeight});
    // The growth is taken from the size before the move: a window 500 wide gives dx = 161. The
    // page and the tab control stretch by it, while the line and the buttons keep their size and
    // shift.
    int dx = kSheetWidth - old.Width();
    int dy = kSheetHeight - old.Height();

    Rect page = view_->GetPageRect(active_);
    page.right += dx;
    page.bottom += dy;
    view_->MovePage(active_, page);
    savedPageRect_ = page;

    Rect tab;
    if (view_->GetControlRect(kSheetTabControl, tab)) {
        tab.right += dx;
        tab.bottom += dy;
        view_->MoveControl(kSheetTabControl, tab);
    }
    for (int id : {kSheetEtchedLine, IDOK, IDCANCEL, IDHELP, ID_WIZNEXT, ID_WIZBACK, ID_WIZFINISH}) {
        Rect control;
        if (!view_->GetControlRect(id, control)) continue;
        view_->MoveControl(id, Rect{control.left + dx, control.top + dy, control.right + dx, control.bottom + dy});
    }
    view_->CenterWindow();
    return true;
}

bool CTravanePropertySheet::OnCommand(int id)
{
    if (ended_) return false;
    // Posted, not done at once, so that the dispatch after Next or Back moves the page that is
    // active by then.
    if (id == ID_APPLY_NOW || id == ID_WIZBACK || id == ID_WIZNEXT) PostMessage(WM_RELAYOUTPAGE, 0);
    switch (id) {
    case ID_WIZNEXT:
        Next();
        return true;
    case ID_WIZBACK:
        Back();
        return true;
    case ID_WIZFINISH:
        Finish();
        return true;
    case IDCANCEL:
        Cancel();
        return true;
    default:
        return false;
    }
}

bool CTravanePropertySheet::OnNotify(int code)
{
    if (code == TCN_SELCHANGE) PostMessage(WM_RELAYOUTPAGE, 0);
    return false;
}

void CTravanePropertySheet::OnClose()
{
    if (cancelEnabled_) OnCommand(IDCANCEL);
}

void CTravanePropertySheet::Next()
{
    if (active_ < 0) return;
    long result = pages_[static_cast<std::size_t>(active_)]->OnWizardNext();
    // OnWizardNext may itself have ended the sheet, hence the test of ended_.
    if (result == 0 && !ended_) SetActivePage(active_ + 1);
}

void CTravanePropertySheet::Back()
{
    if (active_ < 0) return;
    long result = pages_[static_cast<std::size_t>(active_)]->OnWizardBack();
    if (result == 0 && !ended_) SetActivePage(active_ - 1);
}

void CTravanePropertySheet::Finish()
{
    if (active_ >= 0 && pages_[static_cast<std::size_t>(active_)]->OnWizardFinish()) EndDialog(ID_WIZFINISH);
}

void CTravanePropertySheet::Cancel()
{
    if (!cancelEnabled_) return;
    // With no active page there is nobody to ask, and the sheet closes.
    if (active_ < 0 || pages_[static_cast<std::size_t>(active_)]->OnQueryCancel()) EndDialog(IDCANCEL);
}

void CTravanePropertySheet::EnableCancel(bool enabled)
{
    cancelEnabled_ = enabled;
    view_->EnableControl(IDCANCEL, enabled);
}

void CTravanePropertySheet::EndDialog(int result)
{
    // The first result stands; a later call changes nothing.
    if (ended_) return;
    ended_ = true;
    endResult_ = result;
    // Messages still waiting are dropped, so no page handler runs for them after the end.
    posted_.clear();
    view_->EndDialog(result);
}

void CTravanePropertySheet::PostMessage(unsigned message, std::uint64_t wParam, CPropertyPage* target)
{
    if (ended_) return;
    posted_.push_back({message, wParam, target});
    view_->MessagePosted();
}

void CTravanePropertySheet::RelayoutPage()
{
    if (active_ >= 0) view_->MovePage(active_, savedPageRect_);
}

void CTravanePropertySheet::DispatchPosted()
{
    while (!posted_.empty() && !ended_) {
        // Copied and removed before it is handled, since a handler may post more, which this loop
        // then also handles, or end the sheet, which clears the queue.
        Posted posted = posted_.front();
        posted_.pop_front();
        if (posted.target) {
            posted.target->OnMessage(posted.message, posted.wParam);
        } else if (posted.message == WM_RELAYOUTPAGE) {
            RelayoutPage();
        } else if (posted.message == PSM_SETWIZBUTTONS) {
            view_->SetWizardButtons(static_cast<unsigned>(posted.wParam));
        }
    }
}

}  // namespace TravaneTool
