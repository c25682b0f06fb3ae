/*
 * Turns each drawing call into a stored record and each selection into a state change that can be
 * checked for its undoing. The five selection methods share one template, which swaps the current
 * object and keeps a stack of replaced ones per kind. The drawing methods go through Record, which
 * adds the state of that moment to the call. The printer part logs its document calls as strings
 * in a log owned by the caller.
 */
#include "recording_device.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace testing_support {

template <class Object>
Object RecordingDevice::Select(SelectCall::Kind kind, Object& current, std::vector<Object>& replaced, Object object)
{
    const bool restores = !replaced.empty() && object == replaced.back();
    if (restores) {
        replaced.pop_back();
    } else {
        // Stays set once a second object goes over an open one, so undoing both later doesn't hide
        // the nesting.
        nested_ = nested_ || !replaced.empty();
        replaced.push_back(current);
    }
    selections_.push_back({kind, restores});
    // Hands back the previous object, which the caller needs to pass in again for the restore.
    return std::exchange(current, std::move(object));
}

platform::Pen RecordingDevice::SelectPen(platform::Pen pen)
{
    return Select(SelectCall::Kind::Pen, pen_, replacedPens_, pen);
}

platform::Brush RecordingDevice::SelectBrush(platform::Brush brush)
{
    return Select(SelectCall::Kind::Brush, brush_, replacedBrushes_, brush);
}

platform::Font RecordingDevice::SelectFont(platform::Font font)
{
    return Select(SelectCall::Kind::Font, font_, replacedFonts_, std::move(font));
}

platform::Colour RecordingDevice::SetTextColour(platform::Colour colour)
{
    return Select(SelectCall::Kind::TextColour, textColour_, replacedTextColours_, colour);
}

platform::MappingMode RecordingDevice::SetMappingMode(platform::MappingMode mode)
{
    return Select(SelectCall::Kind::Mapping, mapping_, replacedMappings_, mode);
}

// The state is copied into the call, so later selections leave earlier records unchanged.
void RecordingDevice::Record(DrawCall::Kind kind, std::vector<platform::Point> points, platform::Rect rect,
                             std::string text)
{
    DrawCall call;
    call.kind = kind;
    call.points = std::move(points);
    call.rect = rect;
    call.text = std::move(text);
    call.pen = pen_;
    call.brush = brush_;
    call.font = font_;
    call.textColour = textColour_;
    call.mapping = mapping_;
    calls_.push_back(std::move(call));
}

void RecordingDevice::Line(platform::Point from, platform::Point to)
{
    Record(DrawCall::Kind::Line, {from, to});
}

void RecordingDevice::Polyline(std::span<const platform::Point> points)
{
    Record(DrawCall::Kind::Polyline, {points.begin(), points.end()});
}

void RecordingDevice::Rectangle(platform::Rect rect)
{
    Record(DrawCall::Kind::Rectangle, {}, rect);
}

void RecordingDevice::Text(platform::Point topLeft, std::string_view text)
{
    Record(DrawCall::Kind::Text, {topLeft}, {}, std::string(text));
}

std::vector<DrawCall> RecordingDevice::Calls(DrawCall::Kind kind) const
{
    std::vector<DrawCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [kind](const DrawCall& call) { return call.kind == kind; });
    return found;
}

std::vector<std::string> RecordingDevice::Texts() const
{
    std::vector<std::string> texts;
    for (const DrawCall& call : Calls(DrawCall::Kind::Text))
        texts.push_back(call.text);
    return texts;
}

const DrawCall* RecordingDevice::FindText(const std::string& text) const
{
    const auto found = std::find_if(calls_.begin(), calls_.end(), [&text](const DrawCall& call) {
        return call.kind == DrawCall::Kind::Text && call.text == text;
    });
    if (found == calls_.end()) {
        ADD_FAILURE() << "the text \"" << text << "\" was not drawn";
        return nullptr;
    }
    // Points into calls_, so a further drawing call may invalidate it.
    return &*found;
}

bool RecordingDevice::SelectionsRestoredStepByStep() const
{
    return !nested_ && replacedPens_.empty() && replacedBrushes_.empty() && replacedFonts_.empty() &&
           replacedTextColours_.empty() && replacedMappings_.empty();
}

RecordingPrinter::RecordingPrinter(int pageWidth, Log& log, bool refuseDocument)
    : pageWidth_(pageWidth), log_(log), refuseDocument_(refuseDocument)
{
}

RecordingPrinter::~RecordingPrinter()
{
    log_.calls.push_back("released");
}

int RecordingPrinter::StartDoc(const std::string& name)
{
    log_.calls.push_back("StartDoc " + name);
    // A refused document is still logged, since the entry is written before the result is chosen.
    return refuseDocument_ ? -1 : 1;
}

int RecordingPrinter::StartPage()
{
    log_.calls.push_back("StartPage");
    return 1;
}

int RecordingPrinter::EndPage()
{
    log_.calls.push_back("EndPage");
    return 1;
}

int RecordingPrinter::EndDoc()
{
    log_.calls.push_back("EndDoc");
    return 1;
}

}  // namespace testing_support
