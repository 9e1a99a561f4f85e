#pragma once
// The wizard on the screen as the program shows it (the desktop's services, a
// registry of its own), with an export that gives three tracks at once: what
// the GTK layout tests walk through.
#include <cstdlib>
#include <string>

#include "GtkViews.h"
#include "TestSupport.h"

namespace TravaneToolTest {

struct ThreeTrackWizard {
    explicit ThreeTrackWizard(TravaneTool::LANGID language = 1033) : language(language) {}

    TravaneTool::LANGID language;
    TempDir dir;
    Platform::Registry::Registry registry{Hives(dir)};
    TravaneTool::GtkViews::GtkUserInterface ui;
    TravaneTool::CPlayListExportApp app{TravaneTool::ToolServices{
        &registry, nullptr, nullptr, &ui, [this] { return dir / "tool/plext"; }, [this] { return language; }}};
    TravaneTool::GtkViews::GtkWizardView view{language};
    TravaneTool::WizardServices services = Services(app, view, dir);

    void Run() { TravaneTool::RunTravaneWizard(app, services, view); }

private:
    static Platform::Registry::HiveDirectories Hives(const TempDir& dir)
    {
        setenv("PLEXT_REGISTRY_ROOT", dir.Path().c_str(), 1);
        return Platform::Registry::HiveDirectories::Under(dir.Path());
    }
    static TravaneTool::WizardServices Services(TravaneTool::CPlayListExportApp& app,
                                                TravaneTool::GtkViews::GtkWizardView& view, const TempDir& dir)
    {
        TravaneTool::WizardServices services = TravaneTool::GtkViews::DesktopWizardServices(app, view);
        services.documentsFolder = [&dir] { return dir.Path(); };
        services.runExport = [](const std::string&, int, int, int& tracks) {
            tracks = 3;
            return TravaneTool::HRESULT{0};
        };
        return services;
    }
};

}  // namespace TravaneToolTest
