#include "workbench/recipes/RecipeWorkbench.h"
#include "app/ui/MainWindow.h"
#include "support/LanguagesUnderTest.h"
#include "support/ui/JourneyWindow.h"
#include "session/AppSession.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/FullTextPushButton.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/guided/GuidedBuilderDialog.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/families/RecipeWorkspace.h"
#include "core/Recipe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <algorithm>
#include <functional>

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

/** The boxes on screen in `root` whose current text is clipped: neither whole nor elided with its tip. */
QStringList clippedBoxes(QWidget *root)
{
    QStringList cut;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(root->window()) || box->currentText().isEmpty() || box->isEditable()
            || qobject_cast<FullTextComboBox *>(box))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->currentText();
        option.currentIcon = box->itemIcon(box->currentIndex());
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        int needed = box->fontMetrics().horizontalAdvance(box->currentText());
        if (!option.currentIcon.isNull())
            needed += box->iconSize().width() + 4;
        if (field.width() < needed)
            cut << QStringLiteral("%1 \"%2\" %3 < %4 px")
                       .arg(box->objectName(), box->currentText())
                       .arg(field.width())
                       .arg(needed);
    }
    return cut;
}

/** The labels on screen in `root` drawn with less room than their text takes. */
QStringList cutLabels(QWidget *root)
{
    QStringList cut;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root->window()) || label->text().isEmpty())
            continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        const bool tooNarrow = !label->wordWrap() && label->width() < label->sizeHint().width();
        if (label->height() < needed || tooNarrow)
            cut << QStringLiteral("\"%1\" %2 × %3 px for %4 × %5")
                       .arg(label->text())
                       .arg(label->width())
                       .arg(label->height())
                       .arg(label->wordWrap() ? label->width() : label->sizeHint().width())
                       .arg(needed);
    }
    return cut;
}

/** The items of `box` its open list draws narrower than their text: elided there. */
QStringList cutItems(QComboBox *box)
{
    QStringList cut;
    box->showPopup();
    QAbstractItemView *items = box->view();
    if (!JourneyWindow::waitFor([items] { return items->isVisible(); }, 3000))
        return {QStringLiteral("the list did not open")};
    QCoreApplication::processEvents();
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex item = box->model()->index(row, box->modelColumn());
        // What the item needs as the list itself measures it (with the sheet's padding), and the
        // room the list draws it in: its viewport's width, whatever the item's own rectangle says.
        const int needed = items->sizeHintForIndex(item).width();
        const int shown = items->viewport()->width();
        if (shown < needed)
            cut << QStringLiteral("\"%1\" %2 < %3 px").arg(box->itemText(row)).arg(shown).arg(needed);
    }
    box->hidePopup();
    return cut;
}

/** What does not fit on the page of `tab`: a sideways scroll, a clipped box, a cut button in Settings. */
QStringList pageFaults(QWidget *page, int tab)
{
    QStringList found;
    for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(page->window()) || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            || !area->widget())
            continue;
        if (area->horizontalScrollBar()->isVisible())
            found << QStringLiteral("tab %1: %2 %3 px wide in %4")
                         .arg(tab)
                         .arg(area->objectName())
                         .arg(area->widget()->width())
                         .arg(area->viewport()->width());
    }
    for (const QString &box : clippedBoxes(page))
        found << QStringLiteral("tab %1: %2").arg(tab).arg(box);
    if (tab == MainWindow::SettingsTabIndex) {
        for (const QString &button : cutButtons(page))
            found << QStringLiteral("tab %1: %2").arg(tab).arg(button);
    }
    return found;
}

/**
 * What `faults` still finds once the window has laid itself out: a text set a moment
 * ago is laid out at a later turn of the loop, and a loaded machine takes its time to
 * get there. Empty as soon as nothing is cut; a text cut for good is found after the wait.
 */
QStringList faultsOnceLaidOut(const std::function<QStringList()> &faults)
{
    QStringList found;
    JourneyWindow::waitFor([&] {
        found = faults();
        return found.isEmpty();
    });
    return found;
}

/** A first start at 1280 × 800, switched to `language` unless it is English. */
bool startAt1280In(JourneyWindow &journey, const QString &language)
{
    if (!journey.isValid() || !journey.start(1280, 800))
        return false;
    return language == QLatin1String("en") || journey.switchLanguage(language, 1280, 800);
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
    void boxesListsAndScoreAreWholeAt1280_data();
    void boxesListsAndScoreAreWholeAt1280();
    void everyPageFitsTheWindowAt1280_data();
    void everyPageFitsTheWindowAt1280();
};

void TestJourneyButtonTexts::recipesButtonsAreWholeAt1280_data()
{
    addLanguageRows();
}

void TestJourneyButtonTexts::recipesButtonsAreWholeAt1280()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startAt1280In(journey, language));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->model()->rowCount() > 0; }));
    QStringList cut = faultsOnceLaidOut([&] { return cutButtons(parts.tab); });
    auto *lab = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipeLabModeButton"));
    QVERIFY(lab);
    QTest::mouseClick(lab, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    for (const QString &button : faultsOnceLaidOut([&] { return cutButtons(parts.tab); }))
        cut << QStringLiteral("Lab: ") + button;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 at 1280 × 800: %2").arg(language, cut.join(QStringLiteral("; ")))));
}

void TestJourneyButtonTexts::boxesListsAndScoreAreWholeAt1280_data()
{
    addLanguageRows();
}

void TestJourneyButtonTexts::boxesListsAndScoreAreWholeAt1280()
{
    // The version box of a locked recipe ("v1 — Aktuell • Produkti…"), the goal list of the
    // optimizer ("Strukture…obustheit") and a pop-up's score sentence in Recipe Lab were cut.
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startAt1280In(journey, language));
    MainWindow *window = journey.window();
    QStringList cut;
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->model()->rowCount() > 0; }));
    auto *lock = parts.tab->findChild<QPushButton *>(QStringLiteral("versionLockButton"));
    QVERIFY(lock);
    const QString unlocked = parts.versions->currentText();
    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText() != unlocked; }));
    QCoreApplication::processEvents();
    auto *versions = qobject_cast<FullTextComboBox *>(parts.versions);
    QVERIFY(versions);
    // The pane lays the box out again once its new text is in; a text cut for good stays cut.
    JourneyWindow::waitFor([versions] { return versions->shownText() == versions->currentText(); });
    if (versions->shownText() != versions->currentText())
        cut << QStringLiteral("version box: \"%1\"").arg(versions->shownText());

    journey.openTab(MainWindow::InsightsTab);
    for (const QString &item : cutItems(window->insightsTab()->goalProfileSelector()))
        cut << QStringLiteral("goal list: ") + item;

    // A pop-up made in Recipe Lab with the guided builder, its score read where it is shown.
    journey.openRecipesTab();
    const QString name = QStringLiteral("Whole Pop-up");
    journey.handleNextDialog([&name](QWidget *opened) {
        auto *dialog = qobject_cast<GuidedBuilderDialog *>(opened);
        QVERIFY(dialog);
        auto *type = dialog->findChild<QComboBox *>(QStringLiteral("guidedTypeCombo"));
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("guidedNameEdit"));
        auto *next = dialog->findChild<QPushButton *>(QStringLiteral("guidedNextButton"));
        auto *create = dialog->findChild<QPushButton *>(QStringLiteral("guidedCreateButton"));
        QVERIFY(type && nameEdit && next && create);
        type->setCurrentIndex(type->findData(int(BaitType::Popup)));
        nameEdit->setText(name);
        for (int step = 0; step < 3; ++step)
            QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(create, Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    QMetaObject::invokeMethod(parts.tab, &RecipesTab::showGuidedLabBuilder, Qt::QueuedConnection);
    QVERIFY(JourneyWindow::waitFor([&] {
        for (const RecipeFamily &family : journey.session()->recipeLabFamilies()) {
            if (family.familyName == name)
                return journey.pendingAnswers() == 0;
        }
        return false;
    }, 20000));
    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    auto *score = parts.tab->findChild<MetricStatusIndicator *>(QStringLiteral("recipeQualityIndicator"));
    QVERIFY(score);
    QWidget *column = score->parentWidget();
    QVERIFY(JourneyWindow::waitFor([score] { return score->isVisible() && score->hasStatus(); }, 15000));
    // The sentence under the score is laid out after it arrives, at a turn of its own.
    for (const QString &label : faultsOnceLaidOut([column] { return cutLabels(column); }))
        cut << QStringLiteral("Lab score: ") + label;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 at 1280 × 800: %2").arg(language, cut.join(QStringLiteral("; ")))));
}

void TestJourneyButtonTexts::everyPageFitsTheWindowAt1280_data()
{
    addLanguageRows();
}

void TestJourneyButtonTexts::everyPageFitsTheWindowAt1280()
{
    // Each page once, as a user walks the tabs: in Spanish and French the Production Log's
    // action row was wider than the window (the page scrolled sideways, its info button and
    // "Exportar" cut at the edge), the catalogue's view filter drew "Todos los ingredientes"
    // without its last letter, and Settings held "Restaurar el catálogo de ingredientes
    // predeterminado" to the width of the fields above it.
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startAt1280In(journey, language));
    QStringList faults;
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        QWidget *page = journey.openTab(tab);
        QVERIFY(page);
        faults << faultsOnceLaidOut([page, tab] { return pageFaults(page, tab); });
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 at 1280 × 800: %2").arg(language, faults.join(QStringLiteral("; ")))));
}

QTEST_MAIN(TestJourneyButtonTexts)
#include "TestJourneyButtonTexts.moc"
