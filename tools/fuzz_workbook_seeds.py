#!/usr/bin/python3
"""Writes the workbook seeds of the xlsx_reader and inventory_workbook fuzz targets
with openpyxl (python3-openpyxl): workbooks another program wrote, in shapes the
project's own export never takes (headers away from row 1, German headers on a later
sheet, formulas without cached values, dates and booleans in amount cells, merged and
far-off cells, a chart sheet, a hidden sheet, many sheets, the streaming writer).

Usage: fuzz_workbook_seeds.py FUZZ_CORPUS_DIR
"""
import datetime
import os
import sys

import openpyxl
from openpyxl.chart import BarChart, Reference
from openpyxl.comments import Comment


def inventory_rows():
    return [["Krill Meal", 2500, "g", 0.012, "Mill"],
            ["Semolina", 4000, "g", 0.002, "Mill"],
            ["Fish Oil", 500, "ml", 0.03, "Harbour"]]


def english(wb):
    ws = wb.active
    ws.title = "Inventory"
    ws.append(["Ingredient", "Qty", "Unit", "Cost", "Supplier", "Min"])
    for row in inventory_rows():
        ws.append(row + [100])


def title_rows_and_reordered(wb):
    ws = wb.active
    ws.title = "Inventory"
    ws["A1"] = "Stock list, spring"
    ws.merge_cells("A1:F1")
    ws["A2"] = datetime.date(2026, 3, 1)
    ws.append([])
    ws.append(["Ingredient", "Supplier", "Cost", "Quantity", "Min Stock", "Unit", "Id"])
    ws.append(["Krill Meal", "Mill", 0.012, 2500, 250, "g", "krill_meal"])
    ws.append(["Unknown Thing", "Nobody", 1, 1, 0, "g", "no_such_id"])
    ws.append(["Fish Oil", "Harbour", "0,03", "500", None, "ml", "fish_oil"])
    ws["A5"].comment = Comment("checked by hand", "stock")
    ws.freeze_panes = "A5"


def german_on_second_sheet(wb):
    cover = wb.active
    cover.title = "Deckblatt"
    cover["A1"] = "Lagerliste"
    ws = wb.create_sheet("Bestand")
    ws.append(["Zutat", "Menge", "Einheit", "Kosten", "Lieferant"])
    ws.append(["Krill Meal", 1500.5, "g", 0.011, "Mühle"])
    ws.append(["Semolina", -20, "g", 0.002, "Mühle"])
    ws.append(["Fish Oil", 1e308, "ml", float("1e-300"), "Hafen"])


def formulas_dates_booleans(wb):
    ws = wb.active
    ws.title = "Inventory"
    ws.append(["Ingredient", "Qty", "Unit", "Cost", "Min"])
    ws.append(["Krill Meal", "=2*1250", "g", "=1/80", "=B2/10"])
    ws.append(["Semolina", datetime.datetime(2026, 1, 2, 3, 4, 5), "g", True, False])
    ws.append(["Fish Oil", 50, "ml", "=#REF!", "=SUM(B2:B3)"])
    ws["B3"].number_format = "0.00%"


def far_cells_and_hidden(wb):
    ws = wb.active
    ws.title = "Inventory"
    ws.append(["Ingredient", "Qty"])
    ws.append(["Krill Meal", 10])
    ws["XFD1048576"] = "far"
    hidden = wb.create_sheet("Old")
    hidden.sheet_state = "hidden"
    hidden.append(["Ingredient", "Qty"])
    hidden.append(["Semolina", 999])


def chart_sheet(wb):
    ws = wb.active
    ws.title = "Data"
    ws.append(["Ingredient", "Qty"])
    for name, qty, *_ in inventory_rows():
        ws.append([name, qty])
    chart = BarChart()
    chart.add_data(Reference(ws, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    cs = wb.create_chartsheet("Chart", 0)
    cs.add_chart(chart)


def many_sheets(wb):
    wb.active.title = "Sheet 0"
    for i in range(1, 24):
        ws = wb.create_sheet("Blatt %d ✓" % i)
        ws["A1"] = i
    ws = wb.create_sheet("Inventory")
    ws.append(["Ingredient", "Qty", "Unit"])
    ws.append(["Krill Meal  ", " 12 ", "g"])
    ws.append(["krill meal", 13, "G"])
    ws.append(["x" * 32767, 1, "g"])


def empty(wb):
    pass


SHAPES = [("openpyxl_english", english), ("openpyxl_title_rows_reordered", title_rows_and_reordered),
          ("openpyxl_german_second_sheet", german_on_second_sheet),
          ("openpyxl_formulas_dates_booleans", formulas_dates_booleans),
          ("openpyxl_far_cell_hidden_sheet", far_cells_and_hidden), ("openpyxl_chart_sheet", chart_sheet),
          ("openpyxl_many_sheets", many_sheets), ("openpyxl_empty", empty)]


def streamed(path):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Inventory")
    ws.append(["Ingredient", "Qty", "Unit", "Cost"])
    for name, qty, unit, cost, _ in inventory_rows():
        ws.append([name, qty, unit, cost])
    wb.save(path)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    for target in ("xlsx_reader", "inventory_workbook"):
        folder = os.path.join(argv[1], target)
        for name, shape in SHAPES:
            wb = openpyxl.Workbook()
            shape(wb)
            wb.save(os.path.join(folder, name + ".xlsx"))
        streamed(os.path.join(folder, "openpyxl_streamed.xlsx"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
