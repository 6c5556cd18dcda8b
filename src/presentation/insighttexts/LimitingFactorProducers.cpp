/*
 * Turns the results of the amino, buoyancy, contribution, hydration, shelf-life, guided-balance,
 * reference-profile and synergy analyses into one common finding record. Each producer works from
 * its argument alone and shares no state with the others, so they can run in any order, and an
 * empty list means there was nothing to report. Guided balance and synergy fill the record by hand
 * because their texts and subjects come from the input; the others start from makeFinding and then
 * add parameters, confidence or magnitude. Ids and subject keys stay language-neutral, while
 * titles and details set from literals are source strings awaiting translation.
 */
#include "presentation/insighttexts/LimitingFactorAnalysis.h"

#include <algorithm>

namespace LimitingFactorAnalysis {

namespace {

// Enums are stored as plain ints and the C strings are read as Latin-1, so literals passed here
// must stay within that set. Title and detail are source texts: QT_TRANSLATE_NOOP at the call
// sites marks them for extraction and yields the literal unchanged. Several neighbouring
// parameters share a type, so swapped arguments compile silently. Confidence, magnitude and
// parameters keep their defaults until the caller sets them.
LimitingFactorFinding makeFinding(const char *factorId, LimitingFactorKind kind, FindingDomain domain,
                                  LimitingFactorSeverity severity, int impact, const char *source,
                                  const QString &subjectKey, int weight, const char *title, const char *detail)
{
    LimitingFactorFinding f;
    f.factorId = QLatin1String(factorId);
    f.kind = static_cast<int>(kind);
    f.domain = static_cast<int>(domain);
    f.severity = static_cast<int>(severity);
    f.impact = impact;
    f.sourceSystem = QLatin1String(source);
    f.subjectKey = subjectKey;
    f.weight = weight;
    f.titleKey = QLatin1String(title);
    f.detailKey = QLatin1String(detail);
    // The default for findings built here; aminoFindings lowers it to "tentative" when its
    // evidence is limited.
    f.status = QStringLiteral("reliable");
    return f;
}

// The amino model flags limited evidence below these levels.
bool aminoEvidenceLimited(const AminoLimitingResult &amino)
{
    // Either shortfall is enough: coverage 0.7 with confidence 0.40 counts as limited, while
    // exactly 0.4 and 0.45 pass. RecipeScoreExplanation::explain uses the same two limits for its
    // data note, so change them together.
    return amino.coverage < 0.4 || amino.avgConfidence < 0.45;
}

// Graded from the ratio with the amino model's own bands, never from its
// translated label: the label changes with the language.
int aminoSeverity(double ratio, bool lowCoverage)
{
    int severity = static_cast<int>(LimitingFactorSeverity::Low);
    // The bounds are exclusive: 0.74 is High, 0.75 is Medium, and 0.9 is already Low.
    if (ratio < 0.75)
        severity = static_cast<int>(LimitingFactorSeverity::High);
    else if (ratio < 0.9)
        severity = static_cast<int>(LimitingFactorSeverity::Medium);
    // Thin evidence caps the grade, so a ratio of 0.6 drops from High to Medium, while Low stays
    // Low. Taking the minimum needs the enumerators to rise with severity.
    if (lowCoverage)
        severity = std::min(severity, static_cast<int>(LimitingFactorSeverity::Medium));
    return severity;
}

// Empty both when the prefix is absent and when nothing follows it, so one isEmpty() test at the
// caller covers both. "concentration_c3" gives "C3".
QString afterPrefixUpper(const QString &key, const QString &prefix)
{
    return key.startsWith(prefix) ? key.mid(prefix.size()).toUpper() : QString();
}

} // namespace

// Makes a text usable as one part of a factor id or as a subject key. "Met + Cys" becomes
// "met___cys": a run of underscores is kept, one per replaced character. Different texts can end
// up with the same result, so the original has to be kept elsewhere when it matters, as
// aminoFindings does in its parameters.
QString sanitizeIdPart(const QString &text)
{
    QString out = text.toLower();
    for (QChar &c : out) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!allowed)
            c = QLatin1Char('_');
    }
    // One pass is not enough for longer runs: "a...b" first becomes "a..b" and needs a second pass
    // to reach "a.b".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    // A hyphen is legal at either end, so "-a" is not trimmed here and gets its leading letter
    // further down.
    auto trimmable = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('_'); };
    while (!out.isEmpty() && trimmable(out.front()))
        out.remove(0, 1);
    while (!out.isEmpty() && trimmable(out.back()))
        out.chop(1);
    // A text made only of replaced characters, such as "!!!", is trimmed away completely; the
    // fixed word keeps the id part from being empty.
    if (out.isEmpty())
        return QStringLiteral("unknown");
    // The result must begin with a letter: "100%" turns into "100_", is trimmed to "100" and
    // leaves as "x100". The front() call needs the empty case handled first.
    if (out.front() < QLatin1Char('a') || out.front() > QLatin1Char('z'))
        out.prepend(QLatin1Char('x'));
    return out;
}

// Emits an optional data-quality finding followed by one finding per limiting group, in the order
// the model lists them. An invalid result yields nothing at all, not even the coverage warning.
QList<LimitingFactorFinding> aminoFindings(const AminoLimitingResult &amino)
{
    QList<LimitingFactorFinding> out;
    if (!amino.valid)
        return out;
    // Decided once, because it drives the extra finding, the severity cap and the status of each
    // group.
    const bool lowCoverage = aminoEvidenceLimited(amino);
    if (lowCoverage) {
        LimitingFactorFinding f = makeFinding(
            "amino.data_quality.low_coverage", LimitingFactorKind::DataQuality, FindingDomain::Comparison,
            LimitingFactorSeverity::High, 1, "amino", QStringLiteral("amino_coverage"), 90,
            QT_TRANSLATE_NOOP("LimitingFactor", "Amino profile coverage is limited"),
            QT_TRANSLATE_NOOP("LimitingFactor",
                              "Limiting-amino conclusions are less reliable because coverage is incomplete."));
        // The raw coverage goes into the parameters and the confidence, although low confidence
        // alone can also trigger this finding; a reader may therefore see a high coverage value
        // here.
        f.parameters.insert(QStringLiteral("coverage01"), amino.coverage);
        f.confidence.basis = 1;
        f.confidence.value01 = amino.coverage;
        f.confidence.hasValue = true;
        // The covered share itself, not the gap.
        f.setMagnitude(amino.coverage);
        out.append(f);
    }
    // The label is turned into a key for the confidence record, so "Very High" becomes "very_high"
    // and an empty label becomes "unknown". The untouched label still travels in the parameters.
    const QString confidenceLabel =
        sanitizeIdPart(amino.confidenceLabel.trimmed().toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
    // Starts below the coverage finding's 90 and drops by one per group (80, 79, 78), so the
    // weights repeat the model's order.
    int weight = 80;
    for (const LimitingAminoGroup &group : amino.limitingGroups) {
        LimitingFactorFinding f = makeFinding(
            "amino.amino.limiting", LimitingFactorKind::Limitation, FindingDomain::Amino, LimitingFactorSeverity::Low,
            2, "amino", sanitizeIdPart(group.name), weight--,
            QT_TRANSLATE_NOOP("LimitingFactor", "Limiting amino acid"),
            QT_TRANSLATE_NOOP("LimitingFactor", "A limiting amino acid was identified for this recipe."));
        // Replaces the Low passed to makeFinding, since the grade depends on this group's own
        // ratio.
        f.severity = aminoSeverity(group.ratio, lowCoverage);
        f.parameters.insert(QStringLiteral("amino_group_key"), group.name);
        f.parameters.insert(QStringLiteral("ratio"), group.ratio);
        f.parameters.insert(QStringLiteral("confidence_label"), amino.confidenceLabel);
        f.confidence.basis = 5;
        f.confidence.value01 = amino.avgConfidence;
        f.confidence.hasValue = true;
        f.confidence.label = confidenceLabel;
        // The size is the shortfall: a ratio of 0.7 gives about 0.3. A ratio above 1 would go
        // negative, hence the clamp to 0.
        f.setMagnitude(std::clamp(1.0 - group.ratio, 0.0, 1.0));
        if (lowCoverage)
            f.status = QStringLiteral("tentative");
        out.append(f);
    }
    return out;
}

// Yields at most one finding. Missing lift outranks missing hookbait materials, so the milder
// finding appears only when the lift itself is acceptable. Recipes that are not expected to lift
// are ignored.
QList<LimitingFactorFinding> buoyancyFindings(const BuoyancyLiftInput &input)
{
    QList<LimitingFactorFinding> out;
    if (!input.evaluated || !input.liftExpected)
        return out;
    // Accepts the score as a fraction or as a percentage: 20 is divided to 0.2, while 0.2 is used
    // as it is. Values slightly over 1, such as 1.2, are taken as fractions and clamped to 1.
    double lift = input.liftScore;
    if (lift > 1.5)
        lift /= 100.0;
    lift = std::clamp(lift, 0.0, 1.0);
    // The explicit flag blocks even with a good score. A score of 20 also lands here, as 0.2 is
    // under 0.25, and gets a magnitude of 0.8.
    if (input.noCredibleLift || lift < 0.25) {
        LimitingFactorFinding f = makeFinding(
            "buoyancy.buoyancy.no_lift_support", LimitingFactorKind::Blocker, FindingDomain::Buoyancy,
            LimitingFactorSeverity::Critical, 3, "buoyancy", QStringLiteral("no_credible_lift"), 100,
            QT_TRANSLATE_NOOP("LimitingFactor", "Popup lift support is insufficient"),
            QT_TRANSLATE_NOOP("LimitingFactor", "This popup recipe lacks credible lift support for the selected goal."));
        f.setMagnitude(1.0 - lift);
        if (!input.classification.isEmpty())
            f.parameters.insert(QStringLiteral("classification"), input.classification);
        out.append(f);
    } else if (input.hookbaitTechMissing) {
        out.append(makeFinding(
            "buoyancy.buoyancy.hookbait_tech_missing", LimitingFactorKind::Limitation, FindingDomain::Buoyancy,
            LimitingFactorSeverity::Medium, 2, "buoyancy", QStringLiteral("hookbait_tech_missing"), 50,
            QT_TRANSLATE_NOOP("LimitingFactor", "Hookbait technology support is limited"),
            QT_TRANSLATE_NOOP("LimitingFactor", "Hookbait tech materials that support lift or structure appear missing.")));
    }
    return out;
}

// Every finding from here leaves through the finish lambda, which adds the property id and the
// fingerprint of the whole contribution result; one appended directly to the list would lack both.
QList<LimitingFactorFinding> contributionFindings(const PropertyContributionResult &contribution)
{
    QList<LimitingFactorFinding> out;
    // Computed once because all findings of this call describe the same result.
    const QString fingerprint = PropertyContribution::canonicalText(contribution);
    auto finish = [&](LimitingFactorFinding f) {
        f.parameters.insert(QStringLiteral("property_id"), contribution.propertyId);
        f.fingerprint = fingerprint;
        out.append(f);
    };
    // Without a decomposition the coverage and residuals are not examined, so this informational
    // finding stands alone.
    if (contribution.decompositionClass == DecompositionClass::NotAvailable) {
        finish(makeFinding(
            "contribution.data_quality.unsupported_property", LimitingFactorKind::DataQuality, FindingDomain::Comparison,
            LimitingFactorSeverity::Info, 0, "property_contribution", contribution.propertyId, 0,
            QT_TRANSLATE_NOOP("LimitingFactor", "Contribution not available"),
            QT_TRANSLATE_NOOP("LimitingFactor", "This property does not currently support ingredient contribution shares.")));
        return out;
    }
    // The small tolerance stops floating-point sums just under 1 from being reported: 0.9999995
    // counts as complete, 0.99 does not. Below 0.5 the grade rises from Medium to High.
    if (contribution.coverage01 + 0.000001 < 1.0) {
        LimitingFactorFinding f = makeFinding(
            "contribution.data_quality.incomplete_coverage", LimitingFactorKind::DataQuality, FindingDomain::Comparison,
            contribution.coverage01 < 0.5 ? LimitingFactorSeverity::High : LimitingFactorSeverity::Medium, 1,
            "property_contribution", contribution.propertyId + QStringLiteral(".coverage"), 55,
            QT_TRANSLATE_NOOP("LimitingFactor", "Incomplete contribution coverage"),
            QT_TRANSLATE_NOOP("LimitingFactor", "Not all of this property total is represented by ingredient terms."));
        f.parameters.insert(QStringLiteral("coverage01"), contribution.coverage01);
        f.setMagnitude(contribution.coverage01);
        finish(f);
    }
    for (const ContributionResidual &residual : contribution.residuals) {
        // The recipe constant is an expected part of some totals and is passed over, not reported.
        if (residual.id == QLatin1String("contribution.residual.recipe_constant"))
            continue;
        finish(makeFinding(
            "contribution.data_quality.large_residual", LimitingFactorKind::DataQuality, FindingDomain::Comparison,
            LimitingFactorSeverity::Low, 0, "property_contribution", residual.id, 40,
            QT_TRANSLATE_NOOP("LimitingFactor", "Contribution residual present"),
            QT_TRANSLATE_NOOP("LimitingFactor", "Part of the property total is outside per-ingredient terms.")));
        // One finding is enough whatever the number of residuals; it names the first that is not
        // the recipe constant.
        break;
    }
    return out;
}

// An unavailable estimate is itself reported and wins over hasEstimate; having neither flag set is
// silent. Only the two out-of-range bands produce a workability finding.
QList<LimitingFactorFinding> hydrationFindings(const HydrationWorkabilityInput &input)
{
    QList<LimitingFactorFinding> out;
    if (input.estimateUnavailable) {
        out.append(makeFinding(
            "hydration.data_quality.estimate_unavailable", LimitingFactorKind::DataQuality, FindingDomain::Comparison,
            LimitingFactorSeverity::Medium, 1, "hydration", QStringLiteral("estimate_unavailable"), 70,
            QT_TRANSLATE_NOOP("LimitingFactor", "Hydration estimate unavailable"),
            QT_TRANSLATE_NOOP("LimitingFactor", "Rolling hydration could not be estimated from available data.")));
        return out;
    }
    if (!input.hasEstimate)
        return out;
    // Both bands share this detail text and differ in id and title.
    const char *detail =
        QT_TRANSLATE_NOOP("LimitingFactor", "Rolling workability is outside the preferred band for this recipe.");
    LimitingFactorFinding f;
    // The band string is matched exactly and also becomes the subject key, so the finding with id
    // "too_wet" carries the subject "wet_sticky". Any other band returns without a finding.
    if (input.band == QLatin1String("too_dry")) {
        f = makeFinding("hydration.hydration.too_dry", LimitingFactorKind::Limitation, FindingDomain::Hydration,
                        LimitingFactorSeverity::Medium, 2, "hydration", input.band, 60,
                        QT_TRANSLATE_NOOP("LimitingFactor", "Dough may be too dry"), detail);
    } else if (input.band == QLatin1String("wet_sticky")) {
        f = makeFinding("hydration.hydration.too_wet", LimitingFactorKind::Limitation, FindingDomain::Hydration,
                        LimitingFactorSeverity::Medium, 2, "hydration", input.band, 60,
                        QT_TRANSLATE_NOOP("LimitingFactor", "Dough may be too wet"), detail);
    } else {
        return out;
    }
    f.parameters.insert(QStringLiteral("tier"), input.band);
    f.parameters.insert(QStringLiteral("rolling_hydration_percent"), input.rollingHydrationPercent);
    out.append(f);
    return out;
}

// Support from any one of the three flags suppresses the finding, and so does an input that was
// never evaluated.
QList<LimitingFactorFinding> shelfLifeFindings(const ShelfLifeSupportFlags &flags)
{
    QList<LimitingFactorFinding> out;
    if (!flags.evaluated || flags.anySupport || flags.preservationInEstimate || flags.preservationInShelfState)
        return out;
    LimitingFactorFinding f = makeFinding(
        "shelf_life.preservation.missing_support", LimitingFactorKind::Limitation, FindingDomain::Preservation,
        LimitingFactorSeverity::High, 3, "shelf_life", QStringLiteral("preservation_support_missing"), 80,
        QT_TRANSLATE_NOOP("LimitingFactor", "Preservation support is missing"),
        QT_TRANSLATE_NOOP("LimitingFactor", "No strong humectant or preservative system was detected."));
    f.confidence.basis = 2;
    out.append(f);
    return out;
}

// Derives a domain from fragments of a balance key. The search is case-sensitive and the first
// matching row wins, whatever its position in the key.
int balanceKeyDomain(const QString &key)
{
    struct Rule
    {
        const char *text;
        FindingDomain domain;
    };
    // Specific fragments must stay ahead of general ones: "cold_oil" and "oil_without" map to
    // Solubility only because they precede "oil", which would otherwise claim them.
    static constexpr Rule rules[] = {
        {"protein", FindingDomain::Protein},         {"nutrition", FindingDomain::Protein},
        {"binder", FindingDomain::Binding},          {"structure", FindingDomain::Structure},
        {"hookbait", FindingDomain::Structure},      {"solub", FindingDomain::Solubility},
        {"oil_without", FindingDomain::Solubility},  {"cold_oil", FindingDomain::Solubility},
        {"attraction", FindingDomain::Attraction},   {"shelf", FindingDomain::ShelfLife},
        {"preservation", FindingDomain::ShelfLife},  {"oil", FindingDomain::Oil},
        {"hydro", FindingDomain::Taxonomy},          {"concentration", FindingDomain::Taxonomy},
    };
    for (const Rule &rule : rules) {
        if (key.contains(QLatin1String(rule.text)))
            return static_cast<int>(rule.domain);
    }
    return static_cast<int>(FindingDomain::General);
}

// Converts guided-balance entries in their given order, leaving out the strengths, since those are
// not limitations.
QList<LimitingFactorFinding> guidedBalanceFindings(const GuidedBalanceResult &balance)
{
    QList<LimitingFactorFinding> out;
    // Counts skipped entries too, but falls only when a finding is emitted: five entries with one
    // skipped get 5, 4, 3 and 2. The order is kept and no weight drops below 1.
    int weight = static_cast<int>(balance.findings.size());
    const QString concentrationPrefix = QStringLiteral("concentration_");
    for (const GuidedBalanceFinding &entry : balance.findings) {
        const QString &key = entry.id;
        if (key.startsWith(QLatin1String("strength_")))
            continue;
        // An empty selection is dropped when it is merely informative; from severity 2 on it is
        // reported.
        if (key == QLatin1String("selection_empty") && entry.severity <= 1)
            continue;
        LimitingFactorFinding f;
        // Must be set before the id, which embeds the domain's keyword.
        f.domain = balanceKeyDomain(key);
        f.factorId = QStringLiteral("guided_balance.%1.%2").arg(findingDomainKeyword(f.domain), sanitizeIdPart(key));
        // Severities 1 to 4 pass through unchanged; other values become 0.
        f.severity = (entry.severity >= 1 && entry.severity <= 4) ? entry.severity : 0;
        // A key mentioning "cold" concerns the conditions of use, so this test comes before the
        // severity tests: such an entry is a context mismatch even at severity 3.
        if (key.contains(QLatin1String("cold"))) {
            f.kind = static_cast<int>(LimitingFactorKind::ContextMismatch);
            f.impact = 1;
        } else if (entry.severity >= 3) {
            f.kind = static_cast<int>(LimitingFactorKind::Risk);
            f.impact = 3;
        } else if (entry.severity == 1) {
            f.kind = static_cast<int>(LimitingFactorKind::ImprovementOpportunity);
            f.impact = 2;
        } else {
            f.kind = static_cast<int>(LimitingFactorKind::Limitation);
            f.impact = 1;
        }
        f.sourceSystem = QStringLiteral("guided_balance");
        f.subjectKey = key;
        f.titleKey = entry.title;
        f.detailKey = entry.detail;
        f.confidence.basis = 3;
        f.weight = weight--;
        f.status = QStringLiteral("reliable");
        // Keys such as "concentration_c3" also name a class, stored as "C3" in subject list 2. The
        // synergy producer fills lists 0, 1 and 3, so the index carries the meaning.
        const QString concentrationClass = afterPrefixUpper(key, concentrationPrefix);
        if (!concentrationClass.isEmpty())
            f.subjectLists[2].append(concentrationClass);
        out.append(f);
    }
    return out;
}

// Reports up to three deviating properties, in the order received, with weights 60, 59 and 58.
// Without a profile id there is no profile to deviate from, so nothing is returned.
QList<LimitingFactorFinding> referenceProfileFindings(const ReferenceProfileOutcome &outcome)
{
    QList<LimitingFactorFinding> out;
    if (outcome.profileId.isEmpty())
        return out;
    int weight = 60;
    for (const QString &propertyId : outcome.deviationPropertyIds) {
        if (out.size() >= 3)
            break;
        // The two texts are marked under the "RecipeExplanation" context, and a translation lookup
        // has to use that same context to find them.
        LimitingFactorFinding f = makeFinding(
            "reference_profile.general.property_deviation", LimitingFactorKind::Limitation, FindingDomain::General,
            LimitingFactorSeverity::Medium, 2, "reference_profile", propertyId, weight--,
            QT_TRANSLATE_NOOP("RecipeExplanation", "Reference profile property deviation"),
            QT_TRANSLATE_NOOP("RecipeExplanation", "A profile target property is outside the desired band."));
        f.parameters.insert(QStringLiteral("property_id"), propertyId);
        f.parameters.insert(QStringLiteral("profile_id"), outcome.profileId);
        out.append(f);
    }
    return out;
}

// Passes on entries of type 1 and ignores the rest. The factor id is the same for all of them, so
// the record id in the subject key tells two conflicts apart.
QList<LimitingFactorFinding> synergyFindings(const QList<IngredientSynergyEntry> &entries)
{
    QList<LimitingFactorFinding> out;
    for (const IngredientSynergyEntry &entry : entries) {
        if (entry.type != 1)
            continue;
        LimitingFactorFinding f;
        f.factorId = QStringLiteral("synergy.synergy.advisory_conflict");
        f.kind = static_cast<int>(LimitingFactorKind::Risk);
        f.domain = static_cast<int>(FindingDomain::Synergy);
        f.severity = static_cast<int>(LimitingFactorSeverity::Medium);
        f.impact = 1;
        f.sourceSystem = QStringLiteral("ingredient_synergy");
        f.subjectKey = entry.recordId;
        // One explanation key serves as both title and detail.
        f.titleKey = entry.explanationKey;
        f.detailKey = entry.explanationKey;
        f.subjectLists[0] = entry.ingredientIds;
        f.subjectLists[1] = entry.categoryIds;
        f.subjectLists[3] = entry.tags;
        f.confidence = entry.confidence;
        f.parameters.insert(QStringLiteral("record_id"), entry.recordId);
        f.weight = entry.weight;
        f.status = QStringLiteral("reliable");
        out.append(f);
    }
    return out;
}

} // namespace LimitingFactorAnalysis
