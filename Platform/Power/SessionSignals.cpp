#include "SessionSignals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <thread>

namespace Platform::Power {
namespace {

constexpr int kSignals[] = {SIGTSTP, SIGPWR, SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::size_t kSignalCount = std::size(kSignals);
constexpr int kStop = 0;  // written by the destructor to end the reader

// The write end of the pipe that the handler reports into; -1 when no object
// watches.
std::atomic<int> g_reportFd{-1};
// The signal that ended the session while an object watches, 0 before one
// came: set by the handler itself, so that it holds as soon as the signal has
// come, before the reader hands it on.
std::atomic<int> g_endSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler sets it");

bool EndsTheSession(int signal)
{
    return signal == SIGTERM || signal == SIGHUP || signal == SIGINT || signal == SIGQUIT;
}

void OnSignal(int signal)
{
    int saved = errno;
    int fd = g_reportFd.load();
    unsigned char number = static_cast<unsigned char>(signal);
    if (fd >= 0) {
        if (EndsTheSession(signal)) g_endSignal.store(signal);
        (void)!write(fd, &number, 1);
    }
    errno = saved;
}

}  // namespace

struct SessionSignals::State {
    Callback callback;
    int pipe[2] = {-1, -1};
    struct sigaction previous[kSignalCount] {};
    std::thread reader;

    void Read()
    {
        unsigned char number;
        while (true) {
            ssize_t n = read(pipe[0], &number, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n != 1 || number == kStop) return;
            switch (number) {
            case SIGTSTP:
                callback(SessionEvent::QuerySuspend);
                break;
            case SIGPWR:
                callback(SessionEvent::Suspend);
                break;
            default:
                if (!EndsTheSession(number)) break;
                callback(SessionEvent::QueryEndSession);
                callback(SessionEvent::EndSession);
                break;
            }
        }
    }
};

SessionSignals::SessionSignals(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<SessionSignals> SessionSignals::Watch(Callback callback)
{
    auto state = std::make_unique<State>();
    state->callback = std::move(callback);
    if (pipe2(state->pipe, O_CLOEXEC) != 0) return nullptr;
    int expected = -1;
    if (!g_reportFd.compare_exchange_strong(expected, state->pipe[1])) {
        close(state->pipe[0]);
        close(state->pipe[1]);
        return nullptr;
    }
    g_endSignal.store(0);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        sigaction(kSignals[i], nullptr, &state->previous[i]);
        if (state->previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
    State* raw = state.get();
    state->reader = std::thread([raw] { raw->Read(); });
    return std::unique_ptr<SessionSignals>(new SessionSignals(std::move(state)));
}

void SessionSignals::EndProcess()
{
    int signal = g_endSignal.load();
    if (signal == 0) signal = SIGTERM;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // not reached: the default action of each of them ends the process
}

bool SessionSignals::Ending() const { return g_endSignal.load() != 0; }

void SessionSignals::Stop()
{
    if (!state_->reader.joinable()) return;
    for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &state_->previous[i], nullptr);
    g_reportFd.store(-1);
    // The reader takes the signals' reports in order, so it has handed every
    // one of them to the callback when it comes to this.
    unsigned char stop = kStop;
    (void)!write(state_->pipe[1], &stop, 1);
    state_->reader.join();
}

void DropSuspendSignals()
{
    struct sigaction drop {};
    drop.sa_handler = [](int) {};
    drop.sa_flags = SA_RESTART;
    sigemptyset(&drop.sa_mask);
    for (int signal : {SIGTSTP, SIGPWR}) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &drop, nullptr);
    }
}

SessionSignals::~SessionSignals()
{
    Stop();
    close(state_->pipe[0]);
    close(state_->pipe[1]);
}

}  // namespace Platform::Power
