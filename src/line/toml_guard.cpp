#include "line/toml_guard.h"

namespace line {
namespace {

// Reads the text character by character (a UTF-8 lead byte and its continuation bytes are one), keeping
// the line and column of the character at hand.
class Characters {
public:
    explicit Characters(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    TextPlace Place() const { return place_; }
    bool NonAscii() const { return static_cast<unsigned char>(text_[at_]) >= 0x80; }
    bool StartsWith(std::string_view what) const { return text_.substr(at_).starts_with(what); }
    char Current() const { return text_[at_]; }

    void Next()
    {
        const char c = text_[at_++];
        while (at_ < text_.size() && (static_cast<unsigned char>(text_[at_]) & 0xC0) == 0x80)
            ++at_;
        if (c == '\n')
            place_ = {place_.line + 1, 1};
        else
            ++place_.column;
    }

    void Skip(std::size_t characters)
    {
        for (std::size_t i = 0; i < characters && !AtEnd(); ++i)
            Next();
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    TextPlace place_;
};

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<TextPlace> CharacterTheParserTripsOver(std::string_view text)
{
    Characters c(text);
    while (!c.AtEnd()) {
        if (c.NonAscii())
            return c.Place();
        if (c.Current() == '#') {
            while (!c.AtEnd() && c.Current() != '\n')
                c.Next();
        } else if (c.StartsWith("\"\"\"") || c.StartsWith("'''")) {
            // A multi-line text: to its closing quotes; in the basic one (""") the character after a
            // backslash, spaces and line ends skipped, must be ASCII.
            const std::string_view quotes = c.StartsWith("\"\"\"") ? "\"\"\"" : "'''";
            c.Skip(3);
            while (!c.AtEnd() && !c.StartsWith(quotes)) {
                if (quotes[0] == '"' && c.Current() == '\\') {
                    c.Next();
                    while (!c.AtEnd() && IsWhitespace(c.Current()))
                        c.Next();
                    if (!c.AtEnd() && c.NonAscii())
                        return c.Place();
                    if (!c.AtEnd())
                        c.Next();
                    continue;
                }
                c.Next();
            }
            c.Skip(3);
        } else if (c.Current() == '"' || c.Current() == '\'') {
            // A one-line text: to its closing quote or the end of the line.
            const char quote = c.Current();
            c.Next();
            while (!c.AtEnd() && c.Current() != quote && c.Current() != '\n') {
                if (quote == '"' && c.Current() == '\\')
                    c.Next();
                if (!c.AtEnd())
                    c.Next();
            }
            if (!c.AtEnd() && c.Current() == quote)
                c.Next();
        } else {
            c.Next();
        }
    }
    return std::nullopt;
}

}  // namespace line
