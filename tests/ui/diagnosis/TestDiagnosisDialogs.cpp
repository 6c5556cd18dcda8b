// The three diagnosis dialogs: the warning center, the exact-exchange preview
// and the advisor's full advice, read as the user sees them.
#include "advisor/RecommendationMutationApply.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "ui/diagnosis/GuidedImprovementPreviewDialog.h"
#include "ui/diagnosis/RecipeImprovementDialog.h"
#include "workbench/insights/advice/AdviceCharacterImpact.h"
#include "ui/diagnosis/RecipeWarningDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// The text is the title plus " text", so a check for an exact title cannot match the body by
// accident. A caller that leaves out the category gets "Structure", and one that wants a finding
// without a category has to pass an empty string.
RecipeDiagnosticFinding finding(qint32 severity, const QString &title, const QString &advice = QString(),
                                const QString &category = QStringLiteral("Structure"))
{
    RecipeDiagnosticFinding f;
    f.severity = severity;
    f.title = title;
    f.text = title + QStringLiteral(" text");
    f.advice = advice;
    f.category = category;
    return f;
}

// Returns label texts in findChildren order, which the order checks below rely on. isHidden() is
// false for a child whose parent has not been shown yet, so this works on dialogs that are built
// but not opened. With a role, just the labels whose "role" property equals it are kept.
QStringList visibleTexts(const QWidget &widget, const char *role = nullptr)
{
    QStringList out;
    for (const QLabel *label : widget.findChildren<QLabel *>()) {
        if (label->isHidden())
            continue;
        if (role && label->property("role").toString() != QLatin1String(role))
            continue;
        out << label->text();
    }
    return out;
}

// Counts the frames named "insightCard" that are not hidden themselves, by the same isHidden()
// rule as visibleTexts, so the dialog need not be open.
int cardsUnder(const QWidget &widget)
{
    int cards = 0;
    for (const QFrame *frame : widget.findChildren<QFrame *>(QStringLiteral("insightCard")))
        cards += frame->isHidden() ? 0 : 1;
    return cards;
}

// Builds a one-for-one exchange: candidate and donor share the same dose in g per kg of dry mix.
// The baseline and confidence fields keep their defaults, so tests that need the tail of the
// preview set them on the returned plan.
RecommendationMutationPlan planOf(double dose, double dryMass)
{
    RecommendationMutationPlan plan;
    plan.valid = true;
    plan.label = QStringLiteral("Plan title");
    plan.candidateName = QStringLiteral("Wheat Gluten");
    plan.donorName = QStringLiteral("Fishmeal");
    plan.candidateDose = dose;
    plan.donorDose = dose;
    plan.dryMassGrams = dryMass;
    // Scales the dose to the whole recipe: 20 g/kg on 850 g of dry mix gives 20 * 850 / 1000 = 17
    // g.
    plan.candidateGrams = dose * dryMass / 1000.0;
    plan.donorGrams = dose * dryMass / 1000.0;
    plan.targetMetric = QStringLiteral("binding");
    return plan;
}

/** Answers every lookup with a marked text, so a retranslation is visible. */
class MarkingTranslator : public QTranslator
{
public:
    // Marks texts of the two named contexts alone. The null string returned for other contexts
    // means "not found" to Qt, which then goes on to the next translator or the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) == "RecipeImprovementDialog" || QByteArray(context) == "RecipeWarningDialog")
            return QStringLiteral("[x] ") + QString::fromUtf8(sourceText);
        return QString();
    }
    // The base class reports empty when no translation file is loaded, and Qt does not announce a
    // language change for an empty translator. Without this override the dialogs would not be told
    // to retranslate.
    bool isEmpty() const override { return false; }
};

} // namespace

// Builds each dialog from literal data and reads it back through label texts, object names and the
// body text. Most tests inspect the dialog without opening it; the outcome test runs exec() and
// drives it from a queued timer. The tests share no members, but the default locale and the
// installed translator belong to the whole process, so a test that changes one restores it before
// its first check. Slots ending in _data feed rows to the slot of the same name, which runs once
// per row.
class TestDiagnosisDialogs : public QObject
{
    Q_OBJECT
private slots:
    void warningCenterSections()
    {
        RecipeWarningList list;
        list.valid = true;
        // The note has neither advice nor category, and the second critical finding has advice
        // made of blanks alone. Both must come out without an action line, which leaves one action
        // for three cards.
        list.findings = {finding(0, "Crumbly dough", "Add a binder."), finding(2, "Note one", QString(), QString()),
                         finding(0, "Too wet", "  ")};
        RecipeWarningDialog dialog(list);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Recipe Warning Center"));
        const QStringList titles = visibleTexts(dialog, "section-title");
        // Severity 0 is filed under "Critical" and severity 2 under "Notes". Groups without a
        // finding must not leave a heading behind, which the next check covers.
        QVERIFY2(titles.contains("Critical") && titles.contains("Notes"), qPrintable(titles.join('|')));
        QVERIFY(!titles.contains("Warnings") && !titles.contains("OK"));
        QCOMPARE(cardsUnder(dialog), 3);
        const QStringList texts = visibleTexts(dialog);
        QVERIFY(!texts.contains("No warnings to show."));
        QCOMPARE(texts.count(QStringLiteral("Recommended action: Add a binder.")), 1);
        // filter() matches substrings, so this also catches an action line with nothing after its
        // label, which the exact count above would miss.
        QCOMPARE(texts.filter(QStringLiteral("Recommended action")).size(), 1);
        // The note has no category, the two critical findings do.
        QCOMPARE(texts.count(QStringLiteral("Structure")), 2);
    }

    void warningCenterEmptyStates_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("emptyShown");
        QTest::addRow("nothing") << "" << "Recipe Warning Center" << true;
        // A detail text without findings changes the window title and replaces the "No warnings"
        // line, so the dialog does not claim that all is well above a report.
        QTest::addRow("detail only") << "Moisture report\nline two" << "Recipe Diagnostics" << false;
    }
    void warningCenterEmptyStates()
    {
        QFETCH(QString, detail);
        QFETCH(QString, title);
        QFETCH(bool, emptyShown);
        RecipeWarningDialog dialog(RecipeWarningList{}, nullptr, detail);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(visibleTexts(dialog).contains(QStringLiteral("No warnings to show.")), emptyShown);
        const QLabel *detailLabel = dialog.findChild<QLabel *>(QStringLiteral("recipeDiagnosticsDetailLabel"));
        // The detail label is created just when there is detail text; an empty string must leave
        // no label at all.
        QCOMPARE(detailLabel != nullptr, !detail.isEmpty());
        // Plain text keeps the line break of the report and shows any markup characters in it
        // literally.
        if (detailLabel)
            QCOMPARE(detailLabel->textFormat(), Qt::PlainText);
    }

    void previewBody_data()
    {
        QTest::addColumn<double>("dose");
        QTest::addColumn<double>("dryMass");
        QTest::addColumn<QStringList>("lines");
        // The per-kilo block repeats the dose and the recipe block uses the scaled grams, 20 * 850
        // / 1000 = 17. Whole amounts carry no decimal. The donor lines use the typographic minus
        // sign, not a hyphen, so keep it when editing.
        QTest::addRow("20 g/kg on 850 g dry")
            << 20.0 << 850.0
            << QStringList{"Plan title", "Target metric: binding", "", "Per 1 kg dry mix:", "+20 g Wheat Gluten",
                           QStringLiteral("−20 g Fishmeal"), "", "For this recipe (850 g dry):", "+17 g Wheat Gluten",
                           QStringLiteral("−17 g Fishmeal")};
        // 12.34 is cut to one decimal, 12.3. With 1000 g of dry mix both blocks show the same
        // amount.
        QTest::addRow("12.34 g/kg on 1000 g dry")
            << 12.34 << 1000.0
            << QStringList{"Plan title", "Target metric: binding", "", "Per 1 kg dry mix:", "+12.3 g Wheat Gluten",
                           QStringLiteral("−12.3 g Fishmeal"), "", "For this recipe (1000 g dry):",
                           "+12.3 g Wheat Gluten", QStringLiteral("−12.3 g Fishmeal")};
    }
    void previewBody()
    {
        QFETCH(double, dose);
        QFETCH(double, dryMass);
        QFETCH(QStringList, lines);
        GuidedImprovementPreviewDialog dialog;
        // With an empty presentation the heading falls back to the plan's label and the metric
        // line to its targetMetric. The body is compared line by line, so blank lines count too.
        dialog.setPreview(RecipeSuggestedImprovementPresentation{}, planOf(dose, dryMass));
        QCOMPARE(dialog.bodyText().split('\n'), lines);
    }

    // Covers what follows the ten lines checked in previewBody: the predicted change, the
    // confidence and the character warning. It also shows that the presentation's own title and
    // metric label win over those of the plan.
    void previewTail()
    {
        RecipeSuggestedImprovementPresentation presentation;
        presentation.title = QStringLiteral("Add 20 g Wheat Gluten");
        presentation.metricLabel = QStringLiteral("Binding");
        // Differs from the detail just by the blanks around it. The two are compared after
        // trimming, so the sentence must appear once at the end of the body.
        presentation.item.characterWarning = QStringLiteral(" Firmer skin. ");
        presentation.item.detail = QStringLiteral("Firmer skin.");
        RecommendationMutationPlan plan = planOf(20.0, 850.0);
        plan.hasBaseline = true;
        plan.baselineTargetValue = 0.5;
        // A predicted change of zero is still printed, with a plus sign: "0.50 → 0.50 (+0.00)".
        plan.predictedDelta = 0.0;
        plan.expectedTargetValue = 0.5;
        // 0.005 is 0.5 percent, which rounds up to "1%".
        plan.confidence = 0.005;
        GuidedImprovementPreviewDialog dialog;
        dialog.setPreview(presentation, plan);
        const QStringList lines = dialog.bodyText().split('\n');
        QCOMPARE(lines.first(), presentation.title);
        QCOMPARE(lines.at(1), QStringLiteral("Target metric: Binding"));
        QCOMPARE(lines.mid(10), (QStringList{"", "Predicted change:", QStringLiteral("0.50 → 0.50 (+0.00)"), "",
                                             "Confidence: 1%", "", "Firmer skin."}));

        // The same dialog gets a second preview, so the new body must replace the old one. A
        // confidence of zero drops its line instead of printing "0%".
        plan.confidence = 0.0;
        plan.hasBaseline = false;
        // Close enough to a whole number to be shown as "+7 g" and not "+7.0 g". Just the dose
        // changes here; the grams for the recipe stay as planOf set them.
        plan.candidateDose = 7.0000004;
        dialog.setPreview(presentation, plan);
        QVERIFY(!dialog.bodyText().contains(QStringLiteral("Confidence")));
        QVERIFY2(dialog.bodyText().contains(QStringLiteral("+7 g Wheat Gluten")), qPrintable(dialog.bodyText()));
    }

    void previewNumbersFollowTheLanguage()
    {
        // The interface language puts its locale in force as the application does when it starts.
        const QLocale previous;
        // The default locale has to be changed before the body text is built, since the numbers
        // are formatted at that point.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        RecommendationMutationPlan plan = planOf(12.34, 1000.0);
        plan.hasBaseline = true;
        plan.baselineTargetValue = 0.5;
        plan.predictedDelta = 0.25;
        plan.expectedTargetValue = 0.75;
        GuidedImprovementPreviewDialog dialog;
        dialog.setPreview(RecipeSuggestedImprovementPresentation{}, plan);
        const QStringList lines = dialog.bodyText().split('\n');
        // Restored before the first check, because a failed QCOMPARE returns from the slot and
        // would leave the later tests running with German numbers.
        QLocale::setDefault(previous);
        QCOMPARE(lines.at(4), QStringLiteral("+12,3 g Wheat Gluten"));
        QCOMPARE(lines.at(7), QStringLiteral("For this recipe (1.000 g dry):"));
        QCOMPARE(lines.at(12), QStringLiteral("0,50 → 0,75 (+0,25)"));
    }

    // Runs one dialog through three rounds: the apply button, closing the window, and the Return
    // key. Reusing the dialog shows that no answer is carried over from the round before.
    void previewOutcome()
    {
        GuidedImprovementPreviewDialog dialog;
        dialog.setPreview(RecipeSuggestedImprovementPresentation{}, planOf(20.0, 850.0));
        // exec() blocks in its own event loop, so the click must be queued beforehand; the zero
        // timer fires once that loop runs. Passing the dialog as context drops the timer if the
        // dialog is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QPushButton *>(QStringLiteral("guidedImprovementApplyButton"))->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.applyConfirmed());

        // Setting a new preview must clear the earlier confirmation, or closing the window below
        // would still count as approval.
        dialog.setPreview(RecipeSuggestedImprovementPresentation{}, planOf(20.0, 850.0));
        QVERIFY(!dialog.applyConfirmed());
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.applyConfirmed());

        // Enter confirms, even with the focus on Cancel.
        dialog.setPreview(RecipeSuggestedImprovementPresentation{}, planOf(20.0, 850.0));
        QTimer::singleShot(0, &dialog, [&dialog] {
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Cancel"))
                    button->setFocus();
            }
            // The key goes to the widget that holds the focus, not straight to the dialog, so it
            // takes the same route as a key pressed by the user.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.applyConfirmed());
    }

    void adviceAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // Amounts are rounded to one decimal, and a decimal of zero is dropped: 95.45 gives "95.5"
        // but 95.04 gives "95".
        QTest::addRow("95.45 rounds up") << 95.45 << "95.5";
        QTest::addRow("95.04 is whole") << 95.04 << "95";
        QTest::addRow("120") << 120.0 << "120";
        QTest::addRow("zero") << 0.0 << "0";
        // -2.25 is exact in binary and so a true tie. Rounding away from zero gives -2.3, where
        // rounding to even would give -2.2.
        QTest::addRow("negative half away from zero") << -2.25 << "-2.3";
    }
    void adviceAmounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(formatAdviceAmount(amount), text);
    }

    // Priorities 0, 1 and 2 become the high, medium and low groups. The items are passed out of
    // order to show that the dialog sorts them into groups, and priority 7 belongs to none, so
    // that item must not appear.
    void adviceGroupsAndCards()
    {
        RecipeImprovementAdvice advice;
        advice.valid = true;
        const auto item = [](int priority, const QString &title) {
            RecipeImprovementItem i;
            i.priorityLevel = priority;
            i.title = title;
            return i;
        };
        RecipeImprovementItem amounts = item(2, "Low one");
        amounts.candidateName = QStringLiteral("Fishmeal");
        amounts.currentAmount = 120.0;
        amounts.suggestedAmount = 95.45;
        amounts.amountUnit = QStringLiteral("g/kg");
        amounts.characterWarning = QStringLiteral("Same words");
        // Equal to the character warning once trimmed, so the card must show the words a single
        // time.
        amounts.detail = QStringLiteral(" Same words ");
        RecipeImprovementItem range = item(0, "High one");
        // This item has an amount text but no figures, and the dialog must not make a "Suggested
        // range" line from it.
        range.amountText = QStringLiteral("a little more");
        advice.items = {amounts, range, item(2, "Low two"), item(1, "Medium one"), item(7, "Out of range")};

        RecipeImprovementDialog dialog(advice, RecipeImprovementContext{});
        // Group headings and item titles share one role, so this list fixes the whole order:
        // groups by priority, and within a group the order of the input, "Low one" before "Low
        // two".
        QCOMPARE(visibleTexts(dialog, "section-title"),
                 (QStringList{"High priority", "High one", "Medium priority", "Medium one", "Low priority", "Low one",
                              "Low two"}));
        const QStringList texts = visibleTexts(dialog);
        QVERIFY(texts.contains(QStringLiteral("Suggested amount: 120 g/kg → 95.5 g/kg")));
        QVERIFY(texts.contains(QStringLiteral("Ingredient: Fishmeal (currently 120 g/kg)")));
        QVERIFY(texts.filter(QStringLiteral("Suggested range")).isEmpty());
        QCOMPARE(texts.count(QStringLiteral("Same words")), 1);
        QVERIFY(!texts.contains(QStringLiteral("Out of range")));
        // The context is empty, with neither recipe nor catalog, so no character line may be
        // created.
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("advisorCharacterImpactLine")));
    }

    void adviceCharacterLine()
    {
        Ingredient fishmeal;
        fishmeal.id = QStringLiteral("fishmeal");
        fishmeal.name = QStringLiteral("Fishmeal");
        // The context holds a pointer to this catalog. It is declared before the dialog and
        // therefore outlives it.
        const IngredientCatalog catalog{fishmeal};
        RecipeLine line;
        line.ingredientId = QStringLiteral("semolina");
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = 1000.0;
        RecipeImprovementContext context;
        context.recipe.items = {line};
        context.catalog = &catalog;

        RecipeImprovementAdvice advice;
        advice.valid = true;
        RecipeImprovementItem i;
        i.title = QStringLiteral("Add fishmeal");
        // The candidate is found in the catalog by this id. The recipe's own line uses an id that
        // the catalog does not contain.
        i.candidateId = QStringLiteral("fishmeal");
        i.suggestedAmount = 100.0;
        advice.items = {i};
        RecipeImprovementDialog dialog(advice, context);
        const QLabel *impact = dialog.findChild<QLabel *>(QStringLiteral("advisorCharacterImpactLine"));
        QVERIFY(impact);
        // Compared with the output of the shared function and not with fixed words, so the test
        // checks that the dialog passes on recipe, item and catalog, and survives a change of
        // wording.
        QCOMPARE(impact->text(), adviceCharacterImpactText(context.recipe, i, &catalog));
    }

    void languageChangeRetitlesOnlyExistingGroups()
    {
        RecipeImprovementAdvice advice;
        advice.valid = true;
        RecipeImprovementItem i;
        i.priorityLevel = 1;
        i.title = QStringLiteral("Medium one");
        advice.items = {i};
        RecipeImprovementDialog dialog(advice, RecipeImprovementContext{});
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to the top-level widgets, so the dialog does not react
        // until the event queue has run.
        QCoreApplication::processEvents();
        const QStringList titles = visibleTexts(dialog, "section-title");
        const QString windowTitle = dialog.windowTitle();
        // Titles are read first and checked after the translator is gone, so a failed check cannot
        // leave it installed for other tests.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        // Only the heading that exists is retitled; the card keeps its text.
        QCOMPARE(titles, (QStringList{"[x] Medium priority", "Medium one"}));
        QCOMPARE(windowTitle, QStringLiteral("[x] Recipe Improvement Advisor"));
        // Removing the translator triggers a second language change, which must bring the original
        // title back.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Recipe Improvement Advisor"));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file has to be included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestDiagnosisDialogs)
#include "TestDiagnosisDialogs.moc"
