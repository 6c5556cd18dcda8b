#include "reference/ProfileUpdateDialogContent.h"

#include <QStringList>

namespace {

using T = ProfileUpdateDialogText;

QString valueText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'f', 4) : T::tr("n/a");
}

ProfileUpdateTableRow tableRow(const ProfileTargetDiffRow &row)
{
    return {row.propertyId, profileUpdateChangeText(row.change), valueText(row.oldValue), valueText(row.newValue),
            profileUpdateValueKindText(row.oldKind) + QStringLiteral(" → ") + profileUpdateValueKindText(row.newKind)};
}

} // namespace

QList<ProfileUpdateTableRow> profileUpdateTableRows(const ProfileUpdateDiff &diff)
{
    QList<ProfileUpdateTableRow> rows;
    for (const ProfileTargetDiffRow &row : diff.rows) {
        if (row.change == ProfileUpdateChangeKind::Unchanged && diff.changedCount > 0)
            continue;
        rows << tableRow(row);
    }
    if (rows.isEmpty()) {
        for (const ProfileTargetDiffRow &row : diff.rows)
            rows << tableRow(row);
    }
    return rows;
}

QString profileUpdateSummaryText(ProfileUpdateDialogMode mode, const ReferenceProfileSelection &selection,
                                 const ReferenceProfile &profile, const ProfileUpdateDiff &diff,
                                 const QString &ownerText)
{
    const bool reassign = mode == ProfileUpdateDialogMode::Reassign;
    const auto field = [](const QString &label, const QString &value) {
        return label.toHtmlEscaped() + QStringLiteral(": ") + value.toHtmlEscaped() + QStringLiteral("<br/>");
    };
    QString text = QStringLiteral("<b>%1</b><br/>")
                       .arg((reassign ? T::tr("Reassign active selection to another profile")
                                      : T::tr("Acknowledge and refresh copied target snapshot"))
                                .toHtmlEscaped());
    if (!ownerText.isEmpty())
        text += field(T::tr("Owner"), ownerText);
    text += field(T::tr("Profile name"), profile.displayName);
    text += field(T::tr("Canonical ID"), profile.profileId);
    if (reassign)
        text += field(T::tr("Previous profile ID"), selection.profileId);
    text += field(T::tr("Stored fingerprint"), diff.oldFingerprint);
    text += field(T::tr("Current fingerprint"), diff.newFingerprint);
    text += T::tr("Changed targets").toHtmlEscaped() + QStringLiteral(": %1 · ").arg(diff.changedCount)
            + T::tr("Unchanged targets").toHtmlEscaped() + QStringLiteral(": %1<br/>").arg(diff.unchangedCount);
    const QString note = reassign ? T::tr("This changes the active analytical reference targets only. Ingredient "
                                          "values and recipe formulas are not changed. Historical and frozen objects "
                                          "are not changed.")
                                  : T::tr("Future analysis for this active selection will use the refreshed snapshot. "
                                          "Historical and frozen objects are not changed.");
    text += QStringLiteral("<br/><i>%1</i>").arg(note.toHtmlEscaped());
    return text;
}
