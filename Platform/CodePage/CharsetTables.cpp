// The character sets that the process has converted in through the system's
// converters, and the tables of the single-byte ones.
//
// Most code pages that hosts run in (the CP125x family, ISO-8859-x, KOI8) are
// single-byte character sets: each byte one character, no state. For those a
// conversion needs no converter: two tables, the UTF-16 unit of each of the
// 256 bytes and the byte of each of the 65,536 UTF-16 units, asked of the
// system's converters once, do it as the converters would, and faster. A set
// is taken for single-byte by what its converters do, not by its name: each
// byte alone gives one unit of the basic plane at once (none held back to see
// what follows, as a converter that combines characters does) or is refused,
// and never left waiting for more (a multibyte set's lead byte); each unit
// gives one byte or is refused; and all the bytes it defines, in one text,
// give their units in a row. A character beyond the basic plane is none of
// such a set's, as no byte gave one: '?'.
//
// A set is found out once for the process: a conversion claims it, asks the
// converters it took, and publishes what it found (the tables with a release
// store of their address, read by an acquire load); conversions in the set
// meanwhile take converters of their own and do not wait. A conversion that
// could not take converters finds nothing out: the next one asks again.
//
// The sets are kept in lists by their name's number, each list an atomic head
// to which a set is added in front by exchange: no lock. Neither a set nor its
// tables are ever freed: a conversion may read them at any time, as at exit
// after the static objects are gone, and a child inherits them as they were.
// One set for each name the process converts in (a hundred bytes, and 66 KiB
// for a single-byte set's tables), reachable, so that a leak check counts it as
// memory kept on purpose.
//
// This file is part of the library that stays loaded once loaded
// (SystemConverters.cpp): the sets outlive the code-page library's unloading
// and are one for every copy of it in the process, so a copy loaded again, or
// from another path, converts with the tables already built. A child made while
// its parent was opening a converter, which may open none, thus converts every
// single-byte set whose tables were built before it. A set that a thread of the
// parent was finding out stays claimed in the child, which converts it with
// converters as long as it can have them.
#include "CharsetTables.h"

#include <cerrno>

namespace Platform::CodePage::internal {
namespace {

const std::size_t kFailed = static_cast<std::size_t>(-1);

// One call of `cd` on the `size` bytes at `in`, into `out` (room for 8 bytes):
// the bytes written; or kFailed, with errno EILSEQ where it refused them and
// another value where it asked for more.
std::size_t ConvertOnce(iconv_t cd, const void* in, std::size_t size, void* out)
{
    char* src = static_cast<char*>(const_cast<void*>(in));
    char* dst = static_cast<char*>(out);
    std::size_t dstLeft = 8;
    if (iconv(cd, &src, &size, &dst, &dstLeft) == kFailed || size != 0) {
        const int error = errno;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        errno = error;
        return kFailed;
    }
    return 8 - dstLeft;
}

// Whether the bytes of the table's to-UTF-16 side are as the converter gives
// them: each alone, and those it defines in a row.
bool AskBytes(iconv_t toUtf16, SingleByteTable& table)
{
    char defined[256];
    char16_t row[256];
    std::size_t count = 0;
    for (unsigned b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        char16_t units[4];
        const std::size_t written = ConvertOnce(toUtf16, &byte, 1, units);
        if (written == kFailed) {
            if (errno != EILSEQ) return false;  // a lead byte, or worse
            table.toUtf16[b] = 0xFFFD;
            continue;
        }
        const char16_t unit = units[0];
        if (written != sizeof unit || unit - 0xD800u < 0x800) return false;  // none, or more than one of the plane
        table.toUtf16[b] = unit;
        if (b != 0) {
            defined[count] = byte;
            row[count++] = unit;
        }
    }
    char16_t got[256];
    char* src = defined;
    char* dst = reinterpret_cast<char*>(got);
    std::size_t srcLeft = count, dstLeft = sizeof got;
    const bool whole = iconv(toUtf16, &src, &srcLeft, &dst, &dstLeft) != kFailed &&
                       iconv(toUtf16, nullptr, nullptr, &dst, &dstLeft) != kFailed && srcLeft == 0 &&
                       dstLeft == sizeof got - count * sizeof(char16_t);
    iconv(toUtf16, nullptr, nullptr, nullptr, nullptr);
    return whole && std::memcmp(got, row, count * sizeof(char16_t)) == 0;
}

// Whether each unit gives one byte, or is refused: its byte in the table's
// from-UTF-16 side, or '?'. Every surrogate is '?'.
bool AskUnits(iconv_t fromUtf16, SingleByteTable& table)
{
    for (unsigned u = 0; u < 0x10000; ++u) {
        table.fromUtf16[u] = '?';
        if (u - 0xD800u < 0x800) continue;
        const char16_t unit = static_cast<char16_t>(u);
        char bytes[8];
        const std::size_t written = ConvertOnce(fromUtf16, &unit, sizeof unit, bytes);
        if (written == kFailed) {
            if (errno != EILSEQ) return false;
            continue;
        }
        if (written != 1) return false;  // none, or a sequence
        table.fromUtf16[u] = bytes[0];
    }
    char flushed[8];
    char* dst = flushed;
    std::size_t dstLeft = sizeof flushed;
    return iconv(fromUtf16, nullptr, nullptr, &dst, &dstLeft) != kFailed && dstLeft == sizeof flushed;
}

}  // namespace

std::unique_ptr<SingleByteTable> SingleByteTableOf(SystemConverters& converters)
{
    auto table = std::make_unique<SingleByteTable>();
    if (!AskBytes(converters.toUtf16, *table) || !AskUnits(converters.fromUtf16, *table)) {
        iconv(converters.toUtf16, nullptr, nullptr, nullptr, nullptr);
        iconv(converters.fromUtf16, nullptr, nullptr, nullptr, nullptr);
        return nullptr;
    }
    return table;
}

// Constant-initialised and without a destructor: there for as long as the code.
constinit std::atomic<Charset*> g_charsets[CharsetName::kNumbers]{};

Charset& AddCharset(const CharsetName& name)
{
    std::atomic<Charset*>& head = g_charsets[name.number];
    auto added = std::make_unique<Charset>(name);
    added->next = head.load(std::memory_order_acquire);
    // The whole list first, then only the sets added in front meanwhile.
    for (Charset* looked = nullptr;;) {
        for (Charset* set = added->next; set != looked; set = set->next)
            if (set->Is(name)) return *set;
        looked = added->next;
        if (head.compare_exchange_weak(added->next, added.get(), std::memory_order_release, std::memory_order_acquire))
            return *added.release();
    }
}

}  // namespace Platform::CodePage::internal
