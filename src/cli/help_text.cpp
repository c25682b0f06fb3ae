#include "cli/help_text.h"

#include "cli/exercise_table.h"
#include "engine/format.h"

namespace cli {
namespace {

constexpr const char* Usage = R"(Usage: trasol-cli TASK NAME=VALUE... [variant=V] [--csv] [--save FILE] [--chart FILE] [--states-chart FILE]
       trasol-cli line FILE [--csv] [--save FILE] [--chart FILE] [--phasings]
       trasol-cli --batch FILE
       trasol-cli --batch-template TASK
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
  --save FILE          write the report as the results dialog's "Zapisz" does (Windows-1250, CR LF)
  --chart FILE         draw the exercise's chart with all curves: FILE.png or FILE.svg as the chart
                       dialog shows it (490 x 350 pixels), FILE.pdf as "Drukuj" prints it (A4)
  --states-chart FILE  exercise 6: the operating-states chart of the chosen variant, likewise
  --phasings           line: compare every order of the phases A, B, C on each circuit's positions
                       (up to four circuits, 6^4 orders), ranked by the largest |E| in the report,
                       with the best and the worst order's |E| on the chart
  --batch FILE         run every row of the CSV file FILE ("-": standard input) as its own command; the
                       header names the columns: task, the inputs below, variant, and the files each
                       row writes: save, chart, states-chart (as the options above) and csv (the
                       profiles as --csv prints them). Empty cells give nothing; rows of different
                       exercises may share a file. A bad row is reported with its line number and
                       the others go on; one line sums up at the end.
  --batch-template TASK
                       print the header of a batch for exercise TASK and one example row
  -h, --help           show this text

trasol-cli line FILE computes an own line from its line file (TOML, see trasol-line(5)): the same
report, with the largest |Ey| and |E| and where |E| exceeds each limit at its end, and a chart of |Ey|
and |E| with the limits; --csv prints x, |Ex|, |Ey| and |E|. A refused file is reported with its line
and column, and nothing is computed.

Exit status: 0 done, 1 an output file could not be written, 2 a wrong command line or, with --batch,
a file that cannot be used or any row that failed, or a line file that is refused.
)";

constexpr const char* Example = R"(
Example (the answer key of exercise 1, variant 2, and its chart):
  trasol-cli 1 xA=5 yA=20 xB=3 yB=14 xC=8 yC=14 xg=2 yg=26 U=220 r=0.01 rg=0.01 s=0.5 variant=2 \
      --save key.txt --chart key.png
The answer keys of a class, one row per student:
  trasol-cli --batch-template 1 > class.csv    # then add a row per student
  trasol-cli --batch class.csv
)";

std::string Row(std::string_view name, std::string_view unit, std::string_view meaning)
{
    const std::string bracketed = unit.empty() ? "" : std::string("[").append(unit).append("]");
    return engine::Format("  %-7.*s %-5s %.*s\n", static_cast<int>(name.size()), name.data(), bracketed.c_str(),
                          static_cast<int>(meaning.size()), meaning.data());
}

}  // namespace

std::string HelpText()
{
    std::string text = Usage;
    for (const Exercise& exercise : Exercises()) {
        text += engine::Format("\nExercise %d: %.*s\n", exercise.number, static_cast<int>(exercise.description.size()),
                               exercise.description.data());
        for (const InputName& input : exercise.inputs)
            text += Row(input.name, input.unit, input.meaning);
        if (exercise.variantCount > 0)
            text += Row("variant", "", "phase arrangement, " + VariantChoice(exercise) + "; 1 when not given");
    }
    return text + Example;
}

}  // namespace cli
