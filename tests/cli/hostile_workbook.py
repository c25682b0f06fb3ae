#!/usr/bin/env python3
"""Writes a batch workbook made to break its reader: hostile_workbook.py KIND FILE.

Every kind holds a batch of exercise 1's worked layout that saves k.txt, around one hostile part:
  xlsx-bomb            a sheet that inflates to 1 GiB of blanks from a file of about 1 MB
  xlsx-shared-string   the save cell points at shared string 7 of the one there is
  xlsx-row-overflow    the header in row 2147483647, the largest row number, and a row after it without one
  ods-rows-repeated    a row of text repeated 2147483647 times
  ods-columns-repeated a cell of text repeated 2147483647 times across
  ods-spaces           a cell of 2000000000 blanks written as one <text:s text:c="…"/>
"""

import sys
import zipfile

HEADER = ["task", "xA", "yA", "xB", "yB", "xC", "yC", "xg", "yg", "U", "r", "rg", "s", "save"]
VALUES = ["1", "5", "20", "3", "14", "8", "14", "2", "26", "220", "0.01", "0.01", "0.5"]

XLSX_TYPES = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/></Types>')
XLSX_RELS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"'
    ' Target="xl/workbook.xml"/></Relationships>')
XLSX_WORKBOOK = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    ' xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
    '<sheets><sheet name="Zadanie 1" sheetId="1" r:id="rId1"/></sheets></workbook>')
XLSX_WORKBOOK_RELS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"'
    ' Target="worksheets/sheet1.xml"/></Relationships>')
XLSX_SHEET_START = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                    '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>')
XLSX_SHEET_END = '</sheetData></worksheet>'

ODS_MANIFEST = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
    '<manifest:file-entry manifest:full-path="/" manifest:version="1.2"'
    ' manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>')
ODS_CONTENT_START = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
    ' xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"'
    ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">'
    '<office:body><office:spreadsheet><table:table table:name="Zadanie 1">')
ODS_CONTENT_END = '</table:table></office:spreadsheet></office:body></office:document-content>'


def xlsx_text(text):
    return '<c t="inlineStr"><is><t>' + text + '</t></is></c>'


def xlsx_row(cells, number=None):
    return ('<row r="%d">' % number if number else '<row>') + ''.join(cells) + '</row>'


def xlsx_batch_rows(save_cell=xlsx_text("k.txt"), header_row=None, value_row=None):
    header = xlsx_row([xlsx_text(name) for name in HEADER], header_row)
    values = xlsx_row(['<c><v>' + value + '</v></c>' for value in VALUES] + [save_cell], value_row)
    return header + values


def write_xlsx(path, sheet_parts, shared_strings=None):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
        archive.writestr("[Content_Types].xml", XLSX_TYPES)
        archive.writestr("_rels/.rels", XLSX_RELS)
        archive.writestr("xl/workbook.xml", XLSX_WORKBOOK)
        archive.writestr("xl/_rels/workbook.xml.rels", XLSX_WORKBOOK_RELS)
        if shared_strings is not None:
            archive.writestr("xl/sharedStrings.xml", shared_strings)
        with archive.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as sheet:
            for part in sheet_parts:
                sheet.write(part)


def ods_cell(text, attributes=""):
    return '<table:table-cell office:value-type="string"%s><text:p>%s</text:p></table:table-cell>' % (attributes, text)


def ods_row(cells, attributes=""):
    return '<table:table-row%s>' % attributes + ''.join(cells) + '</table:table-row>'


def ods_batch_rows():
    values = ['<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>'
              % (value, value) for value in VALUES]
    return ods_row([ods_cell(name) for name in HEADER]) + ods_row(values + [ods_cell("k.txt")])


def write_ods(path, content_rows):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet",
                         compress_type=zipfile.ZIP_STORED)
        archive.writestr("META-INF/manifest.xml", ODS_MANIFEST)
        archive.writestr("content.xml", ODS_CONTENT_START + content_rows + ODS_CONTENT_END)


def blanks(total, chunk=1 << 20):
    block = b" " * chunk
    for _ in range(total // chunk):
        yield block


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "xlsx-bomb":
        write_xlsx(path, [XLSX_SHEET_START.encode(), *blanks(1 << 30),
                          (xlsx_batch_rows() + XLSX_SHEET_END).encode()])
    elif kind == "xlsx-shared-string":
        shared = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                  '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">'
                  '<si><t>k.txt</t></si></sst>')
        write_xlsx(path, [(XLSX_SHEET_START + xlsx_batch_rows('<c t="s"><v>7</v></c>') + XLSX_SHEET_END).encode()],
                   shared)
    elif kind == "xlsx-row-overflow":
        write_xlsx(path, [(XLSX_SHEET_START + xlsx_batch_rows(header_row=2147483647) + XLSX_SHEET_END).encode()])
    elif kind == "ods-rows-repeated":
        write_ods(path, ods_batch_rows() + ods_row([ods_cell("x")], ' table:number-rows-repeated="2147483647"'))
    elif kind == "ods-columns-repeated":
        write_ods(path, ods_batch_rows() + ods_row([ods_cell("x", ' table:number-columns-repeated="2147483647"')]))
    elif kind == "ods-spaces":
        write_ods(path, ods_batch_rows() + ods_row([ods_cell('<text:s text:c="2000000000"/>')]))
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
