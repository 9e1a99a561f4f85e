#pragma once
// What the tool shows the user: message boxes (OK, or a Yes/No question), the
// folder browser and the window classes it registers. The GTK view implements
// this; tests answer it from a script.
#include <functional>
#include <string>

namespace Platform::UserInterface {

// Message box types and answers, with their platform values.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_BUTTONMASK = 0xF;
inline constexpr unsigned MB_ICONMASK = 0xF0;
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct WindowClass {
    std::string name;
    int iconResource = 0;
};

class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    // Shows text with caption; type is the buttons, icon and default button.
    // Returns IDOK, IDYES or IDNO.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
    // Registers a window class by which other programs find a window of the
    // tool; returns false when it could not be registered.
    virtual bool RegisterWindowClass(const WindowClass& windowClass) = 0;
    // The folder browser: title above it, initial selected first (".." in
    // it read as the system reads it). refusal gives, for a folder's path,
    // why the folder cannot be chosen ("" where it can), and may be called
    // on another thread, even after the browser has returned: OK is offered
    // only for a selected folder that it does not refuse, and a folder that
    // it refuses is not chosen, the browser saying why. True with the chosen
    // folder in chosen; false when the user cancelled.
    virtual bool BrowseForFolder(const std::string& title, const std::string& initial,
                                 const std::function<std::string(const std::string&)>& refusal,
                                 std::string& chosen) = 0;
};

}  // namespace Platform::UserInterface
