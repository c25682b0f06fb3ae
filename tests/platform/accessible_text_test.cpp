// What a screen reader is told of a dialog, worked out from its template alone, without a toolkit.

#include "platform/accessible_text.h"

#include <ostream>

#include <gtest/gtest.h>

#include "platform/dialog_template.h"

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it stands in the type's own namespace and
// not in the unnamed one below. A failed comparison then shows both texts in quotes, and an empty
// one stays visible.
void PrintTo(const AccessibleText& text, std::ostream* out)
{
    *out << '"' << text.name << "\" / \"" << text.description << '"';
}

namespace {

// The texts of the first control with `id`.
AccessibleText TextsOf(const DialogTemplate& dialogTemplate, int id)
{
    // The texts come back in the order of the template's controls, so the index of the control
    // found here is also the index of its texts. Should the two lists differ in length, at()
    // throws instead of reading past the end.
    const DialogAccessibleTexts texts = DescribeDialog(dialogTemplate);
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        if (dialogTemplate.controls[i].id == id)
            return texts.controls.at(i);
    }
    // A fatal assertion can't be used in a function that returns a value. This one marks the test
    // failed and goes on to return empty texts, so a wrong id can't pass where empty texts are
    // expected.
    ADD_FAILURE() << "no control " << id;
    return {};
}

// Two columns of coordinates in a phase's box and one in an earth wire's, inside a box of a whole circuit
// with a heading over each column, and a line-data row outside every box level with the second row of the
// boxes. As in the input forms, the fields come first (their tab order) and the texts after them.
const DialogTemplate TwoColumns = {
    .caption = "ZADANIE",
    .controls = {
        Edit(1001, {70, 32, 40, 13}),
        Edit(1017, {128, 32, 40, 13}),
        Edit(1002, {70, 48, 40, 13}),
        Edit(1009, {290, 49, 40, 13}),
        Edit(1007, {70, 75, 40, 13}),
        Text("Dla słupa (jak na rysunku) wprowadź dane:", {5, 2, 200, 8}),
        GroupBox("Dane dla prawego toru", {2, 12, 200, 90}),
        Text("Wyższe", {65, 14, 50, 8}, ControlStyle::Centred),
        Text("Niższe", {123, 14, 50, 8}, ControlStyle::Centred),
        GroupBox("Faza A", {6, 22, 180, 45}),
        Text("Współrzędna x przewodu ", {10, 35, 57, 8}),
        Text("[m]", {112, 35, 13, 8}),
        Text("[m]", {170, 35, 13, 8}),
        Text("Współrzędna y przewodu ", {10, 51, 57, 8}),
        Text("[m]", {112, 51, 13, 8}),
        Text("Znamionowe napięcie", {210, 52, 77, 8}),
        Text("[kV]", {332, 52, 15, 8}),
        GroupBox("Przewód odgromowy", {6, 68, 180, 22}),
        Text("Współrzędna x przewodu ", {10, 78, 57, 8}),
        Text("[m]", {112, 78, 13, 8}),
    }};

TEST(DescribeDialog, NamesAFieldByItsRowsLabelAndItsUnitWhereverTheTemplateListsThem)
{
    // The label ends at x = 67 and the field starts at 70; the field ends at 110 and its unit
    // starts at 112. The label's own trailing space doesn't become a second space before the unit.
    EXPECT_EQ(TextsOf(TwoColumns, 1001).name, "Współrzędna x przewodu [m]");
    EXPECT_EQ(TextsOf(TwoColumns, 1017).name, "Współrzędna x przewodu [m]") << "across the first field and its unit";
    EXPECT_EQ(TextsOf(TwoColumns, 1002).name, "Współrzędna y przewodu [m]");
    EXPECT_EQ(TextsOf(TwoColumns, 1009).name, "Znamionowe napięcie [kV]") << "not the box's texts level with it";
    // The same name as field 1001 has: only the descriptions, tested below, tell the two apart.
    EXPECT_EQ(TextsOf(TwoColumns, 1007).name, "Współrzędna x przewodu [m]");
}

TEST(DescribeDialog, DescribesAFieldByTheBoxesAroundItAndTheHeadingOverItsColumn)
{
    // The parts run from the inside outwards. The heading, at y 14 to 22, lies above the phase's
    // box, which starts at 22, but inside the circuit's box, so it comes between the two.
    EXPECT_EQ(TextsOf(TwoColumns, 1001).description, "Faza A, Wyższe, Dane dla prawego toru");
    EXPECT_EQ(TextsOf(TwoColumns, 1017).description, "Faza A, Niższe, Dane dla prawego toru");
    EXPECT_EQ(TextsOf(TwoColumns, 1002).description, "Faza A, Wyższe, Dane dla prawego toru")
        << "the heading over the column, across the field above";
    EXPECT_EQ(TextsOf(TwoColumns, 1009).description, "") << "in no box, and the prompt is over no column";
    // The heading at x 65 to 115 does lie over this field, at x 70 to 110, yet it is left out
    // because the earth wire's box has nothing to tell columns apart for.
    EXPECT_EQ(TextsOf(TwoColumns, 1007).description, "Przewód odgromowy, Dane dla prawego toru")
        << "a heading tells nothing in a box of one column";

    // Without the circuit's box the headings lie in no box at all, and must still be found. The
    // box is picked out by its caption, so the caption here has to match the one in the template.
    DialogTemplate headingsOutside = TwoColumns;
    std::erase_if(headingsOutside.controls, [](const Control& c) { return c.text == "Dane dla prawego toru"; });
    EXPECT_EQ(TextsOf(headingsOutside, 1017).description, "Faza A, Niższe");
}

TEST(DescribeDialog, AnotherFieldsUnitIsNeitherLabelNorHeading)
{
    // The one unit, at x 92 to 105, is placed to be mistaken twice: it lies between fields 1 and 2
    // on their row, and right above field 3, which spans x 85 to 125.
    const DialogTemplate rows = {
        .controls = {
            Edit(1, {50, 0, 40, 13}),
            Edit(2, {110, 0, 40, 13}),
            Edit(3, {85, 20, 40, 13}),
            Text("[m]", {92, 3, 13, 8}),
            Text("Odstęp", {0, 23, 45, 8}),
        }};
    EXPECT_EQ(TextsOf(rows, 1), (AccessibleText{"[m]", ""})) << "a unit without a label";
    EXPECT_EQ(TextsOf(rows, 2), AccessibleText{}) << "the text left of it is the first field's unit";
    EXPECT_EQ(TextsOf(rows, 3), (AccessibleText{"Odstęp", ""})) << "the unit above it belongs to a row";
}

// A table of fields with a heading over each column, and buttons below it: the fields are described by
// their columns, the buttons, which belong to no column, by nothing.
TEST(DescribeDialog, GivesAButtonUnderATableNoHeadingOfItsColumns)
{
    const DialogTemplate dialog = {
        .caption = "WŁASNA LINIA",
        .controls = {
            Text("x [m]", {40, 7, 30, 8}),
            Text("y [m]", {75, 7, 30, 8}),
            Text("Tor 1", {7, 19, 30, 8}),
            Edit(1001, {40, 17, 30, 12}),
            Edit(1002, {75, 17, 30, 12}),
            PushButton(1010, "Dodaj tor", {40, 40, 30, 14}),
            DefaultPushButton(IdOk, "Wyniki", {75, 60, 30, 14}),
        }};
    // Controls 0 to 2 are the headings and the row's label, 3 and 4 the fields, 5 and 6 the
    // buttons. Each button has the same x and width as the field above it, so position alone would
    // give it that column's heading.
    const DialogAccessibleTexts texts = DescribeDialog(dialog);
    EXPECT_EQ(texts.controls[3], (AccessibleText{"Tor 1", "x [m]"}));
    EXPECT_EQ(texts.controls[4], (AccessibleText{"Tor 1", "y [m]"}));
    EXPECT_EQ(texts.controls[5], (AccessibleText{"Dodaj tor", ""}));
    EXPECT_EQ(texts.controls[6], (AccessibleText{"Wyniki", ""}));
}

TEST(DescribeDialog, NamesTheDialogAndItsOtherControlsByTheirOwnTexts)
{
    const DialogTemplate dialog = {
        .caption = "ZADANIE 1 - WYNIKI",
        .controls = {
            DefaultPushButton(IdOk, "Powrót", {267, 24, 50, 14}),
            MultiLineEdit(1001, {19, 24, 237, 141}),
            PushButton(1000, "&Zapisz && wyjdź", {267, 57, 50, 14}),
            RadioButton(1017, "Wariant1", {10, 180, 46, 10}, ControlStyle::GroupStart),
            CheckBox(1007, "Wariant 1", {70, 180, 50, 15}),
            PushButton(1015, "Wybierz", {200, 178, 50, 14}),
            Edit(1016, {300, 178, 40, 13}),
            Text("Wybrano wariant", {255, 181, 43, 8}),
            GroupBox("Wariant do obliczeń", {195, 170, 150, 26}),
            Picture(188, {0, 0, 20, 20}),
            Frame(1004, {19, 200, 100, 20}),
        }};
    const DialogAccessibleTexts texts = DescribeDialog(dialog);
    EXPECT_EQ(texts.window, (AccessibleText{"ZADANIE 1 - WYNIKI", ""}));
    // One entry for each control, in the template's order. The multi-line field has no label and
    // takes the dialog's caption; a single & is dropped and a double one becomes one. The button
    // and the field in the group box are described by it, while the text there is not. The picture
    // and the frame get nothing.
    const AccessibleText expected[] = {
        {"Powrót", ""},
        {"ZADANIE 1 - WYNIKI", ""},
        {"Zapisz & wyjdź", ""},
        {"Wariant1", ""},
        {"Wariant 1", ""},
        {"Wybierz", "Wariant do obliczeń"},
        {"Wybrano wariant", "Wariant do obliczeń"},
        {"Wybrano wariant", ""},
        {"Wariant do obliczeń", ""},
        {},
        {},
    };
    // Fatal, since the loop below indexes the texts by the length of the expected list.
    ASSERT_EQ(texts.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(texts.controls[i], expected[i]) << "control " << i;
}

}  // namespace
}  // namespace platform
