// The system's converters between a character set and UTF-16, opened and
// closed so that a child of this process can tell whether one of its parent's
// threads was opening or closing one when it was made. In a library of its own
// that stays loaded, one for the process (SystemConverters.cpp).
#pragma once

#include <bit>
#include <iconv.h>

namespace Platform::CodePage::internal {

// UTF-16 in the machine's byte order, as char16_t text lies in memory.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Both ways for one character set.
struct SystemConverters {
    iconv_t toUtf16 = reinterpret_cast<iconv_t>(-1);
    iconv_t fromUtf16 = reinterpret_cast<iconv_t>(-1);
};

// Opens both: 0, or why they cannot be had as an errno value, with neither
// open. EDEADLK in a child made while a thread of its parent (or of an
// ancestor's) was opening or closing one, which never opens one; and, where
// the kernel cannot tell a child from its parent (SystemConverters.cpp),
// while another opening or closing is under way. Out of memory throws
// std::bad_alloc where the system says so; it may also say EINVAL when memory
// ran out while it loaded the converter.
int OpenSystemConverters(const char* codeset, SystemConverters& converters);

// Closes both, unless this process may not close one now (as for EDEADLK
// above): false then, and they stay open.
bool CloseSystemConverters(SystemConverters& converters) noexcept;

}  // namespace Platform::CodePage::internal
