/*
 * Turns a computed profile difference into the texts of the update dialog: table rows and a
 * rich-text summary. Both entry points only read their arguments, and wording for change and value
 * kinds comes from the functions declared with the difference itself. No comparison happens here,
 * so the counts and check codes appear as the difference holds them.
 */
#include "reference/ProfileUpdateDialogContent.h"

#include <QStringList>

namespace {

// Supplies tr() in the context "ReferenceProfileUpdate" to free functions, the same context the
// change and value kind texts use.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileUpdate)
};

// An unset value stays distinct from a stored zero: zero gives "0.0000", unset gives "n/a".
QString valueText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'f', 4) : Text::tr("n/a");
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
        // Unchanged rows are dropped only while the difference counts a change; with a count of 0
        // they all stay, so the table still lists the compared targets.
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
    // Labels are escaped as well as values, because a translation may also contain characters that
    // rich text would read as markup.
    const auto field = [](const QString &label, const QString &value) {
        return label.toHtmlEscaped() + QStringLiteral(": ") + value.toHtmlEscaped() + QStringLiteral("<br/>");
    };
    QString text = QStringLiteral("<b>%1</b><br/>")
                       .arg((reassign ? Text::tr("Reassign active selection to another profile")
                                      : Text::tr("Acknowledge and refresh copied target snapshot"))
                                .toHtmlEscaped());
    if (!ownerText.isEmpty())
        text += field(Text::tr("Owner"), ownerText);
    text += field(Text::tr("Profile name"), profile.displayName);
    text += field(Text::tr("Canonical ID"), profile.profileId);
    if (reassign)
        text += field(Text::tr("Previous profile ID"), selection.profileId);
    text += field(Text::tr("Check code of the copied targets"), diff.oldFingerprint);
    text += field(Text::tr("Check code of the library profile"), diff.newFingerprint);
    // Each arg() binds to the literal just before it, not to the joined text, so a percent sign in
    // a translated label is never taken for a placeholder.
    text += Text::tr("Changed targets").toHtmlEscaped() + QStringLiteral(": %1 · ").arg(diff.changedCount)
            + Text::tr("Unchanged targets").toHtmlEscaped() + QStringLiteral(": %1<br/>").arg(diff.unchangedCount);
    const QString note = reassign
                             ? Text::tr("This changes the active analytical reference targets only. Ingredient "
                                        "values and recipe formulas are not changed. Historical and frozen objects "
                                        "are not changed.")
                             : Text::tr("Future analysis for this active selection will use the refreshed snapshot. "
                                        "Historical and frozen objects are not changed.");
    text += QStringLiteral("<br/><i>%1</i>").arg(note.toHtmlEscaped());
    return text;
}
