#include "reference/ReferenceImportReview.h"

ReferenceImportReview::ReferenceImportReview(const ReferenceImportSummary &summary) : m_matches(summary.matches)
{
    for (int i = 0; i < m_matches.size(); ++i) {
        if (!isReferenceImportCandidateStatus(m_matches.at(i).status))
            continue;
        m_rowMatchIndex.append(i);
        m_rowTicked.append(false);
        m_rowRemoved.append(false);
        m_rowTicked.last() = isSafe(m_matches.at(i)) && canTick(int(m_rowMatchIndex.size()) - 1);
    }
    m_summaryText = tr("Exact: %1 · Capitalization-insensitive: %2 · Alias: %3 · Ambiguous: %4 · Unknown: %5 · "
                       "Not eligible: %6 · Websites: %7\nSafe bulk acceptance includes capitalization-insensitive "
                       "matches (%2). Ambiguous and unknown rows are never bulk-accepted.")
                        .arg(summary.exactMatches)
                        .arg(summary.caseInsensitiveMatches)
                        .arg(summary.aliasMatches)
                        .arg(summary.ambiguousValues)
                        .arg(summary.unknownValues)
                        .arg(summary.ineligibleRows)
                        .arg(summary.websiteValues);
}

bool ReferenceImportReview::isSafe(const ReferenceImportMatch &match)
{
    return match.eligible && !match.alreadyAssigned && isReferenceImportMatchStatus(match.status);
}

bool ReferenceImportReview::canTick(int row) const
{
    if (row < 0 || row >= rowCount() || m_rowRemoved.at(row))
        return false;
    const ReferenceImportMatch &m = match(row);
    return m.eligible && !m.matchedIngredientId.isEmpty() && m.status != ReferenceImportStatus::Ambiguous;
}

QString ReferenceImportReview::statusLabel(ReferenceImportStatus status)
{
    switch (status) {
    case ReferenceImportStatus::Empty: return tr("Empty");
    case ReferenceImportStatus::Website: return tr("Website");
    case ReferenceImportStatus::ExactCanonical: return tr("Exact name");
    case ReferenceImportStatus::ExactDisplayName: return tr("Exact translated name");
    case ReferenceImportStatus::ExactAlias: return tr("Exact alias");
    case ReferenceImportStatus::CaseInsensitiveCanonical: return tr("Name matched ignoring capitalization");
    case ReferenceImportStatus::CaseInsensitiveDisplayName:
        return tr("Translated name matched ignoring capitalization");
    case ReferenceImportStatus::CaseInsensitiveAlias: return tr("Alias matched ignoring capitalization");
    case ReferenceImportStatus::Ambiguous: return tr("Ambiguous reference");
    case ReferenceImportStatus::Unknown: return tr("Unknown reference");
    case ReferenceImportStatus::NotEligible: return tr("Not eligible");
    }
    return {};
}

QString ReferenceImportReview::eligibilityReasonLabel(const QString &reason)
{
    if (reason == QLatin1String("user_ingredient_not_eligible"))
        return tr("built-in ingredients keep their own data");
    if (reason == QLatin1String("self_reference"))
        return tr("an ingredient cannot refer to itself");
    if (reason == QLatin1String("empty_user_ingredient_id"))
        return tr("the ingredient has no id");
    return reason;
}

ReferenceImportReviewRow ReferenceImportReview::row(int row) const
{
    ReferenceImportReviewRow shown;
    if (row < 0 || row >= rowCount())
        return shown;
    const ReferenceImportMatch &m = match(row);
    shown.checkEnabled = canTick(row);
    shown.checked = shown.checkEnabled && m_rowTicked.at(row);
    shown.removed = m_rowRemoved.at(row);
    shown.userIngredient = m.userIngredientName;
    shown.originalWebsite = m.rawText;
    shown.detectedReference = m.strippedName;
    const bool ambiguous = m.status == ReferenceImportStatus::Ambiguous;
    if (ambiguous) {
        QStringList names;
        for (const ReferenceImportCandidate &candidate : m.candidates)
            names.append(candidate.name);
        shown.resolvedCatalog = names.isEmpty() ? QStringLiteral("—") : names.join(QStringLiteral(" · "));
    } else {
        shown.resolvedCatalog = m.matchedIngredientName.isEmpty() ? QStringLiteral("—") : m.matchedIngredientName;
    }
    if (shown.removed) {
        shown.result = tr("Removed");
        return shown;
    }
    QString result = statusLabel(m.status);
    if (!m.eligibilityReason.isEmpty())
        result += QStringLiteral(" (%1)").arg(eligibilityReasonLabel(m.eligibilityReason));
    if (m.alreadyAssigned)
        result += QStringLiteral(" · ") + tr("already assigned");
    if (ambiguous)
        result += QStringLiteral(" · ") + tr("Select reference manually");
    shown.result = result;
    return shown;
}

bool ReferenceImportReview::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= rowCount())
        return false;
    if (ticked && !canTick(row))
        return false;
    m_rowTicked[row] = ticked;
    return true;
}

int ReferenceImportReview::selectSafeMatches()
{
    int caseInsensitive = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const ReferenceImportMatch &m = match(row);
        if (m_rowRemoved.at(row) || !isSafe(m) || !canTick(row))
            continue;
        m_rowTicked[row] = true;
        const qint32 code = qint32(m.status);
        if (code >= 5 && code <= 7)
            ++caseInsensitive;
    }
    return caseInsensitive;
}

bool ReferenceImportReview::changeReference(int row, const Ingredient &reference)
{
    if (row < 0 || row >= rowCount() || m_rowRemoved.at(row))
        return false;
    ReferenceImportMatch &m = m_matches[m_rowMatchIndex.at(row)];
    m.matchedIngredientId = reference.id;
    m.matchedIngredientName = reference.name;
    m.statusText = QStringLiteral("manual_selection");
    m.candidates.clear();
    m.alreadyAssigned = false;
    m.eligibilityReason.clear();
    m.eligible = false;
    if (!m.userIngredientIsCustom)
        m.eligibilityReason = QStringLiteral("user_ingredient_not_eligible");
    else if (m.userIngredientId == reference.id)
        m.eligibilityReason = QStringLiteral("self_reference");
    else if (m.userIngredientId.trimmed().isEmpty())
        m.eligibilityReason = QStringLiteral("empty_user_ingredient_id");
    else
        m.eligible = true;
    m.status = m.eligible ? ReferenceImportStatus::ExactCanonical : ReferenceImportStatus::NotEligible;
    m_rowTicked[row] = m.eligible;
    return true;
}

void ReferenceImportReview::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rowTicked[row] = false;
    m_rowRemoved[row] = true;
    const int index = match(row).catalogIndex;
    if (index >= 0 && !m_removedIngredientIndexes.contains(index))
        m_removedIngredientIndexes.append(index);
}

QList<ReferenceImportMatch> ReferenceImportReview::acceptedMatches() const
{
    QList<ReferenceImportMatch> accepted;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rowTicked.at(row) && canTick(row))
            accepted.append(match(row));
    }
    return accepted;
}
