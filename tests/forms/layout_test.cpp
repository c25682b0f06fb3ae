// The six forms as the user reads them: each field with its label on the left, its unit on the right,
// inside the group boxes it belongs to and under its column's heading; the caption, the instruction, the
// tower and the buttons; and no control covering another.

#include <algorithm>
#include <string>
#include <vector>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "ui/forms/zadanie1Dlg.h"
#include "ui/forms/zadanie2Dlg.h"
#include "ui/forms/zadanie3Dlg.h"
#include "ui/forms/zadanie4Dlg.h"
#include "ui/forms/zadanie5Dlg.h"
#include "ui/forms/zadanie6Dlg.h"

namespace {

using platform::ModalRun;

// Where the user finds one field.
struct Place {
    int id;
    std::vector<std::string> groups;  // the titles of the group boxes round it, outermost first
    std::string label;                // the text on its left
    std::string unit;                 // the text on its right, empty if none
    std::string heading;              // the column heading above it, empty where none is checked
};

// What one form is expected to show. The places must name all its edit fields, the variant field
// included, because the test also looks for fields that no place mentions.
struct FormLayout {
    const char* name;
    std::function<std::unique_ptr<platform::Dialog>()> make;
    std::string caption;
    std::string prompt;
    // Compared with the picture number in the dialog template, where exactly one picture control
    // must carry it.
    int picture;
    // Whether button 1015 is expected to read "Wybierz" or to give an empty text.
    bool variant;
    std::vector<Place> places;
};

const std::string PhaseX = "Współrzędna x przewodu fazowego";
const std::string PhaseY = "Współrzędna y przewodu fazowego";
// Labels are compared exactly, so the space at the end belongs to the expected text of this one
// and the next.
const std::string WireX = "Współrzędna x przewodu ";
const std::string WireY = "Współrzędna y przewodu ";
// The common start of the six captions; Layouts adds "ZADANIE 1" and so on after the dash.
const std::string Captions = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - ";

// The two fields of a conductor in `groups`.
std::vector<Place> Conductor(std::vector<std::string> groups, bool phase, int xId, int yId, std::string heading = {})
{
    // The x field comes first, and both share the groups and the heading. With phase true, ids
    // 1001 and 1002 are expected beside PhaseX and PhaseY; with false, beside the earth wire's
    // shorter labels. An empty heading switches the heading check off.
    return {{xId, groups, phase ? PhaseX : WireX, "[m]", heading}, {yId, groups, phase ? PhaseY : WireY, "[m]", heading}};
}

std::vector<Place> LineData(std::vector<std::string> groups, std::vector<std::pair<int, std::string>> rows)
{
    std::vector<Place> places;
    // The unit follows from how the label begins: Voltage starts with "Znamionowe" and gets [kV],
    // while Step and the radii get [m]. A row with any other unit could not be described this way.
    for (const auto& [id, label] : rows)
        places.push_back({id, groups, label, label.starts_with("Znamionowe") ? "[kV]" : "[m]", {}});
    return places;
}

const std::string Voltage = "Znamionowe napięcie międzyfazowe";
const std::string PhaseRadius = "Promień przewodów fazowych";
const std::string WireRadius = "Promień przewodów odgromowych";
const std::string Step = "Odległość między punktami obliczeniowymi";
const std::string Spacing = "Odstęp przewodów w wiązce";
// The empty unit is checked too: no text may stand close on the right of this field.
const Place VariantPlace = {1016, {"Wariant do obliczeń"}, "Wybrano wariant", "", {}};

std::vector<Place> Join(std::initializer_list<std::vector<Place>> parts)
{
    // The order of the parts is kept, but it only decides the order in which the fields are
    // checked.
    std::vector<Place> places;
    for (const std::vector<Place>& part : parts)
        places.insert(places.end(), part.begin(), part.end());
    return places;
}

// Exercises 2 to 4: four groups down the left, the line data on the right.
std::vector<Place> SingleCircuit(const std::string& earthWireGroup, bool bundles)
{
    // With the eight conductor fields these rows make twelve places, or thirteen when bundles adds
    // 1013. Exercises 2 and 3 have that field and exercise 4 does not.
    std::vector<std::pair<int, std::string>> rows = {{1009, Voltage}, {1010, PhaseRadius}, {1011, WireRadius}, {1012, Step}};
    if (bundles)
        rows.push_back({1013, Spacing});
    // The empty group list for the line data is itself an expectation: those fields must lie
    // inside no group box.
    return Join({Conductor({"Faza A"}, true, 1001, 1002), Conductor({"Faza B"}, true, 1003, 1004),
                 Conductor({"Faza C"}, true, 1005, 1006), Conductor({earthWireGroup}, false, 1007, 1008),
                 LineData({}, rows)});
}

template <class Form>
std::function<std::unique_ptr<platform::Dialog>()> Make()
{
    // Only the recipe is stored, so listing the test cases constructs no dialog.
    return [] { return std::make_unique<Form>(); };
}

std::vector<FormLayout> Layouts()
{
    // The title of the outer box in exercises 1 and 6. It stands before "Faza A" and the others
    // because the groups are listed from the outside in.
    const std::string right = "Dane dla prawego toru";
    // The same id can mean different fields in different forms: 1009 is the voltage in exercises 1
    // to 5 but the lower x of phase A in exercise 6. The place counts must match the forms: 13 for
    // exercise 1, 19 for exercise 5 and 22 for exercise 6, each including the variant field.
    return {
        {"Exercise1", Make<CZadanie1Dlg>(), Captions + "ZADANIE 1", "Dla słupa serii M52 (jak na rysunku) wprowadź dane:",
         180, true,
         Join({Conductor({right, "Faza A"}, true, 1001, 1002), Conductor({right, "Faza B"}, true, 1003, 1004),
               Conductor({right, "Faza C"}, true, 1005, 1006), Conductor({right, "Przewód odgromowy"}, false, 1007, 1008),
               LineData({}, {{1009, Voltage}, {1010, PhaseRadius}, {1011, WireRadius}, {1012, Step}}), {VariantPlace}})},
        {"Exercise2", Make<CZadanie2Dlg>(), Captions + "ZADANIE 2", "Dla słupa serii Y52 (jak na rysunku) wprowadź dane:",
         181, false, SingleCircuit("Przewód odgromowy - dane dla prawego toru", true)},
        {"Exercise3", Make<CZadanie3Dlg>(), Captions + "ZADANIE 3", "Dla słupa serii U45P (jak na rysunku) wprowadź dane:",
         181, false, SingleCircuit("Przewód odgromowy - dane dla prawego toru", true)},
        {"Exercise4", Make<CZadanie4Dlg>(), Captions + "ZADANIE 4", "Dla słupa serii S24S (jak na rysunku) wprowadź dane:",
         182, false, SingleCircuit("Przewód odgromowy", false)},
        {"Exercise5", Make<CZadanie5Dlg>(), Captions + "ZADANIE 5", "Dla słupa serii D24S (jak na rysunku) wprowadź dane:",
         183, true,
         Join({Conductor({"Faza A"}, true, 1001, 1002, "Strona lewa"), Conductor({"Faza A"}, true, 1017, 1018, "Strona prawa"),
               Conductor({"Faza B"}, true, 1003, 1004, "Strona lewa"), Conductor({"Faza B"}, true, 1019, 1020, "Strona prawa"),
               Conductor({"Faza C"}, true, 1005, 1006, "Strona lewa"), Conductor({"Faza C"}, true, 1021, 1022, "Strona prawa"),
               Conductor({"Przewód odgromowy"}, false, 1007, 1008),
               LineData({}, {{1009, Voltage}, {1010, PhaseRadius}, {1011, WireRadius}, {1012, Step}}), {VariantPlace}})},
        {"Exercise6", Make<CZadanie6Dlg>(), Captions + "ZADANIE 6", "Dla słupa serii M52 (jak na rysunku) wprowadź dane:",
         184, true,
         Join({Conductor({right, "Faza A"}, true, 1001, 1002, "Wyższe"), Conductor({right, "Faza A"}, true, 1009, 1010, "Niższe"),
               Conductor({right, "Faza B"}, true, 1003, 1004, "Wyższe"), Conductor({right, "Faza B"}, true, 1011, 1012, "Niższe"),
               Conductor({right, "Faza C"}, true, 1005, 1006, "Wyższe"), Conductor({right, "Faza C"}, true, 1013, 1017, "Niższe"),
               Conductor({right, "Przewód odgromowy"}, false, 1007, 1008, "Wyższe"),
               LineData({"Tor I i II"}, {{1018, Voltage}, {1019, PhaseRadius}}),
               LineData({"Tor III i IV"}, {{1020, Voltage}, {1021, PhaseRadius}}),
               LineData({}, {{1022, WireRadius}, {1014, Step}, {1023, Spacing}}), {VariantPlace}})},
    };
}

std::string TextOf(const QLabel* label)
{
    // A missing label becomes a readable text, so a comparison fails with a message instead of
    // following a null pointer. The same text is what the test expects where a field has no unit.
    return label ? label->text().toStdString() : std::string("(none)");
}

// What stands round one field of a form on screen.
class Surroundings {
public:
    // Takes direct children only, because a widget's geometry is relative to its parent. The
    // rectangles can be compared with one another only while they share the window as parent.
    explicit Surroundings(const QDialog& window)
        : labels_(window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)),
          groups_(window.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
    {
    }

    // The nearest text in the field's row on its left, passing over the units of fields further left.
    const QLabel* Left(const QRect& field) const
    {
        // In a row with two columns, the nearest text on the left of the second field is the unit
        // of the first. Skipping units lets the search reach the label that both fields share.
        return Nearest(field, [&](const QRect& text) { return text.right() < field.left(); },
                       [&](const QRect& text) { return field.left() - text.right(); }, true);
    }

    // The text right beside the field.
    const QLabel* Right(const QRect& field) const
    {
        // The limit is what allows an absent unit to be noticed, as a text further along the row
        // does not count. If the field's right edge is at 149, a text starting at 157 is still
        // beside it and one starting at 158 is not.
        constexpr int beside = 8;  // pixels
        return Nearest(field, [&](const QRect& text) { return text.left() > field.right() && text.left() - field.right() <= beside; },
                       [&](const QRect& text) { return text.left() - field.right(); }, false);
    }

    // The nearest text above whose width spans the field's middle.
    const QLabel* Above(const QRect& field) const
    {
        const QLabel* nearest = nullptr;
        for (const QLabel* label : labels_) {
            const QRect text = label->geometry();
            // Coordinates grow downwards, so the nearest text above is the one with the greatest
            // bottom edge. Asking for the field's middle to lie within the text's width keeps out
            // headings of other columns and the row labels on the left.
            if (text.bottom() < field.top() && text.left() <= field.center().x() && text.right() >= field.center().x() &&
                (!nearest || text.bottom() > nearest->geometry().bottom()))
                nearest = label;
        }
        return nearest;
    }

    std::vector<std::string> GroupsRound(const QRect& field) const
    {
        std::vector<const QGroupBox*> round;
        for (const QGroupBox* group : groups_) {
            // The whole field must lie within the box; one that crosses its frame does not count
            // as inside.
            if (group->geometry().contains(field))
                round.push_back(group);
        }
        // Puts the outer box before the inner one, giving for example "Dane dla prawego toru" and
        // then "Faza A". A rectangle contains itself, so the test for a different box is needed to
        // keep the ordering strict, as std::sort requires.
        std::sort(round.begin(), round.end(), [](const QGroupBox* a, const QGroupBox* b) {
            return a->geometry().contains(b->geometry()) && a != b;
        });
        std::vector<std::string> titles;
        for (const QGroupBox* group : round)
            titles.push_back(group->title().toStdString());
        return titles;
    }

private:
    // The scan shared by Left and Right: onSide says which texts qualify and distance ranks them.
    // Returns null when none qualifies, and on a tie the label found first stays.
    template <class Side, class Distance>
    const QLabel* Nearest(const QRect& field, Side onSide, Distance distance, bool skipUnits) const
    {
        const QLabel* nearest = nullptr;
        for (const QLabel* label : labels_) {
            const QRect text = label->geometry();
            // A text belongs to the row if its vertical middle falls within the field's height, so
            // the two need not be aligned or equally tall. For a field from 100 to 119, a text
            // with its middle at 109 is in the row and one with its middle at 125 is not.
            const bool inRow = text.center().y() >= field.top() && text.center().y() <= field.bottom();
            // Units are recognised by their opening bracket, as in "[m]" and "[kV]", so a label
            // must not begin with one.
            const bool unit = label->text().startsWith(QLatin1Char('['));
            if (inRow && onSide(text) && !(skipUnits && unit) &&
                (!nearest || distance(text) < distance(nearest->geometry())))
                nearest = label;
        }
        return nearest;
    }

    // The window owns these widgets, so a Surroundings must not be used after its window is gone.
    QList<QLabel*> labels_;
    QList<QGroupBox*> groups_;
};

class FormLayoutTest : public testing::TestWithParam<FormLayout> {};

TEST_P(FormLayoutTest, EachFieldHasItsLabelUnitGroupAndHeading)
{
    const FormLayout& layout = GetParam();
    // The lambda runs while DoModal below shows the form, which is when its widgets can be
    // measured. The script has to be in place before that call.
    platform::ModalScript script([&](ModalRun& run) {
        const QDialog& window = *platform::QtWindow(run.GetDialog());
        EXPECT_EQ(window.windowTitle().toStdString(), layout.caption);
        const Surroundings round(window);
        for (const Place& place : layout.places) {
            SCOPED_TRACE(place.id);
            const QWidget* field = platform::QtControl(run.GetDialog(), place.id);
            // Catches both a missing control and one of another kind before its geometry is used.
            // ASSERT_TRUE returns from the lambda only, not from the test.
            ASSERT_TRUE(qobject_cast<const QLineEdit*>(field));
            const QRect at = field->geometry();
            EXPECT_EQ(TextOf(round.Left(at)), place.label);
            EXPECT_EQ(TextOf(round.Right(at)), place.unit.empty() ? "(none)" : place.unit);
            // Compares the complete list, so an additional box round the field or a different
            // nesting fails as well as a wrong title.
            EXPECT_EQ(round.GroupsRound(at), place.groups);
            if (!place.heading.empty()) {
                EXPECT_EQ(TextOf(round.Above(at)), place.heading);
            }
        }
        // Every field of the form is one of the places.
        for (const QLineEdit* edit : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            // The loop above goes from places to fields; this one goes from fields to places, so a
            // field added to a form without a place here is reported by its id.
            const int id = platform::QtControlId(run.GetDialog(), edit);
            EXPECT_TRUE(std::any_of(layout.places.begin(), layout.places.end(), [id](const Place& p) { return p.id == id; }))
                << id;
        }
        // The counts also differ if a place is listed twice, which neither loop would notice.
        EXPECT_EQ(window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), qsizetype(layout.places.size()));

        EXPECT_EQ(run.Text(1000), "Wyniki");
        EXPECT_EQ(run.Text(platform::IdOk), "Powrót");
        EXPECT_EQ(run.Text(1015), layout.variant ? "Wybierz" : "");
        // Ends the form, so that DoModal returns and the checks on its template can follow.
        run.PressEscape();
    });
    const std::unique_ptr<platform::Dialog> form = layout.make();
    form->DoModal();

    // The instruction first, at the top left, and the tower picture.
    const std::vector<platform::Control>& controls = form->Template().controls;
    // Compares y first and x only on a tie, so a control at y 7, x 20 comes before one at y 9, x
    // 5. Controls of every kind take part, which means nothing may be placed above the
    // instruction.
    const auto prompt = std::min_element(controls.begin(), controls.end(), [](const auto& a, const auto& b) {
        return std::pair(a.rect.y, a.rect.x) < std::pair(b.rect.y, b.rect.x);
    });
    EXPECT_EQ(prompt->text, layout.prompt);
    EXPECT_EQ(std::count_if(controls.begin(), controls.end(), [&](const platform::Control& c) {
                  return c.kind == platform::ControlKind::Picture && c.picture == layout.picture;
              }),
              1);
}

// Group boxes nest or stand apart and hold whole controls; no two other controls overlap.
TEST_P(FormLayoutTest, NoControlCoversAnother)
{
    // Compares the widgets as laid out on screen, in pixels, and not the rectangles of the
    // template.
    platform::ModalScript script([&](ModalRun& run) {
        const QList<QWidget*> controls = platform::QtWindow(run.GetDialog())->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Each pair comes up in both orders, so one overlap is reported twice.
        for (const QWidget* a : controls) {
            for (const QWidget* b : controls) {
                if (a == b || !a->geometry().intersects(b->geometry()))
                    continue;
                const bool aGroup = qobject_cast<const QGroupBox*>(a);
                const bool bGroup = qobject_cast<const QGroupBox*>(b);
                // Only a group box may contain another control. A label lying wholly inside an
                // edit field still counts as an overlap, and so does a control that crosses a
                // group's frame.
                if (aGroup && a->geometry().contains(b->geometry()))
                    continue;
                if (bGroup && b->geometry().contains(a->geometry()))
                    continue;
                // Does not stop the test, so one run lists all the overlaps of a form. A group box
                // has a title and no "text" property, so it is named by its class alone.
                ADD_FAILURE() << a->property("text").toString().toStdString() << a->metaObject()->className()
                              << " and " << b->property("text").toString().toStdString() << b->metaObject()->className()
                              << " overlap";
            }
        }
        run.PressEscape();
    });
    // The temporary dialog lives until the end of this statement, which covers the whole of
    // DoModal.
    GetParam().make()->DoModal();
}

INSTANTIATE_TEST_SUITE_P(Forms, FormLayoutTest, testing::ValuesIn(Layouts()),
                         [](const testing::TestParamInfo<FormLayout>& info) { return info.param.name; });

}  // namespace
