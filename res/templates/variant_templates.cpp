// The variant choices of exercises 1, 5 and 6: one picture of the conductor arrangement above each
// radio button, "Powrót" in the middle.

#include "templates/dialog_templates.h"

namespace templates {
namespace {

using namespace platform;

constexpr ControlStyle GroupStart = ControlStyle::GroupStart;

}  // namespace

// Pictures 200 × 150 pixels side by side, each with its radio button centred below it.
const DialogTemplate Wariant1 = {
    .id = 167,
    .width = 326,
    .height = 159,
    .caption = "ZADANIE 1 - WYBÓR WARIANTU POŁOŻENIA PRZEWODÓW",
    .controls = {
        RadioButton(variant_dialog::VariantRadio(0), "Wariant1", {59, 108, 46, 10}, GroupStart),
        RadioButton(variant_dialog::VariantRadio(1), "Wariant2", {223, 108, 46, 10}),
        DefaultPushButton(IdOk, "Powrót", {138, 133, 50, 14}, GroupStart),
        Picture(172, {14, 8, 0, 0}),
        Picture(173, {178, 8, 0, 0}),
        Picture(188, {0, 0, 20, 20}),
    }};

const DialogTemplate Wariant5 = {
    .id = 168,
    .width = 324,
    .height = 158,
    .caption = "ZADANIE 5 - WYBÓR WARIANTU POŁOŻENIA PRZEWODÓW",
    .controls = {
        RadioButton(variant_dialog::VariantRadio(0), "Wariant1", {58, 108, 46, 10}, GroupStart),
        RadioButton(variant_dialog::VariantRadio(1), "Wariant2", {222, 108, 46, 10}),
        DefaultPushButton(IdOk, "Powrót", {137, 132, 50, 14}, GroupStart),
        Picture(170, {13, 8, 0, 0}),
        Picture(171, {177, 8, 0, 0}),
        Picture(188, {0, 0, 20, 20}),
    }};

// Pictures 200 × 120 pixels in two rows of two, the radio buttons under them, "Powrót" between the rows.
const DialogTemplate Wariant6 = {
    .id = 155,
    .width = 314,
    .height = 226,
    .caption = "ZADANIE 6 - WYBÓR WARIANTU POŁOŻENIA PRZEWODÓW",
    .controls = {
        RadioButton(variant_dialog::VariantRadio(0), "Wariant1", {57, 84, 46, 10}, GroupStart),
        RadioButton(variant_dialog::VariantRadio(1), "Wariant2", {213, 84, 46, 10}),
        RadioButton(variant_dialog::VariantRadio(2), "Wariant3", {57, 199, 46, 10}),
        RadioButton(variant_dialog::VariantRadio(3), "Wariant4", {213, 199, 46, 10}),
        DefaultPushButton(IdOk, "Powrót", {132, 103, 50, 14}, GroupStart),
        Picture(162, {14, 6, 0, 0}),
        Picture(163, {170, 6, 0, 0}),
        Picture(164, {14, 121, 0, 0}),
        Picture(165, {170, 121, 0, 0}),
        Picture(188, {0, 0, 20, 20}),
    }};

}  // namespace templates
