#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/number_text.h"
#include "sheets/cell_reference.h"
#include "sheets/sheet_limits.h"
#include "sheets/sheet_rows.h"
#include "sheets/workbook_formats.h"
#include "sheets/xlsx_dates.h"
#include "sheets/xml_events.h"
#include "sheets/zip_archive.h"

namespace sheets {
namespace {

// workbook.xml: the relationship of the first sheet it lists, and the epoch of its dates.
class FirstSheet : public XmlEvents {
public:
    std::optional<std::string> relationship;
    bool datesFrom1904 = false;

    void Start(std::string_view element, const XmlAttributes& attributes) override
    {
        if (element == "sheet" && !relationship)
            relationship = attributes.Find("id");
        if (element == "workbookPr")
            datesFrom1904 = attributes.Find("date1904") == "1" || attributes.Find("date1904") == "true";
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

// workbook.xml.rels: where the relationship `id` leads.
class RelationshipTarget : public XmlEvents {
public:
    explicit RelationshipTarget(std::string id) : id_(std::move(id)) {}

    std::optional<std::string> target;

    void Start(std::string_view element, const XmlAttributes& attributes) override
    {
        if (element == "Relationship" && attributes.Find("Id") == id_)
            target = attributes.Find("Target");
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}

private:
    std::string id_;
};

// The text of a string item (<si>, <is>): its <t> pieces, less the phonetic guides (<rPh>) of East Asian
// text.
class StringText {
public:
    void Start(std::string_view element)
    {
        phonetic_ += element == "rPh";
        reading_ = element == "t" && phonetic_ == 0;
    }
    void End(std::string_view element)
    {
        phonetic_ -= element == "rPh" && phonetic_ > 0;
        reading_ = false;
    }
    void Text(std::string_view text, std::string& into) const
    {
        if (reading_)
            into.append(text);
    }

private:
    int phonetic_ = 0;
    bool reading_ = false;
};

// sharedStrings.xml: the texts that cells of type "s" point to by their index.
class SharedStrings : public XmlEvents {
public:
    std::vector<std::string> strings;

    void Start(std::string_view element, const XmlAttributes&) override
    {
        if (element == "si" && strings.size() == SheetCellLimit)
            Refuse("the workbook holds more than " + std::to_string(SheetCellLimit) + " shared strings");
        else if (element == "si")
            strings.emplace_back();
        text_.Start(element);
    }
    void End(std::string_view element) override { text_.End(element); }
    void Text(std::string_view text) override
    {
        if (!strings.empty())
            text_.Text(text, strings.back());
    }

private:
    StringText text_;
};

// A worksheet: its rows (<row r="…">) and cells (<c r="…" s="…" t="…">), a cell's value in <v> or, for an
// inline string, in <is>.
class Worksheet : public XmlEvents {
public:
    Worksheet(const std::vector<std::string>& shared, const XlsxDateStyles& styles, bool datesFrom1904)
        : shared_(shared), styles_(styles), datesFrom1904_(datesFrom1904)
    {
    }

    SheetRows rows;

    void Start(std::string_view element, const XmlAttributes& attributes) override
    {
        if (element == "row") {
            BeginRow(attributes.Find("r"));
        } else if (element == "c") {
            const auto reference = attributes.Find("r");
            const std::optional<std::size_t> column = reference ? ColumnOfReference(*reference) : std::nullopt;
            column_ = column.value_or(column_);
            type_ = attributes.Find("t").value_or("n");
            const auto style = attributes.Find("s");
            style_ = static_cast<std::size_t>(std::max(0, style ? platform::ParseInt(*style).value_or(0) : 0));
            value_.clear();
        } else if (element == "v") {
            inValue_ = true;
        } else if (element == "is") {
            inInline_ = true;
        }
        if (inInline_)
            inlineText_.Start(element);
    }

    void End(std::string_view element) override
    {
        if (inInline_)
            inlineText_.End(element);
        if (element == "v") {
            inValue_ = false;
        } else if (element == "is") {
            inInline_ = false;
        } else if (element == "c") {
            Refuse(ReadCell());
            ++column_;
        } else if (element == "row") {
            Refuse(rows.EndRow());
        }
    }

    void Text(std::string_view text) override
    {
        if (inValue_)
            value_.append(text);
        else if (inInline_)
            inlineText_.Text(text, value_);
    }

private:
    // A row begins, numbered `given` or, without a number, the one after the last.
    void BeginRow(std::optional<std::string_view> given)
    {
        const std::optional<std::size_t> number = given ? WholeNumber(*given) : row_ + 1;
        if (!number) {
            Refuse("a row is numbered by no whole number" + (row_ == 0 ? "" : " after row " + std::to_string(row_)));
        } else if (*number < 1 || *number > SheetRowLimit) {
            Refuse("row " + std::to_string(*number) + " is not one of the " + std::to_string(SheetRowLimit) +
                   " rows of a sheet");
        } else {
            row_ = *number;
            rows.BeginRow(row_);
            column_ = 0;
        }
    }

    // The cell ends: its text into the rows, or why it cannot be read.
    std::optional<std::string> ReadCell()
    {
        if (type_ == "n" && styles_.IsDate(style_))
            return rows.Cell(column_, SerialDateText(value_, datesFrom1904_));
        if (type_ != "s")
            return rows.Cell(column_, std::move(value_));
        const std::string cell = "cell " + CellName(column_, row_);
        const std::optional<std::size_t> index = WholeNumber(value_);
        if (!index)
            return cell + " refers to a shared string by no index";
        if (*index >= shared_.size()) {
            return cell + " refers to shared string " + std::to_string(*index) +
                   ", which the workbook does not hold (it holds " + std::to_string(shared_.size()) + ")";
        }
        return rows.Cell(column_, shared_[*index]);
    }

    const std::vector<std::string>& shared_;
    const XlsxDateStyles& styles_;
    bool datesFrom1904_;
    std::size_t row_ = 0;  // within the sheet's rows
    std::size_t column_ = 0;
    std::string type_;
    std::size_t style_ = 0;
    std::string value_;
    bool inValue_ = false;
    bool inInline_ = false;
    StringText inlineText_;
};

// Reads the member `name` through `events`; why it cannot be, or nothing. A member that may be left out
// is read when it is there.
std::optional<std::string> ReadMember(const ZipArchiveReader& archive, const std::string& name, XmlEvents& events,
                                      bool required = true)
{
    const UnpackedMember member = archive.Unpack(name);
    if (member.missing && !required)
        return std::nullopt;
    if (!member.Unpacked())
        return name + " " + member.refusal;
    if (std::optional<std::string> error = ReadXml(member.bytes, events))
        return name + ": " + *error;
    return std::nullopt;
}

// The member a relationship's target names, relative to the workbook's folder unless it starts with "/".
std::string MemberOf(std::string_view target)
{
    if (target.starts_with('/'))
        return std::string(target.substr(1));
    return "xl/" + std::string(target);
}

}  // namespace

SheetOrError ReadXlsxSheet(const ZipArchiveReader& archive)
{
    FirstSheet first;
    if (auto error = ReadMember(archive, "xl/workbook.xml", first))
        return *error;
    if (!first.relationship)
        return std::string("the workbook lists no sheet");
    RelationshipTarget target(*first.relationship);
    if (auto error = ReadMember(archive, "xl/_rels/workbook.xml.rels", target))
        return *error;
    if (!target.target)
        return "the workbook's first sheet (" + *first.relationship + ") leads nowhere";
    SharedStrings shared;
    if (auto error = ReadMember(archive, "xl/sharedStrings.xml", shared, false))
        return *error;
    XlsxDateStyles styles;
    if (auto error = ReadMember(archive, "xl/styles.xml", styles, false))
        return *error;
    Worksheet sheet(shared.strings, styles, first.datesFrom1904);
    if (auto error = ReadMember(archive, MemberOf(*target.target), sheet))
        return *error;
    return sheet.rows.Finish();
}

}  // namespace sheets
