/*
 * Builds the table that lets one test body run against all six input forms. For each form, a list
 * pairing control ids with members of the exercise's input struct is the single source for the
 * reading order, for the worked example as a map by id, and for turning such a map back into the
 * struct. A test types a set of values into the form and passes the same set to the case's compute
 * function, which runs the exercise directly on new charts, so the two outcomes can be compared.
 * The table is built on first use and then shared.
 */
#include "form_cases.h"

#include "exercises/example_inputs.h"
#include "platform/number_text.h"
#include "ui/forms/zadanie1Dlg.h"
#include "ui/forms/zadanie2Dlg.h"
#include "ui/forms/zadanie3Dlg.h"
#include "ui/forms/zadanie4Dlg.h"
#include "ui/forms/zadanie5Dlg.h"
#include "ui/forms/zadanie6Dlg.h"

namespace forms_test {
namespace {

using namespace exercises;

// A numeric field and the input it holds.
template <class Input>
struct Field {
    // The id and the member pointer together let the same entry copy a value in either direction,
    // in Values and in InputOf.
    int id;
    double Input::*member;
};

// Exercises 1 to 4 read 1001 to 1012 in control-id order.
template <class Input>
std::vector<Field<Input>> LineFields()
{
    // The order of the entries matters: Ids turns it into the form's reading order, and Changed
    // derives each field's offset from it.
    return {{1001, &Input::xA}, {1002, &Input::yA}, {1003, &Input::xB}, {1004, &Input::yB},
            {1005, &Input::xC}, {1006, &Input::yC}, {1007, &Input::xg}, {1008, &Input::yg},
            {1009, &Input::U},  {1010, &Input::r},  {1011, &Input::rg}, {1012, &Input::s}};
}

template <class Input>
std::vector<Field<Input>> BundledLineFields()
{
    // 1013 is appended, so it is read after 1012.
    std::vector<Field<Input>> fields = LineFields<Input>();
    fields.push_back({1013, &Input::d});
    return fields;
}

// Exercise 5 reads 1001 to 1012, then the right circuit's 1017 to 1022.
std::vector<Field<Exercise5Input>> Exercise5Fields()
{
    using I = Exercise5Input;
    // The ids must agree with the roles the degenerate-input test assigns: it types its spacing
    // into 1012 on this form, but into 1014 on exercise 6's.
    return {{1001, &I::xAL}, {1002, &I::yAL}, {1003, &I::xBL}, {1004, &I::yBL}, {1005, &I::xCL}, {1006, &I::yCL},
            {1007, &I::xO},  {1008, &I::yO},  {1009, &I::U},   {1010, &I::rF},  {1011, &I::rO},  {1012, &I::d},
            {1017, &I::xAR}, {1018, &I::yAR}, {1019, &I::xBR}, {1020, &I::yBR}, {1021, &I::xCR}, {1022, &I::yCR}};
}

// Exercise 6 reads 1001, 1010 to 1013, 1017 to 1022, 1002, 1014, 1023, then 1003 to 1009.
std::vector<Field<Exercise6Input>> Exercise6Fields()
{
    using I = Exercise6Input;
    // Neither the ids nor the members are in sequence here: 1002 is read twelfth, and 1009 comes
    // last although its partner y2A is second. Sorting the list would change the expected reading
    // order.
    return {{1001, &I::x1A}, {1010, &I::y2A}, {1011, &I::x2B}, {1012, &I::y2B}, {1013, &I::x2C}, {1017, &I::y2C},
            {1018, &I::U1},  {1019, &I::r1},  {1020, &I::U2},  {1021, &I::r2},  {1022, &I::rO},  {1002, &I::y1A},
            {1014, &I::d},   {1023, &I::a},   {1003, &I::x1B}, {1004, &I::y1B}, {1005, &I::x1C}, {1006, &I::y1C},
            {1007, &I::xO},  {1008, &I::yO},  {1009, &I::x2A}};
}

template <class Input>
std::vector<int> Ids(const std::vector<Field<Input>>& fields)
{
    // Keeps the list's order, which the map in FormValues cannot, as it sorts by id.
    std::vector<int> ids;
    for (const Field<Input>& field : fields)
        ids.push_back(field.id);
    return ids;
}

template <class Input>
FormValues Values(const Input& input, const std::vector<Field<Input>>& fields, int variant)
{
    FormValues values{.fields = {}, .variant = variant};
    // Two entries with the same id would silently overwrite each other, so ids must be unique
    // within a list.
    for (const Field<Input>& field : fields)
        values.fields[field.id] = input.*field.member;
    return values;
}

template <class Input>
Input InputOf(const FormValues& values, const std::vector<Field<Input>>& fields)
{
    // Members that no entry names keep whatever the type's default initialisation gives them, so a
    // list has to cover every input the exercise uses. A missing id makes at() throw.
    Input input;
    for (const Field<Input>& field : fields)
        input.*field.member = values.fields.at(field.id);
    return input;
}

template <class Dialog>
std::function<std::unique_ptr<platform::Dialog>()> Make()
{
    // Each call makes a new dialog, so no state carries over from one test to the next.
    return [] { return std::make_unique<Dialog>(); };
}

// The tab order: the fields as the rows of the exercise's field table, then "Wybierz" and the variant
// where the form has them, "Wyniki" and "Powrót".
std::vector<int> TabOrder(std::vector<int> fields, bool variant)
{
    // `fields` is a copy, so appending leaves the caller's list alone. Exercise 1 gets 12 fields,
    // these two and the two buttons, 16 stops in all.
    if (variant)
        fields.insert(fields.end(), {1015, 1016});
    fields.insert(fields.end(), {1000, platform::IdOk});
    return fields;
}

std::vector<FormCase> MakeFormCases()
{
    // The compute functions below capture these lists by copy, because they live on in the table
    // after this function has returned.
    const auto lineFields = LineFields<LineInput>();
    const auto bundledFields = BundledLineFields<BundledLineInput>();
    const auto exercise5Fields = Exercise5Fields();
    const auto exercise6Fields = Exercise6Fields();
    // Row n - 1 must be exercise n, as the described-inputs test picks a form by its number minus
    // one. Exercises 5 and 6 spell out their tab order because it differs from their reading
    // order.
    return {
        {"Exercise1", Make<CZadanie1Dlg>(), 131, 132, 147, Ids(lineFields), TabOrder(Ids(lineFields), true), true,
         false, Values(test::M52Example(), lineFields, 2),
         [=](const FormValues& v) {
             // A new Computed for each call keeps the charts of one computation out of the next.
             // The report stays empty when the exercise composes none.
             Computed c;
             c.report = RunExercise1(InputOf(v, lineFields), v.variant, c.chart).report;
             return c;
         }},
        {"Exercise2", Make<CZadanie2Dlg>(), 138, 139, 151, Ids(bundledFields), TabOrder(Ids(bundledFields), false),
         false, false, Values(test::Y52Example(), bundledFields, 1),
         [=](const FormValues& v) {
             // The variant in `v` is not used, since this form has none.
             Computed c;
             c.report = RunExercise2(InputOf(v, bundledFields), c.chart).report;
             return c;
         }},
        {"Exercise3", Make<CZadanie3Dlg>(), 140, 141, 152, Ids(bundledFields), TabOrder(Ids(bundledFields), false),
         false, false, Values(test::U45PExample(), bundledFields, 1),
         [=](const FormValues& v) {
             Computed c;
             c.report = RunExercise3(InputOf(v, bundledFields), c.chart).report;
             return c;
         }},
        {"Exercise4", Make<CZadanie4Dlg>(), 142, 143, 153, Ids(lineFields), TabOrder(Ids(lineFields), false), false,
         false, Values(test::S24SExample(), lineFields, 1),
         [=](const FormValues& v) {
             Computed c;
             c.report = RunExercise4(InputOf(v, lineFields), c.chart).report;
             return c;
         }},
        {"Exercise5", Make<CZadanie5Dlg>(), 144, 145, 154, Ids(exercise5Fields),
         TabOrder({1001, 1002, 1003, 1004, 1005, 1006, 1017, 1018, 1019, 1020, 1021, 1022, 1007, 1008, 1009, 1010,
                   1011, 1012},
                  true),
         true, false, Values(test::D24SExample(), exercise5Fields, 2),
         [=](const FormValues& v) {
             Computed c;
             c.report = RunExercise5(InputOf(v, exercise5Fields), v.variant, c.chart).report;
             return c;
         }},
        {"Exercise6", Make<CZadanie6Dlg>(), 148, 149, 150, Ids(exercise6Fields),
         TabOrder({1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010, 1011, 1012, 1013, 1017, 1007, 1008, 1018, 1019,
                   1020, 1021, 1022, 1014, 1023},
                  true),
         true, true, Values(test::FourCircuitExample(), exercise6Fields, 3),
         [=](const FormValues& v) {
             // Exercise 6 fills two charts in one run, so both are passed.
             Computed c;
             c.report = RunExercise6(InputOf(v, exercise6Fields), v.variant, c.chart, c.statesChart).report;
             return c;
         }},
    };
}

}  // namespace

const std::vector<FormCase>& FormCases()
{
    // Built once and never changed, so references and pointers to its elements, such as those
    // VariantFormCases returns, stay valid.
    static const std::vector<FormCase> cases = MakeFormCases();
    return cases;
}

std::vector<const FormCase*> VariantFormCases()
{
    std::vector<const FormCase*> cases;
    for (const FormCase& form : FormCases()) {
        if (form.hasVariant)
            cases.push_back(&form);
    }
    return cases;
}

std::string Text(double value)
{
    // Changed and TypeValues both use this conversion, so the number a test expects comes from the
    // same text it types.
    return platform::DoubleText(value);
}

FormValues Changed(const FormCase& form)
{
    FormValues values = form.example;
    // The first field read grows by 0.25, the second by 0.5 and the twelfth by 3. Unequal offsets
    // help to show up a field that is skipped or read into the wrong member.
    double step = 0.25;
    for (int id : form.readingOrder) {
        // Through the field's text, so that the form reads back exactly this value.
        values.fields[id] = platform::ParseDouble(Text(values.fields[id] + step)).value();
        step += 0.25;
    }
    // The examples of the forms with a variant use 2 or 3, so this changes the variant as well.
    values.variant = 1;
    return values;
}

void TypeValues(const platform::ModalRun& run, const FormCase& form, const FormValues& values)
{
    // The map yields ascending ids, so the typing order is not the reading order on exercise 6's
    // form.
    for (const auto& [id, value] : values.fields)
        run.Type(id, Text(value));
    if (form.hasVariant)
        run.Type(1016, platform::IntText(values.variant));
}

}  // namespace forms_test
