// The diagnosis cards and panel, both findings panels and the host that
// arranges them: what the user sees for given presentations.
#include "analysis/results/RecipeCompositionInsight.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeDiagnosticMetricCard.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The message has three sentences because the card shows just the first two. Current value,
// target, advice and tooltip keep their defaults, so a test switches on what it needs.
RecipeCriticalPointPresentation point(const QString &id, const QString &group = QString())
{
    RecipeCriticalPointPresentation p;
    p.id = id;
    p.severity = 1;
    p.title = QStringLiteral("Point %1").arg(id);
    p.message = QStringLiteral("First. Second. Third.");
    p.groupTitle = group;
    return p;
}

// Gives title and reason alone; amount, metric, secondary line and preview flags keep their
// defaults, which makes the plainest row the panel can show.
RecipeSuggestedImprovementPresentation suggestion(const QString &id)
{
    RecipeSuggestedImprovementPresentation s;
    s.id = id;
    s.title = QStringLiteral("Do %1").arg(id);
    s.reason = QStringLiteral("Because %1").arg(id);
    return s;
}

// Includes hidden labels as well. Use shownLabelTexts where a panel keeps spare parts around, or
// their old texts would be counted.
QStringList labelTexts(const QWidget *widget, const QString &objectName)
{
    QStringList out;
    for (const QLabel *label : widget->findChildren<QLabel *>(objectName))
        out << label->text();
    return out;
}

/** The children of `root` named `objectName` that show when `root` does: a panel keeps unused parts hidden. */
template<typename Widget>
QList<Widget *> shownChildren(const QWidget *root, const QString &objectName = QString())
{
    // A null name matches children of any name, so leaving the argument out returns all shown
    // children of the given type.
    QList<Widget *> out;
    for (Widget *child : root->findChildren<Widget *>(objectName)) {
        // isVisibleTo() asks whether the child would show if the root did. It also fails for a
        // child inside a hidden row, which isHidden() on the child alone would not notice, and it
        // works on panels that are not on screen.
        if (child->isVisibleTo(root))
            out << child;
    }
    return out;
}

// Same as labelTexts, but limited to labels the user would see.
QStringList shownLabelTexts(const QWidget *widget, const QString &objectName)
{
    QStringList out;
    for (const QLabel *label : shownChildren<QLabel>(widget, objectName))
        out << label->text();
    return out;
}

/** Lets deleteLater and queued label passes run. */
void settle()
{
    // processEvents() does not run deferred deletions outside an event loop, so they are sent by
    // hand first. Without this step replaced cards would still be found as children and would
    // still be alive for a QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Feeds hand-made presentations to the cards, the diagnosis panel, the two findings panels and
// their host, then reads labels, properties and signals by object name. The two reuse tests are
// the core: they update a used panel and compare it with a fresh panel given the same data, so the
// expected look need not be spelled out. After a findings panel is updated, settle() must run
// before its children are looked up. The theme is global state, so those tests save it and put it
// back before their checks. Each test builds its own widgets and can run alone.
class TestRecipeDiagnosisWidgets : public QObject
{
    Q_OBJECT
private slots:
    void indicatorWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");
        // The width is held between 120 and 260: 500 comes down to 260, 90 goes up to 120 and 200
        // stays as it is.
        QTest::addRow("wide host") << 500 << 260;
        QTest::addRow("narrow host") << 90 << 120;
        QTest::addRow("between") << 200 << 200;
        // A width of zero means the host has no layout yet. It gives the full 260 and not the
        // lower limit.
        QTest::addRow("not laid out") << 0 << 260;
    }
    void indicatorWidth()
    {
        QFETCH(int, width);
        QFETCH(int, expected);
        QCOMPARE(diagnosticIndicatorWidth(width), expected);
    }

    void cardFollowsItsWidth()
    {
        RecipeDiagnosticMetricCard card;
        card.resize(600, 80);
        card.show();
        // The card has to be on screen, because a widget that is not shown puts off its resize
        // events until it is.
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The new width may arrive some events after the resize, so the check is retried until it
        // holds or times out.
        QTRY_COMPARE(card.indicator()->width(), 260);
        card.resize(140, 80);
        // The indicator ends at its lower limit of 120, although the card itself is 140 wide.
        QTRY_COMPARE(card.indicator()->width(), 120);
    }

    // A row without data must say so in words and leave the scale unmarked. The headline joins the
    // value text and the status text with a middle dot, and the interpretation line stands below
    // it.
    void placeholderCard()
    {
        RecipeDiagnosticMetricCard card;
        card.setValuePresentation(notEnoughDataRow(QStringLiteral("binding"), QStringLiteral("Binding")));
        QCOMPARE(labelTexts(&card, "recipeDiagnosticMetricPrimary"), QStringList{"Not enough data · Informational"});
        QCOMPARE(labelTexts(&card, "recipeDiagnosticMetricInterpretation"), QStringList{"Not enough data"});
        const MetricStatus &status = card.indicator()->status();
        QCOMPARE(status.band, MetricStatusBand::InsufficientData);
        // The position must be absent, not zero, since zero is itself a place on the scale.
        QVERIFY(!status.markerPosition);
    }

    // The analysis pane is about 330 px wide at 1280 x 800: a long headline value must fit it
    // by wrapping, or the pane clips every card at both edges.
    void placeholderCardFitsANarrowPane()
    {
        RecipeDiagnosticMetricCard card;
        // The long title and headline together make the hardest case for the width.
        card.setValuePresentation(notEnoughDataRow(QStringLiteral("solubility"), QStringLiteral("Solubility & Release Potential")));
        card.resize(330, 80);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The minimum size hint is what a layout may not go below. If it exceeded 330, the pane
        // could not shrink the card to fit, whatever size was requested above.
        QVERIFY2(card.minimumSizeHint().width() <= 330, qPrintable(QString::number(card.minimumSizeHint().width())));
        auto *primary = card.findChild<QLabel *>(QStringLiteral("recipeDiagnosticMetricPrimary"));
        QVERIFY(primary);
        QTRY_VERIFY(primary->geometry().right() <= card.width());
        // Once the text wraps it needs more height. This makes sure the label got room for all its
        // lines at its final width and did not just lose the overflow.
        QVERIFY(primary->height() >= primary->heightForWidth(primary->width()));
    }

    void profileScaleCard_data()
    {
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("marker");
        // Both rows carry the same marker position, 0.62. With a value the marker is kept in the
        // informational band; without one the card must drop it and switch to the band for
        // insufficient data.
        QTest::addRow("with value") << true << int(MetricStatusBand::Informational) << true;
        QTest::addRow("without value") << false << int(MetricStatusBand::InsufficientData) << false;
    }
    void profileScaleCard()
    {
        QFETCH(bool, hasValue);
        QFETCH(int, band);
        QFETCH(bool, marker);
        RecipeDiagnosisMetricRow row;
        row.key = QStringLiteral("binding");
        row.title = QStringLiteral("Binding");
        row.hasValue = hasValue;
        row.valueText = QStringLiteral("62");
        // In this mode the card uses the marker position supplied with the row.
        row.indicatorMode = DiagnosisIndicatorMode::ProfileScale;
        row.status.markerPosition = 0.62;
        RecipeDiagnosticMetricCard card;
        card.setValuePresentation(row);
        QCOMPARE(int(card.indicator()->status().band), band);
        QCOMPARE(card.indicator()->status().markerPosition.has_value(), marker);
    }

    // The protein row has no numeric marker position here, so the card must get it from the
    // coverage text: "85%" becomes 0.85.
    void proteinCardMarkerFromText()
    {
        RecipeDiagnosisProteinRow row;
        row.title = QStringLiteral("Protein quality");
        row.hasAminoCoverage = true;
        row.aminoCoverageText = QStringLiteral("85%");
        row.hasConfidence = true;
        row.confidenceText = QStringLiteral("Medium");
        row.indicatorMode = DiagnosisIndicatorMode::ProfileScale;
        // Held back while the confidence part is shown; it appears in the second half of the test.
        row.statusText = QStringLiteral("Status word");
        RecipeDiagnosticMetricCard card;
        card.setProteinPresentation(row);
        // value_or(-1.0) turns a missing marker into a plain mismatch, where reading an empty
        // optional directly would be undefined.
        QCOMPARE(card.indicator()->status().markerPosition.value_or(-1.0), 0.85);
        QCOMPARE(labelTexts(&card, "recipeDiagnosticMetricInterpretation"), QStringList{"Confidence: Medium"});

        // Evaluable evidence shows its own confidence: the part is dropped and the status text remains.
        row.evidence.evaluable = true;
        // The same card is filled again, so this also shows that the earlier confidence text does
        // not linger.
        card.setProteinPresentation(row);
        QCOMPARE(labelTexts(&card, "recipeDiagnosticMetricInterpretation"), QStringList{"Status word"});
    }

    // The headline takes the first figure there is: protein, then amino coverage, then the words
    // "Confidence limited". The detail line lists the figures that are present, joined by a middle
    // dot.
    void proteinCardHeadlineIsTheFigure_data()
    {
        QTest::addColumn<double>("protein");
        QTest::addColumn<bool>("amino");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        // 31.42 is shown with one decimal as 31.4%, and the coverage of 0.734 set in the test as a
        // whole 73%.
        QTest::addRow("protein and amino coverage")
            << 31.42 << true << "31.4% protein · finished bait" << "Protein (finished bait) 31.4% · Amino coverage 73%";
        QTest::addRow("protein only") << 31.42 << false << "31.4% protein · finished bait"
                                      << "Protein (finished bait) 31.4%";
        // A negative protein value stands for "no figure" and must not be printed.
        QTest::addRow("amino coverage only") << -1.0 << true << "Amino coverage 73%" << "Amino coverage 73%";
        QTest::addRow("neither") << -1.0 << false << "Confidence limited" << "";
    }

    // The row comes from buildRecipeDiagnosisMetricRows instead of being filled by hand, so the
    // choice of headline and its display on the card are tested together.
    void proteinCardHeadlineIsTheFigure()
    {
        QFETCH(double, protein);
        QFETCH(bool, amino);
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        RecipeCompositionInsight insight;
        insight.finishedProteinPct = protein;
        insight.aminoLimiting.valid = amino;
        insight.aminoLimiting.coverage = 0.734;
        RecipeDiagnosisInput input;
        input.enabled = true;
        input.hasComposition = true;
        // The input holds just a pointer, so the insight must live until the rows have been built.
        input.insight = &insight;
        RecipeDiagnosticMetricCard card;
        card.setProteinPresentation(buildRecipeDiagnosisMetricRows(input).proteinRow);
        QCOMPARE(labelTexts(&card, "recipeDiagnosticMetricPrimary"), QStringList{headline});
        const QStringList shownDetail = labelTexts(&card, "recipeDiagnosticMetricDetail");
        // Joining the list gives an empty string whether the detail label is missing or is there
        // without text, so the "neither" row accepts both.
        QCOMPARE(shownDetail.join(QString()), detail);
    }

    // Starts from the placeholder row and clears its three texts. Lines without text must take up
    // no room in the card.
    void emptyLinesCollapse()
    {
        RecipeDiagnosisMetricRow row = notEnoughDataRow(QStringLiteral("binding"), QStringLiteral("Binding"));
        row.interpretation.clear();
        row.valueText.clear();
        row.statusText.clear();
        RecipeDiagnosticMetricCard card;
        card.setValuePresentation(row);
        const QLabel *interpretation = card.findChild<QLabel *>(QStringLiteral("recipeDiagnosticMetricInterpretation"));
        QVERIFY(interpretation->isHidden());
        // The line is capped at zero height as well as hidden.
        QCOMPARE(interpretation->maximumHeight(), 0);
        QVERIFY(card.findChild<QLabel *>(QStringLiteral("recipeDiagnosticMetricPrimary"))->isHidden());
    }

    // A panel fed with an empty input still shows all eight cards. Seven use the common
    // placeholder, while the first, the protein card, has its own wording for the same state.
    void panelPlaceholders()
    {
        RecipeDiagnosisPanel panel;
        QCOMPARE(panel.cards().size(), 8);
        // A default input has no recipe data, so each row comes back as a placeholder.
        panel.applyMetricRows(buildRecipeDiagnosisMetricRows(RecipeDiagnosisInput{}));
        const QStringList primary = labelTexts(&panel, "recipeDiagnosticMetricPrimary");
        QCOMPARE(primary.size(), 8);
        QCOMPARE(primary.count(QStringLiteral("Not enough data · Informational")), 7);
        QCOMPARE(primary.first(), QStringLiteral("Confidence limited"));
    }

    void groupHeadings_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("headings");
        // A heading is due when a point names a group other than the last one named. The ungrouped
        // point in the middle does not end its group, so "Moisture" is written once.
        QTest::addRow("one group around an ungrouped point") << QStringList{"Moisture", "", "Moisture"} << 1;
        // Points are not sorted by group. Coming back to "Moisture" after "Other" starts a new
        // heading, which makes three.
        QTest::addRow("back and forth") << QStringList{"Moisture", "Other", "Moisture"} << 3;
        QTest::addRow("no groups") << QStringList{"", ""} << 0;
    }
    void groupHeadings()
    {
        QFETCH(QStringList, groups);
        QFETCH(int, headings);
        RecipeCriticalPointsPresentation presentation;
        for (int i = 0; i < groups.size(); ++i)
            presentation.items << point(QString::number(i), groups.at(i));
        RecipeCriticalPointsPanel panel;
        applyCriticalPointsPresentation(&panel, presentation);
        // Lets pending deletions and layout work finish, so that the count below sees the final
        // labels.
        settle();
        QCOMPARE(panel.findChildren<QLabel *>(QStringLiteral("recipeCriticalPointGroup")).size(), headings);
    }

    // Points of the same kinds rewrite the cards in place; any other change
    // builds new ones. Either way the panel must show what a fresh panel shows,
    // and its buttons must act on the points now shown.
    void criticalPointCardsReusedOnlyForSameKinds_data()
    {
        // The first column is a key that the test function turns into a change. A key it does not
        // know leaves the points as they were, which is intended for "none" and "theme", so a new
        // row also needs its own branch there.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("kept");
        QTest::addRow("nothing changed") << "none" << true;
        QTest::addRow("a title") << "title" << true;
        QTest::addRow("other points, same kinds") << "others" << true;
        // The card face does not show this value; it lives in the evidence text behind the "?"
        // button. Rewriting in place must refresh that text too.
        QTest::addRow("a value behind the text") << "value" << true;
        QTest::addRow("a severity") << "severity" << true;
        // A new name for an existing heading leaves the number and places of the headings
        // unchanged, so the cards can stay. The second heading further down alters that layout and
        // forces new ones.
        QTest::addRow("a group renamed") << "group" << true;
        // Without a message the card loses its consequence line, so it is no longer the same kind
        // of card.
        QTest::addRow("a message dropped") << "message" << false;
        QTest::addRow("a second group heading") << "heading" << false;
        QTest::addRow("a point added") << "added" << false;
        QTest::addRow("a point removed") << "removed" << false;
        QTest::addRow("all clear") << "cleared" << false;
        QTest::addRow("another theme") << "theme" << false;
    }
    // Shows one panel "before" and then "after", and a fresh panel just "after". The two must look
    // alike, while a pointer to the first old card tells whether it was rewritten or replaced. At
    // the end each button is clicked to show that it reports the new point and not the old one.
    void criticalPointCardsReusedOnlyForSameKinds()
    {
        QFETCH(QString, edit);
        QFETCH(bool, kept);
        RecipeCriticalPointsPresentation before;
        // The first point has a group and the second has none but carries a value, so the two
        // cards differ in kind.
        before.items << point(QStringLiteral("a"), QStringLiteral("Moisture")) << point(QStringLiteral("b"));
        before.items[1].hasCurrentValue = true;
        before.items[1].currentValue = 12.0;
        RecipeCriticalPointsPresentation after = before;
        StyleManager *styles = StyleManager::instance();
        // Remembered because the theme applies to the whole application and must be put back.
        const StyleManager::Theme theme = styles->theme();
        if (edit == QLatin1String("title")) {
            after.items[1].title = QStringLiteral("Point renamed");
        } else if (edit == QLatin1String("others")) {
            // Changes each visible text as well as the ids but keeps which parts are present, so
            // the cards still count as the same kinds.
            for (int i = 0; i < after.items.size(); ++i) {
                after.items[i].id = QStringLiteral("new%1").arg(i);
                after.items[i].title = QStringLiteral("Other %1").arg(i);
                after.items[i].message = QStringLiteral("Changed %1. Again. And again.").arg(i);
                after.items[i].tooltip = QStringLiteral("Tip %1").arg(i);
                after.items[i].metricLabel = QStringLiteral("Metric %1").arg(i);
            }
        } else if (edit == QLatin1String("value")) {
            after.items[1].currentValue = 0.5;
        } else if (edit == QLatin1String("severity")) {
            after.items[0].severity = 0;
        } else if (edit == QLatin1String("group")) {
            after.items[0].groupTitle = QStringLiteral("Texture");
        } else if (edit == QLatin1String("message")) {
            after.items[1].message.clear();
        } else if (edit == QLatin1String("heading")) {
            after.items[1].groupTitle = QStringLiteral("Texture");
        } else if (edit == QLatin1String("added")) {
            after.items << point(QStringLiteral("c"));
        } else if (edit == QLatin1String("removed")) {
            after.items.removeLast();
        } else if (edit == QLatin1String("cleared")) {
            // Goes from cards to the "all clear" state. No cards remain afterwards, so the
            // comparisons and the click loop below run on empty lists, and the count of empty
            // frames carries the test.
            after = RecipeCriticalPointsPresentation{{}, true, QStringLiteral("All clear"), QString()};
        }

        RecipeCriticalPointsPanel panel;
        applyCriticalPointsPresentation(&panel, before);
        settle();
        // A QPointer becomes null when its card is deleted. Comparing plain addresses would not
        // do, since a new card may be given the address of the old one.
        const QPointer<QFrame> first = panel.findChild<QFrame *>(QStringLiteral("recipeCriticalPointItem"));
        QVERIFY(first);
        // Switches to whichever theme is not active, so there is a real change no matter what the
        // test starts with.
        if (edit == QLatin1String("theme"))
            styles->applyTheme(qApp, theme == StyleManager::Theme::Dark ? StyleManager::Theme::Light
                                                                         : StyleManager::Theme::Dark);
        applyCriticalPointsPresentation(&panel, after);
        settle();
        // Built while the changed theme is still active, so both panels use the same colours.
        RecipeCriticalPointsPanel fresh;
        applyCriticalPointsPresentation(&fresh, after);
        settle();
        // A snapshot with one list per property, each in card order, so a mismatch names the
        // property that went stale.
        struct Shown
        {
            QStringList sheets, tips, descriptions, bodies, severities, ids, badges, whyTips;
        };
        const auto shown = [](const QWidget *root) {
            Shown out;
            for (const QFrame *card : root->findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem"))) {
                out.sheets << card->styleSheet();
                out.tips << card->toolTip();
                out.descriptions << card->accessibleDescription();
                // The evidence text is kept as a property on the card, and a rewrite in place has
                // to update it along with the labels.
                out.bodies << card->property("evidenceBody").toString();
                out.severities << card->property("severity").toString();
                out.ids << card->property("criticalPointId").toString();
                out.badges << card->findChild<QFrame *>(QStringLiteral("recipeCriticalPointIcon"))->styleSheet();
                // A card without a "?" adds nothing here, so the list also differs when one panel
                // has a button that the other lacks.
                for (const QToolButton *why : card->findChildren<QToolButton *>())
                    out.whyTips << why->toolTip();
            }
            return out;
        };
        const Shown expected = shown(&fresh);
        const Shown actual = shown(&panel);
        // Both snapshots are taken before this line, because going back to the old theme could
        // restyle the cards. It comes before the checks, since a failed one leaves the function at
        // once.
        styles->applyTheme(qApp, theme);

        // The pointer is still set exactly when the old card survived, which is what the data row
        // states.
        QCOMPARE(!first.isNull(), kept);
        for (const char *name : {"recipeCriticalPointTitle", "recipeCriticalPointConsequence",
                                 "recipeCriticalPointGroup"})
            QCOMPARE(labelTexts(&panel, name), labelTexts(&fresh, name));
        QCOMPARE(panel.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointEmpty")).size(),
                 fresh.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointEmpty")).size());
        QCOMPARE(actual.sheets, expected.sheets);
        QCOMPARE(actual.tips, expected.tips);
        QCOMPARE(actual.descriptions, expected.descriptions);
        QCOMPARE(actual.bodies, expected.bodies);
        QCOMPARE(actual.severities, expected.severities);
        QCOMPARE(actual.ids, expected.ids);
        QCOMPARE(actual.badges, expected.badges);
        QCOMPARE(actual.whyTips, expected.whyTips);

        // Each "?" reports the point it now stands for, once.
        const QList<QFrame *> cards = panel.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem"));
        // The loop below pairs cards and points by index, so the counts must agree first.
        QCOMPARE(cards.size(), after.items.size());
        // Attached after both updates, so it records nothing but the clicks that follow.
        QSignalSpy why(&panel, &RecipeCriticalPointsPanel::whyRequested);
        QStringList asked;
        for (qsizetype i = 0; i < cards.size(); ++i) {
            QToolButton *button = cards.at(i)->findChild<QToolButton *>();
            QVERIFY(button);
            button->click();
            asked << after.items.at(i).id;
        }
        QStringList reported;
        for (const QList<QVariant> &args : why)
            reported << args.first().toString();
        // The full lists are compared. A button connected again on each rewrite would add an extra
        // entry, and one that kept its old point would give the wrong id.
        QCOMPARE(reported, asked);
        // Closes any dialog that the clicks left open, so it does not stay around for the
        // following tests.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(w))
                w->close();
        }
    }

    // Compares a full card with one that has nothing but a title, then empties the panel through
    // the "no recipe" state.
    void pointCardTexts()
    {
        RecipeCriticalPointsPresentation presentation;
        presentation.items << point(QStringLiteral("a"));
        // Without a message this point gets no "?" button, and its evidence text is just the
        // title.
        RecipeCriticalPointPresentation bare;
        bare.id = QStringLiteral("bare");
        bare.title = QStringLiteral("Only a title");
        presentation.items << bare;
        RecipeCriticalPointsPanel panel;
        applyCriticalPointsPresentation(&panel, presentation);
        settle();
        const QList<QFrame *> cards = panel.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem"));
        QCOMPARE(cards.size(), 2);
        // The label shows the title in capitals, but the accessible name checked next keeps the
        // original spelling.
        QCOMPARE(labelTexts(cards.at(0), "recipeCriticalPointTitle"), QStringList{"POINT A"});
        QCOMPARE(cards.at(0)->accessibleName(), QStringLiteral("Point a"));
        // Of the three sentences in the message the card shows the first two.
        QCOMPARE(labelTexts(cards.at(0), "recipeCriticalPointConsequence"), QStringList{"First. Second."});
        QCOMPARE(cards.at(0)->findChildren<QToolButton *>().size(), 1);
        QVERIFY(cards.at(1)->findChildren<QToolButton *>().isEmpty());
        QCOMPARE(cards.at(1)->property("evidenceBody").toString(), QStringLiteral("Only a title"));

        QSignalSpy why(&panel, &RecipeCriticalPointsPanel::whyRequested);
        cards.at(0)->findChild<QToolButton *>()->click();
        QCOMPARE(why.size(), 1);
        QCOMPARE(why.first().first().toString(), QStringLiteral("a"));
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(w))
                w->close();
        }

        // Applied to a panel that already has cards: they must go, and a single frame with the
        // message takes their place.
        showCriticalPointsNoRecipe(&panel);
        settle();
        QVERIFY(panel.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem")).isEmpty());
        const QList<QFrame *> empty = panel.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointEmpty"));
        QCOMPARE(empty.size(), 1);
        QCOMPARE(empty.first()->accessibleName(), QStringLiteral("No recipe selected"));
        // The empty frame takes its accent from the active theme, so the expected colour is asked
        // for and not written out.
        QVERIFY(empty.first()->styleSheet().contains(StyleManager::primaryColor().name()));
    }

    void evidenceBody_data()
    {
        QTest::addColumn<double>("targetMin");
        QTest::addColumn<double>("targetMax");
        QTest::addColumn<QString>("targetText");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("expected");
        // The start shared by all rows. The current value 12.34 appears with one decimal as 12.3.
        const QString head = QStringLiteral("Title\n\nMessage.\n\nCurrent value: 12.3\n");
        // A maximum of zero means that there is no upper limit, so the target reads as a minimum
        // instead of a range from 60 to 0.
        QTest::addRow("preferred minimum") << 60.0 << 0.0 << "" << "" << head + "Preferred: 60.0 or higher";
        // A very large maximum is treated as no limit either and is not printed as a number.
        QTest::addRow("huge maximum") << 60.0 << 1e8 << "" << "" << head + "Preferred: 60.0 or higher";
        QTest::addRow("range") << 10.0 << 15.0 << "" << "" << head + QStringLiteral("Relevant target / range: 10.0–15.0");
        // A ready-made target text replaces the whole target line, even though both limits are
        // set.
        QTest::addRow("target text wins") << 10.0 << 15.0 << "Keep it firm" << "" << head + "Keep it firm";
        // Advice that contains "could not evaluate", in capitals or not, tells how the check went
        // and proposes no change. It is labelled as a status and not as a corrective action.
        QTest::addRow("status phrase in any case")
            << 10.0 << 15.0 << "" << "The advisor COULD NOT EVALUATE binders."
            << head + QStringLiteral("Relevant target / range: 10.0–15.0\n\nRecommendation status: The advisor COULD "
                                     "NOT EVALUATE binders.");
        // Other advice is offered as an action, with the blanks around it trimmed.
        QTest::addRow("corrective action")
            << 10.0 << 15.0 << "" << " Add gluten. "
            << head + QStringLiteral("Relevant target / range: 10.0–15.0\n\nPossible corrective action: Add gluten.");
    }
    // Calls the text builder directly, without a widget. The current value and the target are
    // switched on for each row, so the rows differ just in limits, target text and advice.
    void evidenceBody()
    {
        QFETCH(double, targetMin);
        QFETCH(double, targetMax);
        QFETCH(QString, targetText);
        QFETCH(QString, advice);
        QFETCH(QString, expected);
        RecipeCriticalPointPresentation item;
        item.title = QStringLiteral("Title");
        item.message = QStringLiteral("Message.");
        item.hasCurrentValue = true;
        item.currentValue = 12.34;
        item.hasTarget = true;
        item.targetMin = targetMin;
        item.targetMax = targetMax;
        item.targetText = targetText;
        item.advice = advice;
        QCOMPARE(buildCriticalPointEvidenceBody(item), expected);
    }

    // Three rows cover the preview flags and the spoken description, then the buttons are clicked
    // to see which suggestion their signals carry.
    void suggestionRows()
    {
        RecipeSuggestedImprovementsPresentation presentation;
        presentation.items << suggestion("a") << suggestion("b") << suggestion("c");
        // Available but not supported, so this row must not offer a preview. The button needs both
        // flags, which the second row has.
        presentation.items[0].previewAvailable = true;
        presentation.items[1].previewAvailable = true;
        presentation.items[1].previewSupported = true;
        presentation.items[2].hasAmount = true;
        // The amount is written with one decimal in the description: 25 g/kg reads "25.0 g/kg".
        presentation.items[2].amount = 25.0;
        presentation.items[2].unit = QStringLiteral("g/kg");
        presentation.items[2].metricLabel = QStringLiteral("Binding");
        RecipeSuggestedImprovementsPanel panel;
        applySuggestedImprovementsPresentation(&panel, presentation);
        settle();
        // Looks at shown rows, because the panel can hold hidden ones that do not belong to the
        // current suggestions.
        const QList<QWidget *> rows = shownChildren<QWidget>(&panel, QStringLiteral("recipeSuggestedImprovementItem"));
        QCOMPARE(rows.size(), 3);
        QVERIFY(shownChildren<QToolButton>(rows.at(0), QStringLiteral("recipeSuggestedImprovementPreview")).isEmpty());
        QCOMPARE(shownChildren<QToolButton>(rows.at(1), QStringLiteral("recipeSuggestedImprovementPreview")).size(), 1);
        QCOMPARE(rows.at(2)->accessibleDescription(),
                 QStringLiteral("Do c. Binding. 25.0 g/kg Recommended action is available. It has not been applied."));

        QSignalSpy why(&panel, &RecipeSuggestedImprovementsPanel::whyRequested);
        // This row has no preview, so its first shown button is the "?".
        shownChildren<QToolButton>(rows.at(2)).first()->click();
        QCOMPARE(why.size(), 1);
        // The signal carries the whole suggestion and not just an id, so it is unpacked from the
        // recorded QVariant.
        QCOMPARE(why.first().first().value<RecipeSuggestedImprovementPresentation>().id, QStringLiteral("c"));
        QSignalSpy preview(&panel, &RecipeSuggestedImprovementsPanel::previewRequested);
        shownChildren<QToolButton>(rows.at(1), QStringLiteral("recipeSuggestedImprovementPreview")).first()->click();
        QCOMPARE(preview.first().first().value<RecipeSuggestedImprovementPresentation>().id, QStringLiteral("b"));
    }

    // Rows are reshaped and rewritten in place, and built anew only in another theme;
    // the panel shows what a fresh one shows and its buttons report the new items.
    void suggestionRowsReusedWithinATheme_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("kept");
        // As in the critical points test, the first column is a key for a branch in the test
        // function. Unlike the point cards, these rows also survive when lines or whole
        // suggestions come and go; a new theme is the one case here that replaces them.
        QTest::addRow("other suggestions, same kinds") << "others" << true;
        QTest::addRow("an amount") << "amount" << true;
        QTest::addRow("a preview no longer available") << "preview" << true;
        QTest::addRow("a secondary line added") << "secondary" << true;
        QTest::addRow("a reason dropped") << "reason" << true;
        QTest::addRow("a suggestion added") << "added" << true;
        // The first suggestion goes, but the first row object must stay and take over the second
        // one's content.
        QTest::addRow("a suggestion removed") << "removed" << true;
        // The rows are hidden and not deleted, so the old row is still alive behind the empty
        // message.
        QTest::addRow("nothing to suggest") << "empty" << true;
        QTest::addRow("another theme") << "theme" << false;
    }
    // Works like the test for the point cards, with a reused panel set against a fresh one. Here
    // the reused panel may carry hidden rows and buttons that the fresh one lacks, so the
    // comparison looks at shown parts, and hidden buttons are clicked on purpose.
    void suggestionRowsReusedWithinATheme()
    {
        QFETCH(QString, edit);
        QFETCH(bool, kept);
        RecipeSuggestedImprovementsPresentation before;
        before.items << suggestion("a") << suggestion("b");
        // The first suggestion has a preview and the second a secondary line and an amount.
        // Content that moves between rows therefore has to show and hide parts as well as change
        // texts.
        before.items[0].previewSupported = true;
        before.items[0].previewAvailable = true;
        before.items[1].secondaryText = QStringLiteral("Reduce fishmeal to 120 g");
        before.items[1].hasAmount = true;
        before.items[1].amount = 20.0;
        before.items[1].unit = QStringLiteral("g/kg");
        RecipeSuggestedImprovementsPresentation after = before;
        StyleManager *styles = StyleManager::instance();
        const StyleManager::Theme theme = styles->theme();
        if (edit == QLatin1String("others")) {
            for (int i = 0; i < after.items.size(); ++i) {
                after.items[i].id = QStringLiteral("new%1").arg(i);
                after.items[i].title = QStringLiteral("Other %1").arg(i);
                after.items[i].reason = QStringLiteral("Other reason %1").arg(i);
                after.items[i].metricLabel = QStringLiteral("Metric %1").arg(i);
                // One row gets a tooltip and the other none, so a tip left on the wrong row would
                // be noticed.
                after.items[i].tooltip = i == 0 ? QStringLiteral("Tip") : QString();
            }
            after.items[1].secondaryText = QStringLiteral("Reduce krill to 40 g");
        } else if (edit == QLatin1String("amount")) {
            after.items[1].amount = 35.0;
        } else if (edit == QLatin1String("preview")) {
            after.items[0].previewAvailable = false;
        } else if (edit == QLatin1String("secondary")) {
            after.items[0].secondaryText = QStringLiteral("Reduce corn to 80 g");
        } else if (edit == QLatin1String("reason")) {
            after.items[0].reason.clear();
        } else if (edit == QLatin1String("added")) {
            after.items << suggestion("c");
        } else if (edit == QLatin1String("removed")) {
            // Row 0 must now drop its preview button and gain the secondary line and amount of the
            // second suggestion.
            after.items.removeFirst();
        } else if (edit == QLatin1String("empty")) {
            // The items stay in the list; the flag alone must be enough to hide them.
            after.empty = true;
        }

        RecipeSuggestedImprovementsPanel panel;
        applySuggestedImprovementsPresentation(&panel, before);
        settle();
        // Turns null if the row is deleted, which separates reuse from replacement even if a new
        // row lands at the same address.
        const QPointer<QWidget> first = panel.findChild<QWidget *>(QStringLiteral("recipeSuggestedImprovementItem"));
        QVERIFY(first);
        if (edit == QLatin1String("theme"))
            styles->applyTheme(qApp, theme == StyleManager::Theme::Dark ? StyleManager::Theme::Light
                                                                         : StyleManager::Theme::Dark);
        // Second update of the same panel, now possibly under the other theme; a panel that kept
        // its old rows then would also keep their old colours.
        applySuggestedImprovementsPresentation(&panel, after);
        settle();
        RecipeSuggestedImprovementsPanel fresh;
        applySuggestedImprovementsPresentation(&fresh, after);
        settle();
        // Flattens what is shown into one list: names, descriptions, tips, icon style and, through
        // the object names, which buttons are on offer. The empty message is added at the end, so
        // the list for an empty panel is not blank.
        const auto rowsShown = [](const QWidget *root) {
            QStringList out;
            for (const QWidget *row : shownChildren<QWidget>(root, QStringLiteral("recipeSuggestedImprovementItem"))) {
                out << row->accessibleName() << row->accessibleDescription() << row->toolTip()
                    << row->findChild<QFrame *>(QStringLiteral("recipeSuggestedImprovementIcon"))->styleSheet();
                for (const QToolButton *button : shownChildren<QToolButton>(row))
                    out << button->objectName();
            }
            for (const QWidget *row : shownChildren<QWidget>(root, QStringLiteral("recipeSuggestedImprovementEmpty")))
                out << row->accessibleName();
            return out;
        };
        const QStringList expected = rowsShown(&fresh);
        const QStringList actual = rowsShown(&panel);
        // Put back once both lists are taken and before any check can end the test early.
        styles->applyTheme(qApp, theme);

        QCOMPARE(!first.isNull(), kept);
        QCOMPARE(actual, expected);
        for (const char *name : {"recipeSuggestedImprovementTitle", "recipeSuggestedImprovementSecondary",
                                 "recipeSuggestedImprovementReason"})
            QCOMPARE(shownLabelTexts(&panel, name), shownLabelTexts(&fresh, name));

        // "?" and "Preview" report the suggestion each row now shows, once; hidden ones report nothing.
        const QList<QWidget *> rows = shownChildren<QWidget>(&panel, QStringLiteral("recipeSuggestedImprovementItem"));
        // With the empty flag set no row may show, although the list of items still has entries.
        QCOMPARE(rows.size(), after.empty ? 0 : after.items.size());
        QSignalSpy why(&panel, &RecipeSuggestedImprovementsPanel::whyRequested);
        QSignalSpy preview(&panel, &RecipeSuggestedImprovementsPanel::previewRequested);
        QStringList askedWhy;
        QStringList askedPreview;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const RecipeSuggestedImprovementPresentation &item = after.items.at(i);
            // Goes through all buttons of the row, hidden ones too. click() works on a hidden
            // button as well, since just a disabled one ignores it, so a spare button still wired
            // to an old suggestion would give itself away.
            for (QToolButton *button : rows.at(i)->findChildren<QToolButton *>()) {
                button->click();
                // A hidden button is clicked but not added to the expected lists, so any signal
                // from it makes the lists differ.
                if (!button->isVisibleTo(rows.at(i)))
                    continue;
                const bool isPreview = button->objectName() == QLatin1String("recipeSuggestedImprovementPreview");
                (isPreview ? askedPreview : askedWhy) << item.id + QLatin1Char('|') + item.title;
            }
        }
        // Second pass for rows that are hidden altogether, which the loop above does not reach,
        // such as the spare row after a suggestion was removed.
        for (QWidget *row : panel.findChildren<QWidget *>(QStringLiteral("recipeSuggestedImprovementItem"))) {
            for (QToolButton *button : row->findChildren<QToolButton *>()) {
                if (!button->isVisibleTo(&panel))
                    button->click();
            }
        }
        const auto reported = [](const QSignalSpy &spy) {
            QStringList out;
            for (const QList<QVariant> &args : spy) {
                const auto item = args.first().value<RecipeSuggestedImprovementPresentation>();
                // Id and title are joined so that an outdated copy is caught even if just one of
                // the two was refreshed.
                out << item.id + QLatin1Char('|') + item.title;
            }
            return out;
        };
        QCOMPARE(reported(why), askedWhy);
        QCOMPARE(reported(preview), askedPreview);
    }

    void suggestionEmptyStates_data()
    {
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // An item is present but the empty flag is set: the flag wins and the given title is shown
        // in place of the row.
        QTest::addRow("empty flag hides items") << true << "Nothing" << "" << "Nothing";
        // An empty title falls back to a default wording. If there is a text, it follows on a
        // second line, as the next row shows.
        QTest::addRow("default title") << false << "" << "" << "No recommended adjustments";
        QTest::addRow("title and text") << false << "" << "Second line" << "No recommended adjustments\nSecond line";
    }
    void suggestionEmptyStates()
    {
        QFETCH(bool, withItems);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        RecipeSuggestedImprovementsPresentation presentation;
        presentation.empty = true;
        presentation.emptyTitle = title;
        presentation.emptyText = text;
        if (withItems)
            presentation.items << suggestion("a");
        RecipeSuggestedImprovementsPanel panel;
        applySuggestedImprovementsPresentation(&panel, presentation);
        settle();
        QVERIFY(shownChildren<QWidget>(&panel, QStringLiteral("recipeSuggestedImprovementItem")).isEmpty());
        const QList<QWidget *> empty = shownChildren<QWidget>(&panel, QStringLiteral("recipeSuggestedImprovementEmpty"));
        QCOMPARE(empty.size(), 1);
        // The accessible name holds title and text joined by a line break, so one comparison
        // covers both.
        QCOMPARE(empty.first()->accessibleName(), shown);

        // The panel already shows an empty message, and the new state must replace its words.
        showSuggestedImprovementsNoRecipe(&panel);
        settle();
        QCOMPARE(shownChildren<QWidget>(&panel, QStringLiteral("recipeSuggestedImprovementEmpty")).first()->accessibleName(),
                 QStringLiteral("No recipe selected"));
    }

    void hostArrangement_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<bool>>("sideBySide");
        // The host switches at different widths depending on where it comes from. Starting side by
        // side it stays so at 540 and stacks at 519.
        QTest::addRow("wide first") << QList<int>{600, 540, 519} << QList<bool>{true, true, false};
        // Starting stacked it is still stacked at 540 and goes side by side at 560. The gap
        // between the two switch points keeps the layout from flipping back and forth while a pane
        // is dragged around one width.
        QTest::addRow("narrow first") << QList<int>{500, 540, 560} << QList<bool>{false, false, true};
        // A width of zero comes from a host that has not been laid out, so it must not change the
        // arrangement.
        QTest::addRow("zero ignored") << QList<int>{600, 0} << QList<bool>{true, true};
    }
    void hostArrangement()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<bool>, sideBySide);
        // One host takes all the widths in turn, because the result for a width depends on the
        // arrangement before it.
        RecipeAnalysisFindingsHost host;
        for (int i = 0; i < widths.size(); ++i) {
            host.updateLayoutForWidth(widths.at(i));
            QCOMPARE(host.isSideBySide(), sideBySide.at(i));
        }
        // Looks at the layout once, in the state left by the last width. The data rows end in both
        // arrangements, so each branch below is reached.
        auto *layout = qobject_cast<QBoxLayout *>(host.layout());
        if (host.isSideBySide()) {
            QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
            // Side by side the two panels share the width 45 to 55.
            QCOMPARE(layout->stretch(0), 45);
            QCOMPARE(layout->stretch(1), 55);
        } else {
            QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
            // Stacked, the first panel must give up its stretch, or the 45 from the wide layout
            // would hand it extra height.
            QCOMPARE(layout->stretch(0), 0);
        }
    }
};

// Provides main and the QApplication that the widgets, the theme changes and the search for open
// dialogs depend on.
QTEST_MAIN(TestRecipeDiagnosisWidgets)
#include "TestRecipeDiagnosisWidgets.moc"
