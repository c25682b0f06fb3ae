#pragma once

// Command-line words: the exercises' worked layouts, and the words taken apart and put together.

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/exercise_inputs.h"
#include "platform/number_text.h"

namespace cli_test {

inline std::vector<std::string> Plus(std::vector<std::string> words, const std::vector<std::string>& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The words without the assignments to `names`.
inline std::vector<std::string> Without(std::vector<std::string> words, const std::vector<std::string>& names)
{
    std::erase_if(words, [&names](const std::string& word) {
        return std::any_of(names.begin(), names.end(),
                           [&word](const std::string& name) { return word.starts_with(name + "="); });
    });
    return words;
}

// The NAMEs of NAME=VALUE words, in their order.
inline std::vector<std::string> NamesOf(const std::vector<std::string>& assignments)
{
    std::vector<std::string> names;
    for (const std::string& word : assignments)
        names.push_back(word.substr(0, word.find('=')));
    return names;
}

// The VALUEs of NAME=VALUE words, in their order.
inline std::vector<std::string> ValuesOf(const std::vector<std::string>& assignments)
{
    std::vector<std::string> values;
    for (const std::string& word : assignments)
        values.push_back(word.substr(word.find('=') + 1));
    return values;
}

// The fields as one line of CSV (or of another separator), without a line end; none of them may need
// quotes.
inline std::string Joined(const std::vector<std::string>& fields, const std::string& separator = ",")
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : separator) + fields[i];
    return line;
}

// The worked layout of `exercise` as NAME=VALUE words, in the order of its inputs.
inline std::vector<std::string> WorkedArguments(int exercise)
{
    const exercises::Exercise& described = *exercises::FindExercise(exercise);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < described.inputs.size(); ++i)
        words.push_back(std::string(described.inputs[i].name) + "=" + platform::DoubleText(described.workedExample[i]));
    return words;
}

}  // namespace cli_test
