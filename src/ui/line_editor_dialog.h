#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "chart/wykres.h"
#include "engine/measured_point.h"
#include "engine/measured_point.h"
#include "line/cross_section_scale.h"
#include "line/line.h"
#include "line/line_results.h"
#include "line/wire_pick.h"
#include "platform/dialog.h"
#include "templates/dialog_templates.h"
#include "platform/session_end.h"
#include "ui/line_draft.h"
#include "ui/line_editor_map.h"
#include "ui/line_results_dialogs.h"
#include "ui/table_rows.h"
#include "ui/undo_history.h"

// The own line's editor: the line's fields in two tables, its cross-section, and the chart of its field beneath
// it on the same columns, so that a wire stands above its field; the chart follows every change: of |E|, or of
// |B| for a line with currents at the press of a button, the largest of both named under the tables. A field
// that cannot be read, or a value that makes the line impossible to compute, is marked with the reason beside
// the tables, and the drawing and the chart then keep the last line without a fault. A wire is dragged in the
// drawing, or moved with the arrow keys there (0.1 m a press, 1 m with Shift), Page Down and Page Up selecting
// the next and the previous wire; the table follows, and a screen reader hears the selected wire and where it
// hangs. "Mapa pola" shows the field map in the drawing, the wires still dragged on it; wires near corona onset
// are ringed, and each limit's clearances stand under the tables. Every change can be undone (Ctrl+Z) and
// redone (Ctrl+Y, Ctrl+Shift+Z), and a line with changes not saved is given up ("Otwórz…", a dropped file,
// "Powrót", Esc, the close box, the desktop session's end) only after the user was asked whether to save it.
// Points measured under the line ("Pomiary…", or the file the line file names) stand on the chart as marks
// while the line changes. The line lives as long as the editor object.
class LineEditorDialog : public platform::Dialog {
public:
    LineEditorDialog();

    // Reads a line file into the editor; a file that is refused leaves the line as it was, after a message
    // that gives every reason. Returns whether the file was read.
    bool OpenFile(const std::filesystem::path& file);

    const line::Line& CurrentLine() const { return draft_.Typed(); }
    // The live chart, of the last line without a fault.
    const CWykres& Chart() const { return chart_; }

    // A field of the editor by where it stands: one of the line's, or in a row and column of a table,
    // which shows the circuit or the earth wire that many after the first one its table shows.
    struct Slot {
        int id;
        LineCell::Part part;
        int slotRow;
        int column;
    };

    // What a change carries on, so that one undo takes the whole of it back: typing into one field, or one
    // drag of a wire.
    struct Gesture {
        enum class Kind { Typing, Drag };
        Kind kind;
        LineCell cell;  // the field typed into

        bool operator==(const Gesture&) const = default;
    };

private:
    bool OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(platform::DataExchange& exchange) override;

    // Changes, each followed by Refresh().
    void FieldEdited(const LineCell& cell, int id);
    void ArrowInTable(const LineCell& cell, platform::Arrow arrow);
    void ArrowInDrawing(platform::Arrow arrow, bool shift);
    void PointerInDrawing(const platform::DialogWindow::Pointer& pointer);
    void ChangeRows(const std::function<bool()>& change);
    // "Otwórz…": the dialog starts in the folder of the file the line was opened from or saved into, and
    // in the examples' until there is one.
    void Open();
    // "Pomiary…": a CSV of measured points, named in the line as its file, relative to the line file's
    // folder when the line has one.
    void OpenMeasurements();
    // The points of `file`, or none after a message that gives every reason the file is refused.
    std::vector<engine::MeasuredPoint> ReadMeasurements(const std::filesystem::path& file) const;
    // Whether the line was saved.
    bool Save();
    // The file "Zapisz linię…" proposes: the one the line was opened from or last saved into, else one in
    // the line's title's name.
    std::filesystem::path ProposedFile() const;
    void StepThroughHistory(platform::DialogWindow::HistoryKey key);
    void ShowResults(bool comparePhasings);
    void SwitchChart();
    // "Mapa pola" checked or cleared: the drawing shows the field map, or the plain cross-section.
    void SwitchMap();
    // Each limit's clearances beside the chart, as last found.
    void ShowClearances();

    // After a change: a changed valid line computed, charted and described; the fields whose problems
    // changed marked anew; the drawing repainted, with the map of the changing line; once the line has
    // stopped changing for a moment, AnswerInFull().
    void Refresh(bool validLineChanged);
    // The clearances and the corona marks found and shown, the map made and drawn in full.
    void AnswerInFull();
    void Compute();
    // The chart of the results: |B| while the editor is switched to it and the line has currents.
    void SetUpChart();
    bool ShowsMagneticChart() const;
    void Describe();
    void DescribeDrawing();
    // After the rows or the wires they show changed: every row and field shown anew.
    void ShowTables();
    void ShowRows();
    void WriteFields();
    void WriteWireFields(const line::WirePick& wire);
    void MarkAllFields();
    void MarkChangedFields();
    void MarkField(int id, const std::optional<LineCell>& cell);
    void ListProblems();
    void ScrollTable(LineCell::Part part, int first);
    void KeepRowsFilled();
    void RevealSelectedWire();
    TableRows& RowsOf(LineCell::Part part);
    const TableRows& RowsOf(LineCell::Part part) const;
    int RowCount(LineCell::Part part) const;

    // The field that shows `cell` now, if its row is shown; and the cell a field shows.
    std::optional<int> FieldOf(const LineCell& cell) const;
    std::optional<LineCell> CellOf(const Slot& slot) const;
    // The drawing's scale now, and over an area of `width` × `height`.
    line::CrossSectionScale DrawingScale() const;
    line::CrossSectionScale DrawingScale(int width, int height) const;
    // The valid line as its field is computed: while a wire is dragged, on the step of the press.
    line::Line ComputedLine() const;
    // The scale the drawing is drawn on now: the drag's while a wire is dragged.
    line::CrossSectionScale ShownScale() const;
    // The row "Usuń tor" or "Usuń przewód" removes: the selected wire's, else the one whose field has the
    // focus, else the last.
    int RowToRemove(LineCell::Part part) const;
    // Whether the line has changes since it was opened or saved, or a field that cannot be read.
    bool HasUnsavedChanges() const;
    // Whether the line may be given up: it has no unsaved changes, or the user has saved it or given the
    // changes up when asked.
    bool MayGiveUpLine();

    LineDraft draft_;
    UndoHistory<LineDraft, Gesture> history_;
    line::Line saved_;  // the line as it was last opened or saved
    std::filesystem::path file_;  // the file it was last opened from or saved into; empty for none
    // The problems the fields' marks and descriptions and the list beside the tables show.
    std::vector<LineDraft::Problem> shownProblems_;
    line::LineResults results_;
    std::vector<engine::MeasuredPoint> measured_;  // compared with every line computed
    std::optional<line::WirePick> selected_;
    std::string wiresDescribed_;  // every wire of the valid line in words, as a reader hears the drawing
    platform::AccessibleText drawingText_;  // what a reader hears of the drawing now
    platform::Window* drawing_ = nullptr;  // the drawing's area
    // A wire being dragged: the drawing's scale, the pointer and the wire where the button was pressed, and
    // the step between the calculation points then.
    struct Drag {
        line::CrossSectionScale scale;
        line::Position pointerAtPress;
        line::Position wireAtPress;
        double step;
    };
    std::optional<Drag> drag_;
    TableRows circuitRows_{templates::line_editor::CircuitSlots};
    TableRows earthWireRows_{templates::line_editor::EarthWireSlots};
    bool magneticChartChosen_ = false;
    int mapChecked_ = 0;  // "Mapa pola"
    LineEditorMap map_;
    CWykres chart_;
    LineResultsDialog resultsDialog_;
    // The desktop session's end asks about the line while the editor is on screen. Last, so that it goes
    // before what it asks about.
    platform::SessionEndGuard sessionEnd_;
};
