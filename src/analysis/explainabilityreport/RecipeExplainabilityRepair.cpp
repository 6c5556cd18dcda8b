/*
 * Brings a stored report and its flag back into agreement, changing both in place. Content is
 * mended first, by dropping repeated statements and filling an empty section order, and the mended
 * report is then validated, so the verdict on flag and payload rests on what would be kept. One
 * result is carried through the steps for the caller.
 */
#include "analysis/explainabilityreport/RecipeExplainabilityRepair.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"

#include <QSet>
#include <QStringList>

namespace RecipeExplainability {

namespace {

const QStringList &defaultSectionOrder()
{
    static const QStringList order{QStringLiteral("ExecutiveSummary"), QStringLiteral("KeyStrengths"),
                                   QStringLiteral("PrimaryLimitation"), QStringLiteral("Recommendations"),
                                   QStringLiteral("EvidenceQuality")};
    return order;
}

// Overwrites what an earlier step recorded: a duplicate removal followed by a cleared flag reports
// just the cleared flag.
void setStep(RecipeExplainabilityRepairResult &result, const QString &id, const QString &message)
{
    result.changed = true;
    result.repairId = id;
    result.message = message;
}

} // namespace

RecipeExplainabilityRepairResult repairStoredReport(bool *hasReport, RecipeExplainabilityReport *report)
{
    RecipeExplainabilityRepairResult result;
    if (!hasReport || !report)
        return result;
    bool &flag = *hasReport;
    RecipeExplainabilityReport &r = *report;

    QSet<QString> keys;
    QList<RecipeExplainabilityStatement> kept;
    kept.reserve(r.statements.size());
    bool dropped = false;
    for (const RecipeExplainabilityStatement &s : std::as_const(r.statements)) {
        // The line breaks keep neighbouring fields apart: without them id "ab" with title "c"
        // would give the same key as id "a" with title "bc".
        const QString key = s.statementId + QLatin1Char('\n') + s.title + QLatin1Char('\n') + s.body;
        if (keys.contains(key)) {
            dropped = true;
            setStep(result, QStringLiteral("rexplain_remove_byte_identical_dup"),
                    QStringLiteral("Removed duplicate statement %1").arg(s.statementId));
            continue;
        }
        keys.insert(key);
        kept.append(s);
    }
    if (dropped)
        r.statements = kept;

    if (r.sectionOrder.isEmpty() && !r.statements.isEmpty()) {
        r.sectionOrder = defaultSectionOrder();
        result.changed = true;
        // An id set by the duplicate step stays, while the message below is replaced.
        if (result.repairId.isEmpty())
            result.repairId = QStringLiteral("rexplain_rebuild_section_order");
        result.message = QStringLiteral("Rebuilt stable sectionOrder from defaults");
    }

    const bool valid = validateReport(r).ok;
    const bool ready = !r.executiveSummary.trimmed().isEmpty() && valid;
    // Tells an empty payload, which has nothing to reset, from one that holds content but fails
    // validation and is cleared below.
    const bool absent =
        r.executiveSummary.trimmed().isEmpty() && r.reportId.trimmed().isEmpty() && r.statements.isEmpty();
    if (ready) {
        if (!flag) {
            flag = true;
            setStep(result, QStringLiteral("rexplain_flag_set_valid"),
                    QStringLiteral("Set hasExplainabilityReport to match valid ready payload"));
        }
        return result;
    }
    if (flag) {
        flag = false;
        if (absent)
            setStep(result, QStringLiteral("rexplain_flag_clear_absent"),
                    QStringLiteral("Cleared hasExplainabilityReport for absent payload"));
        else
            setStep(result, QStringLiteral("rexplain_flag_clear_invalid"),
                    QStringLiteral("Cleared hasExplainabilityReport for invalid payload"));
    }
    // The id depends on what ran before: the combined one when the flag was cleared just above,
    // the payload one when the flag was already off and no earlier step acted.
    if (!absent && !valid) {
        r = RecipeExplainabilityReport();
        if (result.repairId.isEmpty())
            result.repairId = QStringLiteral("rexplain_payload_clear_invalid");
        else if (result.repairId == QLatin1String("rexplain_flag_clear_invalid"))
            result.repairId = QStringLiteral("rexplain_flag_and_payload_clear_invalid");
        result.changed = true;
        result.message = QStringLiteral("Cleared invalid explainabilityReport payload (no regeneration)");
    }
    return result;
}

} // namespace RecipeExplainability
