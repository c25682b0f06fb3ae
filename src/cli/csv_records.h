#pragma once

// CSV as spreadsheets write it: fields separated by commas, records by LF or CR LF. A field in double
// quotes may hold commas, line ends and quotes (written twice); quotes inside an unquoted field are kept as
// they are. A UTF-8 byte-order mark before the first record is skipped, and so are records whose fields are
// all empty (blank lines, or rows of nothing but commas).

#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CsvRecord {
    int line = 0;  // the line of the text the record starts on, counted from 1
    std::vector<std::string> fields;
    std::string error;  // why the record cannot be read (its fields then are incomplete); empty when it can
};

std::vector<CsvRecord> ReadCsvRecords(std::string_view text);

}  // namespace cli
