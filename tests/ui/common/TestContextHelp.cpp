/*
 * Tests the help button with its topic catalogue and dialog, plus the accessibility helpers and
 * the tab info button. Most help tests follow one path: look up a topic, give it to the button,
 * open the dialog, fetch it through openDialog(), then act on it and let pending events run. The
 * dialog is a child of the button and closes asynchronously, so its deletion and the related
 * action signal are checked after settle(). A fresh window with its two buttons is built for each
 * row.
 */
#include "MarkingTranslator.h"

#include "ui/common/AccessibilityHelpers.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/keyboard/UiInputModality.h"
#include "ui/common/tabs/TabInfoButton.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Plain sendPostedEvents() can leave deferred deletions waiting, so these are sent explicitly. The
// rounds repeat because handling one event may post another, as when closing a dialog leads to its
// deletion and then to a queued signal.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Collects the texts in child order, so a comparison with a fixed list checks the order of the
// labels as well as their content.
QStringList labelTexts(const QWidget *dialog)
{
    QStringList texts;
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

} // namespace

class TestContextHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies read the signal's argument back as a HelpRelatedAction, so the type must be
        // known to the meta-object system before a spy records it.
        qRegisterMetaType<HelpRelatedAction>();
        // isKeyboardFocusVisible() is checked in the focus test; the filter is installed on the
        // application once, before any window exists, so it sees the focus changes.
        installUiInputModalityFilter(qApp);
    }

    // Runs before each row. The window owns both buttons, and the raw pointers are replaced here,
    // so a test may delete m_button without affecting the next row.
    void init()
    {
        m_window.reset(new QWidget);
        auto *layout = new QVBoxLayout(m_window.get());
        m_other = new QPushButton(QStringLiteral("Other"), m_window.get());
        m_button = new ContextHelpButton(m_window.get());
        layout->addWidget(m_other);
        layout->addWidget(m_button);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        // Focus checks depend on the window being active, so the row stops here if activation does
        // not happen.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        // Destroys the buttons and any dialog under them. The raw members must not be used again
        // until init() has assigned new ones.
        m_window.reset();
        settle();
    }

    void topics_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("bulletCount");
        // Zero means that the topic offers no related action, in which case the label is empty
        // too. The rows with 1 and 2 each need a label.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("actionLabel");
        QTest::addRow("egg_system") << "egg_system" << "About the Egg System" << 3 << 0 << "";
        QTest::addRow("recipe_diagnosis") << "recipe_diagnosis" << "About Recipe Diagnosis" << 3 << 1
                                          << "View Detailed Diagnostics";
        QTest::addRow("data_confidence") << "data_confidence" << "About Data Confidence" << 3 << 0 << "";
        QTest::addRow("critical_points") << "critical_points" << "About Critical Points" << 3 << 0 << "";
        QTest::addRow("suggested_improvements") << "suggested_improvements"
                                                << "About Suggested Improvements" << 3 << 0 << "";
        QTest::addRow("batch_scaling") << "batch_scaling" << "About Batch Scaling" << 3 << 0 << "";
        QTest::addRow("hookbait_setup") << "hookbait_setup" << "About Hookbait Setup" << 3 << 0 << "";
        QTest::addRow("hookbait_performance") << "hookbait_performance" << "About Hookbait Performance"
                                              << 3 << 0 << "";
        QTest::addRow("score_context") << "score_context" << "About this score" << 5 << 0 << "";
        QTest::addRow("data_health") << "data_health" << "About Data Health" << 3 << 0 << "";
        QTest::addRow("recipe_character") << "recipe_character" << "About Recipe Character" << 7 << 2
                                          << "View Character Details";
        QTest::addRow("recipe_character_change") << "recipe_character_change"
                                                 << "About Character Change" << 6 << 0 << "";
        QTest::addRow("recipe_character_optimization") << "recipe_character_optimization"
                                                       << "About Character-Aware Optimization" << 7 << 0 << "";
    }

    void topics()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(int, bulletCount);
        QFETCH(int, action);
        QFETCH(QString, actionLabel);
        const HelpTopic topic = HelpContent::topic(key);
        QCOMPARE(topic.key, key);
        QCOMPARE(topic.title, title);
        QCOMPARE(topic.bullets.size(), bulletCount);
        QVERIFY(!topic.summary.trimmed().isEmpty());
        QVERIFY(!topic.note.trimmed().isEmpty());
        // Checked one by one because the dialog drops blank bullets: a blank entry would still
        // satisfy the count above but be missing on screen.
        for (const QString &bullet : topic.bullets)
            QVERIFY(!bullet.trimmed().isEmpty());
        QCOMPARE(topic.accessibleDescription, title + QString::fromUtf8(" — help topic"));
        QCOMPARE(topic.hasRelatedAction, action != 0);
        QCOMPARE(static_cast<int>(topic.relatedAction), action);
        QCOMPARE(topic.relatedActionLabel, actionLabel);
        // Catalogue topics start out as available with no reason, even those without an action; a
        // host changes this later through setRelatedActionAvailability().
        QVERIFY(topic.relatedActionAvailable);
        QVERIFY(topic.unavailableReason.isEmpty());
    }

    // Lookup is exact: neither case nor surrounding spaces are forgiven, so "Egg_System" and "
    // egg_system" miss although "egg_system" exists.
    void unknownKeysGiveTheEmptyTopic_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addRow("empty") << "";
        QTest::addRow("unknown") << "mix_balance";
        QTest::addRow("case differs") << "Egg_System";
        QTest::addRow("padded") << " egg_system";
    }

    void unknownKeysGiveTheEmptyTopic()
    {
        QFETCH(QString, key);
        const HelpTopic topic = HelpContent::topic(key);
        QVERIFY(topic.title.isEmpty());
        QVERIFY(topic.summary.isEmpty());
        QVERIFY(topic.bullets.isEmpty());
        QVERIFY(!topic.hasRelatedAction);
        QVERIFY(topic.relatedActionAvailable);

        // An unknown key must not break the button. It still opens a dialog, with "Help" standing
        // in for the missing title both as accessible name and as window title.
        m_button->setTopic(topic);
        QVERIFY(m_button->toolTip().isEmpty());
        QCOMPARE(m_button->accessibleName(), QStringLiteral("Help"));
        m_button->showHelpDialog();
        QDialog *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Help"));
        // One push button in total means that no related action button was added.
        QCOMPARE(dialog->findChildren<QPushButton *>().size(), 1);
        dialog->reject();
    }

    void buttonPresentation()
    {
        QCOMPARE(m_button->text(), QStringLiteral("?"));
        QCOMPARE(m_button->size(), QSize(20, 20));
        QCOMPARE(m_button->property("role").toString(), QStringLiteral("icon-button"));
        m_button->setTopic(HelpContent::topic("batch_scaling"));
        QCOMPARE(m_button->objectName(), QStringLiteral("contextHelpButton_batch_scaling"));
        QCOMPARE(m_button->toolTip(), HelpContent::topic("batch_scaling").summary);
        QCOMPARE(m_button->accessibleName(), QStringLiteral("About Batch Scaling"));
        QCOMPARE(m_button->accessibleDescription(), QString::fromUtf8("About Batch Scaling — help topic"));

        // This topic leaves accessibleDescription unset, so the button falls back to the summary;
        // the catalogue topic above brought its own description.
        HelpTopic custom;
        custom.key = "custom";
        custom.title = "Custom";
        custom.summary = "Summary text";
        m_button->setTopic(custom);
        QCOMPARE(m_button->accessibleDescription(), QStringLiteral("Summary text"));
    }

    void catalogueTopicFollowsTheLanguage()
    {
        const HelpTopic english = HelpContent::topic("recipe_diagnosis");
        m_button->setTopic(english);
        // Set by the host rather than the catalogue, so it has to survive when the topic is looked
        // up again in the new language.
        m_button->setRelatedActionAvailability(false, QStringLiteral("Open a recipe first."));
        ContextHelpButton customButton(m_window.get());
        HelpTopic custom = english;
        // The key stays "recipe_diagnosis" and only the summary differs, so the button cannot
        // recognise a catalogue topic by its key alone.
        custom.summary = QStringLiteral("A host's own summary");
        customButton.setTopic(custom);

        // Removes itself when it goes out of scope, so later tests see the untranslated texts
        // again.
        MarkingTranslator translator("HelpContent");
        translator.install();
        QCOMPARE(m_button->toolTip(), MarkingTranslator::marked(english.summary));
        QCOMPARE(m_button->accessibleName(), MarkingTranslator::marked(english.title));
        QCOMPARE(m_button->topic().relatedActionLabel, MarkingTranslator::marked(english.relatedActionLabel));
        QVERIFY(!m_button->topic().relatedActionAvailable);
        // The reason carries no marker because it came from the host; translated catalogue texts
        // would start with "[x] ".
        QCOMPARE(m_button->topic().unavailableReason, QStringLiteral("Open a recipe first."));
        // A topic the host wrote itself is not replaced by the catalogue's.
        QCOMPARE(customButton.toolTip(), custom.summary);
    }

    void dialogSkipsBlankBullets()
    {
        HelpTopic topic;
        topic.key = "t";
        topic.title = "Title";
        // Whitespace counts as blank here too. Of the summary and four bullets, just "One" and
        // "Two" survive, which with title and note makes four labels.
        topic.summary = "   ";
        topic.bullets = {"One", "  ", "", "Two"};
        topic.note = "Quiet note";
        m_button->setTopic(topic);
        // Returns while the dialog is still open, although the dialog is modal, so the test can
        // inspect it without a handler running in a nested event loop.
        m_button->showHelpDialog();
        QDialog *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(labelTexts(dialog), (QStringList{"Title", QString::fromUtf8("• One"),
                                                  QString::fromUtf8("• Two"), "Quiet note"}));
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        QCOMPARE(labels.first()->property("role").toString(), QStringLiteral("section-title"));
        QCOMPARE(labels.last()->property("role").toString(), QStringLiteral("muted"));
        QVERIFY(dialog->isModal());
        dialog->reject();
    }

    // The tooltip is the action's label when available, the given reason when not, and a general
    // sentence when that reason is blank. The two spaces in the last row check that blank means
    // trimmed, not merely empty.
    void relatedActionButton_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("tooltip");
        QTest::addRow("no action") << "batch_scaling" << true << "" << false << "";
        QTest::addRow("available") << "recipe_diagnosis" << true << "" << true << "View Detailed Diagnostics";
        QTest::addRow("unavailable with reason") << "recipe_character" << false << "Select a recipe first."
                                                 << true << "Select a recipe first.";
        QTest::addRow("unavailable without reason") << "recipe_character" << false << "  " << true
                                                    << "This action is unavailable.";
    }

    void relatedActionButton()
    {
        QFETCH(QString, key);
        QFETCH(bool, available);
        QFETCH(QString, reason);
        QFETCH(bool, exists);
        QFETCH(QString, tooltip);
        m_button->setTopic(HelpContent::topic(key));
        // Has to follow setTopic(), because setting a topic resets the availability; in the
        // opposite order the override would be lost.
        m_button->setRelatedActionAvailability(available, reason);
        m_button->showHelpDialog();
        QDialog *dialog = openDialog();
        QVERIFY(dialog);
        auto *related = dialog->findChild<QPushButton *>(QStringLiteral("contextHelpRelatedActionButton"));
        // A topic without an action gets no button at all, while an unavailable action gets a
        // disabled one that explains itself.
        QCOMPARE(related != nullptr, exists);
        if (related) {
            QCOMPARE(related->isEnabled(), available);
            QCOMPARE(related->toolTip(), tooltip);
            QCOMPARE(related->property("role").toString(), QStringLiteral("secondary"));
        }
        dialog->reject();

        // A new topic brings the topic's own availability back.
        m_button->setTopic(HelpContent::topic(key));
        QVERIFY(m_button->topic().relatedActionAvailable);
    }

    void relatedActionIsEmittedOnceAfterTheDialog()
    {
        QSignalSpy spy(m_button, &ContextHelpButton::relatedActionClicked);
        m_button->setTopic(HelpContent::topic("recipe_diagnosis"));
        m_button->showHelpDialog();
        QPointer<QDialog> dialog = openDialog();
        QVERIFY(dialog);
        auto *related = dialog->findChild<QPushButton *>(QStringLiteral("contextHelpRelatedActionButton"));
        QTest::mouseClick(related, Qt::LeftButton);
        // The click must not emit straight away. The signal comes once events are processed, after
        // the dialog has gone, so a receiver can open something else without this dialog in the
        // way.
        QCOMPARE(spy.count(), 0);
        settle();
        QVERIFY(!dialog);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<HelpRelatedAction>(), HelpRelatedAction::OpenDetailedDiagnostics);

        // Opens the help again and dismisses it. A count still at 1 shows that the earlier click
        // is not remembered for the next dialog.
        m_button->showHelpDialog();
        dialog = openDialog();
        dialog->reject();
        settle();
        QCOMPARE(spy.count(), 1);
    }

    void escapeEmitsNothingAndReturnsKeyboardFocus()
    {
        QSignalSpy spy(m_button, &ContextHelpButton::relatedActionClicked);
        m_button->setTopic(HelpContent::topic("recipe_diagnosis"));
        // The Tab reason is what makes the focus count as keyboard focus; that state must come
        // back after the dialog, not just the focus itself.
        m_button->setFocus(Qt::TabFocusReason);
        QVERIFY(isKeyboardFocusVisible(m_button));
        m_button->showHelpDialog();
        QPointer<QDialog> dialog = openDialog();
        QVERIFY(dialog);
        // While the dialog is the active window, the button must not show keyboard focus, so the
        // later check starts from a false state.
        QApplication::setActiveWindow(dialog);
        QVERIFY(!isKeyboardFocusVisible(m_button));
        // Move the window's focus elsewhere so that only the focus return can bring it back.
        m_other->setFocus(Qt::MouseFocusReason);
        QCOMPARE(m_window->focusWidget(), m_other);
        QTest::keyClick(dialog, Qt::Key_Escape);
        settle();
        QVERIFY(!dialog);
        QCOMPARE(spy.count(), 0);
        // The window has to be active again before visible focus can be checked; activation alone
        // would bring back m_other, the window's current focus widget.
        QApplication::setActiveWindow(m_window.get());
        QCOMPARE(m_window->focusWidget(), m_button);
        QVERIFY(isKeyboardFocusVisible(m_button));
    }

    // Covers both moments at which the button can vanish: with its dialog open, and after the
    // click while the emission is still pending.
    void destroyedButtonEmitsNothing_data()
    {
        QTest::addColumn<bool>("clickFirst");
        QTest::addRow("while the dialog is open") << false;
        QTest::addRow("between click and emission") << true;
    }

    void destroyedButtonEmitsNothing()
    {
        QFETCH(bool, clickFirst);
        QSignalSpy spy(m_button, &ContextHelpButton::relatedActionClicked);
        m_button->setTopic(HelpContent::topic("recipe_character"));
        m_button->showHelpDialog();
        QPointer<QDialog> dialog = openDialog();
        QVERIFY(dialog);
        if (clickFirst) {
            QTest::mouseClick(dialog->findChild<QPushButton *>("contextHelpRelatedActionButton"),
                              Qt::LeftButton);
        }
        // The dialog is a child of the button and dies with it. Deleting the button also takes it
        // out of the window's children, so cleanup() does not delete it twice.
        delete m_button;
        m_button = nullptr;
        settle();
        QVERIFY(!dialog);
        QCOMPARE(spy.count(), 0);
    }

    // The last text is remembered across widgets, not per widget. "Saved" on the second label is
    // therefore skipped after the first label announced it, but goes through once "Deleted" has
    // come between.
    void announceStatusOncePerText()
    {
        QLabel first;
        QLabel second;
        announceAccessibleStatus(&first, QStringLiteral("Saved"));
        QCOMPARE(first.accessibleDescription(), QStringLiteral("Saved"));
        announceAccessibleStatus(&second, QStringLiteral("Saved"), 1);
        QVERIFY2(second.accessibleDescription().isEmpty(), "a repeated text is announced once");
        // An empty text is ignored and leaves the description as it was.
        announceAccessibleStatus(&second, QString());
        QVERIFY(second.accessibleDescription().isEmpty());
        announceAccessibleStatus(&second, QStringLiteral("Deleted"));
        QCOMPARE(second.accessibleDescription(), QStringLiteral("Deleted"));
        announceAccessibleStatus(&second, QStringLiteral("Saved"));
        QCOMPARE(second.accessibleDescription(), QStringLiteral("Saved"));
        // A call without a widget still records its text, so the same text on the first label
        // right after counts as a repeat and that label keeps "Saved".
        announceAccessibleStatus(nullptr, QStringLiteral("Nobody"));
        announceAccessibleStatus(&first, QStringLiteral("Nobody"));
        QCOMPARE(first.accessibleDescription(), QStringLiteral("Saved"));
    }

    void accessibleNameAndDescriptionHelpers()
    {
        QLabel label;
        setAccessibleNameIfEmpty(&label, QStringLiteral("First"));
        setAccessibleNameIfEmpty(&label, QStringLiteral("Second"));
        QCOMPARE(label.accessibleName(), QStringLiteral("First"));
        // The third argument lets a new name replace an existing one, but an empty name never
        // does, even when forced, so a label cannot lose its name this way.
        setAccessibleNameIfEmpty(&label, QStringLiteral("Forced"), true);
        QCOMPARE(label.accessibleName(), QStringLiteral("Forced"));
        setAccessibleNameIfEmpty(&label, QString(), true);
        QCOMPARE(label.accessibleName(), QStringLiteral("Forced"));
        setAccessibleDescriptionIfAny(&label, QString());
        QVERIFY(label.accessibleDescription().isEmpty());
        setAccessibleDescriptionIfAny(&label, QStringLiteral("Described"));
        QCOMPARE(label.accessibleDescription(), QStringLiteral("Described"));
        // Null widgets are accepted; these calls pass simply by returning.
        setAccessibleNameIfEmpty(nullptr, QStringLiteral("x"));
        setAccessibleDescriptionIfAny(nullptr, QStringLiteral("x"));
    }

    // The accessible name doubles as the description; when it is empty, the tooltip text takes its
    // place.
    void tabInfoButton_data()
    {
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("expectedDescription");
        QTest::addRow("named") << "Inventory information" << "Inventory information";
        QTest::addRow("unnamed uses the tooltip") << "" << "About this tab";
    }

    void tabInfoButton()
    {
        QFETCH(QString, accessibleName);
        QFETCH(QString, expectedDescription);
        QToolButton button;
        // Gives the button a text first, so the empty text checked below shows that styling and
        // icon together replace it.
        button.setText(QStringLiteral("i"));
        styleTabInfoButton(&button, QStringLiteral("inventoryInfoButton"), accessibleName,
                           QStringLiteral("About this tab"));
        setInfoIcon(&button, QColor(Qt::red));
        QCOMPARE(button.objectName(), QStringLiteral("inventoryInfoButton"));
        QCOMPARE(button.property("role").toString(), QStringLiteral("tab-info"));
        QVERIFY(button.text().isEmpty());
        QCOMPARE(button.size(), QSize(28, 28));
        QCOMPARE(button.iconSize(), QSize(16, 16));
        QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(button.toolTip(), QStringLiteral("About this tab"));
        QCOMPARE(button.accessibleDescription(), expectedDescription);
        QVERIFY(!button.icon().isNull());
        styleTabInfoButton(nullptr, QString(), QString(), QString());
        setInfoIcon(nullptr, Qt::red);
    }

private:
    // Returns the dialog only if the button has exactly one and it is visible, otherwise null.
    // Settling first clears away dialogs that were closed earlier; one still waiting for deletion
    // would make the count two and the result null.
    QDialog *openDialog() const
    {
        settle();
        const QList<QDialog *> dialogs = m_button->findChildren<QDialog *>();
        return dialogs.size() == 1 && dialogs.first()->isVisible() ? dialogs.first() : nullptr;
    }

    // Owns the window and, through Qt's parent relation, the two widgets below, which are plain
    // observers.
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_other = nullptr;
    ContextHelpButton *m_button = nullptr;
};

QTEST_MAIN(TestContextHelp)
#include "TestContextHelp.moc"
