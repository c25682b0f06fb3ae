#include "sheets/xml_events.h"

#include <expat.h>

#include <limits>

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

void XMLCALL OnStart(void* events, const XML_Char* element, const XML_Char** attributes)
{
    static_cast<XmlEvents*>(events)->Start(LocalName(element), XmlAttributes(attributes));
}

void XMLCALL OnEnd(void* events, const XML_Char* element)
{
    static_cast<XmlEvents*>(events)->End(LocalName(element));
}

void XMLCALL OnText(void* events, const XML_Char* text, int length)
{
    static_cast<XmlEvents*>(events)->Text(std::string_view(text, static_cast<std::size_t>(length)));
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
    XML_SetUserData(parser, &events);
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
    if (!parsed) {
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return error;
}

}  // namespace sheets
