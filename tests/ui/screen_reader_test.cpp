// What a screen reader is told of every dialog, read through Qt's accessibility interface, which is what
// the desktop's bridge hands on to AT-SPI: each dialog's name, each field's label and unit with the boxes
// and column it stands in, each button's text.

#include <map>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <gtest/gtest.h>

#include "all_templates.h"
#include "platform/control_kinds.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"

namespace {

struct FieldText {
    int id;
    std::string name;
    std::string description;
};

using Fields = std::vector<FieldText>;

Fields Phase(int xId, int yId, const std::string& description)
{
    return {{xId, "Współrzędna x przewodu fazowego [m]", description},
            {yId, "Współrzędna y przewodu fazowego [m]", description}};
}

Fields EarthWire(int xId, int yId, const std::string& description)
{
    return {{xId, "Współrzędna x przewodu [m]", description}, {yId, "Współrzędna y przewodu [m]", description}};
}

Fields Join(std::initializer_list<Fields> parts)
{
    Fields all;
    for (const Fields& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::string Voltage = "Znamionowe napięcie międzyfazowe [kV]";
const std::string PhaseRadius = "Promień przewodów fazowych [m]";
const std::string EarthWireRadius = "Promień przewodów odgromowych [m]";
const std::string Spacing = "Odległość między punktami obliczeniowymi [m]";
const std::string BundleSpacing = "Odstęp przewodów w wiązce [m]";
const FieldText Variant = {1016, "Wybrano wariant", "Wariant do obliczeń"};

// The line data under the tower picture of exercises 1 to 5, outside every box.
const Fields LineData = {{1009, Voltage, ""}, {1010, PhaseRadius, ""}, {1011, EarthWireRadius, ""}, {1012, Spacing, ""}};

Fields SingleCircuit(const std::string& earthWireBox)
{
    return Join({Phase(1001, 1002, "Faza A"), Phase(1003, 1004, "Faza B"), Phase(1005, 1006, "Faza C"),
                 EarthWire(1007, 1008, earthWireBox), LineData});
}

// Every edit field of every input form, by template id, as a reader of the form pairs it with its texts.
const std::map<int, Fields> FormFields = {
    {131, Join({Phase(1001, 1002, "Faza A, Dane dla prawego toru"), Phase(1003, 1004, "Faza B, Dane dla prawego toru"),
                Phase(1005, 1006, "Faza C, Dane dla prawego toru"),
                EarthWire(1007, 1008, "Przewód odgromowy, Dane dla prawego toru"), LineData, {Variant}})},
    {138, Join({SingleCircuit("Przewód odgromowy - dane dla prawego toru"), {{1013, BundleSpacing, ""}}})},
    {140, Join({SingleCircuit("Przewód odgromowy - dane dla prawego toru"), {{1013, BundleSpacing, ""}}})},
    {142, SingleCircuit("Przewód odgromowy")},
    {144, Join({Phase(1001, 1002, "Faza A, Strona lewa"), Phase(1017, 1018, "Faza A, Strona prawa"),
                Phase(1003, 1004, "Faza B, Strona lewa"), Phase(1019, 1020, "Faza B, Strona prawa"),
                Phase(1005, 1006, "Faza C, Strona lewa"), Phase(1021, 1022, "Faza C, Strona prawa"),
                EarthWire(1007, 1008, "Przewód odgromowy"), LineData, {Variant}})},
    {148, Join({Phase(1001, 1002, "Faza A, Wyższe, Dane dla prawego toru"),
                Phase(1009, 1010, "Faza A, Niższe, Dane dla prawego toru"),
                Phase(1003, 1004, "Faza B, Wyższe, Dane dla prawego toru"),
                Phase(1011, 1012, "Faza B, Niższe, Dane dla prawego toru"),
                Phase(1005, 1006, "Faza C, Wyższe, Dane dla prawego toru"),
                Phase(1013, 1017, "Faza C, Niższe, Dane dla prawego toru"),
                EarthWire(1007, 1008, "Przewód odgromowy, Dane dla prawego toru"),
                {{1018, Voltage, "Tor I i II"}, {1019, PhaseRadius, "Tor I i II"}},
                {{1020, Voltage, "Tor III i IV"}, {1021, PhaseRadius, "Tor III i IV"}},
                {{1022, EarthWireRadius, ""}, {1014, Spacing, ""}, {1023, BundleSpacing, ""}, Variant}})},
    {200, {{1001, "Nazwa pliku:", ""}}},
};

QString Accessible(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return accessible ? accessible->text(text) : QString();
}

std::string Name(QWidget* widget)
{
    return Accessible(widget, QAccessible::Name).toStdString();
}

std::string Description(QWidget* widget)
{
    return Accessible(widget, QAccessible::Description).toStdString();
}

TEST(ScreenReader, EveryEditFieldIsNamedByItsLabelAndUnitAndDescribedByWhereItStands)
{
    for (const platform::DialogTemplate* dialogTemplate : AllTemplates) {
        SCOPED_TRACE(dialogTemplate->id);
        const auto form = FormFields.find(dialogTemplate->id);
        const Fields expected = form != FormFields.end() ? form->second : Fields{};
        platform::Dialog dialog(*dialogTemplate);
        platform::ModalScript script([&](platform::ModalRun& run) {
            std::size_t fields = 0;
            for (const platform::Control& control : dialogTemplate->controls)
                fields += control.kind == platform::ControlKind::Edit;
            EXPECT_EQ(fields, expected.size()) << "every field of the form is in the table";
            for (const FieldText& field : expected) {
                SCOPED_TRACE(field.id);
                QWidget* edit = platform::QtControl(run.GetDialog(), field.id);
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(Name(edit), field.name);
                EXPECT_EQ(Description(edit), field.description);
            }
        });
        dialog.DoModal();
    }
}

// The button that opens the variant choice, described by the box it stands in, in the forms that have
// one; no other button, radio button or check box stands in a box that says more than its text.
const std::map<int, std::string> VariantButtonForms = {{131, "Wariant do obliczeń"}, {144, "Wariant do obliczeń"},
                                                       {148, "Wariant do obliczeń"}};
constexpr int VariantButton = 1015;

// The dialog by its caption ("Trasol" for the intro, which shows none), the report by its dialog's
// caption, buttons, radio buttons and check boxes by their texts. Qt would name most of them so by
// itself: the names must be the ones the program gives (the widgets' own accessible names), and the
// descriptions, which Qt gives none of, as the table above says.
TEST(ScreenReader, DialogsAndTheirButtonsAndReportsAreNamedByTheirTexts)
{
    for (const platform::DialogTemplate* dialogTemplate : AllTemplates) {
        SCOPED_TRACE(dialogTemplate->id);
        platform::Dialog dialog(*dialogTemplate);
        platform::ModalScript script([&](platform::ModalRun& run) {
            platform::QtDialogWindow* window = platform::QtWindow(run.GetDialog());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
            EXPECT_EQ(accessible->role(), QAccessible::Dialog);
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
                      dialogTemplate->id == 102 ? "Trasol" : dialogTemplate->caption);
            EXPECT_EQ(window->accessibleName().toStdString(), dialogTemplate->caption);
            const auto variantBox = VariantButtonForms.find(dialogTemplate->id);

            for (std::size_t i = 0; i < dialogTemplate->controls.size(); ++i) {
                const platform::Control& control = dialogTemplate->controls[i];
                SCOPED_TRACE(control.text);
                switch (control.kind) {
                case platform::ControlKind::PushButton:
                case platform::ControlKind::DefaultPushButton:
                case platform::ControlKind::RadioButton:
                case platform::ControlKind::CheckBox:
                    EXPECT_EQ(Name(window->Widget(i)), control.text);
                    EXPECT_EQ(window->Widget(i)->accessibleName().toStdString(), control.text);
                    EXPECT_EQ(Description(window->Widget(i)),
                              control.id == VariantButton && variantBox != VariantButtonForms.end() ? variantBox->second
                                                                                                   : "");
                    break;
                case platform::ControlKind::MultiLineEdit:
                    EXPECT_EQ(Name(window->Widget(i)), dialogTemplate->caption);
                    EXPECT_EQ(window->Widget(i)->accessibleName().toStdString(), dialogTemplate->caption);
                    break;
                default:
                    break;
                }
            }
        });
        dialog.DoModal();
    }
}

// A reader lists a window's controls in their tab order, the template's, though the earlier of two
// overlapping controls is stacked on top; and every push button of the own line's editor, which stand
// under its tables' columns, is described by nothing but its text.
TEST(ScreenReader, ListsAWindowsControlsInTabOrderAndTheEditorsButtonsWithoutStrayHeadings)
{
    std::vector<const platform::DialogTemplate*> templates(std::begin(AllTemplates), std::end(AllTemplates));
    templates.insert(templates.end(), std::begin(OwnLineTemplates), std::end(OwnLineTemplates));
    for (const platform::DialogTemplate* dialogTemplate : templates) {
        SCOPED_TRACE(dialogTemplate->id);
        platform::Dialog dialog(*dialogTemplate);
        platform::ModalScript script([&](platform::ModalRun& run) {
            platform::QtDialogWindow* window = platform::QtWindow(run.GetDialog());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
            ASSERT_EQ(accessible->childCount(), static_cast<int>(dialogTemplate->controls.size()));
            for (std::size_t i = 0; i < dialogTemplate->controls.size(); ++i) {
                const platform::Control& control = dialogTemplate->controls[i];
                SCOPED_TRACE(control.text);
                QAccessibleInterface* child = accessible->child(static_cast<int>(i));
                ASSERT_NE(child, nullptr);
                EXPECT_EQ(child->object(), window->Widget(i)) << "control " << i;
                EXPECT_EQ(accessible->indexOfChild(child), static_cast<int>(i));
                if (dialogTemplate->id == templates::line_editor::TemplateId && platform::IsPushButton(control.kind)) {
                    EXPECT_EQ(Description(window->Widget(i)), "");
                }
            }
        });
        dialog.DoModal();
    }
}

}  // namespace
