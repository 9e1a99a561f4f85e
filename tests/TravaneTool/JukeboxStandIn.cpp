// A stand-in for the jukebox: writes how it was started ("started", then one
// line per argument in brackets) to "jukebox.log" beside it and ends.
#include <fstream>
#include <string>

#include "Module.h"

int main(int argc, char** argv)
{
    std::string file = Platform::Module::GetModuleFileName();
    std::ofstream log(file.substr(0, file.rfind('/')) + "/jukebox.log", std::ios::app);
    log << "started\n";
    for (int i = 1; i < argc; ++i) log << "[" << argv[i] << "]\n";
    return 0;
}
