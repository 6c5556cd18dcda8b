#pragma once

#include "analysis/findings/FindingDomain.h"
#include "analysis/findings/LimitingFactorInputs.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "core/FindingConfidence.h"
#include "core/GuidedBalance.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

/** Strength or issue class of an explanation finding. */
enum class ExplanationFindingKind : int {
    Neutral = 0,
    Strength = 1,
    MinorIssue = 2,
    Issue = 3,
    MajorIssue = 4,
};

/** The rendered texts of one explanation finding. */
struct ExplanationFindingText
{
    QString title;
    QString detail;
};

/**
 * One structured observation about a recipe or a selection of ingredients: a
 * strength, a gap, a conflict, a reference target met or missed. Texts are
 * untranslated source texts; `renderText` translates them by source system.
 */
struct ExplanationFinding
{
    /** Dotted lower-case id: source, qualifier, code. */
    QString findingId;
    /** `FindingDomain`. */
    int domain = 0;
    /** 0 informational .. 4 most serious. */
    int severity = 0;
    /** `ExplanationFindingKind`. */
    int kind = 0;
    QString titleKey;
    QString detailKey;
    /** Named values for placeholders ("%{name}", "arg1".."arg9") and readers. */
    QMap<QString, QVariant> parameters;
    std::array<QStringList, 4> subjectLists;
    FindingConfidence confidence;
    /** "guided_balance", "reference_profile", "ingredient_synergy", "guided_candidate" …; selects the translation context. */
    QString sourceSystem;
    QString subjectKey;
    /** Larger for findings the builder ranks higher; lists keep the builder's order. */
    int weight = 0;
    EvidenceCoverage evidence;
    /** `DecisionEligibility`. */
    int eligibility = 0;
    /** Carried and copied; no builder sets it and no reader uses it. */
    bool reservedFlag = false;

    /** Title and detail translated by source system with their placeholders filled; a key without text shows itself. */
    static ExplanationFindingText renderText(const ExplanationFinding &finding);

    /**
     * Fills "%{name}" placeholders from `parameters` (in name order), then the
     * positional markers from "arg1".."arg9", each taking the lowest marker left.
     */
    static QString fillArguments(QString text, const QMap<QString, QVariant> &parameters);
};

/** Builders of explanation findings from the results of other analyses; pure, any thread. */
namespace ExplanationFindings {

/** `source` translated in the context "IngredientSynergy"; the source when untranslated. */
QString synergyText(const QString &source);
/** `source` translated in the context "RecipeExplanation"; the source when untranslated. */
QString explanationText(const QString &source);

/** The finding of one guided balance finding with the given weight. */
ExplanationFinding fromGuidedBalance(const GuidedBalanceFinding &balance, int weight);
/** One finding per balance finding in order, weights n down to 1. */
QList<ExplanationFinding> fromGuidedBalanceResult(const GuidedBalanceResult &result);
/** Up to three matches, deviations up to six findings, then the missing-data finding. */
QList<ExplanationFinding> fromReferenceProfile(const ReferenceProfileOutcome &outcome);
/** One positive or conflict finding per synergy entry, in order. */
QList<ExplanationFinding> fromIngredientSynergy(const QList<IngredientSynergyEntry> &entries);

/** Domain of a balance key by its prefix (first matching rule). */
FindingDomain domainForBalanceKey(const QString &key);
/** Keyword of a domain; "general" for codes outside 0..21. */
QString domainKeyword(FindingDomain domain);

} // namespace ExplanationFindings
