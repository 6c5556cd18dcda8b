#pragma once

#include "core/BaitType.h"

#include <QCoreApplication>
#include <QString>

struct AppSettings;
struct Recipe;
struct RecipeInsightDeltaRow;
struct RecipeVersion;

/**
 * The small pieces of the recipe comparison's insight delta: a stored version
 * as an analysable recipe, and the value and difference texts of a row.
 * Translations use the context "RecipeInsightDelta". Pure; GUI thread.
 */
struct RecipeInsightDelta
{
    Q_DECLARE_TR_FUNCTIONS(RecipeInsightDelta)

public:
    /**
     * A default recipe with the version's name, eggs, liquid per egg (55 when
     * not above 0), extra water, lines, usage purpose, reference-profile
     * selection and trimmed goal profile. Versions carry no bait type of their
     * own (the family does), so the caller passes it.
     */
    static Recipe recipeFromVersion(const RecipeVersion &version, BaitType baitType = BaitType::Boilie);

    /** One side's value: "12.5%" for "pp", empty for "currency" and "text", else the bare number. */
    static QString formatValue(double value, int decimals, const QString &unitCode);

    /** The signed difference: "+" for 0 or more, money with the settings' currency, " pp" for percentage points. */
    static QString formatDelta(const RecipeInsightDeltaRow &row, const AppSettings &settings);
};
