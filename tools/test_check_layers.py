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


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def without_file_loops(faults):
    """A planted upward include often closes a loop of files as well; tests of the
    other rules look at the rest."""
    return [fault for fault in faults if not fault.startswith("files ")]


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

    def fresh_copy(self):
        shutil.rmtree(self.src)
        shutil.copytree(SRC, self.src)

    def test_upward_include_fails(self):
        cases = [
            ("core/Recipe.cpp", '#include "app/AppLog.h"', "higher app layer"),
            ("platform/Clock.cpp", '#include "core/Recipe.h"', "higher core layer"),
            ("analysis/AnalysisLog.cpp", '#include "storage/StorageLog.h"', "higher services layer"),
            ("catalog/CatalogLog.cpp", '#include "ui/UiLog.h"', "higher ui layer"),
            ("session/AppSession.cpp", '#include "workbench/recipes/RecipeWorkbench.h"', "higher workbench layer"),
            ("workbench/recipes/RecipeWorkbench.cpp", '#include "models/RecipeDisplaySupport.h"', "higher models layer"),
        ]
        for file, include, expected in cases:
            with self.subTest(file=file):
                self.fresh_copy()
                add_line(os.path.join(self.src, file), include)
                faults = without_file_loops(check_layers.check(self.src)[0])
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])
                self.assertTrue(faults[0].startswith(file + ":1:"), faults[0])

    def test_storage_includes_only_the_layers_below_services(self):
        cases = [
            ('#include "production/ProductionLog.h"', "storage/ includes production/ProductionLog.h"),
            ('#include "inventory/InventoryLog.h"', "storage/ includes inventory/InventoryLog.h"),
            ('#include "presentation/diagnosis/CriticalPointsPresentation.h"',
             "storage/ includes presentation/diagnosis/CriticalPointsPresentation.h"),
            ('#include "analysis/AnalysisLog.h"', None),
            ('#include "catalog/CatalogLog.h"', None),
        ]
        for include, expected in cases:
            with self.subTest(include=include):
                self.fresh_copy()
                add_line(os.path.join(self.src, "storage", "StorageLog.cpp"), include)
                # A service that includes storage/ closes a loop of folders as well.
                faults = [fault for fault in without_file_loops(check_layers.check(self.src)[0])
                          if not fault.startswith("folders ")]
                if expected is None:
                    self.assertEqual(faults, [])
                    continue
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith("storage/StorageLog.cpp:1: " + expected), faults[0])

    def test_folder_cycle_between_services_fails(self):
        os.makedirs(os.path.join(self.src, "inventory"), exist_ok=True)
        os.makedirs(os.path.join(self.src, "compare"), exist_ok=True)
        with open(os.path.join(self.src, "inventory", "A.h"), "w") as handle:
            handle.write('#pragma once\n#include "compare/B.h"\n')
        with open(os.path.join(self.src, "compare", "B.h"), "w") as handle:
            handle.write('#pragma once\n#include "inventory/A.h"\n')
        faults, _ = check_layers.check(self.src)
        self.assertEqual(len(faults), 2, faults)
        self.assertIn("folders include each other: compare, inventory", faults[0])
        self.assertIn("files include each other: compare/B, inventory/A", faults[1])

    def test_unknown_folder_is_reported(self):
        os.makedirs(os.path.join(self.src, "widgets"))
        with open(os.path.join(self.src, "widgets", "W.cpp"), "w") as handle:
            handle.write('#include "core/Recipe.h"\n')
        faults, _ = check_layers.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("folder 'widgets' has no layer", faults[0])

    def test_area_widgets_are_ui_layer(self):
        os.makedirs(os.path.join(self.src, "ui", "inventory"), exist_ok=True)
        with open(os.path.join(self.src, "ui", "inventory", "View.cpp"), "w") as handle:
            handle.write('#include "ui/UiLog.h"\n#include "core/Recipe.h"\n')
        with open(os.path.join(self.src, "inventory", "Model.cpp"), "w") as handle:
            handle.write('#include "ui/inventory/View.h"\n')
        with open(os.path.join(self.src, "ui", "inventory", "View.h"), "w") as handle:
            handle.write('#pragma once\n')
        faults, _ = check_layers.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("inventory/Model.cpp:1: services layer includes ui/inventory/View.h of the higher ui layer",
                      faults[0])

    def test_widget_folder_inside_an_area_fails(self):
        # (file planted below src/, the fault or None for a clean tree)
        cases = [
            ("inventory/ui/View.cpp", "inventory/ui/: widgets live under ui/inventory/"),
            ("prices/extraction/ui/Pane.h", "prices/extraction/ui/: widgets live under ui/prices/"),
            ("ui/inventory/View.cpp", None),
            ("app/ui/Extra.cpp", None),
            ("inventory/uimodel/Rows.cpp", None),
        ]
        for planted, fault in cases:
            with self.subTest(planted=planted):
                tree = tempfile.mkdtemp(dir=self.tmp)
                shutil.copytree(self.src, os.path.join(tree, "src"))
                path = os.path.join(tree, "src", planted)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as handle:
                    handle.write('#include "core/Recipe.h"\n')
                faults, _ = check_layers.check(os.path.join(tree, "src"))
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])

    def test_widgets_reach_data_only_through_their_workbench(self):
        # (file below src/, planted include, the fault or None)
        cases = [
            ("ui/settings/SettingsTab.cpp", '#include "session/AppSession.h"',
             "ui/settings/SettingsTab.cpp:1: a widget includes session/AppSession.h"),
            ("ui/compare/RecipeCompareTab.h", '#include "storage/PersistenceManager.h"',
             "ui/compare/RecipeCompareTab.h:1: a widget includes storage/PersistenceManager.h"),
            ("ui/settings/SettingsTab.cpp", '#include "workbench/settings/SettingsWorkbench.h"', None),
            ("app/ui/MainWindow.cpp", '#include "session/AppSession.h"', None),
        ]
        for file, include, fault in cases:
            with self.subTest(file=file, include=include):
                self.fresh_copy()
                add_line(os.path.join(self.src, file), include)
                faults = without_file_loops(check_layers.check(self.src)[0])
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])

    def test_known_widget_data_includes_only_shrink(self):
        known = check_layers.KNOWN_UI_DATA_INCLUDES + ["ui/settings/SettingsTab.cpp"]
        add_line(os.path.join(self.src, "ui/settings/SettingsTab.cpp"), '#include "session/AppSession.h"')
        self.assertEqual(without_file_loops(check_layers.check(self.src, known_ui_data_includes=known)[0]), [])
        self.fresh_copy()
        faults = check_layers.check(self.src, known_ui_data_includes=known)[0]
        self.assertEqual(faults, ["ui/settings/SettingsTab.cpp: includes no session/ or storage/ header any "
                                  "more; take it off the list of known widget data includes"])

    def test_include_is_resolved_as_the_compiler_does(self):
        # (file, include line, the fault's start or None for a clean tree)
        cases = [
            ("catalog/CatalogLog.cpp", '#include "../ui/UiLog.h"',
             "catalog/CatalogLog.cpp:1: catalog layer includes ui/UiLog.h of the higher ui layer"),
            ("analysis/amino/AminoTrace.cpp", '#include "../../ui/UiLog.h"',
             "analysis/amino/AminoTrace.cpp:1: analysis layer includes ui/UiLog.h"),
            ("catalog/CatalogLog.cpp", "#include <ui/UiLog.h>",
             "catalog/CatalogLog.cpp:1: catalog layer includes ui/UiLog.h"),
            ("core/Recipe.cpp", '#  include  "app/AppLog.h"', "core/Recipe.cpp:1: core layer includes app/AppLog.h"),
            # Found beside the including file first, so this is ui/common's own header.
            ("ui/common/theme/StyleManager.cpp", '#include "MetricStatusIndicator.h"', None),
            ("ui/common/theme/StyleManager.cpp", '#include "../UiLog.h"', None),
            # Angle brackets never look beside the file: a system header, not a fault.
            ("catalog/CatalogLog.cpp", "#include <UiLog.h>", None),
        ]
        for file, include, expected in cases:
            with self.subTest(include=include):
                self.fresh_copy()
                add_line(os.path.join(self.src, file), include)
                faults = without_file_loops(check_layers.check(self.src)[0])
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertTrue(faults[0].startswith(expected), faults[0])

    def plant_file_loop(self, names):
        """Files core/<name> where each includes the next and the last the first."""
        for i, name in enumerate(names):
            following = names[(i + 1) % len(names)]
            write(os.path.join(self.src, "core", name + ".h"), "#pragma once\n")
            write(os.path.join(self.src, "core", name + ".cpp"),
                  f'#include "{name}.h"\n#include "core/{following}.h"\n')

    def test_files_that_include_each_other_fail(self):
        self.plant_file_loop(["LoopA", "LoopB"])
        faults, _ = check_layers.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith("files include each other: core/LoopA, core/LoopB ("), faults[0])
        self.assertIn("core/LoopA.cpp:2 -> core/LoopB.h", faults[0])

    def test_known_file_loops_only_shrink(self):
        known = check_layers.KNOWN_FILE_LOOPS + [{"LoopA", "LoopB"}]
        self.plant_file_loop(["LoopA", "LoopB"])
        self.assertEqual(check_layers.check(self.src, known_file_loops=known)[0], [])

        with self.subTest("a known loop that takes in another file"):
            self.plant_file_loop(["LoopA", "LoopB", "LoopC"])
            faults, _ = check_layers.check(self.src, known_file_loops=known)
            self.assertEqual(len(faults), 2, faults)
            self.assertIn("files include each other: core/LoopA, core/LoopB, core/LoopC", faults[0])
            self.assertIn("files no longer include each other: LoopA, LoopB", faults[1])

        with self.subTest("a known loop that is gone"):
            self.fresh_copy()
            faults, _ = check_layers.check(self.src, known_file_loops=known)
            self.assertEqual(faults, ["files no longer include each other: LoopA, LoopB; "
                                      "take them off the list of known loops"])

    def test_library_holds_only_its_layers(self):
        # (library, source, whether it is a fault)
        cases = [
            ("qvn_core", "app/AppLog.cpp", True),
            ("qvn_core", "app/StartupProbe.h", True),
            ("qvn_core", "ui/UiLog.cpp", True),
            ("qvn_core", "ui/inventory/View.cpp", True),
            ("qvn_core", "models/IngredientTableModel.cpp", True),
            ("qvn_ui", "app/ui/MainWindow.cpp", True),
            ("qvn_platform", "core/Recipe.cpp", True),
            ("qvn_other", "core/Recipe.cpp", True),
            ("qvn_core", "analysis/AnalysisLog.cpp", False),
            ("qvn_core", "session/AppSession.cpp", False),
            ("qvn_ui", "ui/inventory/View.cpp", False),
            ("qvn_app", "app/AppLog.cpp", False),
            ("qvn_app", "app/ui/MainWindow.cpp", False),
            ("qvn_platform", "platform/Clock.cpp", False),
        ]
        for library, source, is_fault in cases:
            with self.subTest(library=library, source=source):
                listing = os.path.join(self.tmp, "sources.txt")
                write(listing, "qvn_core\tcore/Recipe.cpp\n" + f"{library}\t{source}\n")
                faults, _ = check_layers.check(SRC, library_sources=listing)
                if is_fault:
                    self.assertEqual(faults, [f"{source}: compiled into {library}, which must not hold "
                                              f"the {check_layers.layer_of(check_layers.folder_of(source))} layer"])
                else:
                    self.assertEqual(faults, [])

    def test_order_inside_big_folders(self):
        # (file, include line, the one fault's start)
        cases = [
            ("ui/common/theme/StyleManager.cpp", '#include "ui/recipes/RecipesTab.h"',
             "ui/common/theme/StyleManager.cpp:1: ui/common includes ui/recipes/RecipesTab.h of the higher ui/recipes"),
            ("ui/UiLog.cpp", '#include "ui/common/theme/StyleManager.h"',
             "ui/UiLog.cpp:1: ui/(root) includes ui/common/theme/StyleManager.h of the higher ui/common"),
            ("ui/explain/ContextualHelp.cpp", '#include "../diagnosis/RecipeFindingsPanels.h"',
             "ui/explain/ContextualHelp.cpp:1: ui/explain includes ui/diagnosis/RecipeFindingsPanels.h"),
        ]
        for file, include, expected in cases:
            with self.subTest(file=file, include=include):
                self.fresh_copy()
                add_line(os.path.join(self.src, file), include)
                faults = without_file_loops(check_layers.check(self.src)[0])
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(expected), faults[0])

    def test_subfolders_of_one_row_may_not_loop(self):
        add_line(os.path.join(self.src, "ui/explain/ContextualHelp.cpp"), '#include "ui/knowledge/KnowledgeSectionBlocks.h"')
        add_line(os.path.join(self.src, "ui/knowledge/KnowledgeSectionBlocks.cpp"), '#include "ui/explain/ContextualHelp.h"')
        faults, _ = check_layers.check(self.src)
        self.assertTrue(any(f.startswith("folders include each other: ui/explain, ui/knowledge (") for f in faults),
                        faults)

    def test_subfolder_without_a_place_in_the_order_fails(self):
        write(os.path.join(self.src, "ui", "newarea", "Panel.cpp"), '#include "ui/common/theme/StyleManager.h"\n')
        faults, _ = check_layers.check(self.src)
        self.assertEqual(faults, ["ui/newarea/Panel.cpp: subfolder 'ui/newarea' has no place in the order of ui/"])


if __name__ == "__main__":
    unittest.main()
