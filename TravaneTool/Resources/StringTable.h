// The tool's texts by identifier, in nine languages. Texts are UTF-8.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Locale.h"
#include "ToolLanguages.h"

namespace TravaneTool {

using Platform::Locale::LANGID;

enum StringId : unsigned {
    IDS_HOST_PROGRAM = 101,               // file name of the host program
    IDS_PLAYER_NAME = 102,                // the player's name
    IDS_EXPORT_FOLDER_NAME = 103,         // folder made under the chosen folder
    IDS_ALL_TRACKS_TITLE = 104,           // title of the all-tracks playlist
    IDS_SELECT_FOLDER = 105,              // title of the folder browser
    IDS_MAKE_NEW_FOLDER = 106,            // the folder browser's button
    IDS_NEW_FOLDER = 107,                 // the name of a folder that the browser makes
    IDS_READING = 108,                    // a folder that the browser is reading
    IDS_NEW_FOLDER_WAITS = 109,           // Make New Folder waits for the folder to be read
    IDS_CHECKING = 110,                   // the browser checks the folder that OK would choose
    IDS_ALREADY_RUNNING = 201,            // the tool is already running
    IDS_USED_BY_OTHER_USER = 202,         // %s: the tool's or the player's name
    IDS_PLAYER_TOO_OLD = 204,             // player missing or too old
    IDS_NO_RIGHTS = 205,                  // neither administrator nor power user
    IDS_NOT_NEEDED = 207,                 // the tool is switched off here
    IDS_PLAYER_RUNNING = 208,             // the player is running
    IDS_JUKEBOX_CANNOT_START = 209,       // the jukebox cannot be started
    IDS_CANNOT_ACCESS_FOLDER = 210,       // %s: the folder
    IDS_LOCK_NOT_CREATED = 211,           // %s: the tool's name, %s: where the lock lives, %s: the reason
    IDS_FOLDER_NOT_TYPEABLE = 212,        // %s: the folder as typed; choose it with Browse
    IDS_CANNOT_CREATE_IN_FOLDER = 213,    // %s: the folder, %s: the system's reason
    IDS_FOLDER_PATH_TOO_LONG = 214,       // %s: the most characters that a folder path may have
    IDS_FOLDER_NAME_TAKEN = 215,          // a new folder's name is taken in its folder
    IDS_FOLDER_NAME_SLASH = 216,          // a new folder's name holds "/"
    IDS_FOLDER_NOT_WRITABLE = 217,        // a new folder cannot be made in its folder: no right to
    IDS_FOLDER_NAME_CONTROL = 218,        // a new folder's name holds a control character
    IDS_EXPORT_DONE = 301,                // the playlist files were made
    IDS_EXPORT_FAILED = 302,              // 0x%08X: the result code
    IDS_CONFIRM_QUIT = 303,               // stop and quit?
    IDS_CONFIRM_REGISTERED = 304,         // were the files registered with the jukebox?
    IDS_NO_TRACKS = 305,                  // nothing to export; the tool ends
    IDS_CONFIRM_CREATE_FOLDER = 306,      // create the missing folder?
    IDS_CANNOT_STOP_EXPORT = 307,         // %s: the cancel marker, %s: its folder, %s: the reason
    IDS_MARKER_NOT_REMOVED = 308,         // %s: a cancel marker, %s: its folder, %s: why it cannot be removed
    IDS_MARKER_OF_OTHER_USER = 309,       // %s: a cancel marker, %s: its folder, %s: the user it belongs to
    IDS_UNASKED_CANCELLATION = 310,       // %s: the cancel marker that stopped the export, %s: its folder
    IDS_REPLACEABLE_FILE = 311,           // %s: what another user could replace, %s: how (312 to 314)
    IDS_OWNED_BY_OTHER_USER = 312,        // %s: the user it belongs to
    IDS_WRITABLE_BY_OTHERS = 313,         // a file that others may write
    IDS_FOLDER_WITHOUT_STICKY_BIT = 314,  // a folder that others may write, without the sticky bit
    IDS_CANNOT_EXAMINE = 315,             // %s: what cannot be examined, %s: the reason
    IDS_MARKER_BELONGS_TO = 316,          // %s: the user that a cancel marker belongs to
    IDS_MARKER_GONE = 317,                // the cancel marker is no longer there
    IDS_CANNOT_USE = 318,                 // %s: a file the export cannot run or read, %s: the system's reason
    IDS_SAVE_IN_OF_OTHER_USER = 319,      // %s: the "Save in" folder, %s: what on the way to it, %s: whose
    IDS_RUNTIME_OF_OTHER_USER = 320,      // %s: the folder of the progress window, %s: whose
    IDS_CANNOT_OPEN_FOLDER = 321,         // %s: why the desktop cannot open a folder, %s: the folder
    IDS_TOOL_TITLE = 57344,               // caption of the wizard and of every message box
};

// Each language's identifier by name (kEnglish, kJapanese, ...), from the one list.
#define PLEXT_LANGUAGE_CONSTANT(Name, Id, LocaleName) inline constexpr LANGID k##Name = Id;
PLEXT_TOOL_LANGUAGES(PLEXT_LANGUAGE_CONSTANT)
#undef PLEXT_LANGUAGE_CONSTANT

// The table's language for a thread language: the same identifier, else the
// same language in another region, else English.
LANGID ToolStringLanguage(LANGID threadLanguage);

// The text of id in the language chosen for threadLanguage, falling back on
// English; "" for an identifier that the table does not have.
const char* LoadToolString(unsigned id, LANGID threadLanguage);

// The text of id in exactly this language of the table; nullptr when the
// language or the identifier is not in it.
const char* FindToolString(unsigned id, LANGID language);

// The text of id for threadLanguage with each "%s" replaced, in order, by the
// next argument as it stands; a "%s" beyond the arguments stays as it is.
std::string FormatToolString(unsigned id, LANGID threadLanguage, std::initializer_list<std::string_view> arguments);

}  // namespace TravaneTool
