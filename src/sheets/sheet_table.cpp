/*
 * Turns a batch file's bytes into a SheetTable of text cells. ReadSheetTable tells a workbook from
 * CSV by the zip signature, checks the size limit for that kind, and passes the bytes to the given
 * workbook reader or to ReadCsvTable. The decimalComma flag set on a cell there is what NumberText
 * later goes by.
 */
#include "sheets/sheet_table.h"

#include <algorithm>
#include <cstddef>

#include "engine/outside_file.h"
#include "platform/number_text.h"
#include "sheets/csv_records.h"
#include "sheets/csv_text.h"
#include "sheets/zip_signature.h"

namespace sheets {

std::variant<SheetTable, std::string> ReadCsvTable(std::string_view bytes)
{
    const std::string text = CsvTextAsUtf8(bytes);
    const char separator = CsvSeparator(text);
    auto read = ReadCsvRecords(text, separator);
    if (auto* refusal = std::get_if<std::string>(&read))
        return std::move(*refusal);
    SheetTable sheet{"line", {}};
    for (CsvRecord& record : std::get<std::vector<CsvRecord>>(read)) {
        // A record's error stays with its row, so one unreadable record does not refuse the whole
        // table.
        SheetRow row{record.line, {}, std::move(record.error)};
        // In a comma file an unquoted 1,5 has already been split into two fields, so only a quoted
        // field can hold a decimal comma.
        for (std::size_t i = 0; i < record.fields.size(); ++i)
            row.cells.push_back({std::move(record.fields[i]), separator != ',' || record.quoted[i]});
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

namespace {

std::variant<SheetTable, std::string> WorkbookSheet(std::string_view bytes, const WorkbookReader& readWorkbook)
{
    auto read = readWorkbook(bytes);
    if (auto* error = std::get_if<std::string>(&read))
        return std::move(*error);
    SheetTable sheet{"row", {}};
    for (WorkbookRow& source : std::get<std::vector<WorkbookRow>>(read)) {
        SheetRow row{source.number, {}, {}};
        for (std::string& text : source.cells)
            row.cells.push_back({std::move(text), false});
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

}  // namespace

std::string NumberText(const SheetCell& cell)
{
    const std::string& text = cell.text;
    // With the flag set, 1,5 goes on to become 1.5, while 1,234,5 (two commas) and 1.234,5 (a full
    // stop as well) come back unchanged.
    if (!cell.decimalComma || std::count(text.begin(), text.end(), ',') != 1 || text.find('.') != std::string::npos)
        return text;
    std::string withPoint = text;
    withPoint[text.find(',')] = '.';
    return platform::ParseDouble(withPoint) ? withPoint : text;
}

std::variant<SheetTable, std::string> ReadSheetTable(std::string_view bytes, const WorkbookReader& readWorkbook)
{
    const bool workbook = IsZipArchive(bytes);
    const std::size_t sizeLimit = workbook ? engine::WorkbookSizeLimit : engine::TextTableSizeLimit;
    // The size is checked before any text is converted or any workbook opened.
    if (bytes.size() > sizeLimit) {
        return std::string(workbook ? "a workbook" : "a CSV table") + " larger than " + engine::SizeInWords(sizeLimit) +
               ", more than any class list";
    }
    return workbook ? WorkbookSheet(bytes, readWorkbook) : ReadCsvTable(bytes);
}

}  // namespace sheets
