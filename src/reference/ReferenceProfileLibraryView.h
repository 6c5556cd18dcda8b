#pragma once

// What the reference-profile library dialog and the profile editor show and read:
// the filtered and ordered table rows, the details, the delete-impact report, the
// store notice, and the editor's target table read back into targets. Pure
// functions; the dialogs render their results and call the library.

#include "core/ReferenceProfile.h"
#include "platform/OperationStatus.h"
#include "reference/ProfileUsageScan.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

/** The filter row of the library dialog, as data strings. */
struct ReferenceProfileLibraryQuery
{
    QString search;
    /** Empty, "BuiltIn", "UserCreated" or "Imported". */
    QString origin;
    /** "active", "archived" or "all". */
    QString status = QStringLiteral("active");
    /** Empty or a stored category, compared exactly. */
    QString category;
    /** "name", "completeness" or "origin". */
    QString sortKey = QStringLiteral("name");
};

/** One row of the library table. */
struct ReferenceProfileLibraryRow
{
    QString profileId;
    QString name;
    QString category;
    QString origin;
    QString completeness;
    QString status;
};

/** The categories the library filter and the editor offer, untranslated. */
const QStringList &referenceProfileCategoryChoices();

/** "13% (2/15)": the ratio in percent rounded half away from zero (0 without a ratio), defined/total. */
QString referenceProfileCompletenessText(const ReferenceProfileCompleteness &completeness);

/** Whether `a` comes before `b` under `sortKey`; names compare lower-cased by UTF-16 code units. */
bool referenceProfileLibraryRowLess(const ReferenceProfile &a, const ReferenceProfile &b, const QString &sortKey);

/** The profiles of `profiles` that pass `query`, in the query's order. */
QList<ReferenceProfile> filterReferenceProfileLibrary(const QList<ReferenceProfile> &profiles,
                                                      const ReferenceProfileLibraryQuery &query);

/** The table row of `profile`. */
ReferenceProfileLibraryRow referenceProfileLibraryRow(const ReferenceProfile &profile);

/** The four detail lines of a selected profile, plain text. */
QString referenceProfileLibraryDetails(const ReferenceProfile &profile);

/** Which question the delete impact leads to. */
enum class ReferenceProfileDeleteCase : int {
    /** Active references or no deletion allowed: archive or cancel. */
    Blocked = 0,
    /** No reference at all: delete or cancel. */
    Unreferenced = 1,
    /** Only historical references that keep their targets: archive, delete or cancel. */
    HistoricalPreserved = 2,
};

/** The delete-impact box: its report, its informative text and its case. */
struct ReferenceProfileDeleteReport
{
    ReferenceProfileDeleteCase deleteCase = ReferenceProfileDeleteCase::Blocked;
    /** One item per line; at most eight affected objects, then " …". */
    QString text;
    QString informativeText;
};

/** Affected objects listed in the delete report at most. */
inline constexpr int kReferenceDeleteReportReferences = 8;

/** The report for `impact`; `profile` (may be null) adds its origin and name. */
ReferenceProfileDeleteReport buildReferenceProfileDeleteReport(const ProfileDeleteImpact &impact,
                                                               const ReferenceProfile *profile);

/**
 * What the user must be told about the last load of the user store, or empty: the
 * store was unreadable and moved aside, with the profiles restored from the backup
 * or, when the backup failed too, started empty.
 */
QString referenceProfileStoreNotice(bool recoveredFromBackup, const QString &loadError,
                                    const QStringList &quarantinedFiles);

/** The text of a failed library operation: its translated message, else its code. */
QString referenceProfileFailureText(const OperationStatus &status);

/** Default unit of a supported property: "percent", "score100", "days", "ratio01" or "score01". */
QString referenceTargetDefaultUnit(const QString &propertyId);

/**
 * A bound as the editor shows it: up to 8 significant digits in fixed notation,
 * in the decimal sign of the interface language `locale` and without digit
 * groups, so that it reads back as itself; empty when unset.
 */
QString referenceTargetBoundText(const std::optional<double> &bound, const QLocale &locale);

/** The texts of one editor row. */
struct ReferenceTargetEditorRow
{
    QString propertyId;
    QString min;
    QString max;
    QString preferred;
    QString unit;
};

/** Column of a bound cell in `ReferenceTargetReadResult::invalidCells`: 0 min, 1 max, 2 preferred. */
struct ReferenceTargetCell
{
    int row = 0;
    int column = 0;
    bool operator==(const ReferenceTargetCell &other) const = default;
};

/** The targets read back from the editor's rows. */
struct ReferenceTargetReadResult
{
    QList<ReferenceTargetProperty> targets;
    /**
     * Bound cells that are neither empty nor a number as typed in the interface
     * language (`readNumber`): no number, or a text that reads two ways.
     */
    QList<ReferenceTargetCell> invalidCells;
    /** Why each of `invalidCells` was refused, in the same order (translated). */
    QStringList invalidReasons;
};

/** The editor's rows for `profile`: one per supported property, in the library's order, bounds in `locale`. */
QList<ReferenceTargetEditorRow> referenceTargetEditorRows(const ReferenceProfile &profile, const QLocale &locale);

/**
 * Reads the editor's rows into targets, each bound as typed under the interface
 * language `locale`. A row becomes a target only with a bound; it
 * keeps the importance, comparison mode, tolerance, notes and metadata of
 * `existing`'s last target for the same property, or takes the defaults.
 */
ReferenceTargetReadResult readReferenceTargetRows(const QList<ReferenceTargetEditorRow> &rows,
                                                  const QList<ReferenceTargetProperty> &existing,
                                                  const QLocale &locale);

/** Tags typed as "a, b,, c": split at commas, trimmed, empty parts dropped, order and repeats kept. */
QStringList splitReferenceProfileTags(const QString &text);
