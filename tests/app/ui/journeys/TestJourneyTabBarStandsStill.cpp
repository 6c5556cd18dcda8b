#include "app/ui/MainWindow.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/ThemeForScope.h"
#include "ui/common/theme/StyleManager.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

/** The first field of `page` the user can type into, as the window shows it. */
QLineEdit *shownField(QWidget *page)
{
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        if (field->isVisible() && field->isEnabled() && !field->isReadOnly() && field->width() > 40)
            return field;
    }
    return nullptr;
}

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

/**
 * A bait maker clicks a tab's title, then into a field of its page, then back to the first
 * tab. The focused tab was framed by a border that added to its box: the bar grew when it
 * took the focus and shrank when the focus went to the field, and every page moved by a few
 * pixels under the pointer and laid itself out again.
 */
class TestJourneyTabBarStandsStill : public QObject
{
    Q_OBJECT
private slots:
    void barAndPagesStayPutThroughClicksAndFocus_data();
    void barAndPagesStayPutThroughClicksAndFocus();
};

void TestJourneyTabBarStandsStill::barAndPagesStayPutThroughClicksAndFocus_data()
{
    QTest::addColumn<StyleManager::Theme>("theme");
    QTest::addRow("light") << StyleManager::Theme::Light;
    QTest::addRow("dark") << StyleManager::Theme::Dark;
    QTest::addRow("gold") << StyleManager::Theme::QvnGold;
}

void TestJourneyTabBarStandsStill::barAndPagesStayPutThroughClicksAndFocus()
{
    QFETCH(StyleManager::Theme, theme);
    const ThemeForScope themed{theme};
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTabWidget *tabs = window->tabs();
    QTabBar *bar = tabs->tabBar();
    // The window gives its first focus to the bar, as a first start does.
    bar->setFocus(Qt::ActiveWindowFocusReason);
    QTRY_VERIFY(bar->hasFocus());
    QTest::qWait(200);

    QWidget *recipes = tabs->widget(MainWindow::RecipesTab);
    QCOMPARE(tabs->currentWidget(), recipes);
    QLineEdit *recipesField = shownField(recipes);
    QVERIFY(recipesField);
    // Its width follows the heavier title of the selected tab; its height is the row of tabs.
    const int barHeightAtShow = bar->height();
    const QRect recipesFieldAtShow = inWindow(recipesField);

    // A click on the Batches title, as the user makes it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(MainWindow::BatchesTab).center());
    QVERIFY(JourneyWindow::waitFor([window] { return window->pageInPlace(MainWindow::BatchesTab); }));
    QTest::qWait(400); // past the fade
    QWidget *batches = tabs->currentWidget();
    QCOMPARE(batches, tabs->widget(MainWindow::BatchesTab));
    QCOMPARE(bar->height(), barHeightAtShow);
    QLineEdit *batchField = shownField(batches);
    QVERIFY(batchField);
    const QRect batchFieldBefore = inWindow(batchField);

    // Into one of its fields: the focus leaves the bar.
    QTest::mouseClick(batchField, Qt::LeftButton, {}, batchField->rect().center());
    QTRY_VERIFY(batchField->hasFocus());
    QTest::qWait(200);
    QCOMPARE(bar->height(), barHeightAtShow);
    QCOMPARE(inWindow(batchField), batchFieldBefore);

    // Back to the recipes, by its title: the page stands where it first stood.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(MainWindow::RecipesTab).center());
    QVERIFY(JourneyWindow::waitFor([tabs, recipes] { return tabs->currentWidget() == recipes; }));
    QTest::qWait(400);
    QCOMPARE(bar->height(), barHeightAtShow);
    QCOMPARE(inWindow(recipesField), recipesFieldAtShow);
    // Every title stays in view: none scrolled out at the bar's end.
    QVERIFY(bar->tabRect(bar->count() - 1).right() < bar->width());
}

QTEST_MAIN(TestJourneyTabBarStandsStill)
#include "TestJourneyTabBarStandsStill.moc"
