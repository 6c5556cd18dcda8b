/*
 * Small stateless helpers that decide whether the models apply, make fingerprints and locale-free
 * number text, and read single values out of the composition insight.
 */
#include "HookbaitModelSupport.h"

#include "analysis/ClampUnit.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QCryptographicHash>

bool isHookbaitModelApplicable(BaitType baitKind, bool boilieAuditEnabled)
{
    // With the flag set this holds for any kind, as the boilie itself is not checked here.
    return isHookbaitType(baitKind) || boilieAuditEnabled;
}

QString hookbaitFingerprint(const QString &canonicalText)
{
    const QByteArray digest = QCryptographicHash::hash(canonicalText.toUtf8(), QCryptographicHash::Sha256);
    // Keeps 8 of the 32 digest bytes; another length would change every fingerprint.
    return QString::fromLatin1(digest.toHex().left(16));
}

QString hookbaitFixed(double value, int decimals)
{
    // QString::number never uses the locale, so a comma-decimal system gives the same text.
    return QString::number(value, 'f', decimals);
}

double hookbaitPopupLiftScore(const RecipeCompositionInsight &insight, BaitType baitKind)
{
    return baitKind == BaitType::Popup ? insight.buoyancyScore : -1.0;
}

double hookbaitPopupStabilityScore(const RecipeCompositionInsight &insight)
{
    return insight.popupBuoyancyClassScore;
}

double hookbaitMatrixIntegrity01(const RecipeCompositionInsight &insight)
{
    return clampUnit(insight.structureScore / 100.0);
}
