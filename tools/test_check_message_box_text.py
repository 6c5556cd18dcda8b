#!/usr/bin/env python3
"""The message box text check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_message_box_text  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
PLANTED = "ui/recipes/RecipesTabVersions.cpp"


class CheckMessageBoxTextTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SRC, PLANTED), encoding="utf-8") as handle:
            self.original = handle.read()

    def plant(self, code):
        text = self.original + "\nstatic void planted(QWidget *parent, const QString &name)\n{\n    " + code + "\n}\n"
        return check_message_box_text.check_file(PLANTED, text)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_message_box_text.check(SRC), [])

    def test_faults_are_found(self):
        cases = [
            ("static warning with a name", 'QMessageBox::warning(parent, QString(), tr("Delete \\"%1\\"?").arg(name));',
             "use PlainMessageBox::warning"),
            ("static question over two lines",
             'QMessageBox::question(parent, tr("Lock"),\n        tr("Lock %1?")\n            .arg(name));',
             "use PlainMessageBox::question"),
            ("box made with the text", 'QMessageBox box(QMessageBox::Warning, tr("T"), tr("%1").arg(name));\n    box.exec();',
             "QMessageBox box shows"),
            ("text set later", 'QMessageBox box(parent);\n    box.setText(tr("Rename %1").arg(name));\n    box.exec();',
             "QMessageBox box shows"),
            ("informative text of a new box",
             'auto *box = new QMessageBox(parent);\n'
             '    box->setInformativeText(tr("%1").arg(name));\n    box->open();',
             "QMessageBox box shows"),
            ("own markup with a raw argument",
             'QMessageBox box(parent);\n    useOwnMarkup(box);\n    box.setText(tr("<b>%1</b>").arg(name));',
             "QMessageBox box shows"),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                faults = self.plant(code)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(PLANTED + ":"), faults[0])
                self.assertIn(expected, faults[0])

    def test_clean_forms_pass(self):
        cases = [
            ("the plain helper", 'PlainMessageBox::warning(parent, QString(), tr("Delete \\"%1\\"?").arg(name));'),
            ("a static box with a fixed text", 'QMessageBox::information(parent, tr("T"), tr("Done."));'),
            ("a box made plain", 'QMessageBox box(parent);\n    usePlainText(box);\n    box.setText(tr("%1").arg(name));'),
            ("own markup, every argument escaped",
             'QMessageBox box(parent);\n    useOwnMarkup(box);\n    box.setText(tr("<b>%1</b>").arg(name.toHtmlEscaped()));'),
            ("a comment naming the static box", '// QMessageBox::warning(parent, t, tr("%1").arg(name)) was here'),
        ]
        for name, code in cases:
            with self.subTest(name):
                self.assertEqual(self.plant(code), [])

    def test_fault_in_a_copy_of_the_tree_fails(self):
        tmp = tempfile.mkdtemp()
        try:
            src = os.path.join(tmp, "src")
            shutil.copytree(SRC, src)
            with open(os.path.join(src, PLANTED), "a", encoding="utf-8") as handle:
                handle.write('\nstatic void planted(QWidget *p, const QString &n)\n'
                             '{ QMessageBox::critical(p, QString(), QStringLiteral("%1").arg(n)); }\n')
            faults = check_message_box_text.check(src)
            self.assertEqual(len(faults), 1, faults)
            self.assertTrue(faults[0].startswith(PLANTED + ":"), faults[0])
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
