#!/usr/bin/env python3
"""The layer check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")


def add_line(path, line):
    with open(path, encoding="utf-8") as handle:
        text = handle.read()
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(line + "\n" + text)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, "src")
        shutil.copytree(SRC, self.src)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_real_tree_is_clean(self):
        faults, _ = check_layers.check(SRC)
        self.assertEqual(faults, [])

    def test_upward_include_fails(self):
        cases = [
            ("core/Recipe.cpp", '#include "app/AppLog.h"', "higher app layer"),
            ("platform/Clock.cpp", '#include "core/Recipe.h"', "higher core layer"),
            ("analysis/AnalysisLog.cpp", '#include "storage/StorageLog.h"', "higher services layer"),
            ("catalog/CatalogLog.cpp", '#include "ui/UiLog.h"', "higher ui layer"),
            ("session/AppSession.cpp", '#include "workbench/RecipeWorkbench.h"', "higher workbench layer"),
            ("workbench/RecipeWorkbench.cpp", '#include "models/RecipeDisplaySupport.h"', "higher models layer"),
        ]
        for file, include, expected in cases:
            with self.subTest(file=file):
                shutil.rmtree(self.src)
                shutil.copytree(SRC, self.src)
                add_line(os.path.join(self.src, file), include)
                faults, _ = check_layers.check(self.src)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])
                self.assertTrue(faults[0].startswith(file + ":1:"), faults[0])

    def test_folder_cycle_between_services_fails(self):
        os.makedirs(os.path.join(self.src, "inventory"), exist_ok=True)
        os.makedirs(os.path.join(self.src, "compare"), exist_ok=True)
        with open(os.path.join(self.src, "inventory", "A.h"), "w") as handle:
            handle.write('#pragma once\n#include "compare/B.h"\n')
        with open(os.path.join(self.src, "compare", "B.h"), "w") as handle:
            handle.write('#pragma once\n#include "inventory/A.h"\n')
        faults, notes = check_layers.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("folders include each other: compare, inventory", faults[0])
        self.assertTrue(any("compare/B, inventory/A" in note for note in notes), notes)

    def test_unknown_folder_is_reported(self):
        os.makedirs(os.path.join(self.src, "widgets"))
        with open(os.path.join(self.src, "widgets", "W.cpp"), "w") as handle:
            handle.write('#include "core/Recipe.h"\n')
        faults, _ = check_layers.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("folder 'widgets' has no layer", faults[0])

    def test_feature_ui_folder_is_ui_layer(self):
        os.makedirs(os.path.join(self.src, "inventory", "ui"), exist_ok=True)
        with open(os.path.join(self.src, "inventory", "ui", "View.cpp"), "w") as handle:
            handle.write('#include "ui/UiLog.h"\n#include "core/Recipe.h"\n')
        with open(os.path.join(self.src, "inventory", "Model.cpp"), "w") as handle:
            handle.write('#include "inventory/ui/View.h"\n')
        with open(os.path.join(self.src, "inventory", "ui", "View.h"), "w") as handle:
            handle.write('#pragma once\n')
        faults, _ = check_layers.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("inventory/Model.cpp:1: services layer includes inventory/ui/View.h of the higher ui layer",
                      faults[0])


if __name__ == "__main__":
    unittest.main()
