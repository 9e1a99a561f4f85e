#pragma once
// The forms a user types as a folder, and what each means, the same in step
// 1's "Save in" field and in the folder browser's field: the folder taken,
// or why it is refused, as step 1 says it. Each is typed over the folder
// shown, {d}/caf\xE9 (a name that is not UTF-8, shown as "caf" and U+FFFD).
// {d} stands for the test's folder, {home} for the home folder; a relative
// path is taken in the folder shown.
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace TravaneToolTest {

enum class TypedMeaning {
    Taken,          // folder names the folder taken
    TextRefused,    // the text names no folder; refusal says why
    FolderRefused,  // the text names a folder that Next refuses; refusal says why
};

struct TypedForm {
    const char* name;
    const char* typed;
    TypedMeaning meaning;
    const char* folder;   // for Taken
    const char* refusal;  // for the others
    bool fitsStepOne;     // step 1's field holds at most 200 characters
};

inline constexpr const char* kNotTypeable =
    "The name of the \"Save in\" folder cannot be typed: it holds characters that cannot be shown.\nChoose the "
    "folder with Browse.\n\n{typed}";

inline const TypedForm kTypedForms[] = {
    {"Home", "~", TypedMeaning::Taken, "{home}", "", true},
    {"UnderHome", "~/Music", TypedMeaning::Taken, "{home}/Music", "", true},
    {"ShownNameTypedAgain", "{d}/caf\xEF\xBF\xBD", TypedMeaning::Taken, "{d}/caf\xE9", "", true},
    {"ShownNameExtended", "{d}/caf\xEF\xBF\xBD/2024", TypedMeaning::Taken, "{d}/caf\xE9/2024", "", true},
    {"ShownNameExtendedByANewFolder", "{d}/caf\xEF\xBF\xBD/new", TypedMeaning::Taken, "{d}/caf\xE9/new", "", true},
    {"RelativeThroughTheParent", "../pl", TypedMeaning::Taken, "{d}/pl", "", true},
    {"ThroughAParent", "{d}/mk/../pl", TypedMeaning::Taken, "{d}/pl", "", true},
    {"ThroughALinksParent", "{d}/link/../pl", TypedMeaning::Taken, "{d}/mk/pl", "", true},
    {"ShownNameChanged", "{d}/caf\xEF\xBF\xBDs", TypedMeaning::TextRefused, nullptr, kNotTypeable, true},
    {"ShownNameMoved", "{d}/mk/caf\xEF\xBF\xBD", TypedMeaning::TextRefused, nullptr, kNotTypeable, true},
    {"AFile",
     "{d}/file",
     TypedMeaning::FolderRefused,
     nullptr,
     "Cannot access the selected \"Save in\" folder.\n\n{d}/file\n\nNot a directory",
     true},
    {"UnderAFile",
     "{d}/file/sub",
     TypedMeaning::FolderRefused,
     nullptr,
     "Cannot access the selected \"Save in\" folder.\n\n{d}/file/sub\n\nNot a directory",
     true},
    {"ThroughAFilesParent",
     "{d}/file/../pl",
     TypedMeaning::FolderRefused,
     nullptr,
     "Cannot access the selected \"Save in\" folder.\n\n{d}/file/../pl\n\nNot a directory",
     true},
    {"ThroughALoop",
     "{d}/loop/../pl",
     TypedMeaning::FolderRefused,
     nullptr,
     "Cannot access the selected \"Save in\" folder.\n\n{d}/loop/../pl\n\nToo many levels of symbolic links",
     true},
    {"ThroughALinkToNothing",
     "{d}/dangling/../pl",
     TypedMeaning::FolderRefused,
     nullptr,
     "Cannot access the selected \"Save in\" folder.\n\n{d}/dangling/../pl\n\nNo such file or directory",
     true},
    {"Empty", "", TypedMeaning::TextRefused, nullptr, "Cannot access the selected \"Save in\" folder.\n\n", true},
    {"OpenToOthers",
     "{d}/open",
     TypedMeaning::FolderRefused,
     nullptr,
     "The export cannot begin: another user could replace or change\n{d}/open\n\nOther users may write to this "
     "folder, and it has no sticky bit to keep them from renaming or removing what it holds.",
     true},
    {"TooLong",
     "{d}/"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     TypedMeaning::FolderRefused,
     nullptr,
     "The path of this folder is too long: a folder path may have at most 200 characters.\nChoose a folder with a "
     "shorter path.",
     false},
};

// text with {d}, {home} and {typed} in it replaced.
inline std::string Fill(std::string text, const std::string& d, const std::string& home, const std::string& typed = "")
{
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{typed}", typed}, {"{home}", home}, {"{d}", d}})
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

// The folders that the forms name: {d}/caf\xE9 (the folder shown) with
// 2024 in it, {home}/Music, mk with sub in it, link (a link to mk/sub), pl,
// loop (a link to itself), dangling (a link to nothing), a file, and a
// folder that others may write, without the sticky bit.
inline void MakeTypedFormsFolders(const std::string& d, const std::string& home)
{
    namespace fs = std::filesystem;
    fs::create_directories(d + "/caf\xE9/2024");
    fs::create_directories(home + "/Music");
    fs::create_directories(d + "/mk/sub");
    fs::create_directory_symlink("mk/sub", d + "/link");
    fs::create_symlink("loop", d + "/loop");
    fs::create_symlink("nothing", d + "/dangling");
    fs::create_directories(d + "/pl");
    fs::create_directories(d + "/open");
    chmod((d + "/open").c_str(), 0777);
    std::FILE* file = std::fopen((d + "/file").c_str(), "w");
    if (file) std::fclose(file);
}

}  // namespace TravaneToolTest
