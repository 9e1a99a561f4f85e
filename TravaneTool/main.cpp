// plext: runs the start-up checks with the platform's own services.
#include "Locale.h"
#include "Module.h"
#include "NamedMutex.h"
#include "PlayListExportApp.h"
#include "Registry.h"
#include "TokenGroups.h"
#include "UserInterface.h"

int main() {
  Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Default());
  Platform::Mutex::FileMutexProvider mutexes;
  Platform::Security::ProcessToken token;
  Platform::UserInterface::ConsoleUserInterface ui;

  TravaneTool::ToolServices services;
  services.registry = &registry;
  services.mutexes = &mutexes;
  services.token = &token;
  services.ui = &ui;
  services.moduleFileName = Platform::Module::GetModuleFileName;
  services.threadLanguage = Platform::Locale::GetThreadLanguage;

  TravaneTool::CPlayListExportApp app(services);
  app.InitInstance();
  return 0;
}
