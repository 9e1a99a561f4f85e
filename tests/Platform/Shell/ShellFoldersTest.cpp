/*
 * Checks how the desktop folder is found: XDG_DESKTOP_DIR first, then the entry in user-dirs.dirs,
 * then Desktop in the home. Each case builds a temporary home with DesktopEnvironment, arranges
 * folders and variables in it, and calls DesktopDirectory, which reads the environment of the
 * process. The environment object must therefore outlive the call; its destructor puts the
 * variables back and removes the home.
 */
#include "ShellFolders.h"

#include <gtest/gtest.h>

#include "DesktopEnvironment.h"

namespace {

using Platform::Shell::DesktopDirectory;

std::wstring Wide(const std::filesystem::path& path) { return path.wstring(); }

TEST(DesktopDirectory, DefaultsToDesktopInHome)
{
    DesktopEnvironment env;
    env.MakeDir("Desktop");
    std::wstring out;
    ASSERT_TRUE(DesktopDirectory(out));
    EXPECT_EQ(out, Wide(env.Home()) + L"/Desktop");
}

TEST(DesktopDirectory, NotFoundLeavesOutputUnchanged)
{
    // A name for the failure message and a step that arranges the home; lambdas without captures
    // convert to the plain function pointer.
    struct Case {
        const char* name;
        void (*arrange)(DesktopEnvironment&);
    };
    const Case cases[] = {
        {"no Desktop folder", [](DesktopEnvironment&) {}},
        {"Desktop is a file", [](DesktopEnvironment& env) { env.WriteFile("Desktop", "x"); }},
        {"no HOME", [](DesktopEnvironment& env) { env.Unset("HOME"); }},
        {"XDG_DESKTOP_DIR names a missing folder; no fallback",
         [](DesktopEnvironment& env) {
             // Desktop exists here, so a wrong fallback to it would succeed and be noticed.
             env.MakeDir("Desktop");
             env.Set("XDG_DESKTOP_DIR", (env.Home() / "Missing").string());
         }},
        {"user-dirs.dirs names a missing folder; no fallback",
         [](DesktopEnvironment& env) {
             env.MakeDir("Desktop");
             env.WriteFile(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Missing\"\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, so that folders and variables do not carry over to the next.
        DesktopEnvironment env;
        c.arrange(env);
        std::wstring out = L"unchanged";
        EXPECT_FALSE(DesktopDirectory(out));
        EXPECT_EQ(out, L"unchanged");
    }
}

TEST(DesktopDirectory, EnvironmentVariableComesFirst)
{
    DesktopEnvironment env;
    env.MakeDir("Desktop");
    // All three sources name an existing folder, so only their order decides.
    env.WriteFile(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/FromFile\"\n");
    env.MakeDir("FromFile");
    std::filesystem::path chosen = env.MakeDir("FromEnvironment");
    env.Set("XDG_DESKTOP_DIR", chosen.string());
    std::wstring out;
    ASSERT_TRUE(DesktopDirectory(out));
    EXPECT_EQ(out, Wide(chosen));
}

TEST(DesktopDirectory, ReadsUserDirsFromDefaultConfigFolder)
{
    DesktopEnvironment env;
    env.MakeDir("Desktop");
    env.MakeDir("Bureau");
    env.WriteFile(".config/user-dirs.dirs",
                  "# This file is written by xdg-user-dirs-update\n"
                  "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                  "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    std::wstring out;
    ASSERT_TRUE(DesktopDirectory(out));
    EXPECT_EQ(out, Wide(env.Home()) + L"/Bureau");
}

TEST(DesktopDirectory, ReadsUserDirsFromXdgConfigHomeWithAbsolutePath)
{
    DesktopEnvironment env;
    std::filesystem::path desktop = env.MakeDir("elsewhere/my \"desk\"");
    // Must be ignored: XDG_CONFIG_HOME, set below, replaces .config.
    env.WriteFile(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Ignored\"\n");
    // In the file the inner quotes are written as \" and must lose the backslash when read.
    env.WriteFile("cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + env.Home().string() + "/elsewhere/my \\\"desk\\\"\"\n");
    env.Set("XDG_CONFIG_HOME", (env.Home() / "cfg").string());
    std::wstring out;
    ASSERT_TRUE(DesktopDirectory(out));
    EXPECT_EQ(out, Wide(desktop));
}

TEST(DesktopDirectory, NonAsciiFolderNameIsDecodedAsUtf8)
{
    DesktopEnvironment env;
    // The literal is split because a hex escape takes every hex digit that follows, and the c of
    // "cran" is one.
    env.MakeDir("\xC3\x89"
                "cran");  // "Écran"
    env.WriteFile(".config/user-dirs.dirs",
                  "XDG_DESKTOP_DIR=\"$HOME/\xC3\x89"
                  "cran\"\n");
    std::wstring out;
    ASSERT_TRUE(DesktopDirectory(out));
    // The two bytes C3 89 must become the single character U+00C9.
    EXPECT_EQ(out, Wide(env.Home()) + L"/\u00C9cran");
}

}  // namespace
