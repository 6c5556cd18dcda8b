#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "ui/common/ToastWidget.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QtTest>

namespace {

/** The button's part on screen, in global coordinates; empty when it is scrolled away or hidden. */
QRect shownRect(const QAbstractButton *button)
{
    const QRect visible = button->isVisible() ? button->visibleRegion().boundingRect() : QRect();
    return visible.isEmpty() ? QRect() : QRect(button->mapToGlobal(visible.topLeft()), visible.size());
}

/** The shown buttons of `root` the toast lies over, by their text. */
QStringList coveredButtons(const QWidget *root, const QRect &toast)
{
    QStringList covered;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const QRect shown = shownRect(button);
        if (!shown.isEmpty() && shown.intersects(toast))
            covered << (button->text().isEmpty() ? button->objectName() : button->text());
    }
    return covered;
}

/** The shown button of `root` whose text, without its padding spaces, is `text`. */
QAbstractButton *buttonNamed(const QWidget *root, const QString &text)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().trimmed() == text)
            return button;
    }
    return nullptr;
}

} // namespace

/**
 * A notice that comes and goes after an action covers none of the buttons shown: the user
 * presses the next one while it is still there. The Batches tab's empty-history notice sat
 * on Export Excel, the button it answered, and the inventory's "example stock removed" on its
 * Import and Export, at a laptop's and a desktop's window size.
 */
class TestJourneyToastPlacement : public QObject
{
    Q_OBJECT

private slots:
    void toastCoversNoButton_data();
    void toastCoversNoButton();
};

void TestJourneyToastPlacement::toastCoversNoButton_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("buttonText");
    // The answer its box takes first, if the button asks before it acts.
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QSize>("windowSize");
    // Both exports of an empty history tell it alike, with the same passing notice: the CSV
    // export opened a box where the Excel one showed a toast.
    const QString noBatches = QStringLiteral("No batches have been committed yet.");
    QTest::addRow("batch export, 1280 x 800") << int(MainWindow::BatchesTab) << QStringLiteral("Export Excel")
                                              << QString() << noBatches << QSize(1280, 800);
    QTest::addRow("batch export, 1920 x 1080") << int(MainWindow::BatchesTab) << QStringLiteral("Export Excel")
                                               << QString() << noBatches << QSize(1920, 1080);
    QTest::addRow("batch CSV export, 1280 x 800") << int(MainWindow::BatchesTab) << QStringLiteral("Export CSV")
                                                  << QString() << noBatches << QSize(1280, 800);
    const QString removeExample = QStringLiteral("Remove example stock");
    QTest::addRow("example stock removed, 1280 x 800")
        << int(MainWindow::InventoryTab) << removeExample << removeExample
        << QStringLiteral("43 example stock item(s) removed") << QSize(1280, 800);
}

void TestJourneyToastPlacement::toastCoversNoButton()
{
    QFETCH(int, tab);
    QFETCH(QString, buttonText);
    QFETCH(QString, confirm);
    QFETCH(QString, toast);
    QFETCH(QSize, windowSize);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(windowSize.width(), windowSize.height()));
    QWidget *page = journey.openTab(tab);
    QAbstractButton *button = buttonNamed(page, buttonText);
    QVERIFY(button);
    // Scrolled into view as the user scrolls to it: a button off screen is under nothing.
    for (QWidget *up = button->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(button);
            break;
        }
    }
    QVERIFY2(!shownRect(button).isEmpty(), qPrintable(buttonText + QStringLiteral(" is not on screen")));

    if (!confirm.isEmpty())
        journey.answer(confirm);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([] { return !ToastWidget::openToasts().isEmpty(); }, 3000));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('|'))));
    // The toast's texts are its glyph and its message.
    QVERIFY2(JourneyWindow::toastTexts().contains(toast), qPrintable(JourneyWindow::toastTexts().join(QLatin1Char('|'))));
    const ToastWidget *shown = ToastWidget::openToasts().constLast();
    // Where it rests once its rise has ended.
    QVERIFY(JourneyWindow::waitFor(
        [shown] {
            const QPoint before = shown->pos();
            QTest::qWait(100);
            return shown->pos() == before;
        },
        3000));
    const QRect rect = shown->geometry();
    const QStringList covered = coveredButtons(journey.window(), rect);
    QVERIFY2(covered.isEmpty(), qPrintable(QStringLiteral("the toast at (%1, %2, %3 x %4) covers: %5")
                                               .arg(rect.x())
                                               .arg(rect.y())
                                               .arg(rect.width())
                                               .arg(rect.height())
                                               .arg(covered.join(QStringLiteral(", ")))));
    // Still in the window, over the content it reports on.
    const QWidget *central = journey.window()->centralWidget();
    QVERIFY(QRect(central->mapToGlobal(QPoint(0, 0)), central->size()).contains(rect));
}

QTEST_MAIN(TestJourneyToastPlacement)
#include "TestJourneyToastPlacement.moc"
