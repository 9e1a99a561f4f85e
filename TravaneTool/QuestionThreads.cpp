#include "QuestionThreads.h"

#include <pthread.h>

#include <deque>
#include <new>
#include <system_error>
#include <thread>

#include "ThreadAnnotations.h"

// One lock, the pool's, guards every purpose's state and the pool's own: the
// questions are few (a handful a keystroke), and one lock leaves no order of
// locks to keep. One thread of the pool's, the dispatcher, starts every
// question's thread, as soon as the rules of QuestionThreads.h let it; the questions'
// threads only run their question, hand the answer on and say that they are
// done. The pool is never destroyed: a thread that returns after main has
// returned still finds it.

namespace TravaneTool {
namespace {

using Clock = std::chrono::steady_clock;

struct Pool {
    Mutex mutex;
    // A question waits, a thread returned, or a purpose was forgotten.
    ConditionVariable changed;
    // The purposes with a question waiting, in the order in which they asked.
    std::deque<std::shared_ptr<QuestionThreads::Purpose>> waiting TRAVANE_GUARDED_BY(mutex);
    int threads TRAVANE_GUARDED_BY(mutex) = 0;  // running questions, held ones included
    bool dispatching TRAVANE_GUARDED_BY(mutex) = false;
    // Grows in a forked child: a purpose's question of an earlier
    // generation runs in the parent, not here.
    unsigned generation TRAVANE_GUARDED_BY(mutex) = 0;
};

Pool* const g_pool = new Pool;

}  // namespace

struct QuestionThreads::Purpose {
    explicit Purpose(Deliver deliver) : deliver(std::move(deliver)) {}

    const Deliver deliver;
    // The question waiting to be asked (none where work is empty), and what
    // its answer does on the window's thread.
    std::function<void()> work TRAVANE_GUARDED_BY(g_pool->mutex);
    std::function<void()> done TRAVANE_GUARDED_BY(g_pool->mutex);
    unsigned asked TRAVANE_GUARDED_BY(g_pool->mutex) = 0;   // the number of the latest question
    bool queued TRAVANE_GUARDED_BY(g_pool->mutex) = false;  // in the pool's waiting list
    bool forgotten TRAVANE_GUARDED_BY(g_pool->mutex) = false;
    // The question that runs and is not yet left to a disk: its number, its
    // start and the generation it started in; none where running is 0.
    unsigned running TRAVANE_GUARDED_BY(g_pool->mutex) = 0;
    Clock::time_point since TRAVANE_GUARDED_BY(g_pool->mutex);
    unsigned generation TRAVANE_GUARDED_BY(g_pool->mutex) = 0;
};

namespace {

using Purpose = QuestionThreads::Purpose;

// One question on its thread.
struct Job {
    std::shared_ptr<Purpose> purpose;
    unsigned number;
    std::function<void()> work, done;
};

void RunQuestion(const std::shared_ptr<Job>& job)
{
    job->work();
    job->work = nullptr;  // the question's copies go here, off the window's thread
    // The answer is given only where it is still the latest one wanted, as
    // the window's thread sees it when its turn comes. It does not keep the
    // purpose: whatever holds answers that are yet to run (as the deliver
    // function may) would then hold itself.
    job->purpose->deliver(
        [weak = std::weak_ptr<Purpose>(job->purpose), number = job->number, done = std::move(job->done)] {
            const std::shared_ptr<Purpose> purpose = weak.lock();
            if (!purpose) return;
            {
                MutexLock lock(g_pool->mutex);
                if (purpose->forgotten || number != purpose->asked) return;
            }
            done();
        });
    {
        MutexLock lock(g_pool->mutex);
        --g_pool->threads;
        Purpose& purpose = *job->purpose;
        if (purpose.running == job->number && purpose.generation == g_pool->generation) purpose.running = 0;
    }
    g_pool->changed.NotifyAll();
}

// Starts what may start; when a question waits only for its purpose's
// running one to be held, the time at which it will be.
std::optional<Clock::time_point> StartWhatMay() TRAVANE_REQUIRES(g_pool->mutex)
{
    std::optional<Clock::time_point> wake;
    const Clock::time_point now = Clock::now();
    for (auto at = g_pool->waiting.begin(); at != g_pool->waiting.end();) {
        Purpose& purpose = **at;
        if (purpose.forgotten || !purpose.work) {
            purpose.queued = false;
            at = g_pool->waiting.erase(at);
            continue;
        }
        if (purpose.running != 0 && purpose.generation == g_pool->generation) {
            const Clock::time_point held = purpose.since + kHeldAfter;
            if (now < held) {
                if (!wake || held < *wake) wake = held;
                ++at;
                continue;
            }
        }
        if (g_pool->threads >= kMaxQuestionThreads) break;  // until one returns
        auto job = std::make_shared<Job>(Job{*at, purpose.asked, std::move(purpose.work), std::move(purpose.done)});
        try {
            std::thread(RunQuestion, job).detach();
        } catch (const std::system_error&) {
            // No thread to be had now: the question waits, and is tried
            // again shortly.
            purpose.work = std::move(job->work);
            purpose.done = std::move(job->done);
            const Clock::time_point retry = now + kHeldAfter;
            if (!wake || retry < *wake) wake = retry;
            break;
        }
        purpose.work = nullptr;
        purpose.done = nullptr;
        ++g_pool->threads;
        purpose.running = job->number;
        purpose.since = now;
        purpose.generation = g_pool->generation;
        purpose.queued = false;
        at = g_pool->waiting.erase(at);
    }
    return wake;
}

void Dispatch()
{
    MutexLock lock(g_pool->mutex);
    for (;;) {
        if (std::optional<Clock::time_point> wake = StartWhatMay()) g_pool->changed.WaitUntil(g_pool->mutex, *wake);
        else g_pool->changed.Wait(g_pool->mutex);
    }
}

// A forked child holds the lock as the forking thread left it, and none of
// the parent's threads: it starts afresh.
void BeforeFork() TRAVANE_THREAD_ANNOTATION(no_thread_safety_analysis) { g_pool->mutex.Lock(); }
void AfterForkInParent() TRAVANE_THREAD_ANNOTATION(no_thread_safety_analysis) { g_pool->mutex.Unlock(); }
void AfterForkInChild() TRAVANE_THREAD_ANNOTATION(no_thread_safety_analysis)
{
    // The condition counts the parent's waiters, which are not here: a
    // notification would wait for them for ever. A fresh one takes its place.
    new (&g_pool->changed) ConditionVariable;
    g_pool->threads = 0;
    g_pool->dispatching = false;
    ++g_pool->generation;
    g_pool->mutex.Unlock();
}

// Starts the dispatcher where it does not run; false where no thread can be
// had for it now.
bool StartDispatcher() TRAVANE_REQUIRES(g_pool->mutex)
{
    if (g_pool->dispatching) return true;
    static const bool watchingForks = pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild) == 0;
    (void)watchingForks;
    try {
        std::thread(Dispatch).detach();
    } catch (const std::system_error&) {
        return false;
    }
    g_pool->dispatching = true;
    return true;
}

}  // namespace

QuestionThreads::QuestionThreads(Deliver deliver) : purpose_(std::make_shared<Purpose>(std::move(deliver))) {}

QuestionThreads::~QuestionThreads() { Forget(); }

void QuestionThreads::Forget()
{
    std::function<void()> work, done;  // let go once the lock is
    {
        MutexLock lock(g_pool->mutex);
        purpose_->forgotten = true;
        work = std::move(purpose_->work);
        done = std::move(purpose_->done);
        purpose_->work = nullptr;
        purpose_->done = nullptr;
    }
    g_pool->changed.NotifyAll();
}

void QuestionThreads::Post(std::function<void()> work, std::function<void()> done)
{
    std::function<void()> older[2];  // a question that this one replaces, let go once the lock is
    {
        MutexLock lock(g_pool->mutex);
        if (purpose_->forgotten) return;
        ++purpose_->asked;
        older[0] = std::exchange(purpose_->work, std::move(work));
        older[1] = std::exchange(purpose_->done, std::move(done));
        if (!purpose_->queued) {
            g_pool->waiting.push_back(purpose_);
            purpose_->queued = true;
        }
        // Without a dispatcher the question waits for the next to start one.
        StartDispatcher();
    }
    g_pool->changed.NotifyAll();
}

}  // namespace TravaneTool
