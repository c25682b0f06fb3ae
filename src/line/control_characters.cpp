/*
 * Walks UTF-8 text byte by byte with two shared tests, either stopping at the first control
 * character or rewriting each one as an escape. Full decoding is not needed, because the bytes of
 * multi-byte characters are all 0x80 or above and C2 occurs only as a first byte.
 */
#include "line/control_characters.h"

#include <cstddef>

#include "engine/format.h"

namespace line {
namespace {

bool IsC0OrDelete(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// A C1 character begins at `at`: the two bytes of U+0080 … U+009F.
bool IsC1At(std::string_view text, std::size_t at)
{
    // The length is tested before the second byte is read, so a lone C2 at the end is no match.
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::optional<char32_t> FindControlCharacter(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (IsC0OrDelete(byte))
            return byte;
        // After C2 the second byte equals the code point: C2 85 is U+0085.
        if (IsC1At(text, at))
            return static_cast<unsigned char>(text[at + 1]);
    }
    return std::nullopt;
}

std::string EscapeControlCharacters(std::string_view text)
{
    std::string escaped;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Line ends are taken before the C0 test, which would otherwise write them as \x0A and
        // \x0D.
        if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (IsC0OrDelete(byte)) {
            escaped += engine::Format("\\x%02X", static_cast<unsigned>(byte));
        } else if (IsC1At(text, at)) {
            escaped += engine::Format("\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(text[at + 1])));
            // Steps over the second byte, which would otherwise be copied as a stray byte after
            // the escape.
            ++at;
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

}  // namespace line
