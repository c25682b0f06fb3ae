/*
 * Finds out which cell formats show dates, and writes a date's serial number as text. While
 * styles.xml is read, Start notes by id whether a custom number format is a date, then appends one
 * flag per cell format. The styles must therefore be read before a worksheet asks IsDate about a
 * cell; a numeric cell whose flag is set has its value turned into text by SerialDateText.
 */
#include "sheets/xlsx_dates.h"

#include <cmath>
#include <cstdio>

#include "platform/number_text.h"
#include "sheets/sheet_limits.h"

namespace sheets {
namespace {

// The number formats every workbook has without listing them that show dates or times.
bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// Year, month and day of the day `days` after 1970-01-01 in the proleptic Gregorian calendar.
void CivilDate(long long days, long long& year, unsigned& month, unsigned& day)
{
    // Counting from 0000-03-01 puts the leap day last in a year, so one formula fits the month
    // lengths. For 2026-05-05, days is 20578: shifted 740046, era 5, dayOfEra 9561, yearOfEra 26,
    // dayOfYear 65, shiftedMonth 2.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February end the shifted year, so they fall in the next calendar year.
    year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2);
}

std::string FormatLimitRefusal(std::string_view what)
{
    return "the workbook's styles hold more than " + std::to_string(CellFormatLimit) + " " + std::string(what);
}

}  // namespace

void XlsxDateStyles::Start(std::string_view element, const XmlAttributes& attributes)
{
    if (element == "numFmt") {
        if (customFormats_.size() == CellFormatLimit)
            Refuse(FormatLimitRefusal("number formats"));
        else
            customFormats_[std::string(attributes.Find("numFmtId").value_or(""))] =
                IsDateFormatCode(attributes.Find("formatCode").value_or(""));
    } else if (element == "cellXfs") {
        // Other parts of styles.xml hold xf elements too; counting those would shift the indexes
        // cells use, where s="2" is the third xf in here.
        inCellFormats_ = true;
    } else if (element == "xf" && inCellFormats_) {
        const std::string_view id = attributes.Find("numFmtId").value_or("0");
        // The workbook's own format wins over a built-in one of the same id, and must have been
        // read by now.
        const auto custom = customFormats_.find(id);
        const bool date = custom != customFormats_.end() ? custom->second
                                                         : IsBuiltInDateFormat(platform::ParseInt(id).value_or(0));
        if (dateStyles_.size() == CellFormatLimit)
            Refuse(FormatLimitRefusal("cell formats"));
        else
            dateStyles_.push_back(date);
    }
}

void XlsxDateStyles::End(std::string_view element)
{
    if (element == "cellXfs")
        inCellFormats_ = false;
}

bool IsDateFormatCode(std::string_view code)
{
    // In [Red]0.0" days" the d of Red and the letters of days are passed over, so it shows no
    // date.
    bool quoted = false;
    int bracketDepth = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\\' || c == '_' || c == '*')
            ++i;  // the next character is shown as it is, or spaced or repeated
        else if (c == '[')
            ++bracketDepth;
        else if (c == ']' && bracketDepth > 0)
            --bracketDepth;
        else if (bracketDepth == 0 && std::string_view("dmyhsDMYHS").find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string SerialDateText(std::string_view serial, bool from1904)
{
    const std::optional<double> value = platform::ParseDouble(serial);
    // Days from 1970-01-01 to the epoch; a workbook's dates end with the year 9999.
    const long long epoch = from1904 ? -24107 : -25569;
    if (!value || *value < 0.0 || *value > 2958466.0)
        return std::string(serial);
    // Rounding to whole seconds before splitting off the day lets a time just short of midnight
    // carry into the next date, instead of showing 60 seconds.
    const long long totalSeconds = std::llround(*value * 86400.0);
    long long year = 0;
    unsigned month = 0, day = 0;
    CivilDate(totalSeconds / 86400 + epoch, year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", year, month, day);
    const long long seconds = totalSeconds % 86400;
    if (seconds == 0)
        return text;
    char time[16];
    std::snprintf(time, sizeof time, "T%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string(text) + time;
}

}  // namespace sheets
