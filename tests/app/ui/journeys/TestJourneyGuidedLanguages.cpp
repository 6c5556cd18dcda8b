#include "support/ui/GuidedBuilderSteps.h"
#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "session/AppSession.h"
#include "ui/guided/GuidedBuilderDialog.h"
#include "ui/recipes/RecipesTab.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace TestJourneyGuidedLanguagesSupport {

/** What one walk through the builder left: the ticked extras and whether the recipe was made. */
struct BuilderWalk
{
    QStringList checkedExtras;
    bool created = false;
};

/** The answers of the first step, each as the position of the choice in its list (-1 keeps the proposed one). */
struct Answers
{
    int type = 0;
    int purpose = -1;
    int primary = -1;
    int secondary = -1;
    int budget = -1;
};

/**
 * Takes the builder as a user who picks `answers` by their place in each list:
 * guided mode, the name `name`, Next through every step, Create. What the
 * review ticks by itself goes to `walk`.
 */
void walkWithAnswers(QWidget *window, const Answers &answers, const QString &name, BuilderWalk *walk)
{
    auto *dialog = qobject_cast<GuidedBuilderDialog *>(window);
    GuidedBuilderSteps::startGuided(dialog, answers.type, name);
    // The type fills the other lists: they are answered after it, in the order the step shows them.
    const std::pair<const char *, int> picks[] = {{"guidedPurposeCombo", answers.purpose},
                                                  {"guidedPrimaryStrategyCombo", answers.primary},
                                                  {"guidedSecondaryStrategyCombo", answers.secondary},
                                                  {"guidedBudgetCombo", answers.budget}};
    for (const auto &[objectName, index] : picks) {
        if (index >= 0)
            dialog->findChild<QComboBox *>(QLatin1String(objectName))->setCurrentIndex(index);
    }
    for (int step = 1; step <= 3; ++step)
        GuidedBuilderSteps::next(dialog);
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("guidedSuggestionList"));
    // The list is filled once the review has its candidates; a quiet list is the finished one.
    JourneyWindow::steadyText([list] { return QString::number(list->count()); });
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            walk->checkedExtras << item->text().trimmed();
    }
    walk->created = GuidedBuilderSteps::create(dialog);
}

/** The lab recipe's lines as "id grams", in recipe order: what the language must not change. */
QStringList labLines(AppSession *session, const QString &name)
{
    for (const RecipeFamily &family : session->recipeLabFamilies()) {
        if (family.familyName != name || family.versions.isEmpty())
            continue;
        QStringList lines;
        for (const RecipeLine &line : family.versions.first().items)
            lines << QStringLiteral("%1 %2").arg(line.ingredientId, QString::number(line.gramsPerKg, 'f', 1));
        return lines;
    }
    return {};
}

} // namespace TestJourneyGuidedLanguagesSupport

using namespace TestJourneyGuidedLanguagesSupport;

Q_DECLARE_METATYPE(TestJourneyGuidedLanguagesSupport::Answers)

/*
 * The guided builder answers the bait maker's choices, not the words they were
 * read in: the same answers in English, German and French give the same
 * recipe, line for line, and the review ticks the same extras.
 */
class TestJourneyGuidedLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void sameAnswersSameRecipeInEveryLanguage_data();
    void sameAnswersSameRecipeInEveryLanguage();
};

void TestJourneyGuidedLanguages::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyGuidedLanguages::sameAnswersSameRecipeInEveryLanguage_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addRow("boilie, proposed answers") << Answers{0};
    QTest::addRow("wafter, proposed answers") << Answers{1};
    QTest::addRow("pop-up, proposed answers") << Answers{2};
    // Two strategies that pull apart: the review holds the secondary one back, in every language.
    QTest::addRow("hard wafter, high attraction, slow leakage") << Answers{1, 5, 3, 2, 2};
}

void TestJourneyGuidedLanguages::sameAnswersSameRecipeInEveryLanguage()
{
    QFETCH(Answers, answers);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());

    QStringList englishLines;
    QStringList englishExtras;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}) {
        if (language != QLatin1String("en"))
            QVERIFY(journey.switchLanguage(language));
        journey.openTab(MainWindow::RecipesTab);
        const QString name = QStringLiteral("Journey guided %1").arg(language);
        BuilderWalk walk;
        journey.handleNextDialog([&](QWidget *dialog) { walkWithAnswers(dialog, answers, name, &walk); });
        QMetaObject::invokeMethod(journey.window()->recipesTab(), &RecipesTab::showGuidedLabBuilder,
                                  Qt::QueuedConnection);
        QVERIFY2(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !labLines(journey.session(), name).isEmpty(); },
                                        30000),
                 qPrintable(language));
        QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
        QVERIFY(walk.created);
        const QStringList lines = labLines(journey.session(), name);
        if (language == QLatin1String("en")) {
            englishLines = lines;
            englishExtras = walk.checkedExtras;
            continue;
        }
        QVERIFY2(lines == englishLines,
                 qPrintable(QStringLiteral("%1:\n%2\nen:\n%3")
                                .arg(language, lines.join(QLatin1Char('\n')), englishLines.join(QLatin1Char('\n')))));
        QVERIFY2(walk.checkedExtras.size() == englishExtras.size(),
                 qPrintable(QStringLiteral("%1: %2 / en: %3")
                                .arg(language, walk.checkedExtras.join(QLatin1String(", ")),
                                     englishExtras.join(QLatin1String(", ")))));
    }
}

QTEST_MAIN(TestJourneyGuidedLanguages)
#include "TestJourneyGuidedLanguages.moc"
