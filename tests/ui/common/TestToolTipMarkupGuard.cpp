/*
 * Checks which tool tips are shown as plain text and which may be read as markup, first by asking
 * showsAsPlainText() directly and then on real tips. For the latter a ToolTipMarkupGuard is
 * installed on the application once and sees the events of every test. A help event is sent to a
 * button or a table cell, and the label Qt opens for the tip is found and its text and format
 * compared.
 */
#include "ui/common/ToolTipMarkupGuard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include <memory>

/**
 * Tips that name what users typed or imported, shown through the roads the program shows tips by,
 * with the guard installed on the application as the main window installs it.
 */
class TestToolTipMarkupGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tipsAreReadAsTheProgramWroteThem_data();
    void tipsAreReadAsTheProgramWroteThem();
    void aShownTipKeepsUserMarkupAsText_data();
    void aShownTipKeepsUserMarkupAsText();

private:
    // installEventFilter() does not take ownership, so the guard is held here and stays alive
    // through all the tests.
    std::unique_ptr<ToolTipMarkupGuard> m_guard;
};

namespace {

// The tag stands between plain words, as it would inside a name. Used as it is, it must turn a tip
// plain; once escaped it holds no tag and may stand inside the program's markup.
const QString kPictureName = QStringLiteral("Hemp <img src=\"file:///etc/hostname\"> mix");

/** The label Qt shows the current tip in, or null while no tip is shown. */
QLabel *shownTipLabel()
{
    // The label is Qt's own and has no public accessor, so it is found by its object name among
    // the top level windows. One that is hidden but not yet deleted can still be listed, hence the
    // check for visibility.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

} // namespace

void TestToolTipMarkupGuard::initTestCase()
{
    m_guard = std::make_unique<ToolTipMarkupGuard>();
    QCoreApplication::instance()->installEventFilter(m_guard.get());
}

void TestToolTipMarkupGuard::cleanup()
{
    QToolTip::hideText();
    QTest::qWait(20);
}

void TestToolTipMarkupGuard::tipsAreReadAsTheProgramWroteThem_data()
{
    QTest::addColumn<QString>("tip");
    // True means the tip must be forced to plain text. Ordinary words are false as well: with no
    // tag in them there is nothing to force.
    QTest::addColumn<bool>("plain");

    QTest::addRow("plain words") << QStringLiteral("Binding: strong") << false;
    // A "<" followed by a space opens no tag, so the sentence is left alone.
    QTest::addRow("a comparison in words") << QStringLiteral("pH < 5 keeps it") << false;
    QTest::addRow("the program's paragraphs, bold and lists")
        << QStringLiteral("<p><b>Binding</b></p><ul><li>Eggs</li></ul><br/>") << false;
    QTest::addRow("the program's styled paragraph")
        << QStringLiteral("<p style='margin:0 0 2px 0;'><b>Fat</b></p>") << false;
    QTest::addRow("an escaped name inside the program's markup")
        << QStringLiteral("<b>%1</b>").arg(kPictureName.toHtmlEscaped()) << false;
    QTest::addRow("a picture in a name") << kPictureName << true;
    QTest::addRow("a picture in upper case") << QStringLiteral("<IMG SRC=x.png>") << true;
    QTest::addRow("a link in a name") << QStringLiteral("<a href=\"https://example.invalid\">Shop</a>") << true;
    QTest::addRow("a picture behind a table") << QStringLiteral("<table background=\"file:///x.png\"><tr><td>a") << true;
    QTest::addRow("a style sheet's url")
        << QStringLiteral("<span style=\"background-image:url(file:///x.png)\">a</span>") << true;
    // Harmless in itself, but tags are judged by what the program uses, so a tag outside that set
    // is enough to make the tip plain.
    QTest::addRow("a tag no tip of the program uses") << QStringLiteral("<h1>Huge</h1>") << true;
    // One foreign tag decides for the whole tip: the program's own paragraph and bold are then
    // shown as text too.
    QTest::addRow("a name in the middle of the program's markup")
        << QStringLiteral("<p><b>Recipe</b> %1</p>").arg(kPictureName) << true;
}

void TestToolTipMarkupGuard::tipsAreReadAsTheProgramWroteThem()
{
    QFETCH(QString, tip);
    QFETCH(bool, plain);
    QCOMPARE(ToolTipMarkupGuard::showsAsPlainText(tip), plain);
}

void TestToolTipMarkupGuard::aShownTipKeepsUserMarkupAsText_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<Qt::TextFormat>("format");

    for (const QString &road : {QStringLiteral("widget"), QStringLiteral("table cell")}) {
        QTest::addRow("%s: a picture in a name", qPrintable(road)) << road << kPictureName << Qt::PlainText;
        // AutoText is the label's usual format, in which Qt itself detects markup; the guard must
        // leave it so.
        QTest::addRow("%s: the program's markup", qPrintable(road))
            << road << QStringLiteral("<p><b>Binding</b></p>strong") << Qt::AutoText;
    }
}

void TestToolTipMarkupGuard::aShownTipKeepsUserMarkupAsText()
{
    QFETCH(QString, road);
    QFETCH(QString, tip);
    QFETCH(Qt::TextFormat, format);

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
        // An item view answers help events on its viewport, and visualRect() is in the viewport's
        // coordinates, so target and position fit together.
        target = view->viewport();
        at = view->visualRect(model.index(0, 0)).center();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A tip shown after an earlier one reuses its label: each case starts from the other kind.
    QToolTip::showText(target->mapToGlobal(at), format == Qt::PlainText ? QStringLiteral("<b>Earlier</b>")
                                                                         : QStringLiteral("<img src=x>"), target);
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
    QTRY_VERIFY(shownTipLabel());
    QLabel *label = shownTipLabel();
    // The text is awaited first: it shows that the label now holds this tip and not the earlier
    // one. It must equal the tip unchanged, so the guard switches the format and does not rewrite
    // the text.
    QTRY_COMPARE(label->text(), tip);
    QTRY_COMPARE(label->textFormat(), format);
}

QTEST_MAIN(TestToolTipMarkupGuard)
#include "TestToolTipMarkupGuard.moc"
