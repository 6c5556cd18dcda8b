#pragma once

#include "core/RecipeLineType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

struct RecipeLine;
struct RecipeVersion;

/** How one ingredient line differs between two versions. */
enum class IngredientChangeKind : int {
    Added = 0,
    Removed = 1,
    Increased = 2,
    Decreased = 3,
    Unchanged = 4,
};

/**
 * What differs between two versions of one recipe family: the ingredient lines
 * added, removed, raised or lowered (grams per kilogram of dry mix, before and
 * after) and the recipe-level settings whose shown text changed. A value
 * record; "old" values come from the base version, "new" ones from the other.
 * Texts are translated in the context "RecipeVersionDiff". Reentrant.
 */
struct RecipeVersionDiff
{
    Q_DECLARE_TR_FUNCTIONS(RecipeVersionDiff)

public:
    struct IngredientChange
    {
        IngredientChangeKind kind = IngredientChangeKind::Unchanged;
        /** The line's ingredient id as stored (not trimmed). */
        QString ingredientId;
        /** The line's name, or its ingredient id when the name is blank. */
        QString displayName;
        RecipeLineType lineType = RecipeLineType::Dry;
        double oldGramsPerKg = 0.0;
        double newGramsPerKg = 0.0;
        /** new − old. */
        double deltaGramsPerKg = 0.0;
    };

    struct FieldChange
    {
        /** Fixed key: "usagePurpose", "goalProfileId", "eggsPerKg", "extraWater", "eggSourceMode",
         *  "massAccounting", "notes" or "versionNote". */
        QString key;
        QString label;
        QString oldValue;
        QString newValue;
    };

    /** Changed lines: the other version's in its order, then the removed ones in the base's order. */
    QList<IngredientChange> ingredientChanges;
    /** Changed settings in the fixed key order above. */
    QList<FieldChange> fieldChanges;
    int addedCount = 0;
    int removedCount = 0;
    int increasedCount = 0;
    int decreasedCount = 0;
    /** Distinct line keys present in both versions with the same amount (within 1e-9 g/kg). */
    int unchangedCount = 0;

    /**
     * The difference from `base` to `other`. Lines pair by `lineKey`; when a
     * key repeats, the other version's first line and the base version's last
     * line with it are compared, and later repeats are ignored. Settings are
     * compared by their shown text, so a change below the shown precision
     * (eggs 2 against 2.0000004) is no change. `mlPerEgg` is not compared.
     */
    static RecipeVersionDiff compare(const RecipeVersion &base, const RecipeVersion &other);

    /** "Ingredient added", "Ingredient removed", "Amount increased", "Amount decreased", else "Unchanged". */
    static QString changeKindLabel(IngredientChangeKind kind);

    /**
     * The key two lines pair by: "id:" + the trimmed lower-case id when there is
     * one, else "name:" + trimmed lower-case name + "|" + trimmed lower-case type.
     */
    static QString lineKey(const RecipeLine &line);

    /** Appends a field change unless the two texts are equal (exact, case-sensitive). */
    void addFieldChange(const QString &key, const QString &label, const QString &oldValue, const QString &newValue);
};
