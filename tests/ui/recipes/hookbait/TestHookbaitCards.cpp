/*
 * Checks two cards that present a hookbait's physics: one takes a snapshot directly, the other a
 * presentation that a builder derives from a snapshot or that a test fills by hand. Labels and
 * frames are found by object name, so those names are part of what the tests fix. The slots cover
 * hiding, texts, tooltips, accessibility, focus and colours, and follow the evidence bar from its
 * segment arithmetic to its painted pixels. The theme is shared by the whole process, so the slot
 * that switches it affects whatever runs after it.
 */
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/HookbaitSetupSnapshot.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/hookbait/HookbaitSetupTexts.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Builds a snapshot of a hookbait with lift and confidence fixed at Moderate and Medium; `flags`
// is the bit mask of limitations. The single `popup` argument sets the kind, the type string and
// both type flags together, so they cannot contradict each other.
HookbaitSetupSnapshot hookbait(bool popup, int explicitCount, int estimatedCount, int missingCount, int flags)
{
    HookbaitSetupSnapshot s;
    s.baitKind = popup ? 2 : 1;
    s.effectiveType = popup ? QStringLiteral("popup") : QStringLiteral("wafter");
    s.isHookbait = true;
    s.physicsApplicable = true;
    s.isPopup = popup;
    s.isWafter = !popup;
    s.liftClass = int(HookbaitLiftClass::Moderate);
    s.physicsConfidence = int(HookbaitPhysicsConfidence::Medium);
    s.explicitCount = explicitCount;
    s.estimatedCount = estimatedCount;
    s.missingCount = missingCount;
    // The total from which shares are taken must equal the sum of the three counts: 1, 0 and 99
    // give 100, hence 1%, 0% and 99%. Three zeros give 0, the case without evidence.
    s.relevantCount = explicitCount + estimatedCount + missingCount;
    s.limitationFlags = flags;
    return s;
}

QLabel *label(QWidget *w, const char *name)
{
    // Searches the whole subtree and gives null if no label has that name. Callers use the result
    // at once, so a label's object name must change here and in the card together.
    return w->findChild<QLabel *>(QString::fromLatin1(name));
}

} // namespace

class TestHookbaitCards : public QObject
{
    Q_OBJECT

private slots:
    void setupHidesForNonHookbaits_data()
    {
        QTest::addColumn<bool>("viaClear");
        QTest::addRow("boilie snapshot") << false;
        QTest::addRow("clear after a pop-up") << true;
    }

    void setupHidesForNonHookbaits()
    {
        QFETCH(bool, viaClear);
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *card = new HookbaitSetupWidget(&host);
        layout->addWidget(card);
        // isVisible() is true only if the ancestors are shown as well. With a hidden host, the
        // checks for a hidden card would pass whatever the card did.
        host.show();
        QVERIFY(!card->isVisible());

        if (viaClear) {
            // Puts the card into its visible, described state first, so that clear() has something
            // to undo.
            card->setSnapshot(hookbait(true, 2, 1, 1, 1));
            QVERIFY(card->isVisible());
            QVERIFY(!card->accessibleDescription().isEmpty());
            card->clear();
        } else {
            card->setSnapshot(HookbaitSetupSnapshot());
        }
        QVERIFY(!card->isVisible());
        QVERIFY(!card->hasSnapshot());
        // Being hidden is not enough. Both size hints must be zero and the accessible texts empty,
        // so nothing of an earlier snapshot remains for a layout or a screen reader.
        QCOMPARE(card->sizeHint(), QSize(0, 0));
        QCOMPARE(card->minimumSizeHint(), QSize(0, 0));
        QVERIFY(card->accessibleName().isEmpty());
        QVERIFY(card->accessibleDescription().isEmpty());
    }

    void setupTextsFollowTheSnapshot_data()
    {
        QTest::addColumn<bool>("popup");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<int>("tooltipLines");
        QTest::addRow("wafter without limits")
            << false << 0 << QStringLiteral("Wafter") << QStringLiteral("Qualitative estimate") << 1;
        // Three bits give three tooltip lines but only two parts in the short form, so the short
        // form does not repeat the whole list.
        QTest::addRow("bits 1, 4 and 64")
            << true << (1 | 4 | 64) << QStringLiteral("Popup")
            << QStringLiteral("Qualitative prediction only · no hook or diameter model") << 3;
        QTest::addRow("bits 1 and 2 share a line") << true << (1 | 2) << QStringLiteral("Popup")
                                                   << QStringLiteral("Qualitative prediction only") << 1;
        QTest::addRow("diameter only") << true << 8 << QStringLiteral("Popup")
                                       << QStringLiteral("no hook or diameter model") << 1;
        // Each of the two limitations keeps its tooltip line; only the short form has to choose
        // between them.
        QTest::addRow("sparse data wins over estimated")
            << true << (16 | 32) << QStringLiteral("Popup") << QStringLiteral("Limited ingredient physics data") << 2;
        QTest::addRow("estimated physics") << false << 32 << QStringLiteral("Wafter")
                                           << QStringLiteral("Most ingredient physics are estimated") << 1;
        // Seven bits give six lines, because bits 1 and 2 share one. The short form then leaves
        // out the data limitations, although bits 16 and 32 are set.
        QTest::addRow("every bit") << true << 127 << QStringLiteral("Popup")
                                   << QStringLiteral("Qualitative prediction only · no hook or diameter model") << 6;
    }

    void setupTextsFollowTheSnapshot()
    {
        QFETCH(bool, popup);
        QFETCH(int, flags);
        QFETCH(QString, badge);
        QFETCH(QString, shortForm);
        QFETCH(int, tooltipLines);
        HookbaitSetupWidget card;
        card.setSnapshot(hookbait(popup, 1, 1, 2, flags));
        QCOMPARE(label(&card, "hookbaitSetupTypeBadge")->text(), badge);
        QCOMPARE(label(&card, "hookbaitSetupLimitations")->text(), shortForm);
        const QString tip = label(&card, "hookbaitSetupLimitations")->toolTip();
        // split() returns one part even for an empty string, so a count of 1 does not prove that
        // there is a text. For the row without flags the exact text is therefore compared as well.
        QCOMPARE(tip.split(QLatin1Char('\n')).size(), tooltipLines);
        QCOMPARE(card.findChild<QFrame *>(QStringLiteral("hookbaitSetupCard"))->toolTip(), tip);
        if (flags == 0)
            QCOMPARE(tip, QStringLiteral("Qualitative prediction only."));
        const QString heading = popup ? QStringLiteral("Predicted lift support") : QStringLiteral("Relative buoyancy support");
        bool headingShown = false;
        // The heading is searched by its text, so it may stand in any label of the card.
        for (QLabel *l : card.findChildren<QLabel *>())
            headingShown = headingShown || l->text() == heading;
        QVERIFY2(headingShown, qPrintable(heading));
        QCOMPARE(label(&card, "hookbaitSetupLiftValue")->text(), QStringLiteral("Moderate"));
        QCOMPARE(label(&card, "hookbaitSetupConfidence")->text(), QStringLiteral("Physics Confidence: Medium"));
    }

    void setupCardNeverTakesFocus()
    {
        HookbaitSetupWidget card;
        card.setSnapshot(hookbait(true, 1, 1, 1, 1));
        QCOMPARE(card.focusPolicy(), Qt::NoFocus);
        // A focus policy is not inherited from the parent, so each part is checked: a single
        // focusable child would let the card take focus through it.
        const QList<QWidget *> parts = card.findChildren<QWidget *>();
        // Keeps the loop below from passing on an empty or nearly empty list.
        QVERIFY(parts.size() > 10);
        for (QWidget *part : parts)
            QVERIFY2(part->focusPolicy() == Qt::NoFocus, qPrintable(part->metaObject()->className()));
    }

    void setupEvidenceLegendAndAccessibility()
    {
        HookbaitSetupWidget card;
        // The counts add up to 100, so count and percentage are the same number in the texts
        // below. An explicit share of 1% and an estimated one of 0% also show that small and empty
        // shares are still listed.
        card.setSnapshot(hookbait(true, 1, 0, 99, 1));
        QCOMPARE(label(&card, "hookbaitSetupEvidenceLegend")->text(),
                 QStringLiteral("Explicit 1% · Estimated 0% · Missing 99%"));
        QVERIFY(label(&card, "hookbaitSetupEvidenceLegend")->toolTip().startsWith(QStringLiteral("Explicit: ")));
        QCOMPARE(card.accessibleName(), QStringLiteral("Hookbait Setup"));
        const QString description = card.accessibleDescription();
        QVERIFY2(description.startsWith(QStringLiteral("Type: Popup. Predicted lift support: Moderate. Physics "
                                                       "confidence: Medium. ")),
                 qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Explicit evidence 1 percent (1 ingredients)")),
                 qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Missing evidence 99 percent (99 ingredients)")),
                 qPrintable(description));
        // Sentences that end in a full stop are not given a second one.
        QVERIFY2(!description.contains(QStringLiteral("..")), qPrintable(description));

        // The same card is used again, so the legend, tooltip and bar of the earlier snapshot have
        // to be replaced. With a total of 0 there is no share to compute.
        card.setSnapshot(hookbait(true, 0, 0, 0, 1));
        QCOMPARE(label(&card, "hookbaitSetupEvidenceLegend")->text(), QStringLiteral("Evidence unavailable"));
        QVERIFY(label(&card, "hookbaitSetupEvidenceLegend")->toolTip().isEmpty());
        // isHidden() reads the bar's own state. The card is not shown in this slot, so
        // !isVisible() would hold even if the bar had been left on.
        QVERIFY(card.findChild<QFrame *>(QStringLiteral("hookbaitSetupEvidenceBar"))->isHidden());
        QVERIFY(card.accessibleDescription().contains(QStringLiteral("Evidence unavailable")));
    }

    void badgeTextReadsOnThePrimaryColour_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        // On this blue, white text has a contrast of about 5.2:1 and black about 4.1:1. On the
        // lighter blue of the next row it is the other way round, about 2.6:1 against 8.1:1.
        QTest::addRow("light theme blue") << QColor(QStringLiteral("#2563eb")) << QColor(Qt::white);
        QTest::addRow("dark theme blue") << QColor(QStringLiteral("#5da2ff")) << QColor(Qt::black);
        QTest::addRow("gold") << QColor(QStringLiteral("#D9A441")) << QColor(Qt::black);
        QTest::addRow("black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::addRow("white") << QColor(Qt::white) << QColor(Qt::black);
    }

    void badgeTextReadsOnThePrimaryColour()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(HookbaitSetupTexts::readableTextOn(background), text);
    }

    void accentTextStaysReadable_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("unchanged");
        // The contrast is only about 2:1 here, far below the 4.5:1 that the test demands, so the
        // accent has to change.
        QTest::addRow("amber on white darkens") << QColor(QStringLiteral("#F9A825")) << QColor(Qt::white) << false;
        QTest::addRow("orange on the light window darkens")
            << QColor(QStringLiteral("#ED6C02")) << QColor(QStringLiteral("#f5f6f8")) << false;
        // About 5.1:1 already passes, so the accent must come back as it was.
        QTest::addRow("green on white is kept") << QColor(QStringLiteral("#2E7D32")) << QColor(Qt::white) << true;
        QTest::addRow("pale amber on a dark card is kept")
            << QColor(QStringLiteral("#FFD54F")) << QColor(QStringLiteral("#1e1f22")) << true;
        QTest::addRow("dark green on a dark card lightens")
            << QColor(QStringLiteral("#1B5E20")) << QColor(QStringLiteral("#1e1f22")) << false;
        // The two greys differ by about 1.1:1. Even white reaches only about 4.3:1 on this
        // background, so the text can pass only by going dark. A grey has no hue, and the hue
        // check is skipped for it.
        QTest::addRow("grey on grey") << QColor(QStringLiteral("#808080")) << QColor(QStringLiteral("#7a7a7a"))
                                      << false;
    }

    void accentTextStaysReadable()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, background);
        QFETCH(bool, unchanged);
        const QColor text = HookbaitSetupTexts::readableAccentOn(accent, background);
        // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted.
        // Computing it here keeps the check independent of the function under test.
        const auto luminance = [](const QColor &c) {
            auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const double a = luminance(text);
        const double b = luminance(background);
        // The lighter colour goes on top, so the ratio is at least 1 whichever of the two is the
        // text. White on black gives 1.05 / 0.05 = 21.
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(ratio)));
        // Asks for exact equality: a readable accent may not be shifted even slightly, and an
        // unreadable one must not come back as it was.
        QCOMPARE(text == accent, unchanged);
        // A changed colour keeps the accent's hue, so amber stays amber.
        if (!unchanged && accent.hslSaturation() > 0)
            QVERIFY2(std::abs(text.hslHue() - accent.hslHue()) <= 2, qPrintable(text.name()));
    }

    void evidenceBarSegments_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("explicitPercent");
        QTest::addColumn<int>("estimatedPercent");
        QTest::addColumn<int>("explicitWidth");
        QTest::addColumn<int>("estimatedWidth");
        QTest::addColumn<int>("restWidth");
        QTest::addRow("1 percent of 300 px") << 300 << 1 << 0 << 3 << 0 << 297;
        // 50 * 1 / 100 truncates to 0, but a share above zero keeps at least one pixel.
        QTest::addRow("1 percent of 50 px keeps 1 px") << 50 << 1 << 0 << 1 << 0 << 49;
        QTest::addRow("no explicit share") << 300 << 0 << 40 << 0 << 120 << 180;
        // 299 * 33 / 100 is 98.67, cut to 98 for both shares; the other 299 - 196 = 103 px fall to
        // the rest.
        QTest::addRow("whole pixels are truncated") << 299 << 33 << 33 << 98 << 98 << 103;
        // 99 percent of 50 is cut to 49, and the 1 percent share is raised to 1 px, which together
        // use up the bar.
        QTest::addRow("full bar leaves no rest") << 50 << 99 << 1 << 49 << 1 << 0;
        // Both shares would claim the minimum of 1 px. The explicit one takes it, and the
        // estimated one gets only what is left, which is 0.
        QTest::addRow("tiny bar never overflows") << 1 << 50 << 50 << 1 << 0 << 0;
        QTest::addRow("empty bar") << 0 << 50 << 50 << 0 << 0 << 0;
    }

    void evidenceBarSegments()
    {
        QFETCH(int, width);
        QFETCH(int, explicitPercent);
        QFETCH(int, estimatedPercent);
        QFETCH(int, explicitWidth);
        QFETCH(int, estimatedWidth);
        QFETCH(int, restWidth);
        const HookbaitEvidenceBarSegments s =
            HookbaitSetupTexts::evidenceBarSegments(width, explicitPercent, estimatedPercent);
        // In each row the three widths add up to the width of the bar, so the parts leave no gap
        // and do not overlap.
        QCOMPARE(s.explicitWidth, explicitWidth);
        QCOMPARE(s.estimatedWidth, estimatedWidth);
        QCOMPARE(s.restWidth, restWidth);
    }

    void evidenceBarIsPainted()
    {
        HookbaitSetupWidget card;
        card.setSnapshot(hookbait(true, 1, 0, 99, 1));
        card.resize(400, card.sizeHint().height());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The bar's own width is known only after the card has been laid out, so it is looked up
        // and measured after the window is exposed.
        auto *bar = card.findChild<QFrame *>(QStringLiteral("hookbaitSetupEvidenceBar"));
        // Size the card so that the bar is exactly 300 px wide.
        card.resize(card.width() + 300 - bar->width(), card.height());
        // The layout may follow the resize later, so the width is polled. At 300 px, 1 percent is
        // three whole pixels, enough to test where the colour changes.
        QTRY_COMPARE(bar->width(), 300);
        const QImage image = card.grab().toImage();
        // Half the height keeps the samples away from the outline at the top and bottom.
        const QPoint origin = bar->mapTo(&card, QPoint(0, bar->height() / 2));
        // The grabbed image counts device pixels, so logical positions are scaled: with a ratio of
        // 2, an offset of 3 is read 6 pixels from the origin.
        const qreal ratio = image.devicePixelRatio();
        auto pixel = [&](int dx) {
            return image.pixelColor(int((origin.x() + dx) * ratio), int(origin.y() * ratio)).rgb();
        };
        // Column 0 is the outline; columns 1 and 2 are the rest of the 3 px explicit part.
        QCOMPARE(pixel(1), StyleManager::successColor().rgb());
        QCOMPARE(pixel(2), StyleManager::successColor().rgb());
        // The estimated share is 0 and takes no pixel, so the missing part begins right after the
        // explicit one, at column 3.
        QCOMPARE(pixel(3), StyleManager::mutedTextColor().rgb());
        QCOMPARE(pixel(150), StyleManager::mutedTextColor().rgb());
    }

    void performanceHidesWhenNotApplicable()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *card = new HookbaitPerformanceSummaryWidget(&host);
        layout->addWidget(card);
        host.show();
        HookbaitPerformanceInput input;
        // A default snapshot is not a hookbait. It goes through the builder, so the test covers
        // the builder's verdict and the card's reaction to it together.
        input.snapshot = HookbaitSetupSnapshot();
        card->setPresentation(HookbaitPerformancePresentationBuilder::build(input));
        QVERIFY(!card->isVisible());
        QCOMPARE(card->sizeHint(), QSize(0, 0));
        QCOMPARE(card->minimumSizeHint(), QSize(0, 0));
        QVERIFY(card->accessibleName().isEmpty());

        // Bits 1 and 4 do not share a line, hence the two tooltip lines counted below.
        input.snapshot = hookbait(false, 2, 1, 1, 1 | 4);
        input.snapshot.buoyancy01 = 0.42;
        // Matters for the indicator checked below, which stays hidden when neither a buoyancy
        // value nor a target is known.
        input.snapshot.buoyancyKnown = true;
        card->setPresentation(HookbaitPerformancePresentationBuilder::build(input));
        QVERIFY(card->isVisible());
        QVERIFY(card->sizeHint().height() > 0);
        QCOMPARE(card->accessibleName(), QStringLiteral("Hookbait Performance"));
        QVERIFY(card->accessibleDescription().startsWith(QStringLiteral("Hookbait Performance. Type: Wafter")));
        QCOMPARE(label(card, "hookbaitPerformanceTypeBadge")->text(), QStringLiteral("Wafter"));
        QCOMPARE(label(card, "hookbaitPerformanceBehavior")->text(), QStringLiteral("Moderate buoyancy tendency"));
        QCOMPARE(label(card, "hookbaitPerformanceConfidence")->text(), QStringLiteral("Physics Confidence: Medium"));
        QCOMPARE(label(card, "hookbaitPerformanceLimitations")->toolTip().split(QLatin1Char('\n')).size(), 2);
        QVERIFY(card->findChild<MetricStatusIndicator *>()->isVisible());

        // Has to lead back to the same hidden, empty state as the presentation that did not apply.
        card->clear();
        QVERIFY(!card->isVisible());
        QCOMPARE(card->sizeHint(), QSize(0, 0));
        QVERIFY(card->accessibleDescription().isEmpty());
    }

    void performanceTooltipsAndIndicator_data()
    {
        QTest::addColumn<bool>("buoyancyKnown");
        QTest::addColumn<bool>("targetShown");
        QTest::addColumn<QString>("targetSource");
        QTest::addColumn<QString>("confidenceText");
        QTest::addColumn<bool>("indicatorShown");
        QTest::addColumn<QString>("compatibilityTip");
        QTest::addColumn<QString>("confidenceTip");
        const QString noOverlay = QStringLiteral("No calibrated target overlay is shown.");
        const QString fallback = QStringLiteral("How strongly the hookbait prediction is supported by explicit or "
                                                "estimated ingredient physics data. This is not Recipe Quality.");
        // The indicator needs a known value or a shown target; of the four rows, only this one has
        // neither. It is also the only one with a confidence text of its own, which then replaces
        // the general explanation in the tooltip.
        QTest::addRow("no value, no target") << false << false << QString() << QStringLiteral("Low confidence")
                                             << false << noOverlay << QStringLiteral("Low confidence");
        // A shown target is not enough for the compatibility tooltip: without a source to name, it
        // falls back to the general sentence.
        QTest::addRow("target without source") << false << true << QString() << QString() << true << noOverlay
                                               << fallback;
        QTest::addRow("target with source") << true << true << QStringLiteral("Popup reference") << QString()
                                            << true << QStringLiteral("Target source: Popup reference") << fallback;
        // The reverse case: a source is given, but as no target is shown, the tooltip must not
        // mention it.
        QTest::addRow("source but no target shown") << true << false << QStringLiteral("Popup reference")
                                                    << QString() << true << noOverlay << fallback;
    }

    void performanceTooltipsAndIndicator()
    {
        QFETCH(bool, buoyancyKnown);
        QFETCH(bool, targetShown);
        QFETCH(QString, targetSource);
        QFETCH(QString, confidenceText);
        QFETCH(bool, indicatorShown);
        QFETCH(QString, compatibilityTip);
        QFETCH(QString, confidenceTip);
        // Filled by hand rather than by the builder, so value, target and source can be combined
        // freely and each tooltip traced to the fields behind it.
        HookbaitPerformancePresentation p;
        p.applicable = 1;
        p.typeLabel = QStringLiteral("Popup");
        p.behaviourTitle = QStringLiteral("Predicted lift support");
        p.behaviourValue = QStringLiteral("Strong lift support");
        p.confidenceLabel = QStringLiteral("Low");
        // Empty in three of the four rows, where the tooltip has to fall back to its fixed
        // explanation.
        p.confidenceText = confidenceText;
        p.buoyancyKnown = buoyancyKnown;
        p.targetShown = targetShown;
        p.targetSource = targetSource;
        p.targetCompatibility = QStringLiteral("Within target");
        p.evidenceText = QStringLiteral("Physics evidence is incomplete.");
        p.limitationsSummary = QStringLiteral("Qualitative prediction");
        p.limitationTexts = {QStringLiteral("Qualitative prediction only.")};
        p.accessibleText = QStringLiteral("Hookbait Performance. Type: Popup");

        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *card = new HookbaitPerformanceSummaryWidget(&host);
        layout->addWidget(card);
        host.show();
        card->setPresentation(p);
        QVERIFY(card->isVisible());
        QCOMPARE(card->findChild<MetricStatusIndicator *>()->isVisible(), indicatorShown);
        QCOMPARE(label(card, "hookbaitPerformanceCompatibility")->text(),
                 QStringLiteral("Target compatibility: Within target"));
        QCOMPARE(label(card, "hookbaitPerformanceCompatibility")->toolTip(), compatibilityTip);
        QCOMPARE(label(card, "hookbaitPerformanceConfidence")->toolTip(), confidenceTip);
        QCOMPARE(label(card, "hookbaitPerformanceEvidence")->text(), p.evidenceText);
        QVERIFY(label(card, "hookbaitPerformanceEvidence")->isVisible());
        QCOMPARE(card->findChild<QFrame *>(QStringLiteral("hookbaitPerformanceCard"))->toolTip(), p.accessibleText);
    }

    void themeChangeRestylesBothCards()
    {
        HookbaitSetupWidget setup;
        setup.setSnapshot(hookbait(true, 1, 1, 1, 1));
        HookbaitPerformanceSummaryWidget performance;
        HookbaitPerformanceInput input;
        input.snapshot = hookbait(true, 1, 1, 1, 1);
        performance.setPresentation(HookbaitPerformancePresentationBuilder::build(input));
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        // The cards get their data once, before the loop, and no events are processed inside it,
        // so the style sheets must be renewed by the time applyTheme() returns. Two themes
        // guarantee at least one real switch, whichever was active at the start.
        for (const char *theme : {"light", "dark"}) {
            // The theme applies to the whole application, and dark stays on afterwards. QtTest
            // runs slots in the order they are declared, and this is the last one.
            StyleManager::instance()->applyTheme(app, StyleManager::themeFromName(QString::fromLatin1(theme)));
            // Read after the switch, so the expected colour is that of the new theme and a style
            // sheet left from the old one is noticed if their border colours differ.
            const QString border = StyleManager::borderColor().name();
            QVERIFY2(setup.findChild<QFrame *>(QStringLiteral("hookbaitSetupCard"))->styleSheet().contains(border),
                     theme);
            QVERIFY2(performance.findChild<QFrame *>(QStringLiteral("hookbaitPerformanceCard"))
                         ->styleSheet()
                         .contains(border),
                     theme);
        }
    }
};

// Supplies the QApplication that the theme slot fetches through QCoreApplication::instance().
QTEST_MAIN(TestHookbaitCards)
#include "TestHookbaitCards.moc"
