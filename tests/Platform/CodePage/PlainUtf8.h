// A plain UTF-8 decoder to hold the converters' fast paths against, written from
// the Unicode standard's table of well-formed byte sequences: a sequence is
// well-formed when its lead byte has a row and each byte after it lies in that
// row's range. A sequence that is not becomes one U+FFFD for its maximal
// ill-formed subpart: the lead byte and the bytes after it that still lie in
// the row's ranges, or the one byte when it starts no row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace PlainUtf8 {

struct Range {
    unsigned char lo, hi;
};
struct Row {
    Range lead;
    int length;
    Range next[3];
};

// The well-formed byte sequences.
inline constexpr Row kRows[] = {
    {{0x00, 0x7F}, 1, {}},
    {{0xC2, 0xDF}, 2, {{0x80, 0xBF}}},
    {{0xE0, 0xE0}, 3, {{0xA0, 0xBF}, {0x80, 0xBF}}},
    {{0xE1, 0xEC}, 3, {{0x80, 0xBF}, {0x80, 0xBF}}},
    {{0xED, 0xED}, 3, {{0x80, 0x9F}, {0x80, 0xBF}}},
    {{0xEE, 0xEF}, 3, {{0x80, 0xBF}, {0x80, 0xBF}}},
    {{0xF0, 0xF0}, 4, {{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {{0xF1, 0xF3}, 4, {{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {{0xF4, 0xF4}, 4, {{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}},
};

struct Decoded {
    std::wstring text;
    bool replaced = false;
};

// Decodes `bytes`, to its end or, with `stopAtNul`, to its first NUL.
inline Decoded Decode(std::string_view bytes, bool stopAtNul)
{
    Decoded out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (stopAtNul && lead == 0) break;
        const Row* row = nullptr;
        for (const Row& r : kRows)
            if (lead >= r.lead.lo && lead <= r.lead.hi) row = &r;
        if (!row) {
            out.text += L'\uFFFD';
            out.replaced = true;
            ++i;
            continue;
        }
        // Value bits of the lead byte: all seven of a single byte, else those
        // below the length's marker.
        char32_t value = row->length == 1 ? lead : lead & (0x7Fu >> row->length);
        int taken = 1;
        while (taken < row->length && i + taken < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + taken]);
            const Range& range = row->next[taken - 1];
            if (next < range.lo || next > range.hi) break;
            value = (value << 6) | (next & 0x3Fu);
            ++taken;
        }
        if (taken == row->length) {
            out.text += static_cast<wchar_t>(value);
        } else {
            out.text += L'\uFFFD';
            out.replaced = true;
        }
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

}  // namespace PlainUtf8
