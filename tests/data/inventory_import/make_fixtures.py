#!/usr/bin/env python3
"""Writes the inventory import's fixtures as other programs write them: a
workbook a script made with a formula and no stored result, a hand-made sheet
with headers of its own, text with the format's _xHHHH_ escapes, the first
bytes of a password-protected workbook, and CSV files a spreadsheet program or
a text editor saved. Run it in this folder; the files are kept in the tree."""
import zipfile

CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
</Types>"""
PACKAGE_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
WORKBOOK = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Stock" sheetId="1" r:id="rId1"/></sheets>
</workbook>"""
WORKBOOK_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
</Relationships>"""


def text_cell(ref, text):
    return f'<c r="{ref}" t="inlineStr"><is><t xml:space="preserve">{text}</t></is></c>'


def number_cell(ref, value):
    return f'<c r="{ref}"><v>{value}</v></c>'


def workbook(path, rows):
    """rows: lists of ready-made <c> elements, one list per row from row 1."""
    body = "".join(f'<row r="{r}">{"".join(cells)}</row>' for r, cells in enumerate(rows, start=1))
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
             f"<sheetData>{body}</sheetData></worksheet>")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", PACKAGE_RELS)
        z.writestr("xl/workbook.xml", WORKBOOK)
        z.writestr("xl/_rels/workbook.xml.rels", WORKBOOK_RELS)
        z.writestr("xl/worksheets/sheet1.xml", sheet)


# A script's workbook: the quantity of Krill Meal is a formula it never computed.
workbook("formula_without_value.xlsx", [
    [text_cell("A1", "Ingredient"), text_cell("B1", "Quantity")],
    [text_cell("A2", "Krill Meal"), '<c r="B2"><f>C2*2</f></c>'],
    [text_cell("A3", "Fish-Meal_LT"), number_cell("B3", 5)],
])

# A hand-made sheet: no cost or minimum header, a price per kg and a column of bags.
workbook("own_headers.xlsx", [
    [text_cell("A1", "Ingredient"), text_cell("B1", "Amount"), text_cell("C1", "Price per kg"),
     text_cell("D1", "Bags")],
    [text_cell("A2", "Krill Meal"), number_cell("B2", 500), number_cell("C2", 8), number_cell("D2", 3)],
])

# Escaped characters as the format stores them.
workbook("escaped_text.xlsx", [
    [text_cell("A1", "Ingredient"), text_cell("B1", "Qty"), text_cell("C1", "Notes")],
    [text_cell("A2", "Krill Meal"), number_cell("B2", 1), text_cell("C2", "first_x000D_\nsecond_x0009_tab a_x005F_x0041_b")],
])

# A password-protected workbook is a compound file, not a ZIP archive: its header is enough to tell.
with open("encrypted.xlsx", "wb") as f:
    f.write(bytes.fromhex("D0CF11E0A1B11AE1") + bytes(504))

# Index lines a text editor wrote: quoted notes with commas, quotes and a line
# break, every field quoted, a unit with spaces around it.
with open("index_lines_quoted.csv", "w", encoding="utf-8", newline="") as f:
    f.write('0,500,g,0.004,100,"bought at fair, 2 bags"\n'
            '1,20,g,0,0,"two\nlines"\n'
            '"4","7"," ml ","0","0","say ""hi"""\n')

# The export's table saved by a spreadsheet program in a comma-decimal
# language: byte-order mark, CR LF, ";" and decimal commas, columns reordered.
with open("table_semicolon.csv", "w", encoding="utf-8-sig", newline="") as f:
    f.write('Quantity;Ingredient;Unit;Cost per Unit;Min Stock;Notes;Catalog ID (for re-import)\r\n'
            '1234,5;Krill Meal;g;0,0035;10;"fresh; frozen";krill_meal\r\n'
            '7;My Mix;ml;0;0;;my_mix\r\n')
