/*
 * Pins the exact text of two log-line formatters, one for ingredient index recovery and one for
 * autosave results, by passing in fixed values and comparing the returned strings.
 */
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "storage/RecipeWorkspaceLog.h"

#include <QtTest>

class TestRecipeWorkspaceLog : public QObject
{
    Q_OBJECT
private slots:
    void recoveryLine();
    void nothingToReport();
    void autosaveDebugLine();
};

void TestRecipeWorkspaceLog::recoveryLine()
{
    RecipeIngredientIndexRecoveryStats stats;
    stats.repairedByStableId = 1;
    // Two counters stay unset and still print as =0, so the expected line carries five counts
    // although three are set here.
    stats.indexIdentityMismatch = 1;
    stats.unresolvedPreserved = 2;
    QCOMPARE(formatRecipeIngredientIndexRecovery(QStringLiteral("loadRecipes"), stats),
             QStringLiteral("[RECIPE_INGREDIENT_INDEX_RECOVERY] loadRecipes repairedByStableId=1 "
                            "staleIndexIgnored=0 indexIdentityMismatch=1 unresolvedPreserved=2 "
                            "outOfRangeCleared=0"));
}

void TestRecipeWorkspaceLog::nothingToReport()
{
    // Stats with no count set give an empty string rather than a line of zeros.
    QVERIFY(formatRecipeIngredientIndexRecovery(QStringLiteral("loadLabRecipes"),
                                                RecipeIngredientIndexRecoveryStats())
                .isEmpty());
}

void TestRecipeWorkspaceLog::autosaveDebugLine()
{
    QCOMPARE(formatRecipeAutosaveDebugLine(true, QStringLiteral("/d/recipes_autosave.json"), 3, 0),
             QStringLiteral("[RECIPE_AUTOSAVE_BACKUP] saved path=/d/recipes_autosave.json "
                            "families=3 rewritten=0"));
    // The failure case checks the prefix alone, so the text after save_failed can change without
    // breaking this test.
    QVERIFY(formatRecipeAutosaveDebugLine(false, QString(), 0, 2)
                .startsWith(QStringLiteral("[RECIPE_AUTOSAVE_BACKUP] save_failed ")));
}

QTEST_GUILESS_MAIN(TestRecipeWorkspaceLog)
#include "TestRecipeWorkspaceLog.moc"
