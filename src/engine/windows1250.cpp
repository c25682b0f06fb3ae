/*
 * Converts text both ways between UTF-8 and Windows-1250 through one 128-entry table, read by
 * index when decoding and searched by value when encoding. Both public functions alternate between
 * copying a whole run of ASCII bytes, found by AsciiRunEnd, and converting the single character
 * that stopped the run. No state outlives a call, and bad input does not stop a conversion.
 */
#include "engine/windows1250.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Unicode code points of the bytes 0x80 … 0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Inverts kUpperHalf by linear search, so the index found is the byte less 0x80: U+0104 stands at
// index 0x25 and yields 0xA5.
char EncodeCodePoint(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Where the run of ASCII bytes from `i` ends, eight bytes at a time: most of a report is ASCII, the same
// bytes in both encodings.
std::size_t AsciiRunEnd(std::string_view text, std::size_t i)
{
    // One AND tests eight bytes at once, in either byte order, since a byte is ASCII exactly when
    // its top bit is clear. The memcpy makes the read legal at any alignment.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    for (std::uint64_t eight = 0; i + sizeof eight <= text.size(); i += sizeof eight) {
        std::memcpy(&eight, text.data() + i, sizeof eight);
        if (eight & HighBits)
            break;
    }
    // Finds the exact end inside a block that failed the test, or walks the last bytes when fewer
    // than eight remain.
    while (i < text.size() && static_cast<std::uint8_t>(text[i]) < 0x80)
        ++i;
    return i;
}

// Three bytes are enough because the values passed in come from the char16_t table. U+0104 becomes
// 0xC4 0x84.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Utf8ToWindows1250(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t run = i;
        i = AsciiRunEnd(utf8, i);
        out.append(utf8.substr(run, i - run));
        if (i == utf8.size())
            break;

        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        int length = 0;
        char32_t c = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        }
        // The length stays 0 for a byte that cannot start a sequence; the bound keeps the loop
        // below from reading past the end of a truncated one.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Skips one byte only, so the next is tried as a new start: a truncated 0xE2 0x82 at the
        // end gives two question marks.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += EncodeCodePoint(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Windows1250ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t run = i;
        i = AsciiRunEnd(bytes, i);
        out.append(bytes.substr(run, i - run));
        if (i == bytes.size())
            break;
        // AsciiRunEnd stopped here before the end, so the byte is at least 0x80 and the index lies
        // in 0 to 127.
        AppendUtf8(out, kUpperHalf[static_cast<std::uint8_t>(bytes[i]) - 0x80u]);
        ++i;
    }
    return out;
}

}  // namespace engine
