#!/usr/bin/env python3
"""The style sheet check passes on the shipped themes and finds attribute look-ups planted above broad selectors."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_style_sheets  # noqa: E402


class CheckStyleSheetsTest(unittest.TestCase):
    def test_shipped_themes_are_clean(self):
        paths = [os.path.join(check_style_sheets.STYLES, theme) for theme in check_style_sheets.THEMES]
        self.assertEqual(check_style_sheets.check(paths), [])

    def test_planted_faults_are_found(self):
        cases = [
            ("an attribute on the card above every label",
             'QFrame#card[card="true"] QLabel { color: #374151; }', "QFrame#card[card=\"true\"]"),
            ("the second selector of a group",
             'QLabel#title,\nQFrame#insightCard[insightsCardId="x"] QLabel { color: #111111; }', "[insightsCardId"),
            ("an attribute two steps up", 'QFrame[role="panel"] QWidget QLabel { color: #111111; }', "[role"),
            ("a child step below a descendant one", 'QFrame[role="panel"] QWidget > QLabel { color: #111111; }',
             "[role"),
            ("a state on the subject does not narrow it",
             'QWidget#toastCard[toastType="error"] QPushButton:hover { color: #111111; }', "QPushButton"),
        ]
        for name, sheet, expected in cases:
            with self.subTest(name):
                faults = check_style_sheets.check_sheet("planted.qss", sheet)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])

    def test_line_of_a_fault_is_its_selector_line(self):
        sheet = 'QLabel { color: #111111; }\n/* QFrame[x="1"] QLabel {} */\nQLabel#a,\nQFrame[x="1"] QLabel { color: #222222; }\n'
        self.assertEqual(check_style_sheets.check_sheet("s.qss", sheet),
                         ["s.qss:4: QFrame[x=\"1\"] QLabel: 'QFrame[x=\"1\"]' is looked for above every QLabel by its "
                          "attribute: name it by type and #id only, or reach it with '>'"])

    def test_cheap_shapes_pass(self):
        cases = [
            ("a child step", 'QWidget#toastCard[toastType="success"] > QLabel { color: #ffffff; }'),
            ("a subject narrowed by its attribute", 'QFrame[role="info"] QLabel[role="muted"] { color: #6b7280; }'),
            ("a subject narrowed by its name", 'QFrame[role="info"] QLabel#title { color: #6b7280; }'),
            ("ancestors by type and name", 'RecipeCharacterDetailsWidget QFrame#insightCard QLabel { color: #374151; }'),
            ("an attribute on the subject alone", 'QPushButton[role="primary"]:hover { background: #5f6673; }'),
            ("a quoted value with a space and '>'", 'QFrame[title="a > b"] > QLabel { color: #111111; }'),
            ("a fault in a comment only", '/* QFrame[card="true"] QLabel */ QLabel { color: #111111; }'),
        ]
        for name, sheet in cases:
            with self.subTest(name):
                self.assertEqual(check_style_sheets.check_sheet("cheap.qss", sheet), [])

    def test_main_reports_and_fails_on_a_fault(self):
        import tempfile
        with tempfile.NamedTemporaryFile("w", suffix=".qss", delete=False) as handle:
            handle.write('QFrame[card="true"] QLabel { color: #111111; }\n')
        try:
            self.assertEqual(check_style_sheets.main(["check_style_sheets.py", handle.name]), 1)
        finally:
            os.unlink(handle.name)


if __name__ == "__main__":
    unittest.main()
