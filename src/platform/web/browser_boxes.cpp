/*
 * Lays out the box that asks for a saved file's name: a labelled field with two buttons below it.
 */
#include "platform/web/browser_boxes.h"

namespace platform::web {

// Field and cancel button both end at 193 (55 + 138, 143 + 50), which leaves 7 of the width 200,
// the label's left margin.
const DialogTemplate FileNameBox = {
    .id = 200,
    .width = 200,
    .height = 50,
    .caption = "Zapisz jako",
    .controls = {
        Text("Nazwa pliku:", {7, 9, 45, 8}),
        Edit(FileNameField, {55, 7, 138, 12}),
        DefaultPushButton(IdOk, "OK", {89, 29, 50, 14}),
        PushButton(IdCancel, "Anuluj", {143, 29, 50, 14}),
    }};

}  // namespace platform::web
