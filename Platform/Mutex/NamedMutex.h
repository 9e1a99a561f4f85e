#pragma once
// Named mutexes that the system releases when their holder ends.
//
// A mutex is an exclusive flock() on a file in the mutex directory. Names that
// begin with "Global\" share one namespace for every user of the machine; other
// names (with or without "Local\") are private to the user. The file is opened
// close-on-exec, so a started program never inherits the mutex, and the kernel
// drops the lock when the holder's last descriptor goes, whatever the way the
// holder ended. Files stay behind; an unlocked file is a free mutex.
#include <memory>
#include <string>

namespace Platform::Mutex {

enum class CreateStatus {
    Created,        // this caller now holds the mutex
    AlreadyExists,  // held by another holder of the same user
    AccessDenied,   // held by, or only open to, another user
    Failed,         // could not be created for another reason (see error)
};

// Holding a mutex; the destructor releases it.
class Handle {
public:
    virtual ~Handle() = default;
};

struct CreateResult {
    CreateStatus status = CreateStatus::Failed;
    std::unique_ptr<Handle> handle;  // set only when Created
    int error = 0;                   // errno when Failed
};

class IMutexProvider {
public:
    virtual ~IMutexProvider() = default;
    virtual CreateResult Create(const std::string& name) = 0;
};

class FileMutexProvider : public IMutexProvider {
public:
    // directory: where the lock files live; created (sticky, writable by all)
    // when missing.
    explicit FileMutexProvider(std::string directory = DefaultDirectory());
    // PLEXT_MUTEX_DIR when set, else /tmp/plext-mutexes.
    static std::string DefaultDirectory();

    CreateResult Create(const std::string& name) override;

private:
    std::string directory_;
};

}  // namespace Platform::Mutex
