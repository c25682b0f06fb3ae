// Not a test: what the browser tests compare the page with. Runs each exercise's worked example through
// the desktop's own dialogs (the real start-up, on Qt's offscreen platform) and writes into <folder>:
//
//   cases.json              per exercise: its form, results and chart dialogs, the chart's frame, what is
//                           typed into which field (the variant into 1016), the order Tab visits the
//                           form's controls in, and what a screen reader is told of the form and of each
//                           of its controls that has an id and is no text or picture;
//   <form id>.txt           the report as "Zapisz" saves it;
//   <chart id>.png          the chart as its dialog paints it, the frame's client area;
//   <chart id>-printed.png  the page "Drukuj" prints on a raster printer as wide as the browser's page.
//
//   desktop_reference <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "forms/form_cases.h"
#include "platform/accessible_text.h"
#include "platform/application.h"
#include "platform/dialog_template.h"
#include "platform/number_text.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/qt/qt_device.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "platform/file_dialogs.h"

namespace {

using platform::ModalRun;

// The PNG "quality" that has Qt compress with zlib's fastest level: the files are read once, by the tests.
constexpr int FastPng = 80;

// A printer whose page is an image of the browser edition's printed page: the printable area of an A4
// sheet at 300 dots per inch.
class ImagePrinter final : public platform::Printer {
public:
    explicit ImagePrinter(QString path) : path_(std::move(path)) {}

    int PageWidth() const override { return image_.width(); }
    int StartDoc(const std::string&) override
    {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        device_.emplace(painter_);
        return 1;
    }
    int StartPage() override { return 1; }
    int EndPage() override { return 1; }
    int EndDoc() override
    {
        device_.reset();
        painter_.end();
        return image_.save(path_, "PNG", FastPng) ? 1 : -1;
    }
    platform::Device& device() override { return *device_; }

private:
    QString path_;
    QImage image_{2244, 3272, QImage::Format_RGB32};
    QPainter painter_;
    std::optional<platform::QtDevice> device_;
};

int FrameId(const platform::Dialog& dialog)
{
    for (const platform::Control& control : dialog.Template().controls) {
        if (control.kind == platform::ControlKind::Frame)
            return control.id;
    }
    return platform::StaticId;
}

// A text as a JSON string (UTF-8 passes as it is). Strings here are appended, not added to literals: g++
// 12 at -O3 takes "literal" + std::string for an overlapping copy.
std::string Quoted(const std::string& text)
{
    std::string quoted(1, '"');
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted.append(1, '\\');
        quoted.append(1, c);
    }
    return quoted.append(1, '"');
}

// `items` joined by ", " in square brackets.
std::string JsonList(const std::vector<std::string>& items)
{
    std::string list = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        list.append(i == 0 ? "" : ", ").append(items[i]);
    return list.append("]");
}

std::string AccessibleJson(const platform::AccessibleText& text)
{
    return JsonList({Quoted(text.name), Quoted(text.description)});
}

// {"window": [name, description], "controls": [[id, name, description], …]} of a form as DescribeDialog
// has it, for the controls a screen reader reaches by their own element.
std::string FormAccessibleJson(const platform::DialogTemplate& form)
{
    const platform::DialogAccessibleTexts texts = platform::DescribeDialog(form);
    std::vector<std::string> controls;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const platform::Control& control = form.controls[i];
        const bool readAsItIs = control.kind == platform::ControlKind::Text ||
                                control.kind == platform::ControlKind::Picture ||
                                control.kind == platform::ControlKind::Icon;
        if (control.id != platform::StaticId && !readAsItIs)
            controls.push_back(JsonList({std::to_string(control.id), Quoted(texts.controls[i].name),
                                         Quoted(texts.controls[i].description)}));
    }
    return std::string("{\"window\": ")
        .append(AccessibleJson(texts.window))
        .append(", \"controls\": ")
        .append(JsonList(controls))
        .append("}");
}

std::string CaseJson(const forms_test::FormCase& form, const platform::DialogTemplate& formTemplate, int frameId)
{
    std::vector<std::string> fields;
    for (const auto& [id, value] : form.example.fields)
        fields.push_back(JsonList({std::to_string(id), Quoted(forms_test::Text(value))}));
    if (form.hasVariant)
        fields.push_back(JsonList({"1016", Quoted(platform::IntText(form.example.variant))}));
    std::vector<std::string> tabOrder;
    for (int id : form.tabOrder)
        tabOrder.push_back(std::to_string(id));
    return std::string("{\"name\": ")
        .append(Quoted(form.name))
        .append(", \"form\": ")
        .append(std::to_string(form.formId))
        .append(", \"results\": ")
        .append(std::to_string(form.resultsId))
        .append(", \"chart\": ")
        .append(std::to_string(form.chartId))
        .append(", \"frame\": ")
        .append(std::to_string(frameId))
        .append(", \"fields\": ")
        .append(JsonList(fields))
        .append(", \"tabOrder\": ")
        .append(JsonList(tabOrder))
        .append(", \"accessible\": ")
        .append(FormAccessibleJson(formTemplate))
        .append("}");
}

// Runs the exercise of `form` as a student does and leaves its report and chart in `folder`; returns the
// case's JSON, or nothing when a dialog did not come up.
std::string RunExample(const forms_test::FormCase& form, const std::filesystem::path& folder)
{
    const auto file = [&](const std::string& name) { return folder / name; };
    platform::SaveFileScript save([&] { return file(std::to_string(form.formId) + ".txt"); });
    platform::PrintDialogScript print([&] {
        return std::make_unique<ImagePrinter>(QString::fromStdString(file(std::to_string(form.chartId) + "-printed.png")));
    });
    int frameId = platform::StaticId;
    bool charted = false;
    const platform::DialogTemplate* formTemplate = nullptr;
    platform::ModalScript script([&](ModalRun& run) {
        if (run.TemplateId() == form.formId) {
            formTemplate = &run.GetDialog().Template();
            forms_test::TypeValues(run, form, form.example);
            run.Click(1000);  // "Wyniki"
        } else if (run.TemplateId() == form.resultsId) {
            run.Click(1000);  // "Zapisz"
            run.Click(1002);  // "Wykres"
        } else if (run.TemplateId() == form.chartId) {
            frameId = FrameId(run.GetDialog());
            QWidget* frame = platform::QtControl(run.GetDialog(), frameId);
            auto* surface = frame ? frame->findChild<platform::DrawingSurface*>() : nullptr;
            const QString chart = QString::fromStdString(file(std::to_string(form.chartId) + ".png"));
            charted = surface && surface->grab().toImage().save(chart, "PNG", FastPng);
            run.Click(1000);  // "Drukuj"
        }
        run.PressEscape();
    });
    form.make()->DoModal();
    return charted && formTemplate ? CaseJson(form, *formTemplate, frameId) : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: desktop_reference <folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const platform::Application application(argc, argv, 128);
    std::string cases;
    for (const forms_test::FormCase& form : forms_test::FormCases()) {
        const std::string json = RunExample(form, folder);
        if (json.empty()) {
            std::fprintf(stderr, "desktop_reference: %s did not reach its chart\n", form.name);
            return 1;
        }
        cases += (cases.empty() ? "[\n  " : ",\n  ") + json;
    }
    std::ofstream(folder / "cases.json") << cases << "\n]\n";
    return 0;
}
