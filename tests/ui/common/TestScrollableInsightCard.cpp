/*
 * Checks the card's fixed structure, its icon and title, how tall its scroll area gets, and who
 * owns the content placed in it. Content of known height goes in through setContentWidget, the
 * event loop is run so that layouts take effect, and the scroll area is then measured. Labels are
 * found by their order among the card's children: the icon first, the title second.
 */
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

/** Content of a known natural height. */
class BlockWidget : public QWidget
{
public:
    explicit BlockWidget(int height)
        : m_height(height)
    {
    }
    // Both hints give the same height, so a layout has no reason to squeeze the block below it and
    // the expected heights can be worked out exactly.
    QSize sizeHint() const override { return {200, m_height}; }
    QSize minimumSizeHint() const override { return {50, m_height}; }

private:
    int m_height;
};

// Layout requests are posted events, and one relayout can post another. Each round delivers what
// is queued, then processes the rest.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestScrollableInsightCard : public QObject
{
    Q_OBJECT

private slots:
    void constructsUnderAThemeSheet_data()
    {
        QTest::addColumn<StyleManager::Theme>("theme");
        QTest::addRow("light") << StyleManager::Theme::Light;
        QTest::addRow("gold") << StyleManager::Theme::QvnGold;
    }

    void constructsUnderAThemeSheet()
    {
        QFETCH(StyleManager::Theme, theme);
        // The theme is applied once before the card exists and again while it is shown, which
        // covers both building a card under a sheet and restyling a live one.
        StyleManager::instance()->applyTheme(qApp, theme);
        ScrollableInsightCard card;
        card.setIconName(QStringLiteral(":/icons/info.svg"));
        card.show();
        StyleManager::instance()->applyTheme(qApp, theme);
        QVERIFY(card.findChildren<QLabel *>().first()->isVisible());
        // Drops the application-wide sheet, whose rules could change the sizes and margins
        // measured in later tests.
        qApp->setStyleSheet(QString());
    }

    void construction()
    {
        ScrollableInsightCard card;
        QCOMPARE(card.objectName(), QStringLiteral("insightCard"));
        QVERIFY(card.property("card").toBool());
        QScrollArea *scroll = card.scrollArea();
        QCOMPARE(scroll->objectName(), QStringLiteral("scrollableInsightCardScrollArea"));
        QCOMPARE(scroll->minimumHeight(), 100);
        QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(scroll->widget()->objectName(), QStringLiteral("scrollableInsightCardContent"));
        QCOMPARE(scroll->widget()->layout()->contentsMargins().left(), UiScale::spacing() + 20);
        QCOMPARE(card.layout()->contentsMargins().top(), UiScale::contentMargin());
        card.setCardId(QStringLiteral("recipeInfoCard"));
        QCOMPARE(card.property("insightsCardId").toString(), QStringLiteral("recipeInfoCard"));
        card.setTitle(QStringLiteral("Fat & Oil"));
        // The title is held as rich text, so it has to open with the bold tag instead of the bare
        // words.
        QVERIFY(card.findChildren<QLabel *>().at(1)->text().startsWith("<b>"));
    }

    void iconFollowsTheName_data()
    {
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<bool>("visible");
        QTest::addRow("empty hides") << "" << false;
        QTest::addRow("icon shows") << ":/icons/info.svg" << true;
    }

    void iconFollowsTheName()
    {
        QFETCH(QString, iconName);
        QFETCH(bool, visible);
        ScrollableInsightCard card;
        // An icon is set first, so the empty name has to take away a picture that is already
        // there, not merely leave a fresh label blank.
        card.setIconName(QStringLiteral(":/icons/info.svg"));
        card.setIconName(iconName);
        QLabel *icon = card.findChildren<QLabel *>().first();
        QCOMPARE(icon->size(), QSize(20, 20));
        // The card is never shown here, so isVisible() would be false in both rows. isVisibleTo()
        // asks whether the icon would appear if the card did.
        QCOMPARE(icon->isVisibleTo(&card), visible);
        QCOMPARE(icon->pixmap().isNull(), !visible);
    }

    void fitToContent()
    {
        ScrollableInsightCard card;
        card.resize(400, 500);
        card.layout()->setContentsMargins(0, 0, 0, 0);
        card.setContentWidget(new BlockWidget(60));
        card.show();
        card.setFitToContent(true);
        settle();
        // Equal minimum and maximum pin the area to the block's 60 pixels, below the usual minimum
        // of 100. With nothing to scroll, the bar is switched off.
        QCOMPARE(card.scrollArea()->minimumHeight(), 60);
        QCOMPARE(card.scrollArea()->maximumHeight(), 60);
        QCOMPARE(card.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // Leaving the fitted mode has to undo all three settings: the minimum of 100, no upper
        // limit, and a bar when needed.
        card.setFitToContent(false);
        QCOMPARE(card.scrollArea()->minimumHeight(), 100);
        QCOMPARE(card.scrollArea()->maximumHeight(), QWIDGETSIZE_MAX);
        QCOMPARE(card.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void fitCountsVisibleWidgetsWithSpacing()
    {
        ScrollableInsightCard card;
        card.resize(400, 500);
        auto *host = new QWidget;
        auto *column = new QVBoxLayout(host);
        // Without margins on the host, only the two blocks and the gap between them count: 30 + 5
        // + 40 = 75.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(5);
        column->addWidget(new BlockWidget(30));
        column->addWidget(new BlockWidget(40));
        card.setContentWidget(host);
        card.show();
        card.setFitToContent(true);
        settle();
        QCOMPARE(card.scrollArea()->maximumHeight(), 30 + 5 + 40);
    }

    void replacedContentIsReleasedNotDeleted()
    {
        ScrollableInsightCard card;
        // QPointer turns null when its object is deleted, which is how the test tells a released
        // label from a destroyed one.
        QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
        card.setContentWidget(first);
        QVERIFY(first->parent());
        card.setContentWidget(new QLabel(QStringLiteral("second")));
        QVERIFY(first);
        QVERIFY(!first->parent());
        card.setContentWidget(nullptr);
        QCOMPARE(card.scrollArea()->widget()->layout()->count(), 1);
        // Once replaced, the label has no parent, so whoever created it must delete it.
        delete first;
    }

    void scrollToTop()
    {
        ScrollableInsightCard card;
        card.resize(300, 200);
        card.setContentWidget(new BlockWidget(2000));
        card.show();
        settle();
        QScrollBar *bar = card.scrollArea()->verticalScrollBar();
        // Content 2000 high in a card 200 high must overflow. If the range were empty, the value
        // would be 0 from the start and the last check would prove nothing.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        card.scrollToTop();
        QCOMPARE(bar->value(), 0);
    }
};

QTEST_MAIN(TestScrollableInsightCard)
#include "TestScrollableInsightCard.moc"
