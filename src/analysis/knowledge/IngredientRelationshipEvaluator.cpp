/*
 * Turns a recipe into an amount index and weighs each documented relationship against it, giving a
 * snapshot of verdicts with counts and summary texts. Data flows from fromRecipe through
 * buildAmountIndex to evaluateRecipe, which sorts the relationships, resolves each one's
 * participants to recipe ids and lets detectWith combine participant, amount and condition results
 * into one state. Supersession comes in a second pass, because it needs every verdict first. The
 * index must be complete before any lookup, as the helpers keep a reference to it. The
 * single-relationship entry points run the same helpers without supersession or counting.
 */
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"

#include "analysis/knowledge/InteractionFamilies.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const char *const kContext = "IngredientRelationship";
constexpr double kTolerance = 1e-12;

/** The present ids of one evaluation, built only when a family must be searched. */
class PresentIds
{
public:
    // Keeps only a reference, so the index has to outlive this object and must not change while it
    // is in use.
    explicit PresentIds(const RelationshipAmountIndex &index) : m_index(index) {}

    // The set is filled on the first call and reused afterwards, so ids added to the index later
    // would not show up. The returned reference lives as long as this object.
    const QSet<QString> &get()
    {
        if (!m_set) {
            QSet<QString> set;
            set.reserve(m_index.size());
            for (auto it = m_index.keyBegin(); it != m_index.keyEnd(); ++it)
                set.insert(*it);
            m_set = std::move(set);
        }
        return *m_set;
    }

private:
    const RelationshipAmountIndex &m_index;
    std::optional<QSet<QString>> m_set;
};

// The first hit wins, from the most exact source to the broadest: own id, match ids, then family.
// Ids are trimmed here because the index keys are trimmed; letter case still has to agree. An
// empty result means that nothing in the recipe fills the participant.
QString resolve(const RelationshipParticipant &participant, const RelationshipAmountIndex &index,
                PresentIds &present)
{
    const QString own = participant.ingredientId.trimmed();
    if (!own.isEmpty() && index.contains(own))
        return own;
    // List order is the preference: with matches A and B both in the recipe, A is taken.
    for (const QString &match : participant.matchIngredientIds) {
        const QString id = match.trimmed();
        if (!id.isEmpty() && index.contains(id))
            return id;
    }
    const QString family = participant.interactionFamilyId.trimmed();
    if (family.isEmpty())
        return QString();
    InteractionFamilies &families = InteractionFamilies::instance();
    // Without the families file a family participant simply stays unfilled.
    (void)families.ensureLoaded();
    return families.resolveMember(family, present.get());
}

/** The sentence the explanation texts' cleaning puts in, as the current translator gives it. */
QString replacementSentence()
{
    return QCoreApplication::translate(kContext,
                                       "This is supportive formulation guidance and does not change the scored formula.");
}

/** `replacement` is `replacementSentence()`, translated once per evaluation. */
QString explanationFromFirstEffect(const IngredientRelationship &r, const QString &replacement)
{
    // Only the first effect supplies the text; further effects are not read. No effects or a blank
    // key gives an empty explanation.
    if (r.effects.isEmpty())
        return QString();
    const QString &key = r.effects.first().explanationKey;
    if (key.trimmed().isEmpty())
        return QString();
    const QByteArray utf8 = key.toUtf8();
    const QString translated = QCoreApplication::translate(kContext, utf8.constData());
    // Cleaning runs three expressions; the few distinct explanation texts are
    // cleaned once for every thread. The key holds a replacement sentence as
    // the current translator gives it, so a language change cleans anew.
    static SharedMemo<QString> cleaned;
    // The separator keeps the two texts apart in the key: without it, "ab" with "c" and "a" with
    // "bc" would share one cache entry.
    const QString cacheKey = translated + QChar(0x1F) + replacement;
    return cleaned.get(cacheKey, [&translated] { return IngredientRelationship::cleanExplanationWording(translated); });
}

/** The recipe's id for each participant of `r`, in their order; empty where none is present. */
QStringList resolvedParticipants(const IngredientRelationship &r, const RelationshipAmountIndex &index,
                                 PresentIds &present)
{
    // Unfilled participants keep their place as empty strings, because detectWith pairs ids and
    // participants by position. Dropping them would shift every later id onto the wrong
    // participant.
    QStringList ids;
    ids.reserve(r.participants.size());
    for (const RelationshipParticipant &p : r.participants)
        ids.append(resolve(p, index, present));
    return ids;
}

/** Whether any of `ids` is present: a relationship without one is never reported. */
bool anyPresent(const QStringList &ids)
{
    return std::any_of(ids.cbegin(), ids.cend(), [](const QString &id) { return !id.isEmpty(); });
}

/** `ids` are `resolvedParticipants(r, …)`. */
DetectedInteraction detectWith(const IngredientRelationship &r, const RelationshipAmountIndex &index,
                               const RelationshipRecipeInput &input, const QStringList &ids,
                               const QString &replacement)
{
    // The record's own data is copied first, then required participants, optional participants and
    // conditions are gathered, and only then is the state chosen. `ids` needs one entry per
    // participant, since it is read by the same position.
    DetectedInteraction d;
    d.relationshipId = r.relationshipId;
    d.confidence01 = r.confidence01;
    d.evidence = r.evidence;
    d.affectedDomains.reserve(r.functionalDomains.size());
    for (FunctionalDomain domain : r.functionalDomains)
        d.affectedDomains.append(IngredientRelationship::domainId(domain));
    d.relationshipType = r.relationshipType;
    d.polarity = r.polarity;
    d.status = r.status;
    d.experimental = r.status == RelationshipStatus::Experimental;

    // These count participants, not distinct ingredients: one recipe id that fills two required
    // participants raises `matched` by two.
    int required = 0;
    int matched = 0;
    bool amountUnknown = false;
    bool minimumFailed = false;
    for (qsizetype i = 0; i < r.participants.size(); ++i) {
        const RelationshipParticipant &p = r.participants.at(i);
        if (!p.required)
            continue;
        ++required;
        const QString &id = ids.at(i);
        if (id.isEmpty()) {
            // The stored id is reported, since there is no recipe id to name; match ids and the
            // family are not listed.
            d.missingParticipants.append(p.ingredientId);
            continue;
        }
        ++matched;
        d.matchedParticipants.append(id);
        const RelationshipIngredientAmount amount = index.value(id);
        // An unknown amount is not a failed minimum. It only lowers the coverage further down.
        if (!amount.hasGrams)
            amountUnknown = true;
        else if (p.minimumAmountG && *p.minimumAmountG > amount.grams + kTolerance) {
            // With a minimum of 5 g, 4.9 g fails and exactly 5 g passes. The participant still
            // counts as matched, so the failure matters only once all required ones are present.
            d.conditionResults.append(QStringLiteral("participant_min_g_fail:") + id);
            minimumFailed = true;
        }
    }
    // Optional participants get a second pass so that required ids come first in the list. They
    // change neither counter, their minimum amount is not checked, and an id already listed is not
    // repeated.
    for (qsizetype i = 0; i < r.participants.size(); ++i) {
        if (r.participants.at(i).required)
            continue;
        const QString &id = ids.at(i);
        if (!id.isEmpty() && !d.matchedParticipants.contains(id))
            d.matchedParticipants.append(id);
    }

    bool conditionInputUnknown = false;
    bool conditionFailed = false;
    // All conditions are checked, even after one has failed, so that conditionResults holds a code
    // for each. An unknown input is kept apart from a failure because the two lead to different
    // states.
    for (const RelationshipCondition &c : r.conditions) {
        QString code;
        bool unknown = false;
        const bool holds = IngredientRelationshipEvaluator::checkCondition(c, index, input, code, unknown);
        d.conditionResults.append(code);
        if (unknown)
            conditionInputUnknown = true;
        else if (!holds)
            conditionFailed = true;
    }

    // The order of these branches is the precedence: participants first, then unknown inputs, then
    // failures. Without a required participant there is nothing to decide on, even if optional
    // ones are present.
    if (required == 0) {
        d.activationState = RelationshipActivationState::NotEvaluable;
        d.coverage = RelationshipCoverage::Unavailable;
    } else if (matched == 0) {
        // Reached when only optional participants are in the recipe, or none at all.
        d.activationState = RelationshipActivationState::ConditionNotMet;
        d.coverage = RelationshipCoverage::Unavailable;
    } else if (matched < required) {
        // With one of two required participants present the state is partial whatever the
        // conditions say; unknown inputs or amounts only turn the coverage from Partial to
        // Limited.
        d.activationState = RelationshipActivationState::PartiallyActive;
        d.coverage = (conditionInputUnknown || amountUnknown) ? RelationshipCoverage::Limited
                                                              : RelationshipCoverage::Partial;
        d.explanation = explanationFromFirstEffect(r, replacement);
    } else if (conditionInputUnknown) {
        // Unknown outranks failed: with one unreadable condition and one failed condition the
        // verdict is NotEvaluable, not ConditionNotMet.
        d.activationState = RelationshipActivationState::NotEvaluable;
        d.coverage = RelationshipCoverage::Limited;
        d.conditionResults.append(QStringLiteral("condition_input_unknown"));
    } else if (conditionFailed || minimumFailed) {
        d.activationState = RelationshipActivationState::ConditionNotMet;
        d.coverage = RelationshipCoverage::Complete;
    } else {
        // A missing amount does not block activation; it shows only as Partial coverage.
        d.activationState = d.experimental ? RelationshipActivationState::Experimental
                                           : RelationshipActivationState::Active;
        d.coverage = amountUnknown ? RelationshipCoverage::Partial : RelationshipCoverage::Complete;
        // The general sentence stands in only when there are no effects. A first effect with a
        // blank key leaves the explanation empty.
        d.explanation = r.effects.isEmpty()
            ? QCoreApplication::translate(kContext, "A documented ingredient relationship was detected for this recipe.")
            : explanationFromFirstEffect(r, replacement);
        d.snapshotFields.insert(QStringLiteral("relationshipId"), r.relationshipId);
        d.snapshotFields.insert(QStringLiteral("schemaVersion"), r.schemaVersion);
        d.snapshotFields.insert(QStringLiteral("relationshipType"), IngredientRelationship::typeId(r.relationshipType));
    }
    return d;
}

} // namespace

RelationshipRecipeInput RelationshipRecipeInput::fromRecipe(const Recipe &recipe)
{
    // Needs two passes, as each percentage depends on the full sum: lines of 600 and 400 give 60
    // and 40 percent. Repeated ingredients stay separate entries here and are merged by
    // buildAmountIndex.
    RelationshipRecipeInput input;
    double positiveSum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        // Zero and negative lines stay out of the sum but still get an entry below.
        if (line.gramsPerKg > 0.0)
            positiveSum += line.gramsPerKg;
    }
    // Guards the division. When no line has a real amount, grams are still marked as known but
    // percentages are not.
    const bool withPercent = positiveSum > 1e-9;
    input.amounts.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const QString id = line.ingredientId.trimmed();
        // A line without an id gets no entry, though its grams are already in the sum. With 600
        // named and 400 unnamed, the named ingredient is 60 percent, not 100.
        if (id.isEmpty())
            continue;
        RelationshipIngredientAmount amount;
        amount.ingredientId = id;
        amount.grams = line.gramsPerKg;
        amount.hasGrams = true;
        if (withPercent) {
            amount.percent = 100.0 * line.gramsPerKg / positiveSum;
            amount.hasPercent = true;
        }
        input.amounts.append(amount);
    }
    input.baitType = recipe.baitType;
    input.hasBaitType = true;
    return input;
}

namespace IngredientRelationshipEvaluator {

// Merges entries by trimmed id: two lines of 100 g at 10 percent each become one of 200 g at 20
// percent.
RelationshipAmountIndex buildAmountIndex(const RelationshipRecipeInput &input)
{
    RelationshipAmountIndex index;
    index.reserve(input.amounts.size());
    for (const RelationshipIngredientAmount &amount : input.amounts) {
        const QString key = amount.ingredientId.trimmed();
        if (key.isEmpty())
            continue;
        auto it = index.find(key);
        if (it == index.end()) {
            RelationshipIngredientAmount stored = amount;
            // The stored id is set to the trimmed key, so entry and key agree.
            stored.ingredientId = key;
            index.insert(key, stored);
            continue;
        }
        // Several lines of one ingredient hold its whole amount together.
        if (amount.hasGrams) {
            // A known amount replaces an unknown one instead of being added to it, and an entry
            // without grams leaves the sum as it is. Percent follows the same rule independently.
            it->grams = it->hasGrams ? it->grams + amount.grams : amount.grams;
            it->hasGrams = true;
        }
        if (amount.hasPercent) {
            it->percent = it->hasPercent ? it->percent + amount.percent : amount.percent;
            it->hasPercent = true;
        }
    }
    return index;
}

bool checkCondition(const RelationshipCondition &condition, const RelationshipAmountIndex &index,
                    const RelationshipRecipeInput &input, QString &resultCode, bool &inputUnknown)
{
    // Reset at once, so that a caller's earlier value cannot leak into this result.
    inputUnknown = false;
    // Trimming and lower-casing makes " MIN_G " the same type as "min_g".
    const QString type = condition.conditionType.trimmed().toLower();

    if (type == QLatin1String("present")) {
        // Ids are looked up exactly as the condition holds them, without match ids or families.
        // The first absent one ends the check and is named in the code; an empty list holds.
        for (const QString &id : condition.requiredIngredientIds) {
            if (!index.contains(id)) {
                resultCode = QStringLiteral("absent:") + id;
                return false;
            }
        }
        resultCode = QStringLiteral("present_ok");
        return true;
    }
    if (type == QLatin1String("absent")) {
        // Mirror of the check above: one excluded id in the recipe is enough to fail, and an empty
        // list holds.
        for (const QString &id : condition.excludedIngredientIds) {
            if (index.contains(id)) {
                resultCode = QStringLiteral("present_excluded:") + id;
                return false;
            }
        }
        resultCode = QStringLiteral("absent_ok");
        return true;
    }
    if (type == QLatin1String("bait_type")) {
        // No bait type at all is unknown, whereas a different one is a plain failure.
        if (!input.hasBaitType) {
            resultCode = QStringLiteral("bait_type_unknown");
            inputUnknown = true;
            return false;
        }
        if (baitTypeNamedIn(condition.baitTypes, input.baitType)) {
            resultCode = QStringLiteral("bait_type_ok");
            return true;
        }
        resultCode = QStringLiteral("bait_type_mismatch");
        return false;
    }
    const bool isMin = type == QLatin1String("min_g") || type == QLatin1String("min_pct");
    const bool isMax = type == QLatin1String("max_g") || type == QLatin1String("max_pct");
    // A type not handled here counts as unknown rather than failed, so a fully matched
    // relationship becomes NotEvaluable instead of being judged on a rule that was not applied.
    if (!isMin && !isMax) {
        resultCode = QStringLiteral("unsupported_condition:") + condition.conditionType;
        inputUnknown = true;
        return false;
    }
    // Amount conditions need a threshold and an ingredient; just the first id is read.
    if (condition.requiredIngredientIds.isEmpty() || !condition.threshold) {
        resultCode = QStringLiteral("malformed_amount_condition");
        inputUnknown = true;
        return false;
    }
    const QString &id = condition.requiredIngredientIds.first();
    const auto it = index.constFind(id);
    // An ingredient that is not in the recipe is a definite failure, for maximum conditions as
    // well, so inputUnknown stays false.
    if (it == index.constEnd()) {
        resultCode = QStringLiteral("missing:") + id;
        return false;
    }
    // Only the four amount types get this far, so anything not ending in "_g" is a percentage.
    const bool grams = type.endsWith(QLatin1String("_g"));
    if (grams ? !it->hasGrams : !it->hasPercent) {
        resultCode = (grams ? QStringLiteral("amount_unknown:") : QStringLiteral("percent_unknown:")) + id;
        inputUnknown = true;
        return false;
    }
    const double v = grams ? it->grams : it->percent;
    const double t = *condition.threshold;
    // Both limits are inclusive, with the tolerance in the recipe's favour. For a minimum of 5, a
    // value of 5 gives "min_g_ok" and 4.9 gives "min_g_fail".
    const bool holds = isMin ? (v + kTolerance >= t) : (t >= v - kTolerance);
    resultCode = type + (holds ? QStringLiteral("_ok") : QStringLiteral("_fail"));
    return holds;
}

QString resolveParticipant(const RelationshipParticipant &participant, const RelationshipAmountIndex &index)
{
    // The set of present ids lasts for this one call; evaluateRecipe shares a single one across
    // all relationships.
    PresentIds present(index);
    return resolve(participant, index, present);
}

DetectedInteraction detect(const IngredientRelationship &relationship, const RelationshipAmountIndex &index,
                           const RelationshipRecipeInput &input)
{
    // Gives a verdict even when no participant is present, a case evaluateRecipe leaves out.
    PresentIds present(index);
    return detectWith(relationship, index, input, resolvedParticipants(relationship, index, present),
                      replacementSentence());
}

IngredientRelationshipSnapshot evaluateRecipe(const RelationshipRecipeInput &input,
                                              QList<IngredientRelationship> relationships)
{
    IngredientRelationshipSnapshot snapshot;
    snapshot.generatedAtUtc = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    snapshot.candidateRelationshipCount = static_cast<qint32>(relationships.size());
    // Index, present ids and replacement sentence are made once and shared by all relationships
    // below.
    const RelationshipAmountIndex index = buildAmountIndex(input);
    PresentIds present(index);
    const QString replacement = replacementSentence();

    // The order is sorted by reference: the records themselves are large.
    QList<const IngredientRelationship *> order;
    order.reserve(relationships.size());
    // The pointers lead into `relationships`, which must not be changed while `order` is in use.
    // Constant access also keeps the shared list from detaching, which would copy every record.
    for (const IngredientRelationship &r : std::as_const(relationships))
        order.append(&r);
    // Higher specificity goes first, then higher priority, then the smaller id, which makes the
    // order repeatable for distinct ids. This order carries over to unknownReasons.
    std::sort(order.begin(), order.end(), [](const IngredientRelationship *a, const IngredientRelationship *b) {
        if (a->specificity != b->specificity)
            return a->specificity > b->specificity;
        if (a->priority != b->priority)
            return a->priority > b->priority;
        return a->relationshipId < b->relationshipId;
    });

    QList<DetectedInteraction> working;
    QSet<QString> superseded;
    for (const IngredientRelationship *entry : std::as_const(order)) {
        const IngredientRelationship &r = *entry;
        // Retired records count as candidates but not as evaluated: 100 records with 5 disabled
        // give "Evaluated 95 of 100".
        if (r.status == RelationshipStatus::Deprecated || r.status == RelationshipStatus::Disabled)
            continue;
        ++snapshot.evaluatedRelationshipCount;
        // Only a relationship with a participant present can be reported (a
        // partial verdict needs one matched); most of the packaged ones have none.
        const QStringList ids = resolvedParticipants(r, index, present);
        if (!anyPresent(ids))
            continue;
        DetectedInteraction d = detectWith(r, index, input, ids, replacement);
        if (d.matchedParticipants.isEmpty() && d.activationState != RelationshipActivationState::PartiallyActive)
            continue;
        // Supersession is decided on the verdicts before any suppression.
        if (d.activationState == RelationshipActivationState::Active
            || d.activationState == RelationshipActivationState::Experimental) {
            // Only full verdicts supersede; a partial one does not. If A supersedes B and B
            // supersedes C, and all three are active, both B and C end up suppressed, because B's
            // own suppression comes later.
            for (const QString &id : r.supersedesRelationshipIds)
                superseded.insert(id);
        }
        working.append(std::move(d));
    }

    // Has to wait until the set is complete, since a superseding record may come after the one it
    // replaces.
    for (DetectedInteraction &d : working) {
        if (superseded.contains(d.relationshipId) && d.activationState != RelationshipActivationState::Suppressed) {
            d.activationState = RelationshipActivationState::Suppressed;
            d.conditionResults.append(QStringLiteral("superseded"));
        }
        // Counted after suppression, so a superseded verdict stays in the list but raises no
        // counter, nor does it reach unknownReasons.
        switch (d.activationState) {
        case RelationshipActivationState::Active:
            ++snapshot.activeCount;
            break;
        case RelationshipActivationState::PartiallyActive:
            ++snapshot.partialCount;
            break;
        case RelationshipActivationState::Experimental:
            ++snapshot.experimentalCount;
            break;
        case RelationshipActivationState::NotEvaluable:
            snapshot.unknownReasons.append(d.relationshipId);
            break;
        default:
            break;
        }
        // Conflicts overlap the other counters: three active verdicts, one of them negative, give
        // Active 3 and Conflict 1.
        if (d.polarity == RelationshipPolarity::Negative
            && (d.activationState == RelationshipActivationState::Active
                || d.activationState == RelationshipActivationState::Experimental))
            ++snapshot.conflictCount;
    }
    // Sorting by id comes last because the loop above relies on evaluation order for
    // unknownReasons.
    std::sort(working.begin(), working.end(), [](const DetectedInteraction &a, const DetectedInteraction &b) {
        return a.relationshipId < b.relationshipId;
    });
    snapshot.detectedInteractions = std::move(working);

    // The summaries are stored as finished text, so they keep the language in force at evaluation
    // time.
    snapshot.coverageSummary = QCoreApplication::translate(kContext, "Active %1 · Partial %2 · Conflict %3 · Experimental %4")
                                   .arg(snapshot.activeCount)
                                   .arg(snapshot.partialCount)
                                   .arg(snapshot.conflictCount)
                                   .arg(snapshot.experimentalCount);
    snapshot.confidenceSummary = QCoreApplication::translate(kContext, "Evaluated %1 of %2 packaged relationships")
                                     .arg(snapshot.evaluatedRelationshipCount)
                                     .arg(snapshot.candidateRelationshipCount);
    ingredientRelationshipDiag(QStringLiteral("detect"),
                               QStringLiteral("active=%1 partial=%2 conflict=%3 experimental=%4")
                                   .arg(snapshot.activeCount)
                                   .arg(snapshot.partialCount)
                                   .arg(snapshot.conflictCount)
                                   .arg(snapshot.experimentalCount));
    return snapshot;
}

} // namespace IngredientRelationshipEvaluator
