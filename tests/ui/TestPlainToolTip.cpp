#include "ui/PlainToolTip.h"

#include "support/ui/MarkupNames.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest>

/**
 * A tip built around a name that reads as markup, shown through the two roads the program shows
 * tips by (a widget's tip, a table cell's), reaches the tip label as text that shows the name as
 * written; a tip Qt shows as plain text anyway reaches it unchanged.
 */
class TestPlainToolTip : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void shownTipReadsAsWritten_data();
    void shownTipReadsAsWritten();
};

namespace {

/** The label Qt shows the current tip in, or null while no tip is shown. */
QLabel *shownTipLabel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

/** What the tip label draws: its text as Qt reads it, rich or plain. */
QString drawnText(const QLabel *label)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

void TestPlainToolTip::cleanup()
{
    QToolTip::hideText();
    QTest::qWait(20);
}

void TestPlainToolTip::shownTipReadsAsWritten_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unchanged");

    for (const QString &road : {QStringLiteral("widget"), QStringLiteral("table cell")}) {
        QTest::addRow("%s: large red text", qPrintable(road)) << road << MarkupNames::largeRedText() << false;
        QTest::addRow("%s: a picture behind a style", qPrintable(road)) << road << MarkupNames::styledPicture()
                                                                         << false;
        QTest::addRow("%s: a picture", qPrintable(road)) << road << MarkupNames::picture() << false;
        QTest::addRow("%s: a link", qPrintable(road)) << road << MarkupNames::link() << false;
        QTest::addRow("%s: a plain name", qPrintable(road)) << road << QStringLiteral("Hemp & Tiger nut") << true;
        QTest::addRow("%s: a comparison", qPrintable(road)) << road << QStringLiteral("pH < 5 keeps it") << true;
    }
}

void TestPlainToolTip::shownTipReadsAsWritten()
{
    QFETCH(QString, road);
    QFETCH(QString, name);
    QFETCH(bool, unchanged);
    // Two lines, as the program's tips often are: the break must survive too.
    const QString plain = QStringLiteral("Supplier: %1\nNotes: %1").arg(name);
    const QString tip = plainToolTip(plain);
    if (unchanged)
        QCOMPARE(tip, plain);

    QWidget window;
    window.resize(400, 300);
    QWidget *target = nullptr;
    QPoint at;
    QStandardItemModel model(1, 1);
    if (road == QLatin1String("widget")) {
        auto *button = new QPushButton(QStringLiteral("Open"), &window);
        button->setToolTip(tip);
        target = button;
        at = button->rect().center();
    } else {
        auto *view = new QTableView(&window);
        view->resize(300, 200);
        auto *item = new QStandardItem(QStringLiteral("Hemp"));
        item->setToolTip(tip);
        model.setItem(0, 0, item);
        view->setModel(&model);
        target = view->viewport();
        at = view->visualRect(model.index(0, 0)).center();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
    QTRY_VERIFY(shownTipLabel());
    QLabel *label = shownTipLabel();
    QTRY_COMPARE(label->text(), tip);
    QCOMPARE(drawnText(label), plain);
}

QTEST_MAIN(TestPlainToolTip)
#include "TestPlainToolTip.moc"
