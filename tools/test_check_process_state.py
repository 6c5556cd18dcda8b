#!/usr/bin/env python3
"""The process-state check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_process_state  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")


def append(path, text):
    with open(path, "a", encoding="utf-8") as handle:
        handle.write(text)


class CheckProcessStateTest(unittest.TestCase):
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
        self.assertEqual(check_process_state.check(SRC), [])

    def test_reintroduced_process_wide_inputs_fail(self):
        cases = [
            ("app/ui/UiTranslator.cpp", 'static void f(const QString &l) { qApp->setProperty("lang", l); }',
             "application property (setProperty)"),
            ("ui/recipes/RecipesTabPicker.cpp",
             'static QString f() { return QCoreApplication::instance()->property("x").toString(); }',
             "application property (property)"),
            ("app/ui/SessionLoader.cpp", 'static const char *k = "app_language";', "\"app_language\""),
            ("app/ui/MainWindow.cpp",
             "static void f() { IngredientNameLocalizer::setInterfaceLanguage(DisplayLanguage{}); }",
             "a process-wide language"),
            ("session/AppSession.cpp",
             "static void f() { IngredientNameLocalizer::setInterfaceLanguage(DisplayLanguage{}); }",
             "a process-wide language"),
            ("catalog/IngredientNameLocalizer.h", "void setInterfaceLanguage(const DisplayLanguage &language);",
             "a process-wide language"),
            ("ui/catalog/CatalogTab.cpp",
             "static QString f(const Ingredient &i) { return IngredientNameLocalizer::displayName(i, "
             "IngredientNameLocalizer::interfaceLanguage()); }",
             "a process-wide language"),
            ("catalog/IngredientSearch.cpp",
             'static bool f() { return QSettings().value("ingredients.forceEnglish").toBool(); }',
             "reads the settings store (QSettings) in catalog/"),
            ("analysis/insights/AnalysisLanguage.cpp", "static QSettings *g = nullptr;",
             "reads the settings store (QSettings) in analysis/"),
        ]
        for file, code, expected in cases:
            with self.subTest(file=file, expected=expected):
                self.fresh_copy()
                append(os.path.join(self.src, file), "\n" + code + "\n")
                faults = check_process_state.check(self.src)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(file + ":"), faults[0])
                self.assertIn(expected, faults[0])

    def test_widget_properties_and_the_settings_store_of_the_session_are_allowed(self):
        append(os.path.join(self.src, "ui/recipes/RecipesTabPicker.cpp"),
               '\nstatic bool f(QWidget *w) { return w->property("qvnInfoKeyLabel").toBool(); }\n')
        append(os.path.join(self.src, "storage/PersistenceManager.cpp"), "\nstatic QSettings *g = nullptr;\n")
        self.assertEqual(check_process_state.check(self.src), [])

    def test_comment_naming_a_fault_is_not_one(self):
        append(os.path.join(self.src, "core/Recipe.cpp"), "\n// Not qApp->setProperty(\"app_language\"): the request.\n")
        self.assertEqual(check_process_state.check(self.src), [])


if __name__ == "__main__":
    unittest.main()
