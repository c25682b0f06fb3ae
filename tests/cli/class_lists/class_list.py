"""A class list of exercise 1 as a lecturer types it into a spreadsheet, saved as .xlsx by openpyxl.

class_list.py FILE.xlsx            the batch's own columns
class_list.py --notes FILE.xlsx    the same with a column of names first, header cells typed with other
                                   letters and blanks, and a note typed to the right of the table
"""
import sys

import openpyxl

HEADER = ["task", "xA", "yA", "xB", "yB", "xC", "yC", "xg", "yg", "U", "r", "rg", "s", "variant",
          "save", "chart", "csv"]
ROWS = [
    [1, 5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5, 1,
     "klucze/Łukasz Żółć.txt", "klucze/Łukasz Żółć.png", None],
    [1, 5.5, 20.5, 3, 15, 8.5, 15, 2, 27, 220, 0.012, 0.01, 0.25, 2,
     "klucze/Ewa Gęś.txt", None, "klucze/Ewa Gęś.csv"],
]
NAMES = ["Łukasz Żółć", "Ewa Gęś"]


def main():
    notes = sys.argv[1] == "--notes"
    workbook = openpyxl.Workbook()
    sheet = workbook.active
    if notes:
        sheet.append(["nazwisko", "Task", " xA"] + HEADER[2:])
        for name, row in zip(NAMES, ROWS):
            sheet.append([name] + row)
        sheet.cell(row=2, column=len(HEADER) + 4, value="uwaga: sprawdzić wariant")
    else:
        sheet.append(HEADER)
        for row in ROWS:
            sheet.append(row)
    workbook.save(sys.argv[-1])


if __name__ == "__main__":
    main()
