/*
 * Keeps the state of a panel in which the user swaps dry reference lines one for one. refresh
 * takes a plan and fills the base rows, then showCandidates fills the candidate rows and status
 * for the current row; selectBase runs it again, and selectCandidate turns a choice into a record.
 * Lines are found by a key recomputed from style id, plan position and line, so m_styleId and
 * m_plan have to come from the same refresh. Records outlive a refresh as long as their key is
 * still listed.
 */
#include "guided/GuidedReplacementPanel.h"

#include "catalog/IngredientNameLocalizer.h"
#include "core/DisplayNumber.h"
#include "guided/GuidedLog.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// Rounds to tenths, so 12.34 becomes 12.3; infinity and NaN are shown as zero. A small negative
// such as -0.04 rounds to minus zero, which compares equal to 0.0 and is replaced by it, so no
// minus sign can come from it.
QString oneDecimal(double value)
{
    const double tenths = std::isfinite(value) ? std::round(value * 10.0) / 10.0 : 0.0;
    return displayNumber(tenths == 0.0 ? 0.0 : tenths, 1);
}

QString selectLineText()
{
    return Text::tr("Select a reference ingredient to see compatible replacements.");
}

QString keepOriginalText()
{
    return Text::tr("Select a compatible replacement. The original base ingredient will be kept.");
}

QString noLinesText()
{
    return Text::tr("No replaceable reference ingredients found.");
}

} // namespace

QString guidedReplacementStatusText(const QString &from, const QString &to, double grams)
{
    // All three values go into one arg call, which fills the places in a single pass; with chained
    // calls a name that itself contains %2 or %3 would be filled in by mistake.
    return Text::tr("Will replace: %1 → %2 at %3 g. This is a 1:1 base substitution, not an extra ingredient.")
        .arg(from, to, oneDecimal(grams));
}

GuidedReplacementPanel::GuidedReplacementPanel()
{
    m_view.status = selectLineText();
}

// Records are cleared before reset so that they are logged with the customize reason; the
// clearRecords inside reset then finds an empty list and logs nothing. Turning the switch on only
// shows the panel, and its rows wait for the next refresh.
void GuidedReplacementPanel::setCustomize(bool on)
{
    m_customize = on;
    m_view.panelVisible = on;
    if (!on) {
        clearRecords(QStringLiteral("customize_unchecked"));
        reset(selectLineText());
    }
}

void GuidedReplacementPanel::reset(const QString &status)
{
    clearRecords(QStringLiteral("reference_reset"));
    // The whole view is replaced, so visibility has to be set again afterwards or an open panel
    // would vanish.
    m_view = {};
    m_view.panelVisible = m_customize;
    m_view.status = status;
    m_plan = {};
    m_styleId.clear();
}

void GuidedReplacementPanel::clearRecords(const QString &reason)
{
    if (m_records.isEmpty())
        return;
    // Emptying the member before logging makes the closing summary report zero, in agreement with
    // active=0.
    const QList<GuidedManualReplacementRecord> records = std::exchange(m_records, {});
    for (const GuidedManualReplacementRecord &record : records)
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REPLACEMENT_CLEARED]" << "lineKey=" + record.lineKey
                                    << "reason=" + reason << "active=0";
    logActive();
}

void GuidedReplacementPanel::removeRecord(const QString &lineKey, const QString &reason)
{
    const qsizetype removed = m_records.removeIf(
        [&lineKey](const GuidedManualReplacementRecord &record) { return record.lineKey == lineKey; });
    if (removed == 0)
        return;
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REPLACEMENT_CLEARED]" << "lineKey=" + lineKey << "reason=" + reason
                                << "active=" + QString::number(m_records.size());
}

void GuidedReplacementPanel::logActive() const
{
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REPLACEMENT_ACTIVE_SUMMARY]"
                                << "count=" + QString::number(m_records.size());
}

// The pointer goes into m_records and holds only until that list is next changed. A blank key
// finds nothing.
const GuidedManualReplacementRecord *GuidedReplacementPanel::findRecord(const QString &lineKey) const
{
    if (lineKey.trimmed().isEmpty())
        return nullptr;
    for (const GuidedManualReplacementRecord &record : m_records) {
        if (record.lineKey == lineKey)
            return &record;
    }
    return nullptr;
}

// Recomputes the key of each stored dry line until one agrees. Passing null for line just tests
// whether the key exists.
bool GuidedReplacementPanel::findLine(const QString &lineKey, GuidedReferencePlanLine *line) const
{
    for (qsizetype i = 0; i < m_plan.dryLines.size(); ++i) {
        if (guidedReferenceLineKey(m_styleId, int(i), m_plan.dryLines.at(i)) == lineKey) {
            if (line)
                *line = m_plan.dryLines.at(i);
            return true;
        }
    }
    return false;
}

// The row lists are emptied before the plan is checked, so an early return leaves no rows of the
// former plan behind. With the switch off the plan isn't stored, so a refresh is needed after
// turning it on.
void GuidedReplacementPanel::refresh(const QString &styleId, const GuidedReferencePlan &plan, int baitType,
                                     const GuidedCatalog &catalog)
{
    m_view.panelVisible = m_customize;
    if (!m_customize) {
        reset(selectLineText());
        return;
    }
    m_view.baseItems.clear();
    m_view.candidates.clear();
    m_view.currentBase = -1;
    m_view.currentCandidate = -1;
    m_view.replaceEnabled = false;
    m_styleId = styleId;
    m_baitType = baitType;
    m_plan = plan;
    if (catalog.isEmpty() || plan.dryLines.isEmpty()) {
        clearRecords(QStringLiteral("no_reference_lines"));
        m_view.baseEnabled = false;
        m_view.amountText = m_view.roleText = QStringLiteral("-");
        m_view.status = noLinesText();
        return;
    }
    QSet<QString> listed;
    for (qsizetype i = 0; i < plan.dryLines.size(); ++i) {
        const GuidedReferencePlanLine &line = plan.dryLines.at(i);
        if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
            continue;
        GuidedReplacementBaseItem item;
        item.lineKey = guidedReferenceLineKey(styleId, int(i), line);
        item.catalogIndex = line.catalogIndex;
        item.amount = line.amount;
        item.role = int(guidedReplacementRoleOf(baitType, line, &catalog.at(line.catalogIndex)));
        item.text = Text::tr("%1 — %2 — %3")
                        .arg(IngredientNameLocalizer::displayName(catalog.at(line.catalogIndex), catalog.language),
                             oneDecimal(line.amount) + QStringLiteral(" g"), guidedReplacementRoleLabel(item.role));
        listed.insert(item.lineKey);
        m_view.baseItems.append(item);
    }
    // A record whose line is gone would replace nothing.
    for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
        if (listed.contains(m_records.at(i).lineKey))
            continue;
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REPLACEMENT_CLEARED]" << "lineKey=" + m_records.at(i).lineKey
                                    << "reason=reference_line_missing";
        // Walking from the end means this removal shifts only entries that were already checked.
        m_records.removeAt(i);
    }
    logActive();
    m_view.baseEnabled = !m_view.baseItems.isEmpty();
    if (m_view.baseItems.isEmpty()) {
        m_view.amountText = m_view.roleText = QStringLiteral("-");
        m_view.status = noLinesText();
        return;
    }
    // Each refresh goes back to the first row; the user's earlier row isn't remembered, but its
    // record is and shows again through selectBase.
    m_view.currentBase = 0;
    showCandidates(catalog);
}

void GuidedReplacementPanel::selectBase(int row, const GuidedCatalog &catalog)
{
    if (!m_customize || row < 0 || row >= m_view.baseItems.size())
        return;
    m_view.currentBase = row;
    showCandidates(catalog);
}

// Fills the candidate list for the current row and restores the user's earlier choice from its
// record. Replacing stays disabled until a row and its plan line are both found.
void GuidedReplacementPanel::showCandidates(const GuidedCatalog &catalog)
{
    m_view.candidates.clear();
    m_view.currentCandidate = -1;
    m_view.replaceEnabled = false;
    const GuidedReplacementBaseItem *base =
        m_view.currentBase >= 0 && m_view.currentBase < m_view.baseItems.size() ? &m_view.baseItems.at(m_view.currentBase)
                                                                              : nullptr;
    GuidedReferencePlanLine line;
    if (!base || !findLine(base->lineKey, &line)) {
        m_view.amountText = m_view.roleText = QStringLiteral("-");
        m_view.status = Text::tr("Select a reference base ingredient to customize.");
        return;
    }
    m_view.amountText = Text::tr("%1 g").arg(oneDecimal(line.amount));
    m_view.roleText = guidedReplacementRoleLabel(base->role);
    // Row 0 is this entry, so the real candidates start at row 1 and a list of size 1 means that
    // none were found.
    m_view.candidates.append({-1, 0, QString(), Text::tr("Do not replace")});
    if (base->catalogIndex >= 0 && base->catalogIndex < catalog.size()) {
        for (const GuidedReplacementCandidate &candidate :
             guidedReplacementCandidates(m_baitType, base->role, line, catalog, base->catalogIndex)) {
            if (candidate.catalogIndex < 0 || candidate.catalogIndex >= catalog.size())
                continue;
            m_view.candidates.append(
                {candidate.catalogIndex, candidate.score, candidate.reason,
                 Text::tr("%1 — score %2")
                     .arg(IngredientNameLocalizer::displayName(catalog.at(candidate.catalogIndex), catalog.language))
                     .arg(candidate.score)});
        }
    }
    m_view.replaceEnabled = true;
    m_view.currentCandidate = 0;
    const QString key = base->lineKey;
    bool active = false;
    if (const GuidedManualReplacementRecord *record = findRecord(key)) {
        // Copied out because removeRecord below may take the record out of the list that the
        // pointer refers to.
        const int toIndex = record->toIndex;
        const double amount = record->amount;
        const auto found = std::find_if(m_view.candidates.cbegin(), m_view.candidates.cend(),
                                        [toIndex](const GuidedReplacementCandidateItem &item) {
                                            return item.catalogIndex == toIndex;
                                        });
        // A choice made earlier may no longer be offered; its record then goes and row 0 stays
        // selected.
        if (found == m_view.candidates.cend()) {
            removeRecord(key, QStringLiteral("candidate_unavailable"));
        } else {
            m_view.currentCandidate = int(found - m_view.candidates.cbegin());
            if (toIndex >= 0 && toIndex < catalog.size()) {
                active = true;
                m_view.status = guidedReplacementStatusText(
                    IngredientNameLocalizer::displayName(catalog.at(base->catalogIndex), catalog.language),
                    IngredientNameLocalizer::displayName(catalog.at(toIndex), catalog.language), amount);
            }
        }
    }
    // An active record implies at least two rows, so this message never hides a replacement that
    // is in force.
    if (m_view.candidates.size() <= 1)
        m_view.status = Text::tr("No compatible replacement candidates found.");
    else if (!active)
        m_view.status = keepOriginalText();
}

// The base row and its plan line are checked first, and a failed check leaves records and view
// unchanged. A record takes over the line's full amount, which keeps the swap 1:1.
void GuidedReplacementPanel::selectCandidate(int row, const GuidedCatalog &catalog)
{
    if (!m_customize || m_view.currentBase < 0 || m_view.currentBase >= m_view.baseItems.size() || row < 0
        || row >= m_view.candidates.size())
        return;
    const GuidedReplacementBaseItem base = m_view.baseItems.at(m_view.currentBase);
    GuidedReferencePlanLine line;
    if (!findLine(base.lineKey, &line))
        return;
    m_view.currentCandidate = row;
    const int toIndex = m_view.candidates.at(row).catalogIndex;
    if (toIndex < 0) {
        removeRecord(base.lineKey, QStringLiteral("candidate_none"));
        m_view.status = keepOriginalText();
        return;
    }
    if (toIndex >= catalog.size()) {
        removeRecord(base.lineKey, QStringLiteral("candidate_invalid"));
        return;
    }
    GuidedManualReplacementRecord record;
    record.lineKey = base.lineKey;
    record.fromIndex = base.catalogIndex;
    record.toIndex = toIndex;
    record.amount = line.amount;
    record.liquid = false;
    record.role = base.role;
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&](const GuidedManualReplacementRecord &r) {
        return r.lineKey == record.lineKey;
    });
    // Overwriting in place keeps one record per key: choosing row 3 and then row 5 for the same
    // line leaves only the second choice.
    if (found != m_records.end())
        *found = record;
    else
        m_records.append(record);
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REPLACEMENT_SELECTED]" << "lineKey=" + record.lineKey
                                << "fromIndex=" + QString::number(record.fromIndex)
                                << "toIndex=" + QString::number(toIndex) << "amount=" + QString::number(record.amount)
                                << "role=" + guidedReplacementRoleId(record.role);
    logActive();
    m_view.status = guidedReplacementStatusText(line.name, catalog.at(toIndex).name, line.amount);
}
