#include <algorithm>
#include <cstddef>
#include <optional>

#include "sheets/sheet_rows.h"
#include "sheets/workbook_formats.h"
#include "sheets/xlsx_dates.h"
#include "sheets/xml_events.h"
#include "platform/number_text.h"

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
        if (element == "si")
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

// The column of a cell reference such as "AB12", counted from 0; nothing when it has no letters.
std::optional<std::size_t> ColumnOf(std::string_view reference)
{
    std::size_t column = 0;
    std::size_t letters = 0;
    for (; letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z'; ++letters) {
        if (letters == 3)
            return std::nullopt;  // beyond the 16384 columns a sheet has
        column = column * 26 + static_cast<std::size_t>(reference[letters] - 'A' + 1);
    }
    if (letters == 0)
        return std::nullopt;
    return column - 1;
}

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
            const auto number = attributes.Find("r");
            const std::optional<int> given = number ? platform::ParseInt(*number) : std::nullopt;
            row_ = given ? *given : row_ + 1;
            rows.BeginRow(row_);
            column_ = 0;
        } else if (element == "c") {
            const auto reference = attributes.Find("r");
            const std::optional<std::size_t> column = reference ? ColumnOf(*reference) : std::nullopt;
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
            rows.Cell(column_, CellText());
            ++column_;
        } else if (element == "row") {
            rows.EndRow();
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
    std::string CellText() const
    {
        if (type_ == "n" && styles_.IsDate(style_))
            return SerialDateText(value_, datesFrom1904_);
        if (type_ != "s")
            return value_;
        const std::optional<int> index = platform::ParseInt(value_);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= shared_.size())
            return "";
        return shared_[static_cast<std::size_t>(*index)];
    }

    const std::vector<std::string>& shared_;
    const XlsxDateStyles& styles_;
    bool datesFrom1904_;
    int row_ = 0;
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
    const std::optional<std::string> xml = archive.Member(name);
    if (!xml)
        return required ? std::optional<std::string>(name + " is missing") : std::nullopt;
    if (std::optional<std::string> error = ReadXml(*xml, events))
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
