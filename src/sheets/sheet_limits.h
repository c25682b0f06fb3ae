#pragma once

// How much of a spreadsheet is read. A class list is some hundred rows of a few dozen columns; each limit
// lies far beyond that, bounds the memory and time a file made to exhaust it can take, and is named in the
// message that refuses such a file.

#include <cstddef>

namespace sheets {

// A sheet's rows and columns as Excel numbers them (and Calc, since it has 16 384 columns): a cell that
// holds anything further down or to the right is refused. An empty repeat beyond them, as Calc writes to
// the end of every sheet, is not.
inline constexpr std::size_t SheetRowLimit = 1'048'576;
inline constexpr std::size_t SheetColumnLimit = 16'384;

// The cells of the table read: the rows that hold anything times the widest of them (every row is as
// wide as the widest), or a CSV file's fields; a thousand students with a thousand columns each.
inline constexpr std::size_t SheetCellLimit = 1u << 20;

// The text the table's cells hold, together: as much as a CSV class list may hold.
inline constexpr std::size_t SheetTextLimit = 16u << 20;

// The members of a workbook's zip archive (sheets, styles, pictures): as many as a zip archive holds
// without its 64-bit extension.
inline constexpr std::size_t MemberCountLimit = 65'535;

// A member of a workbook's zip archive once unpacked (a sheet, its shared strings, its styles).
inline constexpr std::size_t MemberSizeLimit = 64u << 20;

// How deep a workbook's XML elements nest; a sheet's cell with rich text lies some fifteen deep.
inline constexpr std::size_t XmlDepthLimit = 256;

// The cell formats of an .xlsx workbook's styles, and the number formats they point to: Excel has at
// most 64 000 of them.
inline constexpr std::size_t CellFormatLimit = 65'536;

}  // namespace sheets
