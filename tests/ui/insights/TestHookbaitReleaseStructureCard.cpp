/*
 * These tests give a HookbaitReleaseStructureCard hand-made metric rows and check the lines,
 * progress bars and accessibility texts it produces. The metric and view builders fill in the
 * fields most tests do not care about, and tests clear what would get in the way of an exact
 * comparison. One table covers how the target agreement value changes a metric's lines; other
 * tests cover bar scaling, section headers, the subtitle and retranslation. The legend test also
 * calls the analysis function that assigns levels, tying the limits printed in the interface to
 * those used in the calculation.
 */
#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitReleaseStructureCard.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

// The three text keys are built from the id, so the id must be one the card knows under each
// prefix, such as "metric_release_quality". The level "unavailable" is what switches hasLevel off;
// the value is stored all the same.
HookbaitReleaseMetricRow metric(const QString &id, double value, const QString &level, quint32 agreement = 0,
                                const QString &status = {}, const QString &profile = {})
{
    HookbaitReleaseMetricRow row;
    row.metricId = id;
    row.labelKey = QStringLiteral("metric_") + id;
    row.explanationKey = QStringLiteral("explain_") + id;
    row.directionKey = QStringLiteral("direction_higher_more_release");
    row.value01 = value;
    row.levelKey = level;
    row.hasLevel = level != QLatin1String("unavailable");
    row.targetAgreement = agreement;
    row.targetStatusKey = status;
    row.targetProfileId = profile;
    return row;
}

// The three limitations take different routes through the card: a sentence it can translate, a
// sentence it passes through unchanged, and a token it replaces with a note. No issue keys are
// set, which sectionsAndSubtitle relies on.
HookbaitReleaseStructureView view(const QList<HookbaitReleaseMetricRow> &metrics)
{
    HookbaitReleaseStructureView v;
    v.available = true;
    v.metrics = metrics;
    v.semanticsKey = QStringLiteral("release_semantics_absolute_vs_target");
    v.strengthKeys = {QStringLiteral("strong_structural_retention")};
    v.limitationKeys = {QStringLiteral("Requires future calibrated time model."), QStringLiteral("A sentence of its own."),
                        QStringLiteral("unknown_token")};
    return v;
}

// Collects bars from the whole object tree, hidden ones included, so a bar left over from an
// earlier view would appear as an extra value. Callers compare the full list and therefore depend
// on the order in which the card creates its bars.
QList<int> barValues(const QWidget *card)
{
    QList<int> values;
    for (const QProgressBar *bar : card->findChildren<QProgressBar *>())
        values << bar->value();
    return values;
}

} // namespace

// Every test creates its own card, so the order of the slots carries no meaning. The metricRow
// slot runs once for each row that metricRow_data adds.
class TestHookbaitReleaseStructureCard : public QObject
{
    Q_OBJECT

private slots:
    void newCardIsHidden();
    void metricRow_data();
    void metricRow();
    void barsClampAndSkipConfidence();
    void sectionsAndSubtitle();
    void legendFollowsLevels();
    void languageChangeKeepsNumbers();
};

void TestHookbaitReleaseStructureCard::newCardIsHidden()
{
    HookbaitReleaseStructureCard card;
    QVERIFY(card.isHidden());
    // The title exists from construction. It is listed although the card is hidden, because the
    // probe reports what would be visible within the card.
    QVERIFY(visibleTexts(&card) == QStringList{QStringLiteral("Release and Structure Evidence")});
    QCOMPARE(card.accessibleName(), QStringLiteral("Release and Structure Evidence"));
}

// All rows use the value 0.423, and the lines column holds the texts expected after the title, in
// order. A bar of -1 stands for no bar at all; 423 is 0.423 on a scale of 1000.
void TestHookbaitReleaseStructureCard::metricRow_data()
{
    QTest::addColumn<uint>("agreement");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("bar");

    const QString header = QStringLiteral("Soluble release potential: 42,3%");
    const QString note = QStringLiteral("Absolute level only — suitability depends on the selected target profile.");
    const QString explain = QStringLiteral("Estimated capacity for soluble material to leave the bait.");
    const QString direction = QStringLiteral("Higher values indicate more soluble release potential.");
    // With agreement 2 the target fit names the one profile given in the row, here "hnv" shown as
    // HNV.
    QTest::addRow("one profile, hnv")
        << 2u << "moderate" << "below_target" << "hnv"
        << QStringList{header, "Absolute level: Moderate · Target fit: Below target (HNV)", explain, direction}
        << "42,3%. Absolute level: Moderate · Target fit: Below target (HNV)" << 423;
    QTest::addRow("one profile, balanced")
        << 2u << "moderate" << "within_target" << "balanced"
        << QStringList{header, "Absolute level: Moderate · Target fit: Within target (Balanced)", explain, direction}
        << "42,3%. Absolute level: Moderate · Target fit: Within target (Balanced)" << 423;
    // With agreement 3 both profiles are named, although the row's own profile id is empty.
    QTest::addRow("both agree")
        << 3u << "moderate" << "above_target" << ""
        << QStringList{header, "Absolute level: Moderate · Target fit: Above target (Balanced and HNV)", explain,
                       direction}
        << "42,3%. Absolute level: Moderate · Target fit: Above target (Balanced and HNV)" << 423;
    // Agreement 1 and agreement 0 read the same to the user: no target fit, and a separate note
    // that the level is absolute only. In the description the note follows the level on the same
    // line.
    QTest::addRow("disagree") << 1u << "moderate" << "" << ""
                              << QStringList{header, "Absolute level: Moderate", note, explain, direction}
                              << "42,3%. Absolute level: Moderate " + note << 423;
    QTest::addRow("no target") << 0u << "moderate" << "" << ""
                               << QStringList{header, "Absolute level: Moderate", note, explain, direction}
                               << "42,3%. Absolute level: Moderate " + note << 423;
    // Without a level the stored 0.423 must not appear: the header shows a dash, and the level
    // line, the note and the bar are all absent. The explanation and direction remain.
    QTest::addRow("no level") << 0u << "unavailable" << "" << ""
                              << QStringList{"Soluble release potential: —", explain, direction} << "—" << -1;
}

void TestHookbaitReleaseStructureCard::metricRow()
{
    QFETCH(uint, agreement);
    QFETCH(QString, level);
    QFETCH(QString, status);
    QFETCH(QString, profile);
    QFETCH(QStringList, lines);
    QFETCH(QString, description);
    QFETCH(int, bar);

    const GermanNumbers german;
    HookbaitReleaseStructureCard card;
    HookbaitReleaseStructureView v =
        view({metric(QStringLiteral("soluble_release_potential"), 0.423, level, agreement, status, profile)});
    // Clearing these keys removes the sections and the subtitle, so the whole visible text can be
    // compared exactly, order included. An unexpected extra line then fails the test.
    v.strengthKeys.clear();
    v.limitationKeys.clear();
    v.semanticsKey.clear();
    card.setView(v);
    QVERIFY(!card.isHidden());
    QStringList expected{QStringLiteral("Release and Structure Evidence")};
    expected << lines;
    QCOMPARE(visibleTexts(&card), expected);
    QLabel *header = labelWithText(&card, lines.first());
    QCOMPARE(header->accessibleName(), QStringLiteral("Soluble release potential"));
    QCOMPARE(header->accessibleDescription(), description);
    QCOMPARE(barValues(&card), bar < 0 ? QList<int>{} : QList<int>{bar});
    // The row without a level has no bar, so findChild would return null, and its second line is
    // the explanation, not the level line that carries the legend.
    if (bar >= 0) {
        QProgressBar *progress = card.findChild<QProgressBar *>();
        QCOMPARE(progress->maximum(), 1000);
        QVERIFY(!progress->isTextVisible());
        QCOMPARE(labelWithText(&card, lines.at(1))->toolTip(), HookbaitReleaseStructureCard::bandLegend());
    }
}

void TestHookbaitReleaseStructureCard::barsClampAndSkipConfidence()
{
    HookbaitReleaseStructureCard card;
    // Values outside 0 to 1 are held at the ends of the bar, so 1.2 gives 1000 and -0.1 gives 0.
    // For 0.4995 the product is 499.5 and the bar shows 500, which distinguishes rounding from
    // cutting off.
    card.setView(view({metric(QStringLiteral("soluble_release_potential"), 1.2, QStringLiteral("very_high")),
                       metric(QStringLiteral("structural_breakdown_risk"), -0.1, QStringLiteral("very_low")),
                       metric(QStringLiteral("release_quality"), 0.4995, QStringLiteral("moderate")),
                       metric(QStringLiteral("evidence_confidence"), 0.8, QStringLiteral("very_high"))}));
    // Four metrics give three bars: the confidence metric has its header line but no bar.
    QCOMPARE(barValues(&card), (QList<int>{1000, 0, 500}));
    QVERIFY(labelWithText(&card, QStringLiteral("Evidence confidence: 80.0%")));
}

void TestHookbaitReleaseStructureCard::sectionsAndSubtitle()
{
    HookbaitReleaseStructureCard card;
    card.setView(view({metric(QStringLiteral("release_quality"), 0.5, QStringLiteral("moderate"))}));
    const QStringList texts = visibleTexts(&card);
    QVERIFY(texts.contains(QStringLiteral("Strengths")));
    // This header is absent because the view has no issue keys, while the two lists that do have
    // entries get theirs.
    QVERIFY(!texts.contains(QStringLiteral("Issues")));
    QVERIFY(texts.contains(QStringLiteral("Limitations")));
    QVERIFY(texts.contains(QStringLiteral("• Strong structural retention")));
    // The model's development stage is not shown; the user reads what is missing.
    QVERIFY(texts.contains(QStringLiteral("• Requires future calibrated time model.")));
    QVERIFY(!texts.join(QLatin1Char('\n')).contains(QStringLiteral("Phase")));
    QVERIFY(texts.contains(QStringLiteral("• A sentence of its own.")));
    QVERIFY(texts.contains(QStringLiteral("• Evidence note unavailable")));
    QLabel *subtitle = labelWithText(&card, QStringLiteral("Absolute level = generic 0–100 magnitude. Target fit = "
                                                           "Hookbait Target Profile suitability (see Balanced/HNV "
                                                           "below). Not Optimization Profile."));
    QVERIFY(subtitle && subtitle->isVisibleTo(&card));
    QCOMPARE(subtitle->toolTip(), HookbaitReleaseStructureCard::bandLegend());

    // This view has no metrics and no semantics key. The subtitle pointer from above is used again
    // after setView, so the card must keep this label and only hide it; recreating it would leave
    // the pointer dangling.
    HookbaitReleaseStructureView noSemantics = view({});
    noSemantics.semanticsKey.clear();
    card.setView(noSemantics);
    QVERIFY(!subtitle->isVisibleTo(&card));
    QVERIFY(subtitle->toolTip().isEmpty());

    // The view shown before this still had strengths and limitations, so the check below proves
    // that clear() removes the sections too.
    card.clear();
    QVERIFY(card.isHidden());
    QCOMPARE(visibleTexts(&card), QStringList{QStringLiteral("Release and Structure Evidence")});
}

// The legend is text and the level function is code, so one could change without the other. This
// test fails if either moves alone.
void TestHookbaitReleaseStructureCard::legendFollowsLevels()
{
    const QString legend = HookbaitReleaseStructureCard::bandLegend();
    QVERIFY2(legend.contains(QStringLiteral("Very low <15%, Low 15–<35%, Moderate 35–<55%, High 55–<75%, Very high "
                                            "≥75%.")),
             qPrintable(legend));
    // A percent sign doubled for formatting would reach the user as two signs.
    QVERIFY(!legend.contains(QStringLiteral("%%")));
    // Each stated limit is where the level function changes band.
    const QList<int> limits{15, 35, 55, 75};
    for (int i = 0; i < limits.size(); ++i) {
        // Each limit belongs to the band above it: just under 0.15 gives level 0, and 0.15 itself
        // gives level 1. At the last limit, 0.75, the result goes from 3 to 4.
        QCOMPARE(releaseEvidenceLevel(limits.at(i) / 100.0 - 1e-9, true), i);
        QCOMPARE(releaseEvidenceLevel(limits.at(i) / 100.0, true), i + 1);
    }
}

void TestHookbaitReleaseStructureCard::languageChangeKeepsNumbers()
{
    HookbaitReleaseStructureCard card;
    card.setView(view({metric(QStringLiteral("soluble_release_potential"), 0.423, QStringLiteral("moderate"), 2,
                              QStringLiteral("below_target"), QStringLiteral("hnv"))}));
    // Installed after setView, so the marked texts below can only come from the card rebuilding
    // itself.
    MarkingTranslator translator("HookbaitReleaseStructureCard");
    translator.install();
    const QStringList texts = visibleTexts(&card);
    // The template and the label are translated separately, and the figure is inserted unmarked.
    const QString header = MarkingTranslator::marked(QStringLiteral("%1: %2"))
                               .arg(MarkingTranslator::marked(QStringLiteral("Soluble release potential")),
                                    QStringLiteral("42.3%"));
    QVERIFY2(texts.contains(header), qPrintable(texts.join(QLatin1Char('\n'))));
    QVERIFY(texts.contains(MarkingTranslator::marked(QStringLiteral("Strengths"))));
    QVERIFY(texts.contains(QStringLiteral("• ") + MarkingTranslator::marked(QStringLiteral("Requires future calibrated time model."))));
    // A sentence the card has no entry for stays as it was delivered, even while the other texts
    // are translated.
    QVERIFY(texts.contains(QStringLiteral("• A sentence of its own.")));
    // A single value also shows that the rebuild replaced the old bar and did not add a second
    // one.
    QCOMPARE(barValues(&card), QList<int>{423});
}

// This macro defines main(), so this test and the other one cannot be linked into the same
// program.
QTEST_MAIN(TestHookbaitReleaseStructureCard)
#include "TestHookbaitReleaseStructureCard.moc"
