/*
 * Checks how target metrics and profiles are shown, from a single band row, through the card that
 * holds one band per metric, up to the section that places two cards beside or below each other.
 * Two builders supply the metric rows and profiles, and the tests read back badges, visible texts,
 * accessible texts, child widgets and layout types. Several tests depend on timing: clearing must
 * remove the bands at once, a language change must keep the existing ones, and bands added to a
 * visible card must be shown without waiting for the event loop.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitTargetBandWidget.h"
#include "ui/insights/HookbaitTargetProfileCard.h"
#include "ui/insights/HookbaitTargetProfilesSection.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

// Builds a metric with fixed numbers, so differences between test rows come from the status, the
// position and the evidence flag alone. Enums are stored as int in the row, hence the casts.
HookbaitTargetMetricRow row(HookbaitTargetDisplayStatus display, HookbaitTargetBandPosition position,
                            bool evidence = true)
{
    HookbaitTargetMetricRow r;
    r.metricId = QStringLiteral("physics_balance");
    r.labelKey = QStringLiteral("metric_physics_balance");
    r.mandatory = true;
    r.evidenceAvailable = evidence;
    r.value = 0.456;
    r.normalizedValue = 0.456;
    r.targetMin = 0.4;
    r.targetMax = 0.7;
    // Deliberately not equal to targetMin and targetMax: the expected text "40,0%–70,0%" then
    // proves that the target line is written from the target limits and not from the band.
    r.bandLow = 0.42;
    r.bandHigh = 0.72;
    // The evidence flag drives three fields together: without evidence there is also no band and
    // the bound kind is None. The value 0.456 stays set, so a widget that ignored the flag would
    // show 45,6% where a dash is expected.
    r.hasTargetBand = evidence;
    r.resultStatus = 1;
    r.displayStatus = int(display);
    r.bandPosition = int(position);
    r.boundKind = int(evidence ? HookbaitTargetBoundKind::Range : HookbaitTargetBoundKind::None);
    return r;
}

// The label is looked up by object name and used without a null check, so renaming a badge in the
// widget crashes the test instead of failing a comparison.
QString badge(const HookbaitTargetBandWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Readiness, failed count and passed flag are set independently, which lets a test pass
// combinations that contradict each other and see which one decides. All metric rows are
// identical, yet the card must still create one band for each.
HookbaitTargetProfilePresentation profile(int readiness, int failed, bool passed, int rows = 2)
{
    HookbaitTargetProfilePresentation p;
    p.profileKey = QStringLiteral("balanced");
    p.titleKey = QStringLiteral("profile_balanced");
    p.readiness = readiness;
    p.failedMandatoryCount = failed;
    p.mandatoryPassed = passed;
    for (int i = 0; i < rows; ++i)
        p.metrics << row(HookbaitTargetDisplayStatus::InTarget, HookbaitTargetBandPosition::WithinTarget);
    return p;
}

} // namespace

class TestHookbaitTargetProfileCards : public QObject
{
    Q_OBJECT

private slots:
    void emptyBandWidget();
    void bandRows_data();
    void bandRows();
    void unknownMetricUsesItsId();
    void gateSummary_data();
    void gateSummary();
    void sectionVisibilityAndStacking();
    void languageChangeKeepsBandWidgets();
    void bandsShowWithTheirCard_data();
    void bandsShowWithTheirCard();
};

// A band without a metric shows no text, but still has a usable accessible name and description
// and a fixed size hint, so layouts and screen readers can handle it before setMetric is called.
void TestHookbaitTargetProfileCards::emptyBandWidget()
{
    HookbaitTargetBandWidget band;
    QVERIFY(visibleTexts(&band).isEmpty());
    QCOMPARE(band.accessibleName(), QStringLiteral("Target metric"));
    QCOMPARE(band.accessibleDescription(), QStringLiteral("Evidence unavailable"));
    QVERIFY(!band.findChild<MetricStatusIndicator *>()->hasStatus());
    QCOMPARE(band.sizeHint(), QSize(280, 78));
}

void TestHookbaitTargetProfileCards::bandRows_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("evidence");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("colourBand");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("target");

    using D = HookbaitTargetDisplayStatus;
    using P = HookbaitTargetBandPosition;
    QTest::addRow("mandatory within target") << int(D::InTarget) << int(P::WithinTarget) << true << "Within target"
                                             << int(MetricStatusBand::Good) << "Current: 45,6%"
                                             << "Target: 40,0%–70,0%";
    QTest::addRow("advisory below") << int(D::AdvisoryOutsideTarget) << int(P::OutsideLow) << true << "Below target"
                                    << int(MetricStatusBand::Weak) << "Current: 45,6%" << "Target: 40,0%–70,0%";
    // Without a known side the wording falls back to "Outside target"; the colour band stays Weak
    // as in the row above.
    QTest::addRow("advisory, position unknown") << int(D::AdvisoryOutsideTarget) << int(P::Unknown) << true
                                                << "Outside target" << int(MetricStatusBand::Weak) << "Current: 45,6%"
                                                << "Target: 40,0%–70,0%";
    // The position is OutsideLow as in the advisory row, but a failed mandatory gate replaces
    // "Below target" and raises the colour band to Critical.
    QTest::addRow("gate failure") << int(D::MandatoryGateFailure) << int(P::OutsideLow) << true
                                  << "Mandatory target not met" << int(MetricStatusBand::Critical) << "Current: 45,6%"
                                  << "Target: 40,0%–70,0%";
    QTest::addRow("no evidence") << int(D::Unavailable) << int(P::Unknown) << false << "Evidence unavailable"
                                 << int(MetricStatusBand::InsufficientData) << "Current: —" << "Target: —";
}

void TestHookbaitTargetProfileCards::bandRows()
{
    QFETCH(int, display);
    QFETCH(int, position);
    QFETCH(bool, evidence);
    QFETCH(QString, status);
    QFETCH(int, colourBand);
    QFETCH(QString, current);
    QFETCH(QString, target);

    const GermanNumbers german;
    HookbaitTargetBandWidget band;
    band.setProfileContext(QStringLiteral("Balanced"), 1);
    band.setMetric(row(HookbaitTargetDisplayStatus(display), HookbaitTargetBandPosition(position), evidence));
    const QStringList texts = visibleTexts(&band);
    // The builder marks each metric as mandatory, so the role reads Required even for the advisory
    // statuses: role and status come from separate fields.
    QCOMPARE(badge(band, "hookbaitRoleBadge"), QStringLiteral("Required"));
    QCOMPARE(badge(band, "hookbaitStatusBadge"), status);
    QVERIFY2(texts.contains(current), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(target));
    QVERIFY(texts.contains(QStringLiteral("Physics balance")));
    // The colour is asked from StyleManager, so the test follows a palette change. The style sheet
    // is compared as a whole string, however, so its format and font weight are fixed here.
    const QString colour = StyleManager::severityColor(MetricStatusBand(colourBand)).name();
    QCOMPARE(band.findChild<QLabel *>(QStringLiteral("hookbaitStatusBadge"))->styleSheet(),
             QStringLiteral("color:%1; font-weight:600;").arg(colour));
    // Only the current value is spelled out for screen readers; the target keeps its visible form.
    // Without evidence the description becomes "Physics balance. Current unavailable. Target: —.
    // Required. Evidence unavailable."
    const QString spoken = evidence ? QStringLiteral("45,6%") : QStringLiteral("unavailable");
    QCOMPARE(band.accessibleName(), QStringLiteral("Physics balance, %1, %2").arg(spoken, status));
    QCOMPARE(band.accessibleDescription(),
             QStringLiteral("Physics balance. Current %1. %2. Required. %3.").arg(spoken, target, status));
    // Missing evidence is still a status of its own, unlike the band that has received no metric,
    // where hasStatus is false.
    QCOMPARE(band.findChild<MetricStatusIndicator *>()->hasStatus(), true);
}

void TestHookbaitTargetProfileCards::unknownMetricUsesItsId()
{
    HookbaitTargetBandWidget band;
    HookbaitTargetMetricRow r = row(HookbaitTargetDisplayStatus::InTarget, HookbaitTargetBandPosition::WithinTarget);
    r.metricId = QStringLiteral("hair_grip");
    r.labelKey = QStringLiteral("hair_grip");
    r.mandatory = false;
    // Only the lower limit is printed for this kind, so targetMin 0.4 gives "at least 40.0%" and
    // the 0.7 still held in targetMax does not appear.
    r.boundKind = int(HookbaitTargetBoundKind::AtLeast);
    band.setMetric(r);
    QVERIFY(visibleTexts(&band).contains(QStringLiteral("hair_grip")));
    QCOMPARE(badge(band, "hookbaitRoleBadge"), QStringLiteral("Supporting"));
    QVERIFY(visibleTexts(&band).contains(QStringLiteral("Target: at least 40.0%")));
    // A value that is not a number gives the same dash as missing evidence.
    QCOMPARE(HookbaitTargetBandWidget::formatPercent(std::nan("")), QStringLiteral("—"));
}

// The rows pin down the order of decisions. Insufficient readiness comes first, even with two
// failures counted and the passed flag set. A profile that has not passed but has no counted
// failure also reads "Evidence insufficient", so the card never claims "0 mandatory targets not
// met". One failure uses the singular wording.
void TestHookbaitTargetProfileCards::gateSummary_data()
{
    QTest::addColumn<int>("readiness");
    QTest::addColumn<int>("failed");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("readinessText");
    QTest::addColumn<QString>("summary");

    QTest::addRow("two gates failed") << 2 << 2 << false << "Readiness: Partially aligned"
                                      << "2 mandatory targets not met";
    QTest::addRow("one gate failed") << 1 << 1 << false << "Readiness: Mandatory targets not met"
                                     << "1 mandatory target not met";
    QTest::addRow("aligned") << 3 << 0 << true << "Readiness: Aligned" << "All mandatory gates met";
    QTest::addRow("insufficient wins") << 0 << 2 << true << "Readiness: Insufficient evidence"
                                       << "Evidence insufficient";
    QTest::addRow("not passed, none failed") << 2 << 0 << false << "Readiness: Partially aligned"
                                             << "Evidence insufficient";
}

void TestHookbaitTargetProfileCards::gateSummary()
{
    QFETCH(int, readiness);
    QFETCH(int, failed);
    QFETCH(bool, passed);
    QFETCH(QString, readinessText);
    QFETCH(QString, summary);

    HookbaitTargetProfileCard card;
    card.setProfile(profile(readiness, failed, passed));
    const QStringList texts = visibleTexts(&card);
    QVERIFY2(texts.contains(readinessText), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(summary));
    QCOMPARE(card.gateSummaryText(), summary);
    QCOMPARE(card.findChildren<HookbaitTargetBandWidget *>().size(), 2);
    QCOMPARE(card.accessibleName(), QStringLiteral("Balanced"));
    // The bands must be gone from the card's children as soon as clear returns. Calling
    // deleteLater alone would not do, because the widgets would remain children until the event
    // loop runs.
    card.clear();
    QVERIFY(card.findChildren<HookbaitTargetBandWidget *>().isEmpty());
    QCOMPARE(card.gateSummaryText(), QStringLiteral("Evidence insufficient"));
}

void TestHookbaitTargetProfileCards::sectionVisibilityAndStacking()
{
    HookbaitTargetProfilesSection section;
    QVERIFY(section.isHidden());
    HookbaitTargetPresentation presentation;
    presentation.baitType = 0;
    presentation.balanced = profile(3, 0, true);
    presentation.hnv = profile(2, 1, false);
    // titleKey still says profile_balanced from the builder, so the accessible name "HNV" checked
    // below shows that the card names itself by profileKey.
    presentation.hnv.profileKey = QStringLiteral("hnv");
    section.setPresentation(presentation);
    // A boilie presentation is not visible, though both cards hold their profiles.
    QVERIFY(section.isHidden());
    QCOMPARE(section.hnvCard()->accessibleName(), QStringLiteral("HNV"));
    QCOMPARE(section.balancedCard()->findChildren<HookbaitTargetBandWidget *>().size(), 2);

    presentation.visible = true;
    presentation.baitType = 1;
    section.setPresentation(presentation);
    QVERIFY(!section.isHidden());
    // The switch lies at 720 pixels: 719 still stacks the cards, 720 puts them side by side. Going
    // wide, narrow and wide again covers both directions.
    section.resize(800, 400);
    QVERIFY(section.isWideLayout());
    section.resize(700, 400);
    QVERIFY(!section.isWideLayout());
    // The cast tests the class of the layout, so changing the direction of one plain QBoxLayout
    // would not pass; each mode needs a QVBoxLayout or QHBoxLayout object on the cards' parent.
    QVERIFY(qobject_cast<QVBoxLayout *>(section.balancedCard()->parentWidget()->layout()));
    section.resize(719, 400);
    QVERIFY(!section.isWideLayout());
    section.resize(720, 400);
    QVERIFY(section.isWideLayout());
    QVERIFY(qobject_cast<QHBoxLayout *>(section.balancedCard()->parentWidget()->layout()));
    // After several switches the layout holds exactly the two cards, with no spare item left from
    // an earlier arrangement.
    QCOMPARE(section.balancedCard()->parentWidget()->layout()->count(), 2);

    section.clear();
    QVERIFY(section.isHidden());
    QVERIFY(section.balancedCard()->findChildren<HookbaitTargetBandWidget *>().isEmpty());
}

void TestHookbaitTargetProfileCards::languageChangeKeepsBandWidgets()
{
    HookbaitTargetProfileCard card;
    card.setProfile(profile(3, 0, true, 1));
    // QPointer turns null when its widget is destroyed, so it reveals a card that retranslates by
    // building new bands. The size check further down catches a second band added beside the old
    // one.
    QPointer<HookbaitTargetBandWidget> band = card.findChild<HookbaitTargetBandWidget *>();
    QVERIFY(band);
    MarkingTranslator cardTranslator("HookbaitTargetProfileCard");
    cardTranslator.install();
    MarkingTranslator bandTranslator("HookbaitTargetBandWidget");
    bandTranslator.install();
    // The role badge's words are the band model's.
    MarkingTranslator bandModelTranslator("HookbaitTargetBand");
    bandModelTranslator.install();
    QVERIFY(!band.isNull());
    QCOMPARE(card.findChildren<HookbaitTargetBandWidget *>().size(), 1);
    QCOMPARE(band->findChild<QLabel *>(QStringLiteral("hookbaitRoleBadge"))->text(),
             MarkingTranslator::marked(QStringLiteral("Required")));
    QVERIFY(visibleTexts(&card).contains(MarkingTranslator::marked(QStringLiteral("Readiness: %1"))
                                             .arg(MarkingTranslator::marked(QStringLiteral("Aligned")))));
    QVERIFY(visibleTexts(band).contains(
        MarkingTranslator::marked(QStringLiteral("Current: %1")).arg(QStringLiteral("45.6%"))));
}

void TestHookbaitTargetProfileCards::bandsShowWithTheirCard_data()
{
    QTest::addColumn<bool>("cardShown");
    QTest::addRow("card on screen") << true;
    QTest::addRow("card off screen") << false;
}

void TestHookbaitTargetProfileCards::bandsShowWithTheirCard()
{
    QFETCH(bool, cardShown);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *card = new HookbaitTargetProfileCard(&window);
    layout->addWidget(card);
    window.resize(640, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Hiding comes after exposure and before setProfile, so in this case the bands are added to a
    // card that has already been on screen but is not visible now.
    if (!cardShown)
        window.hide();

    card->setProfile(profile(3, 0, true, 3));
    const QList<HookbaitTargetBandWidget *> bands = card->findChildren<HookbaitTargetBandWidget *>();
    QCOMPARE(bands.size(), 3);
    // On screen, the rows are there before the next turn of the event loop.
    for (HookbaitTargetBandWidget *band : bands) {
        // Qt leaves a child hidden when it is added to an already visible parent until it is shown
        // explicitly. isHidden covers that explicit state, whereas isVisible also needs the window
        // and the card to be shown, hence its dependence on cardShown.
        QVERIFY(!band->isHidden());
        QCOMPARE(band->isVisible(), cardShown);
    }
    if (!cardShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Layout work is posted as events, so they must run before the widths are measured.
    QCoreApplication::processEvents();
    // Shown with the card, each row is laid out at the card's width.
    for (HookbaitTargetBandWidget *band : bands) {
        QVERIFY(band->isVisible());
        // A child that no layout has placed keeps Qt's default width of 100 pixels, far below half
        // of a card in a 640 pixel window, so this bound detects bands that are visible but not
        // laid out.
        QVERIFY2(band->width() > card->width() / 2,
                 qPrintable(QStringLiteral("band %1 px in a card of %2 px").arg(band->width()).arg(card->width())));
    }
}

// Each of these test classes has its own main function through this macro, so each must be built
// as a separate executable.
QTEST_MAIN(TestHookbaitTargetProfileCards)
#include "TestHookbaitTargetProfileCards.moc"
