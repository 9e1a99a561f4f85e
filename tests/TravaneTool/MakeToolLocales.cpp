// Installs under FOLDER the locale that each of the tool's languages names,
// with the UTF-8 character set, as a user of the language has it
// (language_TERRITORY.UTF-8@modifier). The tests point LOCPATH at the folder,
// so the machine's own locales are neither needed nor touched.
//
//   make_tool_locales FOLDER
//
// The folder is a cache in the build tree: a locale already there is kept.
// Each missing one is made by localedef, all at once, in a folder of its own
// that is renamed into place whole, so a run cut short leaves no locale half
// made. Exits 0 when every locale is there, 1 naming those that could not be
// made.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ListedLanguages.h"

extern char** environ;

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_tool_locales FOLDER" << std::endl;
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << "make_tool_locales: cannot create " << folder << ": " << error.message() << std::endl;
        return 1;
    }

    struct Making {
        std::string locale;
        fs::path partial, target;
        pid_t pid;
    };
    std::vector<Making> making;
    bool failed = false;
    for (const TravaneToolTest::ListedLanguage& language : TravaneToolTest::kListedLanguages) {
        const fs::path target = folder / TravaneToolTest::UserLocaleName(language.locale);
        if (fs::exists(target)) continue;
        const fs::path partial = target.string() + ".partial-" + std::to_string(getpid());
        fs::remove_all(partial, error);
        std::vector<std::string> arguments{"localedef", "-i", language.locale, "-f", "UTF-8", partial.string()};
        std::vector<char*> argvOf;
        for (std::string& argument : arguments) argvOf.push_back(argument.data());
        argvOf.push_back(nullptr);
        pid_t pid = 0;
        if (int spawned = posix_spawnp(&pid, "localedef", nullptr, nullptr, argvOf.data(), environ)) {
            std::cerr << "make_tool_locales: cannot start localedef: " << std::generic_category().message(spawned)
                      << std::endl;
            failed = true;
            continue;
        }
        making.push_back({language.locale, partial, target, pid});
    }
    for (const Making& m : making) {
        int status = 0;
        if (waitpid(m.pid, &status, 0) != m.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "make_tool_locales: localedef could not make " << m.target.string()
                      << " (is the locales package, with its sources, installed?)" << std::endl;
            failed = true;
        } else {
            std::error_code renamed;
            fs::rename(m.partial, m.target, renamed);
            // Another run may have put it in place first: it is there either way.
            if (renamed && !fs::exists(m.target)) {
                std::cerr << "make_tool_locales: cannot put " << m.target.string() << " in place: " << renamed.message()
                          << std::endl;
                failed = true;
            }
        }
        std::error_code ignored;
        fs::remove_all(m.partial, ignored);
    }
    return failed ? 1 : 0;
}
