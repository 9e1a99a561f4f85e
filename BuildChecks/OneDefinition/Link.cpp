//===- Link.cpp - What a link command gives the linker --------------------===//

#include "Link.h"

#include <gelf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

namespace {

// The compiler driver's options (gcc's and clang's) whose argument may be the
// next word: "-L dir" as well as "-Ldir". The word after one is no input.
// (-Xlinker and -Wl, are read apart: they pass their words to the linker.)
constexpr std::string_view kDriverOptionsWithArgument[] = {"-o",
                                                           "-x",
                                                           "-z",
                                                           "-L",
                                                           "-l",
                                                           "-T",
                                                           "-u",
                                                           "-e",
                                                           "-B",
                                                           "-I",
                                                           "-D",
                                                           "-U",
                                                           "-A",
                                                           "-MF",
                                                           "-MT",
                                                           "-MQ",
                                                           "-MJ",
                                                           "-Xassembler",
                                                           "-Xpreprocessor",
                                                           "-Xclang",
                                                           "-Xanalyzer",
                                                           "-mllvm",
                                                           "-include",
                                                           "-imacros",
                                                           "-include-pch",
                                                           "-isystem",
                                                           "-idirafter",
                                                           "-iquote",
                                                           "-iprefix",
                                                           "-iwithprefix",
                                                           "-iwithprefixbefore",
                                                           "-isysroot",
                                                           "-iframework",
                                                           "-ivfsoverlay",
                                                           "-F",
                                                           "-aux-info",
                                                           "-dumpbase",
                                                           "-dumpdir",
                                                           "-target",
                                                           "-arch",
                                                           "-rpath",
                                                           "--param",
                                                           "--sysroot",
                                                           "--output",
                                                           "--target",
                                                           "--gcc-toolchain",
                                                           "-Tdata",
                                                           "-Ttext",
                                                           "-Tbss",
                                                           "-serialize-diagnostics",
                                                           "-dependency-file",
                                                           "-dependency-dot",
                                                           "-Xopenmp-target"};

// The linker's options (the GNU linker's and lld's) whose argument may be the
// next word. Both linkers take a long option with one dash or two: each is
// listed with one.
constexpr std::string_view kLinkerOptionsWithArgument[] = {"-o",
                                                           "-L",
                                                           "-l",
                                                           "-T",
                                                           "-u",
                                                           "-e",
                                                           "-z",
                                                           "-m",
                                                           "-A",
                                                           "-b",
                                                           "-c",
                                                           "-f",
                                                           "-F",
                                                           "-G",
                                                           "-h",
                                                           "-y",
                                                           "-Y",
                                                           "-R",
                                                           "-a",
                                                           "-P",
                                                           "-O",
                                                           "-output",
                                                           "-library",
                                                           "-library-path",
                                                           "-script",
                                                           "-undefined",
                                                           "-entry",
                                                           "-soname",
                                                           "-rpath",
                                                           "-rpath-link",
                                                           "-dynamic-linker",
                                                           "-Map",
                                                           "-version-script",
                                                           "-dynamic-list",
                                                           "-defsym",
                                                           "-wrap",
                                                           "-init",
                                                           "-fini",
                                                           "-trace-symbol",
                                                           "-retain-symbols-file",
                                                           "-just-symbols",
                                                           "-auxiliary",
                                                           "-filter",
                                                           "-format",
                                                           "-architecture",
                                                           "-mri-script",
                                                           "-oformat",
                                                           "-exclude-libs",
                                                           "-plugin",
                                                           "-plugin-opt",
                                                           "-dependency-file",
                                                           "-Ttext",
                                                           "-Tdata",
                                                           "-Tbss",
                                                           "-Ttext-segment",
                                                           "-Trodata-segment",
                                                           "-Tldata-segment",
                                                           "-section-start",
                                                           "-require-defined",
                                                           "-export-dynamic-symbol",
                                                           "-export-dynamic-symbol-list",
                                                           "-error-handling-script",
                                                           "-sysroot",
                                                           "-image-base",
                                                           "-symbol-ordering-file",
                                                           "-call-graph-ordering-file",
                                                           "-version-exports-section"};

// The option must match an entry exactly. "-o" is found, so its argument is the next word; "-oapp"
// is not, because it carries its argument itself, and the word after it is read in its own right.
template <std::size_t N> bool TakesArgument(const std::string_view (&table)[N], std::string_view option)
{
    return std::find(std::begin(table), std::end(table), option) != std::end(table);
}

// The words of a response file, as the driver and the linker read them.
std::vector<std::string> ResponseFile(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> words;
    // std::quoted ends a plain word at white space and takes a word in double quotes whole,
    // without the quotes, so a path with a space stays one word. An empty pair of quotes gives an
    // empty word, which AddInputs does not count as a file. A file that cannot be opened gives no
    // words.
    for (std::string word; file >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

// What the driver gives the linker, in order: its input files, and the
// words that it passes on (-Wl,a,b and -Xlinker a), without the driver's own
// options and their arguments.
void AddLinkerWords(const std::vector<std::string>& arguments, std::vector<std::string>& words)
{
    // The loop goes by index because an option may use up the next word as well. -Xlinker and -Wl,
    // have branches of their own, since the other words with a dash are not passed on.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "-Xlinker") {
            if (at + 1 < arguments.size()) {
                // The word goes on whatever it looks like, even with a dash: -Xlinker -rpath
                // -Xlinker /opt/lib passes on -rpath and /opt/lib, and AddInputs then skips the
                // directory.
                words.push_back(arguments[++at]);
            }
        } else if (argument.starts_with("-Wl,")) {
            // Leaves out the four characters of "-Wl," and splits the rest at commas:
            // -Wl,-soname,libx.so gives -soname and libx.so. An empty piece between two commas
            // stays a word, so that an option before it still has its argument to use up.
            std::istringstream list(argument.substr(4));
            for (std::string word; std::getline(list, word, ',');) {
                words.push_back(word);
            }
        } else if (argument.starts_with('@')) {
            // The words in the response file are read as the driver's own and land where the @
            // word stood, which keeps the order of the link. As the call recurses, one response
            // file may name another.
            AddLinkerWords(ResponseFile(argument.substr(1)), words);
        } else if (TakesArgument(kDriverOptionsWithArgument, argument)) {
            // Steps over the argument too: of -o app main.o only main.o is left. Without this, app
            // would pass for an input.
            ++at;
        } else if (!argument.starts_with('-')) {
            // A word with a dash that matched nothing above, such as -O2 or -lm, is dropped, so
            // libraries given by -l do not appear among the inputs.
            words.push_back(argument);
        }
    }
}

// The files among the linker's words.
void AddInputs(const std::vector<std::string>& words, std::vector<std::string>& inputs)
{
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        // The driver's own response files are expanded by now, so this one was passed on by -Wl,
        // or -Xlinker, or named inside such a file. Its words are the linker's, which is why they
        // come back here and not to AddLinkerWords.
        if (word.starts_with('@')) {
            AddInputs(ResponseFile(word.substr(1)), inputs);
        } else if (word.starts_with('-')) {
            // One of two dashes is cut off to match the table: --rpath becomes -rpath. The view
            // points into word and copies nothing, so it relies on words staying unchanged
            // meanwhile.
            const std::string_view option = word.starts_with("--") ? std::string_view(word).substr(1) : word;
            // An option that has no entry uses up only itself: after --whole-archive or
            // --start-group the next word is still a file.
            if (TakesArgument(kLinkerOptionsWithArgument, option)) {
                ++at;
            }
        } else if (!word.empty()) {
            // Files keep their order, and one that is named twice is listed twice.
            inputs.push_back(word);
        }
    }
}

}  // namespace

// Works in two passes, because a linker option and its argument can come from separate words of
// the driver: the first turns -Wl,-rpath -Wl,/opt/lib into -rpath and /opt/lib, and the second can
// then see that they belong together. The first element of arguments is read like the others, so a
// compiler's name there would count as an input. Whether the files exist is not looked at.
std::vector<std::string> LinkInputs(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words;
    AddLinkerWords(arguments, words);
    std::vector<std::string> inputs;
    AddInputs(words, inputs);
    return inputs;
}

// Tells by the contents, not the name, whether a file is an archive, ordinary or thin, or a
// relocatable ELF object. Executables, shared libraries and text such as linker scripts give
// false, and so does a file that cannot be opened.
bool Linkable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Zeroed, so that after a failed or short read the comparisons see zeros in the bytes that
    // were not filled.
    char head[8] = {};
    file.read(head, sizeof head);
    if (std::memcmp(head, "!<arch>\n", 8) == 0 || std::memcmp(head, "!<thin>\n", 8) == 0) {
        return true;
    }
    if (std::memcmp(head, ELFMAG, SELFMAG) != 0) {
        return false;
    }
    // The ELF header begins with the signature just read, so it is read again from the start.
    file.seekg(0);
    GElf_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    // Testing the stream rejects a file that ends inside the header. The header is used as it lies
    // in the file, so e_type is compared in the machine's own byte order.
    return file && header.e_type == ET_REL;
}

// The counterpart of Linkable for ET_DYN; a file cannot satisfy both, as its header has a single
// type and an archive lacks the ELF signature. Position-independent executables have this type
// too, so they also give true.
bool Shared(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    GElf_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    // The stream is tested first, so a header that was only partly filled is not judged.
    return file && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_type == ET_DYN;
}
