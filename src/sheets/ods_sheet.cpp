#include <algorithm>
#include <cstddef>
#include <optional>

#include "sheets/cell_reference.h"
#include "sheets/sheet_limits.h"
#include "sheets/sheet_rows.h"
#include "sheets/workbook_formats.h"
#include "sheets/xml_events.h"

namespace sheets {
namespace {

// A count such as number-columns-repeated, 1 when it is not given or not a count. A repeat past `limit`
// (the sheet's last row or column, the text a sheet may hold) goes one beyond it and no further, where
// anything it repeats is refused.
std::size_t Repeats(const XmlAttributes& attributes, std::string_view name, std::size_t limit)
{
    const std::optional<std::size_t> count = WholeNumber(attributes.Find(name).value_or(""));
    return count && *count > 0 ? std::min(*count, limit + 1) : 1;
}

// The value a cell stores beside the text it shows: a number, a date, a truth value. Nothing for a text
// cell or an empty one, whose text is its paragraphs.
std::optional<std::string_view> StoredValue(const XmlAttributes& attributes)
{
    const std::string_view type = attributes.Find("value-type").value_or("");
    if (type == "float" || type == "percentage" || type == "currency")
        return attributes.Find("value");
    if (type == "date")
        return attributes.Find("date-value");
    if (type == "time")
        return attributes.Find("time-value");
    if (type == "boolean")
        return attributes.Find("boolean-value");
    return std::nullopt;
}

// content.xml: the rows (<table:table-row>) and cells (<table:table-cell>, <table:covered-table-cell>) of
// the first table; a cell's text is its paragraphs (<text:p>) one per line, with their spaces (<text:s>),
// tabs and line breaks, and without the comments (<office:annotation>) pinned to it.
class ContentTable : public XmlEvents {
public:
    SheetRows rows;

    void Start(std::string_view element, const XmlAttributes& attributes) override
    {
        if (done_)
            return;
        if (element == "table") {
            ++tableDepth_;
            return;
        }
        if (tableDepth_ != 1)
            return;  // before the first table, or in a table inside a cell
        if (element == "table-row") {
            rowRepeats_ = Repeats(attributes, "number-rows-repeated", SheetRowLimit);
            rows.BeginRow(row_);
            column_ = 0;
        } else if (element == "table-cell" || element == "covered-table-cell") {
            cellRepeats_ = Repeats(attributes, "number-columns-repeated", SheetColumnLimit);
            const std::optional<std::string_view> stored = StoredValue(attributes);
            text_ = stored.value_or("");
            readingParagraphs_ = !stored;
            paragraphs_ = 0;
        } else if (element == "annotation") {
            ++annotationDepth_;
        } else if (readingParagraphs_ && annotationDepth_ == 0) {
            Inline(element, attributes);
        }
    }

    void End(std::string_view element) override
    {
        if (done_)
            return;
        if (element == "table") {
            done_ = --tableDepth_ == 0;
            return;
        }
        if (tableDepth_ != 1)
            return;
        if (element == "annotation") {
            --annotationDepth_;
        } else if (element == "table-cell" || element == "covered-table-cell") {
            // An empty cell, however often repeated, only moves the column on.
            for (std::size_t i = 0; !text_.empty() && i < cellRepeats_ && Refusal().empty(); ++i)
                Refuse(rows.Cell(column_ + i, text_));
            column_ += cellRepeats_;
            readingParagraphs_ = false;
        } else if (element == "table-row") {
            Refuse(rows.EndRow(rowRepeats_));
            row_ += rowRepeats_;
        }
    }

    void Text(std::string_view text) override
    {
        if (!done_ && readingParagraphs_ && annotationDepth_ == 0 && paragraphs_ > 0 && Room(text.size()))
            text_.append(text);
    }

private:
    // An element inside a text cell's paragraphs.
    void Inline(std::string_view element, const XmlAttributes& attributes)
    {
        if (element == "p") {
            if (paragraphs_++ > 0)
                text_ += '\n';
        } else if (element == "s") {
            const std::size_t spaces = Repeats(attributes, "c", SheetTextLimit);
            if (Room(spaces))
                text_.append(spaces, ' ');
        } else if (element == "tab") {
            text_ += '\t';
        } else if (element == "line-break") {
            text_ += '\n';
        }
    }

    // Whether the cell's text has room for `size` bytes more within what a sheet's cells may hold; when it
    // has not, they are refused.
    bool Room(std::size_t size)
    {
        if (text_.size() + size <= SheetTextLimit)
            return true;
        Refuse(TextLimitRefusal());
        return false;
    }

    int tableDepth_ = 0;
    bool done_ = false;  // the first table has ended
    std::size_t row_ = 1;  // at most the rows of the file times SheetRowLimit, far from overflowing
    std::size_t rowRepeats_ = 1;
    std::size_t column_ = 0;
    std::size_t cellRepeats_ = 1;
    std::string text_;
    bool readingParagraphs_ = false;
    int paragraphs_ = 0;
    int annotationDepth_ = 0;
};

}  // namespace

SheetOrError ReadOdsSheet(const ZipArchiveReader& archive)
{
    const UnpackedMember content = archive.Unpack("content.xml");
    if (!content.Unpacked())
        return "content.xml " + content.refusal;
    ContentTable table;
    if (std::optional<std::string> error = ReadXml(content.bytes, table))
        return "content.xml: " + *error;
    return table.rows.Finish();
}

}  // namespace sheets
