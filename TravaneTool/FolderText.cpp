#include "FolderText.h"

#include "FolderListing.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace TravaneTool {
namespace {

// The replacement character, which the shown form of a file name puts in
// place of each byte that it cannot show.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string Parent(const std::string& folder)
{
    const std::size_t slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

// The path of an existing file without links, "" where there is none.
std::string RealPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

}  // namespace

std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', from)) {
        parts.push_back(path.substr(from, slash - from));
        from = slash + 1;
    }
    parts.push_back(path.substr(from));
    return parts;
}

std::string ExpandHomeFolder(const std::string& folder, const std::string& home)
{
    if (home.empty() || folder.empty() || folder[0] != '~') return folder;
    if (folder.size() == 1) return home;
    if (folder[1] != '/') return folder;  // "~name" is a name like any other
    return (home.back() == '/' ? home.substr(0, home.size() - 1) : home) + folder.substr(1);
}

std::string TypedFolderPath(const std::string& path, const std::string& home, const std::string& base)
{
    const std::string expanded = ExpandHomeFolder(path, home);
    if (expanded.empty() || expanded[0] == '/' || base.empty()) return expanded;
    return ChildPath(base, expanded);
}

std::string FolderThroughParents(const std::string& path)
{
    if (path.empty() || path[0] != '/') return path;
    std::vector<std::string> names;
    std::size_t throughParents = 0;  // the names up to the last ".."
    for (std::string& name : SplitPath(path)) {
        if (name.empty() || name == ".") continue;
        names.push_back(std::move(name));
        if (names.back() == "..") throughParents = names.size();
    }
    std::string folder = "/";
    bool real = true;  // folder exists, without links
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "..") {
            folder = Parent(folder);
            continue;
        }
        folder = ChildPath(folder, names[i]);
        // Where a ".." follows, the folder above is the one that the link
        // leads into: links are followed as far as the names exist.
        if (!real || i >= throughParents) continue;
        const std::string resolved = RealPath(folder);
        real = !resolved.empty();
        if (!real) continue;
        struct stat st {};
        if (stat(resolved.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            // Nothing is above what is no folder: the rest stays as it is,
            // for the walk that takes it to refuse.
            for (++i; i < names.size(); ++i) folder = ChildPath(folder, names[i]);
            return folder;
        }
        folder = resolved;
    }
    return folder;
}

std::string FolderTextRefusal(FolderTextReading reading, const std::string& text, LANGID threadLanguage)
{
    switch (reading) {
    case FolderTextReading::Named:
        break;
    case FolderTextReading::NotNameable:
        return FormatToolString(IDS_CANNOT_ACCESS_FOLDER, threadLanguage, {text});
    case FolderTextReading::NotTypeable:
        return FormatToolString(IDS_FOLDER_NOT_TYPEABLE, threadLanguage, {text});
    }
    return "";
}

const std::string& FolderField::Show(const std::string& path)
{
    parts_.clear();
    shown_.clear();
    for (const std::string& part : SplitPath(path)) {
        std::string shown = display_ ? display_(part) : part;
        shown_ += (parts_.empty() ? "" : "/") + shown;
        parts_.emplace_back(std::move(shown), part);
    }
    return shown_;
}

FolderTextReading FolderField::Read(const std::string& text, std::string& path) const
{
    // A shown form may not spell its bytes, so only typed names are turned
    // back, and a typed one that holds the replacement character cannot be:
    // it would name a folder that the user never saw.
    const std::vector<std::string> typed = SplitPath(text);
    std::size_t kept = 0;
    while (kept < parts_.size() && kept < typed.size() && typed[kept] == parts_[kept].first) ++kept;
    std::string read;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        std::string bytes = i < kept ? parts_[i].second : typed[i];
        if (i >= kept) {
            if (typed[i].find(kReplacementCharacter) != std::string::npos) return FolderTextReading::NotTypeable;
            if (fromDisplay_ && !fromDisplay_(typed[i], bytes)) return FolderTextReading::NotNameable;
        }
        read += (i ? "/" : "") + bytes;
    }
    path = std::move(read);
    return FolderTextReading::Named;
}

}  // namespace TravaneTool
