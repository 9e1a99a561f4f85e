// What the fuzz targets share: a check that stops the run with a message (the
// fuzzer then keeps the input as a crash), and a scratch folder of the process.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Stops the run when cond is false, naming the check and where it is.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) FuzzSupport::Fail(#cond, __FILE__, __LINE__);                                                     \
    } while (0)

namespace FuzzSupport {

// What the input is being run through (a class name, say), for the report of a failed check.
inline std::string& Subject()
{
    static std::string subject;
    return subject;
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr,
                 "fuzz check failed: %s (%s:%d)%s%s\n",
                 what,
                 file,
                 line,
                 Subject().empty() ? "" : " for ",
                 Subject().c_str());
    std::abort();
}

// A folder of this process, removed when it ends normally. In memory (/dev/shm)
// where there is one, since some targets write and sync files on every input.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error) || access(base.c_str(), W_OK) != 0)
            base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "tsl-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) Fail("mkdtemp", __FILE__, __LINE__);
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    FUZZ_CHECK(out.good());
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace FuzzSupport
