// The own line as the editor holds it, without a toolkit: fields read by the exercises' number rules,
// problems placed at the fields they concern, and the last line without a fault kept.

#include "ui/line_draft.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "line/line_file.h"

namespace {

using line::LineField;
using Part = LineCell::Part;

// The starting line of the editing tests. It is free of faults: with one wire per bundle, a
// spacing of 0 is accepted. Later expectations derive from its numbers, x from -4 to 4 and all
// wires at 15 m, so changing them changes those results too.
line::Line OneCircuit()
{
    line::Line line;
    line.circuits = {{.name = "Tor", .voltage = 110.0, .radius = 0.01, .bundle = 1, .spacing = 0.0,
                      .positions = {{{-4.0, 15.0}, {0.0, 15.0}, {4.0, 15.0}}}}};
    return line;
}

// Each field a problem may name, and the fields of the editor it is marked at.
struct FieldCase {
    LineField::Part part;
    int index;
    const char* key;
    // Empty when the problem belongs to no single field, as for the limits or the line as a whole.
    std::vector<LineCell> cells;
};

const std::vector<FieldCase> FieldCases = {
    {LineField::Part::Line, 0, "height", {{Part::Line, 0, 1}}},
    {LineField::Part::Line, 0, "step", {{Part::Line, 0, 2}}},
    {LineField::Part::Line, 0, "limits", {}},
    {LineField::Part::Line, 0, "heights", {}},
    {LineField::Part::Circuit, 2, "voltage", {{Part::Circuit, 2, 1}}},
    {LineField::Part::Circuit, 0, "bundle", {{Part::Circuit, 0, 3}}},
    {LineField::Part::Circuit, 1, "spacing", {{Part::Circuit, 1, 4}}},
    {LineField::Part::Circuit, 1, "B", {{Part::Circuit, 1, 7}, {Part::Circuit, 1, 8}}},
    {LineField::Part::EarthWire, 3, "position", {{Part::EarthWire, 3, 0}, {Part::EarthWire, 3, 1}}},
    {LineField::Part::EarthWire, 0, "radius", {{Part::EarthWire, 0, 2}}},
    {LineField::Part::Line, 0, "title", {{Part::Line, 0, 0}}},
    {LineField::Part::Circuit, 1, "name", {{Part::Circuit, 1, 0}}},
    {LineField::Part::Circuit, 0, "current", {{Part::Circuit, 0, 11}}},
    {LineField::Part::Circuit, 3, "current_angle", {{Part::Circuit, 3, 12}}},
    {LineField::Part::Line, 0, "magnetic_limits", {}},
    {LineField::Part::Line, 0, "", {}},  // the line as a whole
};

TEST(LineDraft, ProblemsOfTheLineAreMarkedAtTheFieldsTheyConcern)
{
    for (const FieldCase& c : FieldCases) {
        const LineField field = {c.part, c.index, c.key};
        SCOPED_TRACE(line::FieldName(field));
        EXPECT_EQ(CellsOf(field), c.cells);
    }
}

TEST(LineDraft, FieldsAreReadByTheNumberRulesAndShownWithFifteenDigits)
{
    LineDraft draft(OneCircuit());
    const LineCell voltage = {Part::Circuit, 0, 1};
    const LineCell bundle = {Part::Circuit, 0, 3};
    EXPECT_TRUE(draft.Type(voltage, "220.123456789012345"));
    EXPECT_EQ(draft.Text(voltage), "220.123456789012");
    EXPECT_EQ(draft.Valid().circuits[0].voltage, 220.123456789012345);

    for (const char* refused : {"220,5", "", " ", "inf", "-0"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(draft.Type(voltage, refused));
        EXPECT_TRUE(draft.Refused(voltage));
        EXPECT_EQ(draft.Text(voltage), refused) << "the field keeps what was typed";
        ASSERT_EQ(draft.Problems().size(), 1u);
        EXPECT_EQ(draft.Problems()[0].text, "musi być liczbą");
    }
    EXPECT_EQ(draft.Valid().circuits[0].voltage, 220.123456789012345) << "the last line without a fault";
    EXPECT_TRUE(draft.Type(voltage, "110"));
    EXPECT_FALSE(draft.Type(bundle, "2.0"));
    EXPECT_EQ(draft.Problems().back().text, "musi być liczbą całkowitą");
    EXPECT_FALSE(draft.Type(bundle, "2")) << "a bundle of two needs a spacing first";
    EXPECT_EQ(draft.Problems().back().text, "musi być większe od 0");
    EXPECT_EQ(draft.Problems().back().cells, (std::vector<LineCell>{{Part::Circuit, 0, 4}}));
    EXPECT_FALSE(draft.Type({Part::Circuit, 0, 4}, "0.015"));
    EXPECT_EQ(draft.Problems().back().text, "przewody wiązki stykają się: odstęp musi być większy od dwóch promieni");
    EXPECT_TRUE(draft.Type({Part::Circuit, 0, 4}, "0.4"));
    EXPECT_EQ(draft.Valid().circuits[0].bundle, 2);
    // Bundles whose three phases hold more wires than a machine word counts: refused for the bundle, the
    // line's count of wires not wrapped round on the way.
    for (const char* huge : {"999999999", "2147483647"}) {
        SCOPED_TRACE(huge);
        EXPECT_FALSE(draft.Type(bundle, huge));
        EXPECT_EQ(draft.Problems().front().text, "wiązka ma od 1 do 8 przewodów");
    }
}

// A circuit's current: a number, or nothing at all for a circuit without one (which a blank field is, and
// not 0); its angle a number like any other. Each text typed into the circuit's fields after the last
// valid one, and what the draft makes of it: the current and angle of the valid line, or the problem.
struct CurrentCase {
    int column;  // 11 the current, 12 its angle
    const char* typed;
    std::optional<double> current;
    double angle;
    const char* problem;  // none: the typed line is the valid one
};

TEST(LineDraft, ACurrentIsANumberOrNothingAndItsAngleANumber)
{
    LineDraft draft(OneCircuit());
    const CurrentCase cases[] = {
        {11, "800", 800.0, 0.0, nullptr},
        {12, "-36.87", 800.0, -36.87, nullptr},
        {11, "", std::nullopt, -36.87, nullptr},
        {11, "0", 0.0, -36.87, nullptr},
        {11, "  ", std::nullopt, -36.87, nullptr},
        {11, "-5", std::nullopt, -36.87, "musi być nie mniejszy od 0"},
        {11, "200000", std::nullopt, -36.87, "musi być nie większy niż 100000 A"},
        {11, "1250.5", 1250.5, -36.87, nullptr},
        {11, "8OO", 1250.5, -36.87, "musi być liczbą"},
        {11, "1250.5", 1250.5, -36.87, nullptr},
        {12, "180.5", 1250.5, -36.87, "musi być od -180° do 180°"},
        {12, "-180", 1250.5, -180.0, nullptr},
        {12, "", 1250.5, -180.0, "musi być liczbą"},
        {12, "180", 1250.5, 180.0, nullptr},
    };
    for (const CurrentCase& c : cases) {
        const LineCell cell = {Part::Circuit, 0, c.column};
        SCOPED_TRACE(CellName(cell) + " \"" + c.typed + "\"");
        draft.Type(cell, c.typed);
        EXPECT_EQ(draft.Valid().circuits[0].current, c.current);
        EXPECT_EQ(draft.Valid().circuits[0].currentAngle, c.angle);
        if (c.problem) {
            ASSERT_EQ(draft.Problems().size(), 1u);
            EXPECT_EQ(draft.Problems()[0].text, c.problem);
            EXPECT_EQ(draft.Problems()[0].cells, std::vector<LineCell>{cell});
        } else {
            EXPECT_TRUE(draft.Problems().empty());
            EXPECT_EQ(draft.Typed(), draft.Valid());
        }
    }
    EXPECT_EQ(draft.Text({Part::Circuit, 0, 11}), "1250.5");
    EXPECT_TRUE(draft.Type({Part::Circuit, 0, 11}, ""));
    EXPECT_EQ(draft.Text({Part::Circuit, 0, 11}), "") << "a circuit without a current shows an empty field";
}

// A circuit added is the last one moved right by its own width and 5 m; an earth wire hangs 4 m above the
// highest wire; removing takes the last, and its refused fields with it.
// The step is the one number that may be left empty: the line's points are then chosen to cover it.
// A span of calculation heights has no field in the editor: it outlives every change of the fields and rows,
// and the line saved states it in place of the height.
TEST(LineDraft, ASpanOfHeightsOutlivesEveryChange)
{
    line::Line spanned = OneCircuit();
    spanned.heights = {0.3, 2.0};
    LineDraft draft(spanned);
    EXPECT_TRUE(draft.Type({Part::Circuit, 0, 1}, "220"));
    EXPECT_TRUE(draft.AddCircuit());
    EXPECT_TRUE(draft.RemoveCircuit(1));
    EXPECT_TRUE(draft.AddEarthWire());
    EXPECT_EQ(draft.Valid().heights, (std::vector<double>{0.3, 2.0}));
    const std::string saved = line::LineFileText(draft.Valid());
    EXPECT_NE(saved.find("\nheights = [0.3, 2]\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\nheight = "), std::string::npos) << saved;
}

// The calculation height's field shows the span; a height typed there computes the line at that one
// height from then on.
TEST(LineDraft, AHeightTypedOverASpanReplacesIt)
{
    line::Line spanned = OneCircuit();
    spanned.heights = {0.3, 2.0};
    LineDraft draft(spanned);
    const LineCell height = {Part::Line, 0, 1};
    EXPECT_EQ(draft.Text(height), "0.3 … 2");
    EXPECT_FALSE(draft.Type(height, "1,5"));
    EXPECT_EQ(draft.Valid().heights, (std::vector<double>{0.3, 2.0})) << "the last line without a fault";
    EXPECT_TRUE(draft.Type(height, "1.5"));
    EXPECT_TRUE(draft.Valid().heights.empty());
    EXPECT_EQ(draft.Valid().height, 1.5);
    EXPECT_EQ(draft.Text(height), "1.5");
    const std::string saved = line::LineFileText(draft.Valid());
    EXPECT_NE(saved.find("\nheight = 1.5\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("heights"), std::string::npos) << saved;
}

TEST(LineDraft, AnEmptyStepIsChosenToCoverTheLine)
{
    LineDraft draft(OneCircuit());
    const LineCell step = {Part::Line, 0, line_cells::Step};
    EXPECT_EQ(draft.Text(step), "");
    EXPECT_TRUE(draft.Type(step, "0.5"));
    EXPECT_EQ(draft.Valid().step, 0.5);
    EXPECT_EQ(draft.Text(step), "0.5");
    EXPECT_FALSE(draft.Type(step, "pół"));
    EXPECT_EQ(draft.Problems().at(0).text, "musi być liczbą");
    EXPECT_EQ(draft.Valid().step, 0.5);
    EXPECT_TRUE(draft.Type(step, ""));
    EXPECT_TRUE(draft.Problems().empty());
    EXPECT_EQ(draft.Valid().step, std::nullopt);
    EXPECT_EQ(draft.Text(step), "");
    EXPECT_FALSE(draft.Type(step, "0"));
    EXPECT_EQ(draft.Problems().at(0).text, "musi być większe od 0");
}

TEST(LineDraft, RowsAddedStandClearAndRowsRemovedTakeTheirFieldsAlong)
{
    LineDraft draft(OneCircuit());
    EXPECT_TRUE(draft.AddCircuit());
    ASSERT_EQ(draft.Typed().circuits.size(), 2u);
    EXPECT_EQ(draft.Typed().circuits[1].positions[0], (line::Position{9.0, 15.0}));  // -4 + (4 - -4) + 5
    EXPECT_EQ(draft.Typed().circuits[1].name, "");
    EXPECT_TRUE(draft.AddEarthWire());
    EXPECT_EQ(draft.Typed().earthWires[0].position, (line::Position{0.0, 19.0}));
    EXPECT_TRUE(draft.Problems().empty());

    EXPECT_FALSE(draft.Type({Part::Circuit, 1, 2}, "r"));
    EXPECT_TRUE(draft.RemoveCircuit(1));
    EXPECT_TRUE(draft.Problems().empty());
    EXPECT_FALSE(draft.Refused({Part::Circuit, 1, 2}));

    EXPECT_FALSE(draft.RemoveCircuit(0)) << "a line without circuits is no valid line";
    EXPECT_EQ(draft.Problems().size(), 1u);
    EXPECT_EQ(draft.Problems()[0].text, "linia nie ma toru: dodaj tor");
    EXPECT_EQ(draft.Valid().circuits.size(), 1u);
    for (int added = 0; added < line::MaxCircuits; ++added)
        draft.AddCircuit();
    EXPECT_EQ(draft.Typed().circuits.size(), static_cast<std::size_t>(line::MaxCircuits));
}

// Of three earth wires at 19, 20 and 21 m, the middle one removed: the third moves up into its row, and
// so does a text typed into the third that could not be read, while the first keeps its own.
TEST(LineDraft, ARowRemovedFromTheMiddleTakesOnlyItsOwnFieldsAlong)
{
    line::Line line = OneCircuit();
    line.earthWires = {{.position = {0.0, 19.0}, .radius = 0.008},
                       {.position = {1.0, 20.0}, .radius = 0.008},
                       {.position = {2.0, 21.0}, .radius = 0.008}};
    LineDraft draft(line);
    draft.Type({Part::EarthWire, 0, 2}, "0,5");
    draft.Type({Part::EarthWire, 2, 1}, "x");
    EXPECT_FALSE(draft.RemoveEarthWire(1)) << "the valid line waits for the fields that cannot be read";
    ASSERT_EQ(draft.Typed().earthWires.size(), 2u);
    EXPECT_EQ(draft.Typed().earthWires[0].position, (line::Position{0.0, 19.0}));
    EXPECT_EQ(draft.Typed().earthWires[1].position, (line::Position{2.0, 21.0}));
    EXPECT_EQ(draft.Text({Part::EarthWire, 0, 2}), "0,5");
    EXPECT_EQ(draft.Text({Part::EarthWire, 1, 1}), "x");
    EXPECT_FALSE(draft.Refused({Part::EarthWire, 2, 1}));
    EXPECT_FALSE(draft.RemoveEarthWire(2)) << "there is no third row any more";
    EXPECT_EQ(draft.Typed().earthWires.size(), 2u);
}

// A circuit added beside one at x = 0.1, 0.2 and 0.7 m lies 5.6 m further, on the millimetre, as the
// decimals a line file holds: the sum of the doubles alone gives 5.699999999999999 for the first. An earth
// wire added over a highest wire at 12.001 m hangs at 16.001 m, not at the sum's 16.000999999999998.
TEST(LineDraft, RowsAddedLieOnTheMillimetre)
{
    line::Line line = OneCircuit();
    line.circuits[0].positions = {{{0.1, 11.0}, {0.2, 12.001}, {0.7, 11.0}}};
    LineDraft draft(line);
    draft.AddCircuit();
    ASSERT_EQ(draft.Typed().circuits.size(), 2u);
    EXPECT_EQ(draft.Typed().circuits[1].positions[0].x, 5.7);
    EXPECT_EQ(draft.Typed().circuits[1].positions[1].x, 5.8);
    EXPECT_EQ(draft.Typed().circuits[1].positions[2].x, 6.3);
    EXPECT_EQ(draft.Text({Part::Circuit, 1, 5}), "5.7");
    draft.AddEarthWire();
    EXPECT_EQ(draft.Typed().earthWires[0].position.y, 16.001);
}

// A wire put on the ground is its y's fault, and the problem is marked at the y alone; two wires that
// touch are the positions' fault, marked at both coordinates.
TEST(LineDraft, AWireOnTheGroundIsMarkedAtItsYAndTouchingWiresAtTheirPositions)
{
    LineDraft draft(OneCircuit());
    draft.Type({Part::Circuit, 0, 6}, "0");  // phase A's y
    ASSERT_EQ(draft.Problems().size(), 1u);
    EXPECT_EQ(draft.Problems()[0].cells, (std::vector<LineCell>{{Part::Circuit, 0, 6}}));
    draft.Type({Part::Circuit, 0, 6}, "15");
    EXPECT_TRUE(draft.Problems().empty());
    draft.Type({Part::Circuit, 0, 7}, "-4");  // phase B's x, onto phase A
    ASSERT_EQ(draft.Problems().size(), 1u);
    EXPECT_EQ(draft.Problems()[0].cells, (std::vector<LineCell>{{Part::Circuit, 0, 7}, {Part::Circuit, 0, 8}}));
}

TEST(LineDraft, AFieldIsNamedByItsRowAndColumn)
{
    EXPECT_EQ(CellName({Part::Circuit, 0, 5}), "Tor 1, faza A, x [m]");
    EXPECT_EQ(CellName({Part::Circuit, 7, 10}), "Tor 8, faza C, y [m]");
    EXPECT_EQ(CellName({Part::Circuit, 1, 4}), "Tor 2, odstęp w wiązce [m]");
    EXPECT_EQ(CellName({Part::EarthWire, 0, 2}), "Przewód odgromowy 1, promień [m]");
    EXPECT_EQ(CellName({Part::Line, 0, 1}), "Wysokość obliczeń [m]");
    EXPECT_EQ(CellName({Part::Circuit, 0, 11}), "Tor 1, prąd [A]");
    EXPECT_EQ(CellName({Part::Circuit, 2, 12}), "Tor 3, kąt prądu [°]");
}

}  // namespace
