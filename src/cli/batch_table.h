#pragma once

// A batch file as a table: a header line that names the columns, then one row per command. The columns are
// "task", "line", the inputs of the exercises as --help names them, "variant", and the files a row wants
// (cli/output_kinds.h). A row whose task is "line" runs an own line from the line file its "line" cell
// names, as trasol-cli line does. Rows of different exercises may share a file; a row leaves the cells of
// columns its exercise does not use empty. A header cell is matched trimmed and without regard to case; a
// column with an empty header or a name the batch does not know (a student's name, a note) is ignored.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/exercise_table.h"
#include "cli/output_kinds.h"
#include "sheets/sheet_table.h"
#include "sheets/workbook_writer.h"

namespace cli {

struct BatchColumn {
    std::string name;  // as the batch knows it ("xA" for a header cell " XA"); an ignored one's as written
    ColumnKind kind = ColumnKind::Assignment;  // an input or the variant: NAME=VALUE
    const OutputKind* output = nullptr;        // the file a file column names
};

// The columns the header names in its order, or why it cannot serve: a column named twice, no "task"
// column.
std::variant<std::vector<BatchColumn>, ArgumentError> ReadBatchHeader(const std::vector<std::string>& names);

// The notice that names the ignored columns that have a name, once; nothing when there are none.
std::optional<std::string> IgnoredColumnsNotice(const std::vector<BatchColumn>& columns);

// A row as the command the single trasol-cli would run, checked as it checks its words and with its
// messages; an empty cell gives nothing, and a number cell may hold a decimal comma where the file allows
// one. A row must have as many fields as the header. A line row's command holds the line file as its cell
// names it.
std::variant<Command, ArgumentError> ReadBatchRow(const std::vector<BatchColumn>& columns,
                                                  const std::vector<sheets::SheetCell>& cells);

// For --batch-template: the header of a batch of `exercise` and one row of its worked layout, variant 1,
// with the files student01.txt and student01.png (and student01-states.png for exercise 6's operating
// states) and no profiles. The names and files are text, the task, the inputs and the variant numbers.
sheets::WorkbookRows BatchTemplateRows(const Exercise& exercise);

// For --batch-template line: the header of a batch of own lines and one row naming the line file
// student01.trasol, with the files student01.txt and student01.png and no profiles.
sheets::WorkbookRows LineBatchTemplateRows();

// A template's rows as CSV with LF line ends.
std::string BatchTemplateText(const sheets::WorkbookRows& rows);

}  // namespace cli
