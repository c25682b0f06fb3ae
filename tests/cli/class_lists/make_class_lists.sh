#!/usr/bin/env bash
# Writes the class lists of this folder as LibreOffice Calc saves them in a Polish locale: a workbook made
# with openpyxl is opened by Calc's converter and saved as .ods, .xlsx and CSV with each option a lecturer
# meets; Excel's two Polish CSV forms are Calc's semicolon CSV with Excel's encodings and CR LF line ends.
# Calc-date.* are a CSV list opened in Calc with "detect special numbers" on, which takes 5.5 for a date,
# and saved as workbooks. Needs python3-openpyxl and libreoffice-calc-nogui: ./make_class_lists.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"

/usr/bin/python3 class_list.py "$work/class.xlsx"
/usr/bin/python3 class_list.py --notes "$work/notes.xlsx"

# Calc's CSV filter: separator, text delimiter, character set (76 UTF-8, 33 Windows-1250) as character codes.
convert() {  # SOURCE FILTER OUTPUT
  LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 soffice --headless --convert-to "$2" --outdir "$work/out" "$1" >/dev/null 2>&1
  mv "$work/out/$(basename "${1%.*}").${2%%:*}" "$3"
}
convert "$work/class.xlsx" ods calc.ods
convert calc.ods xlsx calc.xlsx
convert calc.ods 'csv:Text - txt - csv (StarCalc):44,34,76' calc-comma.csv
convert calc.ods 'csv:Text - txt - csv (StarCalc):59,34,76' calc-semicolon.csv
convert calc.ods 'csv:Text - txt - csv (StarCalc):9,34,76' calc-tab.csv
convert "$work/notes.xlsx" 'csv:Text - txt - csv (StarCalc):44,34,76' calc-notes.csv
convert calc.ods 'csv:Text - txt - csv (StarCalc):59,34,33' "$work/windows1250.csv"
sed 's/$/\r/' "$work/windows1250.csv" > excel-windows1250.csv

# Calc's CSV import: separator, text delimiter, character set, first line, column types, language (1045
# Polish), quoted fields as text, detect special numbers.
printf 'task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save\n1,5.5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,date.txt\n' \
  > "$work/calc-date.csv"
for format in ods xlsx; do
  LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 soffice --headless --infilter="CSV:44,34,76,1,,1045,false,true" \
    --convert-to "$format" --outdir . "$work/calc-date.csv" >/dev/null 2>&1
done
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' calc-semicolon.csv; } > excel-utf8-bom.csv
