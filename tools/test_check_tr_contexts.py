#!/usr/bin/env python3
"""The translation context check passes on the real tree and fails on sources where
lupdate cannot give a text the context the code translates it with."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_tr_contexts  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
PLANTED = "production/LotCertificate.cpp"
HEAD = "#include <QCoreApplication>\n#include <QString>\n\n"
TEXT_STRUCT = "namespace {\nstruct Text\n{\n    Q_DECLARE_TR_FUNCTIONS(Planted)\n};\n} // namespace\n\n"
HELPER = ("namespace {\nQString planted(const char *text)\n{\n"
          "    return QCoreApplication::translate(\"Planted\", text);\n}\n} // namespace\n\n")
WRAPPER = ("namespace {\nQString tr(const char *text)\n{\n    return QCoreApplication::translate(\"Planted\", text);\n}\n"
           "} // namespace\n\n")


class CheckTrContextsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lupdate = check_tr_contexts.find_lupdate()
        if not cls.lupdate:
            raise RuntimeError("lupdate not found: set QVN_LUPDATE")

    def check_source(self, code, path="Planted.cpp", others=None):
        """Faults of a tree holding `code` at `path` and the files of `others` (path: text)."""
        tmp = tempfile.mkdtemp()
        try:
            for name, text in [(path, HEAD + code)] + sorted((others or {}).items()):
                os.makedirs(os.path.dirname(os.path.join(tmp, name)), exist_ok=True)
                with open(os.path.join(tmp, name), "w", encoding="utf-8") as handle:
                    handle.write(text)
            return check_tr_contexts.check(tmp, self.lupdate)
        finally:
            shutil.rmtree(tmp)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_tr_contexts.check(SRC, self.lupdate), [])

    def test_faults_are_found(self):
        cases = [
            ("file-local wrapper", WRAPPER + 'QString planted() { return tr("Planted text"); }\n',
             ["file-local tr() wrapper", "tr() cannot be called without context"]),
            # Inside a namespace lupdate files the calls under the namespace's name without a word.
            ("wrapper inside a namespace",
             "namespace Planted {\n" + WRAPPER + 'QString planted() { return tr("Planted text"); }\n}\n',
             ["file-local tr() wrapper"]),
            ("static wrapper", 'static QString tr(const char *text) { return QString::fromUtf8(text); }\n',
             ["file-local tr() wrapper"]),
            ("alias hides the context",
             TEXT_STRUCT + 'using Alias = Text;\nQString planted() { return Alias::tr("Planted text"); }\n',
             ["Class '' lacks Q_OBJECT macro", '"Planted text" lands in context ""']),
            ("tr after translate in one expression",
             TEXT_STRUCT + "QString planted(bool a)\n{\n"
             '    return a ? QCoreApplication::translate("Other", "First") : Text::tr("Second");\n}\n',
             ['"Second" lands in context "QCoreApplication::Text"']),
            # lupdate sees neither the literal nor the context the helper adds.
            ("helper fed a literal", HELPER + 'QString use() { return planted("Planted text"); }\n',
             ["helper planted() passes its parameter"]),
            ("helper fed a literal among marks",
             HELPER + 'QString use(bool a)\n{\n    return a ? planted(QT_TRANSLATE_NOOP("Planted", "one"))\n'
             '             : planted(a ? "two" : "three");\n}\n',
             ["helper planted() passes its parameter to QCoreApplication::translate and is called with a plain "
              "literal (line 14)"]),
            ("lambda fed a literal",
             "QString use()\n{\n    const auto text = [](const char *source) {\n"
             '        return QCoreApplication::translate("Planted", source);\n    };\n'
             '    return text("Planted text");\n}\n',
             ["helper text() passes its parameter"]),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                faults = self.check_source(code)
                self.assertEqual(len(faults), len(expected), faults)
                for fault in faults:
                    self.assertTrue(fault.startswith("Planted.cpp:"), fault)
                for text in expected:
                    self.assertTrue(any(text in fault for fault in faults), (text, faults))

    def test_clean_forms_pass(self):
        cases = [
            ("declared context", TEXT_STRUCT + 'QString planted() { return Text::tr("Planted text"); }\n'),
            ("translate with literals",
             'QString planted() { return QCoreApplication::translate("Planted", "Planted text"); }\n'),
            ("marked table translated later",
             TEXT_STRUCT + 'const char *const kWords[] = {QT_TRANSLATE_NOOP("Planted", "one")};\n'
             "QString planted(int i) { return Text::tr(kWords[i]); }\n"),
            ("translate first, then tr",
             TEXT_STRUCT + "QString planted(bool a)\n{\n"
             '    return a ? Text::tr("Second") : QCoreApplication::translate("Other", "First");\n}\n'),
            ("helper fed only from marks",
             HELPER + 'const char *const kWords[] = {QT_TRANSLATE_NOOP("Planted", "one")};\n'
             'QString use(int i) { return planted(kWords[i]) + planted(QT_TRANSLATE_NOOP("Planted", "two")); }\n'
             '// planted("a comment is no call")\n'),
            ("helper taking a literal it does not translate",
             'QString planted(const char *key, const char *text)\n{\n'
             '    return QString::fromLatin1(key) + QCoreApplication::translate("Planted", text);\n}\n'
             'QString use() { return planted("key", QT_TRANSLATE_NOOP("Planted", "one")); }\n'),
            ("a comment naming the old wrapper", "// QString tr(const char *text) was replaced by Text::tr\n"),
        ]
        for name, code in cases:
            with self.subTest(name):
                self.assertEqual(self.check_source(code), [])

    def test_window_contexts_belong_to_the_interface(self):
        borrowing = {
            "declared": "struct Text\n{\n    Q_DECLARE_TR_FUNCTIONS(BatchesTab)\n};\n"
                        'QString planted() { return Text::tr("Planted text") + Text::tr("Second"); }\n',
            "translated": 'QString planted() { return QCoreApplication::translate("MainWindow", "Planted text"); }\n',
            "marked": 'const char *const kWords[] = {QT_TRANSLATE_NOOP("InventoryTab", "one")};\n',
            "insights": 'QString planted() { return QCoreApplication::translate("InsightsTab", "Planted text"); }\n',
        }
        cases = [
            ("a model class declaring a tab's context", "production/Planted.cpp", borrowing["declared"],
             ['production/Planted.cpp:8: 2 text(s) in "BatchesTab"']),
            ("service code translating in the window's", "support/Planted.cpp", borrowing["translated"],
             ['support/Planted.cpp:4: 1 text(s) in "MainWindow"']),
            ("a marked table in a tab's context", "inventory/Planted.cpp", borrowing["marked"],
             ['inventory/Planted.cpp:4: 1 text(s) in "InventoryTab"']),
            ("the tab itself", "ui/batches/Planted.cpp", borrowing["declared"], []),
            ("the window itself", "app/ui/Planted.cpp", borrowing["translated"], []),
            ("a folder merely named like the interface", "guide/Planted.cpp", borrowing["marked"],
             ['guide/Planted.cpp:4: 1 text(s) in "InventoryTab"']),
            ("an insights card in the insights tab's context", "workbench/insights/cards/Planted.cpp",
             borrowing["insights"], ['workbench/insights/cards/Planted.cpp:4: 1 text(s) in "InsightsTab"']),
        ]
        for name, path, code, expected in cases:
            with self.subTest(name):
                faults = self.check_source(code, path)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, text in zip(faults, expected):
                    self.assertTrue(fault.startswith(text), (text, fault))

    def test_interface_class_contexts_belong_to_the_interface(self):
        interface = {
            "ui/planted/PlantedDialog.h": "#pragma once\n\nclass PlantedDialog\n{\npublic:\n    PlantedDialog();\n};\n",
            "app/ui/PlantedSplash.h": "#pragma once\n\nstruct PlantedSplash final : public PlantedBase {};\n",
            "ui/planted/PlantedPanel.cpp": "// The panel's class PlantedPanel { … } lives in another file.\n"
                                           "enum class PlantedMode { A, B };\n",
        }
        declared = ("struct Text\n{\n    Q_DECLARE_TR_FUNCTIONS(PlantedDialog)\n};\n"
                    'QString planted() { return Text::tr("Planted text") + Text::tr("Second"); }\n')
        marked = 'const char *const kWords[] = {QT_TRANSLATE_NOOP("PlantedSplash", "one")};\n'

        def translated(context):
            return f'QString planted() {{ return QCoreApplication::translate("{context}", "Planted text"); }}\n'

        cases = [
            ("a model file declaring a dialog's context", "reference/Planted.cpp", declared, {},
             ['reference/Planted.cpp:8: 2 text(s) in "PlantedDialog", the context of a class of the interface']),
            ("a marked table in a splash's context", "session/Planted.cpp", marked, {},
             ['session/Planted.cpp:4: 1 text(s) in "PlantedSplash", the context of a class of the interface']),
            ("the dialog itself", "ui/planted/PlantedDialog.cpp", declared, {}, []),
            ("a model class of the interface class's name", "reference/Planted.cpp", declared,
             {"reference/PlantedDialog.h": "#pragma once\n\nstruct PlantedDialog\n{\n};\n"}, []),
            ("a class only a comment names", "reference/Planted.cpp", translated("PlantedPanel"), {}, []),
            ("an enum of the interface", "reference/Planted.cpp", translated("PlantedMode"), {}, []),
        ]
        for name, path, code, more, expected in cases:
            with self.subTest(name):
                faults = self.check_source(code, path, {**interface, **more})
                self.assertEqual(len(faults), len(expected), faults)
                for fault, text in zip(faults, expected):
                    self.assertTrue(fault.startswith(text), (text, fault))

    def test_a_part_declares_its_own_context(self):
        tab = {"ui/planted/PlantedTab.h": "#pragma once\n\n#include <QWidget>\n\n"
                                          "class PlantedTab : public QWidget\n{\n    Q_OBJECT\npublic:\n"
                                          "    void refresh();\n};\n",
               "ui/planted/PlantedTexts.h": "#pragma once\n\nstruct PlantedTexts\n{\n    int count = 0;\n};\n"}

        def declaring(context, more=""):
            return (f"struct Text\n{{\n    Q_DECLARE_TR_FUNCTIONS({context})\n}};\n" + more
                    + 'QString planted() { return Text::tr("Planted text"); }\n')

        cases = [
            ("a part declaring its tab's context", "ui/planted/PlantedPart.cpp", declaring("PlantedTab"),
             ["ui/planted/PlantedPart.cpp:6: declares the context of PlantedTab, a QObject class "
              "ui/planted/PlantedTab.h defines"]),
            ("a part that only calls the tab", "ui/planted/PlantedPart.cpp",
             declaring("PlantedTab", "void use(PlantedTab *tab)\n{\n    tab->PlantedTab::refresh();\n}\n"),
             ["ui/planted/PlantedPart.cpp:6: declares the context of PlantedTab"]),
            ("model code declaring the tab's context", "reference/Planted.cpp", declaring("PlantedTab"),
             ["reference/Planted.cpp:6: declares the context of PlantedTab",
              'reference/Planted.cpp:8: 1 text(s) in "PlantedTab", the context of a class of the interface']),
            ("the tab's code split across files", "ui/planted/PlantedTabFiles.cpp",
             declaring("PlantedTab", "void PlantedTab::refresh()\n{\n}\n"), []),
            ("the part's own context", "ui/planted/PlantedPart.cpp", declaring("PlantedPart"), []),
            ("a class without Q_OBJECT", "ui/planted/PlantedPart.cpp", declaring("PlantedTexts"), []),
            ("a declaration in a comment", "ui/planted/PlantedPart.cpp",
             "// Q_DECLARE_TR_FUNCTIONS(PlantedTab) was the tab's\n" + declaring("PlantedPart"), []),
        ]
        for name, path, code, expected in cases:
            with self.subTest(name):
                faults = self.check_source(code, path, tab)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, text in zip(faults, expected):
                    self.assertTrue(fault.startswith(text), (text, fault))

    def test_a_part_translates_in_its_own_context(self):
        tab = {"ui/planted/PlantedTab.h": "#pragma once\n\n#include <QWidget>\n\n"
                                          "class PlantedTab : public QWidget\n{\n    Q_OBJECT\npublic:\n"
                                          "    void refresh();\n};\n",
               "ui/planted/PlantedTexts.h": "#pragma once\n\nstruct PlantedTexts\n{\n    int count = 0;\n};\n"}

        def translating(context, more=""):
            return (more + f'QString planted() {{ return QCoreApplication::translate("{context}", "Planted text"); }}\n'
                    f'QString second()\n{{\n    return QCoreApplication::translate(\n        "{context}", "Second");\n}}\n')

        marked = 'const char *const kWords[] = {QT_TRANSLATE_NOOP("PlantedTab", "one")};\n'
        cases = [
            ("a part translating in its tab's context", "ui/planted/PlantedPart.cpp", translating("PlantedTab"),
             ["ui/planted/PlantedPart.cpp:4: 2 translate call(s) or mark(s) in the context of PlantedTab, a QObject "
              "class ui/planted/PlantedTab.h defines"]),
            ("a part marking a table in its tab's context", "ui/planted/PlantedPart.cpp", marked,
             ["ui/planted/PlantedPart.cpp:4: 1 translate call(s) or mark(s) in the context of PlantedTab"]),
            ("a part that only calls the tab", "ui/planted/PlantedPart.cpp",
             translating("PlantedTab", "void use(PlantedTab *tab)\n{\n    tab->PlantedTab::refresh();\n}\n"),
             ["ui/planted/PlantedPart.cpp:8: 2 translate call(s) or mark(s) in the context of PlantedTab"]),
            ("the tab's code split across files", "ui/planted/PlantedTabFiles.cpp",
             translating("PlantedTab", "void PlantedTab::refresh()\n{\n}\n") + marked, []),
            ("a part naming its tab's context by a constant", "ui/planted/PlantedPart.cpp",
             'const char kContext[] = "PlantedTab";\n'
             'QString planted() { return QCoreApplication::translate(kContext, "Planted text"); }\n',
             ["ui/planted/PlantedPart.cpp:5: 1 translate call(s) or mark(s) in the context of PlantedTab"]),
            ("the part's own context", "ui/planted/PlantedPart.cpp", translating("PlantedPart"), []),
            ("a constant naming the part's own context", "ui/planted/PlantedPart.cpp",
             'constexpr const char *kContext = "PlantedPart";\n'
             'QString planted() { return QCoreApplication::translate(kContext, "Planted text"); }\n', []),
            ("a class without Q_OBJECT", "ui/planted/PlantedPart.cpp", translating("PlantedTexts"), []),
            ("a call in a comment", "ui/planted/PlantedPart.cpp",
             '// QCoreApplication::translate("PlantedTab", "old") was the tab\'s\n' + translating("PlantedPart"), []),
        ]
        for name, path, code, expected in cases:
            with self.subTest(name):
                faults = self.check_source(code, path, tab)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, text in zip(faults, expected):
                    self.assertTrue(fault.startswith(text), (text, fault))

    def test_fault_in_a_copy_of_the_tree_fails(self):
        tmp = tempfile.mkdtemp()
        try:
            src = os.path.join(tmp, "src")
            shutil.copytree(SRC, src)
            with open(os.path.join(src, PLANTED), "a", encoding="utf-8") as handle:
                handle.write("\n" + WRAPPER + 'QString planted() { return tr("Planted text"); }\n')
            faults = check_tr_contexts.check(src, self.lupdate)
            self.assertEqual(len(faults), 2, faults)
            for fault in faults:
                self.assertTrue(fault.startswith(PLANTED + ":"), fault)
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
