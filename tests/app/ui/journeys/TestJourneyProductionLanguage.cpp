#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "storage/BatchHistoryFile.h"
#include "storage/ProductionLogFile.h"
#include "support/HandMadeRecipes.h"
#include "support/PdfText.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractButton>
#include <QStandardPaths>
#include <QAction>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QApplication>
#include <QTextLayout>
#include <QtTest>

namespace {

const QString kRecipe = QStringLiteral("Spring Fishmeal");

} // namespace

namespace journey_production_language {

/**
 * Three runs across a new year, oldest first, in local time: in either language their shown
 * texts sort the wrong way round ("02.01.27" < "13.01.27" < "30.12.26", "13 Jan" < "2 Jan" < "30 Dec").
 */
const QList<QDateTime> kRuns{QDateTime(QDate(2026, 12, 30), QTime(9, 15)), QDateTime(QDate(2027, 1, 2), QTime(7, 57)),
                             QDateTime(QDate(2027, 1, 13), QTime(10, 0))};

/** The batch history and the production log of `times`, written where the journey's session reads them. */
bool writeRuns(JourneyWindow &journey, const QList<QDateTime> &times = kRuns)
{
    QList<BatchRecord> history;
    QList<ProductionRecord> runs;
    for (const QDateTime &when : times) {
        BatchRecord batch;
        batch.batchId = QStringLiteral("B-%1").arg(history.size() + 1);
        batch.recipeName = QStringLiteral("Tiger nut");
        batch.batchKg = 3.0;
        batch.timestampUtc = when.toUTC().toString(Qt::ISODate);
        history << batch;
        ProductionRecord run;
        run.batchId = batch.batchId;
        run.productionRecordId = QStringLiteral("run-") + batch.batchId;
        run.recipeName = batch.recipeName;
        run.producedAtUtc = when.toUTC();
        runs << run;
    }
    return QDir().mkpath(journey.dataPath())
           && saveBatchHistoryJson(journey.dataFile(QStringLiteral("batches.json")), history).ok
           && saveProductionLogFile(journey.dataFile(QStringLiteral("production_log.json")), runs).ok;
}

QStringList columnTexts(const QTableView *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

int shownRows(const QTableView *table)
{
    int shown = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        shown += table->isRowHidden(row) ? 0 : 1;
    return shown;
}

/**
 * "Spring Fishmeal" in the recipe file, the window started in German at 1280 × 800 and a 1 kg
 * batch of it committed there, dried by the Batches tab's method at `dryingIndex` (its shown
 * name in `drying`); false with the reason in `failure` when a step did not come.
 */
bool commitInGerman(JourneyWindow &journey, int dryingIndex, QString *drying, QString *failure)
{
    if (!HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                          {HandMadeRecipes::kSpringFishmeal}))
        return (*failure = QStringLiteral("the recipe file was not written")), false;
    if (!journey.start(1280, 800) || !journey.switchLanguage(QStringLiteral("de"), 1280, 800))
        return (*failure = QStringLiteral("the window did not start in German")), false;
    const std::optional<RecipeVersionSnapshot> planned = JourneyStock::planBatch(journey, kRecipe, 1.0, failure);
    if (!planned)
        return false;
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *dryingCombo = batches->findChild<QComboBox *>(QStringLiteral("batchDryingCombo"));
    if (!dryingCombo)
        return (*failure = QStringLiteral("no drying choice")), false;
    dryingCombo->setCurrentIndex(dryingIndex);
    *drying = dryingCombo->currentText();
    AppSession *session = journey.session();
    const qsizetype before = session->batchHistory().size();
    journey.answer(QStringLiteral("Charge buchen"));
    if (!planned->isLocked)
        journey.answer(QStringLiteral("Ja"));
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton")), Qt::LeftButton);
    if (!JourneyWindow::waitFor([session, before] { return session->batchHistory().size() == before + 1; }))
        return (*failure = QStringLiteral("the batch was not committed")), false;
    if (!journey.unanswered().isEmpty())
        return (*failure = journey.unanswered().join(QStringLiteral(" | "))), false;
    return true;
}

/**
 * A batch committed in German as `commitInGerman` commits it, dried the first way, and the
 * Production Log opened on that one run: the log's table, or null with the reason in `failure`.
 */
QTableView *logOfOneGermanRun(JourneyWindow &journey, QWidget **log, QString *failure)
{
    QString drying;
    if (!commitInGerman(journey, 0, &drying, failure))
        return nullptr;
    *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *table = (*log)->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    if (!table || !JourneyWindow::waitFor([table] { return table->model()->rowCount() == 1; }))
        return (*failure = QStringLiteral("the log does not show the one run")), nullptr;
    return table;
}

void clickHeader(QTableView *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

} // namespace journey_production_language

/**
 * The production screens in the language the user reads: the dates of the production log's
 * filters, the times of the batch history and of the log, and the observations' date fields in
 * the language's own form, the log sorted by time and not by its text; and the batch history's
 * values whole on a laptop's 1280 × 800 window in German, whose words run longer than the
 * English ones.
 */
class TestJourneyProductionLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void logFilterDatesInTheLanguagesForm_data();
    void logFilterDatesInTheLanguagesForm();
    void logDateBoundsSayWhatTheyFilter_data();
    void logDateBoundsSayWhatTheyFilter();
    void germanHistoryShowsItsValuesWhole();
    void aDryingChosenInGermanReadsInEnglish();
    void germanLogNamesTheReportsConfidenceInWords();
    void germanLabelWritesItsMassesAsGerman();
    void germanTotalsKeepAVolumeWithItsUnit();
    void timesInTheLanguagesForm_data();
    void timesInTheLanguagesForm();
    void germanFilterClearSaysItClears();
};

void TestJourneyProductionLanguage::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyProductionLanguage::logFilterDatesInTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    // English keeps the system's regional form, the C locale's under the tests.
    QTest::addRow("English") << QStringLiteral("en") << QStringLiteral("3 Jan 2027");
    QTest::addRow("German") << QStringLiteral("de") << QStringLiteral("03.01.27");
}

/**
 * The From and To dates of the log's filters show 3 January 2027 as the rest of the program
 * writes a date in the language: German showed "2027-01-03" there beside "03.01.27" on the label.
 */
void TestJourneyProductionLanguage::logFilterDatesInTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    QVERIFY(language == QLatin1String("en") || journey.switchLanguage(language, 1280, 800));
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    const QList<QDateEdit *> dates = log->findChildren<QDateEdit *>();
    QCOMPARE(dates.size(), 2);
    for (QDateEdit *date : dates) {
        date->setDate(QDate(2027, 1, 3));
        QCOMPARE(date->text(), shown);
    }
}

void TestJourneyProductionLanguage::logDateBoundsSayWhatTheyFilter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("noDate");
    QTest::addRow("English") << QStringLiteral("en") << QStringLiteral("Any date");
    QTest::addRow("German") << QStringLiteral("de") << QStringLiteral("Beliebig");
}

/**
 * Runs of today, yesterday and forty days ago: the From and To fields of a log that filters on
 * no date say so, and a From set to today by the arrow key shows today's run alone. Both fields
 * read today's date while every run passed, and a From on today itself was the day that stood
 * for no bound, so the key's step went on to tomorrow.
 */
void TestJourneyProductionLanguage::logDateBoundsSayWhatTheyFilter()
{
    using namespace journey_production_language;
    QFETCH(QString, language);
    QFETCH(QString, noDate);
    const QDate today = QDate::currentDate();
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(writeRuns(journey, {QDateTime(today.addDays(-40), QTime(10, 0)), QDateTime(today.addDays(-1), QTime(10, 0)),
                                QDateTime(today, QTime(0, 30))}));
    QVERIFY(journey.start(1280, 800));
    QVERIFY(language == QLatin1String("en") || journey.switchLanguage(language, 1280, 800));
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *runs = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(runs);
    QVERIFY(JourneyWindow::waitFor([runs] { return runs->model()->rowCount() == 3; }));
    const QList<QDateEdit *> dates = log->findChildren<QDateEdit *>();
    QCOMPARE(dates.size(), 2);
    QDateEdit *from = dates.at(0);
    QDateEdit *to = dates.at(1);
    QCOMPARE(from->text(), noDate);
    QCOMPARE(to->text(), noDate);
    QCOMPARE(shownRows(runs), 3);

    from->setFocus();
    QTest::keyClick(from, Qt::Key_Up);
    QCOMPARE(from->text(), from->locale().toString(today, from->displayFormat()));
    QCOMPARE(to->text(), noDate);
    QCOMPARE(shownRows(runs), 1);
    QTest::keyClick(from, Qt::Key_Down);
    QCOMPARE(shownRows(runs), 2);

    auto *clear = log->findChild<QAbstractButton *>(QStringLiteral("productionLogClearFilters"));
    QVERIFY(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(from->text(), noDate);
    QCOMPARE(shownRows(runs), 3);
}

/**
 * Two batches of a recipe made and the program read again in German at 1280 × 800: every cell
 * of the history table fits its column, the room its style gives a cell's padding and icon
 * counted. The fixed widths cut German values ("1,47 …", "unvol…", "Lufttrocknu…"), and the
 * stretched recipe column was left a few letters of the name.
 */
void TestJourneyProductionLanguage::germanHistoryShowsItsValuesWhole()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                             {HandMadeRecipes::kSpringFishmeal}));
    QVERIFY(journey.start(1280, 800));
    QString failure;
    for (const double kg : {1.0, 1.5}) {
        QVERIFY2(JourneyStock::planBatch(journey, kRecipe, kg, &failure), qPrintable(failure));
        QVERIFY2(JourneyStock::commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    }
    QVERIFY(journey.switchLanguage(QStringLiteral("de"), 1280, 800));

    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 2 && history->isVisible(); }));
    QTest::qWait(200);
    const QAbstractItemModel *model = history->model();
    const QHeaderView *header = history->horizontalHeader();
    // The cell as the view draws it: its font, its widget's style (the theme's padding) and icon size.
    QStyleOptionViewItem option;
    option.initFrom(history);
    option.widget = history;
    option.font = history->font();
    option.fontMetrics = QFontMetrics(option.font);
    const int icon = history->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, history);
    option.decorationSize = history->iconSize().isValid() ? history->iconSize() : QSize(icon, icon);
    option.textElideMode = history->textElideMode();
    QStringList cut;
    QStringList seen;
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = header->sectionSize(c);
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            const int needed = history->itemDelegateForIndex(index)->sizeHint(option, index).width();
            const QString cell = QStringLiteral("%1: \"%2\" needs %3 px of %4").arg(title, index.data().toString())
                                     .arg(needed).arg(width);
            seen << cell;
            if (needed > width)
                cut << cell;
        }
    }
    qInfo().noquote() << seen.join(QLatin1String(" | "));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
}

/**
 * A batch committed in German with "Tiefkühlköder" and read again in English: the history names
 * its method in English. The batch kept the German words as they were shown, so English showed
 * "Tiefkühlköder", and the words matched no method there, which costed and labelled the batch as
 * air-dried.
 */
void TestJourneyProductionLanguage::aDryingChosenInGermanReadsInEnglish()
{
    using namespace journey_production_language;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QString drying;
    QString failure;
    QVERIFY2(commitInGerman(journey, 1, &drying, &failure), qPrintable(failure));
    QCOMPARE(drying, QStringLiteral("Tiefkühlköder"));

    QVERIFY(journey.switchLanguage(QStringLiteral("en"), 1280, 800));
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    int dryingColumn = -1;
    for (int c = 0; c < history->model()->columnCount(); ++c)
        dryingColumn = history->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("Drying") ? c : dryingColumn;
    QVERIFY(dryingColumn >= 0);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 1; }));
    QCOMPARE(history->model()->index(0, dryingColumn).data().toString(), QStringLiteral("Freezer bait"));
}

/**
 * A batch committed in German, its run picked in the production log: the recipe explanation
 * frozen with it names its confidence in the words of its own summary ("Sicherheit der Belege:
 * Mittel"). It read "0.66", a number with an English point in a German text.
 */
void TestJourneyProductionLanguage::germanLogNamesTheReportsConfidenceInWords()
{
    using namespace journey_production_language;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QWidget *log = nullptr;
    QString failure;
    QTableView *table = logOfOneGermanRun(journey, &log, &failure);
    QVERIFY2(table, qPrintable(failure));
    auto *report = log->findChild<QLabel *>(QStringLiteral("productionLogExplainabilityDetail"));
    QVERIFY(report);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    const QString label = QStringLiteral("Sicherheit der Belege: ");
    const QString text = JourneyWindow::steadyText([report] { return report->text(); });
    const qsizetype at = text.indexOf(label);
    QVERIFY2(at >= 0, qPrintable(text));
    const QString word = text.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0);
    const QStringList words{QStringLiteral("Hoch"), QStringLiteral("Mittel"), QStringLiteral("Niedrig"),
                            QStringLiteral("Sehr niedrig")};
    QVERIFY2(words.contains(word), qPrintable(text));
    // The summary above it gives the same word.
    QVERIFY2(text.left(at).contains(word), qPrintable(text));
}

/**
 * The label of a 1 kg batch committed in German, shown and exported as a PDF: its batch size,
 * finished mass and yield are written with the German decimal comma, as its composition beside
 * them and the Batches tab's plan write them, and its shelf-life advice is printed to its end.
 * They read "1.00 kg" and "96.0%" beside "44,4 %", and the advice ended "und richtig…".
 */
void TestJourneyProductionLanguage::germanLabelWritesItsMassesAsGerman()
{
    using namespace journey_production_language;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QWidget *log = nullptr;
    QString failure;
    QTableView *table = logOfOneGermanRun(journey, &log, &failure);
    QVERIFY2(table, qPrintable(failure));
    table->selectRow(0);
    QString label;
    journey.handleNextDialog([&label](QWidget *box) {
        if (auto *text = box->findChild<QPlainTextEdit *>())
            label = text->toPlainText();
        if (QAbstractButton *close = JourneyWindow::button(box, QStringLiteral("Schließen")))
            close->click();
    });
    QTest::mouseClick(log->findChild<QPushButton *>(QStringLiteral("productionLogLabel")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&label] { return !label.isEmpty(); }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QVERIFY2(label.contains(QStringLiteral("Chargengröße: 1,00 kg")), qPrintable(label));
    for (const QString &figure : {QStringLiteral("Fertig: "), QStringLiteral("Ausbeute: "), QStringLiteral("Protein: ")}) {
        const qsizetype at = label.indexOf(figure);
        QVERIFY2(at >= 0, qPrintable(figure + QStringLiteral(" in ") + label));
        const QString value = label.mid(at + figure.size()).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+,[0-9]+")).match(value).hasMatch(), qPrintable(figure + value));
    }

    // The label as a PDF: the same figures, and its shelf-life advice to its end.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) reads the exported label");
    QAction *pdf = JourneyWindow::menuAction(log->findChild<QPushButton *>(QStringLiteral("productionLogExportLabel")),
                                             QStringLiteral("Als PDF exportieren…"));
    QVERIFY(pdf);
    journey.answer(QStringLiteral("Exportieren"));
    journey.answer(QStringLiteral("OK"));
    pdf->trigger();
    const QString path = JourneyStock::waitForExport(AppDataPaths::exportsLabelsDir(), QStringLiteral("pdf"));
    QVERIFY(!path.isEmpty());
    const QString printed = TestSupport::pdfText(pdftotext, path, false).simplified();
    QVERIFY2(printed.contains(QStringLiteral("Chargengröße: 1,00 kg")), qPrintable(printed));
    const QString advice = label.mid(label.indexOf(QStringLiteral("Geschätzte Haltbarkeit"))).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(advice.endsWith(QLatin1Char('.')), qPrintable(label));
    QVERIFY2(printed.contains(advice.simplified()), qPrintable(advice + QStringLiteral("\n---\n") + printed));
}

/**
 * A first recipe without eggs planned in German at 1280 × 800: the totals' egg line wraps, and
 * its egg liquid keeps its unit on the line of its number. "0" ended one line and "ml" began
 * the next.
 */
void TestJourneyProductionLanguage::germanTotalsKeepAVolumeWithItsUnit()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                             {HandMadeRecipes::kHarbourFishmeal}));
    QVERIFY(journey.start(1280, 800));
    QVERIFY(journey.switchLanguage(QStringLiteral("de"), 1280, 800));
    QString failure;
    QVERIFY2(JourneyStock::planBatch(journey, QStringLiteral("Harbour Fishmeal"), 1.0, &failure), qPrintable(failure));
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    const QLabel *eggs = nullptr;
    QVERIFY(JourneyWindow::waitFor([&] {
        for (const QLabel *label : batches->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().startsWith(QLatin1String("Frische Eier: 0")))
                eggs = label;
        }
        return eggs != nullptr;
    }));
    QApplication::processEvents();
    // The lines the label wraps its text into at its width, as it lays it out.
    QTextLayout layout(eggs->text(), eggs->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(eggs->contentsRect().width());
        lines << eggs->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    const QString seen = lines.join(QStringLiteral(" | "));
    QVERIFY2(lines.size() > 1, qPrintable(seen));
    for (const QString &line : lines)
        QVERIFY2(!line.startsWith(QLatin1String("ml")), qPrintable(seen));
}

void TestJourneyProductionLanguage::timesInTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("dateField");
    QTest::addColumn<QString>("timeField");
    // Oldest first. English keeps the C locale's form under the tests, seconds and all.
    QTest::addRow("English") << QStringLiteral("en")
                             << QStringList{QStringLiteral("30 Dec 2026 09:15:00"), QStringLiteral("2 Jan 2027 07:57:00"),
                                            QStringLiteral("13 Jan 2027 10:00:00")}
                             << QStringLiteral("3 Jan 2027") << QStringLiteral("3 Jan 2027 07:57:00");
    QTest::addRow("German") << QStringLiteral("de")
                            << QStringList{QStringLiteral("30.12.26 09:15"), QStringLiteral("02.01.27 07:57"),
                                           QStringLiteral("13.01.27 10:00")}
                            << QStringLiteral("03.01.27") << QStringLiteral("03.01.27 07:57");
}

/**
 * Three batches made across a new year: the batch history's time column and the production
 * log's show them as the language writes a time (German showed "2027-01-03 07:57" under "Zeit"),
 * the log sorted by its time column goes from the oldest to the newest run, not by the shown
 * text, and the observations' drying and shelf dates are edited in the same form.
 */
void TestJourneyProductionLanguage::timesInTheLanguagesForm()
{
    using namespace journey_production_language;
    QFETCH(QString, language);
    QFETCH(QStringList, times);
    QFETCH(QString, dateField);
    QFETCH(QString, timeField);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(writeRuns(journey));
    QVERIFY(journey.start(1280, 800));
    QVERIFY(language == QLatin1String("en") || journey.switchLanguage(language, 1280, 800));
    const QStringList newestFirst{times.at(2), times.at(1), times.at(0)};

    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 3; }));
    QCOMPARE(columnTexts(history, 5), newestFirst);

    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *runs = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(runs);
    QVERIFY(JourneyWindow::waitFor([runs] { return runs->model()->rowCount() == 3; }));
    QCOMPARE(columnTexts(runs, 0), newestFirst);
    // The header sorts newest first to begin with; a click turns it to oldest first and back.
    clickHeader(runs, 0);
    QCOMPARE(columnTexts(runs, 0), times);
    clickHeader(runs, 0);
    QCOMPARE(columnTexts(runs, 0), newestFirst);

    auto *observations = log->findChild<QAbstractButton *>(QStringLiteral("productionLogEditObservations"));
    QVERIFY(observations);
    runs->selectRow(0);
    QVERIFY(JourneyWindow::waitFor([observations] { return observations->isEnabled(); }));
    QStringList shown;
    journey.handleNextDialog([&shown](QWidget *dialog) {
        const QDateTime when(QDate(2027, 1, 3), QTime(7, 57));
        for (const char *name : {"obs_shelfFailureObservedAt", "obs_dryingStartUtc"}) {
            if (auto *edit = dialog->findChild<QDateTimeEdit *>(QLatin1String(name))) {
                edit->setDateTime(when);
                shown << edit->text();
            }
        }
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            buttons->button(QDialogButtonBox::Cancel)->click();
    });
    QTest::mouseClick(observations, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&shown] { return !shown.isEmpty(); }));
    QCOMPARE(shown, (QStringList{dateField, timeField}));
}

/**
 * The button that empties the log's filters reads in German as the word the clear buttons of
 * its fields read, not as the delete of a record: "Löschen" beside a log of batch records
 * said the records would go.
 */
void TestJourneyProductionLanguage::germanFilterClearSaysItClears()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    QVERIFY(journey.switchLanguage(QStringLiteral("de"), 1280, 800));
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *filters = log->findChild<QWidget *>(QStringLiteral("productionLogFilters"));
    QVERIFY(filters);
    const auto readName = [](QWidget *widget) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    // The search field's own clear button, which the program names after the field.
    auto *search = filters->findChild<QLineEdit *>();
    QVERIFY(search);
    QTest::keyClicks(search, QStringLiteral("Tiger"));
    QString fieldClear;
    for (QToolButton *button : search->findChildren<QToolButton *>()) {
        if (button->isVisible())
            fieldClear = readName(button);
    }
    QVERIFY2(!fieldClear.isEmpty(), "the search field shows no named clear button");
    // The button whose click empties the field is the filters' clear.
    QPushButton *clear = nullptr;
    for (QPushButton *button : filters->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        button->click();
        if (search->text().isEmpty()) {
            clear = button;
            break;
        }
    }
    QVERIFY2(clear, "no filter button empties the search");
    const QString name = readName(clear);
    QVERIFY2(name != QStringLiteral("Löschen") && fieldClear.contains(name, Qt::CaseInsensitive),
             qPrintable(QStringLiteral("the filters' clear reads \"%1\", the field's clear \"%2\"").arg(name, fieldClear)));
}

QTEST_MAIN(TestJourneyProductionLanguage)
#include "TestJourneyProductionLanguage.moc"
