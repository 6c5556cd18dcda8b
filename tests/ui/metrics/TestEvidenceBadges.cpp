#include "analysis/metrics/DecisionEvidence.h"
#include "ui/metrics/AnalyticalCoverageBadge.h"
#include "ui/metrics/DecisionEvidenceBadge.h"

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QFrame> makeBadge(const QString &kind, QWidget *parent = nullptr)
{
    if (kind == QLatin1String("coverage"))
        return std::make_unique<AnalyticalCoverageBadge>(parent);
    return std::make_unique<DecisionEvidenceBadge>(parent);
}

QLabel *labelOf(QFrame &badge)
{
    const QList<QLabel *> labels = badge.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    return labels.size() == 1 ? labels.first() : nullptr;
}

} // namespace

class TestEvidenceBadges : public QObject
{
    Q_OBJECT
private slots:
    void defaultState_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("focusPolicy");
        QTest::addColumn<int>("spacing");
        QTest::addRow("coverage badge") << "coverage" << "AnalyticalCoverageBadge" << "" << false
                                        << int(Qt::StrongFocus) << 0;
        QTest::addRow("decision evidence badge") << "evidence" << "DecisionEvidenceBadge" << "DecisionEvidenceBadge"
                                                 << true << int(Qt::NoFocus) << 4;
    }
    void defaultState()
    {
        QFETCH(QString, kind);
        const std::unique_ptr<QFrame> badge = makeBadge(kind);
        QTEST(QString::fromLatin1(badge->metaObject()->className()), "className");
        QTEST(badge->objectName(), "objectName");
        QTEST(int(badge->focusPolicy()), "focusPolicy");
        QCOMPARE(badge->frameShape(), QFrame::NoFrame);
        QVERIFY(badge->parentWidget() == nullptr);
        QVERIFY(badge->layout());
        QCOMPARE(badge->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QTEST(badge->layout()->spacing(), "spacing");
        QLabel *label = labelOf(*badge);
        QVERIFY(label);
        QVERIFY(label->text().isEmpty());
        QVERIFY(label->toolTip().isEmpty());
        QVERIFY(badge->accessibleName().isEmpty());
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textInteractionFlags(), Qt::TextInteractionFlags(Qt::TextSelectableByMouse));

        // Inside a shown parent only the evidence badge waits to be filled before it appears.
        QWidget host;
        const std::unique_ptr<QFrame> child = makeBadge(kind, &host);
        host.show();
        QTEST(child->isHidden(), "hidden");
        QCOMPARE(child->isVisible(), !child->isHidden());
    }

    void coverageBadgeShowsItsPresentation()
    {
        NutrientCoverage coverage;
        coverage.state = CoverageState::Partial;
        coverage.coverage01 = 0.62;
        coverage.hasCoverage01 = true;
        coverage.availableSourceCount = 3;
        coverage.totalSourceCount = 4;
        AnalyticalCoverageBadge badge;
        badge.setPresentation(AnalyticalCoverage::describe(coverage, QStringLiteral("Protein")));
        QLabel *label = labelOf(badge);
        QCOMPARE(label->text(), QStringLiteral("Partial data · 62%"));
        QCOMPARE(label->toolTip(),
                 QStringLiteral("Protein is calculated from ingredients covering 62% of the recipe weight.\n"
                                "Protein: 3 of 4 ingredients provided data.\n"
                                "Protein: 1 ingredients were excluded for lack of data."));
        QCOMPARE(badge.accessibleName(), QStringLiteral("Protein: data coverage 62 percent, partial."));
    }

    void evidenceBadgeShowsAndHides()
    {
        QWidget host;
        auto *badge = new DecisionEvidenceBadge(&host);
        host.show();
        QVERIFY(!badge->isVisible());

        EvidenceCoverage partial;
        partial.state = CoverageState::Partial;
        partial.requiredProperties = QStringList{"protein", "binding"};
        partial.availableProperties = partial.requiredProperties;
        partial.partialProperties = QStringList{"protein"};
        badge->setPresentation(
            DecisionEvidence::summaryText(partial, DecisionEligibility::EligibleWithPartialEvidence));
        QVERIFY(badge->isVisible());
        QLabel *label = labelOf(*badge);
        QCOMPARE(label->text(), QStringLiteral("Recommendation based on partial data · Eligible\u00A0with\u00A0partial\u00A0evidence"));
        // The headline is not repeated in the tooltip, though the notes carry it twice.
        QCOMPARE(label->toolTip(), QStringLiteral("2 of 2 required properties were available"));
        QCOMPARE(badge->accessibleName(),
                 QStringLiteral("Recommendation based on partial data 2 of 2 required properties were available"));

        badge->setPresentation(EvidencePresentation());
        QVERIFY(badge->isHidden());
        QVERIFY(label->text().isEmpty());
        QVERIFY(label->toolTip().isEmpty());
        QVERIFY(badge->accessibleName().isEmpty());
    }
};

QTEST_MAIN(TestEvidenceBadges)
#include "TestEvidenceBadges.moc"
