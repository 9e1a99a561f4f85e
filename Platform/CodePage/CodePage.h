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
// converter cannot be had as an errno value: EINVAL where the system has none,
// or could not load it (as when no descriptor is free); EDEADLK in a child
// process that may not open one (below). Such a converter is tried again at the
// next call. Running out of memory throws std::bad_alloc, unless the system
// reports it as another failure while it loads a converter, whose value is
// then returned.
//
// Callable from any thread at any time, a host's fork handlers included. The
// library registers no fork handlers and takes no lock of its own or of the
// standard streams, so no fork waits for a conversion. A conversion allocates
// memory, and so waits wherever an allocation would: an allocator that locks
// itself in fork handlers of its own holds every allocation, the library's
// included, while a fork is under way. A thread's end runs no code of this
// library, which may be unloaded whenever no thread is inside these calls.
// Converters stay open for the next conversion until the library is unloaded
// or the process ends. A stateless single-byte character set (KOI8-R, CP1251,
// ISO-8859-5, ...) converts without them, through two tables that the first
// conversion in it asks of its converters, byte by byte and unit by unit (some
// milliseconds), and that give what the converters give; they are kept for the
// process, through the library's unloading and for every copy of it. A set
// that combines characters (CP1255, CP1258) or has characters of more than one
// byte keeps the converters.
//
// A child process (made by fork, or by clone without CLONE_VM) converts with
// the converters its parent kept open, and opens and closes others as its
// parent does, unless it was made while a thread of its parent was opening or
// closing one of the system's converters, whose lock the child may then never
// have: it then opens and closes none and returns EDEADLK where it needs one
// (a single-byte set whose tables were built before it needs none), and so do
// its own descendants, whatever their process ids (a child in a new
// PID namespace, or one made after its ancestor ended, may have that
// ancestor's), and whatever copy of this library they convert through: the
// one inherited, one loaded again after unloading it, or one loaded from
// another path. The converters are opened and closed by a small library of
// the code pages' own, libPlatformSystemConverters.so, which stays loaded once
// loaded and serves every copy in the process. A child made with CLONE_VM
// shares its parent's memory and converts as one more thread of it. A process
// tells itself from its parent by a page that the kernel zeroes in a child
// (MADV_WIPEONFORK). Where the kernel cannot (Linux before 4.14, or the page
// could not be marked), a process cannot tell itself from its parent, and the
// library falls back on refusing rather than risking the wait: a thread that
// needs a converter while another is opening or closing one gets EDEADLK too,
// and tries again at its next call. A child made while code other than this
// library's was opening or closing a system converter waits for good at its
// first opening, and so may one that converts through a copy of this library
// loaded into a namespace of its own (dlmopen), which counts apart. (Such a
// child's own loading or unloading of a library may wait for good too: the
// system loads a converter's module under the loader's lock.)
//
// A host must leave the library's memory as the library maps it and must not
// end a thread inside these calls: with the library's pages marked
// MADV_KEEPONFORK, a child made during an opening takes itself for its parent
// and waits for good at its first opening; a thread cancelled there, or ended
// by a signal handler or by a function of the host's that the system calls,
// leaves the count of openings up for good (every child made later gets
// EDEADLK) or the system's lock held (every later opening waits for good).
int AnsiToUtf16(std::string_view text, std::u16string& out);
int Utf16ToAnsi(std::u16string_view text, std::string& out);

}  // namespace Platform::CodePage
