#!/usr/bin/env python3
"""The environment-read check passes on the real tree and fails on copies with one fault put in."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_environment_reads  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")


def append(path, text):
    with open(path, "a", encoding="utf-8") as handle:
        handle.write(text)


class CheckEnvironmentReadsTest(unittest.TestCase):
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
        self.assertEqual(check_environment_reads.check(SRC), [])

    def test_read_outside_platform_and_app_fails(self):
        cases = [
            ("optimizer/HookbaitLadder.cpp", 'static bool f() { return qEnvironmentVariableIsSet("QVN_X"); }',
             "qEnvironmentVariableIsSet"),
            ("core/RecipeUsagePurpose.cpp", 'static QByteArray f() { return qgetenv("QVN_X"); }', "qgetenv"),
            ("ui/recipes/RecipesTabPicker.cpp", 'static QString f() { return qEnvironmentVariable("QVN_X"); }',
             "qEnvironmentVariable"),
            ("reference/EffectiveReferenceProfile.cpp", 'static const char *f() { return std::getenv("QVN_X"); }',
             "std::getenv"),
        ]
        for file, code, expected in cases:
            with self.subTest(file=file):
                self.fresh_copy()
                path = os.path.join(self.src, file)
                append(path, "\n" + code + "\n")
                faults = check_environment_reads.check(self.src)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(file + ":"), faults[0])
                self.assertIn("reads the environment (" + expected + ")", faults[0])

    def test_platform_and_app_may_read(self):
        for file in ("platform/Clock.cpp", "app/StartupProbe.cpp"):
            with self.subTest(file=file):
                self.fresh_copy()
                append(os.path.join(self.src, file), '\nstatic QByteArray f() { return qgetenv("HOME"); }\n')
                self.assertEqual(check_environment_reads.check(self.src), [])

    def test_comment_naming_a_read_is_not_a_read(self):
        append(os.path.join(self.src, "core/Recipe.cpp"), "\n// Not qgetenv(\"X\"): the switch table.\n")
        self.assertEqual(check_environment_reads.check(self.src), [])

    def test_switch_missing_from_the_table_fails(self):
        append(os.path.join(self.src, "analysis/insights/PorosityEstimate.cpp"),
               '\nstatic bool f() { return isDiagnosticSwitchSet("QVN_NOT_IN_TABLE"); }\n')
        faults = check_environment_reads.check(self.src)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("switch QVN_NOT_IN_TABLE is not in the switch table", faults[0])

    def test_table_switch_is_known(self):
        append(os.path.join(self.src, "analysis/insights/PorosityEstimate.cpp"),
               '\nstatic bool f() { return diagnosticSwitchOn("QVN_DEV_DATA_FALLBACK"); }\n')
        self.assertEqual(check_environment_reads.check(self.src), [])


if __name__ == "__main__":
    unittest.main()
