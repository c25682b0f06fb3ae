#include "ui/line_editor_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>
#include <variant>

#include "engine/format.h"
#include "line/calculation_range.h"
#include "line/control_characters.h"
#include "line/cross_section_drawing.h"
#include "line/cross_section_wires.h"
#include "line/line_file.h"
#include "line/line_limits.h"
#include "line/measurements.h"
#include "platform/data_exchange.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "sheets/measurements_table.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/examples_folder.h"
#include "ui/line_file_refusal.h"
#include "ui/metre_grid.h"
#include "ui/save_outcome.h"
#include "ui/save_question.h"
#include "ui/worked_example_line.h"

namespace {

using namespace templates::line_editor;
using line::WirePick;
using platform::Arrow;

// What a wire moves by for a press of an arrow key in the drawing, and with Shift.
constexpr double ArrowStep = 0.1;
constexpr double ShiftArrowStep = 1.0;
// A dragged wire moves by whole tenths of a metre; a moved wire lands on the millimetre.
constexpr double DragStepsPerMetre = 10.0;
// How long the line must stay unchanged before its clearances and corona marks are found and its map is
// made in full, ms: longer than the pause between two moves of a drag or two keys held down, short enough
// to seem to follow.
constexpr int PauseBeforeFullAnswers = 150;

using Slot = LineEditorDialog::Slot;

// The editor's two tables: the controls of their rows, and the words their rows are named and counted in.
struct Table {
    LineCell::Part part;
    int slots;
    int columns;
    int (*cell)(int slot, int column);
    int (*label)(int slot);
    std::string_view rowName;  // before a row's number
    int rowsShownText;
    std::string_view rowsNoun;  // "tory 3–8 z 8"
};

constexpr std::array<Table, 2> Tables = {{
    {LineCell::Part::Circuit, CircuitSlots, CircuitColumnCount, CircuitCell, CircuitLabel, "Tor ",
     CircuitRowsShownText, "tory"},
    {LineCell::Part::EarthWire, EarthWireSlots, EarthWireColumnCount, EarthWireCell, EarthWireLabel, "",
     EarthWireRowsShownText, "przewody"},
}};

const Table& TableOf(LineCell::Part part)
{
    return part == LineCell::Part::Circuit ? Tables[0] : Tables[1];
}

// Every field of the editor with the slot it stands in: the line's three, then each table's by row.
std::vector<Slot> AllSlots()
{
    std::vector<Slot> slots = {{TitleField, LineCell::Part::Line, 0, line_cells::Title},
                               {HeightField, LineCell::Part::Line, 0, line_cells::Height},
                               {StepField, LineCell::Part::Line, 0, line_cells::Step}};
    for (int row = 0; row < CircuitSlots; ++row)
        for (int column = 0; column < CircuitColumnCount; ++column)
            slots.push_back({CircuitCell(row, column), LineCell::Part::Circuit, row, column});
    for (int row = 0; row < EarthWireSlots; ++row)
        for (int column = 0; column < EarthWireColumnCount; ++column)
            slots.push_back({EarthWireCell(row, column), LineCell::Part::EarthWire, row, column});
    return slots;
}

const std::vector<Slot>& Slots()
{
    static const std::vector<Slot> slots = AllSlots();
    return slots;
}

// What `problems` say against field `cell`, one after the other; nothing if it has none.
std::string ReasonsAt(const std::vector<LineDraft::Problem>& problems, const LineCell& cell)
{
    std::string reasons;
    for (const LineDraft::Problem& problem : problems) {
        if (std::find(problem.cells.begin(), problem.cells.end(), cell) != problem.cells.end())
            reasons.append(reasons.empty() ? "" : "; ").append(problem.text);
    }
    return reasons;
}

bool HoldsWire(const line::Line& line, const WirePick& wire)
{
    const std::size_t count = wire.kind == WirePick::Kind::Phase ? line.circuits.size() : line.earthWires.size();
    return wire.index >= 0 && static_cast<std::size_t>(wire.index) < count;
}

constexpr std::string_view LineFileExtension = ".trasol";
// The characters that some system's file names cannot hold, and a title may.
constexpr std::string_view NotInFileNames = "/\\:*?\"<>|";

// A file name made from a line's title: the characters a file name cannot hold become dashes, and
// spaces and dots at its ends go; a title without anything else gives "linia".
std::filesystem::path FileNamed(const std::string& title)
{
    std::string name;
    for (const char c : title) {
        const bool allowed = static_cast<unsigned char>(c) >= ' ' && NotInFileNames.find(c) == std::string_view::npos;
        name += allowed ? c : '-';
    }
    const std::size_t first = name.find_first_not_of(" .");
    const std::size_t last = name.find_last_not_of(" .");
    const std::string stem = first == std::string::npos ? "linia" : name.substr(first, last - first + 1);
    return stem + std::string(LineFileExtension);
}

// The largest |E| and, with currents, the largest |B|, and where they lie: what the editor shows under
// its tables whichever chart it shows.
std::string Summary(const line::LineCase& given)
{
    std::string text = engine::Format("Największe |E| = %g kV/m przy x = %g m", given.largestE.value, given.largestE.x);
    if (given.magnetic)
        text += engine::Format(", największe |B| = %g µT przy x = %g m", given.magnetic->largestB.value,
                               given.magnetic->largestB.x);
    return text + ".";
}

// How far the measured points of `reading` lie from the computation, in words; nothing without them.
std::string MeasuredWords(const std::vector<line::ComparedPoint>& points, line::Reading reading, const char* name)
{
    const line::DifferenceSummary summary = line::SummarizeDifferences(points, reading);
    if (summary.count == 0)
        return "";
    return engine::Format(" Pomiary %s w %i %s: największa różnica %.2f%% przy x = %g m, średnia %.2f%%.", name,
                          summary.count, summary.count == 1 ? "punkcie" : "punktach", summary.largest,
                          summary.largestAt, summary.mean);
}

// What a screen reader hears of the chart: the largest |Ey|, |E| and, with currents, |B| and where they
// lie, for each limit of either field where it is exceeded, and how far measured points lie from the
// computation.
std::string ChartDescription(const line::Line& line, const line::LineResults& results)
{
    const line::LineCase& given = results.given;
    std::string text = engine::Format("Największe |Ey| = %g kV/m przy x = %g m, największe |E| = %g kV/m przy x = %g m.",
                                      given.largestEy.value, given.largestEy.x, given.largestE.value, given.largestE.x);
    for (const double limit : line.limits)
        text += engine::Format(" Granica %g kV/m ", limit) +
                line::LimitVerdict(given.E, given.profile.x, limit, line::LimitWords::Sentence);
    text += MeasuredWords(results.measured, line::Reading::E, "|E|");
    if (!given.magnetic)
        return text;
    const line::MagneticCase& magnetic = *given.magnetic;
    text += engine::Format(" Największe |B| = %g µT przy x = %g m.", magnetic.largestB.value, magnetic.largestB.x);
    for (const double limit : line.magneticLimits)
        text += engine::Format(" Granica %g µT ", limit) +
                line::LimitVerdict(magnetic.profile.B, magnetic.profile.x, limit, line::LimitWords::Sentence);
    return text + MeasuredWords(results.measured, line::Reading::B, "|B|");
}

}  // namespace

LineEditorDialog::LineEditorDialog()
    : Dialog(templates::LineEditor), draft_(WorkedExampleLine()), saved_(draft_.Typed()),
      sessionEnd_([this] { return ScreenWindow() && HasUnsavedChanges(); }, [this] { return MayGiveUpLine(); })
{
    for (const Slot& slot : Slots()) {
        OnChange(slot.id, [this, &slot] {
            if (const std::optional<LineCell> cell = CellOf(slot))
                FieldEdited(*cell, slot.id);
        });
        OnArrow(slot.id, [this, &slot](Arrow arrow, bool) {
            if (const std::optional<LineCell> cell = CellOf(slot))
                ArrowInTable(*cell, arrow);
        });
    }
    drawing_ = &OnPaint(DrawingFrame, [this](platform::Device& device, int width, int height) {
        const line::CrossSectionScale scale = drag_ ? drag_->scale : DrawingScale(width, height);
        line::DrawCrossSection(device, draft_.Valid(), scale, selected_, map_.Layers(scale, ShowsMagneticChart()));
    });
    OnArrow(DrawingFrame, [this](Arrow arrow, bool shift) { ArrowInDrawing(arrow, shift); });
    OnPointer(DrawingFrame, [this](const platform::DialogWindow::Pointer& pointer) { PointerInDrawing(pointer); });
    ShowHandWhere(DrawingFrame, [this](int x, int y) { return line::WireAt(draft_.Valid(), DrawingScale(), x, y).has_value(); });
    chart_.Attach(&OnPaint(ChartFrame, [this](platform::Device& device, int width, int height) {
        chart_.Paint(device, width, height);
    }));
    OnCommand(AddCircuitButton, [this] {
        ChangeRows([this] { return draft_.AddCircuit(); });
        ScrollTable(LineCell::Part::Circuit, RowCount(LineCell::Part::Circuit));
    });
    OnCommand(RemoveCircuitButton, [this] {
        const int row = RowToRemove(LineCell::Part::Circuit);
        ChangeRows([this, row] { return draft_.RemoveCircuit(row); });
    });
    OnCommand(AddEarthWireButton, [this] {
        ChangeRows([this] { return draft_.AddEarthWire(); });
        ScrollTable(LineCell::Part::EarthWire, RowCount(LineCell::Part::EarthWire));
    });
    OnCommand(RemoveEarthWireButton, [this] {
        const int row = RowToRemove(LineCell::Part::EarthWire);
        ChangeRows([this, row] { return draft_.RemoveEarthWire(row); });
    });
    OnCommand(ResultsButton, [this] { ShowResults(false); });
    OnCommand(CompareButton, [this] { ShowResults(true); });
    OnCommand(OpenButton, [this] { Open(); });
    OnCommand(SaveButton, [this] { Save(); });
    OnCommand(ChartSwitchButton, [this] { SwitchChart(); });
    OnCommand(MapCheckBox, [this] { SwitchMap(); });
    OnCommand(MeasurementsButton, [this] { OpenMeasurements(); });
    OnFileDrop([this](const std::filesystem::path& file) {
        if (MayGiveUpLine())
            OpenFile(file);
    });
    OnHistoryKey([this](platform::DialogWindow::HistoryKey key) { StepThroughHistory(key); });
    Compute();
}

bool LineEditorDialog::OpenFile(const std::filesystem::path& file)
{
    line::LineFileResult read = line::ReadLineFile(file, line::Language::Polish);
    if (const auto* reasons = std::get_if<std::vector<std::string>>(&read)) {
        platform::MessageBox(LineFileRefusal(*reasons));
        return false;
    }
    history_.Record(draft_, std::nullopt);
    draft_ = LineDraft(std::get<line::Line>(std::move(read)));
    saved_ = draft_.Typed();
    file_ = file;
    const std::optional<std::filesystem::path> measurements = line::MeasurementsPath(file, draft_.Typed());
    measured_ = measurements ? ReadMeasurements(*measurements) : std::vector<engine::MeasuredPoint>{};
    selected_.reset();
    drag_.reset();
    for (const Table& table : Tables)
        RowsOf(table.part).ScrollTo(0, RowCount(table.part));
    if (ScreenWindow())
        ShowTables();
    Refresh(true);
    return true;
}

bool LineEditorDialog::OnInitDialog()
{
    SetIcon(ApplicationIcon);
    UpdateData(false);
    drag_.reset();
    KeepRowsFilled();
    ShowTables();
    Describe();
    map_.FindPausedAnswers();
    ShowClearances();
    drawingText_ = {};
    DescribeDrawing();
    return true;
}

void LineEditorDialog::DoDataExchange(platform::DataExchange& exchange)
{
    exchange.Check(MapCheckBox, mapChecked_);
}

// "Powrót", Esc and the close box end the editor once the line may be given up.
void LineEditorDialog::OnCancel()
{
    if (MayGiveUpLine())
        Dialog::OnCancel();
}

void LineEditorDialog::FieldEdited(const LineCell& cell, int id)
{
    history_.Record(draft_, Gesture{Gesture::Kind::Typing, cell});
    const bool changed = draft_.Type(cell, GetDlgItemText(id));
    if (const std::optional<WirePick> wire = WireOf(cell))
        selected_ = wire;
    Refresh(changed);
}

// Up and Down move to the same column of the row above or below, scrolling the table's rows.
void LineEditorDialog::ArrowInTable(const LineCell& cell, Arrow arrow)
{
    if (cell.part == LineCell::Part::Line || (arrow != Arrow::Up && arrow != Arrow::Down))
        return;
    LineCell target = cell;
    target.row += arrow == Arrow::Up ? -1 : 1;
    const int rows = RowCount(cell.part);
    if (target.row < 0 || target.row >= rows)
        return;
    if (RowsOf(cell.part).Reveal(target.row, rows) && ScreenWindow())
        ShowTables();
    if (const std::optional<int> id = FieldOf(target))
        GotoDlgCtrl(*id);
    if (const std::optional<WirePick> wire = WireOf(target)) {
        selected_ = wire;
        drawing_->Invalidate();
    }
}

// Page Down and Page Up select the next and the previous wire. With no wire selected, the first arrow
// selects the first wire; then each moves the selected one.
void LineEditorDialog::ArrowInDrawing(Arrow arrow, bool shift)
{
    const line::Line& line = draft_.Typed();
    if (arrow == Arrow::PageDown || arrow == Arrow::PageUp) {
        selected_ = line::NextWire(line, selected_, arrow == Arrow::PageDown);
        RevealSelectedWire();
        Refresh(false);
        return;
    }
    if (!selected_ || !HoldsWire(line, *selected_)) {
        if (line.circuits.empty() && line.earthWires.empty())
            return;
        selected_ = line.circuits.empty() ? WirePick{.kind = WirePick::Kind::EarthWire} : WirePick{};
        Refresh(false);
        return;
    }
    const double step = shift ? ShiftArrowStep : ArrowStep;
    line::Position position = line::PositionOf(line, *selected_);
    switch (arrow) {
    case Arrow::Left:
        position.x = OnGrid(position.x - step, MillimetresPerMetre);
        break;
    case Arrow::Right:
        position.x = OnGrid(position.x + step, MillimetresPerMetre);
        break;
    case Arrow::Up:
        position.y = OnGrid(position.y + step, MillimetresPerMetre);
        break;
    case Arrow::Down:
        position.y = OnGrid(position.y - step, MillimetresPerMetre);
        break;
    case Arrow::PageUp:
    case Arrow::PageDown:
        return;  // they select, above
    }
    history_.Record(draft_, std::nullopt);
    const bool changed = draft_.Move(*selected_, position);
    WriteWireFields(*selected_);
    Refresh(changed);
}

// A press on a wire selects it and starts dragging it, on the scale the drawing has then: the wire moves
// as far as the pointer has moved since the press, on a grid of 0.1 m, until the button is released. A
// click alone moves nothing. While the button is down the field is computed over the range of the press,
// so the chart keeps the drawing's columns; a wire dragged beyond the range's end leaves the curve behind
// until the release, when the range follows the line and both rescale together.
void LineEditorDialog::PointerInDrawing(const platform::DialogWindow::Pointer& pointer)
{
    using Action = platform::DialogWindow::Pointer::Action;
    if (pointer.action == Action::Press) {
        const line::CrossSectionScale scale = DrawingScale();
        history_.EndGesture();
        selected_ = line::WireAt(draft_.Valid(), scale, pointer.x, pointer.y);
        if (selected_)
            drag_ = Drag{scale, scale.ToMetres(pointer.x, pointer.y), line::PositionOf(draft_.Typed(), *selected_),
                         line::CalculationStep(draft_.Valid())};
        RevealSelectedWire();
        Refresh(false);
        return;
    }
    if (!drag_ || !selected_)
        return;
    const line::Position at = drag_->scale.ToMetres(pointer.x, pointer.y);
    const double dx = OnGrid(at.x - drag_->pointerAtPress.x, DragStepsPerMetre);
    const double dy = OnGrid(at.y - drag_->pointerAtPress.y, DragStepsPerMetre);
    const line::Position position = {OnGrid(drag_->wireAtPress.x + dx, MillimetresPerMetre),
                                     OnGrid(drag_->wireAtPress.y + dy, MillimetresPerMetre)};
    bool changed = false;
    if (position != line::PositionOf(draft_.Typed(), *selected_)) {
        history_.Record(draft_, Gesture{Gesture::Kind::Drag, {}});
        changed = draft_.Move(*selected_, position);
        WriteWireFields(*selected_);
    }
    if (pointer.action == Action::Release) {
        const bool rangeFollows = line::CalculationStep(draft_.Valid()) != drag_->step;
        drag_.reset();
        changed = changed || rangeFollows;
    }
    Refresh(changed);
}

// A row added or removed, as one step of the history; nothing happens when the line has no row to remove
// or no room for another.
void LineEditorDialog::ChangeRows(const std::function<bool()>& change)
{
    const LineDraft before = draft_;
    const bool changed = change();
    if (draft_.Typed() == before.Typed())
        return;
    history_.Record(before, std::nullopt);
    if (selected_ && !HoldsWire(draft_.Typed(), *selected_))
        selected_.reset();
    KeepRowsFilled();
    ShowTables();
    Refresh(changed);
}

void LineEditorDialog::Open()
{
    if (!MayGiveUpLine())
        return;
    const std::filesystem::path folder = file_.empty() ? ExamplesFolder() : file_.parent_path();
    if (const auto file = platform::AskOpenFileName("Linie", "*.trasol", folder))
        OpenFile(*file);
}

void LineEditorDialog::OpenMeasurements()
{
    const std::filesystem::path folder = file_.empty() ? ExamplesFolder() : file_.parent_path();
    const auto file = platform::AskOpenFileName("Pomiary", "*.csv", folder);
    if (!file)
        return;
    std::vector<engine::MeasuredPoint> points = ReadMeasurements(*file);
    if (points.empty())
        return;
    measured_ = std::move(points);
    history_.Record(draft_, std::nullopt);
    draft_.NameMeasurements(file_.empty() ? file->generic_string() : line::MeasurementsName(*file, file_));
    Refresh(true);  // the points compared with the valid line, whether or not their name changed it
}

std::vector<engine::MeasuredPoint> LineEditorDialog::ReadMeasurements(const std::filesystem::path& file) const
{
    const std::string name = line::EscapeControlCharacters(file.string());
    const std::string ownName = line::EscapeControlCharacters(file.filename().string());
    sheets::MeasurementsResult read = sheets::ReadMeasurementsFile(file, {name, ownName});
    if (const auto* refusal = std::get_if<sheets::MeasurementsRefusal>(&read)) {
        platform::MessageBox(MeasurementsFileRefusal(refusal->polish));
        return {};
    }
    return std::get<std::vector<engine::MeasuredPoint>>(std::move(read));
}

// The line is saved whole, as a report is, and only without a fault, so that it opens again.
bool LineEditorDialog::Save()
{
    if (!draft_.Problems().empty()) {
        platform::MessageBox("Linii z błędami nie można zapisać: popraw zaznaczone pola.");
        return false;
    }
    const std::filesystem::path proposed = ProposedFile();
    const auto file = platform::AskSaveFileName({.name = proposed.filename().string(),
                                                 .extension = std::string(LineFileExtension),
                                                 .kind = "Pliki linii",
                                                 .folder = proposed.parent_path()});
    if (!file)
        return false;
    // The measured points named anew from the folder the line goes into.
    line::Line saving = draft_.Typed();
    if (const auto measurements = line::MeasurementsPath(file_, saving))
        saving.measurements = line::MeasurementsName(*measurements, *file);
    const engine::SaveOutcome outcome = line::WriteLineFile(*file, saving);
    ShowSaveOutcome(outcome);
    if (outcome != engine::SaveOutcome::Saved)
        return false;
    draft_.NameMeasurements(saving.measurements);
    saved_ = draft_.Typed();
    file_ = *file;
    return true;
}

std::filesystem::path LineEditorDialog::ProposedFile() const
{
    if (!file_.empty())
        return file_;
    return FileNamed(draft_.Typed().title);
}

// The line as it was before the last change, or again after the last change undone; the tables, the
// drawing and the chart show it at once.
void LineEditorDialog::StepThroughHistory(platform::DialogWindow::HistoryKey key)
{
    const std::string measurements = draft_.Typed().measurements;
    const bool stepped = key == platform::DialogWindow::HistoryKey::Undo ? history_.Undo(draft_) : history_.Redo(draft_);
    if (!stepped)
        return;
    // The marks follow the file of measured points the line names again.
    if (draft_.Typed().measurements != measurements) {
        const std::optional<std::filesystem::path> named = line::MeasurementsPath(file_, draft_.Typed());
        measured_ = named ? ReadMeasurements(*named) : std::vector<engine::MeasuredPoint>{};
    }
    drag_.reset();
    if (selected_ && !HoldsWire(draft_.Typed(), *selected_))
        selected_.reset();
    KeepRowsFilled();
    ShowTables();
    Refresh(true);
}

bool LineEditorDialog::HasUnsavedChanges() const
{
    return draft_.Typed() != saved_ || !draft_.Problems().empty();
}

bool LineEditorDialog::MayGiveUpLine()
{
    if (!HasUnsavedChanges())
        return true;
    switch (AskToSaveChanges()) {
    case SaveAnswer::Save:
        return Save();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    }
    return false;
}

// The results of the line as typed, which only a line without a fault has; comparing its phasings also
// draws the best and the worst of them on the editor's chart, until the line changes.
void LineEditorDialog::ShowResults(bool comparePhasings)
{
    if (!draft_.Problems().empty()) {
        platform::MessageBox("Linii z błędami nie można obliczyć: popraw zaznaczone pola.");
        return;
    }
    if (comparePhasings && !results_.comparison) {
        std::vector<line::ComparedPoint> measured = std::move(results_.measured);
        results_ = line::ComputeResults(line::LineSolver(draft_.Valid()), true);
        results_.measured = std::move(measured);
        SetUpChart();
    }
    line::LineResults shown = results_;
    if (!comparePhasings) {
        shown.comparison.reset();
        shown.best.reset();
        shown.worst.reset();
        shown.bestForB.reset();
        shown.worstForB.reset();
    }
    resultsDialog_.SetReport(line::ResultsReport(draft_.Valid(), shown));
    resultsDialog_.SetSummary(line::ResultsSummaryText(draft_.Valid(), shown));
    line::SetUpResultsChart(resultsDialog_.Chart(), draft_.Valid(), shown);
    resultsDialog_.DoModal();
}

// The chart switched between |E| and |B|, and the map with it; the button then names the other one.
void LineEditorDialog::SwitchChart()
{
    magneticChartChosen_ = !magneticChartChosen_;
    SetUpChart();
    Describe();
    Refresh(false);
}

// The box has already toggled itself.
void LineEditorDialog::SwitchMap()
{
    UpdateData(true);
    map_.Show(mapChecked_ != 0);
    Refresh(false);
}

// The drawing is repainted after every change, as it shows the selected wire too; the chart only shows the
// valid line, and its set-up repaints it.
void LineEditorDialog::Refresh(bool validLineChanged)
{
    if (validLineChanged) {
        Compute();
        Describe();
    }
    MarkChangedFields();
    if (map_.Shown())
        map_.MakeMap(ShownScale(), ShowsMagneticChart(), LineEditorMap::Detail::Changing);
    DescribeDrawing();
    drawing_->Invalidate();
    AfterQuiet(PauseBeforeFullAnswers, [this] { AnswerInFull(); });
}

// Once the line has stopped changing: its clearances and corona marks, and the map in full.
void LineEditorDialog::AnswerInFull()
{
    map_.FindPausedAnswers();
    if (map_.Shown())
        map_.MakeMap(ShownScale(), ShowsMagneticChart(), LineEditorMap::Detail::Full);
    ShowClearances();
    DescribeDrawing();
    drawing_->Invalidate();
}

void LineEditorDialog::Compute()
{
    const line::LineSolver solver(ComputedLine());
    results_ = line::ComputeResults(solver, false);
    results_.measured = line::CompareMeasurements(solver, results_.given, measured_);
    map_.Solved(solver, results_);
    SetUpChart();
}

bool LineEditorDialog::ShowsMagneticChart() const
{
    return magneticChartChosen_ && results_.given.magnetic;
}

void LineEditorDialog::SetUpChart()
{
    if (ShowsMagneticChart())
        line::SetUpResultsMagneticChart(chart_, ComputedLine(), results_);
    else
        line::SetUpResultsChart(chart_, ComputedLine(), results_);
    chart_.Invalidate();
}

void LineEditorDialog::ShowTables()
{
    ShowRows();
    WriteFields();
    MarkAllFields();
}

// Rows beyond the line's circuits and earth wires are hidden; each table's rows are numbered from the
// first one shown, and beside it stands which rows it shows when not all of them fit.
void LineEditorDialog::ShowRows()
{
    for (const Table& table : Tables) {
        const TableRows& shown = RowsOf(table.part);
        const int rows = RowCount(table.part);
        for (int slot = 0; slot < table.slots; ++slot) {
            const int row = shown.RowIn(slot);
            SetDlgItemText(table.label(slot), std::string(table.rowName).append(std::to_string(row + 1)));
            ShowDlgItem(table.label(slot), row < rows);
            for (int column = 0; column < table.columns; ++column)
                ShowDlgItem(table.cell(slot, column), row < rows);
        }
        SetDlgItemText(table.rowsShownText, shown.Shown(table.rowsNoun, rows));
    }
}

void LineEditorDialog::WriteFields()
{
    for (const Slot& slot : Slots()) {
        if (const std::optional<LineCell> cell = CellOf(slot))
            SetDlgItemText(slot.id, draft_.Text(*cell));
    }
}

void LineEditorDialog::WriteWireFields(const WirePick& wire)
{
    const auto [x, y] = CellsOf(wire);
    for (const LineCell& cell : {x, y}) {
        if (const std::optional<int> id = FieldOf(cell))
            SetDlgItemText(*id, draft_.Text(cell));
    }
}

// Each field marked or not, named by its column and row and described by what is wrong with it; a field
// of a hidden row unmarked and nameless.
void LineEditorDialog::MarkAllFields()
{
    for (const Slot& slot : Slots())
        MarkField(slot.id, CellOf(slot));
    ListProblems();
}

// Of the fields that the problems shown so far or the problems found now mark, those whose reasons differ
// are marked anew; nothing at all while the line's problems stay the same, as on most keys.
void LineEditorDialog::MarkChangedFields()
{
    const std::vector<LineDraft::Problem>& problems = draft_.Problems();
    if (problems == shownProblems_)
        return;
    std::set<LineCell> cells;
    for (const LineDraft::Problem& problem : shownProblems_)
        cells.insert(problem.cells.begin(), problem.cells.end());
    for (const LineDraft::Problem& problem : problems)
        cells.insert(problem.cells.begin(), problem.cells.end());
    for (const LineCell& cell : cells) {
        if (ReasonsAt(problems, cell) == ReasonsAt(shownProblems_, cell))
            continue;
        if (const std::optional<int> id = FieldOf(cell))
            MarkField(*id, cell);
    }
    ListProblems();
}

void LineEditorDialog::MarkField(int id, const std::optional<LineCell>& cell)
{
    const std::string reasons = cell ? ReasonsAt(draft_.Problems(), *cell) : std::string();
    MarkDlgItem(id, !reasons.empty());
    SetDlgItemAccessibleText(id, {.name = cell ? CellName(*cell) : std::string(), .description = reasons});
}

// The reasons beside the tables, each after its field's name, in the clearances' place while there are
// any; they are the problems shown from now on.
void LineEditorDialog::ListProblems()
{
    shownProblems_ = draft_.Problems();
    ShowDlgItem(ClearancesText, shownProblems_.empty());
    ShowDlgItem(ProblemsText, !shownProblems_.empty());
    std::string text;
    for (const LineDraft::Problem& problem : shownProblems_) {
        if (!text.empty())
            text += '\n';
        if (!problem.cells.empty())
            text.append(CellName(problem.cells.front())).append(": ");
        text += problem.text;
    }
    SetDlgItemText(ProblemsText, text);
}

void LineEditorDialog::Describe()
{
    wiresDescribed_ = line::DescribeCrossSection(draft_.Valid());
    SetDlgItemAccessibleText(ChartFrame, {.name = ShowsMagneticChart() ? "Wykres |B|" : "Wykres |Ey| i |E|",
                                          .description = ChartDescription(draft_.Valid(), results_)});
    SetDlgItemText(SummaryText, Summary(results_.given));
    ShowDlgItem(ChartSwitchButton, results_.given.magnetic.has_value());
    SetDlgItemText(ChartSwitchButton, ShowsMagneticChart() ? "Wykres |E|" : "Wykres |B|");
}

void LineEditorDialog::ShowClearances()
{
    SetDlgItemText(ClearancesText, map_.ClearanceText());
}

// The drawing is named with the selected wire, so that a reader says it whenever the selection or the
// wire's place changes, and described by every wire.
void LineEditorDialog::DescribeDrawing()
{
    std::string name = "Przekrój linii";
    if (selected_ && HoldsWire(draft_.Typed(), *selected_))
        name += ": " + line::DescribeWire(draft_.Typed(), *selected_);
    const std::string answers = map_.Words();
    const platform::AccessibleText text = {.name = name,
                                           .description = answers.empty() ? wiresDescribed_
                                                                          : std::string(wiresDescribed_).append(" ").append(answers)};
    if (text == drawingText_)
        return;
    drawingText_ = text;
    SetDlgItemAccessibleText(DrawingFrame, text);
}

// A table's rows show from row `first` on, as far as there are rows to fill them.
void LineEditorDialog::ScrollTable(LineCell::Part part, int first)
{
    if (RowsOf(part).ScrollTo(first, RowCount(part)) && ScreenWindow())
        ShowTables();
}

// After rows were removed: no table's slot stays empty while rows lie beyond it.
void LineEditorDialog::KeepRowsFilled()
{
    for (const Table& table : Tables)
        ScrollTable(table.part, RowsOf(table.part).First());
}

// The table scrolled to the selected wire's row, so that its fields follow it as it moves.
void LineEditorDialog::RevealSelectedWire()
{
    if (!selected_ || !HoldsWire(draft_.Typed(), *selected_))
        return;
    const LineCell::Part part =
        selected_->kind == WirePick::Kind::Phase ? LineCell::Part::Circuit : LineCell::Part::EarthWire;
    if (RowsOf(part).Reveal(selected_->index, RowCount(part)) && ScreenWindow())
        ShowTables();
}

TableRows& LineEditorDialog::RowsOf(LineCell::Part part)
{
    return part == LineCell::Part::Circuit ? circuitRows_ : earthWireRows_;
}

const TableRows& LineEditorDialog::RowsOf(LineCell::Part part) const
{
    return part == LineCell::Part::Circuit ? circuitRows_ : earthWireRows_;
}

int LineEditorDialog::RowCount(LineCell::Part part) const
{
    const line::Line& line = draft_.Typed();
    return static_cast<int>(part == LineCell::Part::Circuit ? line.circuits.size() : line.earthWires.size());
}

std::optional<int> LineEditorDialog::FieldOf(const LineCell& cell) const
{
    if (cell.part == LineCell::Part::Line)
        return cell.column == line_cells::Title ? TitleField : cell.column == line_cells::Height ? HeightField : StepField;
    const std::optional<int> slot = RowsOf(cell.part).SlotOf(cell.row);
    if (!slot)
        return std::nullopt;
    return TableOf(cell.part).cell(*slot, cell.column);
}

// The cell the field in `slot` shows now; none in a hidden row.
std::optional<LineCell> LineEditorDialog::CellOf(const Slot& slot) const
{
    if (slot.part == LineCell::Part::Line)
        return LineCell{LineCell::Part::Line, 0, slot.column};
    const int row = RowsOf(slot.part).RowIn(slot.slotRow);
    if (row < RowCount(slot.part))
        return LineCell{slot.part, row, slot.column};
    return std::nullopt;
}

int LineEditorDialog::RowToRemove(LineCell::Part part) const
{
    const int focused = FocusedId();
    for (const Slot& slot : Slots()) {
        if (slot.id != focused || slot.part != part)
            continue;
        if (const std::optional<LineCell> cell = CellOf(slot))
            return cell->row;
    }
    const WirePick::Kind kind = part == LineCell::Part::Circuit ? WirePick::Kind::Phase : WirePick::Kind::EarthWire;
    if (selected_ && selected_->kind == kind && HoldsWire(draft_.Typed(), *selected_))
        return selected_->index;
    const line::Line& line = draft_.Typed();
    return static_cast<int>(part == LineCell::Part::Circuit ? line.circuits.size() : line.earthWires.size()) - 1;
}

line::CrossSectionScale LineEditorDialog::DrawingScale() const
{
    return DrawingScale(drawing_->ClientWidth(), drawing_->ClientHeight());
}

// The drawing stands above the chart, as wide as it: on the columns the chart has over that width.
line::CrossSectionScale LineEditorDialog::DrawingScale(int width, int height) const
{
    return line::CrossSectionScale(draft_.Valid(), width, height, chart_.ClientLayout(width, height));
}

line::Line LineEditorDialog::ComputedLine() const
{
    line::Line computed = draft_.Valid();
    if (drag_)
        computed.step = drag_->step;
    return computed;
}

line::CrossSectionScale LineEditorDialog::ShownScale() const
{
    return drag_ ? drag_->scale : DrawingScale();
}
