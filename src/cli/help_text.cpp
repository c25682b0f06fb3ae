/*
 * Builds the whole help as one string and leaves printing to the caller. Fixed passages are raw
 * literals joined by HelpText, while the rows for file options, batch columns and exercise inputs
 * are generated from OutputKinds and Exercises, the tables that describe them. OptionRow and
 * Wrapped lay the generated option rows out in the same columns that the literals keep by hand, so
 * both must agree on TextColumn.
 */
#include "cli/help_text.h"

#include <algorithm>

#include "cli/exercise_table.h"
#include "cli/output_kinds.h"
#include "engine/format.h"

namespace cli {
namespace {

// Ends without a line end because UsageFileOptions continues this same line with the options that
// name files.
constexpr const char* UsageStart = "Usage: trasol-cli TASK NAME=VALUE... [variant=V] [--csv]";

// The literal opens with a line end, which closes the usage line begun by UsageStart. The options
// of the line command are spelt out here by hand, unlike those of the exercises, so a new line
// option has to be added to this text too.
constexpr const char* Usage = R"(
       trasol-cli line FILE [--csv | --surface | --clearance] [--save FILE] [--chart FILE]
                      [--magnetic-chart FILE] [--map FILE] [--map-csv FILE]
                      [--phasings] [--height H] [--measured FILE]
       trasol-cli --batch FILE
       trasol-cli --batch-template TASK|line [FILE.xlsx|FILE.ods]
       trasol-cli --help

Computes Trasol's exercise TASK (1 to 6) as its dialogs do and prints the report on standard output
(UTF-8). Every input of the exercise below is required, each once, as NAME=VALUE. Values are read as the
dialogs read them: a full stop as the decimal point, an optional exponent (0.01, 1e-2). Lengths are in m,
x measured from the line axis (positive to the right), y the height above ground.

  variant=V            exercises 1 and 5: phase arrangement 1 or 2; exercise 6: 1 to 4; default 1.
                       Another number computes every case but gives no report (--save writes an
                       empty file) and no chart set-up, as the dialogs do.
  --csv                print the field profiles of every computed case instead of the report:
                       x, then |Ex| and |Ey| of each case in kV/m at 1.8 m above ground, 100 rows
)";

// Starts directly with an option row, without a line end first, because the --batch row before it
// already ends with one.
constexpr const char* Closing = R"(  --phasings           line: compare every order of the phases A, B, C on each circuit's positions
                       (up to four circuits, 6^4 orders), ranked by the largest |E| in the report
                       and, when the line carries currents, once more by the largest |B|, with the
                       best and the worst order's |E| on the chart and for |B| on the chart of |B|
  --height H           line: compute the field H m above the ground instead of the file's height
                       (or its span of heights), for this run only
  --clearance          line: print as CSV instead of the report, a row per limit of |E| (E, kV/m) and
                       of |B| (B, microtesla): the distances from the axis on each side beyond which the field
                       stays within the limit (0: within it on the whole side; inf: exceeded at the
                       range's end) and the least lift of every wire that keeps it (inf: not within
                       200 m); the header field,limit,distance_left,distance_right,lift
  --surface            line: print instead of the report the largest surface field of every phase wire
                       and Peek's onset of corona, kV/cm rms, as CSV with the header
                       circuit,phase,wire,x,y,gradient,onset
  --measured FILE      line: compare the points measured in FILE (CSV: x, E in kV/m and/or B in
                       microtesla, optionally y) with the computation, in place of the file the line
                       file's measurements key names: a section at the end of the report, marks on
                       the charts
  --batch-template TASK
                       print the header of a batch for exercise TASK and one example row (TASK line:
                       a batch of own lines, its row naming the line file student01.trasol); with
                       FILE.xlsx or FILE.ods after TASK, write them as that workbook instead
  -h, --help           show this text

trasol-cli line FILE computes an own line from its line file (TOML, see trasol-line(5)): the same
report, with the largest |Ey| and |E| and where |E| exceeds each limit at its end, and a chart of |Ey|
and |E| with the limits; --csv prints x, |Ex|, |Ey| and |E|. When its circuits carry currents, the
report gives the flux density |Bx|, |By| and |B| in microtesla at every point too (each wire a
straight current, the earth wires' induced currents neglected, no return current in the ground), its
largest |B| and where it exceeds each magnetic limit; --csv adds Bx, By and B, and --magnetic-chart
draws |B| with the magnetic limits. A refused file is reported with its line and column, and nothing is
computed.

Exit status: 0 done, 1 an output file could not be written, 2 a wrong command line or, with --batch,
a file that cannot be used or any row that failed, or a line file that is refused.
)";

// The leading line end leaves a blank line after the inputs of the last exercise.
constexpr const char* Example = R"(
Example (the answer key of exercise 1, variant 2, and its chart):
  trasol-cli 1 xA=5 yA=20 xB=3 yB=14 xC=8 yC=14 xg=2 yg=26 U=220 r=0.01 rg=0.01 s=0.5 variant=2 \
      --save key.txt --chart key.png
The answer keys of a class, one row per student:
  trasol-cli --batch-template 1 class.ods      # then add a row per student
  trasol-cli --batch class.ods
  trasol-cli --batch-template line lines.ods   # a line file per student, beside lines.ods
)";

// Applies to the text that Wrapped breaks; the raw literals are broken by hand.
constexpr std::size_t LineWidth = 104;
constexpr std::size_t TextColumn = 23;  // where what an option does starts, after the option

// `text` broken into lines of at most LineWidth at blanks, each after the first indented to TextColumn.
std::string Wrapped(std::string_view text)
{
    const std::string indent(TextColumn, ' ');
    std::string wrapped;
    // The first line counts as already filled up to TextColumn, because the caller has written the
    // option or the indent there. A length equal to the indent therefore means that the line holds
    // no word yet.
    std::size_t lineLength = indent.size();
    for (std::size_t start = 0; start < text.size();) {
        // After the last word find returns npos, which min turns into the end of the text; start
        // then moves one past the end and the loop stops.
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, blank - start);
        // The 1 is the blank before the word. At length 100 a word of 3 letters still fits (100 +
        // 1 + 3 = 104), while one of 4 goes to the next line. The first word of a line is placed
        // whatever its length, so a word wider than the column overruns it instead of breaking
        // lines forever.
        if (lineLength > indent.size() && lineLength + 1 + word.size() > LineWidth) {
            wrapped.append("\n").append(indent);
            lineLength = indent.size();
        } else if (lineLength > indent.size()) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(word);
        lineLength += word.size();
        start = blank + 1;
    }
    return wrapped + "\n";
}

// An option too long for its column stands on a line of its own, what it does below.
std::string OptionRow(std::string_view option, std::string_view does)
{
    // Two blanks before the option and one after it take 3 of the 23 columns, which leaves 20 for
    // the option itself.
    const int width = static_cast<int>(TextColumn) - 3;
    if (option.size() > static_cast<std::size_t>(width))
        return "  " + std::string(option) + "\n" + std::string(TextColumn, ' ') + Wrapped(does);
    // The precision is the view's own length, since a string_view need not end in a null
    // character; the width pads it. "--batch FILE" has 12 characters and gets 8 blanks, so its
    // text starts at column 23.
    return engine::Format("  %-*.*s ", width, static_cast<int>(option.size()), option.data()) + Wrapped(does);
}

// The options naming files, for the exercises' usage line.
std::string UsageFileOptions()
{
    std::string options;
    for (const OutputKind& output : OutputKinds()) {
        // Kinds that only a line can write are left out, as this usage line is that of the
        // exercises; kinds without an option exist only as batch columns.
        if (!output.option.empty() && !output.IsLineOnly())
            options.append(" [").append(output.option).append(" FILE]");
    }
    return options;
}

// The rows of the options naming files, then --batch, whose columns name the same files.
std::string FileOptionRows()
{
    // One pass over the kinds fills three strings: the option rows themselves, and two lists of
    // column names that the --batch row quotes afterwards.
    std::string rows;
    std::string columns;               // "save, chart, states-chart (as the options above)"
    std::string columnsWithoutOption;  // " and csv (the profiles as --csv prints them)"
    for (const OutputKind& output : OutputKinds()) {
        // A kind with an option is explained by its own row, so the batch text just names its
        // column. One without an option has no row, so its help goes in brackets after the column
        // name.
        if (!output.option.empty()) {
            rows += OptionRow(std::string(output.option) + " FILE", output.help);
            columns.append(columns.empty() ? "" : ", ").append(output.column);
        } else {
            columnsWithoutOption.append(" and ").append(output.column).append(" (").append(output.help).append(")");
        }
    }
    // The pieces form one long paragraph that OptionRow wraps, so the breaks between the literals
    // are not those of the output, and each piece needs its own blank at the join.
    return rows + OptionRow("--batch FILE",
                            "run every row of FILE (\"-\": standard input) as its own command: an .xlsx or .ods "
                            "workbook (its first sheet), or CSV separated by commas, semicolons or tabs, in UTF-8 or "
                            "Windows-1250, where a decimal comma is read wherever it cannot be the separator. The "
                            "header names the columns, in any letters: task, the inputs below, variant, and the "
                            "files each row writes: " + columns + " (as the options above)" + columnsWithoutOption +
                                "; other columns are ignored and named. Empty cells give nothing; rows of different "
                                "exercises may share a file; missing folders are made. A row whose task is line runs "
                                "trasol-cli line on the line file its line column names, relative to FILE, with its "
                                "save, chart, magnetic-chart, csv, map and map-csv files. A bad row, or a refused line file "
                                "with its messages, is reported with its line number and the others go on; one line sums up at "
                                "the end.");
}

// One input as name, unit in square brackets and meaning. The name is padded to 7 characters, the
// length of "variant", and the unit to 5, so meanings line up at column 16; a longer name or unit
// is not cut but pushes the rest to the right.
std::string Row(std::string_view name, std::string_view unit, std::string_view meaning)
{
    // An input without a unit gets blanks in that column rather than an empty pair of brackets.
    const std::string bracketed = unit.empty() ? "" : std::string("[").append(unit).append("]");
    return engine::Format("  %-7.*s %-5s %.*s\n", static_cast<int>(name.size()), name.data(), bracketed.c_str(),
                          static_cast<int>(meaning.size()), meaning.data());
}

}  // namespace

std::string HelpText()
{
    // The order matters: each part relies on how the one before it ends, with or without a line
    // end.
    std::string text = UsageStart + UsageFileOptions() + Usage + FileOptionRows() + Closing;
    for (const Exercise& exercise : Exercises()) {
        text += engine::Format("\nExercise %d: %.*s\n", exercise.number, static_cast<int>(exercise.description.size()),
                               exercise.description.data());
        for (const exercises::InputDescription& input : exercise.inputs)
            text += Row(input.name, input.unit, input.meaning);
        // The variant is no entry of the exercise's inputs, so it gets a row of its own, and only
        // where the exercise offers a choice.
        if (exercise.variantCount > 0)
            text += Row("variant", "", "phase arrangement, " + VariantChoice(exercise) + "; 1 when not given");
    }
    return text + Example;
}

}  // namespace cli
