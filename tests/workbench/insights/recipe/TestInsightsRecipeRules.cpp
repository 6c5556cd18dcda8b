/*
 * Checks the small rules that prepare a recipe for analysis and display: which bait kinds keep a
 * usage purpose, how that purpose is labelled in the interface language, how a recipe is reduced
 * to a fingerprint and which names count as lab recipes. The rules are free functions, so each
 * test builds a recipe, calls one function and compares the result. The one state outside a test's
 * own objects is the translator installed for the label test, which is removed again before the
 * test ends. The purpose rules meet in one point: a stored value counts only for a boilie, and
 * only in its exact spelling once blanks are trimmed.
 */
#include "workbench/insights/recipe/InsightsRecipeRules.h"

#include "analysis/results/InsightConfig.h"
#include "core/BaitType.h"
#include "platform/InterfaceLanguage.h"

#include <QTranslator>
#include <QtTest>

using namespace InsightsRecipeRules;

class TestInsightsRecipeRules : public QObject
{
    Q_OBJECT

private slots:
    void workingCopyPurpose_data();
    void workingCopyPurpose();
    void usagePurposeOfBoilieOnly_data();
    void usagePurposeOfBoilieOnly();
    void configPurposeFollowsBaitCode_data();
    void configPurposeFollowsBaitCode();
    void fingerprintGolden_data();
    void fingerprintGolden();
    void fingerprintSeesEveryField();
    void labPrefixIsCaseSensitive_data();
    void labPrefixIsCaseSensitive();
};

void TestInsightsRecipeRules::workingCopyPurpose_data()
{
    QTest::addColumn<BaitType>("kind");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("expectedPurpose");

    // The working copy keeps the recipe's kind; only a boilie keeps a stored purpose, trimmed.
    QTest::addRow("boilie keeps a stored purpose") << BaitType::Boilie << "Hookbait" << "Hookbait";
    QTest::addRow("boilie purpose is trimmed") << BaitType::Boilie << "Hookbait " << "Hookbait";
    QTest::addRow("boilie keeps hard hookbait") << BaitType::Boilie << "Hard hookbait" << "Hard hookbait";
    QTest::addRow("lower-case feeding boilie purpose is not a stored value")
        << BaitType::Boilie << "feeding boilie" << "";
    QTest::addRow("wafter loses its purpose") << BaitType::Wafter << "Hookbait" << "";
    QTest::addRow("pop-up loses its purpose") << BaitType::Popup << "Hookbait" << "";
}

void TestInsightsRecipeRules::workingCopyPurpose()
{
    QFETCH(BaitType, kind);
    QFETCH(QString, purpose);
    QFETCH(QString, expectedPurpose);

    Recipe recipe;
    // The name mentions another bait kind on purpose: the kind has to come from baitType and not
    // from words in the name.
    recipe.name = QStringLiteral("Pop-up named boilie");
    recipe.baitType = kind;
    recipe.usagePurpose = purpose;
    const Recipe working = workingCopyForAnalysis(recipe);
    QCOMPARE(working.baitType, kind);
    QCOMPARE(working.usagePurpose, expectedPurpose);
    // The recipe handed in is never changed.
    QCOMPARE(recipe.usagePurpose, purpose);
}

void TestInsightsRecipeRules::usagePurposeOfBoilieOnly_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("label");

    QTest::addRow("boilie without purpose") << "" << "boilie" << "" << "Feeding boilie";
    QTest::addRow("boilie with hookbait and a blank") << "" << "boilie" << "Hookbait " << "Hookbait";
    // For a boilie an unknown purpose is shown like an empty one, as the feeding boilie. The other
    // kinds get an empty label, whatever purpose is stored.
    QTest::addRow("boilie with an unknown purpose") << "" << "boilie" << "Bottom bait" << "Feeding boilie";
    QTest::addRow("pop-up") << "" << "popup" << "Hookbait" << "";
    QTest::addRow("wafter") << "" << "wafter" << "" << "";
    // The stored word is English; the card speaks the interface language.
    QTest::addRow("French hookbait") << "fr" << "boilie" << "Hookbait" << "Esche";
    QTest::addRow("French without purpose") << "fr" << "boilie" << "" << "Bouillette d'amorçage";
    QTest::addRow("German hard hookbait") << "de" << "boilie" << "Hard hookbait" << "Harter Hakenköder";
    QTest::addRow("Polish feeding boilie") << "pl" << "boilie" << "Feeding boilie" << "Kulka zanętowa";
    QTest::addRow("Polish pop-up") << "pl" << "popup" << "Hookbait" << "";
}

void TestInsightsRecipeRules::usagePurposeOfBoilieOnly()
{
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(QString, purpose);
    QFETCH(QString, label);
    // Declared before the guard below, so that it is destroyed after the guard has removed it from
    // the application.
    QTranslator translator;
    if (!language.isEmpty()) {
        // A translation that does not load ends the test here. Otherwise the label would stay
        // English and the failure would look like a wrong translation.
        QVERIFY(translator.load(interfaceTranslationPath(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // QCOMPARE returns from the function when it fails, so the removal sits in a scope guard; a
    // translator left installed would change the labels of the rows that follow. For rows without
    // a language there is nothing to remove and the call does nothing.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    Recipe recipe;
    recipe.name = QStringLiteral("Trial");
    recipe.baitType = baitTypeFromText(type);
    recipe.usagePurpose = purpose;
    QCOMPARE(usagePurposeDisplayLabel(recipe), label);
}

void TestInsightsRecipeRules::configPurposeFollowsBaitCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("expected");

    QTest::addRow("boilie keeps a valid purpose") << 0 << " Hard hookbait" << "Hard hookbait";
    QTest::addRow("boilie drops an invalid purpose") << 0 << "hard hookbait" << "";
    QTest::addRow("wafter drops any purpose") << 1 << "Hookbait" << "";
    QTest::addRow("pop-up drops any purpose") << 2 << "Hookbait" << "";
}

void TestInsightsRecipeRules::configPurposeFollowsBaitCode()
{
    QFETCH(int, code);
    QFETCH(QString, purpose);
    QFETCH(QString, expected);
    Recipe recipe;
    recipe.usagePurpose = purpose;
    InsightConfig config;
    // The old value has to be overwritten even where the result is empty: with code 1 the purpose
    // must end as "" and not stay "stale".
    config.usagePurpose = QStringLiteral("stale");
    // The kind is decided by the code passed in, since the recipe's own baitType is not set here.
    // The last argument must not turn up in usagePurpose, which no expected value contains.
    applyUsagePurposeToConfig(config, recipe, code, QStringLiteral("display_only"));
    QCOMPARE(config.usagePurpose, expected);
}

// The digests are fixed, so a change of separator, field order, number of decimals or text
// encoding shows up here even if two fingerprints made by the same build would still agree.
void TestInsightsRecipeRules::fingerprintGolden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<QString>("sha1");

    // Digests of the texts "Golden|boilie|Hookbait|8.000|55.000|120.500|dry=Fishmeal:400.000;liquid=Salmon
    // oil:30.250;", the same with "Gölden" (UTF-8), and "Empty|wafter||0.000|0.000|0.000|".
    QTest::addRow("two lines") << "Golden" << "boilie" << true << "4bf9d317da0233f584e148ad591b1be336135750";
    QTest::addRow("name outside ASCII") << QString::fromUtf8("Gölden") << "boilie" << true
                                        << "551ebee6baba36f5cfc12877ab8a304657e12b0c";
    QTest::addRow("no lines") << "Empty" << "wafter" << false << "5936e4edac8b7a6def227f6ee7e521d2056fa80a";
}

void TestInsightsRecipeRules::fingerprintGolden()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, withLines);
    QFETCH(QString, sha1);
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = baitTypeFromText(type);
    if (withLines) {
        recipe.usagePurpose = QStringLiteral("Hookbait");
        recipe.eggsPerKg = 8.0;
        recipe.mlPerEgg = 55.0;
        recipe.extraWaterMlPerKg = 120.5;
        // The two lines differ in index and id as well, but the text listed with the rows has no
        // place for either. Amounts are written with three decimals there, so 30.25 appears as
        // 30.250.
        recipe.items = {RecipeLine{3, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 400.0, QStringLiteral("fm")},
                        RecipeLine{-1, QStringLiteral("Salmon oil"), RecipeLineType::Liquid, 30.25, QString()}};
    }
    QCOMPARE(recipeDisplayFingerprint(recipe), sha1);
}

// Each variant starts again from `base` and differs from it in one respect: an amount, the order
// of the lines, the extra water, the purpose or a line's type. A variant that kept the reference
// digest would mean that this change goes unnoticed.
void TestInsightsRecipeRules::fingerprintSeesEveryField()
{
    Recipe base;
    base.name = QStringLiteral("Base");
    base.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 400.0, QString()},
                  RecipeLine{-1, QStringLiteral("Semolina"), RecipeLineType::Dry, 600.0, QString()}};
    const QString reference = recipeDisplayFingerprint(base);

    QList<Recipe> changed;
    Recipe r = base;
    r.items[0].gramsPerKg = 400.0004; // below the third decimal: no change
    QCOMPARE(recipeDisplayFingerprint(r), reference);
    r = base;
    // At three decimals 400.0004 is written as 400.000, the same as the base, while 400.001 is the
    // smallest step that shows.
    r.items[0].gramsPerKg = 400.001;
    changed << r;
    r = base;
    std::swap(r.items[0], r.items[1]);
    changed << r;
    r = base;
    r.extraWaterMlPerKg = 1.0;
    changed << r;
    r = base;
    r.usagePurpose = QStringLiteral("Hookbait");
    changed << r;
    r = base;
    r.items[1].type = RecipeLineType::Liquid;
    changed << r;
    // std::as_const keeps the range-for from detaching the shared QList. The variants are compared
    // with the reference and not with one another.
    for (const Recipe &variant : std::as_const(changed))
        QVERIFY(recipeDisplayFingerprint(variant) != reference);
}

void TestInsightsRecipeRules::labPrefixIsCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("lab");
    QTest::addRow("lab prefix") << "[Lab] Krill" << true;
    QTest::addRow("lower-case prefix") << "[lab] Krill" << false;
    // The blank after the bracket is part of the prefix. The row after this one has the full
    // prefix with its blank, but not at the start, so finding it somewhere in the name is not
    // enough.
    QTest::addRow("prefix without blank") << "[Lab]Krill" << false;
    QTest::addRow("prefix later in the name") << "Krill [Lab] " << false;
}

void TestInsightsRecipeRules::labPrefixIsCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(bool, lab);
    QCOMPARE(isLabRecipeName(name), lab);
}

QTEST_GUILESS_MAIN(TestInsightsRecipeRules)
#include "TestInsightsRecipeRules.moc"
