/*
 * Drives the ingredient impact dialog through its own widgets, with a four-line recipe and its
 * insight prepared once for the whole run. A test fills a fresh dialog with setup(), presses the
 * button with run() and reads the outcome from the status label, the results text, the table and
 * the Apply button. Where a click opens another modal dialog, a ModalWatcher is told what to
 * expect before the click, because the click doesn't return until that dialog is closed.
 */
#include "ui/advisor/ControlledIngredientImpactDialog.h"

#include "analysis/ShowcaseFixture.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "platform/AppDataPaths.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ui/MarkupNames.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/common/ModalHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::recipeLine;

namespace {

Recipe testRecipe()
{
    Recipe r = TestSupport::recipeOf({recipeLine("Fishmeal", 300.0, "dry", "fishmeal"),
                                      recipeLine("Rice Flour", 400.0, "dry", "rice_flour"),
                                      recipeLine("Soya Flour", 200.0, "dry", "soya_flour"),
                                      recipeLine("Whey", 100.0, "dry", "whey_protein_concentrate")},
                                     6.0);
    r.name = QStringLiteral("Impact test");
    r.mlPerEgg = 55.0;
    return r;
}

// Compares the whole text after plainText(), so a part of a button's text doesn't match. Null when
// nothing matches; the helpers click the result unchecked, so a changed button text has to be
// changed in these tests too.
QPushButton *buttonNamed(QWidget *parent, const QString &text)
{
    for (QPushButton *b : parent->findChildren<QPushButton *>()) {
        if (plainText(b->text()) == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestControlledIngredientImpactDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Home and standard paths are redirected before the showcase loads, so that whatever looks
        // them up from here on gets the test locations. The showcase comes before the insight,
        // which is analysed with its configuration. Tests that need another recipe change a copy,
        // since m_recipe and m_insight are shared by them all.
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_showcase.load(), qPrintable(m_showcase.error));
        m_recipe = testRecipe();
        m_insight = RecipeInsightsService::analyzeComposition(m_recipe, {}, m_showcase.config(), false);
    }

    void init()
    {
        // Qt Test calls this before each test function and each data row, so choices and results
        // of one case don't reach the next.
        m_dialog = std::make_unique<ControlledIngredientImpactDialog>();
    }

    // Runs after a failed test as well, so a dialog left half used is gone before the next one is
    // made.
    void cleanup() { m_dialog.reset(); }

    void markupRecipeNameIsShownAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("a link") << MarkupNames::link();
        QTest::addRow("a picture") << MarkupNames::picture();
    }

    void markupRecipeNameIsShownAsWritten()
    {
        QFETCH(QString, name);
        Recipe named = m_recipe;
        named.name = name;
        // Called directly, not through setup(), because that helper passes the shared m_recipe and
        // this case needs the renamed copy.
        m_dialog->setupForRecipe(named, m_insight, {}, m_showcase.config(), &m_showcase.catalog, 7,
                                 QStringLiteral("soya_flour"), ControlledImpactMode::Remove);
        run();
        QTRY_VERIFY(m_dialog->analysisCompleted());
        // First the status must hold the name character for character; then the whole dialog is
        // searched for places that would draw it as markup. The second check alone would also pass
        // if the name were shown nowhere.
        QVERIFY2(statusLabel()->text().contains(name), qPrintable(statusLabel()->text()));
        const QStringList places = MarkupNames::placesDrawingMarkup(m_dialog.get(), name);
        QVERIFY2(places.isEmpty(), qPrintable(places.join(QLatin1Char('\n'))));
    }

    void repeatedRunHitsTheCache()
    {
        setup(ControlledImpactMode::Remove, QStringLiteral("soya_flour"));
        // Has to exist before the first run, or the line about the miss would not be captured.
        LogCapture capture("qvn.advisor.impact");
        run();
        run();
        const QStringList lines = capture.linesContaining(QStringLiteral("[QVN_INGREDIENT_IMPACT_UI_DIAG] cache_"));
        // Two runs on unchanged input must log one cache line each: the first a miss, the second a
        // hit. A third line would mean a run looked twice.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QLatin1String("cache_miss")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(QLatin1String("cache_hit")), qPrintable(lines.at(1)));
        // These hold after the second run, so a result taken from the cache must fill the view,
        // enable Apply and count as a completed analysis just as a computed one does.
        QVERIFY(resultsView()->toPlainText().startsWith(QStringLiteral("Controlled Ingredient Analysis")));
        QVERIFY(applyButton()->isEnabled());
        QVERIFY(m_dialog->analysisCompleted());
    }

    void stepTestFillsTableAndBlocksApply()
    {
        setup(ControlledImpactMode::DiminishingReturns, QStringLiteral("fishmeal"));
        advancedCheck()->setChecked(true);
        run();
        QTableWidget *table = m_dialog->findChild<QTableWidget *>();
        QVERIFY(table->isVisibleTo(m_dialog.get()));
        // The step test makes one row per amount, from 2.50 g/kg in row 0 to 20.00 g/kg in row 3.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2.50 g/kg"));
        QCOMPARE(table->item(3, 0)->text(), QStringLiteral("20.00 g/kg"));
        // Column 4 is empty on the first step and filled on the last; the results text must repeat
        // that last entry, so it is read from the table below and not written out here.
        QVERIFY(table->item(0, 4)->text().isEmpty());
        QVERIFY(!table->item(3, 4)->text().isEmpty());
        // The analysis succeeded, yet Apply stays off, and the status has to say why.
        QVERIFY(!applyButton()->isEnabled());
        QCOMPARE(statusLabel()->text(), QStringLiteral("Diminishing-returns results cannot be applied directly."));
        const QString text = resultsView()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Diminishing returns: ") + table->item(3, 4)->text()), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Informational observation")));
    }

    void scoreStagesAreNamedInTheInterfaceLanguage()
    {
        // Installed before the dialog is filled and run, so that texts made in either step already
        // pass through it.
        MarkingTranslator translator("RecipePerformance");
        translator.install();
        setup(ControlledImpactMode::Remove, QStringLiteral("soya_flour"));
        advancedCheck()->setChecked(true);
        run();
        QTRY_VERIFY(m_dialog->analysisCompleted());
        const QStringList text = resultsView()->toPlainText().split(QLatin1Char('\n'));
        // Both lists name each stage by the scorer's stage name, in the interface language.
        const auto section = [&text](const QString &heading) {
            QStringList rows;
            for (qsizetype i = text.indexOf(heading) + 1; i > 0 && i < text.size() && !text.at(i).isEmpty(); ++i)
                rows << text.at(i);
            return rows;
        };
        const QStringList largest = section(QStringLiteral("Largest score-stage changes:"));
        const QStringList exact = section(QStringLiteral("Exact score attribution"));
        // The loops below would pass on empty lists, so both sections must have rows first.
        QVERIFY2(!largest.isEmpty() && !exact.isEmpty(), qPrintable(text.join(QLatin1Char('\n'))));
        // Rows of this list open with a "- " bullet before the stage name, while those of the
        // exact list open with the name itself.
        for (const QString &row : largest)
            QVERIFY2(row.startsWith(QStringLiteral("- ") + MarkingTranslator::marked(QString())), qPrintable(row));
        for (const QString &row : exact)
            QVERIFY2(row.startsWith(MarkingTranslator::marked(QString())), qPrintable(row));
    }

    void applyYesEmitsOnceAndCloses()
    {
        setup(ControlledImpactMode::Quantity, QStringLiteral("fishmeal"));
        // Set after setup(), because entering quantity mode puts the recipe's own amount in the
        // spin box: here 300 gives way to 250.
        amountSpin()->setValue(250.0);
        run();
        // The spies must be connected before the click, which emits both signals before it
        // returns.
        QSignalSpy spy(m_dialog.get(), &ControlledIngredientImpactDialog::applyRequested);
        QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
        ModalWatcher watcher;
        ShownBox question;
        // Registered before the click, as the question box blocks inside it; the watcher answers
        // with the named button.
        watcher.expectBox(&question, QStringLiteral("Yes"));
        applyButton()->click();
        QCOMPARE(question.title, QStringLiteral("Apply to recipe"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(accepted.count(), 1);
        // 7 is the number setup() handed to the dialog, and the signal has to give it back
        // unchanged with the proposed recipe.
        QCOMPARE(spy.at(0).at(0).toInt(), 7);
        const Recipe proposed = spy.at(0).at(1).value<Recipe>();
        QCOMPARE(proposed.items.size(), 4);
        QCOMPARE(proposed.items.at(0).gramsPerKg, 250.0);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(watcher.unexpected.isEmpty());
    }

    void applyingAnAbsentOilAddsAPlainLiquidLine()
    {
        // The recipe has no cod liver oil, so add mode offers it, and the proposal is the four old
        // lines plus one at the end.
        setup(ControlledImpactMode::Add, QStringLiteral("cod_liver_oil"));
        amountSpin()->setValue(20.0);
        run();
        // The newline in the expected text ties the match to the end of the line, so nothing may
        // follow the ingredient's name.
        QVERIFY(resultsView()->toPlainText().contains(QStringLiteral("Change: Add ingredient — Cod Liver Oil\n")));
        QSignalSpy spy(m_dialog.get(), &ControlledIngredientImpactDialog::applyRequested);
        ModalWatcher watcher;
        ShownBox question;
        watcher.expectBox(&question, QStringLiteral("Yes"));
        applyButton()->click();
        QCOMPARE(spy.count(), 1);
        const Recipe proposed = spy.at(0).at(1).value<Recipe>();
        QCOMPARE(proposed.items.size(), 5);
        QCOMPARE(proposed.items.last().ingredientId, QStringLiteral("cod_liver_oil"));
        QCOMPARE(proposed.items.last().name, QStringLiteral("Cod Liver Oil"));
        // The added line is liquid though the recipe's other lines are dry, and its amount is
        // still given in g/kg: the 20 entered above.
        QCOMPARE(proposed.items.last().type, RecipeLineType::Liquid);
        QCOMPARE(proposed.items.last().gramsPerKg, 20.0);
    }

    void applyNoKeepsDialogOpen()
    {
        setup(ControlledImpactMode::Remove, QStringLiteral("whey_protein_concentrate"));
        run();
        QSignalSpy spy(m_dialog.get(), &ControlledIngredientImpactDialog::applyRequested);
        // finished() is emitted for accept and reject alike, so a count of 0 shows that the dialog
        // didn't close either way.
        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        ModalWatcher watcher;
        ShownBox question;
        watcher.expectBox(&question, QStringLiteral("No"));
        applyButton()->click();
        QCOMPARE(question.title, QStringLiteral("Apply to recipe"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(finished.count(), 0);
    }

    void invalidRequestClearsResults()
    {
        setup(ControlledImpactMode::Remove, QStringLiteral("soya_flour"));
        run();
        // Makes sure there is a result to lose; without it the emptiness checked below would prove
        // nothing.
        QVERIFY(!resultsView()->toPlainText().isEmpty());
        modeCombo()->setCurrentIndex(modeCombo()->findData(int(ControlledImpactMode::Add)));
        // An amount of 0 is not positive, so the run is refused. The results of the earlier
        // removal must not stay beside the message, nor may Apply still offer them.
        amountSpin()->setValue(0.0);
        run();
        QCOMPARE(statusLabel()->text(), QStringLiteral("Enter a positive amount to add."));
        QVERIFY(resultsView()->toPlainText().isEmpty());
        QVERIFY(!applyButton()->isEnabled());
    }

    void failedWriteWithoutTextNamesTheFailure()
    {
        setup(ControlledImpactMode::Remove, QStringLiteral("soya_flour"));
        run();
        // Replaces the file writing with a failure that has a code but an empty text, so the
        // reason shown to the user must come from elsewhere than that text.
        m_dialog->setReportWriter([](const QString &, const QByteArray &) {
            return OperationStatus::failure(QStringLiteral("write_failed"), QString());
        });
        const QString before = statusLabel()->text();
        ModalWatcher watcher;
        // The expectations are queued in the order the dialogs appear: first the export dialog,
        // where the managed export button is pressed, then the box that reports the failure. The
        // count of 2 below confirms that both came up.
        watcher.expect([](QDialog *dialog) {
            if (auto *b = dialog->findChild<QPushButton *>(QStringLiteral("managedExportButton")))
                b->click();
        });
        ShownBox failure;
        watcher.expectBox(&failure, QStringLiteral("OK"));
        buttonNamed(m_dialog.get(), QStringLiteral("Export report (JSON)"))->click();
        QCOMPARE(watcher.shown(), 2);
        QCOMPARE(failure.title, QStringLiteral("Export report"));
        QVERIFY2(failure.detailed.contains(QStringLiteral("Reason:\nCould not write file.")), qPrintable(failure.detailed));
        // A failed export leaves the analysis valid, so its status line must read as before.
        QCOMPARE(statusLabel()->text(), before);
    }

    void addModeOffersOnlyWhatTheRecipeLacks()
    {
        // Fishmeal now stands on two lines, 300 and 50 g/kg. The choice list joins lines by
        // ingredient id: five lines give four entries, and the current amount is 300 + 50 = 350.
        Recipe twice = m_recipe;
        twice.items.append(recipeLine("Fishmeal (bag 2)", 50.0, "dry", "fishmeal"));
        m_dialog->setupForRecipe(twice, m_insight, {}, m_showcase.config(), &m_showcase.catalog, 3,
                                 QStringLiteral("fishmeal"), ControlledImpactMode::Remove);
        QComboBox *source = sourceCombo();
        QCOMPARE(source->count(), 4);
        QCOMPARE(source->currentData().toString(), QStringLiteral("fishmeal"));
        QVERIFY(currentAmountText().startsWith(QStringLiteral("350.00 g/kg")));

        modeCombo()->setCurrentIndex(modeCombo()->findData(int(ControlledImpactMode::Add)));
        // In add mode the list comes from the catalog. The lower bound shows that it was really
        // filled, since the absence checks below would also pass on an empty list.
        QVERIFY2(source->count() > 100, qPrintable(QString::number(source->count())));
        // findData() gives -1 for an id that isn't offered, which is what each ingredient already
        // in the recipe must get.
        for (const RecipeLine &line : std::as_const(twice.items))
            QVERIFY2(source->findData(line.ingredientId) < 0, qPrintable(line.ingredientId));
        QVERIFY(source->findData(QStringLiteral("cod_liver_oil")) >= 0);
        // Going back to quantity mode must rebuild the four-entry list, choose fishmeal and load
        // the joined amount of both its lines, 350, not the 300 of the first.
        modeCombo()->setCurrentIndex(modeCombo()->findData(int(ControlledImpactMode::Quantity)));
        QCOMPARE(source->count(), 4);
        QCOMPARE(source->currentData().toString(), QStringLiteral("fishmeal"));
        QCOMPARE(amountSpin()->value(), 350.0);
    }

    void choicesShowIngredientNamesOnly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("remove") << int(ControlledImpactMode::Remove);
        QTest::addRow("add") << int(ControlledImpactMode::Add);
        QTest::addRow("replace") << int(ControlledImpactMode::Replace);
    }
    void choicesShowIngredientNamesOnly()
    {
        QFETCH(int, mode);
        m_dialog->setupForRecipe(m_recipe, m_insight, {}, m_showcase.config(), &m_showcase.catalog, 3, QString(),
                                 ControlledImpactMode(mode));
        for (QComboBox *combo : m_dialog->findChildren<QComboBox *>()) {
            // The entries of this combo carry mode numbers as data, not ingredient ids, so the
            // check doesn't apply to them.
            if (combo == modeCombo())
                continue;
            for (int i = 0; i < combo->count(); ++i) {
                const QString id = combo->itemData(i).toString();
                // An entry such as "Soya Flour [soya_flour]" fails here: the id belongs in the
                // item's data, not in its text.
                QVERIFY2(!combo->itemText(i).endsWith(QLatin1Char('[') + id + QLatin1Char(']')),
                         qPrintable(combo->itemText(i)));
            }
        }
        // Soya flour is in the recipe, so add mode doesn't offer it: findData() gives -1, and
        // itemText(-1) is an empty string. The other modes list it by its name.
        QCOMPARE(sourceCombo()->itemText(sourceCombo()->findData(QStringLiteral("soya_flour"))),
                 mode == int(ControlledImpactMode::Add) ? QString() : QStringLiteral("Soya Flour"));
    }

    void resultSpeaksTheRecipePanesDataConfidence()
    {
        setup(ControlledImpactMode::Remove, QStringLiteral("soya_flour"));
        run();
        // Computed here from the same recipe, insight and configuration the dialog got, so the
        // test follows the scoring rules when they change and fails only if the dialog's figure
        // departs from them.
        const RecipeConfidence pane = RecipeConfidence::evaluate(m_recipe, m_insight, m_showcase.config(), nullptr);
        const QString expected = QStringLiteral("Data Confidence: %1 % %2")
                                     .arg(pane.percent)
                                     .arg(RecipeConfidence::levelLabel(pane.level));
        const QString text = resultsView()->toPlainText();
        // The added newline makes the match end with the line, so no further words may follow the
        // level.
        QVERIFY2(text.contains(expected + QLatin1Char('\n')), qPrintable(expected + QStringLiteral(" in:\n") + text));
        QVERIFY2(!text.contains(QStringLiteral("Analysis confidence")), qPrintable(text));
        // The status names the compared recipe, not an internal fingerprint.
        const QString status = statusLabel()->text();
        QVERIFY2(status.contains(QStringLiteral("“Impact test”")), qPrintable(status));
        // Looking for the first 12 characters catches the full fingerprint as well as one cut to
        // that length.
        QVERIFY2(!status.contains(ControlledIngredientImpact::recipeFingerprint(m_recipe).left(12)), qPrintable(status));
    }

    void execReportsWhetherAnAnalysisRan_data()
    {
        QTest::addColumn<bool>("runFirst");
        QTest::addRow("closed at once") << false;
        QTest::addRow("ran a test") << true;
    }
    void execReportsWhetherAnAnalysisRan()
    {
        QFETCH(bool, runFirst);
        // execForRecipe() makes its own dialog and blocks until it closes, so the callback given
        // to this watcher does the work inside it. The dialog from init() plays no part here.
        ModalWatcher watcher;
        QString title;
        watcher.expect([&title, runFirst](QDialog *dialog) {
            title = dialog->windowTitle();
            if (runFirst)
                buttonNamed(dialog, QStringLiteral("Run analysis"))->click();
        });
        const bool ran = ControlledIngredientImpactDialog::execForRecipe(
            nullptr, m_recipe, m_insight, {}, m_showcase.config(), &m_showcase.catalog, -1,
            QStringLiteral("soya_flour"), ControlledImpactMode::Remove, {});
        QCOMPARE(title, QStringLiteral("Analyze ingredient impact"));
        // The return value tells whether an analysis ran, not how the dialog was closed.
        QCOMPARE(ran, runFirst);
    }

private:
    // Fills the dialog with the shared recipe and checks that `id` ended up chosen. The id must
    // suit the mode: one the recipe has for removal, quantity and step tests, one it lacks for
    // adding.
    void setup(ControlledImpactMode mode, const QString &id)
    {
        m_dialog->setupForRecipe(m_recipe, m_insight, {}, m_showcase.config(), &m_showcase.catalog, 7, id, mode);
        QCOMPARE(sourceCombo()->currentData().toString(), id);
    }
    // Tests such as repeatedRunHitsTheCache() read the results straight after this, so they count
    // on the analysis being finished when the click returns.
    void run() { buttonNamed(m_dialog.get(), QStringLiteral("Run analysis"))->click(); }
    QComboBox *modeCombo() { return m_dialog->findChild<QComboBox *>(QStringLiteral("impactModeCombo")); }
    QComboBox *sourceCombo() { return m_dialog->findChild<QComboBox *>(QStringLiteral("impactSourceCombo")); }
    // Found by type alone, as are the results view and the table: a second widget of the same type
    // in the dialog could be returned instead, and these lookups would then need object names.
    QDoubleSpinBox *amountSpin() { return m_dialog->findChild<QDoubleSpinBox *>(); }
    QPlainTextEdit *resultsView() { return m_dialog->findChild<QPlainTextEdit *>(); }
    // Looks for the exact English text, so it depends on the box not being translated or reworded;
    // null when none matches.
    QCheckBox *advancedCheck()
    {
        for (QCheckBox *c : m_dialog->findChildren<QCheckBox *>()) {
            if (c->text() == QLatin1String("Show advanced diagnostics"))
                return c;
        }
        return nullptr;
    }
    QPushButton *applyButton() { return buttonNamed(m_dialog.get(), QStringLiteral("Apply to recipe")); }
    QLabel *statusLabel() { return m_dialog->findChild<QLabel *>(QStringLiteral("impactResultStatus")); }
    QString currentAmountText() { return m_dialog->findChild<QLabel *>(QStringLiteral("impactCurrentAmount"))->text(); }

    // Members are destroyed in reverse order, so the directory goes last, and the dialog, which
    // was given a pointer to the showcase's catalog, goes before the showcase.
    QTemporaryDir m_home;
    ShowcaseFixture m_showcase;
    Recipe m_recipe;
    RecipeCompositionInsight m_insight;
    std::unique_ptr<ControlledIngredientImpactDialog> m_dialog;
};

QTEST_MAIN(TestControlledIngredientImpactDialog)
#include "TestControlledIngredientImpactDialog.moc"
