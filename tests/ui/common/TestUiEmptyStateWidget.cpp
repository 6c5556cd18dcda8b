/*
 * Checks the placeholder shown where a list or page is empty: which of its parts appear for a
 * given content, what it tells assistive tools, and how it lays itself out in narrow and wide
 * panes. The content tests set a UiEmptyStateContent on a widget whose parent is never shown and
 * read its state directly. The layout tests put the widget into a shown scroll area with
 * inNavigationPane(), set the content and let the event loop run before they measure. All parts
 * are reached by their object names.
 */
#include "ui/common/UiEmptyStateWidget.h"

#include "ui/common/WrappedLabel.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QtTest>

// Lets the test table carry the whole struct as one column, from addColumn() to QFETCH.
Q_DECLARE_METATYPE(UiEmptyStateContent)

class TestUiEmptyStateWidget : public QObject
{
    Q_OBJECT

private slots:
    void newWidgetIsHiddenAndStyled()
    {
        QWidget parent;
        UiEmptyStateWidget widget(&parent);
        QVERIFY(widget.isHidden());
        QCOMPARE(widget.objectName(), QStringLiteral("uiEmptyStateWidget"));
        QCOMPARE(widget.focusPolicy(), Qt::NoFocus);
        QCOMPARE(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // Maximum makes the height hint an upper limit, so the box does not grow into spare room
        // below it.
        QCOMPARE(widget.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(title(widget)->property("role").toString(), QStringLiteral("section-title"));
        QCOMPARE(description(widget)->property("role").toString(), QStringLiteral("muted"));
        QCOMPARE(primary(widget)->property("role").toString(), QStringLiteral("primary"));
        QVERIFY(primary(widget)->property("compact").toBool());
        QVERIFY(secondary(widget)->property("compact").toBool());
        // The second button carries no role at all, which keeps it apart from the primary one;
        // isValid() is false only when the property was never set.
        QVERIFY(!secondary(widget)->property("role").isValid());
        QCOMPARE(widget.layout()->contentsMargins(), QMargins(12, 10, 12, 10));
        QCOMPARE(widget.layout()->spacing(), 6);
    }

    void setContent_data()
    {
        QTest::addColumn<UiEmptyStateContent>("content");
        QTest::addColumn<bool>("widgetShown");
        QTest::addColumn<bool>("titleShown");
        QTest::addColumn<bool>("descriptionShown");
        QTest::addColumn<bool>("primaryShown");
        QTest::addColumn<bool>("secondaryShown");
        QTest::addColumn<QString>("accessibleDescription");

        UiEmptyStateContent titleOnly;
        titleOnly.title = QStringLiteral("No recipes yet");
        // The title is closed with a full stop for the accessible description, though the content
        // has none. In the row with everything, the description's own full stop is not doubled.
        QTest::addRow("title only") << titleOnly << true << true << false << false << false
                                    << QStringLiteral("No recipes yet.");

        UiEmptyStateContent primaryFlagOnly;
        // The flag alone does not show a button without text, but it does show the widget, here
        // with no visible part in it.
        primaryFlagOnly.primaryVisible = true;
        QTest::addRow("primary flag without text") << primaryFlagOnly << true << false << false
                                                   << false << false << QString();

        UiEmptyStateContent full;
        full.title = QStringLiteral("No lots");
        full.description = QStringLiteral("Add a lot to track stock.");
        full.primaryText = QStringLiteral("Add lot");
        full.primaryVisible = true;
        full.primaryEnabled = true;
        full.secondaryText = QStringLiteral("Import");
        full.secondaryVisible = true;
        QTest::addRow("everything") << full << true << true << true << true << true
                                    << QStringLiteral("No lots. Add a lot to track stock.");

        UiEmptyStateContent ownDescription = full;
        // A description given by the caller replaces the one built from title and text. The second
        // button keeps its text here and is hidden by its flag alone.
        ownDescription.accessibleDescription = QStringLiteral("Empty lot list");
        ownDescription.secondaryVisible = false;
        QTest::addRow("own accessible description") << ownDescription << true << true << true << true
                                                    << false << QStringLiteral("Empty lot list");

        UiEmptyStateContent secondaryOnly;
        secondaryOnly.secondaryText = QStringLiteral("Import");
        secondaryOnly.secondaryVisible = true;
        // The button itself is marked as shown, but the widget around it is hidden, so nothing
        // appears. The second action never brings the placeholder up by itself.
        QTest::addRow("secondary alone hides the widget") << secondaryOnly << false << false << false
                                                          << false << true << QString();
    }
    void setContent()
    {
        QFETCH(UiEmptyStateContent, content);
        QFETCH(bool, widgetShown);
        QFETCH(bool, titleShown);
        QFETCH(bool, descriptionShown);
        QFETCH(bool, primaryShown);
        QFETCH(bool, secondaryShown);
        QFETCH(QString, accessibleDescription);

        QWidget parent;
        UiEmptyStateWidget widget(&parent);
        widget.setContent(content);

        // isHidden() reads each widget's own flag. The parent is never shown, so isVisible() would
        // be false for every part and could not tell the rows apart.
        QCOMPARE(!widget.isHidden(), widgetShown);
        QCOMPARE(!title(widget)->isHidden(), titleShown);
        QCOMPARE(!description(widget)->isHidden(), descriptionShown);
        QCOMPARE(!primary(widget)->isHidden(), primaryShown);
        QCOMPARE(!secondary(widget)->isHidden(), secondaryShown);
        QCOMPARE(widget.accessibleName(), content.title);
        QCOMPARE(widget.accessibleDescription(), accessibleDescription);
        QCOMPARE(primary(widget)->text(), content.primaryText);
        QCOMPARE(primary(widget)->accessibleName(), content.primaryText);
        QCOMPARE(primary(widget)->isEnabled(), content.primaryEnabled);
        QCOMPARE(secondary(widget)->accessibleName(), content.secondaryText);
    }

    void buttonsEmitTheirSignals()
    {
        QWidget parent;
        UiEmptyStateWidget widget(&parent);
        UiEmptyStateContent content;
        content.primaryText = QStringLiteral("Add");
        content.primaryVisible = true;
        // click() does nothing on a disabled button, so without this the first spy would stay at
        // 0.
        content.primaryEnabled = true;
        content.secondaryText = QStringLiteral("Import");
        content.secondaryVisible = true;
        widget.setContent(content);

        QSignalSpy primarySpy(&widget, &UiEmptyStateWidget::primaryActionClicked);
        QSignalSpy secondarySpy(&widget, &UiEmptyStateWidget::secondaryActionClicked);
        primary(widget)->click();
        QCOMPARE(primarySpy.count(), 1);
        QCOMPARE(secondarySpy.count(), 0);
        secondary(widget)->click();
        QCOMPARE(secondarySpy.count(), 1);
    }

    void clearHidesAgain()
    {
        QWidget parent;
        UiEmptyStateWidget widget(&parent);
        UiEmptyStateContent content;
        content.title = QStringLiteral("Nothing here");
        widget.setContent(content);
        QVERIFY(!widget.isHidden());
        widget.clear();
        QVERIFY(widget.isHidden());
        // Clearing must empty the text as well as hide the label, so that no old title is left
        // behind.
        QVERIFY(title(widget)->text().isEmpty());
        QVERIFY(title(widget)->isHidden());
    }

    void narrowPaneWrapsTheWholeDescription_data()
    {
        QTest::addColumn<int>("paneWidth");
        QTest::addRow("narrow sidebar") << 210;
        QTest::addRow("very narrow") << 140;
        QTest::addRow("wide") << 600;
    }

    // In a scroll area's content, as in the recipe navigation, the layouts size the box by its
    // hints: the wrapped description must still get every line and not run under the title.
    void narrowPaneWrapsTheWholeDescription()
    {
        QFETCH(int, paneWidth);
        QScrollArea area;
        UiEmptyStateWidget *widget = inNavigationPane(area, paneWidth);
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        UiEmptyStateContent text;
        text.title = QStringLiteral("Recipe Lab is empty");
        text.description = QStringLiteral("Start a temporary formulation or use Guided Builder before saving it to My Recipes.");
        text.primaryText = QStringLiteral("Start Recipe");
        text.primaryVisible = true;
        widget->setContent(text);
        // Setting the content only posts the layout requests; the event loop has to run before the
        // geometry is final.
        QTest::qWait(50);

        QLabel *label = description(*widget);
        // arg() fills the lowest numbered marker that is left, not the first in the text: the
        // label's three values go to %1 to %3 and the box's to %4 to %6, although the box is
        // printed first.
        const QString sizes = QStringLiteral("box %4 x %5 (least %6); description %1 x %2, needs %3")
                                  .arg(label->width())
                                  .arg(label->height())
                                  .arg(label->heightForWidth(label->width()))
                                  .arg(widget->width())
                                  .arg(widget->height())
                                  .arg(widget->minimumSizeHint().height());
        // Measured at the width the label really got, so the check holds for every pane width and
        // font.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(sizes));
        // bottom() is the last row of pixels inside the rectangle, so the strict comparison rules
        // out an overlap of even one row.
        QVERIFY2(title(*widget)->geometry().bottom() < label->geometry().top(), qPrintable(sizes));
        QVERIFY2(label->geometry().bottom() < primary(*widget)->geometry().top(), qPrintable(sizes));
    }

    // A page's layout passes ask the texts their heights again and again at the widths they
    // already answered (every page of a window asks at each switch): the answer is kept.
    void aSecondLayoutPassLaysNoTextOutAgain()
    {
        QScrollArea area;
        UiEmptyStateWidget *widget = inNavigationPane(area, 210);
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        UiEmptyStateContent text;
        text.title = QStringLiteral("No batches recorded yet");
        text.description = QStringLiteral("Plan a batch from a saved recipe; it is listed here once it is recorded.");
        widget->setContent(text);
        QTest::qWait(50);

        for (QLabel *label : {title(*widget), description(*widget)}) {
            const auto *measured = qobject_cast<const WrappedLabel *>(label);
            QVERIFY2(measured, qPrintable(label->objectName()));
            // The count so far must be above 0; otherwise the label was never measured and an
            // unchanged count would prove nothing.
            const int laid = measured->textLayouts();
            QVERIFY2(laid > 0, qPrintable(label->objectName()));
            // Drops the layout's cached sizes, so that activating the outer layout has to ask the
            // labels again. The widths are the same as before, so each label must answer from what
            // it kept and the count must not move.
            widget->layout()->invalidate();
            area.widget()->layout()->activate();
            QCOMPARE(label->heightForWidth(label->width()), label->height());
            QCOMPARE(measured->textLayouts(), laid);
        }
    }

    void buttonsKeepTheirWholeText_data()
    {
        QTest::addColumn<int>("paneWidth");
        QTest::addColumn<bool>("sideBySide");
        QTest::addRow("recipe navigation sidebar") << 210 << false;
        QTest::addRow("wide pane") << 600 << true;
    }

    // The gold theme's padded buttons cut "Start Recipe" and "Guided Builder" to half their
    // text when both had to share the navigation sidebar's width.
    void buttonsKeepTheirWholeText()
    {
        QFETCH(int, paneWidth);
        QFETCH(bool, sideBySide);
        QScrollArea area;
        // Set on the area, so it reaches the buttons inside. The padding is part of each button's
        // size hint, which makes two of them side by side too wide for the 210 px pane.
        area.setStyleSheet(QStringLiteral("QPushButton { padding: 2px 8px; min-height: 20px; font-size: 11px; }"));
        UiEmptyStateWidget *widget = inNavigationPane(area, paneWidth);
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        UiEmptyStateContent text;
        text.title = QStringLiteral("Recipe Lab is empty");
        text.primaryText = QStringLiteral("Start Recipe");
        text.primaryVisible = true;
        text.secondaryText = QStringLiteral("Guided Builder");
        text.secondaryVisible = true;
        widget->setContent(text);
        QTest::qWait(50);

        const QPushButton *first = primary(*widget);
        const QPushButton *second = secondary(*widget);
        for (const QPushButton *button : {first, second}) {
            // A button narrower than its hint would cut its text. The edge check below is needed
            // too, since a button can have its full width and still run out of the box.
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 px of %3").arg(button->text()).arg(button->width())
                                    .arg(button->sizeHint().width())));
            QVERIFY2(button->geometry().right() < widget->width(), qPrintable(button->text()));
        }
        if (sideBySide) {
            // Equal tops and no shared columns mean one row. In the narrow pane the second button
            // must instead start below the last pixel row of the first.
            QCOMPARE(second->geometry().top(), first->geometry().top());
            QVERIFY(second->geometry().left() > first->geometry().right());
        } else {
            QVERIFY(second->geometry().top() > first->geometry().bottom());
        }
    }

private:
    /** A placeholder at the top of a scroll area's content, as in the recipe navigation; shown. */
    static UiEmptyStateWidget *inNavigationPane(QScrollArea &area, int width)
    {
        // The content then follows the viewport's width, so the pane's width really presses on the
        // placeholder instead of a scroll bar taking up the difference.
        area.setWidgetResizable(true);
        auto *content = new QWidget;
        auto *box = new QVBoxLayout(content);
        auto *widget = new UiEmptyStateWidget;
        box->addWidget(widget);
        // The stretch takes the spare height, so the box gets its height from its own hints and
        // not from the 500 px of the pane.
        box->addStretch(1);
        // The area takes ownership of the content, and with it of the placeholder, so the returned
        // pointer is valid only as long as the caller's area. The placeholder is still hidden at
        // this point, until setContent() is called.
        area.setWidget(content);
        area.resize(width, 500);
        area.show();
        return widget;
    }
    // The finders return null for a name that does not exist, so an object name changed in the
    // widget has to be changed here too.
    static QLabel *title(UiEmptyStateWidget &w) { return w.findChild<QLabel *>(QStringLiteral("uiEmptyStateTitle")); }
    static QLabel *description(UiEmptyStateWidget &w)
    {
        return w.findChild<QLabel *>(QStringLiteral("uiEmptyStateDescription"));
    }
    static QPushButton *primary(UiEmptyStateWidget &w)
    {
        return w.findChild<QPushButton *>(QStringLiteral("uiEmptyStatePrimaryAction"));
    }
    static QPushButton *secondary(UiEmptyStateWidget &w)
    {
        return w.findChild<QPushButton *>(QStringLiteral("uiEmptyStateSecondaryAction"));
    }
};

QTEST_MAIN(TestUiEmptyStateWidget)
#include "TestUiEmptyStateWidget.moc"
