#include "sheets/zip_directory.h"

#include <algorithm>
#include <cstddef>

namespace sheets {
namespace {

// The layout of the records, as the zip format (APPNOTE) gives it.
constexpr std::string_view EndSignature("PK\x05\x06", 4);
constexpr std::size_t EndSize = 22;
constexpr std::size_t EndMemberCountAt = 10;           // 2 bytes: the members in all
constexpr std::size_t LargestComment = 0xFFFF;
constexpr std::string_view LocatorSignature("PK\x06\x07", 4);  // of the 64-bit record, just before the end
constexpr std::size_t LocatorSize = 20;
constexpr std::size_t LocatorRecordAt = 8;              // 8 bytes: where the 64-bit record begins
constexpr std::string_view End64Signature("PK\x06\x06", 4);
constexpr std::size_t End64MemberCountAt = 32;          // 8 bytes
constexpr std::size_t End64Size = 56;

// The little-endian number of `size` bytes at `at`; the caller has checked that they are there.
std::uint64_t Number(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint64_t number = 0;
    for (std::size_t i = size; i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

// The members the 64-bit record that a locator just before `end` points to claims; 0 when there is none.
std::uint64_t Claimed64(std::string_view bytes, std::size_t end)
{
    if (end < LocatorSize || bytes.substr(end - LocatorSize, LocatorSignature.size()) != LocatorSignature)
        return 0;
    const std::uint64_t record = Number(bytes, end - LocatorSize + LocatorRecordAt, 8);
    if (bytes.size() < End64Size || record > bytes.size() - End64Size ||
        bytes.substr(record, End64Signature.size()) != End64Signature)
        return 0;
    return Number(bytes, record + End64MemberCountAt, 8);
}

}  // namespace

std::uint64_t ClaimedMemberCount(std::string_view bytes)
{
    if (bytes.size() < EndSize)
        return 0;
    std::uint64_t most = 0;
    const std::size_t first = bytes.size() - std::min(bytes.size(), EndSize + LargestComment);
    for (std::size_t at = bytes.size() - EndSize + 1; at-- > first;) {
        if (bytes.substr(at, EndSignature.size()) != EndSignature)
            continue;
        most = std::max({most, Number(bytes, at + EndMemberCountAt, 2), Claimed64(bytes, at)});
    }
    return most;
}

}  // namespace sheets
