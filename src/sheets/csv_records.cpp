/*
 * Splits CSV text into records in one forward pass and guesses the separator from the first line
 * with content. ReadCsvRecords() asks a RecordReader for records until the text is used up, drops
 * the empty ones and keeps count of the fields. The reader's position and line number move on
 * together, so each record knows the line it starts on. A malformed record carries its own error
 * and reading resumes after it, while too many fields in total refuse the whole text.
 */
#include "sheets/csv_records.h"

#include <algorithm>
#include <cstddef>

#include "sheets/sheet_limits.h"

namespace sheets {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Reads one record at a time from where the last one ended.
class RecordReader {
public:
    RecordReader(std::string_view text, char separator) : text_(text), separator_(separator)
    {
        if (text_.starts_with(ByteOrderMark))
            at_ = ByteOrderMark.size();
    }

    bool AtEnd() const { return at_ == text_.size(); }

    CsvRecord Next()
    {
        CsvRecord record;
        record.line = line_;
        do {
            // Reached with a full record only after another separator was taken, so exactly
            // SheetColumnLimit fields still pass and one more is refused.
            if (record.fields.size() == SheetColumnLimit) {
                record.error =
                    "more than " + std::to_string(SheetColumnLimit) + " fields, more columns than a sheet has";
                break;
            }
            std::string field;
            const bool quoted = Peek() == '"';
            if (!quoted)
                Unquoted(field);
            else if (!Quoted(field))
                record.error = "a quoted field is not closed";
            if (record.error.empty() && field.find('\0') != std::string::npos)
                record.error = "a field holds a NUL character";
            record.fields.push_back(std::move(field));
            record.quoted.push_back(quoted);
        } while (record.error.empty() && Take(separator_));
        // An unquoted field stops only at a separator, a line end or the end of the text, so only
        // a quoted field can leave text here, as in "a"b.
        if (record.error.empty() && !EndOfLine())
            record.error = "text after the closing quote of field " + std::to_string(record.fields.size());
        // Goes to the next line end without regard to quotes, so the next record starts on a fresh
        // line. After an unclosed quote the text is already used up.
        if (!record.error.empty())
            SkipLine();
        return record;
    }

private:
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool Take(char c)
    {
        if (at_ == text_.size() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    // Takes the line end (or the end of the text) that ends a record.
    bool EndOfLine()
    {
        if (AtEnd())
            return true;
        if (!text_.substr(at_).starts_with("\r\n") && Peek() != '\n')
            return false;
        at_ += Peek() == '\r' ? 2 : 1;
        ++line_;
        return true;
    }

    void SkipLine()
    {
        while (!AtEnd() && !EndOfLine())
            ++at_;
    }

    // Up to the next separator or line end.
    void Unquoted(std::string& field)
    {
        const char ends[] = {separator_, '\n'};
        const std::size_t end = std::min(text_.find_first_of(std::string_view(ends, 2), at_), text_.size());
        std::size_t fieldEnd = end;
        // The CR of a CR LF is left for EndOfLine() to take; a CR elsewhere stays in the field.
        // Testing end > at_ keeps an empty field from reaching back before its start.
        if (end < text_.size() && text_[end] == '\n' && end > at_ && text_[end - 1] == '\r')
            --fieldEnd;
        field.assign(text_.substr(at_, fieldEnd - at_));
        at_ = fieldEnd;
    }

    // From the opening quote to the closing one; a pair of quotes inside stands for one. False when the
    // text ends first.
    bool Quoted(std::string& field)
    {
        ++at_;
        for (;;) {
            const std::size_t quote = text_.find('"', at_);
            if (quote == std::string_view::npos) {
                at_ = text_.size();
                return false;
            }
            const std::string_view part = text_.substr(at_, quote - at_);
            line_ += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
            field += part;
            at_ = quote + 1;
            // For "a""b" the second quote is followed by a third, so one quote is added and
            // reading goes on; the last has none after it and closes the field, giving a"b.
            if (!Take('"'))
                return true;
            field += '"';
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
};

bool AllEmpty(const CsvRecord& record)
{
    // A record with an error is never taken for empty, so its reason reaches the caller.
    return record.error.empty() && std::all_of(record.fields.begin(), record.fields.end(),
                                               [](const std::string& field) { return field.empty(); });
}

}  // namespace

char CsvSeparator(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    bool lineHoldsAnything = false;
    for (const char c : text) {
        // A doubled quote flips this twice and changes nothing in the end.
        if (c == '"')
            quoted = !quoted;
        if (c == '\n' && !quoted) {
            if (lineHoldsAnything)
                break;
            continue;
        }
        // A CR alone does not count as content, so a blank line ending in CR LF is passed over.
        lineHoldsAnything |= c != '\r';
        if (quoted)
            continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // With a;b,c;d the semicolon wins by 2 to 1, while a;b,c is a tie and falls to the comma.
    // Between semicolon and tab a tie goes to the semicolon.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

std::variant<std::vector<CsvRecord>, std::string> ReadCsvRecords(std::string_view text, char separator)
{
    std::vector<CsvRecord> records;
    std::size_t fields = 0;
    RecordReader reader(text, separator);
    while (!reader.AtEnd()) {
        CsvRecord record = reader.Next();
        if (AllEmpty(record))
            continue;
        // Records with errors count towards the limit as well; empty ones were skipped above.
        fields += record.fields.size();
        if (fields > SheetCellLimit) {
            return "line " + std::to_string(record.line) + ": the table holds more than " +
                   std::to_string(SheetCellLimit) + " fields, more than any class list";
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace sheets
