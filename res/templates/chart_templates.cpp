// The seven chart dialogs: a large frame the chart draws in, "Powrót", "Drukuj", and a column of check
// boxes that show and hide the curves.

#include "templates/dialog_templates.h"

namespace templates {
namespace {

using namespace platform;

// Shorthand for the check boxes of the two exercise 6 dialogs, Wykres6 and Wykres7; the boxes of
// Wykres1 and Wykres5 are made without a style argument.
constexpr ControlStyle Centred = ControlStyle::Centred;

}  // namespace

// The check boxes get the ids 1007 and 1008 from SeriesBox, so a box's argument has to be the
// index of the curve it switches, whatever its label says.
const DialogTemplate Wykres1 = {
    .id = 147,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 1 - WYKRESY",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::Wykres1Frame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {359, 122, 50, 14}),
        CheckBox(chart_dialog::SeriesBox(0), "Wariant 1", {359, 180, 50, 15}),
        CheckBox(chart_dialog::SeriesBox(1), "Wariant 2", {359, 207, 50, 15}),
        Picture(188, {0, 0, 20, 20}),
    }};

// There are no check boxes here, and the frame's id, 1009, equals SeriesBox(2): a third series box
// added to this dialog would share its id with the frame.
const DialogTemplate Wykres2 = {
    .id = 151,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 2 - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::Wykres2Frame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {361, 121, 50, 14}),
        Picture(188, {0, 0, 20, 20}),
    }};

// The frame has the same id as the one in Wykres1, 1004, so that number identifies a frame only
// together with its dialog.
const DialogTemplate LineChart = {
    .id = 302,
    .width = 426,
    .height = 258,
    .caption = "WŁASNA LINIA - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::LineChartFrame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {359, 122, 50, 14}),
        Picture(188, {0, 0, 20, 20}),
    }};

// The frame's id, 1010, is also the value of SeriesBox(3), which leaves room for three series
// boxes before the two meet.
const DialogTemplate Wykres3 = {
    .id = 152,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 3 - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::Wykres3Frame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {359, 122, 50, 14}),
        Picture(188, {0, 0, 20, 20}),
    }};

// The frame is 320 units wide, so it ends at 19 + 320 = 339, 20 units short of the buttons at 359;
// a frame of 330 leaves 10.
const DialogTemplate Wykres4 = {
    .id = 153,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 4 - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::Wykres4Frame, {19, 18, 320, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {359, 122, 50, 14}),
        Picture(188, {0, 0, 20, 20}),
    }};

// The frame's id, 1011, equals SeriesBox(4). The two boxes here take 1007 and 1008, so up to four
// series fit before an id repeats.
const DialogTemplate Wykres5 = {
    .id = 154,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 5 - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::Wykres5Frame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {359, 122, 50, 14}),
        CheckBox(chart_dialog::SeriesBox(0), "Wariant 1", {359, 180, 50, 15}),
        CheckBox(chart_dialog::SeriesBox(1), "Wariant 2", {359, 207, 50, 15}),
        Picture(188, {0, 0, 20, 20}),
    }};

// Four boxes need more of the column, so "Drukuj" stands at 88 and the last box ends at 220 + 15 =
// 235, just above the frame's lower edge at 238.
const DialogTemplate Wykres6 = {
    .id = 150,
    .width = 426,
    .height = 258,
    .caption = "ZADANIE 6 - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {359, 18, 50, 14}),
        Frame(chart_dialog::Wykres6Frame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {359, 88, 50, 14}),
        CheckBox(chart_dialog::SeriesBox(0), "Wariant 1", {359, 143, 50, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(1), "Wariant 2", {359, 167, 50, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(2), "Wariant 3", {359, 194, 50, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(3), "Wariant 4", {359, 220, 50, 15}, Centred),
        Picture(188, {0, 0, 20, 20}),
    }};

// Its caption is the same as that of Wykres6, so only the id tells the two templates apart. The
// box for series 4 is listed first, which puts it first among the boxes in tab order as well as on
// top; its id is still 1007 + 4 = 1011. Reordering the boxes is harmless as long as each keeps its
// series index. The boxes are 62 wide and end at 421, hence the dialog's extra width.
const DialogTemplate Wykres7 = {
    .id = 174,
    .width = 431,
    .height = 258,
    .caption = "ZADANIE 6 - WYKRES",
    .controls = {
        DefaultPushButton(IdOk, "Powrót", {366, 18, 50, 14}),
        Frame(chart_dialog::Wykres7Frame, {19, 18, 330, 220}),
        PushButton(chart_dialog::PrintButton, "Drukuj", {366, 88, 50, 14}),
        CheckBox(chart_dialog::SeriesBox(4), "GN i DN wł.", {359, 118, 62, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(0), "GN wył. n.uz.", {359, 143, 62, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(1), "DN wył n.uz.", {359, 169, 62, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(2), "GN wył. uz.", {359, 196, 62, 15}, Centred),
        CheckBox(chart_dialog::SeriesBox(3), "DN wył. uz.", {359, 220, 62, 15}, Centred),
        Picture(188, {0, 0, 20, 20}),
    }};

}  // namespace templates
