#pragma once
// Views of the wizard for headless tests: they keep what the logic asks them
// to show, and the sheet's geometry as a wizard sheet starts out.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FolderHelpers.h"
#include "PlayListExportDlg.h"
#include "TravanePropertySheet.h"

namespace TravaneToolTest {

using TravaneTool::Rect;

class FakePageView : public TravaneTool::IPageView {
public:
    bool MoveControl(int id, const Rect& rect) override
    {
        if (!controls.count(id)) return false;
        controls[id] = rect;
        return true;
    }
    void SizePage(int width, int height) override
    {
        pageRect.right = pageRect.left + width;
        pageRect.bottom = pageRect.top + height;
    }
    void FocusControl(int id) override { focused.push_back(id); }
    void LimitText(int id, int characters) override { limits[id] = characters; }
    int GetCheck(int id) override { return checks[id]; }
    void SetCheck(int id, int checked) override { checks[id] = checked; }
    std::string GetText(int id) override { return texts[id]; }
    void SetText(int id, const std::string& text) override { texts[id] = text; }
    void ShowChecking(int id, const std::string& text) override { checking[id] = text; }

    Rect pageRect;
    std::map<int, Rect> controls;
    std::vector<int> focused;
    std::map<int, int> limits;
    std::map<int, int> checks;
    std::map<int, std::string> texts;
    std::map<int, std::string> checking;  // what each control says is being checked
};

class FakeSheetView : public TravaneTool::ISheetView {
public:
    // A sheet as its templates make it: 554 by 405, pages at (7, 7), the line
    // and the buttons below them.
    FakeSheetView()
    {
        controls[TravaneTool::kSheetEtchedLine] = {7, 360, 547, 362};
        controls[TravaneTool::ID_WIZBACK] = {315, 371, 390, 394};
        controls[TravaneTool::ID_WIZNEXT] = {390, 371, 465, 394};
        controls[TravaneTool::ID_WIZFINISH] = {390, 371, 465, 394};
        controls[TravaneTool::IDCANCEL] = {472, 371, 547, 394};
    }

    Rect GetWindowRect() override { return window; }
    void MoveWindow(const Rect& rect) override { window = rect; }
    void CenterWindow() override { centred = true; }
    void SetIcon(int icon) override { this->icon = icon; }
    void SetTitle(const std::string& title) override { this->title = title; }
    bool GetControlRect(int id, Rect& rect) override
    {
        if (!controls.count(id)) return false;
        rect = controls[id];
        return true;
    }
    void MoveControl(int id, const Rect& rect) override { controls[id] = rect; }
    void EnableControl(int id, bool enabled) override
    {
        if (enabled) disabled.erase(id);
        else disabled.insert(id);
    }
    void SetWizardButtons(unsigned buttons) override { this->buttons = buttons; }
    TravaneTool::IPageView* CreatePage(int index, TravaneTool::CPropertyPage& page) override
    {
        FakePageView& view = pages[index];
        view.pageRect = {7, 7, 547, 353};  // the template's size
        for (const TravaneTool::LayoutRow& row : page.Layout())
            if (row.id != TravaneTool::kPageRow) view.controls[row.id] = {};
        created.push_back(index);
        return &view;
    }
    Rect GetPageRect(int index) override { return pages[index].pageRect; }
    void MovePage(int index, const Rect& rect) override { pages[index].pageRect = rect; }
    void ShowPage(int index) override { shown = index; }
    void MessagePosted() override {}
    void RunModalLoop(TravaneTool::CTravanePropertySheet& sheet) override { sheet.OnInitDialog(); }
    void EndDialog(int result) override { ended.push_back(result); }

    Rect window{0, 0, 554, 405};
    bool centred = false;
    int icon = 0;
    std::string title;
    std::map<int, Rect> controls;
    std::set<int> disabled;
    unsigned buttons = 0;
    std::map<int, FakePageView> pages;
    std::vector<int> created;
    int shown = -1;
    std::vector<int> ended;
};

// What an export run does with the "Save in" folder saveIn, without a host:
// the export folder made there as the run makes it, kept in folder until the
// host would have ended; the result stays on step 1 where it cannot be made.
inline TravaneTool::ExportRun MakeExportFolder(const std::string& saveIn, TravaneTool::PrivateFolder& folder)
{
    TravaneTool::ExportRun run;
    std::string path = saveIn + "/Meridan Player Playlist File";
    if (TravaneTool::PrepareExportFolder(path, TravaneTool::kExportFolderBound, &run.folderError, &folder) !=
        TravaneTool::S_OK) {
        run.folderFailed = true;
        run.result = TravaneTool::kResultStayOnStep;
        return run;
    }
    run.exportFolder = path;
    run.result = 0;
    return run;
}

// Waits at most 30 s, far above what it takes, for done.
inline bool WaitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// A disk that stops answering: each call that Hang holds waits until
// ComeBack.
class DeadDisk {
public:
    void Hang()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return back_; });
    }
    // Waits for a call to reach Hang; false when none did within 30 s, far
    // above what it takes.
    bool WaitUntilReached()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return reached_; });
    }
    void ComeBack()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        back_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false, back_ = false;
};

}  // namespace TravaneToolTest
