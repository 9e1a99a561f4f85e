#pragma once
// An object's name as part of a file name: letters, digits, '.', '_' and '-'
// stay; every other byte becomes %XX, so no name can reach another directory.
#include <string>

namespace Platform::FileNames {

inline std::string EscapeForFileName(const std::string& name)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '_' || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace Platform::FileNames
