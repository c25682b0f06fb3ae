/*
 * Builds an xlsx file in memory whose single worksheet is a run of spaces of the requested size,
 * so a small archive inflates to a large member. libzip writes into a memory buffer: two fixed XML
 * parts lead to the sheet, and a callback produces the sheet's bytes on demand, so they are never
 * held all at once. The members are read only when the archive is closed, so the callback's state
 * must live until then. A failure while building gives an empty string.
 */
#include "inflating_workbook.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace inflating_workbook {
namespace {

// libzip's callback for a member of `left` spaces, given as it reads them.
struct Spaces {
    std::size_t size;
    std::size_t left = 0;
};

zip_int64_t ReadSpaces(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto& spaces = *static_cast<Spaces*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Each opening starts from the full size again, so the source can be read more than once.
        spaces.left = spaces.size;
        return 0;
    case ZIP_SOURCE_READ: {
        // Once nothing is left the count is 0, which tells libzip that the member has ended.
        const std::size_t count = std::min<std::size_t>(length, spaces.left);
        std::memset(data, ' ', count);
        spaces.left -= count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = spaces.size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_SUPPORTS:
        // The -1 ends the variable argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:  // close, free
        return 0;
    }
}

constexpr const char* Workbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Klasa\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
// The Id matches the r:id of the sheet in the workbook part, and the target is relative to the xl
// folder.
constexpr const char* Relationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";

}  // namespace

std::string XlsxOfSpaces(std::size_t size)
{
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, nullptr) : nullptr;
    if (!archive) {
        zip_source_free(target);
        return {};
    }
    // Closing the archive gives up its reference to the target; this extra one keeps the buffer
    // alive to be read back.
    zip_source_keep(target);
    Spaces spaces{size};
    const auto add = [archive](const char* name, zip_source_t* source) {
        // A successful zip_file_add takes over the source; after a failed one it still belongs to
        // the caller and is freed here.
        const zip_int64_t index = source ? zip_file_add(archive, name, source, 0) : -1;
        if (index < 0 && source)
            zip_source_free(source);
        // The quickest compression: the spaces are the same whatever the level.
        return index >= 0 && zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) == 0;
    };
    const auto text = [archive](const char* bytes) { return zip_source_buffer(archive, bytes, std::strlen(bytes), 0); };
    bool made = add("xl/workbook.xml", text(Workbook)) && add("xl/_rels/workbook.xml.rels", text(Relationships)) &&
                add("xl/worksheets/sheet1.xml", zip_source_function(archive, ReadSpaces, &spaces));
    // A failed zip_close leaves the archive open, so both kinds of failure end in zip_discard.
    if (!made || zip_close(archive) != 0) {
        zip_discard(archive);
        made = false;
    }
    std::string bytes;
    if (made && zip_source_open(target) == 0) {
        char buffer[65536];
        for (zip_int64_t count; (count = zip_source_read(target, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(count));
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

}  // namespace inflating_workbook
