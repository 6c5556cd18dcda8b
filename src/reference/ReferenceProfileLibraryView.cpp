/*
 * Turns profiles, delete impacts and the outcome of a store load into texts and table rows, and
 * reads edited target cells back into targets. Filtering compares untranslated data strings, while
 * labels and messages are translated as they are built. One completeness result feeds the sort,
 * the table row and the details, so the three agree. For editing, `referenceTargetEditorRows`
 * formats the bounds and `readReferenceTargetRows` parses them again; both take the decimal sign
 * from `typedNumberConvention`, so a caller has to pass the same locale to both. Nothing is kept
 * between calls except the constant category list.
 */
#include "reference/ReferenceProfileLibraryView.h"

#include "core/DisplayNumber.h"
#include "core/NumberReader.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions a `tr` with the translation context "ReferenceProfileLibraryView".
// Translations are looked up under that name, so renaming the context detaches the existing ones.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileLibraryView)
};

// Ratios no further apart than this count as equal, so that rounding noise does not override the
// order by name. Real steps are far larger: 2/15 and 3/15 differ by about 0.067.
constexpr double kCompletenessTie = 1e-12;

// Joins the searched fields with spaces, so a search word without a space cannot match across the
// border of two fields. The result is lower-cased because the needle is too; both sides must stay
// that way for the match to ignore case.
QString searchText(const ReferenceProfile &profile)
{
    return (profile.displayName + QLatin1Char(' ') + profile.description + QLatin1Char(' ') + profile.profileId
            + QLatin1Char(' ') + profile.tags.join(QLatin1Char(' ')))
        .toLower();
}

// An action that is none of the three known strings, the empty one included, reads as "Cancel", so
// an unknown value is never presented as a deletion.
QString recommendedActionText(const QString &action)
{
    if (action == QLatin1String("Archive"))
        return Text::tr("Archive profile");
    if (action == QLatin1String("DeleteUnreferenced"))
        return Text::tr("Permanently delete (unreferenced)");
    if (action == QLatin1String("DeleteWithHistoricalSnapshots"))
        return Text::tr("Permanently delete (historical snapshots preserved)");
    return Text::tr("Cancel");
}

/** A typed bound, or none; a text that is no number or reads two ways sets `reason`. */
std::optional<double> parseBound(const QString &cell, const QLocale &locale, QString *reason)
{
    const NumberReading read = readNumber(cell, typedNumberConvention(locale));
    switch (read.status) {
    case NumberReading::Status::Empty:
        return std::nullopt;
    case NumberReading::Status::Ok:
        return read.value;
    // The `arg` overload with several strings fills all markers in one pass, so a percent sign
    // typed into the cell is not taken for a marker. Both readings are offered twice: once as
    // explanation, once as what to type.
    case NumberReading::Status::Ambiguous:
        // The cell keeps what was typed until it is mended: no reading is taken for it.
        *reason = Text::tr("\"%1\" reads two ways: %2 or %3. Type the bound you mean as %2 or %3.")
                      .arg(cell.trimmed(), plainDisplayNumber(read.decimalReading),
                           plainDisplayNumber(read.groupedReading));
        return std::nullopt;
    // Leaves the switch for the message below. Its sample bound is formatted for the locale, so it
    // reads "12,5" where the decimal sign is a comma and can be typed as shown.
    case NumberReading::Status::NotANumber:
        break;
    }
    *reason = Text::tr("\"%1\" is not a number. Type a bound such as %2.")
                  .arg(cell.trimmed(), referenceTargetBoundText(12.5, locale));
    // An empty cell and a refused one both return no bound; only a non-empty `reason` tells them
    // apart.
    return std::nullopt;
}

} // namespace

const QStringList &referenceProfileCategoryChoices()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList choices{QStringLiteral("boilie"),  QStringLiteral("popup"),   QStringLiteral("wafter"),
                                     QStringLiteral("hybrid"),  QStringLiteral("general"), QStringLiteral("custom")};
    return choices;
}

QString referenceProfileCompletenessText(const ReferenceProfileCompleteness &completeness)
{
    // A ratio of 2/15 is 0.1333, times 100 is 13.33, shown as 13.
    const long percent = std::lround(completeness.ratio01.value_or(0.0) * 100.0);
    // The percent sign after the first marker is followed by a space, not a digit, so `arg` leaves
    // it in the text.
    return QStringLiteral("%1% (%2/%3)").arg(percent).arg(completeness.definedCount).arg(completeness.totalCount);
}

// Orders by the chosen key first and falls through to the name on a tie. A key other than
// "completeness" and "origin" goes straight to the name.
bool referenceProfileLibraryRowLess(const ReferenceProfile &a, const ReferenceProfile &b, const QString &sortKey)
{
    if (sortKey == QLatin1String("completeness")) {
        const double ra = referenceProfileCompleteness(a).ratio01.value_or(0.0);
        const double rb = referenceProfileCompleteness(b).ratio01.value_or(0.0);
        // Reversed on purpose: the more complete profile comes first.
        if (std::abs(ra - rb) > kCompletenessTie)
            return ra > rb;
    } else if (sortKey == QLatin1String("origin")) {
        // The numeric values of the origin enum set this order, so renumbering them reorders the
        // table.
        if (a.origin != b.origin)
            return static_cast<int>(a.origin) < static_cast<int>(b.origin);
    }
    // Names that differ only in case are equal here, in both directions; the stable sort of the
    // caller then keeps their incoming order.
    return a.displayName.toLower() < b.displayName.toLower();
}

QList<ReferenceProfile> filterReferenceProfileLibrary(const QList<ReferenceProfile> &profiles,
                                                      const ReferenceProfileLibraryQuery &query)
{
    // A search of spaces only becomes empty and filters nothing.
    const QString needle = query.search.trimmed().toLower();
    QList<ReferenceProfile> kept;
    for (const ReferenceProfile &profile : profiles) {
        // A status that is neither "active" nor "archived" passes both tests, which is how "all"
        // lets every profile through.
        if (query.status == QLatin1String("active") && profile.archived)
            continue;
        if (query.status == QLatin1String("archived") && !profile.archived)
            continue;
        if (!query.origin.isEmpty() && referenceProfileOriginName(profile.origin) != query.origin)
            continue;
        if (!query.category.isEmpty() && profile.profileCategory != query.category)
            continue;
        if (!needle.isEmpty() && !searchText(profile).contains(needle))
            continue;
        kept << profile;
    }
    // Stable, so that ties keep the library's order and the table does not jump between refreshes.
    std::stable_sort(kept.begin(), kept.end(), [&query](const ReferenceProfile &a, const ReferenceProfile &b) {
        return referenceProfileLibraryRowLess(a, b, query.sortKey);
    });
    return kept;
}

// Only the status is translated here; category and origin stay the data strings that the filter
// compares.
ReferenceProfileLibraryRow referenceProfileLibraryRow(const ReferenceProfile &profile)
{
    ReferenceProfileLibraryRow row;
    row.profileId = profile.profileId;
    row.name = profile.displayName;
    row.category = profile.profileCategory;
    row.origin = referenceProfileOriginName(profile.origin);
    row.completeness = referenceProfileCompletenessText(referenceProfileCompleteness(profile));
    row.status = profile.archived ? Text::tr("Archived") : Text::tr("Active");
    return row;
}

// Names are appended rather than passed through `arg`, so a percent sign in a name stays as it is.
QString referenceProfileLibraryDetails(const ReferenceProfile &profile)
{
    const ReferenceProfileCompleteness completeness = referenceProfileCompleteness(profile);
    return QStringList{Text::tr("Name") + QStringLiteral(": ") + profile.displayName,
                       Text::tr("Origin") + QStringLiteral(": ") + referenceProfileOriginName(profile.origin),
                       Text::tr("Target completeness")
                           + QStringLiteral(": %1/%2").arg(completeness.definedCount).arg(completeness.totalCount),
                       Text::tr("Provenance") + QStringLiteral(": ")
                           + provenanceSourceTypeName(profile.provenance.sourceType)}
        .join(QLatin1Char('\n'));
}

// Builds the text from the counts first, then picks the case, which does not depend on `profile`.
ReferenceProfileDeleteReport buildReferenceProfileDeleteReport(const ProfileDeleteImpact &impact,
                                                               const ReferenceProfile *profile)
{
    QStringList lines;
    lines << Text::tr("Profile identity") + QStringLiteral(": ") + impact.profileId;
    if (profile) {
        lines << Text::tr("Origin") + QStringLiteral(": ") + referenceProfileOriginName(profile->origin)
              << Text::tr("Name") + QStringLiteral(": ") + profile->displayName;
    }
    lines << Text::tr("Active references") + QStringLiteral(": ") + QString::number(impact.activeReferences)
          << Text::tr("Historical references") + QStringLiteral(": ") + QString::number(impact.historicalReferences)
          << Text::tr("Snapshot-preserved references") + QStringLiteral(": ")
                 + QString::number(impact.snapshotPreservedReferences)
          << Text::tr("Broken-reference risk") + QStringLiteral(": ") + QString::number(impact.brokenReferenceRisk);
    if (!impact.references.isEmpty()) {
        lines << QString() << Text::tr("Affected objects") + QLatin1Char(':');
        // Ten references give eight lines and the ellipsis; exactly eight give no ellipsis.
        const int shown = std::min<int>(kReferenceDeleteReportReferences, impact.references.size());
        for (int i = 0; i < shown; ++i) {
            const ProfileReferenceUsage &usage = impact.references.at(i);
            lines << QStringLiteral(" • ") + usage.ownerLabel
                         + (usage.historical ? QStringLiteral(" [historical]") : QStringLiteral(" [active]"));
        }
        if (impact.references.size() > kReferenceDeleteReportReferences)
            lines << QStringLiteral(" …");
    }
    lines << QString()
          << Text::tr("Recommended action") + QStringLiteral(": ") + recommendedActionText(impact.recommendedAction);

    ReferenceProfileDeleteReport report;
    report.text = lines.join(QLatin1Char('\n'));
    // `canDelete` is tested as well as the count, because a deletion can be refused with no active
    // reference found, as after an incomplete scan.
    if (impact.activeReferences >= 1 || !impact.canDelete) {
        report.deleteCase = ReferenceProfileDeleteCase::Blocked;
        // An incomplete scan decides the wording even when active references were found too.
        report.informativeText =
            !impact.scanComplete
                ? Text::tr(
                    "Not every recipe file could be read, so the profile may still be in use. Permanent deletion "
                    "is refused; Archive is the recommended action.")
                : Text::tr("Permanent deletion is blocked while active references exist. Archive is the recommended "
                           "action.");
    } else if (impact.historicalReferences < 1) {
        // The informative text stays empty in this case.
        report.deleteCase = ReferenceProfileDeleteCase::Unreferenced;
    } else {
        report.deleteCase = ReferenceProfileDeleteCase::HistoricalPreserved;
        report.informativeText = Text::tr("Source profile will become unavailable. Copied historical targets remain "
                                          "available. No recalculation will occur.");
    }
    return report;
}

QString referenceProfileStoreNotice(bool recoveredFromBackup, const QString &loadError,
                                    const QStringList &quarantinedFiles)
{
    // Tested first, so a load error hides the recovery notice if both are passed.
    if (!loadError.isEmpty()) {
        return Text::tr("Your reference profile file could not be read, nor its backup. Your own profiles are not "
                        "shown; the unreadable file is kept and will be moved aside before the next change.");
    }
    if (recoveredFromBackup) {
        QString text = Text::tr("Your reference profile file could not be read. The newest backup was restored; "
                                "changes made after that backup may be missing.");
        if (!quarantinedFiles.isEmpty()) {
            QStringList shown;
            for (const QString &path : quarantinedFiles)
                shown << QDir::toNativeSeparators(path);
            text += QLatin1Char('\n')
                    + Text::tr("The unreadable file was kept as: %1").arg(shown.join(QStringLiteral(", ")));
        }
        return text;
    }
    return QString();
}

QString referenceProfileFailureText(const OperationStatus &status)
{
    return status.message.isEmpty() ? status.code : status.message;
}

// Exact ids are tested before the substring "amino", which covers a whole group of ids. Whatever
// matches nothing gets "score01".
QString referenceTargetDefaultUnit(const QString &propertyId)
{
    if (propertyId == QLatin1String("protein") || propertyId == QLatin1String("fat")
        || propertyId == QLatin1String("rolling_hydration"))
        return QStringLiteral("percent");
    if (propertyId == QLatin1String("attraction") || propertyId == QLatin1String("buoyancy"))
        return QStringLiteral("score100");
    if (propertyId == QLatin1String("shelf_life_days"))
        return QStringLiteral("days");
    if (propertyId.contains(QLatin1String("amino")))
        return QStringLiteral("ratio01");
    return QStringLiteral("score01");
}

QString referenceTargetBoundText(const std::optional<double> &bound, const QLocale &locale)
{
    if (!bound)
        return QString();
    // Eight significant digits as before, but never an exponent: a typed bound has none, so
    // "1e-09" shown would not read back.
    const double shown = QString::number(*bound, 'g', 8).toDouble();
    // `shown` is already rounded, so the shortest fixed form adds no digits: 12.3456789 becomes
    // 12.345679, and 1e-09 becomes 0.000000001.
    const QString text = QString::number(shown, 'f', QLocale::FloatingPointShortest);
    // `QString::number` writes a point whatever the locale, so that single character is all there
    // is to replace.
    const QChar sign = typedNumberConvention(locale).decimalSign;
    return sign == QLatin1Char('.') ? text : QString(text).replace(QLatin1Char('.'), sign);
}

QList<ReferenceTargetEditorRow> referenceTargetEditorRows(const ReferenceProfile &profile, const QLocale &locale)
{
    // A later target with the same property id overwrites an earlier one, matching the lookup in
    // `readReferenceTargetRows`.
    QHash<QString, ReferenceTargetProperty> byId;
    for (const ReferenceTargetProperty &target : profile.targetProperties)
        byId.insert(target.propertyId, target);
    QList<ReferenceTargetEditorRow> rows;
    for (const QString &id : supportedReferencePropertyIds()) {
        ReferenceTargetEditorRow row;
        row.propertyId = id;
        const auto found = byId.constFind(id);
        if (found != byId.constEnd()) {
            row.min = referenceTargetBoundText(found->min, locale);
            row.max = referenceTargetBoundText(found->max, locale);
            row.preferred = referenceTargetBoundText(found->preferred, locale);
            row.unit = found->unitId;
        }
        // Covers both a property without a target and a target stored without a unit.
        if (row.unit.isEmpty())
            row.unit = referenceTargetDefaultUnit(id);
        rows << row;
    }
    return rows;
}

// Refused cells do not stop the reading: cells "10", "" and "abc" give a target with minimum 10
// and one invalid cell in column 2. A caller has to look at `invalidCells` before it uses
// `targets`.
ReferenceTargetReadResult readReferenceTargetRows(const QList<ReferenceTargetEditorRow> &rows,
                                                  const QList<ReferenceTargetProperty> &existing,
                                                  const QLocale &locale)
{
    QHash<QString, ReferenceTargetProperty> byId;
    for (const ReferenceTargetProperty &target : existing)
        byId.insert(target.propertyId, target);
    ReferenceTargetReadResult result;
    for (int i = 0; i < rows.size(); ++i) {
        const ReferenceTargetEditorRow &row = rows.at(i);
        // The table edits bounds and unit only; everything else of an existing target is kept.
        ReferenceTargetProperty target = byId.value(row.propertyId);
        // Needed for a property without an existing target, where the lookup returned a
        // default-constructed one with no id of its own.
        target.propertyId = row.propertyId;
        // The order in both arrays must match the column numbers of `ReferenceTargetCell`: 0 min,
        // 1 max, 2 preferred.
        const QString *cells[] = {&row.min, &row.max, &row.preferred};
        std::optional<double> *bounds[] = {&target.min, &target.max, &target.preferred};
        for (int column = 0; column < 3; ++column) {
            // Declared anew for each cell, so one refusal does not mark the cells after it.
            QString reason;
            *bounds[column] = parseBound(*cells[column], locale, &reason);
            // The bound is already unset at this point, also where the existing target had one.
            if (!reason.isEmpty()) {
                // `i` counts rows, not targets; the two drift apart once a row without bounds is
                // left out.
                result.invalidCells << ReferenceTargetCell{i, column};
                result.invalidReasons << reason;
            }
        }
        target.unitId = row.unit.trimmed();
        // Clearing all three cells is therefore how a target is removed, even if its unit is still
        // filled in.
        if (target.hasAnyBound())
            result.targets << target;
    }
    return result;
}

// Only commas separate, so "deep red, sweet" gives two tags and the inner space stays. An empty
// text gives an empty list.
QStringList splitReferenceProfileTags(const QString &text)
{
    QStringList tags;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString tag = part.trimmed();
        if (!tag.isEmpty())
            tags << tag;
    }
    return tags;
}
