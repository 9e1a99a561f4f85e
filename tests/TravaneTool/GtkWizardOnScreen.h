#pragma once
// The wizard on the screen as the program shows it (the desktop's services, a
// registry of its own), with an export that gives three tracks at once: what
// the GTK layout tests walk through.
#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "GtkTestDriver.h"
#include "GtkViews.h"
#include "TestSupport.h"

namespace TravaneToolTest {

// Whether inner lies inside outer, edges included.
inline bool Inside(const GdkRectangle& outer, const GdkRectangle& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A rectangle as a failure names it: "(x, y, width by height)". Built by
// appending, since g++ 12 warns of an overlap in a chain of + on strings.
inline std::string Text(const GdkRectangle& r)
{
    std::string text = "(";
    text.append(std::to_string(r.x)).append(", ").append(std::to_string(r.y)).append(", ");
    return text.append(std::to_string(r.width)).append(" by ").append(std::to_string(r.height)).append(")");
}

struct ThreeTrackWizard {
    explicit ThreeTrackWizard(TravaneTool::LANGID language = TravaneTool::kEnglish) : language(language) {}

    TravaneTool::LANGID language;
    TestSupport::TempDir dir;
    Platform::Registry::Registry registry{Hives(dir)};
    TravaneTool::GtkViews::GtkUserInterface ui;
    TravaneTool::CPlayListExportApp app{TravaneTool::ToolServices{
        &registry, nullptr, nullptr, &ui, [this] { return dir / "tool/plext"; }, [this] { return language; }}};
    TravaneTool::GtkViews::GtkWizardView view{language};
    TravaneTool::WizardServices services = Services(app, view, dir);

    void Run() { TravaneTool::RunTravaneWizard(app, services, view); }

    // Page index and the wizard's button next are shown, and what was
    // pending is done and drawn.
    bool Shown(int index, int next)
    {
        if (!Visible(GTK_WIDGET(view.Window())) || !Visible(view.PageWidget(index)) ||
            !Visible(view.SheetControl(next)))
            return false;
        Settled(GTK_WIDGET(view.Window()));
        return true;
    }

    // Runs the wizard through its three steps: check(index, next) gives the
    // driver's step for a page, which ends by clicking next; the export's
    // message and the question on step 2 are answered in between.
    void Walk(const std::function<Driver::Step(int index, int next)>& check)
    {
        auto answer = [](int response) {
            return [response] {
                GtkWidget* box = FindWindow(GTK_TYPE_MESSAGE_DIALOG);
                if (!box) return false;
                gtk_dialog_response(GTK_DIALOG(box), response);
                return true;
            };
        };
        Driver driver;
        driver.Add("step 1", check(0, TravaneTool::ID_WIZNEXT));
        driver.Add("export done", answer(GTK_RESPONSE_OK));
        driver.Add("step 2", check(1, TravaneTool::ID_WIZNEXT));
        driver.Add("registered?", answer(GTK_RESPONSE_YES));
        driver.Add("step 3", check(2, TravaneTool::ID_WIZFINISH));
        driver.Start();
        Run();
        EXPECT_TRUE(driver.Finished()) << driver.Waiting();
    }

private:
    static Platform::Registry::HiveDirectories Hives(const TestSupport::TempDir& dir)
    {
        setenv("PLEXT_REGISTRY_ROOT", dir.Path().c_str(), 1);
        return Platform::Registry::HiveDirectories::Under(dir.Path());
    }
    static TravaneTool::WizardServices Services(TravaneTool::CPlayListExportApp& app,
                                                TravaneTool::GtkViews::GtkWizardView& view,
                                                const TestSupport::TempDir& dir)
    {
        TravaneTool::WizardServices services = TravaneTool::GtkViews::DesktopWizardServices(app, view);
        // The documents folder is one of the test's own: the folder browser
        // opens in the folder that holds it, and the machine's temporary
        // folder, where other programs' folders come and go at any moment,
        // would have GTK's list of folders change while it is filled, which
        // can leave it waiting for a folder that is gone, or abort GTK.
        const std::string documents = dir / "Documents";
        std::filesystem::create_directories(documents);
        services.documentsFolder = [documents] { return documents; };
        services.runExport = [](const std::string&, bool, bool) {
            TravaneTool::ExportRun run;
            run.result = 0;
            run.trackCount = 3;
            return run;
        };
        return services;
    }
};

}  // namespace TravaneToolTest
