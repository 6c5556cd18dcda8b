#include "app/ui/MainWindow.h"
#include "models/RecipeLinesModel.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "ui/recipes/editor/RecipeTableColumnFitter.h"
#include "app/ui/UiTranslator.h"
#include "core/inventory/InventoryItem.h"
#include "prices/SupplierPriceIntelligenceStore.h"
#include "session/AppSession.h"
#include "session/SessionPriceDashboardInventory.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/prices/PriceIntelligenceDialog.h"
#include "support/LanguagesUnderTest.h"
#include "support/ui/JourneyWindow.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimeZone>
#include <QToolTip>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QApplication>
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

/**
 * The widest line of a title: a title may break into two lines on purpose. Measured
 * bold, as the header paints the titles of marked columns (all of them while a row
 * is selected) and the themes' semi-bold titles are no wider.
 */
int titleWidth(const QHeaderView *header, const QString &title)
{
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString &line : title.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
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

/**
 * What of the tables on `page` a user only reaches by scrolling sideways, and each
 * cell text cut short without a tip giving it whole.
 */
QStringList hiddenColumnsAndCutCells(QWidget *page, const QString &where)
{
    QStringList hidden;
    for (QTableView *table : page->findChildren<QTableView *>()) {
        if (!table->isVisibleTo(page) || !table->model())
            continue;
        const QString name = table->objectName();
        const QHeaderView *header = table->horizontalHeader();
        if (header->length() > table->viewport()->width() || table->horizontalScrollBar()->isVisible())
            hidden << QStringLiteral("%1 / %2: %3 px of columns in %4 px, the rest behind a scroll")
                          .arg(where, name)
                          .arg(header->length())
                          .arg(table->viewport()->width());
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                const QModelIndex index = table->model()->index(row, column);
                const QString text = index.data().toString();
                // A cell's padding takes some of its width: count a text close to it as cut.
                if (text.isEmpty() || metrics.horizontalAdvance(text) + 16 <= header->sectionSize(column))
                    continue;
                if (!index.data(Qt::ToolTipRole).toString().contains(text))
                    hidden << QStringLiteral("%1 / %2: \"%3\" is cut without a tip").arg(where, name, text);
            }
        }
    }
    return hidden;
}

/**
 * Each text of `page` laid out narrower than its words: a rich-text label whose table or word is
 * wider than the label (cut at its right edge) or a text browser that breaks a word across lines.
 */
QStringList textsNarrowerThanTheirWords(QWidget *page, const QString &where)
{
    QStringList narrow;
    const auto tooNarrow = [](const QString &html, const QFont &font, int width) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        // Words whole: a layout that may break anywhere always fits, and so hides a cut word.
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        document.setHtml(html);
        document.setTextWidth(width);
        return document.idealWidth() > width + 1;
    };
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(page) || !label->wordWrap() || label->text().isEmpty()
            || !Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::PlainText)
            continue;
        if (tooNarrow(label->text(), label->font(), label->contentsRect().width()))
            narrow << QStringLiteral("%1 / %2: its text does not fit %3 px")
                          .arg(where, label->objectName())
                          .arg(label->contentsRect().width());
    }
    for (QTextBrowser *browser : page->findChildren<QTextBrowser *>()) {
        if (!browser->isVisibleTo(page))
            continue;
        if (tooNarrow(browser->toHtml(), browser->font(), browser->viewport()->width()))
            narrow << QStringLiteral("%1 / %2: a word is wider than %3 px")
                          .arg(where, browser->objectName())
                          .arg(browser->viewport()->width());
    }
    return narrow;
}

/** One stocked ingredient with a supplier whose name and price outgrow their columns. */
void stockWithLongSupplier(AppSession &session)
{
    const IngredientCatalog &catalog = session.catalog();
    int index = 0;
    while (index < catalog.size() && catalog.at(index).id.trimmed().isEmpty())
        ++index;
    QVERIFY(index < catalog.size());
    InventoryItem item;
    item.ingredientIndex = index;
    item.ingredientId = catalog.at(index).id;
    item.quantity = 5000.0;
    item.unit = QStringLiteral("g");
    item.costPerUnit = 0.008;
    item.supplier = QStringLiteral("Carp Bait Wholesale and Angling Supplies Ltd");
    item.supplierWebsite = QStringLiteral("https://www.carp-bait-wholesale-and-angling-supplies.example");
    session.setInventoryItems({item});
    sessionSupplierPriceStoreAccess(&session).change([&](SupplierPriceIntelligenceStore &store) {
        SupplierProductLink link;
        link.ingredientId = item.ingredientId;
        link.supplierName = item.supplier;
        link.productUrl = QStringLiteral("https://shop.example/products/boilie-base-mix-premium-5kg");
        link.preferredPackAmount = 2.5;
        link.preferredPackUnit = QStringLiteral("kg");
        link.currency = QStringLiteral("EUR");
        link.currencyProvenance = CurrencyProvenance::ExplicitSource;
        link.lastCheckedAt = QDateTime(QDate(2026, 12, 30), QTime(17, 5), QTimeZone::utc());
        link.lastCheckStatus = SupplierPriceCheckStatus::Ok;
        link.hasLastCheckStatus = true;
        link.lastSuccessfulPrice = 18.0;
        link.lastNormalizedPrice = 0.0072;
        link.preferred = true;
        store.upsertPreferredLink(link);
    });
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
    void compareReadsWholeAt1280_data();
    void compareReadsWholeAt1280();
    void inventoryDialogsShowEveryColumn_data();
    void inventoryDialogsShowEveryColumn();
    void recipeContributionsReadAt1280_data();
    void recipeContributionsReadAt1280();
};

void TestJourneyTranslatedHeaders::everyTitleReadsWhole_data()
{
    addLanguageRows();
}

void TestJourneyTranslatedHeaders::everyTitleReadsWhole()
{
    using namespace TranslatedHeadersJourney;
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    // The window starts in English.
    if (language != QLatin1String("en"))
        QVERIFY(journey.switchLanguage(language));
    QStringList cut;
    journey.walkTabs([&cut](QWidget *page, const QString &where) { cut << cutTitles(page, where); });
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestJourneyTranslatedHeaders::compareReadsWholeAt1280_data()
{
    addLanguageRows();
}

/**
 * The first start compares two showcases: on a 1280×800 screen the metric table and the
 * explanation of the difference read whole in every language, no column cut, no word broken.
 */
void TestJourneyTranslatedHeaders::compareReadsWholeAt1280()
{
    using namespace TranslatedHeadersJourney;
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    if (language != QLatin1String("en"))
        QVERIFY(journey.switchLanguage(language));
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    auto *metrics = compare->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    QVERIFY(metrics);
    QVERIFY2(JourneyWindow::waitFor([metrics] { return metrics->text().contains(QLatin1String("<table")); }),
             "the first start compares no two recipes");
    QApplication::processEvents();
    const QStringList narrow = textsNarrowerThanTheirWords(compare, QStringLiteral("Compare"));
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QLatin1Char('\n'))));
}

/**
 * A bait maker on a 1280×800 screen with a stocked ingredient and a supplier link
 * opens the price dialog, the lots and the stock history from the inventory tab:
 * every column is in sight without scrolling sideways, every title whole or
 * elided with its tip, and a cut cell text shows whole on hover.
 */
void TestJourneyTranslatedHeaders::inventoryDialogsShowEveryColumn_data()
{
    addLanguageRows();
}

void TestJourneyTranslatedHeaders::inventoryDialogsShowEveryColumn()
{
    using namespace TranslatedHeadersJourney;
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    stockWithLongSupplier(*journey.session());
    if (QTest::currentTestFailed())
        return;
    // The window starts in English.
    if (language != QLatin1String("en"))
        QVERIFY(journey.switchLanguage(language));
    QWidget *page = journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = journey.window()->inventoryTab();
    auto *stock = inventory->findChild<QTableWidget *>(QStringLiteral("inventoryTable"));
    QVERIFY(stock && stock->rowCount() == 1);
    stock->setCurrentCell(0, 0);

    QStringList cut = cutTitles(page, QStringLiteral("Inventory"));
    // The price dialog opens as wide as it wants at 1280×800 (whatever screen the test runs on).
    inventory->setPriceDialogRunner([&cut](PriceIntelligenceDialog &dialog) {
        dialog.show();
        dialog.resize(std::max(dialog.width(), 820), std::min(dialog.height(), 740));
        QTest::qWait(20);
        cut << cutTitles(&dialog, QStringLiteral("Price Intelligence"))
            << hiddenColumnsAndCutCells(&dialog, QStringLiteral("Price Intelligence"));
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("priceIntelligenceButton")), Qt::LeftButton);
    inventory->setPriceDialogRunner({});
    for (const char *button : {"manageLotsButton", "transactionHistoryButton"}) {
        bool opened = false;
        journey.handleNextDialog([&cut, &opened, button](QWidget *dialog) {
            opened = true;
            QTest::qWait(20);
            cut << cutTitles(dialog, QString::fromLatin1(button))
                << hiddenColumnsAndCutCells(dialog, QString::fromLatin1(button));
            if (auto *shown = qobject_cast<QDialog *>(dialog))
                shown->reject();
        });
        QTest::mouseClick(inventory->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        QVERIFY2(opened, button);
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestJourneyTranslatedHeaders::recipeContributionsReadAt1280_data()
{
    addLanguageRows();
}

/**
 * The first showcase on the recipes tab of a 1280×800 screen, in each language: its preservatives
 * add nothing to the chosen contribution, and their cells say so whole or with the "0" of the
 * strength marks, the whole words in the tip. They read "Keine …" and "No …", the first word alone.
 */
void TestJourneyTranslatedHeaders::recipeContributionsReadAt1280()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    if (language != QLatin1String("en"))
        QVERIFY(journey.switchLanguage(language));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QTableView *table = parts.recipeTable;
    const QAbstractItemModel *model = table->model();
    const int column = RecipeLinesModel::EffectColumn;
    const QString nothing = MetricExplanation::noRelevantEffectText();
    const QString steady = JourneyWindow::steadyText([&] {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts.join(QLatin1Char('|'));
    });
    QVERIFY2(steady.contains(nothing), qPrintable(steady));
    QApplication::processEvents();

    // The cell as the view paints it: its rect, font and style.
    QStringList seen;
    QStringList unread;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        if (index.data().toString() != nothing)
            continue;
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.widget = table;
        option.rect = table->visualRect(index);
        option.font = table->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.text = index.data().toString();
        option.features |= QStyleOptionViewItem::HasDisplay;
        const QString shown = RecipeTableColumnFitter::shownText(option, index);
        const QString cell = QStringLiteral("%1: \"%2\" in %3 px")
                                 .arg(model->index(row, RecipeLinesModel::NameColumn).data().toString(), shown)
                                 .arg(option.rect.width());
        seen << cell;
        if (shown != nothing && shown != QLatin1String("0"))
            unread << cell;
        QVERIFY2(index.data(Qt::ToolTipRole).toString().contains(nothing), qPrintable(cell));
    }
    qInfo().noquote() << seen.join(QLatin1String(" | "));
    QVERIFY2(!seen.isEmpty(), qPrintable(steady));
    QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestJourneyTranslatedHeaders)
#include "TestJourneyTranslatedHeaders.moc"
