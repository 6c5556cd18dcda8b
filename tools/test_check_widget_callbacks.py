#!/usr/bin/env python3
"""The widget-callback check passes on the real tree and fails on copies with a callback over a tab put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_widget_callbacks  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")

# The bundle the batches once read their recipes through, in the window's wiring.
BUNDLE_OVER_A_LOCAL = """
void MainWindow::wireRecipeReads()
{
    BatchRecipeSource source;
    ::RecipesTab *recipes = m_recipesTab;
    source.versionCount = [recipes](int family) { return recipes->versionCountAt(family); };
    source.acceptInventoryChanges = [recipes](int family, int version) {
        return recipes->acceptInventoryChangesAt(family, version);
    };
}
"""
CALLBACK_OVER_A_MEMBER = """
void MainWindow::wireRecipeReads()
{
    BatchRecipeSource source;
    source.versionLabel = [this](int family, int version) {
        return m_recipesTab->versionLabelAt(family, version);
    };
}
"""
CALLBACK_POINTER = """
void MainWindow::wireRecipeReads()
{
    auto *hooks = &m_hooks;
    hooks->select = [tab = m_recipesTab](int row) { tab->selectRecipeRow(row); };
}
"""


def append(path, text):
    with open(path, "a", encoding="utf-8") as handle:
        handle.write(text)


class CheckWidgetCallbacksTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, "src")
        shutil.copytree(SRC, self.src)
        self.file = os.path.join(self.src, "app/ui/MainWindowProduction.cpp")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_real_tree_is_clean(self):
        self.assertEqual(check_widget_callbacks.check(SRC), [])

    def test_callbacks_over_a_tab_fail(self):
        cases = [
            (BUNDLE_OVER_A_LOCAL, ["`source.versionCount`", "`source.acceptInventoryChanges`"], "recipes"),
            (CALLBACK_OVER_A_MEMBER, ["`source.versionLabel`"], "m_recipesTab"),
            (CALLBACK_POINTER, ["`hooks.select`"], "m_recipesTab"),
        ]
        for code, callbacks, widget in cases:
            with self.subTest(callbacks=callbacks):
                shutil.copy(os.path.join(SRC, "app/ui/MainWindowProduction.cpp"), self.file)
                append(self.file, code)
                faults = check_widget_callbacks.check(self.src)
                self.assertEqual(len(faults), len(callbacks), faults)
                for fault, callback in zip(faults, callbacks):
                    self.assertTrue(fault.startswith("app/ui/MainWindowProduction.cpp:"), fault)
                    self.assertIn(callback, fault)
                    self.assertIn("the widget " + widget, fault)

    def test_prompts_answered_by_the_window_and_connections_pass(self):
        append(self.file, """
void MainWindow::wirePrompts()
{
    BatchCommitPrompts prompts;
    prompts.showLotWarning = [this](const QString &warning) { m_prompts->warning(this, tr("Lot"), warning); };
    connect(m_batchesTab, &::BatchesTab::commitBatchRequested, this, [this] { m_recipesTab->setFocus(); });
    // source.versionCount = [recipes](int family) { return recipes->versionCountAt(family); };
}
""")
        self.assertEqual(check_widget_callbacks.check(self.src), [])

    def test_only_the_wiring_is_checked(self):
        append(os.path.join(self.src, "ui/recipes/RecipesTab.cpp"), CALLBACK_OVER_A_MEMBER)
        self.assertEqual(check_widget_callbacks.check(self.src), [])


if __name__ == "__main__":
    unittest.main()
