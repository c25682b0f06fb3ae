// What the six input forms share: reading the fields in their order and stopping at a refused one,
// "Wyniki" going on after the message, "Powrót" staying open, Enter, Esc and the close box, the variant
// choice, and the values, the variant and the last results outliving the form's window.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "exercises/test_support.h"
#include "form_cases.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/qt/dialog_widgets.h"
#include "ui/chart_dialog.h"

namespace forms_test {
namespace {

using platform::IdCancel;
using platform::IdOk;
using platform::ModalRun;

// Records every message box.
class Messages {
public:
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    std::vector<std::string> shown_;
    platform::MessageBoxScript script_{[this](std::string_view text) { shown_.emplace_back(text); }};
};

// A form with its results and charts, shown with one script per opening.
class FormTest : public testing::TestWithParam<FormCase> {
protected:
    const FormCase& form = GetParam();
    std::unique_ptr<platform::Dialog> dialog = form.make();
};

std::string Utf8Report(const Computed& computed)
{
    return engine::Windows1250ToUtf8(computed.report.value());
}

// The values the form holds after reading stopped at the field at `stop` in its reading order: the
// fields before it read into `typed`, the rest as `held` had them, the variant too.
FormValues ReadUpTo(const FormCase& form, std::size_t stop, const FormValues& held, const FormValues& typed)
{
    FormValues values = held;
    for (std::size_t i = 0; i < stop; ++i)
        values.fields[form.readingOrder[i]] = typed.fields.at(form.readingOrder[i]);
    return values;
}

// Each numeric field in turn, and the variant field, left empty or written with a decimal comma while
// every other field holds a new value: the message, the focus on the refused field with its text
// selected, the exercise run on the fields read before it and the previous values of the rest, and
// afterwards each field showing what the form holds.
TEST_P(FormTest, AFieldRefusedStopsTheReadingButNotTheComputation)
{
    const FormValues typed = Changed(form);
    std::vector<int> refusable = form.readingOrder;
    if (form.hasVariant)
        refusable.push_back(1016);
    for (std::size_t stop = 0; stop < refusable.size(); ++stop) {
        const int refused = refusable[stop];
        const std::string badText = stop % 2 == 0 ? "" : "1,5";
        SCOPED_TRACE(testing::Message() << "field " << refused << " holding '" << badText << "'");
        const std::unique_ptr<platform::Dialog> fresh = form.make();
        const FormValues held = ReadUpTo(form, stop, form.example, typed);  // every number when 1016 is refused
        const Computed expected = form.compute(held);

        Messages messages;
        int opening = 0;
        platform::ModalScript script([&](ModalRun& run) {
            if (run.TemplateId() == form.formId) {
                TypeValues(run, form, form.example);
                run.Click(1000);
                TypeValues(run, form, typed);
                run.Type(refused, badText);
                run.Click(1000);
                for (const auto& [id, value] : held.fields)
                    EXPECT_EQ(run.Text(id), Text(value)) << id;
                if (form.hasVariant) {
                    EXPECT_EQ(run.Text(1016), std::to_string(held.variant));
                }
                run.PressEscape();
            } else if (run.TemplateId() == form.resultsId && ++opening == 2) {
                const platform::Dialog& formDialog = *fresh;
                EXPECT_EQ(platform::QtControlId(formDialog, platform::QtWindow(formDialog)->focusWidget()), refused);
                EXPECT_EQ(qobject_cast<const QLineEdit*>(platform::QtControl(formDialog, refused))->selectedText().toStdString(),
                          badText);
                EXPECT_EQ(run.Text(1001), Utf8Report(expected));
                run.PressEnter();
            } else {
                run.PressEnter();
            }
        });
        fresh->DoModal();
        const std::string message = refused == 1016 ? "Please enter an integer." : "Please enter a number.";
        EXPECT_EQ(messages.Shown(), std::vector<std::string>{message});
    }
}

// The results left with Esc or the close box leave the fields as typed; left with "Powrót" they show
// each number as the form holds it.
TEST_P(FormTest, TheFieldsShowTheNumbersReadWhenTheResultsAreLeftWithPowrot)
{
    struct Typing {
        const char* text;
        const char* shownBack;
    };
    const Typing typings[] = {{"400.0", "400"}, {" 1.5\t", "1.5"}, {"15e-1", "1.5"}, {"-0.50", "-0.5"}, {"1e3", "1000"}};
    Messages messages;
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.text);
        std::vector<std::function<void(ModalRun&)>> leaving = {[](ModalRun& run) { run.PressEscape(); },
                                                               [](ModalRun& run) { run.Close(); },
                                                               [](ModalRun& run) { run.PressEnter(); }};
        for (std::size_t way = 0; way < leaving.size(); ++way) {
            platform::ModalScript script([&](ModalRun& run) {
                if (run.TemplateId() != form.formId) {
                    leaving[way](run);
                    return;
                }
                run.Type(1009, typing.text);
                run.Click(1000);
                EXPECT_EQ(run.Text(1009), way + 1 == leaving.size() ? typing.shownBack : typing.text) << way;
                run.PressEscape();
            });
            dialog->DoModal();
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_P(FormTest, PowrotWithARefusedFieldStaysOpenAndClosesOnceItIsMended)
{
    Messages messages;
    const int last = form.readingOrder.back();
    platform::ModalScript script([&](ModalRun& run) {
        run.Type(last, "1,5");
        run.Click(IdOk);
        EXPECT_FALSE(run.Ended());
        EXPECT_EQ(run.FocusId(), last);
        EXPECT_EQ(run.SelectedText(last), "1,5");
        run.Type(last, "1.5");
        run.Click(IdOk);
        EXPECT_TRUE(run.Ended());
    });
    EXPECT_EQ(dialog->DoModal(), IdOk);
    EXPECT_EQ(messages.Shown(), std::vector<std::string>{"Please enter a number."});
}

// Enter in a field presses "Powrót", which keeps what was typed; Esc and the close box lose it.
TEST_P(FormTest, TypedValuesOutliveTheWindowWhenReadAndOnlyThen)
{
    const FormValues typed = Changed(form);
    FormValues other = typed;
    for (auto& [id, value] : other.fields)
        value += 1;
    other.variant = 2;
    const std::vector<std::pair<const char*, std::function<void(ModalRun&)>>> cancellings = {
        {"Esc", [](ModalRun& run) { run.PressEscape(); }},
        {"close box", [](ModalRun& run) { run.Close(); }},
    };

    exercises::test::NoMessageBox noMessages;
    platform::ModalScript entering([&](ModalRun& run) {
        TypeValues(run, form, typed);
        run.Focus(form.readingOrder[3]);
        run.PressEnter();
    });
    EXPECT_EQ(dialog->DoModal(), IdOk);
    for (const auto& way : cancellings) {
        SCOPED_TRACE(way.first);
        const std::function<void(ModalRun&)>& cancel = way.second;  // clang 14 cannot capture a binding
        platform::ModalScript cancelling([&](ModalRun& run) {
            TypeValues(run, form, other);
            cancel(run);
        });
        EXPECT_EQ(dialog->DoModal(), IdCancel);
    }
    platform::ModalScript looking([&](ModalRun& run) {
        for (const auto& [id, value] : typed.fields)
            EXPECT_EQ(run.Text(id), Text(value)) << id;
        if (form.hasVariant) {
            EXPECT_EQ(run.Text(1016), std::to_string(typed.variant));
        }
        run.PressEscape();
    });
    dialog->DoModal();
}

// Sends Tab to the control with the focus, as the keyboard does.
void PressTab(const ModalRun& run)
{
    QWidget* focused = platform::QtWindow(run.GetDialog())->focusWidget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &press);
}

TEST_P(FormTest, OpensOnTheFirstCoordinateAndTabFollowsTheFieldTable)
{
    platform::ModalScript script([&](ModalRun& run) {
        std::vector<int> visited = {run.FocusId()};
        for (std::size_t i = 0; i < form.tabOrder.size(); ++i) {
            PressTab(run);
            visited.push_back(run.FocusId());
        }
        std::vector<int> expected = form.tabOrder;
        expected.push_back(form.tabOrder.front());  // round again
        EXPECT_EQ(visited, expected);
        run.PressEscape();
    });
    dialog->DoModal();
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTest, testing::ValuesIn(FormCases()),
                         [](const testing::TestParamInfo<FormCase>& info) { return info.param.name; });

// The forms with a variant: 1, 5 and 6.
class VariantFormTest : public testing::TestWithParam<const FormCase*> {
protected:
    const FormCase& form = *GetParam();
    std::unique_ptr<platform::Dialog> dialog = form.make();
};

int LastRadio(const FormCase& form)
{
    return form.variantLimited ? 1020 : 1018;
}

// "Wybierz" keeps what was typed, and sets the variant from the choice however the choice is left: Esc
// takes the choice as it was, not the number typed.
TEST_P(VariantFormTest, WybierzSetsTheVariantFromTheChoiceItShows)
{
    const int lastVariant = LastRadio(form) - 1016;
    std::vector<std::function<void(ModalRun&)>> choices = {
        [](ModalRun& run) { run.PressEscape(); },
        [&](ModalRun& run) {
            run.Click(LastRadio(form));
            run.PressEnter();
        },
        [](ModalRun& run) {
            run.Click(1017);
            run.Close();
        },
    };
    std::size_t choice = 0;
    Messages messages;
    platform::ModalScript script([&](ModalRun& run) {
        if (run.TemplateId() != form.formId) {
            choices[choice++](run);
            return;
        }
        EXPECT_EQ(run.Text(1016), "1");
        run.Type(1001, "12.5");
        run.Type(1016, "3");
        run.Click(1015);
        EXPECT_EQ(run.Text(1016), "1") << "the choice as it was, not the number typed";
        EXPECT_EQ(run.Text(1001), "12.5") << "read before the choice";

        run.Click(1015);
        EXPECT_EQ(run.Text(1016), std::to_string(lastVariant));

        run.Type(1002, "abc");
        run.Click(1015);
        EXPECT_EQ(choice, 3u) << "the choice shows after the message";
        EXPECT_EQ(run.Text(1016), std::to_string(lastVariant)) << "the choice left with the close box";
        EXPECT_EQ(run.Text(1002), "0") << "the refused field shows the number held";
        run.PressEscape();
    });
    dialog->DoModal();
    EXPECT_EQ(messages.Shown(), std::vector<std::string>{"Please enter a number."});
}

// A variant the exercise does not have computes nothing new: the results keep the previous report and
// chart, even when the form was closed in between, and the field keeps the number. Only exercise 6
// refuses it with a message, after storing it.
TEST_P(VariantFormTest, AVariantOutsideTheExerciseKeepsThePreviousResults)
{
    const Computed first = form.compute(form.example);
    Messages messages;
    int resultsShown = 0;
    platform::ModalScript computing([&](ModalRun& run) {
        if (run.TemplateId() == form.formId) {
            TypeValues(run, form, form.example);
            run.Click(1000);
            run.Click(IdOk);
        } else {
            ++resultsShown;
            run.PressEnter();
        }
    });
    ASSERT_EQ(dialog->DoModal(), IdOk);

    FormValues seven = Changed(form);
    seven.variant = 7;
    platform::ModalScript again([&](ModalRun& run) {
        if (run.TemplateId() == form.formId) {
            EXPECT_EQ(run.Text(1016), std::to_string(form.example.variant));
            TypeValues(run, form, seven);
            run.Click(1000);
            EXPECT_EQ(run.Text(1016), "7");
            run.PressEscape();
        } else if (run.TemplateId() == form.resultsId) {
            ++resultsShown;
            EXPECT_EQ(run.Text(1001), Utf8Report(first));
            run.Click(1002);
            run.PressEnter();
        } else {
            exercises::test::ExpectSameChart(dynamic_cast<const ChartDialog&>(run.GetDialog()).Chart(), first.chart);
            run.PressEscape();
        }
    });
    dialog->DoModal();
    EXPECT_EQ(resultsShown, 2);
    const std::vector<std::string> expectedMessages = {"Please enter an integer between 1 and 4."};
    EXPECT_EQ(messages.Shown(), form.variantLimited ? expectedMessages : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Forms, VariantFormTest, testing::ValuesIn(VariantFormCases()),
                         [](const testing::TestParamInfo<const FormCase*>& info) { return info.param->name; });

}  // namespace
}  // namespace forms_test
