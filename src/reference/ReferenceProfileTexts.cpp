/*
 * Turns property ids, importance and confidence levels, and numbers into the texts a user reads.
 * Two constant tables, built on first use, map a property id to its label and to its place in the
 * panel; ids outside them get a derived label and a middle place. Range texts are put together
 * from single formatted values, so both follow the same rule for each unit kind. Labels are stored
 * untranslated and looked up at each call, so a change of language takes effect without rebuilding
 * a table.
 */
#include "reference/ReferenceProfileTexts.h"

#include "reference/ReferenceProfileActuals.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace {

// Meant for literals marked with QT_TRANSLATE_NOOP in the same context; the mark lets the
// translation tools find them, while the lookup happens here.
QString translated(const char *text)
{
    return QCoreApplication::translate("ReferenceProfile", text);
}

const QHash<QString, const char *> &propertyLabels()
{
    // Holds pointers to string literals, which live as long as the program. A label must therefore
    // be a literal, not the data of a temporary string. Keys are matched exactly as written.
    static const QHash<QString, const char *> labels = {
        {QStringLiteral("protein"), QT_TRANSLATE_NOOP("ReferenceProfile", "Protein")},
        {QStringLiteral("fat"), QT_TRANSLATE_NOOP("ReferenceProfile", "Fat")},
        {QStringLiteral("cost"), QT_TRANSLATE_NOOP("ReferenceProfile", "Cost")},
        {QStringLiteral("rolling_hydration"), QT_TRANSLATE_NOOP("ReferenceProfile", "Hydration")},
        {QStringLiteral("amino_coverage"), QT_TRANSLATE_NOOP("ReferenceProfile", "Amino coverage")},
        {QStringLiteral("amino_balance"), QT_TRANSLATE_NOOP("ReferenceProfile", "Amino balance")},
        {QStringLiteral("oil"), QT_TRANSLATE_NOOP("ReferenceProfile", "Oil level")},
        {QStringLiteral("solubility"), QT_TRANSLATE_NOOP("ReferenceProfile", "Solubility")},
        {QStringLiteral("leakage"), QT_TRANSLATE_NOOP("ReferenceProfile", "Leakage")},
        {QStringLiteral("binding"), QT_TRANSLATE_NOOP("ReferenceProfile", "Binding")},
        {QStringLiteral("hardness"), QT_TRANSLATE_NOOP("ReferenceProfile", "Hardness")},
        {QStringLiteral("digestibility"), QT_TRANSLATE_NOOP("ReferenceProfile", "Digestibility")},
        {QStringLiteral("shelf_life_days"), QT_TRANSLATE_NOOP("ReferenceProfile", "Shelf life")},
        {QStringLiteral("buoyancy"), QT_TRANSLATE_NOOP("ReferenceProfile", "Buoyancy")},
        {QStringLiteral("attraction"), QT_TRANSLATE_NOOP("ReferenceProfile", "Attraction")},
        {QStringLiteral("structure"), QT_TRANSLATE_NOOP("ReferenceProfile", "Structure")},
        {QStringLiteral("water_absorption"), QT_TRANSLATE_NOOP("ReferenceProfile", "Water absorption")},
        {QStringLiteral("release_quality"), QT_TRANSLATE_NOOP("ReferenceProfile", "Release quality")},
        {QStringLiteral("structural_retention"), QT_TRANSLATE_NOOP("ReferenceProfile", "Structural retention")},
        {QStringLiteral("recipe_quality_score"), QT_TRANSLATE_NOOP("ReferenceProfile", "Recipe quality")},
        {QStringLiteral("hookbait_performance"), QT_TRANSLATE_NOOP("ReferenceProfile", "Hookbait Performance")},
    };
    return labels;
}

const QHash<QString, int> &propertyGroups()
{
    // Some ids that have a label, such as "structure" and "water_absorption", have no row here and
    // so fall into the group for other properties. Keys must be lower case, since the lookup
    // lower-cases the id first.
    static const QHash<QString, int> groups = {
        {QStringLiteral("attraction"), 0},        {QStringLiteral("buoyancy"), 0},
        {QStringLiteral("protein"), 1},           {QStringLiteral("fat"), 1},
        {QStringLiteral("oil"), 1},               {QStringLiteral("digestibility"), 1},
        {QStringLiteral("amino_coverage"), 2},    {QStringLiteral("amino_balance"), 2},
        {QStringLiteral("rolling_hydration"), 3}, {QStringLiteral("binding"), 3},
        {QStringLiteral("hardness"), 3},          {QStringLiteral("solubility"), 5},
        {QStringLiteral("leakage"), 5},           {QStringLiteral("shelf_life_days"), 6},
        {QStringLiteral("cost"), 7},
    };
    return groups;
}

// Lies in the gap the table leaves between 3 and 5, so properties without a row come after
// hardness and before solubility.
constexpr int kOtherPropertyGroup = 4;

} // namespace

QString referencePropertyLabel(const QString &propertyId)
{
    // The id is neither trimmed nor lower-cased here, so only the exact key finds its label.
    const auto it = propertyLabels().constFind(propertyId);
    if (it != propertyLabels().constEnd())
        return translated(it.value());
    // "crude_fiber" becomes "Crude fiber": every underscore is replaced, but only the first letter
    // is changed.
    QString fallback = propertyId;
    fallback.replace(QLatin1Char('_'), QLatin1Char(' '));
    // An empty id has no first character to access and comes back empty.
    if (!fallback.isEmpty())
        fallback[0] = fallback.at(0).toUpper();
    return fallback;
}

QString referenceImportanceLabel(ReferenceTargetImportance importance)
{
    switch (importance) {
    case ReferenceTargetImportance::Low:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Low"));
    case ReferenceTargetImportance::High:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "High"));
    case ReferenceTargetImportance::Critical:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Critical"));
    // Leaves the switch for the shared return below, which also serves a number outside the enum.
    // With no default branch, compilers can warn when a new enumerator is not handled.
    case ReferenceTargetImportance::Medium:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Medium"));
}

QString referenceConfidenceLabel(const ReferenceValueEvidence &evidence)
{
    // Case and outer blanks do not matter, so " High " counts as high. An empty or any other word
    // ends at "Confidence unknown".
    const QString level = evidence.confidenceLevel.trimmed().toLower();
    if (level == QLatin1String("high"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "High confidence"));
    if (level == QLatin1String("medium"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Medium confidence"));
    if (level == QLatin1String("low"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Low confidence"));
    return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Confidence unknown"));
}

QString formatReferenceValue(double value, const QString &unitKind)
{
    // Tested before any unit, so NaN or infinity never appears with a "%" or " d" behind it.
    if (!std::isfinite(value))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "n/a"));
    // The number is not scaled: 12.34 gives "12.3%" and 0.12 gives "0.1%", so the value must
    // already be in percent. Unit kinds are compared exactly, including case.
    if (unitKind == QLatin1String("percent"))
        return QStringLiteral("%1%").arg(QString::number(value, 'f', 1));
    // No decimals means rounding, not cutting: 86.6 gives "87".
    if (unitKind == QLatin1String("score100"))
        return QString::number(value, 'f', 0);
    if (unitKind == QLatin1String("days"))
        return QStringLiteral("%1 d").arg(QString::number(value, 'f', 0));
    // "ratio01", "score01", "currency_per_kg" and unknown kinds.
    return QString::number(value, 'f', 2);
}

QString formatReferenceTargetRange(const std::optional<double> &min, const std::optional<double> &max,
                                   const std::optional<double> &preferred, const QString &unitKind)
{
    QStringList parts;
    // These tests ask whether a bound is set, not whether it differs from zero, so a minimum of 0
    // is shown. For 20, 30 and preferred 25 in "percent" the result is "20.0% – 30.0% · Preferred:
    // 25.0%".
    if (min && max) {
        parts.append(QStringLiteral("%1 \u2013 %2")
                         .arg(formatReferenceValue(*min, unitKind), formatReferenceValue(*max, unitKind)));
    } else if (min) {
        parts.append(QStringLiteral("\u2265 %1").arg(formatReferenceValue(*min, unitKind)));
    } else if (max) {
        parts.append(QStringLiteral("\u2264 %1").arg(formatReferenceValue(*max, unitKind)));
    }
    // Independent of the bounds, so a target with only a preferred value gives just this part,
    // without a separator.
    if (preferred) {
        parts.append(QCoreApplication::translate("ReferenceProfile", "Preferred: %1")
                         .arg(formatReferenceValue(*preferred, unitKind)));
    }
    if (parts.isEmpty())
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "n/a"));
    return parts.join(QStringLiteral(" \u00B7 "));
}

int referencePropertyGroup(const QString &propertyId)
{
    // Trimming and lower-casing make " Oil " land in group 1 like "oil". An id without a row gets
    // the default passed here.
    return propertyGroups().value(propertyId.trimmed().toLower(), kOtherPropertyGroup);
}
