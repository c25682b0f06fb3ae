/*
 * Translates an error description of the TOML library by matching it against tables of fixed
 * English texts. A description is split into the part of the file being read and the reason; the
 * part is looked up whole, while the reason is matched as a pattern whose placeholders capture
 * what the library put in. The captured pieces then fill the Polish text in the same order, the
 * kinds of value being translated on the way. A failure at any step gives back the whole English
 * description, so the two languages are not mixed within the fixed texts. The tables are constant
 * and nothing is kept between calls.
 */
#include "line/toml_reasons_polish.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace line {
namespace {

// Stands for a captured piece in the English and Polish texts alike; the pieces carry no names, so
// only their order ties the two together.
constexpr std::string_view Placeholder = "{}";
// Used in Polish texts only; the English side has a plain "{}" at that place. It does not begin
// with "{}", so the two placeholders cannot be taken for each other when a Polish text is read.
constexpr std::string_view TypePlaceholder = "{type}";

// The library's reasons as its parser writes them (impl/parser.inl), a more particular text before a more
// general one that would also match it ("expected 'x' or 'X', saw '{}'" before "expected '{}', saw '{}'").
constexpr auto Reasons = std::to_array<TomlReason>({
    // The bytes of the file.
    {"Encountered invalid utf-8 sequence", "nieprawidłowa sekwencja bajtów UTF-8"},
    {"Encountered EOF during incomplete utf-8 code point sequence",
     "plik kończy się w środku sekwencji bajtów UTF-8"},
    // Line ends, spaces and comments.
    {"expected space or tab, saw '{}'", "oczekiwano spacji lub tabulatora, a jest '{}'"},
    {R"(vertical tabs '\v' and form-feeds '\f' are not legal line breaks in TOML)",
     R"(tabulator pionowy '\v' i wysuw strony '\f' nie kończą wiersza w TOML)"},
    {R"(expected '\n' after '\r', saw EOF)", R"(oczekiwano '\n' po '\r', a plik się kończy)"},
    {R"(expected '\n' after '\r', saw '{}')", R"(oczekiwano '\n' po '\r', a jest '{}')"},
    {"control characters other than TAB (U+0009) are explicitly prohibited in comments",
     "w komentarzu nie może być znaków sterujących poza tabulatorem (U+0009)"},
    {"encountered end-of-file", "plik kończy się przedwcześnie"},
    // Texts in quotes.
    {"line-ending backslashes must be the last non-whitespace character on the line",
     "ukośnik wsteczny kończący wiersz musi być w nim ostatnim znakiem poza odstępami"},
    {"expected hex digit, saw '{}'", "oczekiwano cyfry szesnastkowej, a jest '{}'"},
    {"unicode surrogates (U+D800 - U+DFFF) are explicitly prohibited",
     "surogaty Unicode (U+D800 - U+DFFF) są niedozwolone"},
    {"values greater than U+10FFFF are invalid", "wartości większe niż U+10FFFF są niedozwolone"},
    {R"(unknown escape sequence '\{}')", R"(nieznana sekwencja ucieczki '\{}')"},
    {"unescaped control characters other than TAB (U+0009) are explicitly prohibited",
     "znaki sterujące poza tabulatorem (U+0009) trzeba zapisać sekwencją ucieczki"},
    {"control characters other than TAB (U+0009) are explicitly prohibited",
     "znaki sterujące poza tabulatorem (U+0009) są niedozwolone"},
    // Numbers, true and false.
    {"underscores may only follow digits", "podkreślnik może stać tylko po cyfrze"},
    {"underscores must be followed by digits", "po podkreślniku musi stać cyfra"},
    {"exceeds length limit of {} digits (consider using exponent notation)",
     "ma więcej cyfr niż {} (można użyć zapisu z wykładnikiem)"},
    {"exceeds length limit of {} digits", "ma więcej cyfr niż {}"},
    {"expected exponent decimal digit or sign, saw '.'", "oczekiwano cyfry wykładnika lub znaku, a jest '.'"},
    {"expected decimal digit or exponent, saw '.'", "oczekiwano cyfry lub wykładnika, a jest '.'"},
    {"expected decimal digit or '.', saw '{}'", "oczekiwano cyfry lub '.', a jest '{}'"},
    {"expected decimal digit, saw '{}'", "oczekiwano cyfry, a jest '{}'"},
    {"expected exponent digit, saw '{}'", "oczekiwano cyfry wykładnika, a jest '{}'"},
    {"leading zeroes are prohibited", "liczba nie może zaczynać się od zera"},
    {"'{}' could not be interpreted as a value", "'{}' nie jest żadną wartością"},
    {"'{}' is not representable in 64 bits", "'{}' nie mieści się w 64 bitach"},
    {"hexadecimal floating-point values are not supported in TOML 1.0.0 and earlier",
     "TOML 1.0.0 nie zna szesnastkowych liczb zmiennoprzecinkowych"},
    {"expected digit, saw '{}'", "oczekiwano cyfry, a jest '{}'"},
    // Dates and times.
    {"expected 4-digit year, saw '{}'", "oczekiwano roku z czterech cyfr, a jest '{}'"},
    {"expected 2-digit month, saw '{}'", "oczekiwano miesiąca z dwóch cyfr, a jest '{}'"},
    {"expected month between 1 and 12 (inclusive), saw {}", "oczekiwano miesiąca od 1 do 12, a jest {}"},
    {"expected 2-digit day, saw '{}'", "oczekiwano dnia z dwóch cyfr, a jest '{}'"},
    {"expected day between 1 and {} (inclusive), saw {}", "oczekiwano dnia od 1 do {}, a jest {}"},
    {"expected 2-digit hour, saw '{}'", "oczekiwano godziny z dwóch cyfr, a jest '{}'"},
    {"expected hour between 0 to 59 (inclusive), saw {}", "oczekiwano godziny od 0 do 59, a jest {}"},
    {"expected hour between 0 and 23 (inclusive), saw {}", "oczekiwano godziny od 0 do 23, a jest {}"},
    {"expected 2-digit minute, saw '{}'", "oczekiwano minut z dwóch cyfr, a jest '{}'"},
    {"expected minute between 0 and 59 (inclusive), saw {}", "oczekiwano minut od 0 do 59, a jest {}"},
    {"expected 2-digit second, saw '{}'", "oczekiwano sekund z dwóch cyfr, a jest '{}'"},
    {"expected second between 0 and 59 (inclusive), saw {}", "oczekiwano sekund od 0 do 59, a jest {}"},
    {"expected fractional digits, saw '{}'", "oczekiwano cyfr ułamka sekundy, a jest '{}'"},
    // Values, keys and tables.
    {"expected value-terminator, saw '{}'", "oczekiwano końca wartości, a jest '{}'"},
    {"unexpected control character", "nieoczekiwany znak sterujący"},
    {"values may not begin with underscores", "wartość nie może zaczynać się od podkreślnika"},
    {"could not determine value type", "nie wiadomo, jakiego rodzaju jest ta wartość"},
    {"multi-line strings are prohibited in dotted keys",
     "tekst wielowierszowy nie może być kluczem z kropkami"},
    {"multi-line strings are prohibited in keys", "tekst wielowierszowy nie może być kluczem"},
    {"expected bare key starting character or string delimiter, saw '{}'",
     "oczekiwano początku klucza lub cudzysłowu, a jest '{}'"},
    {"[[array-of-table]] brackets must be contiguous (i.e. [ [ this ] ] is prohibited)",
     "nawiasy [[lista-tabel]] muszą stać tuż obok siebie ([ [ tak ] ] jest niedozwolone)"},
    {"tables with blank bare keys are explicitly prohibited", "tabela nie może mieć pustej nazwy"},
    {"expected a comment or whitespace, saw '{}'", "oczekiwano komentarza lub odstępu, a jest '{}'"},
    {"cannot insert '{}' into existing inline table", "nie można dodać '{}' do istniejącej tabeli w wierszu"},
    {"cannot redefine existing table '{}'", "istniejąca tabela '{}' nie może zostać zdefiniowana ponownie"},
    {"cannot redefine existing {} '{}' as {}",
     "istniejący element ({type}) '{}' nie może zostać zdefiniowany ponownie jako {type}"},
    {"cannot redefine existing {} as dotted key-value pair",
     "istniejący element ({type}) nie może zostać zdefiniowany ponownie kluczem z kropkami"},
    {"cannot redefine existing {} '{}'", "istniejący element ({type}) '{}' nie może zostać zdefiniowany ponownie"},
    {"expected value, saw '{}'", "oczekiwano wartości, a jest '{}'"},
    {"expected keys, tables, whitespace or comments, saw '{}'",
     "oczekiwano klucza, tabeli, odstępu lub komentarza, a jest '{}'"},
    {"expected value or closing ']', saw comma", "oczekiwano wartości lub ']', a jest przecinek"},
    {"expected comma or closing ']', saw '{}'", "oczekiwano przecinka lub ']', a jest '{}'"},
    {"expected key-value pair or closing '}', saw comma", "oczekiwano pary klucz–wartość lub '}', a jest przecinek"},
    {"expected key-value pair, saw closing '}' (dangling comma)",
     "oczekiwano pary klucz–wartość, a jest '}' (przecinek bez wartości)"},
    {"expected comma or closing '}', saw '{}'", "oczekiwano przecinka lub '}', a jest '{}'"},
    {"expected key or closing '}', saw '{}'", "oczekiwano klucza lub '}', a jest '{}'"},
    {"expected '{}', saw '{}'", "oczekiwano '{}', a jest '{}'"},
});

// The parts of a file the library names before a reason, in the locative ("Błąd w kluczu: ").
constexpr auto Scopes = std::to_array<TomlReason>({
    {"comment", "komentarzu"},
    {"string", "tekście"},
    {"literal string", "tekście dosłownym"},
    {"unicode scalar sequence", "kodzie znaku Unicode"},
    {"boolean", "wartości logicznej"},
    {"floating-point", "liczbie zmiennoprzecinkowej"},
    {"hexadecimal floating-point", "szesnastkowej liczbie zmiennoprzecinkowej"},
    {"binary integer", "liczbie całkowitej dwójkowej"},
    {"octal integer", "liczbie całkowitej ósemkowej"},
    {"decimal integer", "liczbie całkowitej"},
    {"hexadecimal integer", "liczbie całkowitej szesnastkowej"},
    {"date", "dacie"},
    {"time", "czasie"},
    {"date-time", "dacie z czasem"},
    {"date-time offset", "strefie czasowej daty"},
    {"value", "wartości"},
    {"key", "kluczu"},
    {"table header", "nagłówku tabeli"},
    {"key-value pair", "parze klucz–wartość"},
    {"root table", "pliku"},
    {"array", "liście"},
    {"inline table", "tabeli w wierszu"},
});

// The kinds of value the library names in a reason.
constexpr auto Types = std::to_array<TomlReason>({
    {"table", "tabela"},
    {"array", "lista"},
    {"array-of-tables", "lista tabel"},
    {"string", "tekst"},
    {"integer", "liczba całkowita"},
    {"floating-point", "liczba zmiennoprzecinkowa"},
    {"boolean", "wartość logiczna"},
    {"date", "data"},
    {"time", "czas"},
    {"date-time", "data z czasem"},
});

// The space at the end belongs to the opening: what follows must begin directly with the scope's
// name, which is compared whole.
constexpr std::string_view ScopeOpening = "Error while parsing ";
// Ends the scope in the English text and is written again after the Polish one. No name in Scopes
// may contain it, as the first one found ends the scope.
constexpr std::string_view ScopeClosing = ": ";

// Whether `text` is `pattern` with each "{}" standing for some text, the shortest that lets the rest match;
// the texts they stand for are appended to `parts`.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& parts)
{
    // Taking the leftmost placeholder first puts the pieces into `parts` in the order they stand
    // in the pattern, which is the order PolishReason uses them in.
    const std::size_t hole = pattern.find(Placeholder);
    // The last stretch of a pattern must equal all that is left of the text, so a pattern never
    // matches just the beginning of a reason: "exceeds length limit of {} digits" does not take a
    // text that goes on with "(consider using exponent notation)".
    if (hole == std::string_view::npos)
        return pattern == text;
    // Besides ruling out most entries cheaply, this makes sure the text is at least `hole`
    // characters long, which the substr calls below rely on.
    if (!text.starts_with(pattern.substr(0, hole)))
        return false;
    const std::string_view rest = pattern.substr(hole + Placeholder.size());
    // Tries ever longer pieces until the rest fits. For "expected '{}', saw '{}'" and "expected
    // '=', saw 'x'" the hole is at 10; length 0 fails, as "=" stands where a quote must, and
    // length 1 captures "=" and leaves "', saw 'x'" for the next call, which captures "x". The
    // bound is inclusive so that a placeholder ending the pattern can take everything left, as in
    // "saw {}", and so that a piece may be empty.
    for (std::size_t length = 0; hole + length <= text.size(); ++length) {
        parts.push_back(text.substr(hole, length));
        if (Match(rest, text.substr(hole + length), parts))
            return true;
        // Takes back the piece that did not fit. A failed call thus leaves `parts` as it found it,
        // and the caller can go on with a longer piece of its own.
        parts.pop_back();
    }
    return false;
}

// Looks the text up by equality, not as a pattern, so "date" is not found for "date-time" and the
// order of the table does not matter. The view returned points into the constant table and stays
// valid after the call.
std::optional<std::string_view> PolishOf(std::span<const TomlReason> table, std::string_view english)
{
    for (const TomlReason& entry : table)
        if (entry.english == english)
            return entry.polish;
    return std::nullopt;
}

// The reason in Polish, what the library saw put in its places; nothing for a reason the table lacks or
// a kind of value it does not know.
std::optional<std::string> PolishReason(std::string_view reason)
{
    // The first entry that matches decides, and later ones are not tried even if filling in its
    // Polish text fails. Hence the order of Reasons: "cannot redefine existing table 'a'" would
    // also match "cannot redefine existing {} '{}'", with "table" as its first piece.
    for (const TomlReason& entry : Reasons) {
        std::vector<std::string_view> parts;
        if (!Match(entry.english, reason, parts))
            continue;
        std::string polish;
        std::size_t next = 0;
        // Copies the Polish text from front to back, replacing placeholders as they come. For
        // "cannot redefine existing integer 'a' as table" the pieces are "integer", "a" and
        // "table"; the first and last go through Types and become "liczba całkowita" and "tabela",
        // while "a" is copied as it is.
        for (std::string_view rest = entry.polish; !rest.empty();) {
            const bool type = rest.starts_with(TypePlaceholder);
            if (type || rest.starts_with(Placeholder)) {
                // Checked before parts[next] is read below, for either placeholder.
                if (next == parts.size())
                    return std::nullopt;  // a Polish text with more places than its English one
                const std::optional<std::string_view> part =
                    type ? PolishOf(Types, parts[next]) : std::optional(parts[next]);
                // The kind of value is not in Types; giving up here keeps an English word out of a
                // Polish sentence.
                if (!part)
                    return std::nullopt;
                polish.append(*part);
                ++next;
                rest.remove_prefix(type ? TypePlaceholder.size() : Placeholder.size());
            } else {
                // Copies one byte, not one character. Polish letters take several bytes in UTF-8
                // but come through whole, and none of their bytes can be mistaken for the ASCII
                // "{" that begins a placeholder.
                polish.push_back(rest.front());
                rest.remove_prefix(1);
            }
        }
        // Pieces left over are not checked for: a Polish text with fewer places than its English
        // one would silently drop the last of them.
        return polish;
    }
    return std::nullopt;
}

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const TomlReason> TomlReasons()
{
    return Reasons;
}

// Unlike the reasons, these entries are compared whole and hold no placeholders.
std::span<const TomlReason> TomlScopes()
{
    return Scopes;
}

// For example, "Error while parsing key-value pair: expected '=', saw 'x'" becomes "Błąd w parze
// klucz–wartość: oczekiwano '=', a jest 'x'". A description without the opening is translated as a
// bare reason.
std::string PolishTomlReason(std::string_view description)
{
    if (description.starts_with(ScopeOpening)) {
        const std::string_view scoped = description.substr(ScopeOpening.size());
        // Finds the first ": " only, so one inside the reason, perhaps in what the library saw,
        // stays part of the reason.
        const std::size_t closing = scoped.find(ScopeClosing);
        if (closing != std::string_view::npos) {
            const std::optional<std::string_view> scope = PolishOf(Scopes, scoped.substr(0, closing));
            const std::optional<std::string> reason = PolishReason(scoped.substr(closing + ScopeClosing.size()));
            // Both halves must be known; with only one of them the description falls through to
            // the English text below.
            if (scope && reason)
                return std::string("Błąd w ").append(*scope).append(ScopeClosing).append(*reason);
        }
    } else if (const std::optional<std::string> reason = PolishReason(description)) {
        return *reason;
    }
    // Reached by every description that could not be translated in full, with or without a scope.
    return std::string(description);
}

}  // namespace line
