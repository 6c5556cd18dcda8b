/*
 * Checks how the text of an imported cell becomes a reference assignment for a custom ingredient.
 * matchImportedReference turns a cell into a ReferenceImportMatch, summarizeReferenceImport counts
 * a list of matches, and ReferenceImportReview takes that summary and lets rows be ticked, changed
 * or removed. applyReferenceImportMatches takes matches directly and writes them into the catalog.
 * The tests use row numbers of one seven-row catalog as literal indexes, so inserting or
 * reordering rows there breaks expectations throughout. Tests that need the catalog build their
 * own copy, so a change made in one does not reach another.
 */
#include "catalog/ReferenceCodes.h"
#include "reference/ReferenceImportMatching.h"
#include "reference/ReferenceImportReview.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::identityRow;

namespace {

/** Built-in rows 0–3, custom rows 4–6. */
IngredientCatalog catalog()
{
    // fish_a and fish_b have names that differ in case alone, which allows both an exact and an
    // ambiguous hit. The second krill_meal is a custom row with the id of built-in row 0, for the
    // self-reference case. The last id is two blanks and must count as empty. A trailing true
    // marks a row as custom.
    IngredientCatalog rows{identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("Meals")),
                           identityRow(QStringLiteral("fish_a"), QStringLiteral("Fish Meal"), QStringLiteral("Meals")),
                           identityRow(QStringLiteral("fish_b"), QStringLiteral("fish meal"), QStringLiteral("Meals")),
                           identityRow(QStringLiteral("ap"), QStringLiteral("AP"), QStringLiteral("Meals")),
                           identityRow(QStringLiteral("my_krill"), QStringLiteral("My Krill"), QStringLiteral("Meals"), true),
                           identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill copy"), QStringLiteral("Meals"), true),
                           identityRow(QStringLiteral("  "), QStringLiteral("No id"), QStringLiteral("Meals"), true)};
    return rows;
}

// A fixed UTC time, so stored stamps can be compared as literal text whatever time zone the
// machine is in.
QDateTime now()
{
    return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data and runs it once per data row, so
// both must be renamed together.
class TestReferenceImportMatching : public QObject
{
    Q_OBJECT
private slots:
    void classifiesCells_data();
    void classifiesCells();
    void ambiguousCandidatesSortedByName();
    void eligibility_data();
    void eligibility();
    void summaryCounts();
    void applyWritesImportAssignments();
    void reviewStartsWithSafeRowsTicked();
    void reviewChangeReference_data();
    void reviewChangeReference();
    void removedRowCannotComeBack();
    void reasonsReadAsWords_data();
    void reasonsReadAsWords();
};

// The status column holds the enum's number, statusText the way the name was found, and the two
// can differ: FISH MEAL is 8, ambiguous, while its text says case_insensitive_canonical.
// Renumbering ReferenceImportStatus breaks these rows.
void TestReferenceImportMatching::classifiesCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("stripped");
    QTest::addColumn<QString>("matchedId");

    QTest::addRow("empty") << QString() << 0 << "empty" << QString() << QString();
    QTest::addRow("blanks") << QStringLiteral("   ") << 0 << "empty" << QString() << QString();
    QTest::addRow("web address") << QStringLiteral("https://x") << 1 << "website" << QString() << QString();
    QTest::addRow("marker inside a name") << QStringLiteral("QVN AP Shop.com Krill") << 1 << "website" << QString()
                                          << QString();
    // The prefix is required. Krill Meal is the exact name of row 0, but without QVN in front it
    // is filed as website, not as unknown.
    QTest::addRow("plain name without prefix") << QStringLiteral("Krill Meal") << 1 << "website" << QString()
                                               << QString();
    QTest::addRow("prefix alone") << QStringLiteral("QVN-") << 1 << "website" << QString() << QString();
    // The rest must keep its spelling, because the exact comparison depends on it: "krill meal"
    // would count as a case-insensitive match.
    QTest::addRow("lower-case prefix keeps the name's case")
        << QStringLiteral("qvn ap Krill Meal") << 2 << "exact_canonical" << "Krill Meal" << "krill_meal";
    QTest::addRow("underscore prefix") << QStringLiteral("QVN_AP Krill Meal") << 2 << "exact_canonical"
                                       << "Krill Meal" << "krill_meal";
    QTest::addRow("short prefix") << QStringLiteral("QVN-Krill Meal") << 2 << "exact_canonical" << "Krill Meal"
                                  << "krill_meal";
    // Trimmed first, "QVN AP" is the short prefix followed by the name AP.
    QTest::addRow("short form of the long prefix") << QStringLiteral("  QVN AP  ") << 2 << "exact_canonical" << "AP"
                                                   << "ap";
    QTest::addRow("case-folded single match") << QStringLiteral("QVN KRILL MEAL") << 5
                                              << "case_insensitive_canonical" << "KRILL MEAL" << "krill_meal";
    // The stripped name keeps both blanks, so the exact comparison fails; with the blanks
    // collapsed it finds Krill Meal.
    QTest::addRow("doubled blank only matches simplified") << QStringLiteral("QVN Krill  Meal") << 5
                                                           << "case_insensitive_canonical" << "Krill  Meal"
                                                           << "krill_meal";
    // fish_b fits too when case is ignored, but the exact hit takes precedence, so the result is
    // not ambiguous.
    QTest::addRow("exact name wins over a case-folded twin") << QStringLiteral("QVN Fish Meal") << 2
                                                             << "exact_canonical" << "Fish Meal" << "fish_a";
    QTest::addRow("two case-folded matches") << QStringLiteral("QVN FISH MEAL") << 8 << "case_insensitive_canonical"
                                             << "FISH MEAL" << QString();
    // This is the exact name of custom row 4, and the result is still unknown: custom ingredients
    // are not candidates for a reference.
    QTest::addRow("custom rows take no part") << QStringLiteral("QVN My Krill") << 9 << "unknown" << "My Krill"
                                              << QString();
    QTest::addRow("unknown") << QStringLiteral("QVN Tiger Nut") << 9 << "unknown" << "Tiger Nut" << QString();
}

void TestReferenceImportMatching::classifiesCells()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QString, statusText);
    QFETCH(QString, stripped);
    QFETCH(QString, matchedId);
    const IngredientCatalog rows = catalog();
    // Row 4 is custom, has an id and holds no assignment, so nothing about the row overrides the
    // status of the cell. The index and the row passed beside it must mean the same entry, since
    // the match carries the index on to the apply step.
    const ReferenceImportMatch match = matchImportedReference(text, 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(int(match.status), status);
    QCOMPARE(match.statusText, statusText);
    QCOMPARE(match.strippedName, stripped);
    QCOMPARE(match.matchedIngredientId, matchedId);
    QCOMPARE(match.rawText, text.trimmed());
    QCOMPARE(match.catalogIndex, 4);
    QCOMPARE(match.eligible, isReferenceImportMatchStatus(match.status));
}

// Both fitting rows are kept in candidates. The match is not eligible although row 4 is custom:
// eligibility needs one resolved reference as well as a suitable row.
void TestReferenceImportMatching::ambiguousCandidatesSortedByName()
{
    const IngredientCatalog rows = catalog();
    const ReferenceImportMatch match = matchImportedReference(QStringLiteral("QVN FISH MEAL"), 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(match.status, ReferenceImportStatus::Ambiguous);
    QCOMPARE(match.candidates.size(), 2);
    // "Fish Meal" sorts before "fish meal" by code units.
    QCOMPARE(match.candidates.at(0).id, QStringLiteral("fish_a"));
    QCOMPARE(match.candidates.at(1).id, QStringLiteral("fish_b"));
    QVERIFY(!match.eligible);
}

// The cell is the same each time and names krill_meal exactly, so the differences come from the
// catalog row alone. A row that may not take the reference turns status 2 into 10 and gives a
// reason code.
void TestReferenceImportMatching::eligibility_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("eligible");
    QTest::addColumn<bool>("alreadyAssigned");
    QTest::addRow("custom row") << 4 << false << 2 << QString() << true << false;
    QTest::addRow("built-in row") << 1 << false << 10 << "user_ingredient_not_eligible" << false << false;
    // Row 5 is custom, but its id is also that of the matched reference, and an ingredient cannot
    // refer to itself.
    QTest::addRow("custom row sharing the reference's id") << 5 << false << 10 << "self_reference" << false << false;
    QTest::addRow("custom row without id") << 6 << false << 10 << "empty_user_ingredient_id" << false << false;
    QTest::addRow("reference already active") << 4 << true << 2 << QString() << true << true;
}

void TestReferenceImportMatching::eligibility()
{
    QFETCH(int, row);
    QFETCH(bool, assigned);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(bool, eligible);
    QFETCH(bool, alreadyAssigned);
    IngredientCatalog rows = catalog();
    // The assignment has to be in the row before matching, because alreadyAssigned is worked out
    // there.
    if (assigned) {
        rows[row].hasReferenceAssignment = true;
        rows[row].referenceAssignment.referenceIngredientId = QStringLiteral("krill_meal");
        rows[row].referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    }
    const ReferenceImportMatch match = matchImportedReference(QStringLiteral("QVN AP Krill Meal"), row, rows.at(row), rows, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(int(match.status), status);
    QCOMPARE(match.eligibilityReason, reason);
    QCOMPARE(match.eligible, eligible);
    QCOMPARE(match.alreadyAssigned, alreadyAssigned);
    // The match label stays even when the row may not take it.
    QCOMPARE(match.statusText, QStringLiteral("exact_canonical"));
}

// Seven cells for row 4 and one for built-in row 1 make eight matches. Each lands in one counter,
// 1 + 1 + 2 + 1 + 1 + 1 + 1 = 8, so the ineligible row does not add to the exact matches although
// its cell holds an exact name.
void TestReferenceImportMatching::summaryCounts()
{
    IngredientCatalog rows = catalog();
    rows[4].hasReferenceAssignment = true;
    rows[4].referenceAssignment.referenceIngredientId = QStringLiteral("ap");
    rows[4].referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    const QStringList cells{QString(), QStringLiteral("www.shop"), QStringLiteral("QVN Krill Meal"),
                            QStringLiteral("QVN krill meal"), QStringLiteral("QVN FISH MEAL"), QStringLiteral("QVN Nope"),
                            QStringLiteral("QVN AP")};
    QList<ReferenceImportMatch> matches;
    for (const QString &cell : cells)
        matches.append(matchImportedReference(cell, 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en"))));
    matches.append(matchImportedReference(QStringLiteral("QVN Krill Meal"), 1, rows.at(1), rows, displayLanguageOf(QStringLiteral("en"))));
    const ReferenceImportSummary summary = summarizeReferenceImport(matches);
    QCOMPARE(summary.emptyValues, 1);
    QCOMPARE(summary.websiteValues, 1);
    QCOMPARE(summary.exactMatches, 2);
    QCOMPARE(summary.caseInsensitiveMatches, 1);
    QCOMPARE(summary.ambiguousValues, 1);
    QCOMPARE(summary.unknownValues, 1);
    QCOMPARE(summary.ineligibleRows, 1);
    // "QVN AP" names the reference row 4 already has: eligible but not applicable.
    QCOMPARE(summary.applicableAssignments, 2);
    QVERIFY(summary.needsReview());
    // Empty and website cells alone leave nothing to decide.
    QVERIFY(!summarizeReferenceImport({matches.at(0), matches.at(1)}).needsReview());
}

void TestReferenceImportMatching::applyWritesImportAssignments()
{
    IngredientCatalog rows = catalog();
    const ReferenceImportMatch good = matchImportedReference(QStringLiteral("QVN Krill Meal"), 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en")));
    // The three altered copies keep the eligible flag of the good match, so applying has to check
    // the current catalog again: row 1 is built-in, index 99 is past the seven rows, and no row
    // has the id "vanished". None of them is written or counted.
    ReferenceImportMatch stale = good;
    stale.catalogIndex = 1; // the row is built-in by now
    ReferenceImportMatch outOfRange = good;
    outOfRange.catalogIndex = 99;
    ReferenceImportMatch gone = good;
    gone.matchedIngredientId = QStringLiteral("vanished");
    QCOMPARE(applyReferenceImportMatches({good, stale, outOfRange, gone}, rows, now()), 1);
    QVERIFY(rows.at(4).hasReferenceAssignment);
    // A reference into rows, not a copy. The second apply rewrites that entry, so the old
    // fingerprint has to be copied out first.
    const ReferenceAssignment &assignment = rows.at(4).referenceAssignment;
    QCOMPARE(assignment.userIngredientId, QStringLiteral("my_krill"));
    QCOMPARE(assignment.referenceIngredientId, QStringLiteral("krill_meal"));
    QCOMPARE(assignment.assignmentSource, QStringLiteral("import"));
    QCOMPARE(assignment.status, qint32(ReferenceAssignmentStatus::Active));
    QCOMPARE(assignment.assignedUtc, QStringLiteral("2026-03-01T09:30:00Z"));
    QCOMPARE(assignment.modifiedUtc, assignment.assignedUtc);
    QVERIFY(!assignment.referenceFingerprint.isEmpty());
    QVERIFY(!rows.at(1).hasReferenceAssignment);
    // Applying again replaces it with a fresh one and counts again.
    const QString fingerprint = assignment.referenceFingerprint;
    QCOMPARE(applyReferenceImportMatches({good}, rows, now().addSecs(60)), 1);
    QCOMPARE(rows.at(4).referenceAssignment.assignedUtc, QStringLiteral("2026-03-01T09:31:00Z"));
    // The stamp moved by 60 seconds and the fingerprint did not, so it must not include the time
    // of assignment.
    QCOMPARE(rows.at(4).referenceAssignment.referenceFingerprint, fingerprint);
}

namespace {

// The order is fixed: website, exact, case-folded, ambiguous, built-in row. The website is dropped
// from the review, so review rows 0 to 3 are matches 1 to 4 here. Review rows 0 and 1 both belong
// to catalog row 4, which matters for the counts below.
ReferenceImportSummary reviewSummary(const IngredientCatalog &rows)
{
    return summarizeReferenceImport({matchImportedReference(QStringLiteral("https://shop"), 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("QVN Krill Meal"), 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("QVN KRILL MEAL"), 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("QVN FISH MEAL"), 4, rows.at(4), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("QVN Krill Meal"), 1, rows.at(1), rows, displayLanguageOf(QStringLiteral("en")))});
}

} // namespace

void TestReferenceImportMatching::reviewStartsWithSafeRowsTicked()
{
    const IngredientCatalog rows = catalog();
    ReferenceImportReview review(reviewSummary(rows));
    // The website row gets no row.
    QCOMPARE(review.rowCount(), 4);
    QVERIFY(review.row(0).checked);
    QCOMPARE(review.row(0).result, QStringLiteral("Exact name"));
    QVERIFY(review.row(1).checked);
    QCOMPARE(review.row(1).result, QStringLiteral("Name matched ignoring capitalization"));
    QVERIFY(!review.row(2).checkEnabled);
    QCOMPARE(review.row(2).resolvedCatalog, QStringLiteral("Fish Meal · fish meal"));
    QCOMPARE(review.row(2).result, QStringLiteral("Ambiguous reference · Select reference manually"));
    QVERIFY(!review.row(3).checkEnabled);
    QCOMPARE(review.row(3).result, QStringLiteral("Not eligible (built-in ingredients keep their own data)"));
    // The result tells whether the change was accepted: false for this disabled row, true for the
    // enabled rows below.
    QVERIFY(!review.setTicked(2, true));
    // The website is counted here without having a row, so the totals do not come from the visible
    // rows.
    QVERIFY(review.summaryText().startsWith(QStringLiteral("Exact: 1 · Capitalization-insensitive: 1 · Alias: 0 · "
                                                           "Ambiguous: 1 · Unknown: 0 · Not eligible: 1 · Websites: 1")));

    QVERIFY(review.setTicked(0, false));
    QVERIFY(review.setTicked(1, false));
    QCOMPARE(review.acceptedMatches().size(), 0);
    // Returns 1 although two matches are accepted afterwards, both for catalog row 4. It must not
    // be read as the number of ticked rows.
    QCOMPARE(review.selectSafeMatches(), 1);
    QCOMPARE(review.acceptedMatches().size(), 2);
}

void TestReferenceImportMatching::reviewChangeReference_data()
{
    QTest::addColumn<int>("matchRow");
    QTest::addColumn<bool>("eligible");
    QTest::addColumn<QString>("result");
    QTest::addRow("ambiguous row of a custom ingredient") << 2 << true << "Exact name";
    QTest::addRow("row of a built-in ingredient") << 3 << false << "Not eligible (built-in ingredients keep their own data)";
}

void TestReferenceImportMatching::reviewChangeReference()
{
    QFETCH(int, matchRow);
    QFETCH(bool, eligible);
    QFETCH(QString, result);
    const IngredientCatalog rows = catalog();
    ReferenceImportReview review(reviewSummary(rows));
    // Choosing a reference succeeds for both rows. It settles which reference is meant, not
    // whether the ingredient may have one, so the built-in row shows the new name and stays
    // disabled.
    QVERIFY(review.changeReference(matchRow, rows.at(2)));
    const ReferenceImportReviewRow shown = review.row(matchRow);
    QCOMPARE(shown.result, result);
    QCOMPARE(shown.checkEnabled, eligible);
    QCOMPARE(shown.checked, eligible);
    QCOMPARE(shown.resolvedCatalog, QStringLiteral("fish meal"));
    QCOMPARE(review.match(matchRow).statusText, QStringLiteral("manual_selection"));
    // Rows 0 and 1 are ticked from the start; an eligible changed row joins them, 2 + 1 = 3.
    QCOMPARE(review.acceptedMatches().size(), eligible ? 3 : 2);
}

void TestReferenceImportMatching::removedRowCannotComeBack()
{
    const IngredientCatalog rows = catalog();
    ReferenceImportReview review(reviewSummary(rows));
    // Removing marks the row and keeps it in place, so numbers do not shift: the 1 in the next
    // call still means the original second row.
    review.removeRow(0);
    review.removeRow(1);
    // Two removed rows give one entry, as both belong to catalog row 4.
    QCOMPARE(review.removedIngredientIndexes(), QList<int>{4});
    QCOMPARE(review.row(0).result, QStringLiteral("Removed"));
    QVERIFY(!review.row(0).checkEnabled);
    QVERIFY(!review.setTicked(0, true));
    QCOMPARE(review.selectSafeMatches(), 0);
    QVERIFY(!review.changeReference(0, rows.at(0)));
    QVERIFY(review.acceptedMatches().isEmpty());
}

void TestReferenceImportMatching::reasonsReadAsWords_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("known");
    QTest::addRow("built-in row") << "user_ingredient_not_eligible" << true;
    QTest::addRow("own id") << "self_reference" << true;
    QTest::addRow("no id") << "empty_user_ingredient_id" << true;
    QTest::addRow("a word of a later version") << "future_reason" << false;
}

// Known codes must read as words, tested by the absence of underscores. An unknown code is passed
// through unchanged, so the label still says something.
void TestReferenceImportMatching::reasonsReadAsWords()
{
    QFETCH(QString, reason);
    QFETCH(bool, known);
    const QString shown = ReferenceImportReview::eligibilityReasonLabel(reason);
    QVERIFY(!shown.isEmpty());
    if (known) {
        QVERIFY2(!shown.contains(QLatin1Char('_')), qPrintable(shown));
    } else {
        QCOMPARE(shown, reason);
    }
}

// Starts a QCoreApplication, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReferenceImportMatching)
#include "TestReferenceImportMatching.moc"
