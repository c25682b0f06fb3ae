#include "line/line_file_nesting.h"

#include <cstddef>
#include <vector>

#include "engine/format.h"

namespace line {
namespace {

// Reads the text once, from the first character to the last, as TOML's grammar divides it: comments,
// strings, keys (before "=", in a table header, after "{" or a "," of an inline table) and values. It
// counts what the parser would recurse on: the lists and inline tables open around each character, and the
// parts of the key being read.
class NestingScan {
public:
    explicit NestingScan(std::string_view text) : text_(text) {}

    std::optional<NestingRefusal> Run()
    {
        while (at_ < text_.size() && !refusal_) {
            const char c = text_[at_];
            if (c == '#')
                SkipComment();
            else if (c == '"' || c == '\'')
                SkipString(c);
            else if (c == '\n' || c == '\r')
                EndOfLine();
            else if (inKey_)
                InKey(c);
            else
                InValue(c);
        }
        return std::move(refusal_);
    }

private:
    enum class Container { List, InlineTable };

    // One character on; the column counts characters, not the bytes that follow a UTF-8 lead byte.
    void Advance()
    {
        if (text_[at_] == '\n') {
            ++line_;
            column_ = 0;
        }
        ++at_;
        if (at_ < text_.size() && (static_cast<unsigned char>(text_[at_]) & 0xC0) != 0x80)
            ++column_;
    }

    bool At(std::string_view what) const { return text_.substr(at_, what.size()) == what; }

    void Refuse(std::string reason, std::string reasonPolish)
    {
        refusal_ = NestingRefusal{line_, column_ > 0 ? column_ : 1, std::move(reason), std::move(reasonPolish)};
    }

    // To the end of the line; the line end itself ends a key or value.
    void SkipComment()
    {
        while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r')
            Advance();
    }

    // A basic string ("…", escapes with a backslash), a literal one ('…', none), or either multi-line
    // (three quotes, which may hold one or two quotes before the closing three: """a"""" is a" and the end).
    // A single-line string that reaches a line end is a syntax error, where the parser stops.
    void SkipString(char quote)
    {
        const bool multiLine = At(std::string(3, quote));
        const bool escapes = quote == '"';
        for (int i = 0; i < (multiLine ? 3 : 1); ++i)
            Advance();
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (escapes && c == '\\') {
                Advance();
                if (at_ < text_.size())
                    Advance();
            } else if (c == quote) {
                std::size_t run = 0;
                for (; at_ < text_.size() && text_[at_] == quote; ++run)
                    Advance();
                if (!multiLine || run >= 3)
                    break;
            } else if (!multiLine && (c == '\n' || c == '\r')) {
                break;
            } else {
                Advance();
            }
        }
        lineStart_ = false;
    }

    // Outside every list and inline table a line end ends the value: a key or a table header follows.
    void EndOfLine()
    {
        if (open_.empty())
            ExpectKey(true);
        Advance();
    }

    void ExpectKey(bool lineStart)
    {
        inKey_ = true;
        keyParts_ = 1;
        lineStart_ = lineStart;
    }

    void InKey(char c)
    {
        const bool lineStart = lineStart_;
        lineStart_ = false;
        if (c == ' ' || c == '\t') {
            lineStart_ = lineStart;
            Advance();
        } else if (c == '[' && lineStart && open_.empty()) {
            // A table header, [name] or [[name]]: a key up to its "]".
            Advance();
            if (At("["))
                Advance();
        } else if (c == '.') {
            if (++keyParts_ > MaxKeyParts)
                Refuse(engine::Format("a key of more than %i dotted parts (a line file's keys have one)", MaxKeyParts),
                       engine::Format("klucz z więcej niż %i członów rozdzielonych kropkami (klucze pliku linii mają "
                                      "jeden)",
                                      MaxKeyParts));
            else
                Advance();
        } else if (c == '=') {
            inKey_ = false;
            Advance();
        } else if (c == ',' && !open_.empty() && open_.back() == Container::InlineTable) {
            keyParts_ = 1;
            Advance();
        } else if (c == ']' && open_.empty()) {
            Advance();  // the end of a table header
        } else if (c == '[' || c == '{' || c == ']' || c == '}') {
            InValue(c);  // a syntax error; counted as the parser might take it
        } else {
            Advance();
        }
    }

    void InValue(char c)
    {
        if (c == '[') {
            Open(Container::List);
        } else if (c == '{') {
            Open(Container::InlineTable);
            if (!refusal_)
                ExpectKey(false);
        } else if (c == ']' || c == '}') {
            if (!open_.empty())
                open_.pop_back();
            inKey_ = false;
            Advance();
        } else if (c == ',' && !open_.empty() && open_.back() == Container::InlineTable) {
            ExpectKey(false);
            Advance();
        } else {
            Advance();
        }
    }

    void Open(Container container)
    {
        if (open_.size() >= static_cast<std::size_t>(MaxNesting)) {
            Refuse(engine::Format("lists and inline tables nested more than %i deep (a line file needs one level, "
                                  "as in A = [x, y])",
                                  MaxNesting),
                   engine::Format("listy i tabele w wierszu zagnieżdżone głębiej niż %i poziomów (plik linii "
                                  "potrzebuje jednego, jak w A = [x, y])",
                                  MaxNesting));
            return;
        }
        open_.push_back(container);
        Advance();
    }

    std::string_view text_;
    std::size_t at_ = 0;
    unsigned line_ = 1;
    unsigned column_ = 1;
    bool inKey_ = true;
    bool lineStart_ = true;
    int keyParts_ = 1;
    std::vector<Container> open_;  // the lists and inline tables open here, innermost last
    std::optional<NestingRefusal> refusal_;
};

}  // namespace

std::optional<NestingRefusal> FindTooDeepNesting(std::string_view text)
{
    return NestingScan(text).Run();
}

}  // namespace line
