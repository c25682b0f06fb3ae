#pragma once

// The text of a CSV batch file as UTF-8, whatever a spreadsheet saved it as: UTF-8 with or without a
// byte-order mark (Calc; Excel's "CSV UTF-8"), or Windows-1250 (Excel's "CSV" on a Polish Windows), told
// apart by whether the bytes are well-formed UTF-8. A Windows-1250 file whose only letters beyond ASCII
// happen to form UTF-8 sequences cannot be told apart; Polish letters in that code page never do so in
// a real name.

#include <string>
#include <string_view>

namespace sheets {

// Whether `bytes` are well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate,
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

// `bytes` as UTF-8 without a leading byte-order mark.
std::string CsvTextAsUtf8(std::string_view bytes);

}  // namespace sheets
