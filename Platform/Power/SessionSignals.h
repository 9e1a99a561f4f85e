#pragma once
// Suspend and end-of-session requests, from the signals by which they reach a
// program here:
//
//   SIGTSTP          a request to suspend, which may be refused: the program
//                    keeps running (QuerySuspend)
//   SIGPWR           the computer is going down for power reasons now (Suspend)
//   SIGTERM, SIGHUP, the session ends: first the question whether it may
//   SIGINT, SIGQUIT  (QueryEndSession), then, since a signal cannot be turned
//                    down, its end (EndSession)
//
// While a SessionSignals object lives, these signals no longer stop or end the
// program; they reach its callback, on a thread of the object's own. A signal
// that the program was started to ignore (SIGHUP under nohup, SIGINT and
// SIGQUIT in a background job) stays ignored. When the object is destroyed,
// their earlier actions come back. One object at a time.
#include <functional>
#include <memory>

namespace Platform::Power {

enum class SessionEvent { QuerySuspend, Suspend, QueryEndSession, EndSession };

class SessionSignals {
public:
    using Callback = std::function<void(SessionEvent)>;

    // nullptr when the signals cannot be taken over (another object holds them).
    static std::unique_ptr<SessionSignals> Watch(Callback callback);
    ~SessionSignals();

    // Ends the process as the signal that ended the session ends a program
    // that does not take it over (SIGTERM when none has come): the
    // signal's default action, so that whoever sent it sees it in the exit
    // status.
    [[noreturn]] void EndProcess();
    // Whether a signal that ends the session has come since the object began
    // to watch: true from the moment the signal's handler has run, which may
    // be before the callback hears of it. Any thread may ask.
    bool Ending() const;
    // Gives the signals their earlier actions back once every signal that
    // came before has reached the callback; the object then watches no more.
    // The destructor does this too.
    void Stop();
    SessionSignals(const SessionSignals&) = delete;
    SessionSignals& operator=(const SessionSignals&) = delete;

private:
    struct State;
    explicit SessionSignals(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// For a program that has nothing to do on a suspend but while a
// SessionSignals object watches: from now on SIGTSTP and SIGPWR neither stop
// nor end it, outside such an object's life, so that a suspend changes
// nothing that its user sees. They are caught and dropped rather than
// ignored, so that the programs it starts have their default actions; one
// that the program was started to ignore stays ignored.
void DropSuspendSignals();

}  // namespace Platform::Power
