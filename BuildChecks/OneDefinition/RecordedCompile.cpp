//===- RecordedCompile.cpp - A compile whose record is its object's -------===//
//
// Runs as the compiler's launcher of a source compiled with the plugin that
// records its definitions (cmake/OneDefinition.cmake sets it), before any
// launcher of the build's own:
//
//     RecordedCompile <n> <the build's launcher: n words> <compiler> <arguments>...
//
// The record (<object>.odr) is made by this compile or not at all: the last
// one is removed first, and once the compile has written the object and the
// record, the record gets the object's digest as its last line
// (ObjectDigest.h), which the link's check compares. Where the build's
// launcher gave the object without running the compiler (a compiler cache's
// hit), the compiler is run again without it, to write the record: the link
// judges what it links.
//
// The build knows the record as a file that the object depends on: it is
// added to the dependencies that the compile writes (-MF), with the object's
// time, so that a record that goes missing compiles its source again, as a
// header that goes missing does.
//
//===----------------------------------------------------------------------===//
#include "ObjectDigest.h"
#include "RecordFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Runs the command and waits for it: its exit status, as a shell gives it.
int Run(char** command)
{
    const pid_t child = fork();
    if (child < 0) {
        std::perror("RecordedCompile: fork");
        return 1;
    }
    if (child == 0) {
        execvp(command[0], command);
        std::fprintf(stderr, "RecordedCompile: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("RecordedCompile: waitpid");
            return 1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Adds the record to the compile's dependency file, and gives it the
// object's time: a dependency newer than its object would compile the
// source at every build.
bool Depend(const std::string& dependencies, const std::string& object, const std::string& record)
{
    std::string text;
    {
        std::ifstream file(dependencies, std::ios::binary);
        if (!file) {
            return false;
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    text += " \\\n ";
    for (const char c : record) {
        if (c == ' ' || c == '#' || c == '\\') {
            text += '\\';
        } else if (c == '$') {
            text += '$';
        }
        text += c;
    }
    text += '\n';
    std::ofstream file(dependencies, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    struct stat status {};
    if (!file || stat(object.c_str(), &status) != 0) {
        return false;
    }
    const timespec times[2] = {status.st_atim, status.st_mtim};
    return utimensat(AT_FDCWD, record.c_str(), times, 0) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::size_t launcher = 0;
    const char* count = argc > 1 ? argv[1] : "";
    const auto [end, error] = std::from_chars(count, count + std::strlen(count), launcher);
    if (argc < 3 || error != std::errc() || *end != '\0' || launcher + 3 > static_cast<std::size_t>(argc)) {
        std::fprintf(stderr, "usage: RecordedCompile <n> <the build's launcher: n words> <compiler> <arguments>...\n");
        return 2;
    }
    char** command = argv + 2;
    char** compiler = command + launcher;
    std::string object, dependencies;
    for (char** word = compiler; *word != nullptr; ++word) {
        if (std::strcmp(*word, "-o") == 0 && word[1] != nullptr) {
            object = word[1];
        } else if (std::strcmp(*word, "-MF") == 0 && word[1] != nullptr) {
            dependencies = word[1];
        }
    }
    if (object.empty()) {
        return Run(command);
    }
    const std::string record = object + ".odr";
    if (std::remove(record.c_str()) != 0 && errno != ENOENT) {
        std::fprintf(
            stderr, "RecordedCompile: cannot remove the last record '%s': %s\n", record.c_str(), std::strerror(errno));
        return 1;
    }
    int status = Run(command);
    if (status == 0 && launcher > 0 && !Exists(record)) {
        status = Run(compiler);
    }
    if (status != 0 || !Exists(record)) {
        return status;  // (A compile without the plugin writes no record: the check names the object.)
    }
    const std::optional<std::string> digest = FileDigest(object);
    std::ofstream file(record, std::ios::app | std::ios::binary);
    if (digest) {
        std::string line;
        ::record::Write<::record::Line::Digest>(line, *digest);
        file << line;
    }
    file.close();
    if (!digest || !file) {
        std::fprintf(stderr, "RecordedCompile: cannot write the object's digest to '%s'\n", record.c_str());
        std::remove(record.c_str());
        return 1;
    }
    if (!dependencies.empty() && !Depend(dependencies, object, record)) {
        std::fprintf(stderr,
                     "RecordedCompile: cannot name '%s' in the dependencies '%s'\n",
                     record.c_str(),
                     dependencies.c_str());
        return 1;
    }
    return 0;
}
