#pragma once
// Named mutexes that the kernel releases when their holder ends.
//
// A mutex is a listening Unix socket bound to an address in the abstract
// namespace, where no file stands: the kernel gives an address to one socket at
// a time and frees it with the holder's last descriptor, whatever the way the
// holder ended; nobody else can free it, and nothing placed in a folder stands
// in its way. Names that begin with "Global\" take one address for every user of
// the machine (of its network namespace); other names (with or without
// "Local\") take an address that holds the user's id, so that each user has
// them to himself. The socket is close-on-exec: a started program inherits the
// mutex only when it is handed the holder's descriptor on purpose, and then
// the mutex is held until the last of the two ends.
//
// A second creator finds the address taken and asks the kernel's socket
// diagnostics (what `ss -xle` lists, with each socket's owner) whose socket
// listens there: the same user is AlreadyExists, another AccessDenied. The holder is never connected to: it
// refuses every connection, so it needs to answer nobody, and nothing that
// others do, however often, stays behind in it or stops the next creator from
// being told. That holds for a private name too: another user can take its
// address only on purpose, and whoever holds it keeps it, as with a global
// name.
#include <memory>
#include <string>

namespace Platform::Mutex {

enum class CreateStatus {
    Created,        // this caller now holds the mutex
    AlreadyExists,  // held by another holder of the same user
    AccessDenied,   // held by another user
    Failed,         // could not be created for another reason (see error)
};

// Holding a mutex; the destructor releases it.
class Handle {
public:
    virtual ~Handle() = default;
    // The descriptor that holds the mutex, for a started program that is to
    // hold it too (it stays held until the last holder ends); -1 when there is
    // none.
    virtual int Descriptor() const { return -1; }
};

struct CreateResult {
    CreateStatus status = CreateStatus::Failed;
    std::unique_ptr<Handle> handle;  // set only when Created
    int error = 0;                   // errno when Failed
    std::string where;               // where the mutex lives, for the user to look
};

class IMutexProvider {
public:
    virtual ~IMutexProvider() = default;
    virtual CreateResult Create(const std::string& name) = 0;
};

class SocketMutexProvider : public IMutexProvider {
public:
    // scope: a word in every address, so that tests and trial runs keep their
    // mutexes apart from each other and from the real ones ("": none).
    explicit SocketMutexProvider(std::string scope = DefaultScope());
    // PLEXT_MUTEX_SCOPE, else "".
    static std::string DefaultScope();

    // The mutex's address as `ss` shows it, with '@' for the leading zero
    // byte of an abstract address: "@plext-mutex/global/NAME" or
    // "@plext-mutex/user.UID/NAME", with ".SCOPE" after "plext-mutex" when a
    // scope is set. Bytes of the name and scope other than letters, digits, '.',
    // '_' and '-' are written %XX.
    std::string Address(const std::string& name) const;

    // Waits only for another creator that has taken the address and not yet
    // listened on it (a creator shuts its socket's receiving side before it
    // binds, which the diagnostics show), until it listens or ends; one that
    // has not listened after 10 s is no creator. Any other socket that holds
    // the address without listening is no mutex: Failed with EADDRINUSE at
    // once. When the kernel's socket diagnostics cannot be asked: Failed with
    // their errno.
    CreateResult Create(const std::string& name) override;

private:
    std::string scope_;
};

}  // namespace Platform::Mutex
