#!/usr/bin/env python3
"""The source-words check passes on the real tree and fails on interface texts that name a
field by the code's identifier."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_source_words  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
HEAD = ("#include <QCoreApplication>\n#include <QString>\n\nnamespace {\nstruct Text\n{\n"
        "    Q_DECLARE_TR_FUNCTIONS(Planted)\n};\n} // namespace\n\n")


class CheckSourceWordsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lupdate = check_source_words.find_lupdate()
        if not cls.lupdate:
            raise RuntimeError("lupdate not found: set QVN_LUPDATE")

    def faults_of(self, text):
        tmp = tempfile.mkdtemp()
        try:
            literal = text.replace("\\", "\\\\").replace('"', '\\"')
            with open(os.path.join(tmp, "Planted.cpp"), "w", encoding="utf-8") as handle:
                handle.write(HEAD + f'QString planted() {{ return Text::tr("{literal}"); }}\n')
            return check_source_words.check(tmp, self.lupdate)
        finally:
            shutil.rmtree(tmp)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_source_words.check(SRC, self.lupdate), [])

    def test_identifiers_in_sentences_are_found(self):
        cases = [
            ("Egg source mode is Fresh eggs, but eggsPerKg is zero.", "eggsPerKg"),
            ("Imported targetSnapshot is malformed.", "targetSnapshot"),
            ("Missing required field: formatVersion.", "formatVersion"),
            ("Amino scoring: free_amino", "free_amino"),
            ("Source: class_estimate (see notes)", "class_estimate"),
        ]
        for text, word in cases:
            with self.subTest(text=text):
                faults = self.faults_of(text)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(f'"{word}"', faults[0])
                self.assertIn("Planted.cpp", faults[0])

    def test_what_a_user_may_read_passes(self):
        for text in ("Include recipes (recipes_autosave.json, recipe_lab_autosave.json)",
                     "batchId",
                     "Effective below pH: %1",
                     "Saved to %1/inventory_lots.json",
                     "Egg source is Fresh eggs, but eggs per kilogram is zero.",
                     "Freeze-dried krill, cold-pressed oil"):
            with self.subTest(text=text):
                self.assertEqual(self.faults_of(text), [])


if __name__ == "__main__":
    unittest.main()
