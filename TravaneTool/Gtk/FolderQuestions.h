#pragma once
// The folder browser's questions to the file system, each asked in a thread
// of its own so that a disk that stops answering never holds the window. The
// answer comes back on the window's thread, or never once the asker is gone.
// A question may be kept by a disk for ever: it holds only what it was
// given, never the asker, so that whenever it returns it touches nothing
// that has gone, and it keeps no one waiting for it, the process's exit
// included.
#include <gio/gio.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace TravaneTool::GtkViews {

class FolderQuestions {
public:
    FolderQuestions();
    ~FolderQuestions();
    FolderQuestions(const FolderQuestions&) = delete;
    FolderQuestions& operator=(const FolderQuestions&) = delete;

    // Runs question in a thread (it must hold copies, not the asker), then
    // answer with what it returned, on the thread of the default main
    // context, unless Forget was called or this is gone by then.
    template <typename Answer> void Ask(std::function<Answer()> question, std::function<void(Answer)> answer)
    {
        auto result = std::make_shared<std::optional<Answer>>();
        Run([question = std::move(question), result] { result->emplace(question()); },
            [answer = std::move(answer), result] { answer(std::move(**result)); });
    }

    // No answer comes from now on.
    void Forget();

private:
    void Run(std::function<void()> work, std::function<void()> done);

    GCancellable* gone_;
};

}  // namespace TravaneTool::GtkViews
