#!/usr/bin/env python3
"""The tool-tip and rich-text check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_markup_text  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
PLANTED = "ui/inventory/InventoryLotManagerDialog.cpp"


class CheckMarkupTextTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SRC, PLANTED), encoding="utf-8") as handle:
            self.original = handle.read()

    def plant(self, code):
        text = (self.original + "\nstatic void planted(QWidget *widget, QLabel *label, QTextDocument *document, "
                "const Lot &lot, const QString &name)\n{\n    " + code + "\n}\n")
        return check_markup_text.check_file(PLANTED, text)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_markup_text.check(SRC), [])

    def test_faults_are_found(self):
        cases = [
            ("a name as the whole tip", "widget->setToolTip(name);", "`name`"),
            ("a record's field as the tip", "widget->setToolTip(lot.lotId);", "`lot.lotId`"),
            ("a name put in with arg", 'widget->setToolTip(tr("Lot ID: %1").arg(lot.lotId));', "`lot.lotId`"),
            ("a name added to the tip", 'widget->setToolTip(tr("Supplier: ") + lot.supplier);', "`lot.supplier`"),
            ("a name in one branch", 'widget->setToolTip(lot.note.isEmpty() ? QString() : lot.note);', "`lot.note`"),
            ("a local built from a name", 'const QString tip = tr("Lot %1").arg(name);\n    widget->setToolTip(tip);',
             "`name`"),
            ("a cell's text read back", "widget->setToolTip(label->text());", "`label.text()`"),
            ("a model's display text as the tip", "item->setData(Qt::ToolTipRole, index.data().toString());",
             "`index.data()"),
            ("a tip shown by hand", "QToolTip::showText(QCursor::pos(), name, widget);", "`name`"),
            ("a tip role of a combo entry", "combo->setItemData(0, lot.note, Qt::ToolTipRole);", "`lot.note`"),
            ("a tip role of an item", "item->setData(Qt::ToolTipRole, lot.note);", "`lot.note`"),
            ("a document's html", 'document->setHtml(QStringLiteral("<b>%1</b>").arg(name));', "`name`"),
            ("a rich label", "label->setTextFormat(Qt::RichText);\n    label->setText(lot.note);", "`lot.note`"),
            ("the program's markup around a raw name",
             'label->setText(QStringLiteral("<b>%1</b> %2").arg(tr("Lot"), name));', "`name`"),
        ]
        for title, code, expected in cases:
            with self.subTest(title):
                faults = self.plant(code)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(PLANTED + ":"), faults[0])
                self.assertIn(expected, faults[0])
                self.assertIn("plainToolTip()", faults[0])

    def test_clean_forms_pass(self):
        cases = [
            ("a fixed text", 'widget->setToolTip(tr("Open supplier website"));'),
            ("no tip", "widget->setToolTip(QString());"),
            ("a name made plain", "widget->setToolTip(plainToolTip(lot.note));"),
            ("a built text made plain", 'widget->setToolTip(plainToolTip(tr("Lot ID: %1").arg(lot.lotId)));'),
            ("Qt's own conversion", "widget->setToolTip(Qt::convertFromPlainText(lot.note));"),
            ("a name escaped into the program's markup",
             'widget->setToolTip(QStringLiteral("<b>%1</b>").arg(lot.lotId.toHtmlEscaped()));'),
            ("a number", 'widget->setToolTip(tr("%1 lots").arg(QString::number(3)));'),
            ("a local built escaped",
             'const QString tip = tr("<b>%1</b>").arg(name.toHtmlEscaped());\n    widget->setToolTip(tip);'),
            ("a text built by a function of the program", "widget->setToolTip(lotToolTip(lot));"),
            ("markup named as such", "document->setHtml(lot.noteHtml);"),
            ("a tip read back where it was set", "widget->setToolTip(label->toolTip());"),
            ("a model's tip read back", "widget->setToolTip(model->index(0, 1).data(Qt::ToolTipRole).toString());"),
            ("a model's tip kept in a local",
             "const QVariant tip = index.data(Qt::ToolTipRole);\n    item->setData(Qt::ToolTipRole, tip);"),
            ("a plain label's text", "label->setText(lot.note);"),
            ("a comment naming a raw tip", "// widget->setToolTip(lot.note) was here"),
        ]
        for title, code in cases:
            with self.subTest(title):
                self.assertEqual(self.plant(code), [])

    def test_fault_in_a_copy_of_the_tree_fails(self):
        tmp = tempfile.mkdtemp()
        try:
            src = os.path.join(tmp, "src")
            shutil.copytree(SRC, src)
            with open(os.path.join(src, PLANTED), "a", encoding="utf-8") as handle:
                handle.write("\nstatic void planted(QWidget *w, const QString &n)\n{ w->setToolTip(n); }\n")
            faults = check_markup_text.check(src)
            self.assertEqual(len(faults), 1, faults)
            self.assertTrue(faults[0].startswith(PLANTED + ":"), faults[0])
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
