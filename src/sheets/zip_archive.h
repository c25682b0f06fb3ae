#pragma once

// Zip archives in memory, through libzip: the container of .xlsx and .ods workbooks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet_limits.h"
#include "sheets/zip_signature.h"

struct zip;

namespace sheets {

// A member of an archive unpacked, or why it was not.
struct UnpackedMember {
    std::string bytes;
    // Empty once unpacked; otherwise what follows the member's name in a message: "is missing",
    // "cannot be unpacked: …", "unpacks to more than 64 MiB, …".
    std::string refusal;
    bool missing = false;  // the archive has no such member

    bool Unpacked() const { return refusal.empty(); }
};

// Reads the members of an archive held in memory; the bytes must outlive the reader.
class ZipArchiveReader {
public:
    explicit ZipArchiveReader(std::string_view bytes);
    ~ZipArchiveReader();
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

    // Why the bytes are no archive, or one that claims more than MemberCountLimit members; empty when
    // they are one.
    const std::string& Error() const { return error_; }

    // Whether the archive has a member `name`.
    bool Has(const std::string& name) const;

    // The member `name` unpacked, of at most `sizeLimit` bytes. It is unpacked piece by piece and given
    // up at the first byte beyond the cap, whatever size the archive claims for it.
    UnpackedMember Unpack(const std::string& name, std::size_t sizeLimit = MemberSizeLimit) const;

private:
    zip* archive_ = nullptr;
    std::string error_;
};

struct ZipMember {
    std::string name;
    std::string bytes;
    bool stored = false;  // kept uncompressed, as an OpenDocument file's "mimetype" must be
};

// An archive of `members` in their order; nothing when libzip cannot make it.
std::optional<std::string> ZipArchiveBytes(const std::vector<ZipMember>& members);

}  // namespace sheets
