/*
 * Feeds one report to OptimizerDecisionExplanationDialog and checks heading, body and the layout
 * around the scroll area. The body must equal the text from buildReportText(), so its content is
 * fixed there and the dialog just displays it.
 */
#include "ui/explain/OptimizerDecisionExplanationDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

class TestOptimizerDecisionExplanationDialog : public QObject
{
    Q_OBJECT

private slots:
    void headingAndBody_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addRow("own title") << "Add 20 g of egg albumen" << "Add 20 g of egg albumen";
        // A report without a title gets the same question as the window title, so the heading is
        // never blank.
        QTest::addRow("empty title") << "" << "Why this suggestion?";
    }
    void headingAndBody()
    {
        QFETCH(QString, title);
        QFETCH(QString, heading);
        OptimizerDecisionExplanationReport report;
        report.title = title;
        report.proposedChange = QStringLiteral("Add 20 g/kg egg albumen.");
        report.summary = QStringLiteral("Binding is below its preferred band.");
        report.whyThisOption = QStringLiteral("It raises binding without softening the bait.");
        report.applicable = true;

        OptimizerDecisionExplanationDialog dialog;
        dialog.setReport(report);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Why this suggestion?"));
        auto *headingLabel = dialog.findChild<QLabel *>(QStringLiteral("decisionExplanationHeading"));
        auto *body = dialog.findChild<QLabel *>(QStringLiteral("decisionExplanationBody"));
        QCOMPARE(headingLabel->text(), heading);
        QCOMPARE(body->text(), OptimizerDecisionExplanation::buildReportText(report));
        QVERIFY(body->text().contains(QStringLiteral("PROPOSED CHANGE")));
        // Plain text keeps characters such as "<" in a report from being read as markup.
        QCOMPARE(body->textFormat(), Qt::PlainText);

        // Only the body scrolls; heading and Close stay in place.
        auto *scroll = dialog.findChild<QScrollArea *>();
        // A widget does not count as its own ancestor, so this also requires the body to sit
        // inside the scrolled content widget rather than be that widget.
        QVERIFY(scroll->widget()->isAncestorOf(body));
        QVERIFY(!scroll->isAncestorOf(headingLabel));
        QVERIFY(!scroll->isAncestorOf(dialog.findChild<QDialogButtonBox *>()));
        QCOMPARE(dialog.minimumWidth(), 520);
        QCOMPARE(dialog.minimumHeight(), 360);
    }
};

QTEST_MAIN(TestOptimizerDecisionExplanationDialog)
#include "TestOptimizerDecisionExplanationDialog.moc"
