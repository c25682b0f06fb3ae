/*
 * Keeps copies of a solved line, its results and its wires, and derives from them what the drawing
 * and the texts show. Solved() stores the copies and drops the map; FindPausedAnswers() then fills
 * the clearances and corona marks once per solve. Layers() makes a map where none fits, while
 * Words() and ClearanceText() only read what the earlier calls left.
 */
#include "ui/line_editor_map.h"

#include "line/cross_section_field_map.h"
#include "line/field_map_words.h"
#include "line/surface_field.h"

namespace {

// The map while the line changes has every third point across and up.
constexpr int ChangingCoarsening = 3;

}  // namespace

void LineEditorMap::Solved(const line::LineSolver& solver, const line::LineResults& results)
{
    line_ = solver.line();
    results_ = results;
    wires_ = solver.wires();
    // The clearances and corona marks themselves stay, so until FindPausedAnswers() runs the
    // previous line's are still given out.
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
    // With a map already on this scale, Changing accepts either detail, so drawing never refines a
    // coarse map by itself; a switch of field then makes a coarse one.
    MakeMap(scale, magnetic, made_ && made_->For(scale) ? Detail::Changing : Detail::Full);
    // Points into made_, so it holds only until the map is remade or Solved() drops it.
    layers.map = &made_->grid;
    // Asks the map for its field, not `magnetic`, because MakeMap() falls back to the electric
    // field without currents.
    layers.mapLimits = made_->field == line::Field::Magnetic ? line_.magneticLimits : line_.limits;
    layers.mapCaption = made_->field == line::Field::Magnetic ? "|B| [µT]" : "|E| [kV/m]";
    return layers;
}

void LineEditorMap::MakeMap(const line::CrossSectionScale& scale, bool magnetic, Detail detail)
{
    const line::Field field = magnetic && results_.given.magnetic ? line::Field::Magnetic : line::Field::Electric;
    // A full map also serves a coarse request, but not the reverse.
    if (made_ && made_->field == field && made_->For(scale) && (made_->detail == Detail::Full || detail == Detail::Changing))
        return;
    made_ = Made{field, detail, scale.Width(), scale.Height(), scale.ToPixels({0.0, 0.0}), scale.ToPixels({1.0, 1.0}),
                 line::CrossSectionFieldMap(wires_, results_.given, scale, field,
                                            detail == Detail::Full ? 1 : ChangingCoarsening)};
}

bool LineEditorMap::Made::For(const line::CrossSectionScale& scale) const
{
    const line::CrossSectionScale::Pixel atOrigin = scale.ToPixels({0.0, 0.0});
    const line::CrossSectionScale::Pixel atMetre = scale.ToPixels({1.0, 1.0});
    return width == scale.Width() && height == scale.Height() && origin.x == atOrigin.x && origin.y == atOrigin.y &&
           metre.x == atMetre.x && metre.y == atMetre.y;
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
