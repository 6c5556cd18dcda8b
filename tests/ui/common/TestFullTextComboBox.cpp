/*
 * Checks the tip a FullTextComboBox offers: the current item's text first, then the tip its owner
 * set. The data rows pin how the two are joined, by way of fullToolTip(), and that toolTip() still
 * returns the owner's text alone. The hover test sends a help event to a shown combo box and reads
 * what QToolTip displays.
 */
#include "ui/common/FullTextComboBox.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

class TestFullTextComboBox : public QObject
{
    Q_OBJECT
private slots:
    void toolTipLeadsWithTheText_data();
    void toolTipLeadsWithTheText();
    void hoverShowsTheFullTip();
};

void TestFullTextComboBox::toolTipLeadsWithTheText_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("ownTip");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral("v12 — Current • Draft • Modified");
    const QString lockTip = QStringLiteral("Current version (editable when unlocked)");
    QTest::addRow("text, then the own tip") << QStringList{version} << lockTip << version + '\n' + lockTip;
    QTest::addRow("no own tip") << QStringList{version} << QString() << version;
    QTest::addRow("empty combo keeps its tip") << QStringList{} << lockTip << lockTip;
    QTest::addRow("tip that repeats the text") << QStringList{"All"} << "All" << "All";
    // An item of blanks counts as no text, so the own tip stands alone with no blank line before
    // it.
    QTest::addRow("blank item") << QStringList{"  "} << lockTip << lockTip;
    QTest::addRow("nothing") << QStringList{} << QString() << QString();
}

void TestFullTextComboBox::toolTipLeadsWithTheText()
{
    QFETCH(QStringList, items);
    QFETCH(QString, ownTip);
    QFETCH(QString, expected);
    FullTextComboBox combo;
    // Adding items to an empty combo box makes the first one current; with an empty list there is
    // no current item.
    combo.addItems(items);
    combo.setToolTip(ownTip);
    QCOMPARE(combo.fullToolTip(), expected);
    // The own tip stays what its owner set.
    QCOMPARE(combo.toolTip(), ownTip);
}

void TestFullTextComboBox::hoverShowsTheFullTip()
{
    FullTextComboBox combo;
    combo.addItems({QStringLiteral("v1 — Current • Draft"), QStringLiteral("v2 — Historical • Production")});
    combo.setToolTip(QStringLiteral("Own tip"));
    combo.resize(60, 30);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Moves off the first item, so the tip must follow the current item.
    combo.setCurrentIndex(1);

    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), combo.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&combo, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("v2 — Historical • Production\nOwn tip"));
    QToolTip::hideText();
}

QTEST_MAIN(TestFullTextComboBox)
#include "TestFullTextComboBox.moc"
