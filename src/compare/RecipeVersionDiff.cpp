/*
 * Pairs the ingredient lines of two recipe versions by a normalised key, records which were added,
 * removed, raised or lowered, and then compares the recipe-level settings as display text. The
 * comparison indexes the base lines first, walks the other version's lines against that index, and
 * finally walks the base for keys the other version lacks. The small text helpers matter to the
 * result: their wording and rounding decide whether a setting counts as changed.
 */
#include "compare/RecipeVersionDiff.h"

#include "analysis/metrics/GoalProfile.h"
#include "core/RecipeLine.h"
#include "core/RecipeVersion.h"
#include "core/Vocabulary.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// Absorbs floating-point noise: 0.1 + 0.2 differs from 0.3 by about 5.6e-17 and counts as equal.
// The bound is absolute, not relative to the amount.
constexpr double kSameAmount_gPerKg = 1e-9;

/** Whole numbers without decimals, so 2 and 2.0000004 read the same and are no change. */
QString amountText(double value)
{
    const double whole = std::round(value);
    // The finite and size checks come before the cast, because converting NaN, an infinity or a
    // value beyond the qint64 range is undefined.
    if (std::isfinite(value) && std::abs(whole) < 1e15 && std::abs(value - whole) <= 1e-6)
        return QString::number(qint64(whole));
    // Two decimals are also the precision of the comparison: 1.251 and 1.254 both give "1.25" and
    // are no change.
    return QString::number(value, 'f', 2);
}

QString eggSourceText(EggSourceMode mode)
{
    switch (mode) {
    case EggSourceMode::FreshEggs:
        return RecipeVersionDiff::tr("Fresh eggs");
    case EggSourceMode::WholeEggPowder:
        return RecipeVersionDiff::tr("Whole Egg Powder");
    case EggSourceMode::Mixed:
        return RecipeVersionDiff::tr("Mixed");
    // Shares the final return with any value outside the enumerators.
    case EggSourceMode::None:
        break;
    }
    return RecipeVersionDiff::tr("None");
}

QString massAccountingText(MassAccountingMode mode)
{
    // Every mode but BasePlusEggSystem gets the second text, so a further mode needs its own text
    // here, or a change between the two would not show.
    return mode == MassAccountingMode::BasePlusEggSystem ? RecipeVersionDiff::tr("Split egg system")
                                                         : RecipeVersionDiff::tr("Legacy unified");
}

RecipeVersionDiff::IngredientChange changeFrom(const RecipeLine &line)
{
    // Kind and amounts keep their defaults here; compare fills them in once it knows the pairing.
    RecipeVersionDiff::IngredientChange change;
    change.ingredientId = line.ingredientId;
    change.displayName = line.name.trimmed().isEmpty() ? line.ingredientId : line.name;
    change.lineType = line.type;
    return change;
}

} // namespace

QString RecipeVersionDiff::lineKey(const RecipeLine &line)
{
    // " Corn-01 " and "corn-01" both give "id:corn-01", so a change of case or outer spaces does
    // not split a pair.
    const QString id = line.ingredientId.trimmed().toLower();
    if (!id.isEmpty())
        return QStringLiteral("id:") + id;
    // The prefixes keep a line with the id "corn" apart from a line without an id that is named
    // "corn". The type keeps lines of equal name but different type apart.
    return QStringLiteral("name:") + line.name.trimmed().toLower() + QLatin1Char('|') + recipeLineTypeWord(line.type);
}

QString RecipeVersionDiff::changeKindLabel(IngredientChangeKind kind)
{
    switch (kind) {
    case IngredientChangeKind::Added:
        return tr("Ingredient added");
    case IngredientChangeKind::Removed:
        return tr("Ingredient removed");
    case IngredientChangeKind::Increased:
        return tr("Amount increased");
    case IngredientChangeKind::Decreased:
        return tr("Amount decreased");
    case IngredientChangeKind::Unchanged:
        break;
    }
    return tr("Unchanged");
}

void RecipeVersionDiff::addFieldChange(const QString &key, const QString &label, const QString &oldValue,
                                       const QString &newValue)
{
    // A null and an empty QString compare equal, so an unset text against a blank one adds
    // nothing.
    if (oldValue == newValue)
        return;
    fieldChanges.append(FieldChange{key, label, oldValue, newValue});
}

RecipeVersionDiff RecipeVersionDiff::compare(const RecipeVersion &base, const RecipeVersion &other)
{
    RecipeVersionDiff diff;

    // A repeated key in the base: the later line wins, as the last one written is what the recipe holds.
    QHash<QString, qsizetype> basePositionByKey;
    basePositionByKey.reserve(base.items.size());
    for (qsizetype i = 0; i < base.items.size(); ++i)
        basePositionByKey.insert(lineKey(base.items.at(i)), i);

    QSet<QString> otherKeys;
    otherKeys.reserve(other.items.size());
    for (const RecipeLine &line : other.items)
        otherKeys.insert(lineKey(line));

    // Shared by both loops, so a repeated key yields at most one change.
    QSet<QString> handled;
    for (const RecipeLine &line : other.items) {
        const QString key = lineKey(line);
        if (handled.contains(key))
            continue;
        handled.insert(key);

        IngredientChange change = changeFrom(line);
        change.newGramsPerKg = line.gramsPerKg;
        const auto basePosition = basePositionByKey.constFind(key);
        if (basePosition != basePositionByKey.constEnd()) {
            // If the base holds a key at 50 and later at 80, the index points to the 80; against
            // 100 the delta is 20 and the kind Increased.
            change.oldGramsPerKg = base.items.at(*basePosition).gramsPerKg;
            change.deltaGramsPerKg = change.newGramsPerKg - change.oldGramsPerKg;
            // Unchanged lines are counted but not appended, so the list holds real changes alone.
            if (std::abs(change.deltaGramsPerKg) <= kSameAmount_gPerKg) {
                ++diff.unchangedCount;
                continue;
            }
            if (change.deltaGramsPerKg > 0.0) {
                change.kind = IngredientChangeKind::Increased;
                ++diff.increasedCount;
            } else {
                change.kind = IngredientChangeKind::Decreased;
                ++diff.decreasedCount;
            }
        } else {
            // Absence from the base decides, not the amount: a new line at 0 g/kg still counts as
            // added.
            change.kind = IngredientChangeKind::Added;
            change.oldGramsPerKg = 0.0;
            change.deltaGramsPerKg = change.newGramsPerKg;
            ++diff.addedCount;
        }
        diff.ingredientChanges.append(change);
    }

    for (const RecipeLine &line : base.items) {
        const QString key = lineKey(line);
        if (otherKeys.contains(key) || handled.contains(key))
            continue;
        handled.insert(key);
        IngredientChange change = changeFrom(line);
        change.kind = IngredientChangeKind::Removed;
        change.oldGramsPerKg = line.gramsPerKg;
        change.newGramsPerKg = 0.0;
        // A removed line of 30 g/kg gets a new amount of 0 and a delta of -30.
        change.deltaGramsPerKg = -line.gramsPerKg;
        ++diff.removedCount;
        diff.ingredientChanges.append(change);
    }

    diff.addFieldChange(QStringLiteral("usagePurpose"), tr("Usage purpose"), base.usagePurpose.trimmed(),
                        other.usagePurpose.trimmed());
    // Labels are compared, not ids, so two ids with the same label give no change.
    diff.addFieldChange(QStringLiteral("goalProfileId"), GoalProfile::title(),
                        GoalProfile::displayLabel(base.goalProfileId.trimmed()),
                        GoalProfile::displayLabel(other.goalProfileId.trimmed()));
    diff.addFieldChange(QStringLiteral("eggsPerKg"), tr("Eggs per kg"), amountText(base.eggsPerKg),
                        amountText(other.eggsPerKg));
    diff.addFieldChange(QStringLiteral("extraWater"), tr("Extra water (ml/kg)"), amountText(base.extraWaterMlPerKg),
                        amountText(other.extraWaterMlPerKg));
    diff.addFieldChange(QStringLiteral("eggSourceMode"), tr("Egg source"), eggSourceText(base.eggSourceMode),
                        eggSourceText(other.eggSourceMode));
    diff.addFieldChange(QStringLiteral("massAccounting"), tr("Mass accounting"),
                        massAccountingText(base.massAccountingMode), massAccountingText(other.massAccountingMode));
    diff.addFieldChange(QStringLiteral("notes"), tr("Notes"), base.notes.trimmed(), other.notes.trimmed());
    // The lines the program wrote read in the interface language, as beside the version list.
    diff.addFieldChange(QStringLiteral("versionNote"), tr("Version note"), versionNoteText(base.versionNote.trimmed()),
                        versionNoteText(other.versionNote.trimmed()));
    return diff;
}
