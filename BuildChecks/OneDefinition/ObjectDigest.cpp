//===- ObjectDigest.cpp - Which object a record was written for -----------===//

#include "ObjectDigest.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

std::string ObjectDigest(std::string_view bytes)
{
    // Eight bytes at a time, each word mixed in by a multiplication and a
    // shift: a library's objects (tens of megabytes) take a few milliseconds.
    std::uint64_t value = 0x9e3779b97f4a7c15ull ^ bytes.size();
    const auto mix = [&value](std::uint64_t word) {
        value = (value ^ word) * 0xff51afd7ed558ccdull;
        value ^= value >> 29;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        mix(word);
    }
    std::uint64_t last = 0;
    if (at < bytes.size()) {
        std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    }
    mix(last);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::optional<std::string> FileDigest(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> digest;
    if (fstat(fd, &status) == 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* bytes = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (bytes != MAP_FAILED) {
            digest = ObjectDigest({static_cast<const char*>(bytes), size});
        }
        if (bytes != nullptr && bytes != MAP_FAILED) {
            munmap(bytes, size);
        }
    }
    close(fd);
    return digest;
}
