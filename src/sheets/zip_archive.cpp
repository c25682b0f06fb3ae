#include "sheets/zip_archive.h"

#include <zip.h>

namespace sheets {
namespace {

// Reads a zip source or member to its end.
template <class Read>
std::optional<std::string> ReadAll(Read read)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t count = read(buffer, sizeof buffer);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

bool IsZipArchive(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4));
}

ZipArchiveReader::ZipArchiveReader(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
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

std::optional<std::string> ZipArchiveReader::Member(const std::string& name) const
{
    if (!archive_)
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
    if (!file)
        return std::nullopt;
    std::optional<std::string> bytes =
        ReadAll([file](char* buffer, std::size_t size) { return zip_fread(file, buffer, size); });
    zip_fclose(file);
    return bytes;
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
        zip_source_t* source = zip_source_buffer(archive, member.bytes.data(), member.bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 && source)
            zip_source_free(source);
        made = index >= 0 && (!member.stored ||
                              zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0);
    }
    if (archive && (!made || zip_close(archive) != 0)) {
        zip_discard(archive);
        made = false;
    }
    std::optional<std::string> bytes;
    if (made && zip_source_open(target) == 0) {
        bytes = ReadAll([target](char* buffer, std::size_t size) { return zip_source_read(target, buffer, size); });
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

}  // namespace sheets
