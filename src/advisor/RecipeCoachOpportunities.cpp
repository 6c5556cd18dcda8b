/*
 * Turns one recipe analysis into a list of improvement opportunities, each with evidence, actions
 * and, where it can be derived, a gain range. buildOpportunities passes a local accumulator
 * through seven stages; each one reads a different part of the insight or the optimizer preview.
 * Most stages file their results through insertOrMerge, so findings that share a mergeKey become
 * one opportunity, and the earliest one keeps its title and priority. structureConflictStage
 * differs: it only annotates an entry filed before it runs. Once the stages are done, finish
 * settles wording, confidence and actions for each entry, and the gain totals are summed.
 */
#include "RecipeCoachOpportunities.h"

#include "advisor/RecipeCoachRanking.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "optimizer/OptimizationResult.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

namespace RecipeCoach {

namespace {

// Gives the free functions below a tr() in the "RecipeCoach" context. The QT_TRANSLATE_NOOP
// entries in the tables use the same context string; if the two differed, the runtime lookup would
// not find the translations.
struct CoachText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCoach)
};

using Class = RecipeCoachEvidenceClass;
using Conf = RecipeCoachConfidence;
using Kind = RecipeCoachActionKind;
using Domain = RecipeCoachDomain;

// One row of the table read by breakdownStage: several score contributions that together yield at
// most one opportunity.
struct BreakdownFamily
{
    QString id;
    // Compared with row.contributionId by exact, case-sensitive match, so a contribution whose id
    // is not listed in a family is ignored by that family.
    QStringList contributionIds;
    Domain domain;
    // Source texts; translated when an opportunity is built so a language switch takes effect.
    const char *title;
    const char *summary;
    // Used twice by breakdownStage: as the opportunity's reason and as the note of its evidence
    // source, from which finish may later pick the final whyNow.
    const char *whyNow;
    qint32 basePriority;
};

// One row of the table read by systemsStage. The title also serves as the summary there, and the
// text serves as both the reason and the evidence note.
struct SystemFamily
{
    QString id;
    QStringList systemIds;
    // Lowest state, by the enum's numeric value, that counts as a problem. It is a minimum, so
    // later enumerators match too, apart from NotApplicable and NotEvaluable, which systemsStage
    // filters out.
    FunctionalSystemState threshold;
    Domain domain;
    const char *title;
    const char *text;
    qint32 basePriority;
};

const QList<BreakdownFamily> &breakdownFamilies()
{
    // Built once on the first call and shared afterwards. The order of the rows matters:
    // breakdownStage files them in this order, and for equal merge keys the first one filed keeps
    // its title and base priority.
    static const QList<BreakdownFamily> families{
        {QStringLiteral("coach.bd.structure"),
         {QStringLiteral("structure_weighted"), QStringLiteral("hardness_adjustment"), QStringLiteral("binding_weighted")},
         Domain::StructureHardness, QT_TRANSLATE_NOOP("RecipeCoach", "Improve structure"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Performance Breakdown shows negative structure contribution."),
         QT_TRANSLATE_NOOP("RecipeCoach", "A negative exact score-stage contribution reduces Recipe Performance."), 80},
        {QStringLiteral("coach.bd.leakage"), {QStringLiteral("leakage_adjusted"), QStringLiteral("solubility_weighted")},
         Domain::LeakageSolubility, QT_TRANSLATE_NOOP("RecipeCoach", "Improve leakage and solubility"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Performance Breakdown shows reduced leakage contribution."),
         QT_TRANSLATE_NOOP("RecipeCoach", "Leakage is limiting recipe performance."), 75},
        {QStringLiteral("coach.bd.attraction"),
         {QStringLiteral("attraction_weighted"), QStringLiteral("digestion_weighted"),
          QStringLiteral("digestibility_weighted")},
         Domain::Attraction, QT_TRANSLATE_NOOP("RecipeCoach", "Improve attraction profile"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Performance Breakdown shows reduced attraction contribution."),
         QT_TRANSLATE_NOOP("RecipeCoach", "Attraction score is limiting recipe performance."), 70},
        {QStringLiteral("coach.bd.amino"), {QStringLiteral("amino_score"), QStringLiteral("nutrition_weighted")},
         Domain::AminoNutrition, QT_TRANSLATE_NOOP("RecipeCoach", "Address amino / nutrition gap"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Performance Breakdown shows nutrition below optimum."),
         QT_TRANSLATE_NOOP("RecipeCoach", "Nutritional performance is below potential."), 65},
        {QStringLiteral("coach.bd.preservation"), {QStringLiteral("preservation_weighted")},
         Domain::PreservationShelfLife, QT_TRANSLATE_NOOP("RecipeCoach", "Consider preservation"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Preservation contribution is below potential."),
         QT_TRANSLATE_NOOP("RecipeCoach", "Preservation system has headroom for improvement."), 50},
    };
    return families;
}

const QList<SystemFamily> &systemFamilies()
{
    using S = FunctionalSystemState;
    // Preservation is the one row with the Developing threshold; the other four use Limited.
    static const QList<SystemFamily> families{
        {QStringLiteral("coach.fs.structure"), {QStringLiteral("Structure"), QStringLiteral("Binding")}, S::Limited,
         Domain::StructureHardness, QT_TRANSLATE_NOOP("RecipeCoach", "Strengthen structural system"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Functional systems indicate structure or binding is limited."), 75},
        {QStringLiteral("coach.fs.leakage"), {QStringLiteral("LeakageRelease"), QStringLiteral("Solubility")},
         S::Limited, Domain::LeakageSolubility, QT_TRANSLATE_NOOP("RecipeCoach", "Improve leakage system"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Functional systems indicate leakage or solubility is limited."), 70},
        {QStringLiteral("coach.fs.attraction"), {QStringLiteral("Attraction")}, S::Limited, Domain::Attraction,
         QT_TRANSLATE_NOOP("RecipeCoach", "Strengthen attraction system"), QT_TRANSLATE_NOOP("RecipeCoach", "Attraction functional system is limited."), 68},
        {QStringLiteral("coach.fs.nutrition"), {QStringLiteral("Nutrition"), QStringLiteral("Digestibility")},
         S::Limited, Domain::AminoNutrition, QT_TRANSLATE_NOOP("RecipeCoach", "Improve nutritional system"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Nutrition or digestibility functional system is limited."), 62},
        {QStringLiteral("coach.fs.preservation"), {QStringLiteral("Preservation")}, S::Developing,
         Domain::PreservationShelfLife, QT_TRANSLATE_NOOP("RecipeCoach", "Consider preservation profile"),
         QT_TRANSLATE_NOOP("RecipeCoach", "Preservation system is underdeveloped."), 45},
    };
    return families;
}

// Leaves value, supports and contradicts at the defaults of the struct. Callers that need a
// measured value, or a source that argues against the opportunity, set those fields before calling
// addSource.
RecipeCoachEvidenceSource makeSource(RecipeCoachSource name, Class evidenceClass, Conf confidence,
                                     const QString &note)
{
    RecipeCoachEvidenceSource s;
    s.name = sourceId(name);
    s.evidenceClass = evidenceClass;
    s.confidence = confidence;
    s.note = note;
    return s;
}

// Fixed notation with four decimals keeps the fingerprint text stable: 71.23456 and 71.23461 both
// give "71.2346", so differences that vanish in rounding do not change the hash.
QString fixed4(double value)
{
    return QString::number(value, 'f', 4);
}

// Orders by source name, then by evidence class with the higher enum value first. The sort is
// stable, so sources equal in both keep the order in which they arrived.
void sortSources(QList<RecipeCoachEvidenceSource> &sources)
{
    std::stable_sort(sources.begin(), sources.end(),
                     [](const RecipeCoachEvidenceSource &a, const RecipeCoachEvidenceSource &b) {
                         if (a.name != b.name)
                             return a.name < b.name;
                         return static_cast<int>(a.evidenceClass) > static_cast<int>(b.evidenceClass);
                     });
}

// An item counts as preservation advice through its category or through its rule key, so a rule
// filed under another category is still caught when its key contains one of the two fragments.
bool isPreservationAdvice(const RecipeImprovementItem &item)
{
    return item.category == static_cast<int>(Domain::PreservationShelfLife)
           || item.ruleKey.contains(QLatin1String("shelf_support"))
           || item.ruleKey.contains(QLatin1String("preservation"));
}

// Files one opportunity per advisor item that has a rule key. It runs first in buildOpportunities,
// so when a later stage hits the same mergeKey, the advisor's title and priority are the ones that
// stay.
void adviceStage(RecipeCoachAccumulator &acc, const RecipeCompositionInsight &insight)
{
    const bool stabilized = insight.hasPreservationSupport;
    for (const RecipeImprovementItem &item : insight.improvementAdvice.items) {
        if (item.ruleKey.isEmpty())
            continue;
        // A recipe that already has preservation support gets no advice to add it. breakdownStage
        // and systemsStage apply the same rule to their preservation families.
        if (stabilized && isPreservationAdvice(item))
            continue;
        // The advisor's record has no separate "finding": the issue text, else the
        // rule's detail, says what the rule found.
        const QString finding = !item.issueText.isEmpty() ? item.issueText : item.detail;
        // Relies on the advisor's integer category using the same numbering as Domain;
        // isPreservationAdvice makes the same assumption. Renumbering either side would move
        // advice into the wrong domain.
        const Domain domain = static_cast<Domain>(item.category);
        RecipeCoachOpportunity o = makeOpportunity(item.ruleKey, domain,
                                                   item.title.isEmpty() ? item.ruleKey : item.title, item.reason,
                                                   finding.isEmpty() ? item.reason : finding);
        // Earlier rules rank higher: ruleOrder 20 gives 980 and ruleOrder 30 gives 970. For rule
        // orders below 920 the result stays above 80, the highest base priority used by the other
        // stages.
        o.basePriority = 1000 - item.ruleOrder;
        // Both limits are inclusive: 0.65 is High, 0.45 is Medium and 0.44 is Low. NaN fails both
        // comparisons and ends up Low.
        const Conf confidence = item.confidence >= 0.65 ? Conf::High : item.confidence >= 0.45 ? Conf::Medium : Conf::Low;
        addSource(&o, makeSource(RecipeCoachSource::ImprovementAdvisor, Class::ValidatedAdvisorEvidence, confidence,
                                 item.reason));
        addAction(&o, makeAction(Kind::OpenRecipeImprovementAdvice));
        if (!item.candidateId.isEmpty()) {
            RecipeCoachAction a = makeAction(Kind::OpenControlledIngredientAnalysis);
            a.ingredientId = item.candidateId;
            a.ingredientName = item.candidateName;
            a.ruleId = item.ruleKey;
            switch (item.ingredientAction) {
            case 0:
            case 3:
                a.mode = QStringLiteral("Add");
                // An addition needs a positive step, so a delta of zero, a negative delta or NaN
                // is passed on as -1.0 instead of as an amount.
                a.amount = item.amountDelta > 0.0 ? item.amountDelta : -1.0;
                break;
            case 1:
            case 4:
                a.mode = QStringLiteral("Quantity");
                // Unlike the Add case, zero is kept here, because a suggested quantity of 0 is a
                // real target. Only negative values and NaN become -1.0.
                a.amount = item.suggestedAmount >= 0.0 ? item.suggestedAmount : -1.0;
                break;
            case 2:
                a.mode = QStringLiteral("Replace");
                break;
            default:
                // An unknown action code still leaves the user something to open. The ingredient
                // fields stay set, so addAction does not treat this as a duplicate of a plain
                // ReviewRecipe action, which has no ingredient id.
                a.kind = Kind::ReviewRecipe;
                break;
            }
            addAction(&o, a);
        } else if (domain == Domain::PreservationShelfLife || domain == Domain::ProductionReadiness) {
            addAction(&o, makeAction(Kind::ReviewRecipe));
        }
        // Using the rule key as merge key gives each of these rules its own entry; only items with
        // the same rule key are merged.
        if (item.ruleKey.startsWith(QLatin1String("improve.egg_")))
            o.mergeKey = item.ruleKey;
        insertOrMerge(&acc, o);
    }
}

// Checks each family against the performance breakdown and files an opportunity when at least one
// of its rows is negative. An invalid breakdown contributes nothing at all.
void breakdownStage(RecipeCoachAccumulator &acc, const RecipeCompositionInsight &insight)
{
    const RecipePerformanceBreakdown &breakdown = insight.performanceBreakdown;
    if (!breakdown.valid)
        return;
    for (const BreakdownFamily &family : breakdownFamilies()) {
        if (family.domain == Domain::PreservationShelfLife && insight.hasPreservationSupport)
            continue;
        bool negative = false;
        double sum = 0.0;
        for (const PerformanceContribution &row : breakdown.contributions) {
            if (!family.contributionIds.contains(row.contributionId))
                continue;
            sum += row.contribution;
            // The small tolerance keeps floating-point noise around zero from counting as a loss.
            // One negative row is enough even if the family total is positive: +5 and -2 set the
            // flag while sum is 3.
            if (row.contribution < -1e-6)
                negative = true;
        }
        if (!negative)
            continue;
        const QString whyNow = CoachText::tr(family.whyNow);
        RecipeCoachOpportunity o = makeOpportunity(family.id, family.domain, CoachText::tr(family.title),
                                                   CoachText::tr(family.summary), whyNow);
        o.basePriority = family.basePriority;
        RecipeCoachEvidenceSource s = makeSource(RecipeCoachSource::PerformanceBreakdown,
                                                 Class::ExactPipelineAttribution, Conf::High, whyNow);
        s.value = sum;
        addSource(&o, s);
        // A gain is claimed only when the family as a whole loses score. A sum of -10 gives a
        // range of 3 to 8, while +5 and -2 sum to 3 and give no range. The finite check keeps
        // negative infinity out of the totals.
        if (sum < -1e-6 && std::isfinite(sum))
            setGainRange(&o, 0.3 * std::abs(sum), 0.8 * std::abs(sum), RecipeCoachGainKind::NumericalRange,
                         QStringLiteral("performance_breakdown_delta"));
        addAction(&o, makeAction(Kind::OpenPerformanceBreakdown));
        insertOrMerge(&acc, o);
    }
}

// Files at most one opportunity per system family: a real one when a system is limited, otherwise
// an informational one when a system could not be evaluated.
void systemsStage(RecipeCoachAccumulator &acc, const RecipeCompositionInsight &insight)
{
    using S = FunctionalSystemState;
    for (const SystemFamily &family : systemFamilies()) {
        bool limited = false;
        bool notEvaluable = false;
        for (const FunctionalSystemResult &r : insight.functionalSystems.systems) {
            if (!family.systemIds.contains(r.systemId))
                continue;
            if (r.state == S::NotEvaluable) {
                notEvaluable = true;
                continue;
            }
            // Compares enum values as integers, so the result depends on the declared order of
            // FunctionalSystemState; reordering the enumerators would change which recipes get
            // advice. Confidence below 0.3 is ignored, and the negated form lets a NaN confidence
            // through.
            if (r.state != S::NotApplicable && static_cast<int>(r.state) >= static_cast<int>(family.threshold)
                && !(r.confidence01 < 0.3))
                limited = true;
        }
        // A limited system takes precedence: if Structure is limited and Binding is not evaluable,
        // only the real opportunity is filed.
        if (limited) {
            if (family.domain == Domain::PreservationShelfLife && insight.hasPreservationSupport)
                continue;
            const QString title = CoachText::tr(family.title);
            const QString text = CoachText::tr(family.text);
            RecipeCoachOpportunity o = makeOpportunity(family.id, family.domain, title, title, text);
            o.basePriority = family.basePriority;
            addSource(&o, makeSource(RecipeCoachSource::FunctionalSystems, Class::AnalyticalSystemEvidence, Conf::Medium,
                                     text));
            addAction(&o, makeAction(Kind::OpenFunctionalSystems));
            if (family.domain == Domain::PreservationShelfLife)
                addAction(&o, makeAction(Kind::ReviewRecipe));
            insertOrMerge(&acc, o);
        } else if (notEvaluable) {
            RecipeCoachOpportunity o = makeOpportunity(
                family.id + QStringLiteral(".insufficient"), family.domain, CoachText::tr(family.title),
                CoachText::tr("Functional system is not evaluable for this recipe."),
                CoachText::tr("Insufficient evidence to evaluate this functional system."));
            // The suffix gives these notices a merge key of their own for each domain, so "cannot
            // be evaluated" is not mixed into an opportunity filed under the plain domain id.
            o.mergeKey = domainId(family.domain) + QStringLiteral(".insufficient");
            o.basePriority = 10;
            o.informationalOnly = true;
            RecipeCoachEvidenceSource s = makeSource(RecipeCoachSource::FunctionalSystems, Class::InformationalEvidence,
                                                     Conf::Low, CoachText::tr("Functional system state is NotEvaluable."));
            // With supports off, finish does not take this note as the reason, so the text given
            // to makeOpportunity stays unless a supporting source is merged in.
            s.supports = false;
            addSource(&o, s);
            addAction(&o, makeAction(Kind::OpenFunctionalSystems));
            addAction(&o, makeAction(Kind::ReviewRecipe));
            insertOrMerge(&acc, o);
        }
    }
}

// Adds counter-evidence to the structure opportunity when other measurements say the structure is
// sound. It must run after the stages that file structure findings, because it looks up an
// existing entry and creates none.
void structureConflictStage(RecipeCoachAccumulator &acc, const RecipeCompositionInsight &insight)
{
    using S = FunctionalSystemState;
    // Stays NotEvaluable when no "Structure" system is listed, which counts as not sound. Only the
    // first matching system is read.
    S structureState = S::NotEvaluable;
    for (const FunctionalSystemResult &r : insight.functionalSystems.systems) {
        if (r.systemId == QLatin1String("Structure")) {
            structureState = r.state;
            break;
        }
    }
    const std::optional<HookbaitReleaseEvidence> &release = insight.hookbaitReleaseEvidence;
    // All conditions must hold: a breakdown risk of 0.04 with retention 0.6 passes, while a risk
    // of 0.06 fails whatever the retention. has_value is tested first because the optional may be
    // empty.
    const bool releaseSound = release.has_value() && release->evaluated && release->structuralBreakdownRisk01 <= 0.05
                              && release->structuralRetentionEvidence01 >= 0.5;
    const bool scoreSound = insight.structureScore >= 55.0;
    const bool sound = structureState == S::Strong || structureState == S::Adequate || scoreSound || releaseSound;
    const QString key = domainId(Domain::StructureHardness);
    auto it = acc.byKey.find(key);
    if (!sound || it == acc.byKey.end())
        return;
    // Without a supporting source there is no claim to contradict, so the entry is left as it is.
    const bool anySupporting = std::any_of(it->sources.cbegin(), it->sources.cend(),
                                           [](const RecipeCoachEvidenceSource &s) { return s.supports; });
    if (!anySupporting)
        return;
    QString note;
    // Several signals can hold at once, but one note is written: release evidence comes first,
    // then the structure score, then the functional system state.
    if (releaseSound)
        note = CoachText::tr("Hookbait Release Evidence shows very low structural breakdown risk and strong retention, "
                              "which conflicts with rapid-softening structure advice.");
    else if (scoreSound)
        note = CoachText::tr("Structure score already supports this wafter/popup; binding-metric advice should not be "
                              "read as rapid softening.");
    else
        note = CoachText::tr("Functional Systems reports structure Adequate or Strong while Performance Breakdown "
                              "indicates weakness.");
    RecipeCoachEvidenceSource s = makeSource(RecipeCoachSource::FunctionalSystems, Class::AnalyticalSystemEvidence,
                                             Conf::Medium, note);
    s.supports = false;
    s.contradicts = true;
    // Changes the entry inside the accumulator through the iterator, so finish sees the
    // contradiction when it runs detectConflicts.
    addSource(&*it, s);
}

void aminoStage(RecipeCoachAccumulator &acc, const RecipeCompositionInsight &insight)
{
    if (!insight.aminoLimiting.valid || insight.aminoLimiting.limitingGroups.isEmpty())
        return;
    RecipeCoachOpportunity o = makeOpportunity(QStringLiteral("coach.amino.limiting"), Domain::AminoNutrition,
                                               CoachText::tr("Address limiting amino acids"),
                                               CoachText::tr("Amino intelligence has identified limiting amino groups."),
                                               CoachText::tr("Amino profile has one or more limiting amino groups."));
    o.basePriority = 72;
    addSource(&o, makeSource(RecipeCoachSource::AminoIntelligence, Class::AnalyticalSystemEvidence, Conf::Medium,
                             CoachText::tr("Limiting amino groups detected with valid coverage.")));
    addAction(&o, makeAction(Kind::OpenAminoIntelligence));
    insertOrMerge(&acc, o);
}

// Only the first related system decides the domain. An empty list or an unlisted id falls back to
// StructureHardness; for example, {"Solubility", "Attraction"} gives LeakageSolubility.
Domain domainOfSystem(const QStringList &systemIds)
{
    const QString first = systemIds.isEmpty() ? QString() : systemIds.first();
    if (first == QLatin1String("LeakageRelease") || first == QLatin1String("Solubility"))
        return Domain::LeakageSolubility;
    if (first == QLatin1String("Attraction"))
        return Domain::Attraction;
    if (first == QLatin1String("Nutrition") || first == QLatin1String("Digestibility"))
        return Domain::AminoNutrition;
    if (first == QLatin1String("Preservation"))
        return Domain::PreservationShelfLife;
    return Domain::StructureHardness;
}

// Keeps recommendations above Info severity and files them with low-confidence informational
// evidence, so they add context without posing as measured findings.
void explainabilityStage(RecipeCoachAccumulator &acc, const RecipeCompositionInsight &insight)
{
    for (const RecipeExplainabilityStatement &st : insight.explainabilityReport.statements) {
        if (st.statementType != RecipeExplainabilityStatementType::Recommendation
            || st.severity == RecipeExplainabilitySeverity::Info)
            continue;
        // Without a statement id, the first 24 characters of the title stand in, so untitled
        // statements without an id all share the bare prefix as their id.
        const QString id = QStringLiteral("coach.explain.") + (st.statementId.isEmpty() ? st.title.left(24) : st.statementId);
        const QString title = st.title.isEmpty() ? id : st.title;
        const QString body = st.body.isEmpty() ? st.title : st.body;
        RecipeCoachOpportunity o = makeOpportunity(id, domainOfSystem(st.relatedSystemIds), title, body, st.title);
        o.basePriority = st.severity == RecipeExplainabilitySeverity::Warning ? 70 : 55;
        addSource(&o, makeSource(RecipeCoachSource::Explainability, Class::InformationalEvidence, Conf::Low, body));
        addAction(&o, makeAction(Kind::OpenRecipeImprovementAdvice));
        insertOrMerge(&acc, o);
    }
}

void previewStage(RecipeCoachAccumulator &acc, const OptimizationResult *preview)
{
    // The negated comparison also rejects a NaN score delta. A preview that improves the score by
    // 0.5 or less adds no opportunities.
    if (!preview || !preview->hasCandidate || !(preview->scoreDelta > 0.5))
        return;
    for (const OptimizationSuggestion &sg : preview->suggestions) {
        if (sg.ingredientName.isEmpty())
            continue;
        const QString summary = sg.goal.isEmpty() ? sg.action : sg.goal;
        const QString note = sg.note.isEmpty() ? sg.goal : sg.note;
        RecipeCoachOpportunity o = makeOpportunity(QStringLiteral("coach.opt.") + sg.ingredientName,
                                                   Domain::StructureHardness,
                                                   CoachText::tr("Optimizer suggestion: %1").arg(sg.ingredientName), summary,
                                                   note);
        o.basePriority = 40;
        RecipeCoachEvidenceSource s = makeSource(RecipeCoachSource::OptimizerPreview, Class::ValidatedAdvisorEvidence,
                                                 Conf::Medium, note);
        s.value = sg.scoreImpact;
        addSource(&o, s);
        // The optimizer's own impact is the upper bound and 30 percent of it the lower one, so an
        // impact of 2.0 gives 0.6 to 2.0. Smaller or non-finite impacts are still listed, but
        // without a gain.
        if (std::isfinite(sg.scoreImpact) && sg.scoreImpact > 0.5)
            setGainRange(&o, 0.3 * sg.scoreImpact, sg.scoreImpact, RecipeCoachGainKind::MeasuredDelta,
                         QStringLiteral("optimizer_preview_delta"));
        RecipeCoachAction open = makeAction(Kind::OpenOptimizerPreview);
        open.previewTarget = sg.ingredientName;
        addAction(&o, open);
        RecipeCoachAction impact = makeAction(Kind::OpenControlledIngredientAnalysis);
        // The ingredient name doubles as the id. It cannot be empty here because of the check at
        // the top of the loop, so finish will not drop this action for lacking an id.
        impact.ingredientId = sg.ingredientName;
        impact.ingredientName = sg.ingredientName;
        impact.previewTarget = sg.ingredientName;
        impact.mode = QStringLiteral("Add");
        impact.amount = sg.grams > 0.0 ? sg.grams : -1.0;
        addAction(&o, impact);
        insertOrMerge(&acc, o);
    }
}

QString confidenceWord(Conf c)
{
    switch (c) {
    case Conf::Low: return QStringLiteral("Low");
    case Conf::Medium: return QStringLiteral("Medium");
    case Conf::High: return QStringLiteral("High");
    default: return QStringLiteral("Unknown");
    }
}

// Completes one opportunity after all stages have merged into it. The order matters: conflicts are
// detected first because the reason text reads their result.
void finish(RecipeCoachOpportunity &o)
{
    detectConflicts(&o);

    // Starts below every valid class value, so -1 after the loop means no usable source was found
    // and the existing whyNow stays.
    int bestClass = -1;
    QString bestNote;
    for (const RecipeCoachEvidenceSource &s : std::as_const(o.sources)) {
        if (!s.supports || s.contradicts || s.note.isEmpty())
            continue;
        // ">=" lets the last source of the strongest class win.
        if (static_cast<int>(s.evidenceClass) >= bestClass) {
            bestClass = static_cast<int>(s.evidenceClass);
            bestNote = s.note;
        }
    }
    if (bestClass >= 0)
        o.whyNow = bestNote;
    if (o.hasConflict && !o.conflictNote.isEmpty())
        o.whyNow += QLatin1Char(' ') + o.conflictNote;

    const RecipeCoachClassification c = classifyEvidence(o);
    o.confidence = c.confidence;
    o.evidenceReason = c.reason;

    if (o.actions.isEmpty())
        o.actions.append(makeAction(Kind::ReviewRecipe));
    QList<RecipeCoachAction> kept;
    for (const RecipeCoachAction &a : std::as_const(o.actions)) {
        if (a.kind == Kind::OpenReferenceProfiles || a.kind == Kind::NoDirectAction)
            continue;
        if (a.kind == Kind::OpenControlledIngredientAnalysis && a.ingredientId.isEmpty())
            continue;
        kept.append(a);
    }
    // Filtering can remove every action, so this second fallback guarantees that each finished
    // opportunity offers at least one.
    if (kept.isEmpty())
        kept.append(makeAction(Kind::ReviewRecipe));
    o.actions = kept;

    if (diagEnabled())
        logDiag(QStringLiteral("opportunity"),
                QStringLiteral("id=%1 sources=%2 quality=%3 conf=%4 reason=%5 conflict=%6 gain=%7 actions=%8")
                    .arg(o.id, o.sourceNames.join(QLatin1Char(',')), evidenceClassId(strongestEvidenceClass(o)),
                         confidenceWord(o.confidence), o.evidenceReason, o.hasConflict ? QStringLiteral("1") : QStringLiteral("0"),
                         gainKindId(o.gainKind), QString::number(o.actions.size())));
}

} // namespace

// Hashes scores, contributions, system states, the number of advice items and the amino validity
// flag into 40 hexadecimal characters. Rows enter in list order, so the same rows in another order
// give another fingerprint.
QString evidenceFingerprint(const RecipeCompositionInsight &insight)
{
    QString text;
    text.reserve(512);
    for (const double v : {insight.recipeQualityScore, insight.performanceScore, insight.bindingScore,
                           insight.solubilityScore, insight.leakageScore, insight.digestibilityScore,
                           insight.hardnessScore, insight.oilScore, insight.performanceBreakdown.finalScore}) {
        text += fixed4(v);
        text += QLatin1Char('|');
    }
    for (const PerformanceContribution &row : insight.performanceBreakdown.contributions) {
        text += row.contributionId;
        text += QLatin1Char(':');
        text += fixed4(row.contribution);
        text += QLatin1Char(';');
    }
    for (const FunctionalSystemResult &r : insight.functionalSystems.systems) {
        text += r.systemId;
        text += QLatin1Char(':');
        text += QString::number(static_cast<int>(r.state));
        text += QLatin1Char(';');
    }
    text += QString::number(insight.improvementAdvice.items.size());
    text += QLatin1Char('|');
    text += insight.aminoLimiting.valid ? QLatin1Char('1') : QLatin1Char('0');
    text += QLatin1Char('|');
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Two actions are duplicates when kind, ingredient id and mode agree. Amount is not compared, so
// adding the same ingredient with 5 and then 10 keeps the 5.
void addAction(RecipeCoachOpportunity *opportunity, const RecipeCoachAction &action)
{
    if (!opportunity)
        return;
    for (const RecipeCoachAction &a : std::as_const(opportunity->actions)) {
        if (a.kind == action.kind && a.ingredientId == action.ingredientId && a.mode == action.mode)
            return;
    }
    opportunity->actions.append(action);
}

// Folds other into target without copying its title, summary or base priority, which is why the
// order of the stages decides what the user reads first.
void mergeOpportunity(RecipeCoachOpportunity *target, const RecipeCoachOpportunity &other)
{
    if (!target)
        return;
    // Must be read before the loop adds sources; the informationalOnly rule below needs to know
    // whether target had evidence of its own.
    const bool targetHadSources = !target->sources.isEmpty();
    for (const RecipeCoachEvidenceSource &source : other.sources) {
        auto same = std::find_if(target->sources.begin(), target->sources.end(),
                                 [&source](const RecipeCoachEvidenceSource &s) { return s.name == source.name; });
        if (same == target->sources.end()) {
            addSource(target, source);
            continue;
        }
        // For the same source name, stronger evidence replaces the old record completely. Equal or
        // weaker evidence only switches flags on, so the existing note and value stay.
        if (static_cast<int>(same->evidenceClass) < static_cast<int>(source.evidenceClass)) {
            *same = source;
            sortSources(target->sources);
        } else {
            if (source.supports)
                same->supports = true;
            if (source.contradicts)
                same->contradicts = true;
        }
    }
    for (const QString &name : other.sourceNames) {
        if (!target->sourceNames.contains(name))
            target->sourceNames.append(name);
    }
    for (const QString &tag : other.goalTags) {
        if (!target->goalTags.contains(tag))
            target->goalTags.append(tag);
    }
    for (const QString &blocker : other.blockers) {
        if (!target->blockers.contains(blocker))
            target->blockers.append(blocker);
    }
    for (const RecipeCoachAction &action : other.actions)
        addAction(target, action);
    if (other.gainCounts()) {
        if (!target->gainCounts()) {
            if (std::isfinite(other.gainLow) && std::isfinite(other.gainHigh))
                setGainRange(target, other.gainLow, other.gainHigh, other.gainKind, other.gainBasis);
        } else {
            // The merged range covers both inputs instead of adding them, since they describe the
            // same opportunity: 1 to 3 and 2 to 5 become 1 to 5. Kind and basis stay those of
            // target.
            target->gainLow = std::min(target->gainLow, other.gainLow);
            target->gainHigh = std::max(target->gainHigh, other.gainHigh);
        }
    }
    // One actionable finding makes the whole entry actionable. An informational one can mark
    // target only if it had no sources before the merge.
    if (!other.informationalOnly)
        target->informationalOnly = false;
    else if (!targetHadSources)
        target->informationalOnly = true;
    if (target->whyNow.isEmpty())
        target->whyNow = other.whyNow;
}

// Keeps byKey and keyOrder in step: a key is appended only when its entry is new, so each key
// occurs once and keyOrder records the order of first appearance.
void insertOrMerge(RecipeCoachAccumulator *accumulator, const RecipeCoachOpportunity &opportunity)
{
    if (!accumulator)
        return;
    auto it = accumulator->byKey.find(opportunity.mergeKey);
    if (it != accumulator->byKey.end()) {
        mergeOpportunity(&*it, opportunity);
        return;
    }
    accumulator->byKey.insert(opportunity.mergeKey, opportunity);
    accumulator->keyOrder.append(opportunity.mergeKey);
}

RecipeCoachState buildOpportunities(const RecipeCompositionInsight &insight, RecipeCoachGoal goal,
                                    const OptimizationResult *preview, const RecipeCoachSession *session)
{
    RecipeCoachState state;
    state.goal = goal;
    state.evidenceFingerprint = evidenceFingerprint(insight);
    logDiag(QStringLiteral("build_begin"),
            QStringLiteral("goal=%1 fp=%2").arg(goalId(goal), state.evidenceFingerprint.left(12)));

    RecipeCoachAccumulator acc;
    adviceStage(acc, insight);
    breakdownStage(acc, insight);
    systemsStage(acc, insight);
    structureConflictStage(acc, insight);
    aminoStage(acc, insight);
    explainabilityStage(acc, insight);
    previewStage(acc, preview);

    state.opportunities.reserve(acc.keyOrder.size());
    for (const QString &key : std::as_const(acc.keyOrder)) {
        // Moves the entry out of the accumulator. Because keyOrder holds each key once, every take
        // finds its entry.
        RecipeCoachOpportunity o = acc.byKey.take(key);
        finish(o);
        state.opportunities.append(o);
    }

    setGoal(&state, goal);

    for (const RecipeCoachOpportunity &o : std::as_const(state.opportunities)) {
        if (!o.gainCounts())
            continue;
        // Totals are plain sums over opportunities with a countable gain: 3 to 8 plus 0.6 to 2
        // gives 3.6 to 10. One such opportunity is enough to clear noQuantifiedGain.
        state.gainLowTotal += o.gainLow;
        state.gainHighTotal += o.gainHigh;
        state.noQuantifiedGain = false;
    }

    if (session) {
        // The session arrives as const while applyControlledEvidence takes a writable pointer, so
        // it works on a local copy that is discarded afterwards; the results that matter go into
        // state.
        RecipeCoachSession copy = *session;
        applyControlledEvidence(&state, &copy);
    }

    state.valid = true;
    logDiag(QStringLiteral("build_end"), QStringLiteral("opportunities=%1 goal=%2")
                                             .arg(QString::number(state.opportunities.size()), goalId(goal)));
    return state;
}

} // namespace RecipeCoach
