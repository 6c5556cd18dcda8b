#!/usr/bin/env python3
"""Carrying translations into a regenerated .ts keeps each text's own translation, also
when its context changed and another context translates the same words apart."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "i18n"))
import ts_table  # noqa: E402


def message(filename, source, translation, unfinished=False):
    kind = ' type="unfinished"' if unfinished else ""
    return (f'    <message>\n        <location filename="../src/{filename}" line="12"/>\n'
            f"        <source>{source}</source>\n        <translation{kind}>{translation}</translation>\n"
            "    </message>\n")


def ts(contexts):
    body = "".join(f"<context>\n    <name>{name}</name>\n{''.join(messages)}</context>\n"
                   for name, messages in contexts)
    return f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n{body}</TS>\n'


# Before: the compare tab's context held the export's "Metric" (a figure's name); the units
# code translates the same word as the unit system, and comes later in the file.
BEFORE = ts([
    ("RecipeCompareTab", [message("compare/RecipeCompareExports.cpp", "Metric", "Kennzahl"),
                          message("compare/RecipeCompareExports.cpp", "Summary", "Zusammenfassung")]),
    ("UnitSystem", [message("core/Units.cpp", "Metric", "Metrisch")]),
])


class CarryTest(unittest.TestCase):
    def carried(self, after):
        with tempfile.TemporaryDirectory() as tmp:
            old, new = os.path.join(tmp, "old.ts"), os.path.join(tmp, "new.ts")
            for path, text in ((old, BEFORE), (new, after)):
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write(text)
            with contextlib.redirect_stdout(io.StringIO()):
                ts_table.carry(new, old)
            with open(new, encoding="utf-8") as handle:
                return handle.read()

    def test_a_moved_text_keeps_the_translation_it_had_in_its_file(self):
        # After the move lupdate's same-text guess, marked unfinished, is another context's word.
        after = ts([
            ("RecipeCompareExports", [message("compare/RecipeCompareExports.cpp", "Metric", "Metrisch", True),
                                      message("compare/RecipeCompareExports.cpp", "Summary", "", True)]),
            ("UnitSystem", [message("core/Units.cpp", "Metric", "Metrisch")]),
            ("Planted", [message("planted/Planted.cpp", "Summary", "", True),
                         message("planted/Planted.cpp", "Never translated", "", True)]),
        ])
        carried = self.carried(after)
        expected = {
            "the moved text, not the other context's word": ("compare/RecipeCompareExports.cpp", "Metric", "Kennzahl"),
            "the moved text's neighbour": ("compare/RecipeCompareExports.cpp", "Summary", "Zusammenfassung"),
            "the other context, untouched": ("core/Units.cpp", "Metric", "Metrisch"),
            "a file without the text takes any": ("planted/Planted.cpp", "Summary", "Zusammenfassung"),
        }
        for name, (filename, source, translation) in expected.items():
            with self.subTest(name):
                self.assertIn(message(filename, source, translation), carried)
        self.assertIn(message("planted/Planted.cpp", "Never translated", "", True), carried)

if __name__ == "__main__":
    unittest.main()
