/*
 * Compares the size hints of ContentsLengthComboBox with those of a reference box given the same
 * inputs: a plain QComboBox for the contents-length policy, or a second ContentsLengthComboBox
 * that measures its own items for the widest-item features. The reference carries the expected
 * size, so few pixel values are written down and the tests hold for whatever font and style the
 * machine has. A box and its reference must therefore get identical items, characters, icon size
 * and font before their hints are compared. Rows that change an input check that no earlier
 * measure is served for the new state.
 */
#include "ui/common/combos/ComboPopupOnDemand.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/theme/StyleManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QThreadPool>
#include <QtTest>

class TestContentsLengthComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The theme goes on the whole application, so a box and its
    // reference are measured under the same style sheet.
    void initTestCase() { StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light); }

    void sizedAsTheQtPolicy_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QSize>("icon");
        // A default QSize() is invalid (-1 x -1), which the test reads as "leave the icon size
        // alone". Only the last row passes a valid one.
        QTest::addRow("no characters") << 0 << QString() << QSize();
        QTest::addRow("three characters") << 3 << QString() << QSize();
        QTest::addRow("twelve characters") << 12 << QString() << QSize();
        QTest::addRow("placeholder wider than the characters")
            << 3 << QStringLiteral("Choose a recipe from the list") << QSize();
        QTest::addRow("placeholder narrower than the characters") << 12 << QStringLiteral("Any") << QSize();
        QTest::addRow("a large icon") << 4 << QString() << QSize(40, 40);
    }

    // Both boxes get the same inputs and differ only in how the policy is switched on, so any
    // difference in a hint comes from the class under test.
    void sizedAsTheQtPolicy()
    {
        QFETCH(int, characters);
        QFETCH(QString, placeholder);
        QFETCH(QSize, icon);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *box = new ContentsLengthComboBox;
        auto *reference = new QComboBox;
        // The cast gives both list entries one type; a braced list of two different pointer types
        // would not compile in a range-based for.
        for (QComboBox *combo : {static_cast<QComboBox *>(box), reference}) {
            // Items far longer than the characters: neither box is sized by them.
            combo->addItems({QStringLiteral("Tench fishmeal boilie with a very long name (boilie)"),
                             QStringLiteral("B")});
            combo->setMinimumContentsLength(characters);
            combo->setPlaceholderText(placeholder);
            if (icon.isValid())
                combo->setIconSize(icon);
            layout->addWidget(combo);
        }
        box->setSizedByContentsLength(true);
        reference->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Shown and run through the event loop first, so that the style sheet's polish is in both
        // hints when they are compared.
        window.show();
        QCoreApplication::processEvents();

        QCOMPARE(box->sizeHint(), reference->sizeHint());
        QCOMPARE(box->minimumSizeHint(), reference->minimumSizeHint());
        // Asking for the hints must not have built the popup, so this has to come before
        // showPopup(). The icon row is exempt because QComboBox::setIconSize() itself goes through
        // view(), which creates it.
        if (!icon.isValid())
            QVERIFY(!comboPopupBuilt(box));
        box->showPopup();
        reference->showPopup();
        // The list opens at least as wide as Qt's, and wide enough for the long name whole,
        // which Qt's list cut.
        QVERIFY(box->view()->window()->width() >= reference->view()->window()->width());
        // Row 0 holds the long name. The viewport is compared, not the popup window, because frame
        // and scroll bar take room that the text cannot use.
        QVERIFY2(box->view()->viewport()->width() >= box->view()->sizeHintForIndex(box->model()->index(0, 0)).width(),
                 qPrintable(QStringLiteral("%1 px for %2").arg(box->view()->viewport()->width())
                                .arg(box->view()->sizeHintForIndex(box->model()->index(0, 0)).width())));
        box->hidePopup();
        reference->hidePopup();
    }

    void measureKeptThroughFocus()
    {
        // Two widgets in one window, so that focus has somewhere else to be while the first hint
        // is read.
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *other = new QComboBox;
        auto *box = new ContentsLengthComboBox;
        layout->addWidget(other);
        layout->addWidget(box);
        box->setMinimumContentsLength(6);
        box->setSizedByContentsLength(true);
        // Given before the window is shown; otherwise the box under test could take the initial
        // focus and both readings would be focused ones.
        other->setFocus();
        window.show();
        QCoreApplication::processEvents();
        const QSize unfocused = box->sizeHint();
        // The sheet's focus rule has other borders and padding: the layout must not move.
        box->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(box->sizeHint(), unfocused);
    }

    void measureFollowsItsInputs_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("characters") << QStringLiteral("characters");
        QTest::addRow("icon size") << QStringLiteral("icon");
        QTest::addRow("placeholder") << QStringLiteral("placeholder");
    }

    // The hint is read once before the change, so a size kept from that first reading would show
    // up as a stale answer afterwards. Neither box is shown: the new hint has to be right without
    // a layout pass.
    void measureFollowsItsInputs()
    {
        QFETCH(QString, change);
        ContentsLengthComboBox box;
        QComboBox reference;
        reference.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box.setSizedByContentsLength(true);
        for (QComboBox *combo : {static_cast<QComboBox *>(&box), &reference})
            combo->setMinimumContentsLength(3);
        const QSize before = box.sizeHint();
        for (QComboBox *combo : {static_cast<QComboBox *>(&box), &reference}) {
            if (change == QLatin1String("characters"))
                combo->setMinimumContentsLength(20);
            else if (change == QLatin1String("icon"))
                combo->setIconSize(QSize(48, 48));
            else
                combo->setPlaceholderText(QStringLiteral("Every recipe of every season"));
        }
        // Both checks are needed: the first proves that the change reached the hint at all, the
        // second that it moved to the size Qt gives.
        QVERIFY(box.sizeHint() != before);
        QCOMPARE(box.sizeHint(), reference.sizeHint());
    }

    // The cap works between two bounds: the hint never falls below the minimum characters and
    // grows with the widest item only up to the cap. minimumSizeHint() stays at the characters
    // throughout.
    void widestItemShownUpToItsCap()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *box = new ContentsLengthComboBox;
        layout->addWidget(box);
        box->setSizedByContentsLength(true);
        box->setMinimumContentsLength(8);
        // The baseline for the whole test, taken at 8 characters while there is no cap and no
        // item.
        const QSize contentsLength = box->sizeHint();
        box->setWidestItemCharacters(40);
        box->addItem(QStringLiteral("B"));
        window.show();
        QCoreApplication::processEvents();
        // Short items leave the box at its characters.
        QCOMPARE(box->sizeHint(), contentsLength);

        // Added after the box is shown, as a list filled once the recipes have loaded.
        const QString name = QStringLiteral("Spring Robin Red Fishmeal v3");
        box->addItem(name);
        box->setCurrentIndex(1);
        QCoreApplication::processEvents();
        // The box as wide as it asks to be (a shown window keeps its size; a tab's row gives it room).
        QStyleOptionComboBox option;
        // Builds the option by hand so the style can be asked for the edit field of a box exactly
        // as wide as its hint. That field, without arrow and frame, is what the name must fit
        // into.
        option.initFrom(box);
        option.frame = box->hasFrame();
        option.rect = QRect(QPoint(), box->sizeHint());
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        QVERIFY2(field.width() >= box->fontMetrics().horizontalAdvance(name),
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(field.width()).arg(box->fontMetrics().horizontalAdvance(name))));
        // A short row may still squeeze it to its characters.
        QCOMPARE(box->minimumSizeHint(), contentsLength);

        // Past the cap the name is left to the popup.
        const QSize named = box->sizeHint();
        // The name has 28 characters; with its space, four times over, that makes 116, well past
        // the cap of 40.
        box->addItem(QString(name + QLatin1Char(' ')).repeated(4));
        // The cap counts characters of average width, so it is turned into pixels the same way
        // before it is compared.
        const int cap = 40 * box->fontMetrics().averageCharWidth();
        QVERIFY(box->sizeHint().width() > named.width());
        // Frame, arrow and padding are in both hints and cancel out. What remains is text: at most
        // the cap less the name already shown.
        QVERIFY2(box->sizeHint().width() - named.width() <= cap - box->fontMetrics().horizontalAdvance(name),
                 qPrintable(QStringLiteral("%1 px past %2 px").arg(box->sizeHint().width()).arg(named.width())));

        // Removing the items must shrink the hint again, and a cap of 0 turns the widest-item
        // growth off, so the long name added afterwards changes nothing.
        box->clear();
        QCOMPARE(box->sizeHint(), contentsLength);
        box->setWidestItemCharacters(0);
        box->addItem(name);
        QCOMPARE(box->sizeHint(), contentsLength);
    }

    // The source may lend its measure only while its names and font match the follower's. The box
    // called alone has no source and gives the expected width at each stage.
    void widestItemTakenFromAListOfTheSameNames()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        ContentsLengthComboBox *source = nullptr;
        ContentsLengthComboBox *follower = nullptr;
        ContentsLengthComboBox *alone = nullptr;
        // Iterates over the addresses of the three pointers, so each variable itself receives its
        // new box.
        for (ContentsLengthComboBox **box : {&source, &follower, &alone}) {
            *box = new ContentsLengthComboBox;
            layout->addWidget(*box);
            (*box)->setSizedByContentsLength(true);
            (*box)->setMinimumContentsLength(8);
            (*box)->setWidestItemCharacters(60);
        }
        follower->setWidestItemMeasureSource(source);
        const QStringList names{QStringLiteral("B"), QStringLiteral("Spring Robin Red Fishmeal v3")};
        for (ContentsLengthComboBox *box : {source, follower, alone})
            box->addItems(names);
        window.show();
        QCoreApplication::processEvents();
        // Each box as wide as one that measured its own names (the window's font for all three).
        const QSize measured = alone->sizeHint();
        // Guards the two comparisons below: were the long name not widening the box, all three
        // would agree at the minimum without measuring anything.
        QVERIFY(measured.width() > alone->minimumSizeHint().width());
        QCOMPARE(follower->sizeHint(), measured);
        QCOMPARE(source->sizeHint(), measured);

        // A name only the follower holds is measured by the follower.
        const QString longer = QStringLiteral("Winter Scopex Squid Krill Pop-up with Betaine v12");
        for (ContentsLengthComboBox *box : {follower, alone})
            box->addItem(longer);
        QCOMPARE(follower->sizeHint(), alone->sizeHint());
        QVERIFY(follower->sizeHint().width() > source->sizeHint().width());

        // The same names in a larger font are not the source's measure.
        source->addItem(longer);
        // Source and follower now hold the same three names again, which leaves the font as the
        // only difference between them.
        QFont larger = follower->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        for (ContentsLengthComboBox *box : {follower, alone})
            box->setFont(larger);
        QCOMPARE(follower->sizeHint(), alone->sizeHint());
        QVERIFY(follower->sizeHint().width() > source->sizeHint().width());
    }

    void widestItemMeasuredAheadOnlyForItsTexts_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("the texts measured") << QString();
        QTest::addRow("the texts measured, asked before the measure ends") << QStringLiteral("unfinished");
        QTest::addRow("another name among the items") << QStringLiteral("name");
        QTest::addRow("one item more") << QStringLiteral("item");
        QTest::addRow("an icon on an item") << QStringLiteral("icon");
        QTest::addRow("a larger font") << QStringLiteral("font");
    }

    // One box is given the texts before it is filled, the other never is. Whatever happens in
    // between, both must end at the same width, since a measure taken ahead counts only for the
    // very texts and font it was made with.
    void widestItemMeasuredAheadOnlyForItsTexts()
    {
        QFETCH(QString, change);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *ahead = new ContentsLengthComboBox;
        auto *alone = new ContentsLengthComboBox;
        for (ContentsLengthComboBox *box : {ahead, alone}) {
            layout->addWidget(box);
            // The focused box is measured again in the focus rule's border after the font change.
            box->setFocusPolicy(Qt::NoFocus);
            box->setSizedByContentsLength(true);
            box->setMinimumContentsLength(8);
            box->setWidestItemCharacters(60);
        }
        QStringList names;
        // 200 short names and then a longer one, 201 in all. The widest stands last, so a measure
        // that stopped early would come out too narrow.
        for (int i = 0; i < 200; ++i)
            names.append(QStringLiteral("Spring fishmeal %1").arg(i));
        names.append(QStringLiteral("Spring Robin Red Fishmeal v3"));
        // Polished first, as the page's selector is: the sheet's font is the one measured in.
        window.show();
        QCoreApplication::processEvents();
        ahead->measureItemsAhead(names);
        // A measure ended before the box is filled (or still under way, and waited for); for items
        // other than the texts measured, or in another font, the box's own measure is the right one.
        if (change != QLatin1String("unfinished"))
            QThreadPool::globalInstance()->waitForDone();
        // The "name" row swaps one text and keeps the count at 201, so comparing counts alone
        // would not notice it; the "item" row makes it 202. The new text has 49 characters and is
        // wider than every measured one.
        QStringList items = names;
        const QString longer = QStringLiteral("Winter Scopex Squid Krill Pop-up with Betaine v12");
        if (change == QLatin1String("name"))
            items[3] = longer;
        else if (change == QLatin1String("item"))
            items.append(longer);
        for (ContentsLengthComboBox *box : {ahead, alone}) {
            box->addItems(items);
            if (change == QLatin1String("icon")) {
                QPixmap icon(16, 16);
                icon.fill(Qt::darkGreen);
                // On the widest name: its room for the icon widens the box.
                box->setItemIcon(box->count() - 1, QIcon(icon));
            }
            // The font changes after the items are in, so the earlier measure has to be dropped
            // from a box that is already filled.
            if (change == QLatin1String("font")) {
                QFont larger = box->font();
                larger.setPointSizeF(larger.pointSizeF() * 2);
                box->setFont(larger);
            }
        }
        QCoreApplication::processEvents();
        // Without this, two boxes that both ignored their items would pass the comparison below.
        QVERIFY(alone->sizeHint().width() > alone->minimumSizeHint().width());
        QCOMPARE(ahead->sizeHint(), alone->sizeHint());
    }

    // With the switch off the class has to size itself by its contents like a plain QComboBox,
    // also after it has been on: nothing of the contents-length measure may linger.
    void offSizesAsQComboBox()
    {
        ContentsLengthComboBox box;
        QComboBox reference;
        for (QComboBox *combo : {static_cast<QComboBox *>(&box), &reference}) {
            combo->addItems({QStringLiteral("Tench fishmeal boilie with a very long name"), QStringLiteral("B")});
            combo->setMinimumContentsLength(3);
        }
        QCOMPARE(box.sizeHint(), reference.sizeHint());
        box.setSizedByContentsLength(true);
        // Three characters against a name of over forty: the policy has visibly taken effect
        // before it is switched off again.
        QVERIFY(box.sizeHint().width() < reference.sizeHint().width());
        box.setSizedByContentsLength(false);
        QCOMPARE(box.sizeHint(), reference.sizeHint());
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included after it, or the
// meta-object would be missing at link time.
QTEST_MAIN(TestContentsLengthComboBox)
#include "TestContentsLengthComboBox.moc"
