#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The most reasons a refused line file's message lists. A file made by hand has a few mistakes; one made
// to flood the screen may have tens of thousands, which nobody reads one by one.
inline constexpr std::size_t ListedReasonsLimit = 100;

// The message that a line file was not opened: a heading, then its reasons one a line, the first
// ListedReasonsLimit of them, and below them how many there are in all when there are more.
std::string LineFileRefusal(std::span<const std::string> reasons);

// The same of a file of measured points.
std::string MeasurementsFileRefusal(std::span<const std::string> reasons);
