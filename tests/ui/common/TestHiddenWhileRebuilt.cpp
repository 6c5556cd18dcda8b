/*
 * Measures what a HiddenWhileRebuilt guard saves when many wrapped cards are shown in one
 * container, and checks that the guard leaves no trace. CountingLabel counts height measurements
 * in one shared counter, which the tests set to zero just before the step they measure. Guarded
 * and unguarded pages are built alike, so that their counts and final geometry can be compared.
 * The guard works by scope: the container is hidden while the guard lives, and its earlier state
 * is back once the block ends.
 */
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
    // Layouts call this for labels with word wrap, so the count stands for layout work. The result
    // is QLabel's own, which leaves the geometry unaffected.
    int heightForWidth(int width) const override
    {
        ++measured;
        return QLabel::heightForWidth(width);
    }
    // Shared by the labels of all pages. Being static, it can also be changed from the const
    // method above.
    static inline int measured = 0;
};

/** A window whose page holds a field and forty hidden wrapped cards. */
struct Page
{
    QWidget window;
    // The initializers run in order of declaration, so the window must stay before the container
    // and the container before the field.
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
            // An explicit hide keeps the card hidden when the window is shown; otherwise it would
            // appear together with its parent.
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
    void cardsOfAPageNeverShownWaitForItsLayout();
};

void TestHiddenWhileRebuilt::cardsShownInsideAreMeasuredForOneLayoutPass()
{
    Page unguarded;
    // Reset after the page is built and shown, so that measurements made on the way there do not
    // count.
    CountingLabel::measured = 0;
    unguarded.showCards();
    const int measuredUnguarded = CountingLabel::measured;

    Page guarded;
    CountingLabel::measured = 0;
    {
        // The inner block ends the guard's life before the counter is read, so the work done on
        // showing the container again is included in the guarded count.
        const HiddenWhileRebuilt rebuilt(guarded.container);
        guarded.showCards();
    }
    const int measuredGuarded = CountingLabel::measured;

    // Shown one by one in a visible page, each card lays out every card shown before it.
    QVERIFY2(measuredGuarded * 5 < measuredUnguarded,
             qPrintable(QStringLiteral("%1 measurements guarded, %2 unguarded").arg(measuredGuarded).arg(measuredUnguarded)));
    // The lambda first activates the unguarded window's layout, so that a pending pass is finished
    // before its last card is compared with the guarded one.
    QCOMPARE(guarded.cards.last()->geometry(), [&] {
        unguarded.window.layout()->activate();
        return unguarded.cards.last()->geometry();
    }());
}

void TestHiddenWhileRebuilt::containerAndFocusComeBack()
{
    Page page;
    page.window.activateWindow();
    // Focus needs an active window and may arrive late, hence the wait. The guard then hides the
    // focused field along with its container, and the focus must be back on it after the block.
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
    // isHidden() reports the container's own state, so this shows that the guard did not call
    // show() on a container it found hidden.
    QVERIFY(page.container->isHidden());
}

void TestHiddenWhileRebuilt::cardsOfAPageNeverShownWaitForItsLayout()
{
    // A page filled before its first show: each card shown in it laid itself out at once,
    // at Qt's default size, measuring its text at a width nobody sees.
    const auto build = [](QWidget &window, QWidget *&page, QList<QWidget *> &cards, QList<CountingLabel *> &labels) {
        auto *outer = new QVBoxLayout(&window);
        page = new QWidget(&window);
        outer->addWidget(page);
        auto *layout = new QVBoxLayout(page);
        for (int i = 0; i < 10; ++i) {
            // Unlike in Page, the card is a plain widget with a layout of its own around the
            // label, so showing it can trigger a layout inside the card.
            auto *card = new QWidget(page);
            auto *label = new CountingLabel(QStringLiteral("A card text long enough to wrap over several lines "
                                                           "when the page is narrow, number %1").arg(i),
                                            card);
            label->setWordWrap(true);
            (new QVBoxLayout(card))->addWidget(label);
            card->hide();
            layout->addWidget(card);
            cards.append(card);
            labels.append(label);
        }
        // Hidden before the window is shown, so the page itself has not been visible when the
        // cards are filled in.
        page->hide();
        window.resize(300, 900);
        window.show();
    };
    QWidget window;
    QWidget *page = nullptr;
    QList<QWidget *> cards;
    QList<CountingLabel *> labels;
    build(window, page, cards, labels);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CountingLabel::measured = 0;
    {
        const HiddenWhileRebuilt rebuilt(page);
        for (QWidget *card : std::as_const(cards))
            card->show();
        // Checked while the guard is still alive: showing all ten cards must not measure a single
        // label.
        QCOMPARE(CountingLabel::measured, 0);
    }
    QVERIFY(page->isHidden());
    page->show();
    // The measuring was put off, not lost: showing the page has to bring it about.
    QVERIFY(CountingLabel::measured > 0);

    // The same page filled without the guard ends up with the same geometry.
    QWidget plainWindow;
    QWidget *plainPage = nullptr;
    QList<QWidget *> plainCards;
    QList<CountingLabel *> plainLabels;
    build(plainWindow, plainPage, plainCards, plainLabels);
    QVERIFY(QTest::qWaitForWindowExposed(&plainWindow));
    for (QWidget *card : std::as_const(plainCards))
        card->show();
    // Without the guard the order is the same, cards first and then the page, so the guard is the
    // only difference between the two windows.
    plainPage->show();
    // Lets outstanding layout requests run before the geometries are compared.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (int i = 0; i < labels.size(); ++i) {
        // A label's geometry is relative to its card, so the card has to be compared as well to
        // cover its place on the page.
        QCOMPARE(labels.at(i)->geometry(), plainLabels.at(i)->geometry());
        QCOMPARE(cards.at(i)->geometry(), plainCards.at(i)->geometry());
    }
}

QTEST_MAIN(TestHiddenWhileRebuilt)
#include "TestHiddenWhileRebuilt.moc"
