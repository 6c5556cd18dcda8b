/*
 * Checks the plain text shown by RecipeConfidenceDetailsDialog, line by line, for a hand-made
 * RecipeConfidence. Tests start from confidenceFixture(), change what they need and read the
 * result through textOf(), which creates a dialog that is never shown. The last test goes through
 * showDetails() instead and lets a ModalWatcher answer the modal dialog.
 */
#include "ui/explain/RecipeConfidenceDetailsDialog.h"

#include "ui/common/ModalHelper.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The smallest complete case: a summary, one dimension that applies and one that does not, with no
// strengths or issues. Tests that need those add them to their own copy. `overall` and `percent`
// are set separately here, so they must be changed together.
RecipeConfidence confidenceFixture()
{
    RecipeConfidence c;
    c.overall = 0.72;
    c.percent = 72;
    c.level = RecipeConfidenceLevel::Moderate;
    c.summary = QStringLiteral("Most lines have measured data.");
    // The boolean decides how a dimension is shown. With false, the description "Not used for this
    // bait." is left out of the text.
    c.factors << RecipeConfidence::makeFactor(QStringLiteral("recognition"), QStringLiteral("Ingredient Recognition"),
                                              true, 0.875, 1.0, 4, 0, QStringLiteral("Every line matched."), {})
              << RecipeConfidence::makeFactor(QStringLiteral("amino"), QStringLiteral("Amino Data"), false, 0.0, 0.0,
                                              0, 0, QStringLiteral("Not used for this bait."), {});
    return c;
}

// Returns the text by value, since the dialog and its editor are destroyed when the function ends.
QString textOf(const RecipeConfidence &c)
{
    RecipeConfidenceDetailsDialog dialog;
    dialog.setConfidence(c);
    return dialog.findChild<QPlainTextEdit *>()->toPlainText();
}

} // namespace

class TestRecipeConfidenceDetailsDialog : public QObject
{
    Q_OBJECT

private slots:
    void headerAndDimensions()
    {
        const QStringList lines = textOf(confidenceFixture()).split(QLatin1Char('\n'));
        const QStringList expected = {
            QStringLiteral("Recipe Confidence"),
            QStringLiteral("Moderate — 72%"),
            QStringLiteral("Most lines have measured data."),
            QString(),
            QStringLiteral("Confidence reflects data completeness and evidence quality, not predicted fishing "
                           "success."),
            QStringLiteral("Data Confidence is separate from metric confidence (Why evidence) and from amino "
                           "estimate confidence."),
            QStringLiteral("Methodology: 4.9.0"),
            QString(),
            QStringLiteral("Analysis reliability"),
            // 0.875 rounds up to 88; the dimension that does not apply has neither figure nor description.
            QStringLiteral("- Ingredient Recognition: 88% (High)"),
            QStringLiteral("  Every line matched."),
            QStringLiteral("- Amino Data: Not applicable"),
        };
        // Comparing the full list fixes order and blank lines too, and shows that nothing follows
        // the last dimension.
        QCOMPARE(lines, expected);
    }

    // Without a summary its line vanishes altogether: the blank separator moves from index 3 to 2
    // and the explanatory sentence from 4 to 3.
    void emptySummaryIsSkipped()
    {
        RecipeConfidence c = confidenceFixture();
        c.summary.clear();
        const QStringList lines = textOf(c).split(QLatin1Char('\n'));
        QCOMPARE(lines.at(1), QStringLiteral("Moderate — 72%"));
        QCOMPARE(lines.at(2), QString());
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Confidence reflects")));
    }

    void gapsAndStrengths_data()
    {
        QTest::addColumn<double>("affected");
        QTest::addColumn<QString>("affectedLine");
        QTest::addRow("no affected mass") << 0.0 << QString();
        // The decision is made on the unrounded mass. 0.04 is above zero, so the line appears
        // although it rounds to 0.0, while exactly 0.0 gives no line.
        QTest::addRow("a tiny mass still shows") << 0.04 << QStringLiteral("  (0.0 g affected)");
        // One decimal is kept, so 152.26 becomes 152.3.
        QTest::addRow("larger mass") << 152.26 << QStringLiteral("  (152.3 g affected)");
    }
    void gapsAndStrengths()
    {
        QFETCH(double, affected);
        QFETCH(QString, affectedLine);
        RecipeConfidence c = confidenceFixture();
        // The last field is empty, and the strength then takes up a single line with nothing
        // indented below it.
        c.strengths << RecipeConfidenceStrength{QStringLiteral("measured"), QStringLiteral("Measured protein"),
                                                QString()};
        RecipeConfidenceIssue gap;
        gap.title = QStringLiteral("Unknown ingredient");
        gap.message = QStringLiteral("One line is not in the catalog.");
        gap.action = QStringLiteral("Pick a catalog ingredient.");
        gap.affectedMass = affected;
        c.issues << gap;

        const QString text = textOf(c);
        // Strengths come before gaps. Within a gap the order is title, message, action and then
        // the affected mass, which is added below just for the cases that expect it.
        QStringList tail = {QString(),
                            QStringLiteral("Data strengths"),
                            QStringLiteral("- Measured protein"),
                            QString(),
                            QStringLiteral("Data gaps"),
                            QStringLiteral("- Unknown ingredient"),
                            QStringLiteral("  One line is not in the catalog."),
                            QStringLiteral("  → Pick a catalog ingredient.")};
        if (!affectedLine.isEmpty())
            tail << affectedLine;
        // Matching the end of the text means that a mass line printed for 0.0 would fail the test,
        // since it would follow the action.
        QVERIFY2(text.endsWith(tail.join(QLatin1Char('\n'))), qPrintable(text));
    }

    // The two section titles must be missing completely, not shown above empty lists.
    void withoutStrengthsOrGapsEndsAfterDimensions()
    {
        const QString text = textOf(confidenceFixture());
        QVERIFY(!text.contains(QStringLiteral("Data strengths")));
        QVERIFY(!text.contains(QStringLiteral("Data gaps")));
        QVERIFY(text.endsWith(QStringLiteral("- Amino Data: Not applicable")));
    }

    void showDetailsRunsModally()
    {
        ModalWatcher watcher;
        QString title;
        QString text;
        QString closeText;
        // The handler is registered before showDetails(), which opens the dialog. It copies what
        // it sees into locals, and the comparisons follow afterwards: a failing QCOMPARE inside
        // the lambda would leave the lambda alone and let the test run on.
        watcher.expect([&](QDialog *dialog) {
            title = dialog->windowTitle();
            text = dialog->findChild<QPlainTextEdit *>()->toPlainText();
            auto *close = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
            closeText = close->text();
            close->click();
        });
        RecipeConfidenceDetailsDialog::showDetails(nullptr, confidenceFixture());
        // Exactly one dialog, and none that the test did not announce.
        QCOMPARE(watcher.shown(), 1);
        QVERIFY(watcher.unexpected.isEmpty());
        QCOMPARE(title, QStringLiteral("Recipe Confidence"));
        QCOMPARE(closeText, QStringLiteral("Close"));
        QVERIFY(text.startsWith(QStringLiteral("Recipe Confidence\nModerate — 72%")));
    }
};

QTEST_MAIN(TestRecipeConfidenceDetailsDialog)
#include "TestRecipeConfidenceDetailsDialog.moc"
