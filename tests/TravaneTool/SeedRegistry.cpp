// Sets a text value in the registry store, creating its key: how a sandbox
// installs the player and the jukebox.
//   seed_registry ROOT user|machine 'Software\Key\Path' NAME TEXT
#include <cstdio>
#include <string>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    if (argc != 6 || (std::string(argv[2]) != "user" && std::string(argv[2]) != "machine")) {
        std::fprintf(stderr, "usage: %s ROOT user|machine KEY NAME TEXT\n", argv[0]);
        return 2;
    }
    using namespace Platform::Registry;
    std::string text = argv[5];
    std::vector<unsigned char> data(text.begin(), text.end());
    data.push_back(0);  // stored with its terminating NUL
    TestSupport::Seed(argv[1],
                      std::string(argv[2]) == "user" ? Hive::CurrentUser : Hive::LocalMachine,
                      argv[3],
                      argv[4],
                      REG_SZ,
                      data);
    return 0;
}
