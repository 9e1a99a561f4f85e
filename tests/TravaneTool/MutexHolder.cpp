// Helper for the mutex tests, run as a separate process.
//   mutex_holder hold <directory> <name>   create the mutex, print the outcome,
//                                          keep it until stdin closes
//   mutex_holder probe <directory> <name>  create the mutex, print the outcome
//   mutex_holder wait                      print "ready", wait until stdin closes
#include <cstdio>
#include <cstring>
#include <string>

#include "NamedMutex.h"

namespace {

const char* Name(Platform::Mutex::CreateStatus status)
{
    switch (status) {
    case Platform::Mutex::CreateStatus::Created:
        return "Created";
    case Platform::Mutex::CreateStatus::AlreadyExists:
        return "AlreadyExists";
    case Platform::Mutex::CreateStatus::AccessDenied:
        return "AccessDenied";
    case Platform::Mutex::CreateStatus::Failed:
        return "Failed";
    }
    return "?";
}

void WaitForStdinToClose()
{
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "wait") {
        std::printf("ready\n");
        std::fflush(stdout);
        WaitForStdinToClose();
        return 0;
    }
    if ((mode != "hold" && mode != "probe") || argc != 4) return 2;
    Platform::Mutex::FileMutexProvider mutexes(argv[2]);
    Platform::Mutex::CreateResult result = mutexes.Create(argv[3]);
    std::printf("%s\n", Name(result.status));
    std::fflush(stdout);
    if (mode == "hold") WaitForStdinToClose();
    return 0;
}
