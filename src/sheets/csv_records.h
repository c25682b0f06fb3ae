#pragma once

// CSV as spreadsheets write it: fields separated by commas, semicolons or tabs, records by LF or CR LF. A
// field in double quotes may hold separators, line ends and quotes (written twice); quotes inside an
// unquoted field are kept as they are. A UTF-8 byte-order mark before the first record is skipped, and so
// are records whose fields are all empty (blank lines, or rows of nothing but separators).

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sheets {

struct CsvRecord {
    int line = 0;  // the line of the text the record starts on, counted from 1
    std::vector<std::string> fields;
    std::vector<bool> quoted;  // for each field: whether it stood in double quotes
    std::string error;  // why the record cannot be read (its fields then are incomplete); empty when it can
};

// The separator of the first line that holds anything: of the comma, the semicolon and the tab the one
// it holds most of outside double quotes, the comma when it holds none or as many of another. A spreadsheet
// in a locale whose decimal point is a comma separates with semicolons or tabs, and a header's names hold
// no separator.
char CsvSeparator(std::string_view text);

// The records that hold anything; or why the text is refused as a whole, when its records hold more than
// SheetCellLimit fields together. A record of more than SheetColumnLimit fields is refused on its own.
std::variant<std::vector<CsvRecord>, std::string> ReadCsvRecords(std::string_view text, char separator);

}  // namespace sheets
