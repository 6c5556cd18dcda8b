#include "app/ui/MainWindow.h"
#include "support/LanguagesUnderTest.h"
#include "support/ui/JourneyWindow.h"
#include "ui/common/FullTextPushButton.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

/** The buttons on screen in `root` whose text is drawn cut: "Verl…" for "Verlauf". */
QStringList cutButtons(QWidget *root)
{
    QStringList cut;
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(root->window()) || button->text().isEmpty())
            continue;
        const QString text = button->text();
        // What the text and its icon need inside the button's frame, as the style lays them out.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QFontMetrics metrics = button->fontMetrics();
        int needed = metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        const QSize wanted =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(needed, metrics.height()), button);
        const auto *full = qobject_cast<FullTextPushButton *>(button);
        // A button that wraps shows its words on two lines, all of them.
        const bool whole = full ? QString(full->shownText()).replace(QLatin1Char('\n'), QLatin1Char(' ')) == text
                                : button->width() >= wanted.width();
        if (!whole)
            cut << QStringLiteral("%1 \"%2\" %3 < %4 px")
                       .arg(button->objectName(), full ? full->shownText() : text)
                       .arg(button->width())
                       .arg(wanted.width());
    }
    return cut;
}

} // namespace

/*
 * Every button of the Recipes tab reads whole at 1280 × 800 in every language
 * the program ships: in My Recipes and in Recipe Lab, the side buttons beside
 * the list and the version buttons under it included.
 */
class TestJourneyButtonTexts : public QObject
{
    Q_OBJECT

private slots:
    void recipesButtonsAreWholeAt1280_data();
    void recipesButtonsAreWholeAt1280();
};

void TestJourneyButtonTexts::recipesButtonsAreWholeAt1280_data()
{
    addLanguageRows();
}

void TestJourneyButtonTexts::recipesButtonsAreWholeAt1280()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    if (language != QLatin1String("en"))
        QVERIFY(journey.switchLanguage(language, 1280, 800));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->rowCount() > 0; }));
    QCoreApplication::processEvents();
    QStringList cut = cutButtons(parts.tab);
    auto *lab = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipeLabModeButton"));
    QVERIFY(lab);
    QTest::mouseClick(lab, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->currentWorkspace() == RecipeWorkspace::RecipeLab; }));
    QCoreApplication::processEvents();
    for (const QString &button : cutButtons(parts.tab))
        cut << QStringLiteral("Lab: ") + button;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 at 1280 × 800: %2").arg(language, cut.join(QStringLiteral("; ")))));
}

QTEST_MAIN(TestJourneyButtonTexts)
#include "TestJourneyButtonTexts.moc"
