/*
 * Checks what a profile update dialog shows, as plain data and text, so no widget is needed. One
 * group of cases builds a diff with diffTargetLists() and passes it to profileUpdateTableRows(),
 * then looks rows up by property id. The other fills a diff by hand and searches the HTML from
 * profileUpdateSummaryText() for wanted and unwanted fragments. The slots ending in _data fill the
 * tables that QFETCH reads in the slot of the same name.
 */
#include "reference/ProfileUpdateDialogContent.h"

#include <QtTest>

namespace {

// Leaves min and max unset, so the preferred number is the one value a row can show for this
// target.
ReferenceTargetProperty target(const QString &id, std::optional<double> preferred)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.preferred = preferred;
    t.unitId = QStringLiteral("percent");
    return t;
}

QStringList propertiesOf(const QList<ProfileUpdateTableRow> &rows)
{
    QStringList ids;
    for (const ProfileUpdateTableRow &row : rows)
        ids << row.property;
    return ids;
}

// The pointer leads into the caller's list, so that list must stay alive and unmodified while the
// pointer is used. An absent id gives nullptr, which callers check first.
const ProfileUpdateTableRow *rowOf(const QList<ProfileUpdateTableRow> &rows, const QString &id)
{
    for (const ProfileUpdateTableRow &row : rows) {
        if (row.property == id)
            return &row;
    }
    return nullptr;
}

} // namespace

class TestProfileUpdateDialogContent : public QObject
{
    Q_OBJECT

private slots:
    void shownRows_data();
    void shownRows();
    void addedAndRemovedTargetsShowNa();
    void rowsAllUnchangedButCounted();
    void summary_data();
    void summary();
};

void TestProfileUpdateDialogContent::shownRows_data()
{
    QTest::addColumn<double>("newFat");
    QTest::addColumn<QStringList>("shown");

    // With fat going from 6 to 9 the unchanged protein row is left out of the table.
    QTest::addRow("one changed target") << 9.0 << QStringList{"fat"};
    // With no change to show, the table lists the unchanged rows instead of staying empty. The
    // expected order is by property id, although the inputs name protein first.
    QTest::addRow("nothing changed") << 6.0 << QStringList{"fat", "protein"};
}

void TestProfileUpdateDialogContent::shownRows()
{
    QFETCH(double, newFat);
    QFETCH(QStringList, shown);

    const ProfileUpdateDiff diff =
        diffTargetLists({target(QStringLiteral("protein"), 20), target(QStringLiteral("fat"), 6)},
                        {target(QStringLiteral("protein"), 20), target(QStringLiteral("fat"), newFat)},
                        QStringLiteral("p"), QStringLiteral("p"), QStringLiteral("old"), QStringLiteral("new"));
    const QList<ProfileUpdateTableRow> rows = profileUpdateTableRows(diff);
    QCOMPARE(propertiesOf(rows), shown);
    const ProfileUpdateTableRow *fat = rowOf(rows, QStringLiteral("fat"));
    QVERIFY(fat);
    QCOMPARE(fat->oldText, QStringLiteral("6.0000"));
    // Values are printed with four decimals, so 9.0 must read "9.0000".
    QCOMPARE(fat->newText, QString::number(newFat, 'f', 4));
    // The state names the kind of value on each side, not the numbers, so 6 to 9 and 6 to 6 give
    // the same text.
    QCOMPARE(fat->state, QStringLiteral("Known value → Known value"));
}

void TestProfileUpdateDialogContent::addedAndRemovedTargetsShowNa()
{
    // No property is on both lists: protein exists only on the old side and fat only on the new
    // one, which yields one removed and one added row.
    const ProfileUpdateDiff diff =
        diffTargetLists({target(QStringLiteral("protein"), 20)}, {target(QStringLiteral("fat"), 6)},
                        QStringLiteral("p"), QStringLiteral("p"), QString(), QString());
    const QList<ProfileUpdateTableRow> rows = profileUpdateTableRows(diff);
    const ProfileUpdateTableRow *added = rowOf(rows, QStringLiteral("fat"));
    const ProfileUpdateTableRow *removed = rowOf(rows, QStringLiteral("protein"));
    QVERIFY(added && removed);
    QCOMPARE(added->change, QStringLiteral("Target added"));
    QCOMPARE(added->oldText, QStringLiteral("n/a"));
    QCOMPARE(added->newText, QStringLiteral("6.0000"));
    QCOMPARE(removed->change, QStringLiteral("Target removed"));
    QCOMPARE(removed->oldText, QStringLiteral("20.0000"));
    QCOMPARE(removed->newText, QStringLiteral("n/a"));
}

void TestProfileUpdateDialogContent::rowsAllUnchangedButCounted()
{
    ProfileUpdateDiff diff;
    ProfileTargetDiffRow row;
    row.propertyId = QStringLiteral("protein");
    row.change = ProfileUpdateChangeKind::Unchanged;
    // The rows and the counter disagree on purpose: both rows are Unchanged while changedCount
    // claims one change. Two rows are still expected, so a table that trusted the counter and
    // filtered would wrongly come out empty.
    diff.rows = {row, row};
    diff.changedCount = 1;
    QCOMPARE(profileUpdateTableRows(diff).size(), 2);
    QVERIFY(profileUpdateTableRows(ProfileUpdateDiff()).isEmpty());
}

void TestProfileUpdateDialogContent::summary_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Owner and display name carry markup characters. They must arrive escaped, "<nut>" as
    // "&lt;nut&gt;", or the rich text would take them for tags; the absent list checks that the
    // raw form is gone.
    QTest::addRow("acknowledge")
        << int(ProfileUpdateDialogMode::Acknowledge) << "Tiger <nut> & co"
        << QStringList{"<b>Acknowledge and refresh copied target snapshot</b>", "Owner: Tiger &lt;nut&gt; &amp; co<br/>",
                       "Profile name: Mine &lt;b&gt;<br/>", "Canonical ID: user.mine<br/>",
                       "Check code of the copied targets: aaa<br/>", "Check code of the library profile: bbb<br/>",
                       "Changed targets: 2 · Unchanged targets: 3<br/>",
                       "<i>Future analysis for this active selection will use the refreshed snapshot."}
        << QStringList{"Previous profile ID", "<nut>"};
    // An empty owner drops its whole line rather than leaving a bare label. The previous profile
    // ID belongs to this mode and comes from the selection, not from the new profile.
    QTest::addRow("reassign without owner")
        << int(ProfileUpdateDialogMode::Reassign) << ""
        << QStringList{"<b>Reassign active selection to another profile</b>", "Previous profile ID: balanced<br/>",
                       "<i>This changes the active analytical reference targets only."}
        << QStringList{"Owner:"};
}

void TestProfileUpdateDialogContent::summary()
{
    QFETCH(int, mode);
    QFETCH(QString, owner);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    ReferenceProfileSelection selection;
    selection.profileId = QStringLiteral("balanced");
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("user.mine");
    profile.displayName = QStringLiteral("Mine <b>");
    ProfileUpdateDiff diff;
    diff.oldFingerprint = QStringLiteral("aaa");
    diff.newFingerprint = QStringLiteral("bbb");
    diff.changedCount = 2;
    diff.unchangedCount = 3;
    // The data table carries the mode as an int, so it is cast back to the enum here.
    const QString text = profileUpdateSummaryText(ProfileUpdateDialogMode(mode), selection, profile, diff, owner);
    for (const QString &part : present)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
}

QTEST_GUILESS_MAIN(TestProfileUpdateDialogContent)
#include "TestProfileUpdateDialogContent.moc"
