#include "ui/common/HiddenWhileRebuilt.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

/** A wrapped label that counts how often a layout measures it. */
class CountingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override
    {
        ++measured;
        return QLabel::heightForWidth(width);
    }
    static inline int measured = 0;
};

/** A window whose page holds a field and forty hidden wrapped cards. */
struct Page
{
    QWidget window;
    QWidget *container = new QWidget(&window);
    QLineEdit *field = new QLineEdit(container);
    QList<CountingLabel *> cards;

    Page()
    {
        auto *outer = new QVBoxLayout(&window);
        outer->addWidget(container);
        auto *layout = new QVBoxLayout(container);
        layout->addWidget(field);
        for (int i = 0; i < 40; ++i) {
            auto *card = new CountingLabel(QStringLiteral("A card text long enough to wrap over several lines "
                                                          "when the page is narrow, number %1").arg(i),
                                           container);
            card->setWordWrap(true);
            card->hide();
            layout->addWidget(card);
            cards.append(card);
        }
        window.resize(300, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void showCards()
    {
        for (CountingLabel *card : std::as_const(cards))
            card->show();
    }
};

} // namespace

class TestHiddenWhileRebuilt : public QObject
{
    Q_OBJECT
private slots:
    void cardsShownInsideAreMeasuredForOneLayoutPass();
    void containerAndFocusComeBack();
    void hiddenContainerStaysHidden();
};

void TestHiddenWhileRebuilt::cardsShownInsideAreMeasuredForOneLayoutPass()
{
    Page unguarded;
    CountingLabel::measured = 0;
    unguarded.showCards();
    const int measuredUnguarded = CountingLabel::measured;

    Page guarded;
    CountingLabel::measured = 0;
    {
        const HiddenWhileRebuilt rebuilt(guarded.container);
        guarded.showCards();
    }
    const int measuredGuarded = CountingLabel::measured;

    // Shown one by one in a visible page, each card lays out every card shown before it.
    QVERIFY2(measuredGuarded * 5 < measuredUnguarded,
             qPrintable(QStringLiteral("%1 measurements guarded, %2 unguarded").arg(measuredGuarded).arg(measuredUnguarded)));
    QCOMPARE(guarded.cards.last()->geometry(), [&] {
        unguarded.window.layout()->activate();
        return unguarded.cards.last()->geometry();
    }());
}

void TestHiddenWhileRebuilt::containerAndFocusComeBack()
{
    Page page;
    page.window.activateWindow();
    page.field->setFocus();
    QTRY_VERIFY(page.field->hasFocus());
    {
        const HiddenWhileRebuilt rebuilt(page.container);
        QVERIFY(!page.container->isVisible());
        page.showCards();
    }
    QVERIFY(page.container->isVisible());
    QVERIFY(page.cards.first()->isVisible());
    QVERIFY(page.field->hasFocus());
}

void TestHiddenWhileRebuilt::hiddenContainerStaysHidden()
{
    Page page;
    page.container->hide();
    {
        const HiddenWhileRebuilt rebuilt(page.container);
        page.showCards();
    }
    QVERIFY(page.container->isHidden());
}

QTEST_MAIN(TestHiddenWhileRebuilt)
#include "TestHiddenWhileRebuilt.moc"
