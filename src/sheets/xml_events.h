#pragma once

// XML read as a stream of events through expat, with every element and attribute named by its local
// name (the part after the namespace prefix): the parts of a workbook are read by what they are called,
// whatever prefixes the program that wrote them chose.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sheets {

// An element's attributes as expat hands them: name, value, name, value, …, then a null.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}

    // The value of the attribute whose local name is `name`.
    std::optional<std::string_view> Find(std::string_view name) const;

private:
    const char** pairs_;
};

class XmlEvents {
public:
    virtual ~XmlEvents() = default;
    virtual void Start(std::string_view element, const XmlAttributes& attributes) = 0;
    virtual void End(std::string_view element) = 0;
    // Character data, in pieces of any size.
    virtual void Text(std::string_view text) = 0;

    // Why the content was refused, which ends the reading; empty while it is read.
    const std::string& Refusal() const { return refusal_; }

protected:
    // Refuses the content for `reason`, when there is one; the first reason given is kept.
    void Refuse(std::optional<std::string> reason)
    {
        if (reason && refusal_.empty())
            refusal_ = std::move(*reason);
    }

private:
    std::string refusal_;
};

// Reads `xml` through `events`; why it is not well-formed XML, nests deeper than XmlDepthLimit or was
// refused by `events`, or nothing.
std::optional<std::string> ReadXml(std::string_view xml, XmlEvents& events);

}  // namespace sheets
