#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The pieces of `text` between its separators; the text after the last separator is the last piece.
inline std::vector<std::string> Split(const std::string& text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace testing_support
