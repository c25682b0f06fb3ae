#pragma once

// Command-line words for the worked layouts of tests/tasks/example_inputs.h, written out by hand so that
// a name the CLI maps to the wrong member shows as a different result.

#include <algorithm>
#include <string>
#include <vector>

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

// M52Example()
inline std::vector<std::string> Exercise1Arguments()
{
    return {"xA=5", "yA=20", "xB=3", "yB=14", "xC=8", "yC=14", "xg=2", "yg=26",
            "U=220", "r=0.01", "rg=0.01", "s=0.5"};
}

// FlatBundledExample(s)
inline std::vector<std::string> FlatBundledArguments(const std::string& s)
{
    return {"xA=-10", "yA=20", "xB=0", "yB=20", "xC=10", "yC=20", "xg=6", "yg=27",
            "U=400", "r=0.01", "rg=0.01", "s=" + s, "d=0.4"};
}

// S24SExample()
inline std::vector<std::string> Exercise4Arguments()
{
    return {"xA=3", "yA=20", "xB=4", "yB=15", "xC=-4", "yC=15", "xg=0", "yg=25",
            "U=220", "r=0.01", "rg=0.01", "s=1"};
}

// D24SExample()
inline std::vector<std::string> Exercise5Arguments()
{
    return {"xAR=5", "yAR=20", "xBR=7", "yBR=16", "xCR=5", "yCR=12", "xAL=-5", "yAL=20", "xBL=-7",
            "yBL=16", "xCL=-5", "yCL=12", "xO=0", "yO=25", "U=220", "rF=0.01", "rO=0.005", "d=0.5"};
}

// FourCircuitExample()
inline std::vector<std::string> Exercise6Arguments()
{
    return {"x1A=6", "y1A=30", "x1B=8", "y1B=25", "x1C=6", "y1C=20", "x2A=7", "y2A=12",
            "x2B=5", "y2B=15", "x2C=3", "y2C=12", "xO=4", "yO=36", "U1=400", "U2=110",
            "r1=0.014", "r2=0.01", "rO=0.008", "a=0.4", "d=0.5"};
}

// FourCircuitExample() in the order x1A y1A x1B y1B x1C y1C x2A y2A x2B y2B x2C y2C xO yO U1 r1 U2 r2 rO d a.
inline std::vector<double> Exercise6Values()
{
    return {6, 30, 8, 25, 6, 20, 7, 12, 5, 15, 3, 12, 4, 36, 400, 0.014, 110, 0.01, 0.008, 0.5, 0.4};
}

}  // namespace cli_test
