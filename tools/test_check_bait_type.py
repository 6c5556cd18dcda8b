#!/usr/bin/env python3
"""The bait-type check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_bait_type  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")


def append(path, text):
    with open(path, "a", encoding="utf-8") as handle:
        handle.write(text)


class CheckBaitTypeTest(unittest.TestCase):
    # The check reads each file on its own, so a planted fault needs only its file.
    def setUp(self):
        self.tmp = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def faults_after(self, file, code):
        src = os.path.join(self.tmp, "src")
        shutil.rmtree(src, ignore_errors=True)
        path = os.path.join(src, file)
        os.makedirs(os.path.dirname(path))
        shutil.copyfile(os.path.join(SRC, file), path)
        append(path, "\n" + code + "\n")
        return check_bait_type.check(src)

    def test_real_tree_is_clean(self):
        faults = check_bait_type.check(SRC)
        self.assertEqual(faults, [], "\n".join(faults[:20]))

    def test_comparison_with_a_text_fails(self):
        cases = [
            ("optimizer/TrialPromotion.cpp",
             'static bool f(const OptimizationBaselineRecord &b) { return b.baitType == QLatin1String("boilie"); }'),
            ("analysis/insights/DoughStructureEvaluation.cpp",
             'static bool f(const QString &t) { return t.trimmed().toLower() == QLatin1String("popup"); }'),
            ("ui/recipes/RecipesTabJar.cpp",
             'static bool f(const Recipe &r) { return r.baitType != "wafter"; }'),
            ("presentation/recipetexts/BreakdownReport.cpp",
             'static bool f(const QString &baitType) { return baitType.trimmed().compare(u"wafter") == 0; }'),
            ("compare/RecipeComparisonEngine.cpp",
             'static bool f(const QString &s) { return QStringLiteral("pop-up") == s; }'),
        ]
        for file, code in cases:
            with self.subTest(file=file, code=code):
                faults = self.faults_after(file, code)
                self.assertGreaterEqual(len(faults), 1, faults)
                self.assertTrue(all(fault.startswith(file + ":") for fault in faults), faults)
                self.assertTrue(any("compared with" in fault for fault in faults), faults)

    def test_text_declaration_fails(self):
        cases = [
            ("analysis/water/HydrationModel.h", "int band(double pct, const QString &baitType);", "baitType"),
            ("core/Recipe.h", "struct Legacy { QString baitType; };", "baitType"),
            ("optimizer/OptimizerKeys.h", "QString canonicalBaitType(int kind);", "canonicalBaitType"),
            ("compare/RecipeComparisonEngine.h", "void f(QString const &baitTypeA);", "baitTypeA"),
        ]
        for file, code, name in cases:
            with self.subTest(file=file):
                faults = self.faults_after(file, code)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(file + ":"), faults[0])
                self.assertIn(name + " declared as a QString", faults[0])

    def test_file_boundary_may_spell_the_words(self):
        for file in ("storage/FlatRecipeFile.cpp", "core/production/PredictionSnapshot.cpp"):
            with self.subTest(file=file):
                faults = self.faults_after(
                    file, 'static bool f(const QString &baitType) { return baitType == QLatin1String("popup"); }')
                self.assertEqual(faults, [])

    def test_comments_and_other_words_are_not_faults(self):
        faults = self.faults_after(
            "optimizer/TrialPromotion.cpp",
            '// baitType == "popup" was the old test; the enum replaced it.\n'
            '/* QString baitType;\n   was a text once */\n'
            'static bool f(const QString &key) { return key == QLatin1String("popup_base"); }\n'
            'static bool g(BaitType baitType) { return baitType == BaitType::Popup; }')
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
