#!/usr/bin/env python3
"""The log line check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_log_lines  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
PLANTED = "core/RecipeUsagePurpose.cpp"


class CheckLogLinesTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SRC, PLANTED), encoding="utf-8") as handle:
            self.original = handle.read()

    def plant(self, code):
        text = self.original + "\nstatic void planted(int n, const QString &s)\n{\n    " + code + "\n}\n"
        return check_log_lines.check_file(PLANTED, text)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_log_lines.check(SRC), [])

    def test_faults_are_found(self):
        cases = [
            ("bare debug", 'qDebug() << "[X] n=" + QString::number(n);', "bare qDebug"),
            ("bare info", 'qInfo().noquote() << "[X]";', "bare qInfo"),
            ("bare warning, printf form", 'qWarning("[X] %d", n);', "bare qWarning"),
            ("key then a spaced value", 'qCDebug(lcCore) << "[X]" << "count=" << n;', '"count=" is followed'),
            ("key with a space before '='", 'qCDebug(lcCore).noquote() << "[X] score =" << n;',
             '"[X] score =" is followed'),
            ("value over two lines", 'qCInfo(lcCore).noquote() << "[X]" << "name="\n        << s << "n=" + QString::number(n);',
             '"name=" is followed'),
            ("wrapped key", 'qCDebug(lcCore).noquote() << "[X]" << QStringLiteral("n=") << n;',
             'QStringLiteral("n=") is followed'),
            ("placeholder after a spaced key", 'const QString tail = QStringLiteral(" dry = %1").arg(n);',
             "has a space around '=' before its value"),
            ("space inside the string", 'qCInfo(lcCore).noquote().nospace() << "[X] name= a n=" << n;',
             "has a space after '='"),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                faults = self.plant(code)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(PLANTED + ":"), faults[0])
                self.assertIn(expected, faults[0])

    def test_fault_in_a_copy_of_the_tree_fails(self):
        tmp = tempfile.mkdtemp()
        try:
            src = os.path.join(tmp, "src")
            shutil.copytree(SRC, src)
            with open(os.path.join(src, PLANTED), "a", encoding="utf-8") as handle:
                handle.write('\nstatic void planted(int n) { qCDebug(lcCore) << "n=" << n; }\n')
            faults = check_log_lines.check(src)
            self.assertEqual(len(faults), 1, faults)
            self.assertTrue(faults[0].startswith(PLANTED + ":"), faults[0])
        finally:
            shutil.rmtree(tmp)

    def test_clean_forms_pass(self):
        cases = [
            ("nospace with explicit spaces", 'qCDebug(lcCore).noquote().nospace() << "[X] count=" << n << " s=" << s;'),
            ("value inside the string", 'qCDebug(lcCore).noquote() << "[X]" << "count=" + QString::number(n);'),
            ("a key last on the line", 'qCWarning(lcCore) << "[X] done" << n << "ok=";'),
            ("a comment naming qDebug", '// qDebug() << "n=" << n; is what this replaced'),
            ("placeholder right after its key", 'const QString tail = QStringLiteral(" dry=%1 (a = b)").arg(n);'),
            ("a comparison, not a key", 'qCDebug(lcCore) << "[X]" << (n == 2) << "a == b";'),
        ]
        for name, code in cases:
            with self.subTest(name):
                self.assertEqual(self.plant(code), [])


if __name__ == "__main__":
    unittest.main()
