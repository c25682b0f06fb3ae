#pragma once

// The six input forms as their tests see them: how to make each, the dialogs it leads to, the order its
// fields are read and visited with Tab, the worked example, and what the exercise computes from given
// field values on charts of its own, for comparing with what the form hands to its results.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/wykres.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"

namespace forms_test {

// What a form's fields hold: the numbers by control id, and the variant (1016) where there is one.
struct FormValues {
    std::map<int, double> fields;
    int variant = 1;
};

// What the exercise makes of some field values.
struct Computed {
    std::optional<std::string> report;  // Windows-1250
    CWykres chart;                      // exercise 6: the arrangement chart
    CWykres statesChart;                // exercise 6 only
};

struct FormCase {
    const char* name;  // "Exercise1" …
    std::function<std::unique_ptr<platform::Dialog>()> make;
    int formId;
    int resultsId;
    int chartId;
    std::vector<int> readingOrder;  // the numeric fields, in the order the form reads them
    std::vector<int> tabOrder;      // every control that takes the focus, in the order Tab visits them
    bool hasVariant;
    bool variantLimited;  // refused outside 1 to 4
    FormValues example;   // the exercise's worked layout, with a variant the form offers other than 1
    std::function<Computed(const FormValues&)> compute;
};

const std::vector<FormCase>& FormCases();

// The cases of the forms with a variant.
std::vector<const FormCase*> VariantFormCases();

// `value` as its field shows it ("%.15g").
std::string Text(double value);

// The example with every field changed, each by a different amount, and the variant 1.
FormValues Changed(const FormCase& form);

// Types every field of `values` into the form by control id, the variant included where there is one.
void TypeValues(const platform::ModalRun& run, const FormCase& form, const FormValues& values);

}  // namespace forms_test
