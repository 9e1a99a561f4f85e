// Narrow text in the calling thread's ANSI code page, the character set of its
// locale. UTF-8 and ISO-8859-1 take the Unicode transforms; a stateless
// single-byte set takes its tables, asked of the system's converters once for
// the process (CharsetTables.cpp); any other character set takes the system's
// converters, which a pool keeps for the next conversion (ConverterPool.cpp).
#include "CodePage.h"
#include "ConverterPool.h"
#include "Unicode.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::CodePage {
namespace {

using internal::CharsetName;
using internal::ConverterPair;
using internal::GiveBack;
using internal::HighSurrogateOf;
using internal::IsHighSurrogate;
using internal::IsLowSurrogate;
using internal::kReplacementCharacter;
using internal::LowSurrogateOf;
using internal::SingleByteTable;
using internal::TakeConverters;

// What a code page writes for a character it cannot represent.
constexpr char kDefaultCharacter = '?';

// How the thread's character set is converted.
enum class Charset { Utf8, Latin1, Other };

Charset Classify(const char* codeset)
{
    auto is = [codeset](const char* name) { return std::strcmp(codeset, name) == 0; };
    switch (codeset[0]) {  // the names below by their first letter
    case 'U':
    case 'u':
        return is("UTF-8") || is("utf8") ? Charset::Utf8 : Charset::Other;
    case 'A':
    case 'I':
        // ASCII is the character set of the "C" and POSIX locales, for which
        // the platform has no ANSI code page of its own: ISO-8859-1 maps every
        // byte.
        return is("ANSI_X3.4-1968") || is("ISO-8859-1") ? Charset::Latin1 : Charset::Other;
    default:
        return Charset::Other;
    }
}

// Gives the converters back to the pool when the conversion that took them is
// done.
struct GiveBackPair {
    void operator()(ConverterPair* pair) const noexcept { GiveBack(pair); }
};
// Converters for one character set that this conversion alone uses until it
// is done (TakeConverters); null when they cannot be had.
using ConverterLease = std::unique_ptr<ConverterPair, GiveBackPair>;

// Converts in the character set `codeset`, which the system's converters
// serve: through its tables where it has them (`byTable`), or else with
// converters that this conversion alone uses (`byConverters`). Converters
// parked in the line of the thread's CPU, of a set known to take them, convert
// at once; otherwise the set is looked up. The first conversion in a set
// claims it and asks the converters it took whether it is single-byte, and so
// whether it has tables. Returns 0, or why converters could not be had.
template <class ByTable, class ByConverters>
int ConvertInCharset(const char* codeset, ByTable byTable, ByConverters byConverters)
{
    using Set = ConverterPair::Set;
    const CharsetName name(codeset);
    ConverterLease conv{internal::TakeParked(name)};
    if (conv && conv->set == Set::TakesConverters) {
        byConverters(*conv);
        return 0;
    }
    internal::Charset& charset = internal::CharsetNamed(name);
    if (!charset.Table()) {
        if (!conv) {
            int error = 0;
            conv.reset(TakeConverters(name, error));
            if (!conv) return error;
        }
        if (charset.Claim()) {
            struct GiveUpUnlessFound {
                internal::Charset& charset;
                bool found = false;
                ~GiveUpUnlessFound()
                {
                    if (!found) charset.GiveUp();
                }
            } claim{charset};
            charset.Found(internal::SingleByteTableOf(conv->converters));
            claim.found = true;
        }
    }
    if (const SingleByteTable* table = charset.Table()) {
        if (conv) conv->set = Set::HasTables;
        byTable(*table);
        return 0;
    }
    conv->set = charset.TakesConverters() ? Set::TakesConverters : Set::Unknown;
    byConverters(*conv);
    return 0;
}

// Converts `text` with `cd` and appends it to `out`, a string of bytes or of
// UTF-16 units (whose bytes the converter writes as they lie in memory), which
// gets `room` units more to start with and grows when that is not enough.
// Where the converter meets a sequence it cannot take (invalid,
// unrepresentable, or cut short at the end), `replacement` is written and
// conversion goes on `skip` bytes further. A converter may hold a character
// back to see whether the next one combines with it: it is asked for that
// character before each replacement and at the end, so nothing is lost and
// everything stays in order.
//
// A converter comes from the pool in its initial state and goes back in it,
// so none is reset before a conversion: each conversion ends by asking for
// what is held back, which also puts the converter back in its initial state,
// and one cut short (memory ran out) is reset.
template <class S>
void Recode(iconv_t cd, std::string_view text, S& out, std::size_t room, std::string_view replacement,
            std::size_t (*skip)(const char* in, std::size_t left))
{
    constexpr std::size_t kUnit = sizeof(typename S::value_type);
    struct ResetUnlessFlushed {
        iconv_t cd;
        bool flushed = false;
        ~ResetUnlessFlushed()
        {
            if (!flushed) iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    } reset{cd};
    std::size_t used = out.size() * kUnit;  // in bytes, as is all below
    out.resize(out.size() + room);
    auto bytes = [&] { return reinterpret_cast<char*>(out.data()); };
    // One call of the converter on the input (null: flush), growing the output
    // as it asks; false when it stopped at a sequence it cannot take.
    auto convert = [&](char** in, std::size_t* left) {
        for (;;) {
            char* dst = bytes() + used;
            std::size_t dstLeft = out.size() * kUnit - used;
            const std::size_t done = iconv(cd, in, left, &dst, &dstLeft);
            used = out.size() * kUnit - dstLeft;
            if (done != static_cast<std::size_t>(-1)) return true;
            if (errno != E2BIG) return false;
            out.resize(out.size() * 2 + 16);
        }
    };
    char* in = const_cast<char*>(text.data());
    std::size_t left = text.size();
    while (!convert(&in, &left) && left > 0) {
        convert(nullptr, nullptr);
        if (out.size() * kUnit - used < replacement.size()) out.resize((used + replacement.size()) / kUnit + left * 2);
        std::memcpy(bytes() + used, replacement.data(), replacement.size());
        used += replacement.size();
        const std::size_t n = std::min(skip(in, left), left);
        in += n;
        left -= n;
    }
    reset.flushed = convert(nullptr, nullptr);
    out.resize(used / kUnit);
}

// Text as the bytes it lies in.
std::string_view BytesOf(std::u16string_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

// U+FFFD as a UTF-16 unit.
constexpr char16_t kReplacementUnit = kReplacementCharacter;

// The UTF-16 unit of the two bytes at `in`.
char32_t Utf16UnitAt(const char* in)
{
    char16_t unit;
    std::memcpy(&unit, in, sizeof unit);
    return unit;
}

// Where the converter from a character set stops at a sequence it cannot take,
// one byte is skipped: the converter does not tell how long the sequence is.
std::size_t SkipByte(const char*, std::size_t) { return 1; }

// Where the converter to a character set stops at a character it cannot
// represent, that character is skipped: a pair, or any other unit alone, of
// the `left` bytes of UTF-16 at `in`.
std::size_t SkipUtf16Character(const char* in, std::size_t left)
{
    const bool pair = left >= 4 && IsHighSurrogate(Utf16UnitAt(in)) && IsLowSurrogate(Utf16UnitAt(in + 2));
    return pair ? 4 : 2;
}

// The Unicode tag characters (U+E0000 to U+E007F), which the system's
// converters drop without a word where the character set lacks them: pairs of
// this high surrogate and a low one from DC00 to DC7F.
constexpr char16_t kTagHighSurrogate = HighSurrogateOf(0xE0000);

// Where the first NUL or tag character's high surrogate is in `text`, from `i`
// on; text.size() where there is none. Eight units at a time where it can, the
// last eight of a longer text included, of which those before `i` are passed.
std::size_t FindNulOrTag(std::u16string_view text, std::size_t i)
{
#if defined(__SSE2__)
    const __m128i nul = _mm_setzero_si128(), tag = _mm_set1_epi16(static_cast<short>(kTagHighSurrogate));
    // Two bits for each of the eight units from `at` that is one.
    auto hitsAt = [&](std::size_t at) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(units, nul), _mm_cmpeq_epi16(units, tag))));
    };
    for (; i + 8 <= text.size(); i += 8) {
        if (const unsigned hits = hitsAt(i); hits != 0) return i + static_cast<unsigned>(std::countr_zero(hits)) / 2;
    }
    if (i < text.size() && text.size() >= 8) {
        const std::size_t last = text.size() - 8;  // below i
        const unsigned hits = hitsAt(last) >> 2 * (i - last);
        return hits != 0 ? i + static_cast<unsigned>(std::countr_zero(hits)) / 2 : text.size();
    }
#endif
    while (i < text.size() && text[i] != u'\0' && text[i] != kTagHighSurrogate) ++i;
    return i;
}

// Whether the unit after a tag character's high surrogate at `i` completes it.
bool IsTagPair(std::u16string_view text, std::size_t i)
{
    return i + 1 < text.size() && static_cast<char32_t>(text[i + 1]) - LowSurrogateOf(0xE0000) < 0x80;
}

void IconvToUtf16(ConverterPair& conv, std::string_view text, std::u16string& out)
{
    out.clear();
    // A byte of a single- or multi-byte character set rarely gives more than two
    // UTF-16 units; the buffer grows where it does.
    Recode(conv.converters.toUtf16,
           text,
           out,
           text.size() * 2,
           std::string_view(reinterpret_cast<const char*>(&kReplacementUnit), sizeof kReplacementUnit),
           SkipByte);
}

// Converts `text` up to its first NUL.
void IconvFromUtf16(ConverterPair& conv, std::u16string_view text, std::string& out)
{
    // Units `from` to `to`, with room for the locale's longest character per
    // unit, and for two bytes where that is one: a single-byte set that takes
    // the converters combines characters, and writes one as a letter and a
    // mark. (A character set that shifts between sets of characters may need
    // more; the buffer grows where it does.)
    const std::size_t longest = std::max<std::size_t>(MB_CUR_MAX, 2);
    auto recode = [&](std::size_t from, std::size_t to) {
        Recode(conv.converters.fromUtf16,
               BytesOf(text.substr(from, to - from)),
               out,
               (to - from) * longest,
               std::string_view(&kDefaultCharacter, 1),
               SkipUtf16Character);
    };
    out.clear();
    // The text between tag characters goes in one piece; a tag character alone,
    // and where it comes out as nothing, the character set lacks it: '?'. One
    // walk finds them and the NUL.
    std::size_t start = 0, i = FindNulOrTag(text, 0);
    for (; i < text.size() && text[i] != u'\0'; i = FindNulOrTag(text, i + 1)) {
        if (!IsTagPair(text, i)) continue;
        recode(start, i);
        const std::size_t before = out.size();
        recode(i, i + 2);
        if (out.size() == before) out += kDefaultCharacter;
        start = ++i + 1;
    }
    recode(start, i);
}

}  // namespace

int AnsiToUtf16(std::string_view text, std::u16string& out)
{
    text = UpToNul(text);
    const char* const codeset = nl_langinfo(CODESET);
    switch (Classify(codeset)) {
    case Charset::Utf8:
        out.resize(text.size());
        out.resize(Utf8ToUtf16(text, out.data()));
        return 0;
    case Charset::Latin1:
        out.resize(text.size());
        out.resize(Latin1ToUtf16(text, out.data()));
        return 0;
    case Charset::Other:
        break;
    }
    const int error = ConvertInCharset(
        codeset,
        [&](const SingleByteTable& table) {
            out.resize(text.size());
            out.resize(internal::SingleByteToUtf16(text, table.toUtf16, out.data()));
        },
        [&](ConverterPair& conv) { IconvToUtf16(conv, text, out); });
    if (error != 0) out.clear();
    return error;
}

int Utf16ToAnsi(std::u16string_view text, std::string& out)
{
    const char* const codeset = nl_langinfo(CODESET);
    switch (Classify(codeset)) {
    case Charset::Utf8:
        text = UpToNul(text);
        out.resize(text.size() * 3);
        out.resize(internal::Utf16ToUtf8(text, kDefaultCharacter, out.data()));
        return 0;
    case Charset::Latin1:
        out.resize(text.size());
        out.resize(Utf16ToLatin1(text, out.data()));
        return 0;
    case Charset::Other:
        break;
    }
    const int error = ConvertInCharset(
        codeset,
        [&](const SingleByteTable& table) {
            out.resize(text.size());
            out.resize(internal::Utf16ToSingleByte(text, table.fromUtf16, out.data()));
        },
        [&](ConverterPair& conv) { IconvFromUtf16(conv, text, out); });
    if (error != 0) out.clear();
    return error;
}

}  // namespace Platform::CodePage
