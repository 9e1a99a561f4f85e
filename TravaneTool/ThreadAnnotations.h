#pragma once
// What a mutex guards, said where the data is declared, so that clang checks
// every access (-Wthread-safety); other compilers read the annotations as
// nothing. The standard library's mutex carries no annotations here, so the
// mutex and its scoped lock are small wrappers that do.
#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define TRAVANE_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define TRAVANE_THREAD_ANNOTATION(x)
#endif

#define TRAVANE_CAPABILITY(name) TRAVANE_THREAD_ANNOTATION(capability(name))
#define TRAVANE_SCOPED_CAPABILITY TRAVANE_THREAD_ANNOTATION(scoped_lockable)
#define TRAVANE_GUARDED_BY(mutex) TRAVANE_THREAD_ANNOTATION(guarded_by(mutex))
#define TRAVANE_ACQUIRE(...) TRAVANE_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define TRAVANE_RELEASE(...) TRAVANE_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRAVANE_REQUIRES(...) TRAVANE_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))

namespace TravaneTool {

class TRAVANE_CAPABILITY("mutex") Mutex {
public:
    void Lock() TRAVANE_ACQUIRE() { mutex_.lock(); }
    void Unlock() TRAVANE_RELEASE() { mutex_.unlock(); }

private:
    friend class ConditionVariable;
    std::mutex mutex_;
};

// Waits with a Mutex held, which it lets go while it waits, as
// std::condition_variable does with its lock.
class ConditionVariable {
public:
    void Wait(Mutex& mutex) TRAVANE_REQUIRES(mutex)
    {
        std::unique_lock<std::mutex> lock(mutex.mutex_, std::adopt_lock);
        changed_.wait(lock);
        lock.release();
    }
    template <typename Clock, typename Duration>
    void WaitUntil(Mutex& mutex, const std::chrono::time_point<Clock, Duration>& until) TRAVANE_REQUIRES(mutex)
    {
        std::unique_lock<std::mutex> lock(mutex.mutex_, std::adopt_lock);
        changed_.wait_until(lock, until);
        lock.release();
    }
    void NotifyAll() { changed_.notify_all(); }

private:
    std::condition_variable changed_;
};

// Holds the mutex for its scope.
class TRAVANE_SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) TRAVANE_ACQUIRE(mutex) : mutex_(mutex) { mutex_.Lock(); }
    ~MutexLock() TRAVANE_RELEASE() { mutex_.Unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& mutex_;
};

}  // namespace TravaneTool
