// plext: runs the start-up checks and then the wizard, with the platform's
// own services and the GTK views.
#include <gtk/gtk.h>

#include <iostream>

#include "GtkViews.h"
#include "Locale.h"
#include "Module.h"
#include "NamedMutex.h"
#include "Registry.h"
#include "SessionSignals.h"
#include "TokenGroups.h"

int main(int argc, char** argv)
{
    // A suspend asks nothing of the tool but while an export runs, when the
    // export's dialog takes it over: at any other time it must neither stop
    // nor end the program.
    Platform::Power::DropSuspendSignals();
    if (!TravaneTool::GtkViews::InitGtk(&argc, &argv, Platform::Locale::GetThreadLanguage())) {
        std::cerr << "plext: cannot open the display; the wizard needs a graphical desktop (DISPLAY)" << std::endl;
        return 1;
    }
    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Default());
    Platform::Mutex::SocketMutexProvider mutexes;
    Platform::Security::ProcessToken token;
    TravaneTool::GtkViews::GtkUserInterface ui;

    TravaneTool::ToolServices services;
    services.registry = &registry;
    services.mutexes = &mutexes;
    services.token = &token;
    services.ui = &ui;
    services.moduleFileName = Platform::Module::GetModuleFileName;
    services.threadLanguage = Platform::Locale::GetThreadLanguage;

    TravaneTool::GtkViews::CGtkPlayListExportApp app(services);
    app.InitInstance();
    return 0;
}
