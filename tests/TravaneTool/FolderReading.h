#pragma once
// How a test program reads folders while a test asks it to: slowly, held, or
// with folders made up as they are read. FolderReading.cpp defines the
// program's readdir and readdir64, which take every read of a folder's entry
// through Reading(); a program that links it exports them (CMakeLists.txt),
// so that GLib's and GTK's reading goes through them too.
#include <dirent.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace TravaneToolTest {

// How every thread but the test's own reads a folder while a test asks it
// to: each entry a while later, as from a slow disk, and not at all while
// listings are held (all of them, or one folder's only). A folder may also
// hold many more folders than it does, made up as they are read.
struct SlowReading {
    std::atomic<bool> slow{false};
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    std::string heldFolder;  // "" holds every folder
    std::atomic<int> waiting{0};
    std::atomic<int> ended{0};  // listings read to their end while slow
    std::thread::id testThread = std::this_thread::get_id();
    std::string manyIn;  // the folder that holds made-up folders
    int many = 0;
    std::map<DIR*, int> made;  // how many each reading of that folder has had

    // Waits, where the reading is slow, as the next entry of folder would.
    void Read(DIR* folder);
    void Hold(bool hold, const std::string& folder = "");
    // From now on, each reading of folder gives count made-up folders
    // ("folder000000" on) before its own entries; a count of 0 gives none.
    void MakeUp(const std::string& folder, int count);
    // Folders read as usual again: at once, none held, none made up.
    void AsUsual();
};

SlowReading& Reading();

}  // namespace TravaneToolTest
