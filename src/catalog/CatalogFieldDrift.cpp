/*
 * Compares a saved ingredient with its bundled default and sorts each difference into a genuine
 * user edit or an explainable leftover, such as a missing value from an older file or a generated
 * default. One small helper per kind of field returns a `FieldDriftRecord`, empty when nothing
 * differs. `catalogFieldDrift` feeds these records into `CatalogDriftResult::add`, which keeps the
 * first edit and the first ignored difference, so the order of its calls decides which field is
 * reported.
 */
#include "CatalogFieldDrift.h"

#include "catalog/NewIngredientCategoryCheck.h"

#include <cmath>

namespace {

// An absolute tolerance that absorbs rounding from text and arithmetic: 0.1 + 0.2 and 0.3 count as
// equal, while 0.30 and 0.31 do not.
constexpr double kEpsilon = 0.000001;

bool isZero(double value)
{
    return std::fabs(value) < kEpsilon;
}

bool same(double a, double b)
{
    return std::fabs(a - b) < kEpsilon;
}

// The delta is saved minus bundled, so a saved 10 against a bundled 12 gives -2. The record is
// neutral until `ignored` or `edited` classifies it.
FieldDriftRecord record(const QString &field, double saved, double bundled)
{
    FieldDriftRecord r;
    r.field = field;
    r.saved = saved;
    r.bundled = bundled;
    r.delta = saved - bundled;
    return r;
}

FieldDriftRecord ignored(FieldDriftRecord r, CatalogDriftReason reason)
{
    r.reason = reason;
    return r;
}

FieldDriftRecord edited(FieldDriftRecord r)
{
    r.genuineEdit = true;
    return r;
}

/** Nutrients: a saved 0 is what older files held for a missing value. */
FieldDriftRecord nutrientDrift(const QString &field, const OptionalNumber &saved, double bundled)
{
    // An unset value and a stored 0 are treated alike. Against a bundled 12, both are ignored as
    // an old missing value, whereas a saved 10 is an edit.
    const double value = saved.valueOr(0.0);
    if (same(value, bundled))
        return {};
    if (isZero(value))
        return ignored(record(field, value, bundled), CatalogDriftReason::OldMissingDefault);
    return edited(record(field, value, bundled));
}

/** Usage range: a 0 on either side is a missing value, not a range the user chose. */
FieldDriftRecord usageDrift(const QString &field, const OptionalNumber &saved, double bundled)
{
    const double value = saved.valueOr(0.0);
    if (same(value, bundled))
        return {};
    // Stricter than for nutrients: a saved 5 against a bundled 0 is ignored here, while the
    // nutrient rule would call it an edit.
    if (isZero(bundled) || isZero(value))
        return ignored(record(field, value, bundled), CatalogDriftReason::OldMissingDefault);
    return edited(record(field, value, bundled));
}

FieldDriftRecord dryEggDrift(qint32 saved, qint32 bundled)
{
    // A negative number on either side means there is nothing to compare, so it never counts as
    // drift; 0 is an ordinary value here and can be an edit.
    if (saved < 0 || bundled < 0 || saved == bundled)
        return {};
    return edited(record(QStringLiteral("dryEggPowderPercent"), saved, bundled));
}

FieldDriftRecord densityDrift(const OptionalNumber &saved, const BundledCatalogDefault &bundled)
{
    // An unset density is compared as 0.6, so it matches a bundled 0.6 and gives no drift. Against
    // a bundled 0.5 it differs, but is ignored below because the user never set it.
    const double value = saved.valueOr(0.6);
    if (same(value, bundled.density))
        return {};
    const FieldDriftRecord r = record(QStringLiteral("density"), value, bundled.density);
    // A set density is ignored only if it equals the generated one; any other differing number is
    // the user's.
    if (!saved.isSet() || (bundled.generated.present && same(value, bundled.generated.density)))
        return ignored(r, CatalogDriftReason::GeneratedDensity);
    return edited(r);
}

FieldDriftRecord categoryDrift(const QString &saved, const BundledCatalogDefault &bundled)
{
    if (sameCategoryText(saved, bundled.category))
        return {};
    FieldDriftRecord r;
    r.field = QStringLiteral("category");
    // Tested before the generated category, so a blank category is always reported as a missing
    // value.
    if (saved.trimmed().isEmpty())
        return ignored(r, CatalogDriftReason::OldMissingDefault);
    if (!bundled.generated.category.isEmpty() && sameCategoryText(saved, bundled.generated.category))
        return ignored(r, CatalogDriftReason::GeneratedCategory);
    return edited(r);
}

// Texts have no ignored case: any difference beyond outer whitespace, and letter case where
// `ignoreCase` is set, is an edit. The numeric members are left at their defaults.
FieldDriftRecord textDrift(const QString &field, const QString &saved, const QString &bundled, bool ignoreCase)
{
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (saved.trimmed().compare(bundled.trimmed(), cs) == 0)
        return {};
    FieldDriftRecord r;
    r.field = field;
    return edited(r);
}

} // namespace

QString catalogDriftReasonName(CatalogDriftReason reason)
{
    switch (reason) {
    case CatalogDriftReason::OldMissingDefault:
        return QStringLiteral("old_missing_default");
    case CatalogDriftReason::GeneratedDensity:
        return QStringLiteral("generated_density_ignored");
    case CatalogDriftReason::GeneratedScoreDefault:
        return QStringLiteral("generated_score_default_ignored");
    case CatalogDriftReason::GeneratedCategory:
        return QStringLiteral("generated_category_ignored");
    case CatalogDriftReason::None:
        break;
    }
    return {};
}

// Keeps at most one record of each kind. Both may be present, since an ignored difference does not
// hide a later edit, and `genuineUserEdit` is set only together with `primary`.
void CatalogDriftResult::add(const FieldDriftRecord &r)
{
    if (r.isEmpty())
        return;
    if (r.genuineEdit && primary.isEmpty()) {
        genuineUserEdit = true;
        primary = r;
    }
    if (r.reason != CatalogDriftReason::None && firstIgnored.isEmpty())
        firstIgnored = r;
}

// Rule for scores. Unlike nutrients, a stored 0 is a real choice: against a bundled 7 and a
// generated 5 it is an edit, while an unset score is ignored and a stored 5 is recognized as
// generated.
FieldDriftRecord classifyFieldDrift(const QString &field, const OptionalNumber &saved, double bundled,
                                    const GeneratedCatalogValues &generated, double generatedValue)
{
    const double value = saved.valueOr(0.0);
    if (same(value, bundled))
        return {};
    const FieldDriftRecord r = record(field, value, bundled);
    // Scores were not kept in the catalog file before, so an absent score is no choice.
    if (!saved.isSet())
        return ignored(r, CatalogDriftReason::OldMissingDefault);
    if (generated.present && same(value, generatedValue))
        return ignored(r, CatalogDriftReason::GeneratedScoreDefault);
    return edited(r);
}

CatalogDriftResult catalogFieldDrift(const Ingredient &saved, const BundledCatalogDefault &bundled)
{
    const GeneratedCatalogValues &g = bundled.generated;
    CatalogDriftResult result;
    // Numbers are added before category and texts, so a row with both an edited protein and an
    // edited note reports protein as its primary edit.
    result.add(nutrientDrift(QStringLiteral("protein"), saved.protein, bundled.protein));
    result.add(nutrientDrift(QStringLiteral("fat"), saved.fat, bundled.fat));
    result.add(nutrientDrift(QStringLiteral("fiber"), saved.fiber, bundled.fiber));
    result.add(usageDrift(QStringLiteral("usageMin"), saved.usageMin, bundled.usageMin));
    result.add(usageDrift(QStringLiteral("usageMax"), saved.usageMax, bundled.usageMax));
    result.add(dryEggDrift(saved.dryEggPowderPercent, bundled.dryEggPowderPercent));
    result.add(classifyFieldDrift(QStringLiteral("digestibility"), saved.digestibility, bundled.digestibility, g,
                                  g.digestibility));
    result.add(classifyFieldDrift(QStringLiteral("solubility"), saved.solubility, bundled.solubility, g,
                                  g.solubility));
    result.add(classifyFieldDrift(QStringLiteral("attraction"), saved.attraction, bundled.attraction, g,
                                  g.attraction));
    result.add(classifyFieldDrift(QStringLiteral("gluten"), saved.gluten, bundled.gluten, g, g.gluten));
    result.add(classifyFieldDrift(QStringLiteral("oilContent"), saved.oilContent, bundled.oilContent, g,
                                  g.oilContent));
    // Two saved members are checked against the same bundled binding and reported under the same
    // name; if both were edited, the record from `bindingRating` is the one kept.
    result.add(classifyFieldDrift(QStringLiteral("binding"), saved.bindingRating, bundled.binding, g, g.binding));
    result.add(classifyFieldDrift(QStringLiteral("binding"), saved.binding, bundled.binding, g, g.binding));
    result.add(densityDrift(saved.density, bundled));
    result.add(categoryDrift(saved.category, bundled));
    // Forms are compared through their line type word, so two spellings that map to the same word
    // are no drift.
    result.add(
        textDrift(QStringLiteral("tab"), recipeLineTypeWord(saved.form), recipeLineTypeWord(bundled.form), true));
    result.add(textDrift(QStringLiteral("unit"), saved.unit, bundled.unit, true));
    // Case matters for notes and descriptions, where changing only the capitals is already an edit
    // by the user.
    result.add(textDrift(QStringLiteral("notes"), saved.notes, bundled.notes, false));
    result.add(textDrift(QStringLiteral("description"), saved.description, bundled.description, false));
    return result;
}
