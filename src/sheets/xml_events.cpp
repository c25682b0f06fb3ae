#include "sheets/xml_events.h"

#include <expat.h>

#include <cstddef>
#include <limits>

#include "sheets/sheet_limits.h"

namespace sheets {
namespace {

// expat gives a name as "namespace|local" when the element or attribute has a namespace.
constexpr char NamespaceSeparator = '|';

std::string_view LocalName(const char* name)
{
    const std::string_view full(name);
    const std::size_t separator = full.rfind(NamespaceSeparator);
    return separator == std::string_view::npos ? full : full.substr(separator + 1);
}

// A reading in progress: the events it feeds and how deep it is among the elements. Once stopped, expat
// may still report an element's end or text it had begun; nothing more reaches the events.
struct Reading {
    XML_Parser parser;
    XmlEvents& events;
    std::size_t depth = 0;
    bool tooDeep = false;

    bool Stopped() const { return tooDeep || !events.Refusal().empty(); }

    void StopIfRefused()
    {
        if (Stopped())
            XML_StopParser(parser, XML_FALSE);
    }
};

void XMLCALL OnStart(void* data, const XML_Char* element, const XML_Char** attributes)
{
    auto& reading = *static_cast<Reading*>(data);
    if (reading.Stopped())
        return;
    reading.tooDeep = ++reading.depth > XmlDepthLimit;
    if (!reading.tooDeep)
        reading.events.Start(LocalName(element), XmlAttributes(attributes));
    reading.StopIfRefused();
}

void XMLCALL OnEnd(void* data, const XML_Char* element)
{
    auto& reading = *static_cast<Reading*>(data);
    if (reading.Stopped())
        return;
    --reading.depth;
    reading.events.End(LocalName(element));
    reading.StopIfRefused();
}

void XMLCALL OnText(void* data, const XML_Char* text, int length)
{
    auto& reading = *static_cast<Reading*>(data);
    if (reading.Stopped())
        return;
    reading.events.Text(std::string_view(text, static_cast<std::size_t>(length)));
    reading.StopIfRefused();
}

}  // namespace

std::optional<std::string_view> XmlAttributes::Find(std::string_view name) const
{
    for (const char** pair = pairs_; pair[0]; pair += 2) {
        if (LocalName(pair[0]) == name)
            return std::string_view(pair[1]);
    }
    return std::nullopt;
}

std::optional<std::string> ReadXml(std::string_view xml, XmlEvents& events)
{
    XML_Parser parser = XML_ParserCreateNS("UTF-8", NamespaceSeparator);
    if (!parser)
        return "out of memory";
    Reading reading{parser, events};
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser, OnText);
    // expat takes the text in pieces whose length fits an int.
    constexpr std::size_t Piece = std::numeric_limits<int>::max() / 2;
    bool parsed = true;
    do {
        const std::string_view piece = xml.substr(0, Piece);
        xml.remove_prefix(piece.size());
        parsed = XML_Parse(parser, piece.data(), static_cast<int>(piece.size()), xml.empty()) == XML_STATUS_OK;
    } while (parsed && !xml.empty());
    std::optional<std::string> error;
    const std::string line = " at line " + std::to_string(XML_GetCurrentLineNumber(parser));
    if (reading.tooDeep)
        error = "elements nest more than " + std::to_string(XmlDepthLimit) + " deep" + line;
    else if (!events.Refusal().empty())
        error = events.Refusal();
    else if (!parsed)
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + line;
    XML_ParserFree(parser);
    return error;
}

}  // namespace sheets
