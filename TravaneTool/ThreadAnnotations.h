#pragma once
// What a mutex guards, said where the data is declared, so that clang checks
// every access (-Wthread-safety); other compilers read the annotations as
// nothing. The standard library's mutex carries no annotations here, so the
// mutex and its scoped lock are small wrappers that do.
#include <mutex>

#if defined(__clang__)
#define TRAVANE_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define TRAVANE_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(name) TRAVANE_THREAD_ANNOTATION(capability(name))
#define SCOPED_CAPABILITY TRAVANE_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(mutex) TRAVANE_THREAD_ANNOTATION(guarded_by(mutex))
#define ACQUIRE(...) TRAVANE_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TRAVANE_THREAD_ANNOTATION(release_capability(__VA_ARGS__))

namespace TravaneTool {

class CAPABILITY("mutex") Mutex {
public:
    void Lock() ACQUIRE() { mutex_.lock(); }
    void Unlock() RELEASE() { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

// Holds the mutex for its scope.
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.Lock(); }
    ~MutexLock() RELEASE() { mutex_.Unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& mutex_;
};

}  // namespace TravaneTool
