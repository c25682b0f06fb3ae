#include "ui/line_editor_map.h"

#include "line/cross_section_field_map.h"
#include "line/field_map_words.h"
#include "line/surface_field.h"

void LineEditorMap::Solved(const line::LineSolver& solver, const line::LineResults& results)
{
    line_ = solver.line();
    results_ = results;
    wires_ = solver.wires();
    pausedAnswersFound_ = false;
    made_.reset();
}

void LineEditorMap::FindPausedAnswers()
{
    if (pausedAnswersFound_)
        return;
    clearances_ = line::ComputeClearances(line::LineSolver(line_), results_.given);
    corona_ = line::NearCorona(line::ComputeSurfaceField(line_, wires_, results_.given), line::CoronaMarkShare);
    pausedAnswersFound_ = true;
}

line::CrossSectionLayers LineEditorMap::Layers(const line::CrossSectionScale& scale, bool magnetic)
{
    line::CrossSectionLayers layers;
    for (const line::CoronaMark& mark : corona_)
        layers.nearCorona.push_back(mark.position);
    if (!shown_)
        return layers;
    MakeMap(scale, magnetic);
    layers.map = &made_->grid;
    layers.mapLimits = made_->field == line::Field::Magnetic ? line_.magneticLimits : line_.limits;
    return layers;
}

void LineEditorMap::MakeMap(const line::CrossSectionScale& scale, bool magnetic)
{
    const line::Field field = magnetic && results_.given.magnetic ? line::Field::Magnetic : line::Field::Electric;
    const line::CrossSectionScale::Pixel origin = scale.ToPixels({0.0, 0.0});
    const bool made = made_ && made_->field == field && made_->width == scale.Width() &&
                      made_->height == scale.Height() && made_->pixelsPerMetre == scale.PixelsPerMetre() &&
                      made_->origin.x == origin.x && made_->origin.y == origin.y;
    if (!made)
        made_ = Made{field, scale.Width(), scale.Height(), scale.PixelsPerMetre(), origin,
                     line::CrossSectionFieldMap(wires_, results_.given, scale, field)};
}

std::string LineEditorMap::Words() const
{
    std::string words;
    if (shown_ && made_)
        words = line::FieldMapWords(made_->grid, made_->field, line_, results_.given);
    const std::string corona = line::CoronaWords(corona_, line::CoronaMarkShare);
    if (!corona.empty())
        words.append(words.empty() ? "" : " ").append(corona);
    return words;
}

std::string LineEditorMap::ClearanceText() const
{
    std::string text;
    for (const line::Clearance& clearance : clearances_)
        text.append(text.empty() ? "" : "\n").append(line::ClearanceWords(clearance));
    return text;
}
