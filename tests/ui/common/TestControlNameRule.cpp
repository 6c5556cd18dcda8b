/*
 * Builds small windows around controls, shows them while a ControlNameRule filters the
 * application's events, and compares the name that accessibility reports with the expected one.
 * The filter is installed once, before the first test, and stays in place for the rest. arrange()
 * turns a row's string into a layout and readName() does the reading. The names under test are
 * read after the window is exposed, since the tests expect them to be there once a control has
 * been shown. Further tests cover button texts, a change of language and the clear button inside a
 * line edit.
 */
#include "ui/common/ControlNameRule.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

/**
 * Controls laid out as the tabs and dialogs lay them out, each without a name
 * of its own, shown once with the rule installed on the application.
 */
class TestControlNameRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest pairs a slot ending in _data with the slot of the same name and runs that one once
    // per row, so the two must be renamed together.
    void controlsAreNamed_data();
    void controlsAreNamed();
    void namesFollowTheLanguageOwnNamesStay();
    void buttonsAreReadByTheirWords_data();
    void buttonsAreReadByTheirWords();
    void clearButtonsNameTheirField_data();
    void clearButtonsNameTheirField();
};

namespace {

// Asks the accessibility interface rather than the widget's accessibleName property, so names Qt
// derives by itself count too. An empty result means either no name or no interface.
QString readName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

/** A window holding `layout`'s arrangement of a control; returns the control. */
QWidget *arrange(QWidget *window, const QString &arrangement)
{
    // The wanted text "Batch (kg)" sits in a different place in each arrangement, so one expected
    // value serves all rows. The widgets end up as children of the window and go with it.
    auto *outer = new QVBoxLayout(window);
    if (arrangement == QLatin1String("form row")) {
        auto *form = new QFormLayout;
        outer->addLayout(form);
        auto *field = new QSpinBox(window);
        form->addRow(new QLabel(QStringLiteral("Batch (kg)"), window), field);
        return field;
    }
    if (arrangement == QLatin1String("label on its left, after an icon")) {
        auto *row = new QHBoxLayout;
        outer->addLayout(row);
        auto *label = new QLabel(QStringLiteral("Batch (kg)"), window);
        auto *icon = new QLabel(window);
        auto *field = new QSpinBox(window);
        row->addWidget(label);
        row->addWidget(field);
        // The icon is created before the field but placed to its right. Child order and layout
        // order therefore differ, and the label is the field's left neighbour only by its place in
        // the row.
        row->addWidget(icon);
        return field;
    }
    if (arrangement == QLatin1String("grid, label above")) {
        auto *grid = new QGridLayout;
        outer->addLayout(grid);
        // The label stands in row 0, column 1, straight above the field in row 1, column 1. The
        // field's left neighbour is another edit field, so only the cell above offers a text.
        grid->addWidget(new QLabel(QStringLiteral("Batch (kg)"), window), 0, 1);
        auto *field = new QSpinBox(window);
        grid->addWidget(new QLineEdit(window), 1, 0);
        grid->addWidget(field, 1, 1);
        return field;
    }
    if (arrangement == QLatin1String("search icon, then a placeholder")) {
        auto *row = new QHBoxLayout;
        outer->addLayout(row);
        // This label has no text and so offers no name; the placeholder is the only wording left.
        row->addWidget(new QLabel(window));
        auto *field = new QLineEdit(window);
        field->setPlaceholderText(QStringLiteral("Batch (kg)"));
        row->addWidget(field);
        return field;
    }
    if (arrangement == QLatin1String("a prompt ending in an ellipsis")) {
        auto *field = new QLineEdit(window);
        // The placeholder becomes "Batch (kg)" followed by U+2026, while the test expects the name
        // without that character.
        field->setPlaceholderText(QStringLiteral("Batch (kg)%1").arg(QChar(0x2026)));
        outer->addWidget(field);
        return field;
    }
    if (arrangement == QLatin1String("a tooltip of one sentence")) {
        auto *field = new QSpinBox(window);
        // The closing period belongs to the sentence and must not show up in the name.
        field->setToolTip(QStringLiteral("Batch (kg)."));
        outer->addWidget(field);
        return field;
    }
    if (arrangement == QLatin1String("table under an explanation, in a group box")) {
        // The sentence above says what to do with the table; the group box says what it holds.
        auto *group = new QGroupBox(QStringLiteral("Batch (kg)"), window);
        outer->addWidget(group);
        auto *inner = new QVBoxLayout(group);
        inner->addWidget(new QLabel(QStringLiteral("Lots are optional. Values stay frozen."), group));
        auto *table = new QTableWidget(2, 2, group);
        inner->addWidget(table);
        return table;
    }
    if (arrangement == QLatin1String("tooltip only")) {
        auto *field = new QSpinBox(window);
        // Two sentences, of which only the first is expected, without its period: "Batch (kg)".
        // The range after it must not be read as part of the name.
        field->setToolTip(QStringLiteral("Batch (kg). From 0.1 to 1,000 kg"));
        outer->addWidget(field);
        return field;
    }
    if (arrangement == QLatin1String("table under a title")) {
        outer->addWidget(new QLabel(QStringLiteral("Batch (kg)"), window));
        auto *table = new QTableWidget(2, 2, window);
        outer->addWidget(table);
        return table;
    }
    if (arrangement == QLatin1String("table in a group box")) {
        auto *group = new QGroupBox(QStringLiteral("Batch (kg)"), window);
        outer->addWidget(group);
        auto *inner = new QVBoxLayout(group);
        // The extra page makes the group box the table's grandparent, so looking at the direct
        // parent alone would not find the title.
        auto *page = new QWidget(group);
        inner->addWidget(page);
        auto *table = new QTableWidget(2, 2, page);
        (new QVBoxLayout(page))->addWidget(table);
        return table;
    }
    // There is no check for this last arrangement: "table on a tab page" ends up here, and so
    // would a misspelt string. A new arrangement needs its own branch above.
    auto *tabs = new QTabWidget(window);
    outer->addWidget(tabs);
    auto *page = new QWidget;
    auto *table = new QTableWidget(2, 2, page);
    (new QVBoxLayout(page))->addWidget(table);
    // The page was created without a parent; addTab() hands it to the tab widget, and the tab's
    // text is the only wording near the table.
    tabs->addTab(page, QStringLiteral("Batch (kg)"));
    return table;
}

} // namespace

void TestControlNameRule::initTestCase()
{
    // A filter on the application object sees events before the widgets receive them, so windows
    // made later need no setup of their own. The test object is its parent and deletes it.
    QCoreApplication::instance()->installEventFilter(new ControlNameRule(this));
}

void TestControlNameRule::controlsAreNamed_data()
{
    QTest::addColumn<QString>("arrangement");
    // Each string is both the row's name in the test report and the key arrange() compares, so it
    // must match the literal there exactly.
    for (const char *arrangement :
         {"form row", "label on its left, after an icon", "grid, label above", "search icon, then a placeholder",
          "a prompt ending in an ellipsis", "tooltip only", "a tooltip of one sentence", "table under a title",
          "table in a group box", "table under an explanation, in a group box",
          "table on a tab page"})
        QTest::addRow("%s", arrangement) << arrangement;
}

void TestControlNameRule::controlsAreNamed()
{
    QFETCH(QString, arrangement);
    QWidget window;
    QWidget *control = arrange(&window, arrangement);
    // Shows that the name compared below was not there from the start. The form row is exempt, as
    // it may be named before the window is shown.
    QVERIFY(readName(control).isEmpty() || arrangement == QLatin1String("form row"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(readName(control), QStringLiteral("Batch (kg)"));
}

void TestControlNameRule::buttonsAreReadByTheirWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    // Words on the button are what the user sees and what a reader says; named after its tooltip,
    // "Lock" was read as a sentence about locking.
    QTest::addRow("words and a tooltip") << QStringLiteral("Lock") << QStringLiteral("Lock");
    // The ampersand marks the shortcut letter and is not spoken: "&History" must read as
    // "History".
    QTest::addRow("a mnemonic") << QStringLiteral("&History") << QStringLiteral("History");
    // Only a picture: the tooltip's first sentence is all there is to read.
    QTest::addRow("an icon only") << QString() << QStringLiteral("Lock this version");
}

void TestControlNameRule::buttonsAreReadByTheirWords()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    // An empty text stands for the icon-only case and makes a QToolButton; other rows make a
    // QPushButton. The cast gives both branches of the conditional one common type.
    QAbstractButton *button = text.isEmpty() ? static_cast<QAbstractButton *>(new QToolButton(&window))
                                             : new QPushButton(text, &window);
    // The two classes have different default focus policies; setting one here leaves the text as
    // the difference that matters.
    button->setFocusPolicy(Qt::StrongFocus);
    // All rows carry this same tooltip, but only the one without text expects its first sentence
    // as the name.
    button->setToolTip(QStringLiteral("Lock this version. A locked version is never rewritten."));
    row->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(readName(button), read);
}

void TestControlNameRule::namesFollowTheLanguageOwnNamesStay()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *title = new QLabel(QStringLiteral("Ingredients"), &window);
    layout->addWidget(title);
    auto *table = new QTableWidget(1, 1, &window);
    layout->addWidget(table);
    // The spin box follows the table, not a label, so its name is expected from the tooltip and
    // not from the title further up.
    auto *field = new QSpinBox(&window);
    field->setToolTip(QStringLiteral("Batch size"));
    layout->addWidget(field);
    // A name the code gave is the code's: neither the label before it nor a new tooltip replaces it.
    layout->addWidget(new QLabel(QStringLiteral("Lot"), &window));
    auto *lot = new QLineEdit(&window);
    lot->setAccessibleName(QStringLiteral("Lot ID"));
    layout->addWidget(lot);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(readName(table), QStringLiteral("Ingredients"));
    QCOMPARE(readName(field), QStringLiteral("Batch size"));
    // What a retranslation does: the texts change while the widgets get a language change.
    title->setText(QStringLiteral("Zutaten"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once and leaves ownership here, which an event on the stack needs;
    // postEvent() would take it over and delete it.
    QCoreApplication::sendEvent(table, &change);
    // The field gets no language event of its own. setToolTip() sends a ToolTipChange event, and
    // that has to be enough for the new name.
    field->setToolTip(QStringLiteral("Chargengröße"));
    // Polls while events run, so the table's new name may arrive a little later than the event.
    QTRY_COMPARE(readName(table), QStringLiteral("Zutaten"));
    QCOMPARE(readName(field), QStringLiteral("Chargengröße"));
    lot->setToolTip(QStringLiteral("Chargennummer"));
    QCOMPARE(readName(lot), QStringLiteral("Lot ID"));
}

void TestControlNameRule::clearButtonsNameTheirField_data()
{
    QTest::addColumn<bool>("ownName");
    QTest::addRow("named by its label") << false;
    QTest::addRow("named by its code") << true;
}

void TestControlNameRule::clearButtonsNameTheirField()
{
    // No Tab reaches a field's clear button, but a reader lists it: it said only "button".
    QFETCH(bool, ownName);
    QWidget window;
    auto *form = new QFormLayout(&window);
    auto *field = new QLineEdit(&window);
    field->setClearButtonEnabled(true);
    if (ownName)
        field->setAccessibleName(QStringLiteral("Water stability"));
    // With a name given in code, the label says "Hours", so "Water stability" can only come from
    // that name. Without one, the label is the source and its colon must be dropped.
    form->addRow(ownName ? QStringLiteral("Hours") : QStringLiteral("Water stability:"), field);
    // An icon the code adds is no clear button and keeps what it has.
    field->addAction(QIcon(), QLineEdit::LeadingPosition);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A line edit shows its clear button only while it holds text.
    field->setText(QStringLiteral("12"));
    QStringList names;
    for (QToolButton *button : field->findChildren<QToolButton *>())
        names << readName(button);
    // An empty string sorts first, so the expected list is "" for the added icon and then "Clear
    // Water stability". The checks below depend on this order.
    names.sort();
    QTRY_COMPARE(names.count(QStringLiteral("Clear Water stability")), 1);
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.first(), QString());
}

QTEST_MAIN(TestControlNameRule)
#include "TestControlNameRule.moc"
