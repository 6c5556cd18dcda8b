/*
 * Tests the help that explains figures in the UI: free-standing calls that dress a "?" tool
 * button, cut text to whole sentences and size wrapped labels, and the compact affordance widget
 * that joins a confidence caption to such a button. Most checks build a widget, make one call and
 * read the widget's properties back. The theme tests change the application-wide StyleManager
 * theme, which is shared by all tests in the process, and apply "light" as their last step. The
 * final test follows a click from the button to the details window, which it has to look up among
 * the application's top-level widgets.
 */
#include "ui/explain/ContextualHelp.h"
#include "ui/explain/InsightsCardDetailsDialog.h"
#include "ui/explain/MetricEvidenceCompactAffordance.h"

#include "ui/common/theme/StyleManager.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Builds a Binding record in which coverage follows `evaluable`: 0.8 when true, 0.0 when false.
// The level is stored as given and not matched against the flag, so the caller picks a fitting
// pair, such as 3 with true or 4 with false.
MetricEvidence evidenceAt(int level, bool evaluable)
{
    MetricEvidence evidence;
    evidence.kind = BindingEvidence;
    evidence.key = metricEvidenceKey(BindingEvidence);
    evidence.evaluable = evaluable;
    evidence.level = level;
    evidence.coverage01 = evaluable ? 0.8 : 0.0;
    evidence.supportingEvidence = {QStringLiteral("Egg albumen has measured binding data")};
    return evidence;
}

// The top-level list also holds hidden windows, so a dialog that is closed but not yet deleted is
// filtered out by isVisible(). Qt gives no order for that list: check the size before relying on
// first().
QList<InsightsCardDetailsDialog *> openDetails()
{
    QList<InsightsCardDetailsDialog *> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<InsightsCardDetailsDialog *>(w); d && d->isVisible())
            open << d;
    }
    return open;
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a test once per row of the slot
// with the same name plus `_data`. Renaming one half of such a pair without the other cuts the
// test off from its rows.
class TestContextualHelp : public QObject
{
    Q_OBJECT

private slots:
    // A count of zero or less means no limit, yet the text is still trimmed at both ends. Asking
    // for more sentences than there are returns what is there, without an error.
    void firstSentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::addRow("two of four") << "One. Two! Three? Four." << 2 << "One. Two!";
        QTest::addRow("zero gives the whole trimmed text") << "  One. Two!  " << 0 << "One. Two!";
        QTest::addRow("negative count") << "One. Two." << -1 << "One. Two.";
        // A full stop ends a sentence only when it is not inside a number: the point in "3.5" is
        // followed by a digit, so the first sentence runs on to "mg." and "Next" is cut.
        QTest::addRow("decimal point does not split") << "3.5 mg. Next" << 1 << "3.5 mg.";
        QTest::addRow("more asked than present") << "Only one" << 3 << "Only one";
        // The two line breaks come back as a single space, so the result is rebuilt from the
        // sentences and need not be a verbatim slice of the input.
        QTest::addRow("line breaks count as white space") << "First.\n\nSecond. Third." << 2 << "First. Second.";
        QTest::addRow("blank") << "   " << 2 << "";
    }
    void firstSentences()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(ContextualHelp::firstSentences(text, count), expected);
    }

    // The tooltip column serves twice, for the tooltip and for the accessible description. A body
    // made of blanks counts as empty, so neither text can end up blank while there is a title.
    void helpButtonProperties_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("tooltip");
        QTest::addRow("with body") << "Explains the figure." << "Explains the figure.";
        QTest::addRow("empty body falls back to the title") << "" << "Why this?";
        QTest::addRow("blank body falls back to the title") << "   " << "Why this?";
    }
    void helpButtonProperties()
    {
        QFETCH(QString, body);
        QFETCH(QString, tooltip);
        QToolButton button;
        ContextualHelp::setContextualHelpContent(&button, QStringLiteral("Why this?"), body);
        // The affordance tests find their button by this object name; if it changes, their
        // findChild calls return null.
        QCOMPARE(button.objectName(), QStringLiteral("qvnContextualHelpButton"));
        QCOMPARE(button.text(), QStringLiteral("?"));
        QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextOnly);
        QVERIFY(!button.autoRaise());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(button.property("role").toString(), QStringLiteral("icon-button"));
        // Equal minimum and maximum sizes pin the button to 24 by 24, whatever space a layout has
        // to give.
        QCOMPARE(button.minimumSize(), QSize(24, 24));
        QCOMPARE(button.maximumSize(), QSize(24, 24));
        QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button.toolTip(), tooltip);
        QCOMPARE(button.accessibleName(), QStringLiteral("Why this?"));
        QCOMPARE(button.accessibleDescription(), tooltip);
        // The sheet is built from the current theme colours, so this comparison holds only because
        // no theme switch comes between dressing the button and asking for the sheet again.
        QCOMPARE(button.styleSheet(), ContextualHelp::contextualHelpButtonStyleSheet());
    }

    void blankTitleLeavesButtonAsItWas_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addRow("empty") << "";
        QTest::addRow("blanks") << "   ";
    }
    // A title with no visible characters turns the whole call into a no-op, even though the body
    // is valid. The button gets a text and a tooltip of its own first, so that a partial overwrite
    // would show up.
    void blankTitleLeavesButtonAsItWas()
    {
        QFETCH(QString, title);
        QToolButton button;
        button.setText(QStringLiteral("Info"));
        button.setToolTip(QStringLiteral("old tip"));
        ContextualHelp::setContextualHelpContent(&button, title, QStringLiteral("Body"));
        QVERIFY(button.objectName().isEmpty());
        QVERIFY(button.styleSheet().isEmpty());
        QCOMPARE(button.text(), QStringLiteral("Info"));
        QCOMPARE(button.toolTip(), QStringLiteral("old tip"));
        // A null button has to be tolerated. Nothing is compared afterwards: returning without a
        // crash is the check.
        ContextualHelp::setContextualHelpContent(nullptr, QStringLiteral("Title"), QString());
    }

    void styleSheetFollowsTheme()
    {
        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(QStringLiteral("dark")));
        const QString sheet = ContextualHelp::contextualHelpButtonStyleSheet();
        // The hover background is the border colour at 18 % opacity. HexArgb writes the alpha
        // first, as #AARRGGBB, so the expected value starts with #2e followed by the digits of the
        // border colour.
        QColor hover = StyleManager::borderColor();
        hover.setAlphaF(0.18f);
        QVERIFY2(sheet.contains(QStringLiteral("border: 1px solid %1;").arg(StyleManager::borderColor().name())), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("color: %1;").arg(StyleManager::textColor().name())), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("background: %1;").arg(hover.name(QColor::HexArgb))), qPrintable(sheet));
        // The match is literal, including the two blanks after the brace. The closing brace in the
        // pattern also means that the border is the last thing the focus rule sets.
        QVERIFY2(sheet.contains(QStringLiteral(":focus {  border: 1px solid %1;}").arg(StyleManager::primaryColor().name())),
                 qPrintable(sheet));
        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(QStringLiteral("light")));
    }

    void coloursFollowAThemeSwitch_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addRow("dark to light") << "dark" << "light";
        QTest::addRow("light to gold") << "light" << "qvn_gold";
    }
    // The affordance is built and filled under the first theme and receives no call after the
    // switch. The new colours can therefore reach its label and button only if the widget reacts
    // to the theme change by itself.
    void coloursFollowAThemeSwitch()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(from));
        QWidget host;
        auto *affordance = new MetricEvidenceCompactAffordance(&host);
        affordance->setEvidence(evidenceAt(3, true), QStringLiteral("Binding"), QStringLiteral("62.5"));
        auto *label = affordance->findChild<QLabel *>(QStringLiteral("metricEvidenceConfidenceLabel"));
        auto *button = affordance->findChild<QToolButton *>(QStringLiteral("qvnContextualHelpButton"));
        QVERIFY(label && button);
        // mid(1) drops the leading #, so the label is searched for the bare hex digits, while the
        // button check puts the # back behind "color: ".
        const QString oldText = StyleManager::textColor().name().mid(1);

        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(to));
        const QString newText = StyleManager::textColor().name().mid(1);
        // If both themes had the same text colour, a sheet left over from the old theme would pass
        // the checks below.
        QVERIFY(oldText != newText);
        QVERIFY2(label->styleSheet().contains(newText, Qt::CaseInsensitive), qPrintable(label->styleSheet()));
        QVERIFY2(button->styleSheet().contains(QStringLiteral("color: #") + newText, Qt::CaseInsensitive),
                 qPrintable(button->styleSheet()));
        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(QStringLiteral("light")));
    }

    void wrappedLabelHeight()
    {
        QWidget parent;
        parent.resize(200, 400);
        auto *layout = new QVBoxLayout(&parent);
        // The side margins take 30 + 20 from the parent's 200 pixels and leave 150, the wrap width
        // used for the expected height.
        layout->setContentsMargins(30, 0, 20, 0);
        auto *label = new QLabel(&parent);
        label->setWordWrap(true);
        label->setText(QStringLiteral("A long caption that wraps over several lines at a narrow width, so the "
                                      "minimum height must grow with it."));
        // With a width of zero the label offers nothing to wrap against, which forces the helper
        // to work out the width from the parent and its layout.
        label->resize(0, 0);
        ContextualHelp::adjustWrappedLabelHeight(label);
        // Not laid out yet: the parent's inner width less the layout margins.
        const QRect expected = QFontMetrics(label->font())
                                   .boundingRect(QRect(0, 0, 150, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                 label->text());
        QCOMPARE(label->minimumHeight(), expected.height());
        // Taller than one line of the font: this shows that the text did wrap, so the equality
        // above was not met by a single line.
        QVERIFY(label->minimumHeight() > QFontMetrics(label->font()).height());

        // Blank text has to reset the minimum to 0; otherwise the label would go on reserving the
        // height of its former caption.
        label->setText(QStringLiteral("   "));
        ContextualHelp::adjustWrappedLabelHeight(label);
        QCOMPARE(label->minimumHeight(), 0);

        QLabel unwrapped(QStringLiteral("text"));
        // 7 is a marker value. Word wrap is off by default in a QLabel, and for such a label the
        // helper must leave the minimum height alone.
        unwrapped.setMinimumHeight(7);
        ContextualHelp::adjustWrappedLabelHeight(&unwrapped);
        QCOMPARE(unwrapped.minimumHeight(), 7);
        ContextualHelp::adjustWrappedLabelHeight(nullptr);
    }

    // Heights are remembered per font, width and text: a change of any one
    // must give the height a fresh layout gives.
    void wrappedHeightFollowsFontWidthAndText_data()
    {
        QTest::addColumn<QString>("edit");
        // "none" matches no branch in the test, so this row asks for the same three inputs again
        // and checks the repeated answer.
        QTest::addRow("nothing changed") << "none";
        QTest::addRow("narrower") << "width";
        QTest::addRow("longer text") << "text";
        QTest::addRow("bold") << "bold";
        QTest::addRow("larger") << "size";
    }
    void wrappedHeightFollowsFontWidthAndText()
    {
        QFETCH(QString, edit);
        QFont font = QApplication::font();
        int width = 240;
        QString text = QStringLiteral("Normal Food Boilie: Below preferred range · Preferred range for Normal Food "
                                      "Boilie: 45–65");
        (void)ContextualHelp::wrappedTextHeight(font, width, text);
        // The call above has already stored a height for the original inputs. Each row now alters
        // at most one of them, so a lookup that ignored the altered part would return the old
        // height and fail.
        if (edit == QLatin1String("width"))
            width = 90;
        else if (edit == QLatin1String("text"))
            text += QStringLiteral(" · Confidence: High · Target depends on bait objective");
        else if (edit == QLatin1String("bold"))
            font.setBold(true);
        else if (edit == QLatin1String("size"))
            font.setPointSizeF(font.pointSizeF() * 2.0);
        // The reference is measured directly with the font metrics and so does not depend on
        // remembered heights. The 10000 is just a box tall enough not to limit the wrapped text.
        const int expected =
            QFontMetrics(font)
                .boundingRect(QRect(0, 0, width, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                .height();
        // Asked twice on purpose: the first call may have to lay the text out, the second can
        // answer from memory, and both must agree with the reference.
        QCOMPARE(ContextualHelp::wrappedTextHeight(font, width, text), expected);
        QCOMPARE(ContextualHelp::wrappedTextHeight(font, width, text), expected);
    }

    void fixedTitles()
    {
        QCOMPARE(ContextualHelp::whyThisCriticalPointTitle(), QStringLiteral("Why this critical point?"));
        QCOMPARE(ContextualHelp::whyTheseResultsTitle(), QStringLiteral("Why these results?"));
        QCOMPARE(ContextualHelp::whyThisSuggestionTitle(), QStringLiteral("Why this suggestion?"));
    }

    // Level 0 is the highest confidence and a larger number means less of it, with 3 giving "Very
    // Low". A record that is not evaluable has an empty caption, whatever its level.
    void affordanceVisibility_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("evaluable");
        QTest::addColumn<QString>("caption");
        QTest::addRow("high") << 0 << true << "Confidence: High";
        QTest::addRow("very low") << 3 << true << "Confidence: Very Low";
        QTest::addRow("not evaluable") << 4 << false << "";
    }
    void affordanceVisibility()
    {
        QFETCH(int, level);
        QFETCH(bool, evaluable);
        QFETCH(QString, caption);
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *affordance = new MetricEvidenceCompactAffordance(&host);
        layout->addWidget(affordance);
        host.show();
        // isHidden() reports the widget's own state, not that of its parents. Since showing the
        // host would also show an ordinary child, a true result means the affordance hid itself
        // before any evidence was set.
        QVERIFY(affordance->isHidden());

        // A shown record first, so that hiding is what the tested record does.
        affordance->setEvidence(evidenceAt(0, true), QStringLiteral("Binding"), QStringLiteral("62.5"));
        affordance->setEvidence(evidenceAt(level, evaluable), QStringLiteral("Binding"), QStringLiteral("62.5"));

        auto *label = affordance->findChild<QLabel *>(QStringLiteral("metricEvidenceConfidenceLabel"));
        auto *button = affordance->findChild<QToolButton *>(QStringLiteral("qvnContextualHelpButton"));
        QVERIFY(label && button);
        // isVisible() is true only if every ancestor is shown as well, so this check needs the
        // earlier host.show().
        QCOMPARE(affordance->isVisible(), evaluable);
        QCOMPARE(button->isVisible(), evaluable);
        QCOMPARE(label->text(), caption);
        // A panel shows one per metric: the name says of which.
        QVERIFY2(button->accessibleName().startsWith(whyThisConfidenceTitle())
                     && button->accessibleName().contains(QStringLiteral("Binding")),
                 qPrintable(button->accessibleName()));
        // With an empty caption the label must also give up the minimum height it got from the
        // evaluable record set just before.
        if (!evaluable)
            QCOMPARE(label->minimumHeight(), 0);

        affordance->clear();
        QVERIFY(affordance->isHidden());
        QVERIFY(label->text().isEmpty());
    }

    void affordanceOpensEvidenceWithoutBlocking()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *affordance = new MetricEvidenceCompactAffordance(&host);
        layout->addWidget(affordance);
        host.show();
        const MetricEvidence evidence = evidenceAt(1, true);
        affordance->setEvidence(evidence, QStringLiteral("Binding"), QStringLiteral("62.5 · Good"));
        auto *button = affordance->findChild<QToolButton *>(QStringLiteral("qvnContextualHelpButton"));

        button->click();   // returns at once: the details window does not block
        const QList<InsightsCardDetailsDialog *> open = openDetails();
        QCOMPARE(open.size(), 1);
        // The dialog deletes itself after closing, so a plain pointer would dangle. QPointer turns
        // null at that moment, and the last check waits for it while the event loop runs the
        // deletion.
        QPointer<InsightsCardDetailsDialog> dialog = open.first();
        QCOMPARE(dialog->windowTitle(), metricEvidenceTitle());
        QVERIFY(dialog->isModal());
        // The dialog belongs to the host window, not to the affordance or the button that was
        // clicked.
        QCOMPARE(dialog->parentWidget(), &host);
        auto *view = dialog->findChild<QPlainTextEdit *>();
        QVERIFY(view->isVisible());
        // The dialog contains both a plain text view and a browser; metric evidence uses the
        // former and keeps the latter hidden.
        QVERIFY(!dialog->findChild<QTextBrowser *>()->isVisible());
        QCOMPARE(view->toPlainText(),
                 metricEvidenceDetailsText(QStringLiteral("Binding"), QStringLiteral("62.5 · Good"), evidence));
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }
};

// The macro supplies main() with a QApplication, which widgets require. The include after it
// brings in the moc output, needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestContextualHelp)
#include "TestContextualHelp.moc"
