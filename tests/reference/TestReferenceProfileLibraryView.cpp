/*
 * Drives the profile library's text, filter, delete-report and target-editor functions as plain
 * function calls, with no dialog built. Small builders in the unnamed namespace make profiles and
 * usages in memory, and the table-driven tests pass their rows through those functions and compare
 * exact strings, lists or parsed targets. Target editing is covered in both directions: stored
 * targets become editor rows of text, and typed rows become targets plus a list of refused cells,
 * with one test chaining the two as a round trip. The tests share no state, so a new case usually
 * means one more row in a _data function.
 */
#include "reference/ReferenceProfileLibraryView.h"

#include <QtTest>

namespace {

// Sets the lower bound and the property's default unit. The other fields keep their defaults,
// which lets a test tell a changed setting from an untouched one.
ReferenceTargetProperty bounded(const QString &id, double min)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.min = min;
    t.unitId = referenceTargetDefaultUnit(id);
    return t;
}

/** A profile with bounded targets for the first `defined` supported properties. */
ReferenceProfile profileWith(const QString &id, const QString &name, int defined)
{
    // The value of defined must lie between 0 and the number of supported properties, since the
    // loop indexes that list with at(), which asserts on an index past the end.
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = name;
    p.origin = ReferenceProfileOrigin::UserCreated;
    for (int i = 0; i < defined; ++i)
        p.targetProperties << bounded(supportedReferencePropertyIds().at(i), 1);
    return p;
}

// Keeps the order of the input, so comparing its result checks both which profiles were selected
// and how they were sorted.
QStringList idsOf(const QList<ReferenceProfile> &profiles)
{
    QStringList ids;
    for (const ReferenceProfile &p : profiles)
        ids << p.profileId;
    return ids;
}

// The index goes into the label, so a report line such as "Recipe 7 [historical]" can be traced
// back to the entry that produced it.
ProfileReferenceUsage usage(int i, bool historical)
{
    ProfileReferenceUsage u;
    u.ownerLabel = QStringLiteral("Recipe %1").arg(i);
    u.historical = historical;
    return u;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named like a test plus _data first to
// fill that test's table. A new test therefore has to be declared here, and the two names of a
// pair must stay in step.
class TestReferenceProfileLibraryView : public QObject
{
    Q_OBJECT

private slots:
    void completenessText_data();
    void completenessText();
    void filter_data();
    void filter();
    void sortOrders_data();
    void sortOrders();
    void deleteCases_data();
    void deleteCases();
    void deleteReportListsEightReferences();
    void defaultUnits_data();
    void defaultUnits();
    void editorRowsOfNewProfile();
    void readTargets_data();
    void readTargets();
    void typedBounds_data();
    void typedBounds();
    void readKeepsTargetSettings();
    void tags_data();
    void tags();
    void storeNotice();
};

void TestReferenceProfileLibraryView::completenessText_data()
{
    QTest::addColumn<int>("defined");
    QTest::addColumn<QString>("text");

    // The percentage is rounded to the nearest whole number: 1 of 15 is 6.67 and shows as 7%, 2 of
    // 15 is 13.33 and shows as 13%. The 15 is the number of supported properties, so these texts
    // change when that list grows.
    QTest::addRow("none") << 0 << "0% (0/15)";
    QTest::addRow("one") << 1 << "7% (1/15)";
    QTest::addRow("two") << 2 << "13% (2/15)";
    QTest::addRow("eight") << 8 << "53% (8/15)";
    QTest::addRow("all") << 15 << "100% (15/15)";
}

void TestReferenceProfileLibraryView::completenessText()
{
    QFETCH(int, defined);
    QFETCH(QString, text);
    const ReferenceProfile p = profileWith(QStringLiteral("p"), QStringLiteral("P"), defined);
    // The text is checked both from the formatter and from the library row, so the list cannot
    // drift from the formatter without a failure here.
    QCOMPARE(referenceProfileCompletenessText(referenceProfileCompleteness(p)), text);
    QCOMPARE(referenceProfileLibraryRow(p).completeness, text);
}

void TestReferenceProfileLibraryView::filter_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("expected");

    // Expected ids are in name order regardless of case: alpha, Bravo, Charlie, delta. A
    // case-sensitive sort would put Bravo before alpha and fail this row.
    QTest::addRow("fresh dialog: active, by name") << "" << "" << "active" << "" << QStringList{"a", "b", "d"};
    QTest::addRow("archived only") << "" << "" << "archived" << "" << QStringList{"c"};
    QTest::addRow("all") << "" << "" << "all" << "" << QStringList{"a", "b", "c", "d"};
    // The search text is trimmed and matched without regard to case, and the hit is the second tag
    // of b, so looking at the first tag alone would not be enough.
    QTest::addRow("tag in other case") << " BOILIE " << "" << "all" << "" << QStringList{"b"};
    QTest::addRow("description") << "floats" << "" << "all" << "" << QStringList{"d"};
    QTest::addRow("id") << "user.c" << "" << "all" << "" << QStringList{"c"};
    QTest::addRow("origin built-in") << "" << "BuiltIn" << "all" << "" << QStringList{"a"};
    QTest::addRow("category exact") << "" << "" << "all" << "popup" << QStringList{"d"};
    // Unlike the search text, the category is compared exactly: "popup" finds d, "Popup" finds
    // nothing.
    QTest::addRow("category other case") << "" << "" << "all" << "Popup" << QStringList();
}

void TestReferenceProfileLibraryView::filter()
{
    QFETCH(QString, search);
    QFETCH(QString, origin);
    QFETCH(QString, status);
    QFETCH(QString, category);
    QFETCH(QStringList, expected);

    // Each profile differs in the one trait its rows select on: a is built-in, b has tags, c is
    // archived, d has a description and a category.
    ReferenceProfile a = profileWith(QStringLiteral("a"), QStringLiteral("alpha"), 0);
    a.origin = ReferenceProfileOrigin::BuiltIn;
    ReferenceProfile b = profileWith(QStringLiteral("b"), QStringLiteral("Bravo"), 0);
    b.tags = QStringList{QStringLiteral("winter"), QStringLiteral("boilie")};
    // The id differs from the short letter used in the table, so that the search for "user.c" has
    // something to match that the name Charlie does not contain.
    ReferenceProfile c = profileWith(QStringLiteral("user.c"), QStringLiteral("Charlie"), 0);
    c.archived = true;
    ReferenceProfile d = profileWith(QStringLiteral("d"), QStringLiteral("delta"), 0);
    d.description = QStringLiteral("Floats well");
    d.profileCategory = QStringLiteral("popup");

    ReferenceProfileLibraryQuery query;
    query.search = search;
    query.origin = origin;
    query.status = status;
    query.category = category;
    // The profiles go in as d, c, b, a, the reverse of the expected order, so a filter that merely
    // kept the input order would fail. The sort key is left at its default here, which has to sort
    // by name.
    QStringList ids = idsOf(filterReferenceProfileLibrary({d, c, b, a}, query));
    // Maps the longer id back to the letter the table uses; the other ids do not contain "user.c"
    // and stay as they are.
    ids.replaceInStrings(QStringLiteral("user.c"), QStringLiteral("c"));
    QCOMPARE(ids, expected);
}

void TestReferenceProfileLibraryView::sortOrders_data()
{
    QTest::addColumn<QString>("sortKey");
    QTest::addColumn<QStringList>("expected");

    // With a case-sensitive compare "Zed" would come first, because capitals sort before small
    // letters in character order.
    QTest::addRow("name, lower-cased") << "name" << QStringList{"half", "imported", "low", "Zed"};
    // The fullest profile comes first: 8 of 15, then the two with 5 of 15, then 1 of 15. The tie
    // between low and Zed is settled by the lower-cased name.
    QTest::addRow("completeness, then name") << "completeness" << QStringList{"half", "low", "Zed", "imported"};
    // User-created profiles come before imported ones, so the order is not the alphabetical order
    // of the origin names, where Imported would precede UserCreated.
    QTest::addRow("origin, then name") << "origin" << QStringList{"half", "low", "Zed", "imported"};
}

void TestReferenceProfileLibraryView::sortOrders()
{
    QFETCH(QString, sortKey);
    QFETCH(QStringList, expected);

    ReferenceProfile half = profileWith(QStringLiteral("half"), QStringLiteral("half"), 8); // 53 %
    ReferenceProfile zed = profileWith(QStringLiteral("Zed"), QStringLiteral("Zed"), 5);     // 33 %
    ReferenceProfile low = profileWith(QStringLiteral("low"), QStringLiteral("low"), 5);     // 33 %
    ReferenceProfile imported = profileWith(QStringLiteral("imported"), QStringLiteral("imported"), 1);
    imported.origin = ReferenceProfileOrigin::Imported;
    ReferenceProfileLibraryQuery query;
    query.sortKey = sortKey;
    // The input order matches none of the expected orders, and it places Zed before low, so a tie
    // left in input order is caught as well.
    QCOMPARE(idsOf(filterReferenceProfileLibrary({zed, imported, low, half}, query)), expected);
}

void TestReferenceProfileLibraryView::deleteCases_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("historical");
    QTest::addColumn<bool>("canDelete");
    QTest::addColumn<bool>("scanComplete");
    QTest::addColumn<int>("deleteCase");
    QTest::addColumn<QString>("informative");

    const int blocked = int(ReferenceProfileDeleteCase::Blocked);
    const QString blockedText = QStringLiteral(
        "Permanent deletion is blocked while active references exist. Archive is the recommended action.");
    QTest::addRow("unreferenced") << 0 << 0 << true << true << int(ReferenceProfileDeleteCase::Unreferenced) << "";
    // An active reference blocks deletion even though canDelete is true in this row, so the report
    // has to look at the count itself and not rely on the flag alone.
    QTest::addRow("active reference") << 1 << 0 << true << true << blocked << blockedText;
    QTest::addRow("historical with snapshots")
        << 0 << 2 << true << true << int(ReferenceProfileDeleteCase::HistoricalPreserved)
        << "Source profile will become unavailable. Copied historical targets remain available. No recalculation "
           "will occur.";
    // Same counts as the row before, but canDelete is false. That flag alone turns preserved
    // history into a blocked deletion, with the same text as for an active reference.
    QTest::addRow("historical without snapshot") << 0 << 2 << false << true << blocked << blockedText;
    // Zero references found means little when the scan did not finish. The case is again Blocked,
    // but the text must give the unfinished scan as the reason instead of claiming that active
    // references exist.
    QTest::addRow("scan incomplete")
        << 0 << 0 << false << false << blocked
        << "Not every recipe file could be read, so the profile may still be in use. Permanent deletion is refused; "
           "Archive is the recommended action.";
}

void TestReferenceProfileLibraryView::deleteCases()
{
    QFETCH(int, active);
    QFETCH(int, historical);
    QFETCH(bool, canDelete);
    QFETCH(bool, scanComplete);
    QFETCH(int, deleteCase);
    QFETCH(QString, informative);

    ProfileDeleteImpact impact;
    impact.profileId = QStringLiteral("user.x");
    impact.activeReferences = active;
    impact.historicalReferences = historical;
    impact.canDelete = canDelete;
    impact.scanComplete = scanComplete;
    // The profile pointer may be null; the case and the informative text have to come from the
    // impact alone.
    const ReferenceProfileDeleteReport report = buildReferenceProfileDeleteReport(impact, nullptr);
    QCOMPARE(int(report.deleteCase), deleteCase);
    QCOMPARE(report.informativeText, informative);
}

void TestReferenceProfileLibraryView::deleteReportListsEightReferences()
{
    ProfileDeleteImpact impact;
    impact.profileId = QStringLiteral("user.x");
    impact.activeReferences = 7;
    impact.historicalReferences = 3;
    impact.recommendedAction = QStringLiteral("Archive");
    // Ten usages, 0 to 6 active and 7 to 9 historical, in line with the counts set above. The list
    // is cut after eight, so the last one shown is the first historical one and both labels appear
    // in the text.
    for (int i = 0; i < 10; ++i)
        impact.references << usage(i, i >= 7);
    const ReferenceProfile p = profileWith(QStringLiteral("user.x"), QStringLiteral("Mine"), 1);

    const QStringList lines = buildReferenceProfileDeleteReport(impact, &p).text.split(QLatin1Char('\n'));
    // The whole report is compared line by line, blank lines included, so any change to wording or
    // order must be made here too. Recipes 8 and 9 are replaced by the single ellipsis line, while
    // the count lines still give the full 7 and 3.
    const QStringList expected{QStringLiteral("Profile identity: user.x"),
                               QStringLiteral("Origin: UserCreated"),
                               QStringLiteral("Name: Mine"),
                               QStringLiteral("Active references: 7"),
                               QStringLiteral("Historical references: 3"),
                               QStringLiteral("Snapshot-preserved references: 0"),
                               QStringLiteral("Broken-reference risk: 0"),
                               QString(),
                               QStringLiteral("Affected objects:"),
                               QStringLiteral(" • Recipe 0 [active]"),
                               QStringLiteral(" • Recipe 1 [active]"),
                               QStringLiteral(" • Recipe 2 [active]"),
                               QStringLiteral(" • Recipe 3 [active]"),
                               QStringLiteral(" • Recipe 4 [active]"),
                               QStringLiteral(" • Recipe 5 [active]"),
                               QStringLiteral(" • Recipe 6 [active]"),
                               QStringLiteral(" • Recipe 7 [historical]"),
                               QStringLiteral(" …"),
                               QString(),
                               QStringLiteral("Recommended action: Archive profile")};
    QCOMPARE(lines, expected);

    // Exactly eight references is the boundary: they fit, so no ellipsis may follow. Passing a
    // null profile also has to leave out the origin line, and the other action code has to be
    // turned into its own sentence.
    impact.references = impact.references.mid(0, 8);
    impact.recommendedAction = QStringLiteral("DeleteUnreferenced");
    const QString eight = buildReferenceProfileDeleteReport(impact, nullptr).text;
    QVERIFY(!eight.contains(QStringLiteral(" …")));
    QVERIFY(!eight.contains(QStringLiteral("Origin:")));
    QVERIFY(eight.endsWith(QStringLiteral("Recommended action: Permanently delete (unreferenced)")));
}

void TestReferenceProfileLibraryView::defaultUnits_data()
{
    QTest::addColumn<QString>("propertyId");
    QTest::addColumn<QString>("unit");

    // Matched by position with supportedReferencePropertyIds(), so reordering that list or adding
    // to it means changing this one in the same way.
    const QStringList units{"percent", "percent", "score01",  "percent", "ratio01",  "ratio01", "score01", "score01",
                            "score01", "score01", "score01",  "score01", "days",     "score100", "score100"};
    // Must come before the loop: on a mismatch QCOMPARE returns from this function, so at() below
    // never runs past the end of a shorter id list.
    QCOMPARE(supportedReferencePropertyIds().size(), units.size());
    // Rows are named after the property id. It is passed through "%s" because addRow takes a
    // printf-style format, in which a percent sign in the name would be misread.
    for (int i = 0; i < units.size(); ++i)
        QTest::addRow("%s", qPrintable(supportedReferencePropertyIds().at(i)))
            << supportedReferencePropertyIds().at(i) << units.at(i);
}

void TestReferenceProfileLibraryView::defaultUnits()
{
    QFETCH(QString, propertyId);
    QFETCH(QString, unit);
    QCOMPARE(referenceTargetDefaultUnit(propertyId), unit);
}

void TestReferenceProfileLibraryView::editorRowsOfNewProfile()
{
    ReferenceProfile p;
    ReferenceTargetProperty protein = bounded(QStringLiteral("protein"), 12.123456789);
    // With no stored unit, the editor row has to fall back to the property's default, here
    // percent.
    protein.unitId.clear();
    ReferenceTargetProperty fat = bounded(QStringLiteral("fat"), 1);
    ReferenceTargetProperty fatAgain = bounded(QStringLiteral("fat"), 2);
    // A bound this small would be lost with a fixed number of six decimals and would normally be
    // printed with an exponent, so it tests the number format from both sides.
    fatAgain.max = 1e-9;
    fatAgain.unitId = QStringLiteral("ratio01");
    p.targetProperties = {protein, fat, fatAgain};

    const QList<ReferenceTargetEditorRow> rows = referenceTargetEditorRows(p, QLocale::c());
    // The editor shows one row per supported property, not per stored target: three targets over
    // two properties still give 15 rows.
    QCOMPARE(rows.size(), 15);
    // 12.123456789 is shown with eight significant digits, not six decimals, as the 1e-9 bound
    // below must still be visible.
    QCOMPARE(rows.at(0).min, QStringLiteral("12.123457"));
    QCOMPARE(rows.at(0).unit, QStringLiteral("percent"));
    // The last target of a repeated property is the one shown.
    QCOMPARE(rows.at(1).min, QStringLiteral("2"));
    // No exponent: a bound is typed back without one.
    QCOMPARE(rows.at(1).max, QStringLiteral("0.000000001"));
    // A stored unit wins over the default, which for fat would be percent.
    QCOMPARE(rows.at(1).unit, QStringLiteral("ratio01"));
    // Properties without a target still get a row, with empty bounds and the default unit filled
    // in, ready for typing.
    for (int i = 2; i < rows.size(); ++i) {
        QVERIFY(rows.at(i).min.isEmpty() && rows.at(i).max.isEmpty() && rows.at(i).preferred.isEmpty());
        QCOMPARE(rows.at(i).unit, referenceTargetDefaultUnit(rows.at(i).propertyId));
    }
}

void TestReferenceProfileLibraryView::readTargets_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("targets");
    // Column of the refused cell counted over the bounds, 0 for min and 1 for max; -1 means that
    // no cell is refused.
    QTest::addColumn<int>("invalidColumn");

    QTest::addRow("plain numbers") << " 12.5 " << "20" << 1 << -1;
    // A decimal comma is accepted even under the C locale, whose own decimal sign is the point.
    QTest::addRow("decimal comma") << "1,5" << "" << 1 << -1;
    // Number parsers commonly accept "inf" and "nan" as valid doubles, so these two rows check
    // that such input is refused as a bound.
    QTest::addRow("infinity") << "" << "inf" << 0 << 1;
    QTest::addRow("not a number") << "nan" << "" << 0 << 0;
    // A cell holding just blanks counts as empty, not as an error, and a row without any bound
    // yields no target.
    QTest::addRow("no bound") << "" << " " << 0 << -1;
    // The good bound still produces a target while the bad cell is reported, so a caller has to
    // look at invalidCells as well; a non-empty target list does not mean that the input was fully
    // accepted.
    QTest::addRow("one good, one bad") << "10" << "abc" << 1 << 1;
}

void TestReferenceProfileLibraryView::readTargets()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, targets);
    QFETCH(int, invalidColumn);

    // Fields are in the order property id, min, max, preferred, unit. The second row is left
    // without bounds and must add neither a target nor a refused cell to the counts.
    const QList<ReferenceTargetEditorRow> rows{{QStringLiteral("protein"), min, max, QString(), QStringLiteral("percent")},
                                               {QStringLiteral("fat"), QString(), QString(), QString(), QStringLiteral("percent")}};
    const ReferenceTargetReadResult read = readReferenceTargetRows(rows, {}, QLocale::c());
    QCOMPARE(read.targets.size(), targets);
    // Reasons and cells are parallel lists, one reason for each refused cell.
    QCOMPARE(read.invalidReasons.size(), read.invalidCells.size());
    if (invalidColumn < 0)
        QVERIFY(read.invalidCells.isEmpty());
    else
        QCOMPARE(read.invalidCells, (QList<ReferenceTargetCell>{{0, invalidColumn}}));
}

void TestReferenceProfileLibraryView::typedBounds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // -1: refused.
    QTest::addColumn<double>("bound");
    QTest::addColumn<QString>("reasonHolds");
    // A German bound with its decimal comma was refused as no number.
    QTest::addRow("German 12,5") << "de_DE" << "12,5" << 12.5 << QString();
    // … and a German thousand was read as one and a half.
    QTest::addRow("German 1.500") << "de_DE" << "1.500" << -1.0 << "1500";
    // The point is the German group separator, but "12.5" has no group of three digits behind it,
    // so it is taken as a decimal point instead of being refused.
    QTest::addRow("German 12.5") << "de_DE" << "12.5" << 12.5 << QString();
    QTest::addRow("German slip") << "de_DE" << "1.2o0" << -1.0 << "not a number";
    QTest::addRow("English 12.5") << "en_US" << "12.5" << 12.5 << QString();
    // Could mean 1500 or one and a half, so it is refused and the reason offers the number written
    // without a separator.
    QTest::addRow("English 1,500") << "en_US" << "1,500" << -1.0 << "1500";
    // Three digits follow the comma as in "1,500", but a number does not start with a thousands
    // group of zero, so this can be read as a decimal: 0.125.
    QTest::addRow("English 0,125") << "en_US" << "0,125" << 0.125 << QString();
    QTest::addRow("English exponent") << "en_US" << "1e-3" << -1.0 << "not a number";
}

void TestReferenceProfileLibraryView::typedBounds()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, bound);
    QFETCH(QString, reasonHolds);
    const QLocale language(locale);
    const QList<ReferenceTargetEditorRow> rows{
        {QStringLiteral("protein"), typed, QString(), QString(), QStringLiteral("percent")}};
    const ReferenceTargetReadResult read = readReferenceTargetRows(rows, {}, language);
    // Negative is free to mean refused because the accepted rows in the table hold positive
    // bounds.
    if (bound < 0.0) {
        QVERIFY(read.targets.isEmpty());
        QCOMPARE(read.invalidCells, (QList<ReferenceTargetCell>{{0, 0}}));
        QCOMPARE(read.invalidReasons.size(), 1);
        // The reason has to quote what was typed, so the user can find the cell; the text is also
        // passed as the failure message, to show the wording when the check fails.
        QVERIFY2(read.invalidReasons.first().contains(typed), qPrintable(read.invalidReasons.first()));
        QVERIFY2(read.invalidReasons.first().contains(reasonHolds), qPrintable(read.invalidReasons.first()));
        // The checks below take the first target, and a refused row has none.
        return;
    }
    QVERIFY(read.invalidCells.isEmpty());
    QCOMPARE(read.targets.size(), 1);
    QCOMPARE(read.targets.first().min, std::optional<double>(bound));

    // Shown again in the interface language, the bound reads back as itself.
    ReferenceProfile profile;
    profile.targetProperties = read.targets;
    const QString shown = referenceTargetEditorRows(profile, language).first().min;
    // The accepted bounds all have a fraction, so a decimal sign must appear: 12.5 is shown as
    // "12,5" in German and "12.5" in English, whichever form was typed.
    QCOMPARE(shown.contains(QLatin1Char(',')), language.decimalPoint() == QStringLiteral(","));
    // Feeds the displayed text back in. Without this round trip, opening and saving a profile
    // unchanged could refuse or alter its bounds.
    const ReferenceTargetReadResult again =
        readReferenceTargetRows({{QStringLiteral("protein"), shown, QString(), QString(), QStringLiteral("percent")}},
                                {}, language);
    QCOMPARE(again.targets.size(), 1);
    QCOMPARE(again.targets.first().min, std::optional<double>(bound));
}

void TestReferenceProfileLibraryView::readKeepsTargetSettings()
{
    // The importance, mode, tolerance and notes set here differ from the values expected below for
    // a new target, so losing them in the read would show. The editor rows have no field for them.
    ReferenceTargetProperty existing = bounded(QStringLiteral("protein"), 10);
    existing.importance = ReferenceTargetImportance::Critical;
    existing.comparisonMode = ReferenceComparisonMode::PreferHigher;
    existing.tolerance = 0.25;
    existing.notes = QStringLiteral("keep me");

    const QList<ReferenceTargetEditorRow> rows{
        {QStringLiteral("protein"), QStringLiteral("14"), QString(), QString(), QStringLiteral(" percent ")},
        {QStringLiteral("fat"), QString(), QString(), QStringLiteral("6"), QStringLiteral("percent")}};
    // The existing target is matched to its row by property id: the typed 14 replaces the old 10,
    // while settings that the row does not carry are copied over. Fat has no existing target and
    // starts from defaults.
    const ReferenceTargetReadResult read = readReferenceTargetRows(rows, {existing}, QLocale::c());
    QCOMPARE(read.targets.size(), 2);
    const ReferenceTargetProperty &protein = read.targets.at(0);
    QCOMPARE(protein.min, std::optional<double>(14));
    // The unit was typed with blanks around it and has to be trimmed before it is stored.
    QCOMPARE(protein.unitId, QStringLiteral("percent"));
    QCOMPARE(protein.importance, ReferenceTargetImportance::Critical);
    QCOMPARE(protein.comparisonMode, ReferenceComparisonMode::PreferHigher);
    QCOMPARE(protein.tolerance, 0.25);
    QCOMPARE(protein.notes, QStringLiteral("keep me"));
    const ReferenceTargetProperty &fat = read.targets.at(1);
    QCOMPARE(fat.importance, ReferenceTargetImportance::Medium);
    QCOMPARE(fat.comparisonMode, ReferenceComparisonMode::Range);
    QCOMPARE(fat.tolerance, 0.1);
    QVERIFY(fat.notes.isEmpty());
    QCOMPARE(fat.preferred, std::optional<double>(6));
}

void TestReferenceProfileLibraryView::tags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tags");

    QTest::addRow("empty") << "" << QStringList();
    // Parts are trimmed first and dropped if nothing remains, so doubled and trailing commas add
    // no empty tags.
    QTest::addRow("blank parts") << " a ,, , b," << QStringList{"a", "b"};
    // Tags that differ in case alone are both kept, in the order typed, although the library
    // search ignores case.
    QTest::addRow("case repeats kept") << "Boilie, boilie" << QStringList{"Boilie", "boilie"};
}

void TestReferenceProfileLibraryView::tags()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tags);
    QCOMPARE(splitReferenceProfileTags(text), tags);
}

void TestReferenceProfileLibraryView::storeNotice()
{
    // Nothing restored and no error means there is nothing to tell the user, so the notice is
    // empty.
    QVERIFY(referenceProfileStoreNotice(false, QString(), {}).isEmpty());
    // After a restore the notice must also name the file that was set aside, so the user can find
    // the damaged data.
    const QString restored =
        referenceProfileStoreNotice(true, QString(), {QStringLiteral("/data/reference_profiles.json.corrupted")});
    QVERIFY(restored.contains(QStringLiteral("newest backup was restored")));
    QVERIFY(restored.contains(QStringLiteral("reference_profiles.json.corrupted")));
    // An error code without a restore stands for the worse outcome and needs its own wording:
    // neither the store nor its backup was readable.
    const QString lost = referenceProfileStoreNotice(false, QStringLiteral("user_store_parse"), {});
    QVERIFY(lost.contains(QStringLiteral("could not be read, nor its backup")));
}

// Starts a QCoreApplication without any GUI, so a function tested here must not need widgets or
// fonts. The moc include has to stay below the class, as a Q_OBJECT class defined in a source file
// gets its meta-object code compiled into that same file.
QTEST_GUILESS_MAIN(TestReferenceProfileLibraryView)
#include "TestReferenceProfileLibraryView.moc"
