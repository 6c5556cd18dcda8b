/*
 * Turns the findings of several recipe analyses into one ranked, counted and checked result.
 * aggregate() collects the findings and passes them to finalizeTiers(), which merges, sorts, fills
 * in evidence and sets the counts and the dominant identity; validateResult() then checks that
 * outcome. Two text keys drive this: a coarse merge key decides which findings fall together, a
 * finer identity key names a single finding. priorityScore() decides both which duplicate survives
 * and where a finding ranks. The order of the steps matters, because counts and dominant identity
 * are taken from the merged and sorted list.
 */
#include "presentation/insighttexts/LimitingFactorAnalysis.h"

#include "analysis/knowledge/SynergyRecordsLoader.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace LimitingFactorAnalysis {

namespace {

// Control character between the fields of a key; the entries inside one list are joined with "|"
// instead.
const QChar kUnitSeparator(0x1F);

// Compares as int, so an out-of-range code simply matches no kind.
bool isKind(const LimitingFactorFinding &f, LimitingFactorKind kind)
{
    return f.kind == static_cast<int>(kind);
}

bool isSeverity(const LimitingFactorFinding &f, LimitingFactorSeverity severity)
{
    return f.severity == static_cast<int>(severity);
}

bool inUnitRange(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

// Works on whole code points, so a letter outside the basic plane is not split into surrogates.
// Letters of any script pass, and so does an empty text, because all_of() holds for an empty
// range.
bool isIdentifierLike(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint cp) {
        return QChar::isLetterOrNumber(static_cast<char32_t>(cp)) || cp == '_' || cp == '-' || cp == '.';
    });
}

// An absent value is not range-checked, whatever number the field holds.
bool isValidConfidence(const FindingConfidence &confidence)
{
    if (confidence.hasValue && !inUnitRange(confidence.value01))
        return false;
    return isIdentifierLike(confidence.label) && isIdentifierLike(confidence.origin);
}

// Leaves out the source system and subject lists 1 to 3, so the same factor about the same subject
// merges even when two analyses report it.
QString mergeKey(const LimitingFactorFinding &f)
{
    return f.factorId + kUnitSeparator + sortedUniqueStrings(f.subjectLists[0]).join(QLatin1Char('|'))
        + kUnitSeparator + f.subjectKey;
}

// Small addend that separates kinds within the large steps of priorityScore(); an unknown kind
// adds nothing.
int kindWeight(int kind)
{
    switch (static_cast<LimitingFactorKind>(kind)) {
    case LimitingFactorKind::Limitation: return 50;
    case LimitingFactorKind::Risk: return 80;
    case LimitingFactorKind::DataQuality: return 70;
    case LimitingFactorKind::Blocker: return 100;
    case LimitingFactorKind::ImprovementOpportunity: return 20;
    case LimitingFactorKind::ContextMismatch: return 60;
    }
    return 0;
}

// The weights do not rise with the level: 3 weighs most with 50, while 4 adds only 10, less than
// level 1.
int impactWeight(int impact)
{
    switch (impact) {
    case 1: return 20;
    case 2: return 30;
    case 3: return 50;
    case 4: return 10;
    default: return 0;
    }
}

// An absent optional ranks as -1 so that any present value in 0..1 beats it.
double rankValue(bool present, double value)
{
    return present ? value : -1.0;
}

// Derives evidence and eligibility from kind, status and confidence, replacing whatever evidence
// the finding held. The data-quality test comes first, so a tentative data-quality finding is
// still not evaluable. For example, a reliable risk with basis 1 and confidence 0.8 becomes
// partial with coverage 0.8.
void setTier(LimitingFactorFinding &f)
{
    EvidenceCoverage evidence;
    const QStringList dataQuality{QStringLiteral("data_quality")};
    const QStringList plainEvidence{QStringLiteral("evidence")};
    // Only a confidence of basis 1 can lower the tier; the margins let values a rounding error
    // below 1 count as full.
    const bool lowConfidence = f.confidence.basis == 1 && f.confidence.hasValue
        && f.confidence.value01 + 1e-9 < 0.999999;
    if (isKind(f, LimitingFactorKind::DataQuality)) {
        evidence.state = CoverageState::Unavailable;
        evidence.requiredProperties = dataQuality;
        evidence.unavailableProperties = dataQuality;
        f.eligibility = static_cast<int>(DecisionEligibility::NotEvaluable);
    } else if (f.status == QLatin1String("tentative") || lowConfidence) {
        evidence.state = CoverageState::Partial;
        evidence.requiredProperties = plainEvidence;
        evidence.availableProperties = plainEvidence;
        evidence.partialProperties = plainEvidence;
        if (f.confidence.hasValue) {
            const double v = f.confidence.value01;
            // A tentative finding gets here with any confidence, so NaN, infinite and negative
            // values become 0 and larger ones are cut to 1.
            evidence.coverage01 = (!std::isfinite(v) || v < 0.0) ? 0.0 : std::min(1.0, v);
        }
        f.eligibility = static_cast<int>(DecisionEligibility::EligibleWithPartialEvidence);
    } else {
        evidence.state = CoverageState::Complete;
        evidence.requiredProperties = plainEvidence;
        evidence.availableProperties = plainEvidence;
        evidence.coverage01 = 1.0;
        f.eligibility = static_cast<int>(DecisionEligibility::Eligible);
    }
    f.evidence = evidence;
}

} // namespace

bool isValidFactorId(const QString &id)
{
    // The empty test must come first, since front() needs at least one character.
    if (id.isEmpty() || id.front() < QLatin1Char('a') || id.front() > QLatin1Char('z'))
        return false;
    // The pattern below accepts points anywhere after the first letter, so "a." and "a..b" have to
    // be turned away here.
    if (id.endsWith(QLatin1Char('.')) || id.contains(QLatin1String("..")))
        return false;
    static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9_.-]*$"));
    return pattern.match(id).hasMatch();
}

// Only these six parameters tell findings apart; others, such as a ratio, may change without
// changing the identity. With record_id "r7" and tier 2 the result is "record_id=r7;tier=2".
QString identityParameters(const QMap<QString, QVariant> &parameters)
{
    static const QStringList identityKeys{QStringLiteral("amino_group_key"), QStringLiteral("coverage01"),
                                          QStringLiteral("tier"),            QStringLiteral("property_id"),
                                          QStringLiteral("record_id"),       QStringLiteral("winner_side")};
    QStringList pieces;
    for (const QString &key : identityKeys) {
        const auto it = parameters.constFind(key);
        if (it != parameters.constEnd())
            pieces.append(key + QLatin1Char('=') + it.value().toString());
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces.join(QLatin1Char(';'));
}

// The first three fields and the four lists take their place even when empty, so a key has at
// least seven parts. Parameters, context and fingerprint are added only when present. Changing the
// composition changes the dominant identity and the last tie-break of rankBefore().
QString identityKey(const LimitingFactorFinding &finding)
{
    QStringList parts{finding.factorId, finding.sourceSystem, finding.subjectKey};
    for (const QStringList &list : finding.subjectLists)
        parts.append(sortedUniqueStrings(list).join(QLatin1Char('|')));
    const QString params = identityParameters(finding.parameters);
    if (!params.isEmpty())
        parts.append(params);
    if (!finding.contextKey.isEmpty())
        parts.append(finding.contextKey);
    if (!finding.fingerprint.isEmpty())
        parts.append(finding.fingerprint);
    return parts.join(kUnitSeparator);
}

// Collects every problem instead of stopping at the first. A missing title is only a warning,
// because the display has a fallback text for it.
LimitingFactorValidation validateFinding(const LimitingFactorFinding &finding)
{
    LimitingFactorValidation v;
    auto error = [&v](const char *code) {
        v.ok = false;
        v.errors.append(QLatin1String(code));
    };
    if (!isValidFactorId(finding.factorId))
        error("invalid_factor_id");
    if (finding.sourceSystem.isEmpty())
        error("empty_source_system");
    if (finding.titleKey.isEmpty())
        v.warnings.append(QStringLiteral("empty_title_key"));
    if (finding.hasMagnitude && !inUnitRange(finding.magnitude))
        error("magnitude_out_of_range");
    if (finding.hasImprovement && !inUnitRange(finding.improvement))
        error("improvement_out_of_range");
    if (!isValidConfidence(finding.confidence))
        error("invalid_confidence");
    return v;
}

// Recounts the findings and compares them with the stored totals, so it belongs after
// finalizeTiers(). An empty result with zero counts is valid, and its dominant identity is not
// looked at.
LimitingFactorValidation validateResult(const LimitingFactorResult &result)
{
    LimitingFactorValidation v;
    QSet<QString> seen;
    QSet<QString> keys;
    int blockers = 0;
    int critical = 0;
    int high = 0;
    int dataQuality = 0;
    for (const LimitingFactorFinding &f : result.findings) {
        const LimitingFactorValidation one = validateFinding(f);
        v.errors += one.errors;
        v.warnings += one.warnings;
        if (!one.ok)
            v.ok = false;
        const QString key = identityKey(f);
        // A repeat is reported as a warning and leaves the result valid.
        if (seen.contains(key))
            v.warnings.append(QStringLiteral("duplicate_identity_after_finalize"));
        seen.insert(key);
        blockers += isKind(f, LimitingFactorKind::Blocker) ? 1 : 0;
        critical += isSeverity(f, LimitingFactorSeverity::Critical) ? 1 : 0;
        high += isSeverity(f, LimitingFactorSeverity::High) ? 1 : 0;
        dataQuality += isKind(f, LimitingFactorKind::DataQuality) ? 1 : 0;
    }
    if (!result.findings.isEmpty()) {
        if (result.dominantIdentity.isEmpty()) {
            v.ok = false;
            v.errors.append(QStringLiteral("missing_dominant"));
        } else if (!seen.contains(result.dominantIdentity)) {
            v.ok = false;
            v.errors.append(QStringLiteral("dominant_not_in_findings"));
        }
    }
    // One code covers all four counters; it does not tell which of them differs.
    if (blockers != result.blockerCount || critical != result.criticalCount || high != result.highCount
        || dataQuality != result.dataQualityCount) {
        v.ok = false;
        v.errors.append(QStringLiteral("count_mismatch"));
    }
    return v;
}

// Sums large steps for the decisive traits and small weights for order within them. With
// severities of 0 to 4 a blocker has at least 10100 points and any other kind at most 8560, so
// blockers lead. A medium data-quality finding of impact 0 scores 900 + 400 + 70 + 20 = 1390 and
// so outranks a high limitation of impact 2 with 1200 + 50 + 30 + 30 = 1310.
int priorityScore(const LimitingFactorFinding &f)
{
    int score = 0;
    if (isKind(f, LimitingFactorKind::Blocker))
        score += 10000;
    if (isSeverity(f, LimitingFactorSeverity::Critical))
        score += 5000;
    if (f.impact == 3)
        score += 2500;
    if (isSeverity(f, LimitingFactorSeverity::High))
        score += 1200;
    if (isKind(f, LimitingFactorKind::DataQuality) && f.severity >= static_cast<int>(LimitingFactorSeverity::Medium))
        score += 900;
    if (isKind(f, LimitingFactorKind::ContextMismatch))
        score += 700;
    if (isSeverity(f, LimitingFactorSeverity::Medium))
        score += 400;
    if (isKind(f, LimitingFactorKind::ImprovementOpportunity))
        score += 100;
    score += kindWeight(f.kind);
    score += f.severity * 10;
    score += impactWeight(f.impact);
    return score;
}

// Compares one criterion after another and moves on only at a tie. Numbers rank larger first,
// domain and texts smaller first; the identity key comes last, so that the order does not hang on
// the order in which findings arrived.
bool rankBefore(const LimitingFactorFinding &a, const LimitingFactorFinding &b)
{
    const int scoreA = priorityScore(a);
    const int scoreB = priorityScore(b);
    if (scoreA != scoreB)
        return scoreA > scoreB;
    if (a.priority != b.priority)
        return a.priority > b.priority;
    if (a.weight != b.weight)
        return a.weight > b.weight;
    const double magA = rankValue(a.hasMagnitude, a.magnitude);
    const double magB = rankValue(b.hasMagnitude, b.magnitude);
    // Differences up to 1e-12 count as a tie, so rounding noise does not decide the rank.
    if (std::abs(magA - magB) > 1e-12)
        return magA > magB;
    const double impA = rankValue(a.hasImprovement, a.improvement);
    const double impB = rankValue(b.hasImprovement, b.improvement);
    if (std::abs(impA - impB) > 1e-12)
        return impA > impB;
    if (a.domain != b.domain)
        return a.domain < b.domain;
    if (a.factorId != b.factorId)
        return a.factorId < b.factorId;
    if (a.sourceSystem != b.sourceSystem)
        return a.sourceSystem < b.sourceSystem;
    if (a.subjectKey != b.subjectKey)
        return a.subjectKey < b.subjectKey;
    return identityKey(a) < identityKey(b);
}

// Keeps one finding per merge key, at the position where the key first appeared. The higher
// priority score wins and a tie keeps the earlier finding.
QList<LimitingFactorFinding> mergeFindings(const LimitingFactorResult &result)
{
    QList<LimitingFactorFinding> merged;
    // Holds indexes rather than pointers, because appending to the list may move its elements.
    QHash<QString, qsizetype> positions;
    const QString secondaryKey = QStringLiteral("secondary_sources");
    for (const LimitingFactorFinding &f : result.findings) {
        if (f.status == QLatin1String("suppressed"))
            continue;
        const QString key = mergeKey(f);
        const auto it = positions.constFind(key);
        if (it == positions.constEnd()) {
            positions.insert(key, merged.size());
            merged.append(f);
            continue;
        }
        LimitingFactorFinding &kept = merged[it.value()];
        QStringList sources = kept.metadata.value(secondaryKey).toStringList();
        sources.append(f.sourceSystem);
        kept.metadata.insert(secondaryKey, sortedUniqueStrings(sources));
        if (priorityScore(f) > priorityScore(kept)) {
            // The assignment replaces the whole finding, so the metadata is put back to keep the
            // source list gathered so far.
            QMap<QString, QVariant> metadata = kept.metadata;
            kept = f;
            kept.metadata = metadata;
        }
    }
    return merged;
}

// Tiering may follow the sort because setTier() writes only evidence and eligibility, which
// rankBefore() does not read.
void finalizeTiers(LimitingFactorResult &result)
{
    result.findings = mergeFindings(result);
    std::stable_sort(result.findings.begin(), result.findings.end(), rankBefore);
    // Reset first, so that a second call on the same result does not add to the old counts.
    result.blockerCount = 0;
    result.criticalCount = 0;
    result.highCount = 0;
    result.dataQualityCount = 0;
    for (LimitingFactorFinding &f : result.findings) {
        // Evidence that a producer supplied itself is recognised by its required properties and
        // left alone.
        if (f.evidence.requiredProperties.isEmpty())
            setTier(f);
        result.blockerCount += isKind(f, LimitingFactorKind::Blocker) ? 1 : 0;
        result.criticalCount += isSeverity(f, LimitingFactorSeverity::Critical) ? 1 : 0;
        result.highCount += isSeverity(f, LimitingFactorSeverity::High) ? 1 : 0;
        result.dataQualityCount += isKind(f, LimitingFactorKind::DataQuality) ? 1 : 0;
    }
    // Taken from the sorted list, so it names the most limiting finding.
    result.dominantIdentity = result.findings.isEmpty() ? QString() : identityKey(result.findings.constFirst());
}

// Inputs that are not set are skipped and add no findings. The order of the producers matters only
// where duplicates score the same, since mergeFindings() then keeps the earlier one.
LimitingFactorResult aggregate(const LimitingFactorInputs &inputs)
{
    LimitingFactorResult result;
    QList<LimitingFactorFinding> findings;
    if (inputs.amino)
        findings += aminoFindings(*inputs.amino);
    if (inputs.guidedBalance)
        findings += guidedBalanceFindings(*inputs.guidedBalance);
    if (inputs.shelfLifeSupport)
        findings += shelfLifeFindings(*inputs.shelfLifeSupport);
    if (inputs.hydration)
        findings += hydrationFindings(*inputs.hydration);
    for (const PropertyContributionResult &contribution : inputs.contributions)
        findings += contributionFindings(contribution);
    if (!inputs.synergyEntries.isEmpty())
        findings += synergyFindings(inputs.synergyEntries);
    if (inputs.buoyancy)
        findings += buoyancyFindings(*inputs.buoyancy);

    result.findings = findings;
    finalizeTiers(result);
    // Set whether or not the validation below succeeds; problems show up only in the diagnostics.
    result.status = 5;
    // Counts what is left after merging, not what the producers delivered.
    result.diagnosticValues.insert(QStringLiteral("finding_count"),
                                   QVariant::fromValue<qint64>(result.findings.size()));
    const LimitingFactorValidation validation = validateResult(result);
    // Errors go in ahead of the warnings, which are added even when the result is valid.
    if (!validation.ok)
        result.diagnostics += validation.errors;
    result.diagnostics += validation.warnings;
    return result;
}

} // namespace LimitingFactorAnalysis
