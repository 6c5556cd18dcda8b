/*
 * Checks the details window that shows a title with either plain text or HTML, and whose show
 * calls return while it is still open. Since the tests take no handle from those calls, they find
 * the window among the top-level widgets or the parent's children. They hold it in a QPointer,
 * because it deletes itself after closing, and wait for that pointer or the child list to become
 * empty.
 */
#include "ui/explain/InsightsCardDetailsDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Returns null for no visible window and also for two or more, so a window left open by an earlier
// test makes the caller's check fail instead of being mistaken for the new one.
InsightsCardDetailsDialog *onlyOpenDialog()
{
    InsightsCardDetailsDialog *found = nullptr;
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<InsightsCardDetailsDialog *>(w); d && d->isVisible()) {
            found = d;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

} // namespace

class TestInsightsCardDetailsDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsBodyInOneViewWithoutBlocking_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addRow("plain text") << false;
        QTest::addRow("html") << true;
    }
    // Both views exist in either mode and only the matching one is visible. The plain text
    // contains tags on purpose: they must come back as typed, whereas the HTML row loses its tags
    // when rendered.
    void showsBodyInOneViewWithoutBlocking()
    {
        QFETCH(bool, html);
        QWidget parent;
        parent.show();
        if (html)
            InsightsCardDetailsDialog::showHtml(&parent, QStringLiteral("Why this score?"),
                                                QStringLiteral("<p><b>Score</b> explained</p>"));
        else
            InsightsCardDetailsDialog::showPlainText(&parent, QStringLiteral("Metric evidence"),
                                                     QStringLiteral("<b>not markup</b>\nsecond line"));
        // The call has returned with the window open.
        QPointer<InsightsCardDetailsDialog> dialog = onlyOpenDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->parentWidget(), &parent);
        QCOMPARE(dialog->minimumSize(), QSize(480, 360));
        QVERIFY(dialog->isSizeGripEnabled());
        auto *plain = dialog->findChild<QPlainTextEdit *>();
        auto *browser = dialog->findChild<QTextBrowser *>();
        QCOMPARE(plain->isVisible(), !html);
        QCOMPARE(browser->isVisible(), html);
        if (html) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Why this score?"));
            QCOMPARE(browser->toPlainText(), QStringLiteral("Score explained"));
            // A cursor at position 0 means that a long text opens at its beginning, not scrolled
            // to the end.
            QCOMPARE(browser->textCursor().position(), 0);
        } else {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Metric evidence"));
            QCOMPARE(plain->toPlainText(), QStringLiteral("<b>not markup</b>\nsecond line"));
            QVERIFY(plain->isReadOnly());
            QCOMPARE(plain->textCursor().position(), 0);
        }
        QCOMPARE(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->text(),
                 QStringLiteral("Close"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        // Close counts as accepting the dialog. The result must be read before the wait below,
        // which runs the event loop and lets the window be deleted.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QTRY_VERIFY(dialog.isNull());
    }

    void linksAreNotFollowed()
    {
        QWidget parent;
        parent.show();
        InsightsCardDetailsDialog::showHtml(&parent, QStringLiteral("Detected Bait Profile"),
                                            QStringLiteral("<p>See <a href=\"https://example.org/x\">this</a></p>"));
        QPointer<InsightsCardDetailsDialog> dialog = onlyOpenDialog();
        QVERIFY(dialog);
        auto *browser = dialog->findChild<QTextBrowser *>();
        // The click position comes from the laid-out text, so the window must really be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString before = browser->toPlainText();
        // Put the mouse on the link text and click it as a user would.
        QTextCursor cursor = browser->document()->find(QStringLiteral("this"));
        QVERIFY(!cursor.isNull());
        // One character into the word puts the point inside the link instead of on its left edge,
        // where a click could miss.
        cursor.setPosition(cursor.selectionStart() + 1);
        const QPoint onLink = browser->cursorRect(cursor).center();
        QSignalSpy clicked(browser, &QTextBrowser::anchorClicked);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, onLink);
        // Proves that the click hit the link. Without this, the unchanged source and text below
        // would also pass after a miss.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(browser->source().isEmpty());
        QCOMPARE(browser->toPlainText(), before);
        dialog->close();
    }

    void eachCallOpensItsOwnWindow()
    {
        QWidget parent;
        parent.show();
        InsightsCardDetailsDialog::showPlainText(&parent, QStringLiteral("One"), QStringLiteral("a"));
        InsightsCardDetailsDialog::showPlainText(&parent, QStringLiteral("Two"), QStringLiteral("b"));
        // Collected as QPointers, so an entry turns null if its window is deleted while the loop
        // below closes them.
        QList<QPointer<InsightsCardDetailsDialog>> open;
        for (InsightsCardDetailsDialog *d : parent.findChildren<InsightsCardDetailsDialog *>())
            open << d;
        QCOMPARE(open.size(), 2);
        for (const auto &d : open)
            d->close();
        // A deleted window leaves its parent's child list, so the list becomes empty only once
        // both are gone, not merely hidden.
        QTRY_VERIFY(parent.findChildren<InsightsCardDetailsDialog *>().isEmpty());
    }
};

QTEST_MAIN(TestInsightsCardDetailsDialog)
#include "TestInsightsCardDetailsDialog.moc"
