// The system's converters between a character set and UTF-16LE, opened and
// closed so that a child of this process can tell whether one of its parent's
// threads was opening or closing one when it was made.
#pragma once

#include <iconv.h>
#include <sys/types.h>

namespace Platform::CodePage::internal {

// Both ways for one character set, and the process that opened them.
struct SystemConverters {
    iconv_t toUtf16 = reinterpret_cast<iconv_t>(-1);
    iconv_t fromUtf16 = reinterpret_cast<iconv_t>(-1);
    pid_t openedIn = 0;
};

// Opens both: 0, or why they cannot be had as an errno value, with neither
// open. EDEADLK in a child made while a thread of its parent (or of an
// ancestor's) was opening or closing one, which never opens one. Out of
// memory throws std::bad_alloc where the system says so; it may also say
// EINVAL when memory ran out while it loaded the converter.
int OpenSystemConverters(const char* codeset, SystemConverters& converters);

// Closes both, unless this process did not open them (it is a child, which
// inherited them) or it is a child that never opens or closes one: false
// then, and they stay open.
bool CloseSystemConverters(SystemConverters& converters) noexcept;

}  // namespace Platform::CodePage::internal
