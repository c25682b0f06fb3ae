/*
 * Unpacks members of a zip archive held in memory, and builds a new archive in memory, both
 * through libzip. A reader opens the archive once in its constructor and keeps the handle until it
 * is destroyed; Unpack finds a member by name, checks its claimed size, then counts the bytes it
 * really gives. ZipArchiveBytes adds its members, closes the archive to have it written, and reads
 * the result back. Both directions collect their bytes through ReadAll, and failures come back as
 * a message or as no value.
 */
#include "sheets/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <limits>

#include "engine/outside_file.h"
#include "sheets/zip_directory.h"

namespace sheets {
namespace {

enum class ReadEnd { Whole, Failed, BeyondLimit };

// Reads a zip source or member to its end into `bytes`, or until it has given more than `sizeLimit`.
template <class Read>
ReadEnd ReadAll(Read read, std::size_t sizeLimit, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        // One byte past the cap is asked for, to tell a member of exactly the cap from a larger one.
        const std::size_t room = sizeLimit - bytes.size() + 1;
        // The size is at most the cap whenever the loop gets here, so room is at least 1. With a
        // cap of 10, a member of 10 bytes gives 10, then 0, and is whole; one of 11 gives 11 and
        // is beyond the limit.
        const zip_int64_t count = read(buffer, std::min(sizeof buffer, room));
        if (count < 0)
            return ReadEnd::Failed;
        if (count == 0)
            return ReadEnd::Whole;
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > sizeLimit)
            return ReadEnd::BeyondLimit;
    }
}

UnpackedMember Refused(std::string refusal)
{
    // The refusal must not be empty, or Unpacked() would report success. With `missing` false,
    // even an optional member that is present but unreadable is reported.
    return {{}, std::move(refusal), false};
}

UnpackedMember LargerThan(std::size_t sizeLimit)
{
    return Refused("unpacks to more than " + engine::SizeInWords(sizeLimit) +
                   ", more than any part of a workbook holds");
}

}  // namespace

ZipArchiveReader::ZipArchiveReader(std::string_view bytes)
{
    // Checked before libzip opens the archive and builds its own list of the entries.
    if (ClaimedMemberCount(bytes) > MemberCountLimit) {
        error_ = "it lists more than " + std::to_string(MemberCountLimit) + " members, more than any workbook has";
        return;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip neither copies nor frees them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    // An opened archive owns its source; after a failed opening the source is still ours to free.
    if (!archive_) {
        error_ = zip_error_strerror(&error);
        if (source)
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipArchiveReader::~ZipArchiveReader()
{
    if (archive_)
        zip_discard(archive_);
}

bool ZipArchiveReader::Has(const std::string& name) const
{
    return archive_ && zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

UnpackedMember ZipArchiveReader::Unpack(const std::string& name, std::size_t sizeLimit) const
{
    // An archive that did not open also answers "is missing", so Error() has to be looked at
    // first.
    const zip_int64_t index = archive_ ? zip_name_locate(archive_, name.c_str(), 0) : -1;
    if (index < 0)
        return {{}, "is missing", true};
    // The size the archive claims refuses a large member before a byte of it is unpacked; the count
    // while unpacking, one whose claim is false.
    zip_stat_t claimed;
    zip_stat_init(&claimed);
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_stat_index(archive_, at, 0, &claimed) == 0 && (claimed.valid & ZIP_STAT_SIZE) != 0 &&
        claimed.size > sizeLimit)
        return LargerThan(sizeLimit);
    zip_file_t* file = zip_fopen_index(archive_, at, 0);
    if (!file)
        return Refused(std::string("cannot be unpacked: ") + zip_strerror(archive_));
    UnpackedMember member;
    const auto read = [file](char* buffer, std::size_t size) { return zip_fread(file, buffer, size); };
    const ReadEnd end = ReadAll(read, sizeLimit, member.bytes);
    // The message belongs to `file`, so it is taken before the file is closed. Assigning a refusal
    // also drops the bytes unpacked so far.
    if (end == ReadEnd::Failed)
        member = Refused(std::string("cannot be unpacked: ") + zip_file_strerror(file));
    else if (end == ReadEnd::BeyondLimit)
        member = LargerThan(sizeLimit);
    zip_fclose(file);
    return member;
}

std::optional<std::string> ZipArchiveBytes(const std::vector<ZipMember>& members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target)
        return std::nullopt;
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    bool made = archive != nullptr;
    // The archive writes into `target` when it closes; kept, `target` outlives it to be read back.
    if (made)
        zip_source_keep(target);
    for (const ZipMember& member : members) {
        if (!made)
            break;
        // The member's bytes are not copied; they are read when the archive closes, so `members`
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, member.bytes.data(), member.bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive takes over a source only when adding it succeeds.
        if (index < 0 && source)
            zip_source_free(source);
        made = index >= 0 && (!member.stored ||
                              zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0);
    }
    // A failed zip_close leaves the archive open, so it is discarded just as one whose members
    // could not all be added.
    if (archive && (!made || zip_close(archive) != 0)) {
        zip_discard(archive);
        made = false;
    }
    std::optional<std::string> bytes;
    if (made && zip_source_open(target) == 0) {
        std::string written;
        const auto read = [target](char* buffer, std::size_t size) { return zip_source_read(target, buffer, size); };
        // The cap is one below the maximum because ReadAll adds 1 to it: the sum would wrap to 0,
        // and a read of no bytes would look like the end.
        if (ReadAll(read, std::numeric_limits<std::size_t>::max() - 1, written) == ReadEnd::Whole)
            bytes = std::move(written);
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

}  // namespace sheets
