#pragma once

// Catalog rows and readable renderings shared by the recipe character tests. The
// classifier consults the process-wide category registry and taxonomy rules, so
// each test loads the files shipped beside the application first.

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/IngredientCharacterClassifier.h"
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

} // namespace CharacterFixture
