/*
 * Stands in for the screen in tests by recording each call in a public list. Answers to questions
 * and browsed folders come from two queues that Answer and Browse fill beforehand. The queues are
 * emptied from the front, so a script must follow the order in which the tool asks.
 */
#include "ScriptedUserInterface.h"

namespace Platform::UserInterface {
namespace {

// Only the button bits are compared, since type also carries the icon bits.
bool IsQuestion(unsigned type) { return (type & MB_BUTTONMASK) == MB_YESNO; }

}  // namespace

void ScriptedUserInterface::Answer(std::vector<int> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

int ScriptedUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    shown.push_back({text, caption, type});
    if (whileShown) whileShown(shown.back());
    if (!IsQuestion(type)) return IDOK;
    if (answers_.empty()) {
        ++unscriptedQuestions;
        return IDNO;
    }
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedUserInterface::Browse(std::string folder) { folders_.push_back(std::move(folder)); }

bool ScriptedUserInterface::BrowseForFolder(const std::string& title, const std::string& initial,
                                            const std::function<std::string(const std::string&)>& refusal,
                                            std::string& chosen)
{
    std::string folder;
    if (!folders_.empty()) {
        folder = folders_.front();
        folders_.pop_front();
    }
    // An empty folder means cancel and must not reach refusal, which is asked only about a real
    // choice.
    const std::string refused = folder.empty() || !checksFolders ? std::string() : refusal(folder);
    const bool accepted = !folder.empty() && refused.empty();
    browsed.push_back({title, initial, accepted, refused});
    if (!accepted) return false;
    chosen = folder;
    return true;
}

bool ScriptedUserInterface::RegisterWindowClass(const WindowClass& windowClass)
{
    registered.push_back(windowClass);
    return true;
}

}  // namespace Platform::UserInterface
