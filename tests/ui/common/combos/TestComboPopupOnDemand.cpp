/*
 * Checks that a combo box's popup is built when it is first opened, not while the box is put into
 * a page, and that the box otherwise matches one handled by Qt alone. An application-wide event
 * filter, found as a direct child of qApp, makes the difference. Page builds two equal boxes,
 * taking the filter off qApp only while the second is placed, and the tests compare the pair. The
 * theme has to be applied before a Page is built, since the filter is looked up rather than
 * created here.
 */
#include "ui/common/combos/ComboPopupOnDemand.h"
#include "ui/common/theme/StyleManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

enum class Placement { Layout, MovedPanel, ItemView };

QComboBox *filled(QComboBox *combo)
{
    combo->addItems({QStringLiteral("Fishmeal"), QStringLiteral("Birdfood blend with a long name")});
    // Neither of the two compared boxes draws a focus ring.
    combo->setFocusPolicy(Qt::NoFocus);
    return combo;
}

ComboPopupOnDemandFilter *installedFilter()
{
    return qApp->findChild<ComboPopupOnDemandFilter *>(QString(), Qt::FindDirectChildrenOnly);
}

/** Puts a new combo box under `layout` the way `placement` says and returns it. */
QComboBox *place(QVBoxLayout *layout, Placement placement)
{
    auto *combo = filled(new QComboBox);
    if (placement == Placement::Layout) {
        layout->addWidget(combo);
    } else if (placement == Placement::MovedPanel) {
        // The box enters the panel while the panel is still parentless, so its later arrival under
        // the window comes through its parent's move, not its own.
        auto *panel = new QWidget;
        (new QVBoxLayout(panel))->addWidget(combo);
        layout->addWidget(panel);
    } else {
        auto *view = new QTableView;
        auto *model = new QStandardItemModel(1, 1, view);
        view->setModel(model);
        layout->addWidget(view);
        // The view is already in the window here, and takes ownership of the box as it moves it
        // into its viewport.
        view->setIndexWidget(model->index(0, 0), combo);
    }
    return combo;
}

/**
 * A page with two combo boxes placed the same way: `combo` with the filter installed
 * and `reference` with it taken off for a moment, as Qt alone would have it.
 */
struct Page
{
    // Owns both boxes through the widget tree, so the two pointers are valid as long as the Page.
    QWidget window;
    QComboBox *combo = nullptr;
    QComboBox *reference = nullptr;

    explicit Page(Placement placement)
    {
        auto *layout = new QVBoxLayout(&window);
        combo = place(layout, placement);
        qApp->removeEventFilter(installedFilter());
        reference = place(layout, placement);
        // Removing an event filter leaves it a child of qApp, so the lookup still finds the same
        // object to put back.
        qApp->installEventFilter(installedFilter());
        window.resize(420, 320);
        window.show();
        QCoreApplication::processEvents();
    }
};

QString delegateClass(QComboBox *combo)
{
    return QString::fromLatin1(combo->view()->itemDelegate()->metaObject()->className());
}

} // namespace

Q_DECLARE_METATYPE(Placement)

class TestComboPopupOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light); }

    void installedOnceByTheTheme()
    {
        StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Dark);
        StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light);
        // Three theme changes have run by now, counting the one in initTestCase, and must leave a
        // single filter.
        QCOMPARE(qApp->findChildren<ComboPopupOnDemandFilter *>().size(), 1);
        // A null application must be tolerated; reaching the end of the test is the check.
        installComboPopupOnDemandFilter(nullptr);
    }

    void popupBuiltOnFirstOpen_data()
    {
        QTest::addColumn<Placement>("placement");
        QTest::addRow("into a layout") << Placement::Layout;
        QTest::addRow("panel moved under the page") << Placement::MovedPanel;
        QTest::addRow("cell of an item view") << Placement::ItemView;
    }

    void popupBuiltOnFirstOpen()
    {
        QFETCH(Placement, placement);
        Page page(placement);
        QVERIFY(page.combo->isVisible());
        // Has to come before any call to view(), which itself builds the popup.
        QVERIFY(!comboPopupBuilt(page.combo));
        // Qt alone builds it on the move.
        QVERIFY(comboPopupBuilt(page.reference));

        // Measured and drawn as Qt alone measures and draws it.
        QCOMPARE(page.combo->sizeHint(), page.reference->sizeHint());
        QCOMPARE(page.combo->minimumSizeHint(), page.reference->minimumSizeHint());
        QCOMPARE(page.combo->grab().toImage(), page.reference->grab().toImage());

        page.combo->showPopup();
        page.reference->showPopup();
        QVERIFY(comboPopupBuilt(page.combo));
        QCOMPARE(delegateClass(page.combo), delegateClass(page.reference));
        // The view's window is the popup's own top-level container, so this compares the opened
        // popups' sizes.
        QCOMPARE(page.combo->view()->window()->size(), page.reference->view()->window()->size());
        QCOMPARE(page.combo->view()->model()->rowCount(), 2);
        page.combo->hidePopup();
        page.reference->hidePopup();
    }

    void polishedComboFollowsANewSheet()
    {
        Page page(Placement::Layout);
        const int before = page.combo->sizeHint().height();
        // With a hint 24 pixels high, the sheet asks for 64 and the new hint must reach at least
        // that.
        page.combo->setStyleSheet(QStringLiteral("QComboBox { min-height: %1px; }").arg(before + 40));
        QVERIFY(page.combo->sizeHint().height() >= before + 40);
    }

    void otherWidgetsKeepTheirStyleChange()
    {
        // A widget that is not a combo box sees its style change while it is moved.
        struct Counting : QWidget
        {
            int styleChanges = 0;
            void changeEvent(QEvent *event) override
            {
                if (event->type() == QEvent::StyleChange)
                    ++styleChanges;
                QWidget::changeEvent(event);
            }
        };
        QWidget window;
        auto *widget = new Counting;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(widget);
        // No events are processed in between, so the style change must arrive during addWidget
        // itself.
        QVERIFY(widget->styleChanges > 0);
    }
};

QTEST_MAIN(TestComboPopupOnDemand)
#include "TestComboPopupOnDemand.moc"
