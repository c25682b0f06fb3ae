// Not a test: paints the cross-section of every example line file and of the largest line to PNG files,
// so that they can be looked at:
//
//   draw_cross_sections <folder>
//
// writes <folder>/<line>-small.png (240 × 160) and <line>-large.png (1000 × 640), phase B of the first
// circuit selected.
#include <filesystem>
#include <iostream>

#include <QGuiApplication>

#include "cross_section_pictures.h"
#include "line/line_file.h"

namespace {

bool WritePngs(const line::Line& line, const std::filesystem::path& folder, const std::string& name)
{
    const line::WirePick selected{line::WirePick::Kind::Phase, 0, 1};
    const auto write = [&](int width, int height, const std::string& size) {
        const std::filesystem::path file = folder / (name + "-" + size + ".png");
        return line::PaintCrossSection(line, width, height, selected).save(QString::fromStdString(file.string()));
    };
    return write(240, 160, "small") && write(1000, 640, "large");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: draw_cross_sections <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool written = WritePngs(line::LargestLine(), folder, "largest");
    for (const auto& entry : std::filesystem::directory_iterator(TRASOL_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".trasol")
            continue;
        const line::LineFileResult read = line::ReadLineFile(entry.path());
        written = std::holds_alternative<line::Line>(read) &&
                  WritePngs(std::get<line::Line>(read), folder, entry.path().stem().string()) && written;
    }
    if (!written)
        std::cerr << "could not draw every line\n";
    return written ? 0 : 1;
}
