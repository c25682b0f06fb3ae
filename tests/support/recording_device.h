#pragma once

// Drawing devices for tests: they draw nothing and write down every call, with its coordinates and the
// pen, brush, font, text colour and mapping mode in effect, so a test can check exact pixel positions and
// that every selection was put back.

#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/printer.h"

namespace testing_support {

struct DrawCall {
    enum class Kind { Line, Polyline, Rectangle, Text };
    Kind kind = Kind::Line;
    std::vector<platform::Point> points;  // line: from, to; polyline: its points; text: its top-left corner
    platform::Rect rect;                  // rectangle only
    std::string text;                     // text only
    platform::Pen pen;
    platform::Brush brush;
    platform::Font font;
    platform::Colour textColour = 0;
    platform::MappingMode mapping = platform::MappingMode::Preset;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

// One selection of a pen, brush, font, text colour or mapping mode, in call order.
struct SelectCall {
    enum class Kind { Pen, Brush, Font, TextColour, Mapping };
    Kind kind;
    bool restores;  // puts back the object the last still open selection of this kind replaced
};

class RecordingDevice : public platform::Device {
public:
    // What the device holds before anything is selected; distinct from anything the chart selects, so
    // that a selection left behind shows.
    static constexpr platform::Pen InitialPen{platform::DashDotDotPen, 9, 0x123456};
    static constexpr platform::Brush InitialBrush{0x654321};
    static constexpr platform::Colour InitialTextColour = 0x0A0B0C;
    static platform::Font InitialFont() { return {99, 1, 900, "Initial"}; }

    platform::Pen SelectPen(platform::Pen pen) override;
    platform::Brush SelectBrush(platform::Brush brush) override;
    platform::Font SelectFont(platform::Font font) override;
    platform::Colour SetTextColour(platform::Colour colour) override;
    platform::MappingMode SetMappingMode(platform::MappingMode mode) override;

    void Line(platform::Point from, platform::Point to) override;
    void Polyline(std::span<const platform::Point> points) override;
    void Rectangle(platform::Rect rect) override;
    void Text(platform::Point topLeft, std::string_view text) override;

    const std::vector<DrawCall>& calls() const { return calls_; }
    const std::vector<SelectCall>& selections() const { return selections_; }
    std::vector<DrawCall> Calls(DrawCall::Kind kind) const;
    // The text calls' strings in call order.
    std::vector<std::string> Texts() const;
    // The first text call that drew `text`; fails the test when there is none.
    const DrawCall* FindText(const std::string& text) const;

    // The current state.
    const platform::Pen& pen() const { return pen_; }
    const platform::Brush& brush() const { return brush_; }
    const platform::Font& font() const { return font_; }
    platform::Colour textColour() const { return textColour_; }
    platform::MappingMode mapping() const { return mapping_; }

    // True when every selection so far was put back by a later one, with no two objects of one kind
    // selected over each other: every drawing step restored its objects before the next step selected.
    bool SelectionsRestoredStepByStep() const;

private:
    template <class Object>
    Object Select(SelectCall::Kind kind, Object& current, std::vector<Object>& replaced, Object object);
    void Record(DrawCall::Kind kind, std::vector<platform::Point> points, platform::Rect rect = {},
                std::string text = {});

    platform::Pen pen_ = InitialPen;
    platform::Brush brush_ = InitialBrush;
    platform::Font font_ = InitialFont();
    platform::Colour textColour_ = InitialTextColour;
    platform::MappingMode mapping_ = platform::MappingMode::Preset;
    // Per kind, the objects replaced by selections not yet put back, innermost last.
    std::vector<platform::Pen> replacedPens_;
    std::vector<platform::Brush> replacedBrushes_;
    std::vector<platform::Font> replacedFonts_;
    std::vector<platform::Colour> replacedTextColours_;
    std::vector<platform::MappingMode> replacedMappings_;
    std::vector<DrawCall> calls_;
    std::vector<SelectCall> selections_;
    bool nested_ = false;
};

// A printer that records its document calls and draws on a RecordingDevice.
class RecordingPrinter : public platform::Printer {
public:
    struct Log {
        std::vector<std::string> calls;  // "StartDoc Wykres", "StartPage", "EndPage", "EndDoc", "released"
    };

    // `log` outlives the printer, so a test can see that the printer was released.
    RecordingPrinter(int pageWidth, Log& log, bool refuseDocument = false);
    ~RecordingPrinter() override;

    int PageWidth() const override { return pageWidth_; }
    int StartDoc(const std::string& name) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    platform::Device& device() override { return device_; }

    const RecordingDevice& recording() const { return device_; }

private:
    int pageWidth_;
    Log& log_;
    bool refuseDocument_;
    RecordingDevice device_;
};

}  // namespace testing_support
