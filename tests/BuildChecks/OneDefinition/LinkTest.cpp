/*
 * Checks that LinkInputs picks out of a compiler driver's link arguments the words that name files
 * to link, in the order they stand. One test runs a table of command lines through it, mostly
 * options whose argument could be mistaken for a file. The other writes two response files to the
 * temporary folder, names them with @ words, and expects the files' own words to be read in their
 * place.
 */
#include "Link.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct LinkLine {
    const char* what;
    Words arguments;  // after the driver's name
    Words inputs;
};

TEST(OneDefinitionLink, InputsAreWhatTheLinkerReadsAsFiles)
{
    // A word is an input only if no option before it claims it: in "-z relro a.o -z now" the words
    // relro and now belong to -z, which leaves a.o.
    const LinkLine lines[] = {
        {"plain", {"-shared", "-o", "lib.so", "a.o", "b.o", "lib.a"}, {"a.o", "b.o", "lib.a"}},
        {"CMake's clang form of LINKER:-z,pack-relative-relocs",
         {"-shared", "-Xlinker", "-z", "-Xlinker", "pack-relative-relocs", "-o", "lib.so", "a.o"},
         {"a.o"}},
        {"CMake's gcc form of it", {"-shared", "-Wl,-z,pack-relative-relocs", "a.o"}, {"a.o"}},
        {"the driver's own -z", {"-z", "relro", "a.o", "-z", "now"}, {"a.o"}},
        {"driver options with an argument apart",
         {"-L",
          "dir",
          "-T",
          "script.ld",
          "-u",
          "Entry",
          "-e",
          "Start",
          "-l",
          "m",
          "-x",
          "none",
          "-B",
          "bin",
          "--sysroot",
          "root",
          "-target",
          "x86_64-linux-gnu",
          "a.o"},
         {"a.o"}},
        {"the same joined", {"-Ldir", "-lm", "-Tscript.ld", "--sysroot=root", "a.o"}, {"a.o"}},
        {"linker options with an argument through -Wl,",
         {"-Wl,-soname,lib.so.1",
          "-Wl,-rpath,/opt/lib",
          "-Wl,--version-script,exports.map",
          "-Wl,-Map,out.map",
          "-Wl,--dynamic-list,list.txt",
          "-Wl,-T,script.ld",
          "-Wl,-L,dir",
          "-Wl,-z,defs",
          "a.o"},
         {"a.o"}},
        {"through -Xlinker, long options with one dash and two",
         {"-Xlinker",
          "--soname",
          "-Xlinker",
          "lib.so.1",
          "-Xlinker",
          "-rpath",
          "-Xlinker",
          "/opt/lib",
          "-Xlinker",
          "--defsym=X=1",
          "a.o"},
         {"a.o"}},
        {"inputs that the driver passes to the linker",
         {"-Wl,--whole-archive,whole.a,--no-whole-archive", "-Xlinker", "extra.o", "a.o"},
         {"whole.a", "extra.o", "a.o"}},
        {"an option that wants an argument at the end", {"a.o", "-Xlinker"}, {"a.o"}},
    };
    for (const LinkLine& line : lines) {
        EXPECT_EQ(LinkInputs(line.arguments), line.inputs) << line.what;
    }
}

TEST(OneDefinitionLink, ResponseFilesOfTheDriverAndOfTheLinkerAreRead)
{
    const std::string driver = testing::TempDir() + "one-definition-driver.rsp";
    const std::string linker = testing::TempDir() + "one-definition-linker.rsp";
    // The temporary stream closes at the end of its statement, so the text is on disk before
    // LinkInputs opens the file. The quotes make a b.o one word.
    std::ofstream(driver) << "-o lib.so \"a b.o\" -Xlinker -z -Xlinker now -L dir\n";
    std::ofstream(linker) << "-soname lib.so.1 c.o\n";
    // In the linker's file -soname takes lib.so.1 as its argument, so only c.o is left of it.
    EXPECT_EQ(LinkInputs({"-shared", "@" + driver, "-Wl,@" + linker, "d.o"}), (Words{"a b.o", "c.o", "d.o"}));
    std::remove(driver.c_str());
    std::remove(linker.c_str());
}

}  // namespace
