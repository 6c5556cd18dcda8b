#pragma once

// Catalog rows and readable renderings shared by the recipe character tests. The
// classifier consults the process-wide category registry and taxonomy rules, so
// each test loads the files shipped beside the application first.

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/IngredientCharacterClassifier.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "support/FixturePaths.h"

#include <QSet>
#include <QStringList>
#include <QtTest>

Q_DECLARE_METATYPE(Ingredient)
Q_DECLARE_METATYPE(CharacterLaneAssignment)

namespace CharacterFixture {

/** Loads the shipped registry and taxonomy rules; fails the calling test when either is missing. */
inline void loadShippedCategories()
{
    const OperationStatus registry =
        QvnCategoryRegistry::instance().ensureLoaded(TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json")));
    QVERIFY2(registry.ok, qPrintable(registry.message));
    const OperationStatus taxonomy = IngredientTaxonomyClassifier::instance().ensureLoaded(
        TestPaths::buildDataFile(QStringLiteral("ingredient_taxonomy_rules.json")));
    QVERIFY2(taxonomy.ok, qPrintable(taxonomy.message));
}

/**
 * A catalog row with its registry ids set. With a secondary category and tags both
 * given the taxonomy leaves the row as it is, so the row says exactly what the
 * classifier sees.
 */
inline Ingredient row(const QString &id, const QString &primary, const QString &secondary = QString(),
                      const QStringList &tags = {})
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.primaryCategoryId = primary;
    i.secondaryCategoryId = secondary;
    i.tagIds = QSet<QString>(tags.cbegin(), tags.cend());
    return i;
}

/** `ingredient` with a usage range in percent of the dry mix. */
inline Ingredient withUsage(Ingredient ingredient, double minimum, double maximum)
{
    ingredient.usageMin.set(minimum);
    ingredient.usageMax.set(maximum);
    return ingredient;
}

/**
 * A small catalog whose rows carry everything the classifier reads: fishmeal,
 * krill, seed birdfood, semolina, starch binder, casein, a plain oil, a fruity
 * liquid flavour named after a melon, and spring water.
 */
inline IngredientCatalog characterCatalog()
{
    return IngredientCatalog{
        withUsage(row(QStringLiteral("test_fishmeal"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"),
                      {"MARINE_SOURCE"}),
                  10, 50),
        withUsage(row(QStringLiteral("test_krill"), QStringLiteral("MARINE"), QStringLiteral("KRILL"),
                      {"MARINE_SOURCE"}),
                  2, 20),
        withUsage(row(QStringLiteral("test_birdfood"), QStringLiteral("BIRDFOOD"), QStringLiteral("SEED_BIRDFOOD"),
                      {"HIGH_ENERGY"}),
                  10, 60),
        withUsage(row(QStringLiteral("test_semolina"), QStringLiteral("CEREAL"), QStringLiteral("SEMOLINA"),
                      {"BINDER"}),
                  10, 60),
        row(QStringLiteral("test_starch"), QStringLiteral("BINDER"), QStringLiteral("STARCH_BINDER"), {"BINDER"}),
        row(QStringLiteral("test_casein"), QStringLiteral("MILK"), QStringLiteral("CASEIN"), {"HIGH_PROTEIN"}),
        row(QStringLiteral("test_oil"), QStringLiteral("OIL")),
        withUsage(row(QStringLiteral("watermelon_flavour"), QStringLiteral("FLAVOUR"), QStringLiteral("LIQUID_FLAVOUR"),
                      {"FRUITY"}),
                  0.1, 1),
        row(QStringLiteral("spring_water"), QStringLiteral("LIQUID_FOOD"), QStringLiteral("CSL"), {"SOLUBLE"}),
    };
}

/** "group|lane|level|weight|tag|issue" per assignment, in list order. */
inline QStringList describe(const IngredientCharacterClassification &list)
{
    QStringList out;
    for (const CharacterLaneAssignment &a : list) {
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(RecipeCharacter::laneGroupId(a.group), RecipeCharacter::laneId(a.lane))
                   .arg(a.evidenceLevel)
                   .arg(a.weight)
                   .arg(a.provenanceTag, a.issueCode);
    }
    return out;
}

/** A lane share entry of a group summary. */
inline CharacterLaneShare share(int lane, double share01, int role = CharacterRole::None, bool derived = false)
{
    CharacterLaneShare s;
    s.lane = lane;
    s.share01 = share01;
    s.role = role;
    s.derived = derived;
    return s;
}

/** A profile contribution of one ingredient to one lane. */
inline CharacterContribution contribution(const QString &ingredientId, int group, int lane, double contribution01,
                                          int role = CharacterRole::None, int evidenceLevel = 1)
{
    CharacterContribution c;
    c.ingredientId = ingredientId;
    c.group = group;
    c.lane = lane;
    c.contribution01 = contribution01;
    c.role = role;
    c.evidenceLevel = evidenceLevel;
    c.grams = 100.0 * contribution01;
    c.unit = QStringLiteral("g");
    return c;
}

/** A profile that every comparison accepts as fully comparable: available, confident, well covered. */
inline RecipeCharacterProfile comparableProfile()
{
    RecipeCharacterProfile p;
    p.availability = CharacterAvailability::Available;
    p.confidence = CharacterConfidence::High;
    p.baseCoverage01 = 0.5;
    p.sensoryCoverage01 = 0.5;
    return p;
}

} // namespace CharacterFixture
