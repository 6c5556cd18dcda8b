#!/usr/bin/env python3
"""The number-read check passes on the real tree and fails on copies with one second reader put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_number_reads  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")


def append(path, text):
    with open(path, "a", encoding="utf-8") as handle:
        handle.write("\n" + text + "\n")


class CheckNumberReadsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, "src")
        shutil.copytree(SRC, self.src)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def fresh_copy(self):
        shutil.rmtree(self.src)
        shutil.copytree(SRC, self.src)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_number_reads.check(SRC), [])

    def test_second_reader_of_text_fails(self):
        cases = [
            ("workbench/inventory/InventoryWorkbench.cpp",
             "static double f(const QString &t) { return QLocale().toDouble(t); }", "QLocale::toDouble"),
            ("ui/recipes/RecipesTabAdding.cpp",
             "static double f(QLineEdit *e, bool *ok) { return QLocale::system().toDouble(e->text(), ok); }",
             "QLocale::toDouble"),
            ("guided/GuidedRecipeBuilder.cpp",
             "static double f(const QString &t, const QLocale &l) { bool ok; return l.toDouble(t, &ok); }",
             "QLocale::toDouble"),
            ("storage/RecipeExchangeImport.cpp",
             "static int f(const QString &t) { bool ok; return QLocale::c().toInt(t, &ok); }", "QLocale::toInt"),
            ("storage/RecipeExchangeImport.cpp",
             "static float f(const QString &cell) { bool ok; return cell.toFloat(&ok); }", "QString::toFloat"),
            ("analysis/water/HydrationModel.cpp",
             "static double f(const QString &text) { bool ok = false; return text.toDouble(&ok); }",
             "QString::toDouble"),
            ("ui/inventory/InventoryTabRows.cpp",
             "static double f(QLineEdit *edit) { return edit->text().trimmed().toDouble(); }", "QString::toDouble"),
            ("presentation/diagnosis/RecipeWarningEngine.cpp",
             "static double f(const QRegularExpressionMatch &m) { return m.captured(1).toDouble(); }",
             "QString::toDouble"),
        ]
        for file, code, expected in cases:
            with self.subTest(code=code):
                self.fresh_copy()
                append(os.path.join(self.src, file), code)
                faults = check_number_reads.check(self.src)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(file + ":"), faults[0])
                self.assertIn("reads text as a number (" + expected + ")", faults[0])

    def test_numbers_that_are_not_text_pass(self):
        cases = [
            "static double f(const QJsonObject &o) { return o.value(QStringLiteral(\"x\")).toDouble(); }",
            "static double f(const QJsonValue &v) { return v.toDouble(0.0); }",
            "static double f(const QVariant &value) { bool ok; return value.toDouble(&ok); }",
            "static double f(const QVariantMap &m) { bool ok; return m.value(QStringLiteral(\"x\")).toDouble(&ok); }",
            "static int f(const QString &t) { bool ok; return t.toInt(&ok, 10); }",
            "static double f(double x) { return QString::number(x, 'g', 8).toDouble(); }",
            "// Not text.toDouble(&ok): the number reader.",
        ]
        for code in cases:
            with self.subTest(code=code):
                self.fresh_copy()
                append(os.path.join(self.src, "workbench/inventory/InventoryWorkbench.cpp"), code)
                self.assertEqual(check_number_reads.check(self.src), [])

    def test_the_reader_and_the_allowed_readers_may_read(self):
        code = "static double f(const QString &t) { bool ok; return QLocale::c().toDouble(t, &ok); }"
        for file in ("core/NumberReader.cpp", "prices/adapters/PrBaitsPriceAdapter.cpp", "storage/InventoryFile.cpp"):
            with self.subTest(file=file):
                self.fresh_copy()
                append(os.path.join(self.src, file), code)
                self.assertEqual(check_number_reads.check(self.src), [])

    def test_the_header_list_decides_the_own_file_readers(self):
        header = os.path.join(self.src, check_number_reads.READER_HEADER)
        with open(header, encoding="utf-8") as handle:
            text = handle.read()
        with open(header, "w", encoding="utf-8") as handle:
            handle.write(text.replace("`storage/InventoryFile.cpp`", "`storage/InventoryFiles.cpp`"))
        faults = check_number_reads.check(self.src)
        self.assertIn(f"{check_number_reads.READER_HEADER}: lists storage/InventoryFiles.cpp, which does not exist",
                      faults)
        self.assertTrue(any(f.startswith("storage/InventoryFile.cpp:") and "QLocale::toDouble" in f for f in faults),
                        faults)


if __name__ == "__main__":
    unittest.main()
