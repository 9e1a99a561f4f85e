// Testing, creating and numbering folders in a real temporary directory.
#include <gtest/gtest.h>

#include "FolderHelpers.h"
#include "TestSupport.h"

using namespace TravaneTool;
using TravaneToolTest::TempDir;
namespace fs = std::filesystem;

namespace {

TEST(FolderHelpers, IsDirectory)
{
    TempDir dir;
    TravaneToolTest::WriteFile(dir / "file", "x");
    EXPECT_TRUE(IsDirectory(dir.Path()));
    EXPECT_TRUE(IsDirectory("/"));
    EXPECT_FALSE(IsDirectory(dir / "file"));
    EXPECT_FALSE(IsDirectory(dir / "missing"));
}

TEST(FolderHelpers, CreateFolderTreeMakesEveryMissingLevel)
{
    TempDir dir;
    EXPECT_EQ(CreateFolderTree(dir / "a/b/c"), S_OK);
    EXPECT_TRUE(IsDirectory(dir / "a/b/c"));
    EXPECT_EQ(CreateFolderTree(dir / "a/b/c"), S_OK);  // already there
    EXPECT_EQ(CreateFolderTree("/"), S_OK);
}

TEST(FolderHelpers, CreateFolderTreeFailsUnderAFile)
{
    TempDir dir;
    TravaneToolTest::WriteFile(dir / "file", "x");
    EXPECT_EQ(CreateFolderTree(dir / "file/sub/deeper"), E_FAIL);
    EXPECT_EQ(CreateFolderTree(dir / "file"), E_FAIL);
    EXPECT_EQ(TravaneToolTest::ReadFile(dir / "file"), "x");
}

TEST(FolderHelpers, MakeUniqueFolderNameNumbersTakenNames)
{
    TempDir dir;
    const std::string x = dir / "Meridan Player Playlist File";
    EXPECT_EQ(MakeUniqueFolderName(x, 65535), x);              // free: unchanged
    EXPECT_EQ(MakeUniqueFolderName(x + "/", 65535), x + "/");  // trailing '/' kept
    fs::create_directory(x);
    EXPECT_EQ(MakeUniqueFolderName(x + "/", 65535), x + "(1)");  // one '/' dropped, no blank
    fs::create_directory(x + "(1)");
    TravaneToolTest::WriteFile(x + "(2)", "a file takes the name too");
    EXPECT_EQ(MakeUniqueFolderName(x, 65535), x + "(3)");
    EXPECT_EQ(MakeUniqueFolderName(x, 3), "");  // (1) and (2) only, both taken
    EXPECT_EQ(MakeUniqueFolderName(x, 1), "");  // no number allowed at all
}

TEST(FolderHelpers, PrepareExportFolderCreatesTheFirstFreeName)
{
    TempDir dir;
    std::string path = dir / "missing/parent/Export";
    ASSERT_EQ(PrepareExportFolder(path, 65535), S_OK);
    EXPECT_EQ(path, dir / "missing/parent/Export");
    EXPECT_TRUE(IsDirectory(path));
    ASSERT_EQ(PrepareExportFolder(path, 65535), S_OK);
    EXPECT_EQ(path, dir / "missing/parent/Export(1)");
    EXPECT_TRUE(IsDirectory(path));
}

TEST(FolderHelpers, PrepareExportFolderNeverReusesATakenFolder)
{
    TempDir dir;
    std::string path = dir / "Export";
    fs::create_directory(path);
    fs::create_directory(path + "(1)");
    TravaneToolTest::WriteFile(path + "/earlier.m3u", "kept");
    EXPECT_EQ(PrepareExportFolder(path, 2), E_FAIL);
    EXPECT_EQ(path, dir / "Export");
    // Under a file nothing can be made; the path stays.
    TravaneToolTest::WriteFile(dir / "file", "x");
    std::string underFile = dir / "file/Export";
    EXPECT_EQ(PrepareExportFolder(underFile, 65535), E_FAIL);
    EXPECT_EQ(underFile, dir / "file/Export");
}

}  // namespace
