// Helper for the mutex tests, run as a separate process (as any user).
//   mutex_holder hold <scope> <name>   create the mutex, print the outcome,
//                                      keep it until stdin closes
//   mutex_holder probe <scope> <name>  create the mutex, print the outcome
//   mutex_holder squat <scope> <name>  take the mutex's address without
//                                      listening, print "bound", keep it until
//                                      stdin closes
//   mutex_holder wait                  print "ready", wait until stdin closes
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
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

// Binds a socket to the address without listening: what a user who wants to
// jam the mutex would do.
bool Squat(const std::string& where)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, where.data() + 1, where.size() - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 &&
           bind(fd, reinterpret_cast<sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + where.size()) == 0;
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
    if ((mode != "hold" && mode != "probe" && mode != "squat") || argc != 4) return 2;
    Platform::Mutex::SocketMutexProvider mutexes(argv[2]);
    Platform::Mutex::CreateResult result;  // held until the end
    if (mode == "squat") {
        std::printf("%s\n", Squat(mutexes.Address(argv[3])) ? "bound" : "not bound");
    } else {
        result = mutexes.Create(argv[3]);
        std::printf("%s\n", Name(result.status));
    }
    std::fflush(stdout);
    if (mode != "probe") WaitForStdinToClose();
    return 0;
}
