/*
 * Holds the three boilie purposes in one English table and moves text between its stored, checked
 * and displayed forms. Stored text is trimmed and matched case-sensitively, and translation
 * happens only when a label is shown or read back. Applying a version to a recipe goes through the
 * same check, so an unknown purpose arrives there as empty.
 */
#include "core/RecipeUsagePurpose.h"

#include "core/CoreLog.h"
#include "core/Recipe.h"
#include "core/RecipeVersion.h"

#include <QCoreApplication>

#include <array>

namespace {

// Stored and compared in English; the interface translates them in this context.
constexpr std::array<const char *, 3> kUsagePurposes = {
    QT_TRANSLATE_NOOP("RecipeUsagePurpose", "Feeding boilie"),
    QT_TRANSLATE_NOOP("RecipeUsagePurpose", "Hookbait"),
    QT_TRANSLATE_NOOP("RecipeUsagePurpose", "Hard hookbait"),
};

} // namespace

bool isCanonicalUsagePurpose(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const char *value : kUsagePurposes) {
        if (trimmed == QLatin1String(value))
            return true;
    }
    return false;
}

QString normalizedUsagePurposeText(const QString &text)
{
    return isCanonicalUsagePurpose(text) ? text.trimmed() : QString();
}

QString usagePurposeLabel(const QString &stored)
{
    const QString trimmed = stored.trimmed();
    for (const char *value : kUsagePurposes) {
        if (trimmed == QLatin1String(value))
            return QCoreApplication::translate("RecipeUsagePurpose", value);
    }
    return trimmed;
}

// The English value is tried first, so it is accepted in every interface language. A translated
// label matches only while its language is active; after a language switch the old label gives
// empty.
QString canonicalUsagePurposeText(const QString &label)
{
    const QString trimmed = label.trimmed();
    if (isCanonicalUsagePurpose(trimmed))
        return trimmed;
    for (const char *value : kUsagePurposes) {
        if (trimmed == QCoreApplication::translate("RecipeUsagePurpose", value))
            return QString::fromLatin1(value);
    }
    return {};
}

void applyVersionUsageFields(Recipe &recipe, const RecipeVersion &version, RecipeType familyType,
                             const QString &target)
{
    // A wafter or pop-up clears whatever purpose the recipe held before, rather than leaving it in
    // place.
    recipe.usagePurpose = familyType == RecipeType::Boilie ? normalizedUsagePurposeText(version.usagePurpose) : QString();
    recipe.goalProfileId = version.goalProfileId.trimmed();
    recipe.referenceProfileSelection = version.referenceProfileSelection;
    if (lcCorePurpose().isDebugEnabled()) {
        qCDebug(lcCorePurpose).noquote() << "[USAGE_PURPOSE_FLOW]"
                           << "recipe=" + recipe.name << "type=" + baitTypeWord(familyType)
                           << "usagePurpose=" + recipe.usagePurpose << "target=" + target;
    }
}

QString appendRecipeTypeSuffix(const QString &name, int type)
{
    // This makes a repeated call harmless: "Squid" with type 1 becomes "Squid (wafter)", and
    // passing that in again changes nothing.
    if (name.contains(QLatin1Char('(')))
        return name;
    return name + QStringLiteral(" (%1)").arg(baitTypeWord(baitTypeFromInt(type)));
}
