// Narrow text in the calling thread's ANSI code page, standing in for the
// system's code-page services; the Unicode transforms come with it.
//
// Narrow text is either UTF-8 (the script side, Unicode.h) or in the calling
// thread's ANSI code page, which on this platform is the character set of the
// thread's locale. Like the system's converters called with no flags, these
// replace what they cannot convert and go on: a byte sequence the ANSI code
// page does not define becomes U+FFFD, and a character that the code page
// cannot represent becomes '?', its default character.
#pragma once

#include "Unicode.h"

#include <string>
#include <string_view>

namespace Platform::CodePage {

// Narrow text in the calling thread's ANSI code page to UTF-16, and back, up to
// the text's first NUL. The ANSI code page is the character set of the thread's
// locale; the "C" and POSIX locales, whose character set is plain ASCII, take
// ISO-8859-1, which maps every byte both ways. A character that the code page
// cannot represent is '?', a Unicode tag character (U+E0000 to U+E007F)
// included. Each returns 0, or, with `out` empty, why the character set's
// converter cannot be had as an errno value (such as EINVAL: the system has
// none, or could not load it, as when no descriptor is free); such a converter
// is tried again at the next call. Running out of memory throws std::bad_alloc,
// unless the system reports it as another failure while it loads a converter,
// whose value is then returned.
//
// Callable from any thread at any time, the host's fork handlers included,
// whichever side of this library's handlers they were registered on: a
// thread's end runs no code of this library, which may be unloaded whenever no
// thread is inside these calls. No conversion waits for a fork, so a host's
// fork handlers may wait for threads that convert (as a prepare handler that
// locks what they convert under does), convert on threads they start and wait
// for, and fork again. The process may end or fork while threads convert: a
// child's exit waits on nothing its parent's threads held, and the child
// converts unless code other than this library's was opening or closing a
// system converter at the fork. One limit: where a memory allocator that
// replaces the system's locks itself in fork handlers registered before this
// library's, a fork can wait for good on a thread that opens a converter while
// the host's handlers run, which waits on that allocator.
int AnsiToUtf16(std::string_view text, std::u16string& out);
int Utf16ToAnsi(std::u16string_view text, std::string& out);

}  // namespace Platform::CodePage
