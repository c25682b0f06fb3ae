#pragma once

#include <functional>
#include <span>

#include "exercises/exercise_inputs.h"
#include "exercises/exercise_result.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"
#include "ui/results_dialog.h"
#include "ui/variant_dialog.h"

// What the six exercises' input forms share. Their numeric fields are bound to the exercise's input
// members as the exercise describes them (exercises/exercise_inputs.h) by each form's DoDataExchange(), in the
// order they are read, the variant field last.
// "Powrót" (1, the default button, also Enter in a field) reads the form and closes it only when every
// field was accepted; Esc and the close box close it without reading. The members, the variant and,
// in the results dialog, the last report and chart outlive the form's window, so a form opens again
// with everything as it was left.
class InputForm : public platform::Dialog {
protected:
    // Binds each field to its member of `input`, reading or writing them in `order`, the fields' controls.
    template <typename Input>
    static void ExchangeFields(platform::DataExchange& exchange, exercises::InputFields<Input> fields, Input& input,
                               std::span<const int> order)
    {
        for (int control : order) {
            for (const exercises::InputField<Input>& field : fields) {
                if (field.input.control == control)
                    exchange.Double(control, input.*field.member);
            }
        }
    }

    // The same in control-id order, the order most forms read their fields in.
    template <typename Input>
    static void ExchangeFields(platform::DataExchange& exchange, exercises::InputFields<Input> fields, Input& input)
    {
        ExchangeFields(exchange, fields, input, exercises::ControlsInIdOrder(fields));
    }

    explicit InputForm(const platform::DialogTemplate& dialogTemplate) : Dialog(dialogTemplate) {}

    // Makes "Wyniki" read the form, run `exercise` on the members as they then stand (a field
    // that was refused keeps its previous value), hand the report it composed to `results` (which keep
    // the previous one when it composed none), show them, and write the members back into the fields
    // when they are left with "Powrót".
    void OnResults(ResultsDialog& results, std::function<exercises::ExerciseResult()> exercise);

    // Makes "Wybierz" read the form, show `variants`, and set `variant` to the button chosen there,
    // counted from 1, however that dialog was left, then show it in the variant field.
    void OnChooseVariant(VariantDialog& variants, int& variant);
};
