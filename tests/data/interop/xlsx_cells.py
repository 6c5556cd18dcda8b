#!/usr/bin/env python3
"""Prints every non-empty cell of every worksheet of an .xlsx file as JSON, read
with openpyxl: {"sheets": [{"name": ..., "cells": {"A1": value, ...}}]}.
Numbers stay numbers, texts stay texts, so a caller can compare them exactly.
Exit status 3 when openpyxl is not installed."""
import json
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(3)


def main(path):
    book = openpyxl.load_workbook(path, data_only=False)
    sheets = []
    for sheet in book.worksheets:
        cells = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                value = cell.value
                if cell.data_type == "f":
                    # A written text must never come back as a formula.
                    value = {"formula": str(value)}
                cells[cell.coordinate] = value
        sheets.append({"name": sheet.title, "cells": cells})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
