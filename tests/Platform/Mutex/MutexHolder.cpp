// Helper for the mutex tests, run as a separate process (as any user).
//   mutex_holder hold <scope> <name>   create the mutex, print the outcome,
//                                      keep it until stdin closes
//   mutex_holder probe <scope> <name>  create the mutex, print the outcome
//   mutex_holder squat <scope> <name>  take the mutex's address without
//                                      listening, print "bound", keep it until
//                                      stdin closes
//   mutex_holder ask <scope> <name> N  create the mutex N times, and connect to
//                                      its address N times keeping every
//                                      connection; print how many creates came
//                                      out how, and how many connections were
//                                      made, then keep them until stdin closes
//   mutex_holder wait                  print "ready", wait until stdin closes
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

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

sockaddr_un AddressOf(const std::string& where)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, where.data() + 1, where.size() - 1);
    return address;
}

// Binds a socket to the address without listening: what a user who wants to
// jam the mutex would do.
bool Squat(const std::string& where)
{
    const sockaddr_un address = AddressOf(where);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 &&
           bind(fd, reinterpret_cast<const sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + where.size()) == 0;
}

// Asks for the mutex `count` times and connects to its holder as often,
// keeping the connections: what a user who wants to fill the holder's queue
// would do. Prints "AccessDenied 5000 connected 0" and the like.
void Ask(Platform::Mutex::SocketMutexProvider& mutexes, const std::string& name, int count)
{
    std::map<std::string, int> outcomes;
    for (int i = 0; i < count; ++i) ++outcomes[Name(mutexes.Create(name).status)];
    const std::string where = mutexes.Address(name);
    const sockaddr_un address = AddressOf(where);
    int connected = 0;
    for (int i = 0; i < count; ++i) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);  // kept open
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + where.size()) ==
            0)
            ++connected;
    }
    for (const auto& [outcome, times] : outcomes) std::printf("%s %d ", outcome.c_str(), times);
    std::printf("connected %d\n", connected);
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
    if ((mode != "hold" && mode != "probe" && mode != "squat" && mode != "ask") || argc != (mode == "ask" ? 5 : 4))
        return 2;
    Platform::Mutex::SocketMutexProvider mutexes(argv[2]);
    Platform::Mutex::CreateResult result;  // held until the end
    if (mode == "ask") {
        Ask(mutexes, argv[3], std::atoi(argv[4]));
    } else if (mode == "squat") {
        std::printf("%s\n", Squat(mutexes.Address(argv[3])) ? "bound" : "not bound");
    } else {
        result = mutexes.Create(argv[3]);
        std::printf("%s\n", Name(result.status));
    }
    std::fflush(stdout);
    if (mode != "probe") WaitForStdinToClose();
    return 0;
}
