#pragma once
// Paths as text, and what the user types as a folder, read one way wherever
// a folder is typed: step 1's "Save in" field and the folder browser's
// field. Nothing here asks the file system anything or words anything for
// the user. A path is kept as the file system names it, in bytes; a field
// shows it as text, in which a byte that the text cannot show stands as
// U+FFFD. Paths use '/'.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TravaneTool {

// A path's names in order, the empty ones before a leading and after a
// trailing '/' included, so that joining them with '/' gives the path again.
std::vector<std::string> SplitPath(const std::string& path);

// The path of name in folder ("/" gives "/name").
std::string ChildPath(const std::string& folder, const std::string& name);

// The folder above an absolute folder's path, by its text: "/" for "/" and
// for a name just below it.
std::string Parent(const std::string& folder);

// Whether name can be a folder's name in a folder: not empty, not "." or
// "..", without '/'.
bool IsFolderName(const std::string& name);

// "~" and "~/..." mean the home folder; any other text stays as it is.
std::string ExpandHomeFolder(const std::string& folder, const std::string& home);

// The folder that a path read from a field names: "~" and "~/..." in home, a
// relative path under base (where base is not ""), any other as it is; "" for
// "".
std::string TypedFolderPath(const std::string& path, const std::string& home, const std::string& base);

// How the text typed into a field reads.
enum class FolderTextReading {
    Named,        // it names a path
    NotNameable,  // a typed name can be no file's name
    NotTypeable,  // a typed name holds U+FFFD, which stood for bytes that the text cannot show
};

// A field's folder: the path it shows and the text it shows it as, one name
// at a time, so that text typed over it keeps the bytes of every name that
// the user left as it was shown. Reading changes nothing, so a copy may be
// read on another thread wherever its FromDisplay may be called there.
class FolderField {
public:
    // Turns a path into the text shown; unset: the bytes are the text.
    using Display = std::function<std::string(const std::string& path)>;
    // Turns typed text back into a path, false where the text can name no
    // file; unset: the text is the bytes.
    using FromDisplay = std::function<bool(const std::string& text, std::string& path)>;

    FolderField(Display display, FromDisplay fromDisplay)
        : display_(std::move(display)), fromDisplay_(std::move(fromDisplay))
    {
    }

    // Shows path: the text that it is shown as, which the field holds from
    // now on.
    const std::string& Show(const std::string& path);
    const std::string& Shown() const { return shown_; }

    // Reads text typed over the text shown last. The names that text shares
    // with it from its start stand for the shown path's own bytes; each later
    // name was typed (or moved by typing, so that it names another folder,
    // whatever its text) and is turned back from text, refused where it holds
    // U+FFFD or can be no file's name. Named with the path in path; else path
    // is left as it is.
    FolderTextReading Read(const std::string& text, std::string& path) const;

private:
    Display display_;
    FromDisplay fromDisplay_;
    std::string shown_;
    std::vector<std::pair<std::string, std::string>> parts_;  // each name's text, and its bytes
};

}  // namespace TravaneTool
