// The folder browser's listing, paths and new folders in a real temporary
// directory.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "FolderHelpers.h"
#include "FolderListing.h"
#include "FolderReading.h"
#include "FolderText.h"
#include "TestSupport.h"

using namespace TravaneTool;
using TestSupport::TempDir;
using TravaneToolTest::Reading;
using TravaneToolTest::SlowReading;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Folders and links to folders are listed, hidden ones, files, links to files
// and links to nothing are not. The test program runs in the C locale, which
// sorts names by their bytes: capitals first, a name that is not UTF-8 last
// and as it is.
TEST(FolderListing, ListFoldersListsVisibleFoldersSorted)
{
    TempDir dir;
    for (const char* folder : {"alpha", "Beta", "caf\xff", ".hidden", "alpha/inner"})
        fs::create_directory(dir / folder);
    TestSupport::WriteFile(dir / "notes.txt", "x");
    fs::create_directory_symlink(dir / "alpha", dir / "ToAlpha");
    fs::create_directory_symlink("alpha", dir / ".ToAlphaHidden");
    fs::create_symlink(dir / "notes.txt", dir / "ToNotes");
    fs::create_symlink(dir / "nothing", dir / "Dangling");
    fs::create_symlink("ToAlpha", dir / "ToToAlpha");  // a link to a link to a folder

    std::atomic<bool> stop{false};
    EXPECT_EQ(ListFolders(dir.Path(), stop), (Names{"Beta", "ToAlpha", "ToToAlpha", "alpha", "caf\xff"}));
    EXPECT_EQ(ListFolders(dir.Path() + "/", stop), (Names{"Beta", "ToAlpha", "ToToAlpha", "alpha", "caf\xff"}));
    EXPECT_EQ(ListFolders(dir / "ToAlpha", stop), Names{"inner"});  // through the link
    EXPECT_EQ(ListFolders(dir / "alpha/inner", stop), Names{});

    // What cannot be read as a folder lists nothing.
    for (const std::string& unreadable : {dir / "missing", dir / "notes.txt", dir / "Dangling", std::string()}) {
        SCOPED_TRACE(unreadable);
        EXPECT_EQ(ListFolders(unreadable, stop), Names{});
    }

    // Stopped before it starts, it reads nothing.
    stop = true;
    EXPECT_EQ(ListFolders(dir.Path(), stop), Names{});
}

// A stop while a folder is read ends the listing at once, with what was read:
// the one entry being read when the stop came, of a folder of many.
TEST(FolderListing, ListFoldersStopsWhileReading)
{
    TempDir dir;
    SlowReading& reading = Reading();
    reading.testThread = std::this_thread::get_id();  // reads at once; the listing's thread waits
    reading.MakeUp(dir.Path(), 100000);
    reading.slow = true;
    reading.Hold(true, dir.Path());
    std::atomic<bool> stop{false};
    Names listed;
    std::thread listing([&] { listed = ListFolders(dir.Path(), stop); });
    // The listing waits in its first read of an entry.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (reading.waiting == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(reading.waiting, 1);
    stop = true;
    reading.Hold(false);
    listing.join();
    reading.AsUsual();
    EXPECT_EQ(listed, Names{"folder000000"});
}

TEST(FolderListing, NamesAndPaths)
{
    EXPECT_EQ(ChildPath("/home/u", "Music"), "/home/u/Music");
    EXPECT_EQ(ChildPath("/", "home"), "/home");
    EXPECT_EQ(ChildPath("/home/u", "caf\xff"), "/home/u/caf\xff");

    for (const char* name : {"Rock", "Rock Live", ".hidden", "...", "caf\xff"}) {
        EXPECT_TRUE(IsFolderName(name)) << name;
    }
    for (const std::string& name : {std::string(),
                                    std::string("."),
                                    std::string(".."),
                                    std::string("a/b"),
                                    std::string("/"),
                                    std::string("a\0b", 3)}) {
        EXPECT_FALSE(IsFolderName(name)) << name;
    }
}

// Anything at a name takes it: a folder, a file, a link to nothing.
TEST(FolderListing, FreeFolderNameNumbersTakenNames)
{
    TempDir dir;
    EXPECT_EQ(FreeFolderName(dir.Path(), "New folder"), "New folder");
    fs::create_directory(dir / "New folder");
    EXPECT_EQ(FreeFolderName(dir.Path(), "New folder"), "New folder (2)");
    TestSupport::WriteFile(dir / "New folder (2)", "x");
    EXPECT_EQ(FreeFolderName(dir.Path(), "New folder"), "New folder (3)");
    fs::create_symlink(dir / "nothing", dir / "New folder (3)");
    EXPECT_EQ(FreeFolderName(dir.Path(), "New folder"), "New folder (4)");
    EXPECT_EQ(FreeFolderName(dir / "missing", "New folder"), "New folder");
}

}  // namespace
