#pragma once

// Dates in an .xlsx workbook. A date is a number there, the days since the workbook's epoch, shown as a
// date by its cell's number format; read as a number it would pass for an input, as when a spreadsheet
// takes "5.5" typed in a Polish locale for the fifth of May. Such a cell is read as its date instead, as
// an .ods workbook stores it ("2026-05-05"), which no input takes for a number.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/xml_events.h"

namespace sheets {

// styles.xml: which cell formats (the s="…" of a cell) show a date or a time. More than CellFormatLimit
// cell formats or number formats are refused.
class XlsxDateStyles : public XmlEvents {
public:
    bool IsDate(std::size_t style) const { return style < dateStyles_.size() && dateStyles_[style]; }

    void Start(std::string_view element, const XmlAttributes& attributes) override;
    void End(std::string_view element) override;
    void Text(std::string_view) override {}

private:
    std::map<std::string, bool, std::less<>> customFormats_;  // number format id: whether it shows a date
    std::vector<bool> dateStyles_;
    bool inCellFormats_ = false;
};

// Whether a number format code shows a date or a time: a day, month, year, hour or second outside quoted
// text, brackets ([Red], [$zł-415]) and escaped characters.
bool IsDateFormatCode(std::string_view code);

// The date and time `serial` days after the epoch (1899-12-30, or 1904-01-01 for `from1904`), as
// "2026-05-05", with "T12:30:00" after it when the serial has a time of day; the number as it is when it
// lies beyond the years a workbook can hold.
std::string SerialDateText(std::string_view serial, bool from1904);

}  // namespace sheets
