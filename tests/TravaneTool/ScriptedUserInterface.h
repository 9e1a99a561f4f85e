#pragma once
// A user interface that records every call and answers questions and the folder
// browser from a script, for the tool's tests.
#include "UserInterface.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Platform::UserInterface {

// Records every call; questions take their answers from a script, in order.
class ScriptedUserInterface : public IUserInterface {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned type = 0;
    };

    // The answers to the coming Yes/No questions.
    void Answer(std::vector<int> answers);
    // The folder that the next browser selects and confirms; "" cancels it.
    // A folder that the browser does not accept cannot be confirmed: cancelled.
    void Browse(std::string folder);

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool RegisterWindowClass(const WindowClass& windowClass) override;
    bool BrowseForFolder(const std::string& title, const std::string& initial,
                         const std::function<std::string(const std::string&)>& refusal, std::string& chosen) override;

    struct Browsed {
        std::string title;
        std::string initial;
        bool accepted = false;  // whether OK was offered for the scripted folder
        std::string refused;    // why the browser refused the scripted folder; "" where it did not
    };

    std::vector<Shown> shown;
    std::vector<Browsed> browsed;
    std::vector<WindowClass> registered;
    // A question with no answer left in the script; answered with IDNO.
    int unscriptedQuestions = 0;
    // False: the browser hands back the scripted folder without asking why
    // it would be refused, as a browser that failed to check it would.
    bool checksFolders = true;
    // Called with each message box while it is open, as a user's moment to act.
    std::function<void(const Shown&)> whileShown;

private:
    std::deque<int> answers_;
    std::deque<std::string> folders_;
};

}  // namespace Platform::UserInterface
