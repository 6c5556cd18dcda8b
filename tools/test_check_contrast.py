#!/usr/bin/env python3
"""The contrast check passes on the shipped themes and fails on copies with a faint pair put in."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_contrast  # noqa: E402

LIGHT = os.path.join(check_contrast.STYLES, "light.qss")


class CheckContrastTest(unittest.TestCase):
    def setUp(self):
        with open(LIGHT, encoding="utf-8") as handle:
            self.light = handle.read()

    def test_shipped_themes_are_clean(self):
        paths = [os.path.join(check_contrast.STYLES, theme) for theme in check_contrast.THEMES]
        self.assertEqual(check_contrast.check(paths), [])

    def test_ratio_matches_known_values(self):
        cases = [
            ("black on white", "#000000", "#ffffff", 21.0),
            ("same colour", "#777777", "#777777", 1.0),
            ("grey on white", "#767676", "#ffffff", 4.54),
            ("short form", "#fff", "#000", 21.0),
        ]
        for name, text, background, expected in cases:
            with self.subTest(name):
                got = check_contrast.ratio(check_contrast.parse_colour(text), check_contrast.parse_colour(background))
                self.assertAlmostEqual(got, expected, delta=0.01, msg=f"{got} vs {expected}")

    def test_planted_faults_are_found(self):
        cases = [
            ("faint text on the window", 'QLabel[role="planted"] { color: #c8ccd2; }',
             'QLabel[role="planted"]: color #c8ccd2 on #f6f7f8'),
            ("white text on its own light background",
             'QPushButton[role="planted"] { background: #f59e0b; color: #ffffff; }', "on #f59e0b"),
            ("text on a card found through its ancestor",
             'QFrame#plantedCard { background: #111827; }\nQFrame#plantedCard QLabel { color: #374151; }',
             "QFrame#plantedCard QLabel: color #374151 on #111827"),
            ("a variant of the ancestor",
             'QFrame#plantedCard { background: #ffffff; }\nQFrame#plantedCard[kind="alarm"] { background: #fbbf24; }\n'
             'QFrame#plantedCard QLabel { color: #ffffff; }', "on #fbbf24"),
            ("a hover that changes only the background",
             'QPushButton[role="planted"] { background: #111827; color: #ffffff; }\n'
             'QPushButton[role="planted"]:hover { background: #e5e7eb; }', 'QPushButton[role="planted"]:hover'),
            ("half-transparent text", 'QLabel[role="planted"] { color: rgba(17,24,39,0.25); }', "rgba(17,24,39,0.25)"),
            ("Qt's #AARRGGBB", 'QLabel[role="planted"] { color: #40111827; }', "#40111827"),
            ("selection", 'QLineEdit[role="planted"] { selection-background-color: #fde68a; selection-color: #ffffff; }',
             "selection-color #ffffff on #fde68a"),
        ]
        for name, rule, expected in cases:
            with self.subTest(name):
                faults = check_contrast.check_sheet("light.qss", self.light + "\n" + rule + "\n")
                self.assertTrue(any(expected in fault for fault in faults), faults)
                # Only the planted rule is at fault, nothing of the shipped sheet.
                first_planted = self.light.count("\n") + 2
                for fault in faults:
                    self.assertGreaterEqual(int(fault.split(":")[1]), first_planted, fault)

    def test_exempt_and_readable_pairs_pass(self):
        cases = [
            ("disabled control", 'QPushButton[role="planted"]:disabled { color: #e5e7eb; }'),
            ("a variant whose own text rule reads", 'QFrame#plantedCard { background: #ffffff; }\n'
             'QFrame#plantedCard[kind="alarm"] { background: #111827; }\nQFrame#plantedCard QLabel { color: #111827; }\n'
             'QFrame#plantedCard[kind="alarm"] QLabel { color: #ffffff; }'),
            ("palette colour", 'QLabel[role="planted"] { color: palette(mid); }'),
        ]
        for name, rule in cases:
            with self.subTest(name):
                self.assertEqual(check_contrast.check_sheet("light.qss", self.light + "\n" + rule + "\n"), [])

    def test_unknown_sheet_is_refused(self):
        faults = check_contrast.check_sheet("other.qss", "QLabel { color: #000000; }")
        self.assertEqual(len(faults), 1)
        self.assertIn("no palette", faults[0])


if __name__ == "__main__":
    unittest.main()
