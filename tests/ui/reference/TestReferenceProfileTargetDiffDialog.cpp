/*
 * Checks the dialog that shows how a profile's targets changed and asks what to do about it.
 * sampleDiff() compares two small target lists, and its result feeds the dialog in both tests. The
 * decisions test runs once per data row, clicks one button and reads both the dialog result and
 * the decision. The other test reads the table and renders the summary to see that names survive
 * as typed.
 */
#include "ui/reference/ReferenceProfileTargetDiffDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Sets just the id and the preferred value; the other fields keep their defaults, so two targets
// with the same id can differ in that one value alone.
ReferenceTargetProperty target(const QString &id, double preferred)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.preferred = preferred;
    return t;
}

// Protein goes from 20 to 22 while fat stays at 6, so the diff holds one real change and one
// property that must not be listed. The older list comes first.
ProfileUpdateDiff sampleDiff()
{
    return diffTargetLists({target(QStringLiteral("protein"), 20), target(QStringLiteral("fat"), 6)},
                           {target(QStringLiteral("protein"), 22), target(QStringLiteral("fat"), 6)},
                           QStringLiteral("p"), QStringLiteral("p"), QStringLiteral("old"), QStringLiteral("new"));
}

// Needs no visible dialog, as it compares the text alone. Returns null if no button matches.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

// QtTest pairs decisions() with decisions_data() by name, so the two have to be renamed together.
class TestReferenceProfileTargetDiffDialog : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
    void tableAndLiteralNames();
};

void TestReferenceProfileTargetDiffDialog::decisions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("decision");
    QTest::addColumn<int>("result");

    // The enum values travel through the table as int, which QtTest can store and print without a
    // registered metatype; decisions() casts them back.
    const int ack = int(ProfileUpdateDialogMode::Acknowledge);
    const int reassign = int(ProfileUpdateDialogMode::Reassign);
    QTest::addRow("acknowledge") << ack << "Acknowledge and refresh snapshot" << int(ProfileUpdateDecision::Apply)
                                 << int(QDialog::Accepted);
    // Keeping the snapshot rejects the dialog just as Cancel does. The two differ in decision()
    // alone, so a caller that looks only at the result cannot tell them apart.
    QTest::addRow("keep snapshot") << ack << "Keep current stored snapshot"
                                   << int(ProfileUpdateDecision::KeepStoredSnapshot) << int(QDialog::Rejected);
    QTest::addRow("cancel acknowledge") << ack << "Cancel" << int(ProfileUpdateDecision::Cancelled)
                                        << int(QDialog::Rejected);
    QTest::addRow("reassign") << reassign << "Reassign active selection" << int(ProfileUpdateDecision::Apply)
                              << int(QDialog::Accepted);
    QTest::addRow("cancel reassign") << reassign << "Cancel" << int(ProfileUpdateDecision::Cancelled)
                                     << int(QDialog::Rejected);
}

// Each data row gets a new dialog, so a decision from one row cannot reach the next.
void TestReferenceProfileTargetDiffDialog::decisions()
{
    QFETCH(int, mode);
    QFETCH(QString, buttonText);
    QFETCH(int, decision);
    QFETCH(int, result);

    ReferenceProfileTargetDiffDialog dialog(ProfileUpdateDialogMode(mode), ReferenceProfileSelection(),
                                            ReferenceProfile(), sampleDiff(), QString());
    QCOMPARE(dialog.windowTitle(), mode == int(ProfileUpdateDialogMode::Reassign)
                                       ? QStringLiteral("Reassign reference profile")
                                       : QStringLiteral("Acknowledge profile update"));
    // The decision is Cancelled before any click, so a dialog that no button has answered reads as
    // a cancel and not as an approval.
    QCOMPARE(dialog.decision(), ProfileUpdateDecision::Cancelled);
    QPushButton *b = button(dialog, buttonText);
    // Stops with a clear failure if a button text changes, before the null pointer would be used.
    QVERIFY(b);
    b->click();
    QCOMPARE(int(dialog.decision()), decision);
    QCOMPARE(dialog.result(), result);
}

void TestReferenceProfileTargetDiffDialog::tableAndLiteralNames()
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("user.x");
    profile.displayName = QStringLiteral("Mine <b>bold</b>");
    ReferenceProfileTargetDiffDialog dialog(ProfileUpdateDialogMode::Acknowledge, ReferenceProfileSelection(),
                                            profile, sampleDiff(), QStringLiteral("Tiger <nut>"));
    auto *table = dialog.findChild<QTableWidget *>();
    // Two properties go in and one row comes out: fat is 6 on both sides and is left out.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("protein"));
    // Column 2 holds the old value and column 3 the new one, both with four decimals, so 20 reads
    // "20.0000".
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("20.0000"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("22.0000"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The summary is rich text with the names escaped: shown, they read literally.
    QLabel *summary = dialog.findChild<QLabel *>();
    // Parsing the summary as HTML and taking its plain text gives what a user reads. An unescaped
    // "Mine <b>bold</b>" would come back as "Mine bold", and an unescaped "<nut>" would be taken
    // as a tag and vanish, so either mistake fails the checks.
    QTextDocument document;
    document.setHtml(summary->text());
    QVERIFY(document.toPlainText().contains(QStringLiteral("Profile name: Mine <b>bold</b>")));
    QVERIFY(document.toPlainText().contains(QStringLiteral("Owner: Tiger <nut>")));
}

QTEST_MAIN(TestReferenceProfileTargetDiffDialog)
#include "TestReferenceProfileTargetDiffDialog.moc"
