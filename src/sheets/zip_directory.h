#pragma once

// What a zip archive's end of central directory claims, read before libzip reads the directory it
// describes: libzip takes room for every member the directory claims before a member is looked up.

#include <cstdint>
#include <string_view>

namespace sheets {

// The most members any end-of-central-directory record near the archive's end claims, the 64-bit one
// it may point to included; 0 when there is none. A record is looked for wherever its signature stands
// in the last 64 KiB and 22 bytes, the space a record and its comment can take, as libzip looks for it.
std::uint64_t ClaimedMemberCount(std::string_view bytes);

}  // namespace sheets
