#include "FolderText.h"

#include <string_view>

namespace TravaneTool {
namespace {

// The replacement character, which the shown form of a file name puts in
// place of each byte that it cannot show.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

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

std::string ChildPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string Parent(const std::string& folder)
{
    const std::size_t slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

bool IsFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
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
