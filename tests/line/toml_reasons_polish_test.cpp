// The TOML library's reasons in Polish: every reason of the table is one the library gives, each shown by
// a small file that makes the library give it, and a reason is put in Polish with what the library saw.

#include "line/toml_reasons_polish.h"

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "line/line_file.h"

namespace {

using line::TomlReason;

// A file and the reason of the table the library refuses it for.
struct Sample {
    // Handed to the parser byte for byte, so control characters, broken UTF-8 and a missing final
    // newline are part of the case: a file ending right after \r and one going on after it are
    // refused for different reasons.
    std::string text;
    // Must match the table's English text character for character, its "{}" holes included, since
    // the first test looks the table's entries up by this string. It views a string literal, so it
    // stays valid for the whole run.
    std::string_view reason;
};

// An entry added to the table needs a sample here. Two samples may share a reason, as the trailing
// text after [a] and after a = 1 do. The literal of the third sample is split before its 1 because
// a hex escape takes every hex digit that follows: joined, \x80 and 1 would be read as one escape.
const Sample Samples[] = {
    {"a = \"\xC3\x28\"\n", "Encountered invalid utf-8 sequence"},
    {"a = \"\xC3", "Encountered EOF during incomplete utf-8 code point sequence"},
    {"a =\xE3\x80\x80" "1\n", "expected space or tab, saw '{}'"},
    {"a = 1\v", R"(vertical tabs '\v' and form-feeds '\f' are not legal line breaks in TOML)"},
    {"a = 1\r", R"(expected '\n' after '\r', saw EOF)"},
    {"a = 1\rb = 2", R"(expected '\n' after '\r', saw '{}')"},
    {"# \x01\n", "control characters other than TAB (U+0009) are explicitly prohibited in comments"},
    {"a = \"b", "encountered end-of-file"},
    {"a = \"\"\"b \\ c\n\"\"\"\n", "line-ending backslashes must be the last non-whitespace character on the line"},
    {"a = \"\\u12G4\"\n", "expected hex digit, saw '{}'"},
    {"a = \"\\uD800\"\n", "unicode surrogates (U+D800 - U+DFFF) are explicitly prohibited"},
    {"a = \"\\U00110000\"\n", "values greater than U+10FFFF are invalid"},
    {"a = \"\\q\"\n", R"(unknown escape sequence '\{}')"},
    {"a = \"\x01\"\n", "unescaped control characters other than TAB (U+0009) are explicitly prohibited"},
    {"a = '\x01'\n", "control characters other than TAB (U+0009) are explicitly prohibited"},
    {"a = 1._5\n", "underscores may only follow digits"},
    {"a = 1.5_\n", "underscores must be followed by digits"},
    {"a = 1." + std::string(300, '1') + "\n", "exceeds length limit of {} digits (consider using exponent notation)"},
    {"a = 1e" + std::string(300, '1') + "\n", "exceeds length limit of {} digits"},
    {"a = 1e.5\n", "expected exponent decimal digit or sign, saw '.'"},
    {"a = 1.5.5\n", "expected decimal digit or exponent, saw '.'"},
    {"a = 1.0-0\n", "expected decimal digit or '.', saw '{}'"},
    {"a = 1.x\n", "expected decimal digit, saw '{}'"},
    {"a = 1.0e1-0\n", "expected exponent digit, saw '{}'"},
    {"a = 01\n", "leading zeroes are prohibited"},
    {"a = 1e999\n", "'{}' could not be interpreted as a value"},
    {"a = 99999999999999999999\n", "'{}' is not representable in 64 bits"},
    {"a = 0x1p3\n", "hexadecimal floating-point values are not supported in TOML 1.0.0 and earlier"},
    {"a = 0xG\n", "expected digit, saw '{}'"},
    {"a = 197-05-27\n", "expected 4-digit year, saw '{}'"},
    {"a = 1979-5-27\n", "expected 2-digit month, saw '{}'"},
    {"a = 1979-13-27\n", "expected month between 1 and 12 (inclusive), saw {}"},
    {"a = 1979-05-7\n", "expected 2-digit day, saw '{}'"},
    {"a = 1979-02-30\n", "expected day between 1 and {} (inclusive), saw {}"},
    {"a = 1979-05-27T7:00:00\n", "expected 2-digit hour, saw '{}'"},
    {"a = 24:00:00\n", "expected hour between 0 to 59 (inclusive), saw {}"},
    {"a = 1979-05-27T07:00:00+25:00\n", "expected hour between 0 and 23 (inclusive), saw {}"},
    {"a = 07:0:00\n", "expected 2-digit minute, saw '{}'"},
    {"a = 07:60:00\n", "expected minute between 0 and 59 (inclusive), saw {}"},
    {"a = 07:00:0\n", "expected 2-digit second, saw '{}'"},
    {"a = 07:00:61\n", "expected second between 0 and 59 (inclusive), saw {}"},
    {"a = 07:00:00.x\n", "expected fractional digits, saw '{}'"},
    {"a = truex\n", "expected value-terminator, saw '{}'"},
    {"a = \x01\n", "unexpected control character"},
    {"a = _1\n", "values may not begin with underscores"},
    {"a = ?\n", "could not determine value type"},
    {"a.\"\"\"b\"\"\" = 1\n", "multi-line strings are prohibited in dotted keys"},
    {"\"\"\"b\"\"\" = 1\n", "multi-line strings are prohibited in keys"},
    {"a. = 1\n", "expected bare key starting character or string delimiter, saw '{}'"},
    {"[ [a]]\n", "[[array-of-table]] brackets must be contiguous (i.e. [ [ this ] ] is prohibited)"},
    {"[]\n", "tables with blank bare keys are explicitly prohibited"},
    {"[a] b\n", "expected a comment or whitespace, saw '{}'"},
    {"a = {b = 1}\n[a.c]\n", "cannot insert '{}' into existing inline table"},
    {"[a]\n[a]\n", "cannot redefine existing table '{}'"},
    {"[a]\n[[a]]\n", "cannot redefine existing {} '{}' as {}"},
    {"a = 1\na.b = 2\n", "cannot redefine existing {} as dotted key-value pair"},
    {"a = 1\na = 2\n", "cannot redefine existing {} '{}'"},
    {"a = \n", "expected value, saw '{}'"},
    {"a = 1 b\n", "expected a comment or whitespace, saw '{}'"},
    {"=\n", "expected keys, tables, whitespace or comments, saw '{}'"},
    {"a = [,]\n", "expected value or closing ']', saw comma"},
    {"a = [1 2]\n", "expected comma or closing ']', saw '{}'"},
    {"a = {,}\n", "expected key-value pair or closing '}', saw comma"},
    {"a = {b = 1,}\n", "expected key-value pair, saw closing '}' (dangling comma)"},
    {"a = {b = 1 c = 2}\n", "expected comma or closing '}', saw '{}'"},
    {"a = {=}\n", "expected key or closing '}', saw '{}'"},
    {"a = tru\n", "expected '{}', saw '{}'"},
};

// The library's reason for refusing `text`, without the file's place and the part of the file it names.
std::string ReasonFor(const std::string& text)
{
    const line::LineFileResult result = line::ParseLineFile(text, "f");
    // Null when the text parsed as a line. The text returned then fits no sample's pattern, so the
    // caller's check fails with a readable message.
    const auto* reasons = std::get_if<std::vector<std::string>>(&result);
    if (!reasons || reasons->empty())
        return "(no refusal)";
    std::string reason = reasons->front();
    // The colons inside the place are followed by digits, so the first colon with a space after it
    // is the one that ends the place.
    reason.erase(0, reason.find(": ") + 2);  // "f:1:5: "
    // Cut only when this prefix is there: a reason without it may have a colon and a space in the
    // text the library quotes, and would lose its beginning.
    if (reason.starts_with("Error while parsing "))
        reason.erase(0, reason.find(": ") + 2);
    return reason;
}

// Whether `reason` is `pattern` with each "{}" standing for some text.
bool Fits(std::string_view pattern, std::string_view reason)
{
    // Matches the text before the first hole, then tries the rest of the pattern at each later
    // position. With "expected digit, saw '{}'" against "expected digit, saw 'G'" the hole is at
    // 21; the closing quote does not match "G'" from there but does from 22, so the hole stands
    // for G.
    const std::size_t hole = pattern.find("{}");
    // The last piece must equal all that is left of the reason, so extra text at the end is a
    // mismatch.
    if (hole == std::string_view::npos)
        return pattern == reason;
    if (!reason.starts_with(pattern.substr(0, hole)))
        return false;
    // The prefix matched, so the reason is at least `hole` long and substr stays in range. The end
    // itself is tried too: a pattern ending in "{}" leaves an empty rest, which equals only the
    // empty remainder there.
    for (std::size_t at = hole; at <= reason.size(); ++at)
        if (Fits(pattern.substr(hole + 2), reason.substr(at)))
            return true;
    return false;
}

// Checks both directions: a wording the library changes fails in the first loop, a table entry
// without a sample in the second.
TEST(TomlReasonsPolish, EveryReasonOfTheTableIsOneTheLibraryGives)
{
    std::set<std::string_view> shown;
    for (const Sample& sample : Samples) {
        SCOPED_TRACE(sample.text);
        const std::string reason = ReasonFor(sample.text);
        EXPECT_TRUE(Fits(sample.reason, reason)) << reason;
        // The pattern goes in, not the library's text, whose holes are filled. It goes in even
        // after a mismatch, so one wrong sample is not reported again as a missing one.
        shown.insert(sample.reason);
    }
    for (const TomlReason& reason : line::TomlReasons())
        EXPECT_TRUE(shown.contains(reason.english)) << "no file shows: " << reason.english;
}

// Each sample's reason comes out in Polish, at the same place of the file: no reason of the library's that
// the table lists is left in English.
TEST(TomlReasonsPolish, EveryReasonTheLibraryGivesForASampleIsPutInPolish)
{
    for (const Sample& sample : Samples) {
        SCOPED_TRACE(sample.text);
        const line::LineFileResult english = line::ParseLineFile(sample.text, "f");
        const line::LineFileResult polish = line::ParseLineFile(sample.text, "f", line::Language::Polish);
        const auto* englishReasons = std::get_if<std::vector<std::string>>(&english);
        const auto* polishReasons = std::get_if<std::vector<std::string>>(&polish);
        // Stops the test before front() is called through a null pointer or on an empty list.
        ASSERT_TRUE(englishReasons && polishReasons && !englishReasons->empty() && !polishReasons->empty());
        const std::string& englishSaid = englishReasons->front();
        const std::string& polishSaid = polishReasons->front();
        // The search from 2 passes the colon after the one-letter file name and finds the one
        // after the line number. For "f:1:5: " that is index 3, the search for the end goes on
        // from 4, and place is 5. A longer name would need another start.
        const std::size_t place = englishSaid.find(": ", englishSaid.find(':', 2) + 1);  // "f:1:5"
        EXPECT_EQ(polishSaid.substr(0, place), englishSaid.substr(0, place));
        EXPECT_NE(polishSaid.substr(place), englishSaid.substr(place));
        // A difference alone would let a half-translated reason pass. The library's quotes from
        // the file are kept as they are, so no sample's text may contain this word itself.
        EXPECT_EQ(polishSaid.find("expected"), std::string::npos) << polishSaid;
    }
}

// A reason put in Polish keeps what the library saw, quotes in it included; a reason, a part of the file or a
// kind of value the table does not know leaves the whole description as the library wrote it.
TEST(TomlReasonsPolish, KeepsWhatTheLibrarySawAndPassesTheUnknownThrough)
{
    // These go straight to the translation, without a place in front. In the first case the
    // library saw a single quote, which with the quotes around it makes three in a row. Where both
    // texts are the same, the description must come back whole, with not even its known parts
    // translated.
    const struct {
        std::string_view english;
        std::string_view polish;
    } cases[] = {
        {"Error while parsing array: expected comma or closing ']', saw '''",
         "Błąd w liście: oczekiwano przecinka lub ']', a jest '''"},
        {"Error while parsing table header: cannot redefine existing array 'a.b' as table",
         "Błąd w nagłówku tabeli: istniejący element (lista) 'a.b' nie może zostać zdefiniowany ponownie jako tabela"},
        {"Encountered invalid utf-8 sequence", "nieprawidłowa sekwencja bajtów UTF-8"},
        {"Error while parsing key: something new", "Error while parsing key: something new"},
        {"Error while parsing nothing known: expected value, saw 'x'",
         "Error while parsing nothing known: expected value, saw 'x'"},
        {"Error while parsing table header: cannot redefine existing widget 'a' as table",
         "Error while parsing table header: cannot redefine existing widget 'a' as table"},
        {"An I/O error occurred while reading from the underlying stream",
         "An I/O error occurred while reading from the underlying stream"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(line::PolishTomlReason(each.english), each.polish);
}

}  // namespace
