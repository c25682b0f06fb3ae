// The CSV reader of class lists against what it promises:
//
//   Any bytes read as UTF-8 text (from Windows-1250 when they are not UTF-8), and from that text records
//   that start on lines one after another, each with a field and its quoting for every field, at most
//   a sheet's columns of them, and no NUL in a record read whole; or the text is refused as a whole, once
//   its fields outnumber a class list's cells. Every record read whole, written back with each field
//   quoted, reads again as the same fields. A cell's number text differs from its text only by a decimal
//   comma made a full stop, and then reads as a number.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_support.h"
#include "platform/number_text.h"
#include "sheets/csv_records.h"
#include "sheets/csv_text.h"
#include "sheets/sheet_limits.h"
#include "sheets/sheet_table.h"

namespace {

using fuzzing::Require;

// The fields as a spreadsheet quotes them, each in double quotes with its quotes written twice.
std::string QuotedRecord(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += separator;
        line += '"';
        for (const char c : field)
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + "\n";
}

void CheckRecords(const std::string& text, char separator)
{
    auto read = sheets::ReadCsvRecords(text, separator);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        Require(refusal->starts_with("line "), "a refused text does not name its line");
        return;
    }
    const auto& records = std::get<std::vector<sheets::CsvRecord>>(read);
    std::size_t fields = 0;
    int lastLine = 0;
    std::string rewritten;
    std::vector<std::vector<std::string>> whole;
    for (const sheets::CsvRecord& record : records) {
        Require(record.line > lastLine, "a record does not start on a line after the last one's");
        lastLine = record.line;
        Require(!record.fields.empty() && record.fields.size() == record.quoted.size(),
                "a record's fields and their quoting differ in number");
        Require(record.fields.size() <= sheets::SheetColumnLimit,
                "a record holds more fields than a sheet has columns");
        fields += record.fields.size();
        if (!record.error.empty())
            continue;
        for (const std::string& field : record.fields)
            Require(field.find('\0') == std::string::npos, "a record read whole holds a NUL character");
        rewritten += QuotedRecord(record.fields, separator);
        whole.push_back(record.fields);
    }
    Require(fields <= sheets::SheetCellLimit, "the records hold more fields than a class list's cells");
    auto again = sheets::ReadCsvRecords(rewritten, separator);
    Require(std::holds_alternative<std::vector<sheets::CsvRecord>>(again), "the records written back are refused");
    std::vector<std::vector<std::string>> reread;
    for (const sheets::CsvRecord& record : std::get<std::vector<sheets::CsvRecord>>(again)) {
        Require(record.error.empty(), "a record written back is not read whole");
        reread.push_back(record.fields);
    }
    // A record of nothing but empty fields is skipped, quoted or not.
    std::erase_if(whole, [](const std::vector<std::string>& record) {
        return std::all_of(record.begin(), record.end(), [](const std::string& field) { return field.empty(); });
    });
    Require(reread == whole, "the records written back read as other fields");
}

void CheckNumberTexts(std::string_view bytes)
{
    auto read = sheets::ReadSheetTable(bytes, sheets::ReadFirstSheet);
    if (!std::holds_alternative<sheets::SheetTable>(read))
        return;
    for (const sheets::SheetRow& row : std::get<sheets::SheetTable>(read).rows) {
        for (const sheets::SheetCell& cell : row.cells) {
            const std::string number = sheets::NumberText(cell);
            if (number == cell.text)
                continue;
            Require(cell.decimalComma && number.size() == cell.text.size() &&
                        number.find(',') == std::string::npos && platform::ParseDouble(number).has_value(),
                    "a number text is more than its decimal comma made a full stop");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = sheets::CsvTextAsUtf8(bytes);
    Require(sheets::IsUtf8(text), "the text of a CSV file is not UTF-8");
    const char separator = sheets::CsvSeparator(text);
    Require(separator == ',' || separator == ';' || separator == '\t', "the separator is none of the three");
    CheckRecords(text, separator);
    CheckNumberTexts(bytes);
    return 0;
}
