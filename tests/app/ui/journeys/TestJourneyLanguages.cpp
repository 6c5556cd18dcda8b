#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "core/inventory/InventoryItem.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "ui/help/QuickStartDialog.h"
#include "ui/settings/SettingsTab.h"
#include "support/LanguagesUnderTest.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/VisibleTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <utility>

using namespace VisibleTexts;

namespace {

/**
 * Texts only the English interface may show: the program's own words written
 * into stored notes and the amino group names written only in English. Names
 * some languages share with English ("Tryptophan" in German) and unit words
 * such as "g/kg" are not listed.
 */
const QStringList kEnglishOnly = {
    QStringLiteral("Built-in showcase preset"), QStringLiteral("QVN Showcase"),
    QStringLiteral("Locked after production"),
    QStringLiteral("Change summary"),           QStringLiteral("Phenylalanine + Tyrosine"),
    QStringLiteral("Methionine + Cystine"),
    // Development stage names belong to the log, in no language on screen.
    QStringLiteral("Phase 3."),                 QStringLiteral("Phase 4."),
};

/**
 * A number written the English way beside a unit: "1,000 g", "145.0 g", "12.5%", "1.50x".
 * Three digits after a point are a thousands group in these languages ("1.653 g").
 */
const QRegularExpression kEnglishNumber(
    QStringLiteral("(\\b\\d{1,3}(,\\d{3})+(\\.\\d+)?|\\b\\d+\\.\\d{1,2}(?!\\d))\\s?(g|kg|ml|%|x)(?![A-Za-z])"));

/** Money written the English way: "€ 0.00", "$ 1,234.50", "PLN 12.50". */
const QRegularExpression kEnglishMoney(
    QStringLiteral("([€$£]|\\b(EUR|USD|GBP|PLN|HUF))\\s?-?\\d+(,\\d{3})*\\.\\d{2}(?!\\d)"));

/**
 * A table cell's number with a decimal point: "0.00", "1000.0 g", "0.0125". Three digits after
 * the point are a thousands group; a date's "31.12.2026" is none of these.
 */
const QRegularExpression kEnglishCellNumber(QStringLiteral("(?<![\\d.,])\\d+\\.(\\d{1,2}|\\d{4,6})(?![\\d.])"));

/** Each text that carries a word of the English-only list or an English-written number. */
QStringList englishIn(const QStringList &texts, bool commaDecimals)
{
    QStringList found;
    for (const QString &marked : texts) {
        const bool cell = marked.startsWith(kCellMark);
        const QString text = cell ? marked.mid(kCellMark.size()) : marked;
        for (const QString &word : kEnglishOnly) {
            if (text.contains(word))
                found << QStringLiteral("[%1] %2").arg(word, text.left(160));
        }
        if (!commaDecimals)
            continue;
        for (const QRegularExpression *pattern : {&kEnglishNumber, &kEnglishMoney}) {
            const QRegularExpressionMatch number = pattern->match(text);
            if (number.hasMatch())
                found << QStringLiteral("[%1] %2").arg(number.captured(0), text.left(160));
        }
        if (cell) {
            const QRegularExpressionMatch number = kEnglishCellNumber.match(text);
            if (number.hasMatch())
                found << QStringLiteral("[%1] %2").arg(number.captured(0), text.left(160));
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class TestJourneyLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void recipesTabAndQuickStartSpeakTheLanguage_data();
    void recipesTabAndQuickStartSpeakTheLanguage();
    void germanWalkOverEveryTab();
    void quickStartNamesTheOnlineSwitchesOfTheSettingsTab();
    void backupDialogSpeaksTheLanguage_data();
    void backupDialogSpeaksTheLanguage();
    void lotManagerNamesTheIngredientAsTheTable();
};

void TestJourneyLanguages::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyLanguages::recipesTabAndQuickStartSpeakTheLanguage_data()
{
    addLanguageRows({"de", "sl", "it", "hr", "fr", "es", "pl", "nl"});
}

void TestJourneyLanguages::recipesTabAndQuickStartSpeakTheLanguage()
{
    // An entry whose language this walk leaves out (English: nothing to translate) has no row.
    if (!QTest::currentDataTag())
        QSKIP("no language of this run is walked here");
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(journey.switchLanguage(language));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));

    QWidget *recipes = journey.openTab(MainWindow::RecipesTab);
    QTest::qWait(1500);
    const QStringList onRecipes = englishIn(visibleTexts(recipes), true);
    QVERIFY2(onRecipes.isEmpty(), qPrintable(onRecipes.join(QLatin1Char('\n'))));

    QuickStartDialog dialog(journey.window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList texts = visibleTexts(&dialog);
    dialog.close();
    const QStringList inDialog = englishIn(texts, true);
    QVERIFY2(inDialog.isEmpty(), qPrintable(inDialog.join(QLatin1Char('\n'))));
    // The guide's own sentences are the language's, not the English ones.
    QVERIFY2(!texts.join(QLatin1Char('\n')).contains(QStringLiteral("Protect your data")),
             qPrintable(texts.join(QLatin1Char('\n'))));
}

void TestJourneyLanguages::germanWalkOverEveryTab()
{
    if (!languageUnderTest(QStringLiteral("de")))
        QSKIP("the German walk runs with the German interface's entry");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();

    // Stock that costs something and comes from a supplier, so that every money and amount column
    // has a figure with decimals in it.
    QList<InventoryItem> stock = session->inventoryItems();
    QVERIFY2(!stock.isEmpty(), "a first start has no example stock");
    for (InventoryItem &item : stock) {
        item.costPerUnit = 0.0125;
        item.minStock = 250.5;
        item.supplier = QStringLiteral("Baits & Co");
    }
    session->setInventoryItems(stock);

    // A pop-up beside the boilies: the hook-bait cards show their figures only for a hook bait.
    QList<RecipeFamily> families = session->myRecipeFamilies();
    QVERIFY(!families.isEmpty());
    RecipeFamily popup = families.first();
    popup.familyName = QStringLiteral("Walk pop-up");
    popup.familyId.clear();
    popup.type = RecipeType::Popup;
    for (RecipeVersion &version : popup.versions) {
        version.versionId.clear();
        version.versionNote.clear();
        version.name = popup.familyName;
    }
    popup.ensureValidIds();
    families.append(popup);
    session->setRecipeFamilies(families);

    // A committed batch: the batches tab, the log and the overview show its costs.
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    QVERIFY(recipe);
    recipe->setCurrentIndex(0);
    auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(commit);
    QVERIFY2(JourneyWindow::waitFor([commit] { return commit->isEnabled(); }), qPrintable(commit->toolTip()));
    journey.answer(QStringLiteral("Commit Batch"));
    journey.answer(QStringLiteral("Yes"));
    QTest::mouseClick(commit, Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([session] { return session->productionRecords().size() == 1; }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));

    QVERIFY(journey.switchLanguage(QStringLiteral("de")));
    QStringList found;
    const auto look = [&found](QWidget *page, const QString &where) {
        for (const QString &line : englishIn(visibleTexts(page), true))
            found << where + QStringLiteral(": ") + line;
    };
    journey.walkTabs(look);

    // The pop-up's hook-bait cards, on the recipes tab and in the insights.
    QWidget *recipes = journey.openTab(MainWindow::RecipesTab);
    auto *list = recipes->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list);
    const QList<QTableWidgetItem *> rows = list->findItems(popup.familyName, Qt::MatchContains);
    QVERIFY2(!rows.isEmpty(), "the pop-up is not in the recipe list");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
    QTest::qWait(1500);
    look(recipes, popup.familyName);
    QWidget *insights = journey.openTab(MainWindow::InsightsTab);
    QTest::qWait(1500);
    look(insights, popup.familyName);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestJourneyLanguages::quickStartNamesTheOnlineSwitchesOfTheSettingsTab()
{
    if (!languageUnderTest(QStringLiteral("en")))
        QSKIP("the English guide is read with the English interface's entry");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    QStringList switches;
    for (QAbstractButton *box : settings->findChildren<QAbstractButton *>()) {
        if (box->isCheckable() && box->text().startsWith(QStringLiteral("Automatically")))
            switches << box->text();
    }
    QCOMPARE(switches.size(), 2);

    QuickStartDialog dialog(journey.window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString guide = visibleTexts(&dialog).join(QLatin1Char('\n'));
    dialog.close();
    // The guide says where going online is switched off, in the switches' own words.
    for (const QString &label : std::as_const(switches))
        QVERIFY2(guide.contains(label), qPrintable(label + QStringLiteral(" not in:\n") + guide));
    QVERIFY2(!guide.contains(QStringLiteral("fully offline")), qPrintable(guide));
}

void TestJourneyLanguages::backupDialogSpeaksTheLanguage_data()
{
    // The verb on the button that writes the archive, as each language says it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("exportVerb");
    const std::pair<const char *, const char *> verbs[] = {
        {"de", "Exportieren"}, {"es", "Exportar"}, {"fr", "Exporter"}, {"hr", "Izvezi"},
        {"it", "Esporta"},     {"nl", "Exporteren"}, {"pl", "Eksportuj"}, {"sl", "Izvozi"}};
    for (const auto &[code, verb] : verbs) {
        if (languageUnderTest(QString::fromLatin1(code)))
            QTest::addRow("%s", code) << QString::fromLatin1(code) << QString::fromUtf8(verb);
    }
}

void TestJourneyLanguages::backupDialogSpeaksTheLanguage()
{
    // An entry whose language this walk leaves out (English: nothing to translate) has no row.
    if (!QTest::currentDataTag())
        QSKIP("no language of this run is walked here");
    QFETCH(QString, language);
    QFETCH(QString, exportVerb);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(journey.switchLanguage(language));
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    QAbstractButton *create =
        JourneyWindow::button(settings, QCoreApplication::translate("SettingsTab", "Create Backup"));
    QVERIFY(create);
    QVERIFY(create->text() != QStringLiteral("Create Backup"));

    QStringList shown;
    journey.handleNextDialog([&shown](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            shown << button->text().remove(QLatin1Char('&'));
        for (QLabel *label : dialog->findChildren<QLabel *>())
            shown << label->text();
        shown << dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return !shown.isEmpty(); }));
    QVERIFY2(shown.contains(exportVerb), qPrintable(shown.join(QLatin1Char('\n'))));
    // Qt has no catalogue of its own for every language: the dialog's Cancel is the language's too.
    for (const char *english : {"Export", "Cancel", "File name:", "Create Backup"})
        QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown.join(QLatin1Char('\n'))));
}

/**
 * Manage lots names its ingredient in its title as the inventory table names it in German:
 * "Lose verwalten — LT94 Fishmeal", the stored English name, over a table that reads
 * "LT94-Fischmehl".
 */
void TestJourneyLanguages::lotManagerNamesTheIngredientAsTheTable()
{
    if (!languageUnderTest(QStringLiteral("de")))
        QSKIP("the German lot manager runs with the German interface's entry");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(journey.switchLanguage(QStringLiteral("de")));
    journey.openTab(MainWindow::InventoryTab);
    AppSession *session = journey.session();
    QTableWidget *table = journey.window()->inventoryTab()->table();
    // A row whose German name is not the stored one: the fault shows only there.
    int row = -1;
    QString storedName;
    for (int r = 0; r < table->rowCount() && row < 0; ++r) {
        const int index = session->inventoryItems().at(r).ingredientIndex;
        storedName = session->catalog()[index].name;
        if (!table->item(r, 0)->text().startsWith(storedName))
            row = r;
    }
    QVERIFY2(row >= 0, "no stocked ingredient has a German name of its own");
    const QString shown = table->item(row, 0)->text();
    table->setCurrentCell(row, 0);

    QString title;
    journey.handleNextDialog([&title](QWidget *dialog) {
        title = dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::mouseClick(table->window()->findChild<QPushButton *>(QStringLiteral("manageLotsButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return !title.isEmpty(); }));
    const QString prefix = QStringLiteral("Lose verwalten — ");
    QVERIFY2(title.startsWith(prefix), qPrintable(title));
    // The table adds "(Beispiel)" to example stock; the name before it is the title's.
    const QString named = title.mid(prefix.size());
    QVERIFY2(!named.isEmpty() && shown.startsWith(named) && named != storedName,
             qPrintable(QStringLiteral("the title \"%1\" over the row \"%2\" (stored \"%3\")")
                            .arg(title, shown, storedName)));
}

QTEST_MAIN(TestJourneyLanguages)
#include "TestJourneyLanguages.moc"
