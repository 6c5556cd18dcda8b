#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "ui/common/ElidingHeaderView.h"
#include "support/ui/JourneyWindow.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

namespace TranslatedHeadersJourney {

/** The room the style leaves a section's title, as the header paints it. */
int titleRoom(const QHeaderView *header, int logical)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, header->sectionSize(logical), header->height());
    option.section = logical;
    option.text = header->model()->headerData(logical, header->orientation()).toString();
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
        option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                   : QStyleOptionHeader::SortUp;
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width()
           - 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
}

/** The widest line of a title: a title may break into two lines on purpose. */
int titleWidth(const QHeaderView *header, const QString &title)
{
    int widest = 0;
    for (const QString &line : title.split(QLatin1Char('\n')))
        widest = std::max(widest, header->fontMetrics().horizontalAdvance(line));
    return widest;
}

/** What a user hovering the section is told: the tip shown over the header. */
QString tipOver(QHeaderView *header, int logical)
{
    QToolTip::hideText();
    const QPoint local(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2,
                       header->height() / 2);
    QHelpEvent event(QEvent::ToolTip, local, header->viewport()->mapToGlobal(local));
    QCoreApplication::sendEvent(header->viewport(), &event);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

/**
 * Each cut title of the tables on `page`: one a user can neither read whole nor
 * hover to read, or one clipped in the middle of a word instead of ending in "…".
 */
QStringList cutTitles(QWidget *page, const QString &where)
{
    QStringList cut;
    for (QTableView *table : page->findChildren<QTableView *>()) {
        QHeaderView *header = table->horizontalHeader();
        if (!table->isVisibleTo(page) || !header->isVisibleTo(page) || !table->model())
            continue;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            // Sections scrolled out of sight are read by scrolling; only what is on screen counts.
            const int left = header->sectionViewportPosition(logical);
            if (left < 0 || left + header->sectionSize(logical) > header->viewport()->width())
                continue;
            const QString title = table->model()->headerData(logical, Qt::Horizontal).toString();
            if (title.isEmpty() || titleWidth(header, title) <= titleRoom(header, logical))
                continue;
            const QString name = table->objectName().isEmpty() ? QString::fromLatin1(table->metaObject()->className())
                                                               : table->objectName();
            if (!qobject_cast<ElidingHeaderView *>(header))
                cut << QStringLiteral("%1 / %2: \"%3\" is clipped, not elided").arg(where, name, title);
            const QString tip = tipOver(header, logical);
            if (!tip.contains(title.split(QLatin1Char('\n')).first()))
                cut << QStringLiteral("%1 / %2: \"%3\" is cut and its tip says \"%4\"").arg(where, name, title, tip);
        }
    }
    return cut;
}

} // namespace TranslatedHeadersJourney

/**
 * A Spanish or German bait maker on a 1280×800 screen reads every column title of
 * every tab: whole, or ending in "…" with the whole title in its tip.
 */
class TestJourneyTranslatedHeaders : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { installUiTranslator(QStringLiteral("en")); }
    void everyTitleReadsWhole_data();
    void everyTitleReadsWhole();
};

void TestJourneyTranslatedHeaders::everyTitleReadsWhole_data()
{
    QTest::addColumn<QString>("language");
    // Spanish and German carry the longest column titles.
    QTest::addRow("es") << QStringLiteral("es");
    QTest::addRow("de") << QStringLiteral("de");
}

void TestJourneyTranslatedHeaders::everyTitleReadsWhole()
{
    using namespace TranslatedHeadersJourney;
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(journey.switchLanguage(language));
    QStringList cut;
    journey.walkTabs([&cut](QWidget *page, const QString &where) { cut << cutTitles(page, where); });
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJourneyTranslatedHeaders)
#include "TestJourneyTranslatedHeaders.moc"
