// Frozen functional-systems evidence: whether a stored snapshot can be used,
// the repair of a stored flag against its snapshot, and the evidence text.
#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>

namespace {

// Carries the translation context for the snapshot's own texts. The macro gives the struct a
// static `tr()` bound to the named context, so translations are found under
// "FunctionalSystemSnapshot" and not under the name of this helper.
struct SnapshotText
{
    Q_DECLARE_TR_FUNCTIONS(FunctionalSystemSnapshot)
};

// The same for texts that are looked up in the context "FunctionalSystem".
struct SystemText
{
    Q_DECLARE_TR_FUNCTIONS(FunctionalSystem)
};

// Absent means that no list and no summary text holds anything; blank summaries count as empty.
// The schema version and the overall confidence are not looked at, so a snapshot can be absent and
// still fail `validate`. The repair relies on this to tell "nothing stored" from "something stored
// but broken".
bool isAbsent(const FunctionalSystemSnapshot &s)
{
    return s.systems.isEmpty() && s.crossSystemEffects.isEmpty() && s.strongestSystems.isEmpty()
        && s.limitedSystems.isEmpty() && s.conflictedSystems.isEmpty() && s.coverageSummary.trimmed().isEmpty()
        && s.confidenceSummary.trimmed().isEmpty() && s.balance.summaryExplanation.trimmed().isEmpty();
}

} // namespace

// Collects every issue instead of stopping at the first, so one pass describes the whole snapshot.
// Ids are compared trimmed: "a" and " a " count as duplicates.
FunctionalSystemValidationResult FunctionalSystemSnapshot::validate(const FunctionalSystemSnapshot &s)
{
    FunctionalSystemValidationResult v;
    if (s.schemaVersion != 1)
        v.addIssue(QStringLiteral("invalid_schema"), QStringLiteral("Unsupported schema version"), true, QString());

    QSet<QString> seen;
    for (const FunctionalSystemResult &r : s.systems) {
        const QString id = r.systemId.trimmed();
        if (id.isEmpty()) {
            v.addIssue(QStringLiteral("empty_system_id"), QStringLiteral("Empty system ID"), true, QString());
        } else {
            if (seen.contains(id))
                v.addIssue(QStringLiteral("duplicate_system_id"), QStringLiteral("Duplicate system ID"), true, id);
            seen.insert(id);
            // Passed with false where the checks around it pass true: a stored record may name a
            // system the current registry does not have, and the message calls it usable all the
            // same.
            if (!FunctionalSystem::isKnownSystemId(id))
                v.addIssue(QStringLiteral("unknown_system_id"),
                           QStringLiteral("Unknown system ID (frozen-usable; not in current registry): ") + id, false,
                           id);
        }
        // Stands outside the id branches so that an entry with an empty id has its confidence
        // checked too.
        if (!std::isfinite(r.confidence01) || !std::isfinite(r.evidence.confidence01))
            v.addIssue(QStringLiteral("non_finite_confidence"), QStringLiteral("Non-finite confidence value"), true, id);
    }

    QSet<QString> seenEffects;
    for (const CrossSystemEffect &e : s.crossSystemEffects) {
        const QString source = e.sourceSystemId.trimmed();
        const QString target = e.targetSystemId.trimmed();
        if (source.isEmpty() || target.isEmpty()) {
            // Names the side that is present, so the issue can still be traced; with both sides
            // empty the id stays empty.
            v.addIssue(QStringLiteral("empty_system_id"), QStringLiteral("Empty cross-effect source or target system ID"),
                       true, source.isEmpty() ? target : source);
        } else {
            // The effect type is part of the key: the same source and target may appear once per
            // type, and only a repeat of all three is a duplicate.
            const QString key = source + QLatin1Char('|') + target + QLatin1Char('|')
                + FunctionalSystem::effectTypeId(e.effectType);
            if (seenEffects.contains(key))
                v.addIssue(QStringLiteral("duplicate_cross_effect"),
                           QStringLiteral("Duplicate cross-effect (source+target+type)"), true, source);
            seenEffects.insert(key);
            if (!FunctionalSystem::isKnownSystemId(source))
                v.addIssue(QStringLiteral("unknown_system_id"),
                           QStringLiteral("Unknown cross-effect source system ID (frozen-usable): ") + source, false,
                           source);
            if (!FunctionalSystem::isKnownSystemId(target))
                v.addIssue(QStringLiteral("unknown_system_id"),
                           QStringLiteral("Unknown cross-effect target system ID (frozen-usable): ") + target, false,
                           target);
        }
        if (!std::isfinite(e.confidence01))
            v.addIssue(QStringLiteral("non_finite_confidence"), QStringLiteral("Non-finite cross-effect confidence"),
                       true, source);
    }
    if (!std::isfinite(s.balance.overallConfidence01))
        v.addIssue(QStringLiteral("non_finite_confidence"), QStringLiteral("Non-finite balance overallConfidence01"),
                   true, QString());
    if (s.systems.isEmpty() && !s.strongestSystems.isEmpty())
        v.addIssue(QStringLiteral("empty_systems_with_strongest"),
                   QStringLiteral("Empty systems list with non-empty strongestSystems"), false, QString());
    return v;
}

// An empty snapshot can pass `validate`, so the test for systems is needed as well: without it a
// record with nothing to show would count as usable.
bool FunctionalSystemSnapshot::isUsable(const FunctionalSystemSnapshot &s)
{
    return !s.systems.isEmpty() && validate(s).valid;
}

// Brings the stored flag and the snapshot into agreement. Valid with systems: the flag ends up
// true and the snapshot is kept. Otherwise the flag ends up false, and the snapshot is reset only
// if it holds something and is invalid. A null argument changes nothing and returns the default
// repair.
FunctionalSystemsRepair repairFunctionalSystemsPayload(bool *flag, FunctionalSystemSnapshot *snapshot)
{
    FunctionalSystemsRepair repair;
    if (!flag || !snapshot)
        return repair;
    // Both facts are taken before anything is changed, as the steps below alter the flag and may
    // replace the snapshot they describe.
    const bool valid = FunctionalSystemSnapshot::validate(*snapshot).valid;
    const bool absent = isAbsent(*snapshot);
    if (!snapshot->systems.isEmpty() && valid) {
        if (!*flag) {
            *flag = true;
            repair.changed = true;
            repair.code = QStringLiteral("fs_flag_set_valid");
            repair.message = QStringLiteral("Set hasFunctionalSystems to match valid non-empty payload");
        }
        return repair;
    }
    if (*flag) {
        *flag = false;
        repair.changed = true;
        if (absent) {
            repair.code = QStringLiteral("fs_flag_clear_absent");
            repair.message = QStringLiteral("Cleared hasFunctionalSystems for absent payload");
        } else {
            // Stays the final code only for a payload that passes `validate` but has no systems,
            // such as one with just a coverage summary; that payload is kept. For an invalid
            // payload the next step replaces the code.
            repair.code = QStringLiteral("fs_flag_clear_invalid");
            repair.message = QStringLiteral("Cleared hasFunctionalSystems for invalid payload");
        }
    }
    if (!absent && !valid) {
        *snapshot = FunctionalSystemSnapshot();
        // An empty code shows that the flag was already false. Flag false gives
        // "fs_payload_clear_invalid"; flag true has set "fs_flag_clear_invalid" above, which
        // becomes "fs_flag_and_payload_clear_invalid".
        repair.code = repair.code.isEmpty() ? QStringLiteral("fs_payload_clear_invalid")
                                            : QStringLiteral("fs_flag_and_payload_clear_invalid");
        repair.changed = true;
        repair.message = QStringLiteral("Cleared invalid functionalSystems payload (no regeneration)");
    }
    return repair;
}

QString FunctionalSystemSnapshot::frozenTitle()
{
    return SnapshotText::tr("Frozen Functional Systems evidence");
}

QString FunctionalSystemSnapshot::notStoredText()
{
    return SnapshotText::tr("Functional Systems evidence was not stored for this historical record.");
}

// Builds the text line by line in the stored order: title, summaries, at most eight systems, then
// at most four effects. It does not validate, so a caller that cares has to ask `isUsable` first.
QString FunctionalSystemSnapshot::evidenceText(const FunctionalSystemSnapshot &s, bool withTitle)
{
    QStringList lines;
    if (withTitle)
        lines << frozenTitle();
    for (const QString &summary : {s.balance.summaryExplanation, s.coverageSummary, s.confidenceSummary}) {
        if (!summary.trimmed().isEmpty())
            lines << summary.trimmed();
    }
    int shown = 0;
    for (const FunctionalSystemResult &r : s.systems) {
        if (shown >= 8)
            break;
        // Skipped before the count goes up, so these entries do not use up the limit. With twelve
        // systems of which three are not applicable, eight of the remaining nine are shown.
        if (r.state == FunctionalSystemState::NotApplicable)
            continue;
        ++shown;
        // The three texts go into one `arg` call, which fills the places in a single pass; a "%1"
        // inside a display name is therefore not taken for a placeholder.
        lines << QStringLiteral("• %1 — %2 | %3")
                     .arg(FunctionalSystem::displayName(r.systemId), FunctionalSystem::stateLabel(r.state),
                          FunctionalSystem::expressionLabel(r.expressionState));
        lines << QStringLiteral("  %1: %2").arg(SystemText::tr("Coverage"), FunctionalSystem::coverageLabel(r.coverage));
        // The confidence explanation goes first; the general explanation stands in only when the
        // former is blank.
        const QString note = !r.confidenceExplanation.trimmed().isEmpty() ? r.confidenceExplanation.trimmed()
                                                                          : r.explanation.trimmed();
        if (!note.isEmpty())
            lines << QStringLiteral("  %1").arg(note);
        if (!r.restrictingSystems.isEmpty())
            lines << QStringLiteral("  %1: %2")
                         .arg(SystemText::tr("Restricted by"),
                              FunctionalSystem::displayNames(r.restrictingSystems).join(QStringLiteral(", ")));
    }
    if (!s.crossSystemEffects.isEmpty()) {
        lines << QString() << SystemText::tr("Cross-system effects");
        for (qsizetype i = 0; i < std::min<qsizetype>(4, s.crossSystemEffects.size()); ++i) {
            const CrossSystemEffect &e = s.crossSystemEffects.at(i);
            lines << QStringLiteral("• %1 %2 %3")
                         .arg(FunctionalSystem::displayName(e.sourceSystemId), FunctionalSystem::effectLabel(e.effectType),
                              FunctionalSystem::displayName(e.targetSystemId));
            if (!e.explanation.trimmed().isEmpty())
                lines << QStringLiteral("  %1").arg(e.explanation.trimmed());
        }
    }
    // Without systems the summaries and effects gathered so far are dropped, and the text says
    // only that nothing was evaluated. If systems exist but all are not applicable, `shown` is 0
    // too, yet the summaries stay.
    if (shown == 0 && s.systems.isEmpty()) {
        lines.clear();
        if (withTitle)
            lines << frozenTitle();
        lines << SystemText::tr("No evaluated functional systems are available for this recipe.");
    }
    return lines.join(QLatin1Char('\n'));
}
