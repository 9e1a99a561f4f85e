// This program's readdir and readdir64: every read of a folder's entry goes
// through SlowReading.
#include "FolderReading.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace TravaneToolTest {
namespace {

// Asks the kernel for the path behind the open stream's descriptor, through its link in /proc. A
// failed readlink gives "".
std::string PathOf(DIR* folder)
{
    char path[4096];
    const std::string fd = "/proc/self/fd/" + std::to_string(dirfd(folder));
    // readlink adds no terminating zero, so the string is built from the returned size.
    const ssize_t size = readlink(fd.c_str(), path, sizeof path);
    return size > 0 ? std::string(path, std::size_t(size)) : "";
}

}  // namespace

void SlowReading::Read(DIR* folder)
{
    // The test's thread passes at once, so it can't block on a hold that it has to lift itself.
    if (!slow || std::this_thread::get_id() == testThread) return;
    std::unique_lock<std::mutex> lock(mutex);
    ++waiting;
    // With a heldFolder set, readings of other paths pass; with "", every reading waits until held
    // is false.
    released.wait(lock, [&] { return !held || (!heldFolder.empty() && PathOf(folder) != heldFolder); });
    --waiting;
    // Unlocked before the sleep, so slow readers don't hold up each other or Hold.
    lock.unlock();
    usleep(300);
}

void SlowReading::Hold(bool hold, const std::string& folder)
{
    std::lock_guard<std::mutex> lock(mutex);
    held = hold;
    heldFolder = folder;
    if (!hold) released.notify_all();
}

void SlowReading::MakeUp(const std::string& folder, int count)
{
    std::lock_guard<std::mutex> lock(mutex);
    manyIn = folder;
    many = count;
    made.clear();
}

void SlowReading::AsUsual()
{
    // Hold and MakeUp each take the non-recursive mutex, so it must not be locked here.
    Hold(false);
    slow = false;
    MakeUp("", 0);
}

SlowReading& Reading()
{
    // Built on the first call, whose thread becomes testThread.
    static SlowReading reading;
    return reading;
}

namespace {

// The next made-up folder of folder, written into entry; false once there
// are no more (or where folder holds none).
template <typename Entry> bool NextMadeUp(SlowReading& reading, DIR* folder, Entry& entry)
{
    std::lock_guard<std::mutex> lock(reading.mutex);
    if (reading.many == 0 || PathOf(folder) != reading.manyIn) return false;
    int& count = reading.made[folder];
    if (count == reading.many) {
        reading.made.erase(folder);
        return false;
    }
    entry = Entry{};
    entry.d_type = DT_DIR;
    // The count grows after use: the first name is folder000000.
    std::snprintf(entry.d_name, sizeof entry.d_name, "folder%06d", count++);
    return true;
}

template <typename Entry> Entry* ReadThrough(DIR* folder, Entry* (*next)(DIR*))
{
    // The caller gets a pointer to this, so it must outlive the call; each thread has its own.
    static thread_local Entry entry;
    SlowReading& reading = Reading();
    reading.Read(folder);
    if (NextMadeUp(reading, folder, entry)) return &entry;
    Entry* read = next(folder);
    if (!read && reading.slow && std::this_thread::get_id() != reading.testThread) ++reading.ended;
    return read;
}

}  // namespace
}  // namespace TravaneToolTest

extern "C" struct dirent* readdir(DIR* folder)
{
    // RTLD_NEXT skips this definition, which would otherwise call itself without end.
    static auto* next = reinterpret_cast<struct dirent* (*)(DIR*)>(dlsym(RTLD_NEXT, "readdir"));
    return TravaneToolTest::ReadThrough(folder, next);
}
extern "C" struct dirent64* readdir64(DIR* folder)
{
    static auto* next = reinterpret_cast<struct dirent64* (*)(DIR*)>(dlsym(RTLD_NEXT, "readdir64"));
    return TravaneToolTest::ReadThrough(folder, next);
}
