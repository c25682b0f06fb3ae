#pragma once

// Zip archives in memory, through libzip: the container of .xlsx and .ods workbooks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace sheets {

// Whether `bytes` begin as a zip archive does (its first local file header).
bool IsZipArchive(std::string_view bytes);

// Reads the members of an archive held in memory; the bytes must outlive the reader.
class ZipArchiveReader {
public:
    explicit ZipArchiveReader(std::string_view bytes);
    ~ZipArchiveReader();
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

    // Why the bytes are no archive; empty when they are one.
    const std::string& Error() const { return error_; }

    // The unpacked bytes of the member `name`; nothing when there is no such member or it cannot be
    // unpacked.
    std::optional<std::string> Member(const std::string& name) const;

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
