#pragma once
// Questions to the file system asked off the window's thread, on threads of
// plext's own, so that a disk that stops answering holds neither the window
// nor any later question.
//
// A QuestionThreads serves one purpose (the check of the folder shown, the
// listing of one folder, Next's questions, ...). At most one of its
// questions runs at a time: a newer question waits in the place of an older
// one still waiting, which is never asked, and only the answer of the latest
// question asked is given, on the window's thread.
//
// A disk that stops answering keeps the thread that asked it. Once a
// purpose's question has run for kHeldAfter and a newer one waits, the newer
// one runs on a fresh thread, and the held one is left to the disk: its
// answer is dropped whenever it comes. At most kMaxQuestionThreads threads
// run questions in the whole process; past that, a question waits for one of
// them to return.
//
// A question holds copies of what it needs, never the asker. Its thread is
// detached and holds only the question and the state that it shares with
// its runner, which lives as long as either needs it; so whenever a held
// thread returns, it touches nothing that has gone, and nobody waits for it,
// the process's exit included. A child that the process forks asks afresh:
// the threads of its parent are not its own.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace TravaneTool {

// How long a question may run before a newer one of its purpose is asked on
// a thread of its own.
inline constexpr std::chrono::milliseconds kHeldAfter{250};
// The threads that may run questions at once, held ones included.
inline constexpr int kMaxQuestionThreads = 32;

class QuestionThreads {
public:
    // Runs work on the window's thread, later; called on the questions'
    // threads, so it must be safe on any thread.
    using Deliver = std::function<void(std::function<void()> work)>;

    explicit QuestionThreads(Deliver deliver);
    // Forgets.
    ~QuestionThreads();
    QuestionThreads(const QuestionThreads&) = delete;
    QuestionThreads& operator=(const QuestionThreads&) = delete;

    // Asks question on a thread of plext's own (it must hold copies, not the
    // asker), then calls answer with what it returned on the window's thread,
    // unless a newer question has been asked or Forget called by then.
    template <typename Answer> void Ask(std::function<Answer()> question, std::function<void(Answer)> answer)
    {
        auto result = std::make_shared<std::optional<Answer>>();
        Post([question = std::move(question), result] { result->emplace(question()); },
             [answer = std::move(answer), result] { answer(std::move(**result)); });
    }

    // No answer comes from now on, and a question still waiting is not
    // asked. Later questions are not asked either.
    void Forget();

    // The state that the purpose's threads share with it.
    struct Purpose;

private:
    void Post(std::function<void()> work, std::function<void()> done);

    std::shared_ptr<Purpose> purpose_;
};

}  // namespace TravaneTool
