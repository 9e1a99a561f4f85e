//===- Link.cpp - What a link command gives the linker --------------------===//

#include "Link.h"

#include <gelf.h>

#include <cstring>
#include <fstream>
#include <iomanip>

namespace {

void AddInputs(const std::vector<std::string>& arguments, std::vector<std::string>& inputs)
{
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "-o") {
            ++at;
        } else if (argument.starts_with('@')) {
            std::ifstream file(argument.substr(1));
            std::vector<std::string> words;
            for (std::string word; file >> std::quoted(word);) {
                words.push_back(word);
            }
            AddInputs(words, inputs);
        } else if (!argument.starts_with('-')) {
            inputs.push_back(argument);
        }
    }
}

}  // namespace

std::vector<std::string> LinkInputs(const std::vector<std::string>& arguments)
{
    std::vector<std::string> inputs;
    AddInputs(arguments, inputs);
    return inputs;
}

bool Linkable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char head[8] = {};
    file.read(head, sizeof head);
    if (std::memcmp(head, "!<arch>\n", 8) == 0 || std::memcmp(head, "!<thin>\n", 8) == 0) {
        return true;
    }
    if (std::memcmp(head, ELFMAG, SELFMAG) != 0) {
        return false;
    }
    file.seekg(0);
    GElf_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    return file && header.e_type == ET_REL;
}

bool Shared(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    GElf_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    return file && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_type == ET_DYN;
}
