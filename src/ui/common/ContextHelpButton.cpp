/*
 * Shows a help topic as a small "?" button and opens a modal dialog with its full text on a click.
 * setTopic stores a copy that feeds both the button's tooltip and accessible texts and each new
 * dialog. The dialog may offer a related action; its choice travels through m_pendingAction to the
 * finished handler, which emits relatedActionClicked after the dialog has closed. On a language
 * change a topic taken from the catalogue is fetched again, while a host's own texts are kept.
 */
#include "ContextHelpButton.h"

#include "ui/common/keyboard/FocusReturnTarget.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The role becomes a dynamic property that style sheet selectors can match; with a null role it
// stays unset.
QLabel *wrappedLabel(const QString &text, QWidget *parent, const char *role = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (role)
        label->setProperty("role", QLatin1String(role));
    return label;
}

// Compares the wording only. Availability and its reason are left out, so a catalogue topic still
// counts as one after a host has filled those in.
bool sameTexts(const HelpTopic &a, const HelpTopic &b)
{
    return a.key == b.key && a.title == b.title && a.summary == b.summary && a.bullets == b.bullets
        && a.note == b.note && a.relatedActionLabel == b.relatedActionLabel
        && a.accessibleDescription == b.accessibleDescription;
}

} // namespace

ContextHelpButton::ContextHelpButton(QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("contextHelpButton"));
    setProperty("role", QStringLiteral("icon-button"));
    setText(QStringLiteral("?"));
    setCursor(Qt::PointingHandCursor);
    // Lets the button take the focus by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
    setAutoRaise(true);
    setFixedSize(20, 20);
    connect(this, &QToolButton::clicked, this, &ContextHelpButton::showHelpDialog);
}

ContextHelpButton::~ContextHelpButton()
{
    // The dialog is our child; take it down first so its finished handler can
    // never run against a half-destroyed button.
    if (m_dialog) {
        m_dialog->disconnect(this);
        delete m_dialog;
    }
}

void ContextHelpButton::setTopic(const HelpTopic &topic)
{
    m_topic = topic;
    // Decides whether changeEvent may replace the topic. A host that takes a catalogue topic but
    // rewrites its summary gets false, and so keeps its own summary; a topic without a key also
    // gets false.
    m_topicFromCatalogue = !topic.key.isEmpty() && sameTexts(topic, HelpContent::topic(topic.key));
    refreshPresentation();
}

void ContextHelpButton::setRelatedActionAvailability(bool available, const QString &reason)
{
    // Takes effect in the next dialog, as an open one keeps the state it was built with. A later
    // setTopic overwrites both values.
    m_topic.relatedActionAvailable = available;
    m_topic.unavailableReason = reason;
}

void ContextHelpButton::refreshPresentation()
{
    setToolTip(plainToolTip(m_topic.summary));
    setAccessibleName(m_topic.title.trimmed().isEmpty() ? tr("Help") : m_topic.title);
    setAccessibleDescription(m_topic.accessibleDescription.trimmed().isEmpty()
                                 ? m_topic.summary
                                 : m_topic.accessibleDescription);
    // Runs on every setTopic and language change, so a name given by the host is lost unless it is
    // set again afterwards. The key "abc" gives "contextHelpButton_abc".
    setObjectName(QStringLiteral("contextHelpButton_%1").arg(m_topic.key));
}

void ContextHelpButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (m_topicFromCatalogue) {
        // The copy holds the texts of the old language; the host's availability stays.
        HelpTopic fresh = HelpContent::topic(m_topic.key);
        fresh.relatedActionAvailable = m_topic.relatedActionAvailable;
        fresh.unavailableReason = m_topic.unavailableReason;
        m_topic = fresh;
    }
    refreshPresentation();
}

// Builds a new dialog for each click and returns at once, since show() does not wait. What the
// user chose arrives later through the finished signal.
void ContextHelpButton::showHelpDialog()
{
    auto *dialog = new QDialog(this);
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(m_topic.title.trimmed().isEmpty() ? tr("Help") : m_topic.title);
    dialog->setModal(true);
    dialog->setMinimumWidth(360);
    dialog->setMaximumWidth(460);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(wrappedLabel(m_topic.title, dialog, "section-title"));
    if (!m_topic.summary.trimmed().isEmpty())
        layout->addWidget(wrappedLabel(m_topic.summary, dialog));
    if (!m_topic.bullets.isEmpty()) {
        auto *bulletBox = new QWidget(dialog);
        auto *bulletLayout = new QVBoxLayout(bulletBox);
        bulletLayout->setContentsMargins(0, 0, 0, 0);
        bulletLayout->setSpacing(4);
        for (const QString &bullet : std::as_const(m_topic.bullets)) {
            if (!bullet.trimmed().isEmpty())
                bulletLayout->addWidget(
                    wrappedLabel(QStringLiteral("\u2022 %1").arg(bullet), bulletBox));
        }
        layout->addWidget(bulletBox);
    }
    if (!m_topic.note.trimmed().isEmpty())
        layout->addWidget(wrappedLabel(m_topic.note, dialog, "muted"));
    layout->addSpacing(4);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // None stands for a plain close. Resetting it here means that Close, Escape or the window's
    // close button cannot trigger an earlier choice.
    m_pendingAction = HelpRelatedAction::None;
    // The action must also differ from None, because the finished handler would take None for a
    // plain close and emit nothing.
    if (m_topic.hasRelatedAction && !m_topic.relatedActionLabel.trimmed().isEmpty()
        && m_topic.relatedAction != HelpRelatedAction::None) {
        auto *related = new QPushButton(m_topic.relatedActionLabel, dialog);
        related->setObjectName(QStringLiteral("contextHelpRelatedActionButton"));
        related->setProperty("role", QStringLiteral("secondary"));
        related->setAccessibleName(m_topic.relatedActionLabel);
        related->setEnabled(m_topic.relatedActionAvailable);
        QString tip = m_topic.relatedActionLabel;
        // A disabled action explains itself with the host's reason, or with a general sentence
        // when that reason is blank.
        if (!m_topic.relatedActionAvailable) {
            tip = m_topic.unavailableReason.trimmed().isEmpty()
                ? tr("This action is unavailable.")
                : m_topic.unavailableReason;
        }
        related->setToolTip(plainToolTip(tip));
        related->setAccessibleDescription(tip);
        // Copied so that the open dialog acts on what it displays, even if the host changes the
        // topic meanwhile.
        const HelpRelatedAction action = m_topic.relatedAction;
        const bool available = m_topic.relatedActionAvailable;
        connect(related, &QPushButton::clicked, dialog, [this, dialog, action, available] {
            if (!available)
                return;
            // Has to come before accept(), which emits finished at once and so runs the handler
            // that reads this value.
            m_pendingAction = action;
            dialog->accept();
        });
        buttons->addWidget(related);
    }
    auto *close = new QPushButton(tr("Close"), dialog);
    close->setProperty("role", QStringLiteral("primary"));
    // Enter closes the dialog unless another push button in it has the focus.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Made before show() moves the focus into the dialog, and copied into the handler because this
    // local ends long before the dialog does.
    const FocusReturnTarget focusReturn(this);
    connect(dialog, &QDialog::finished, this, [this, focusReturn] {
        // The choice is moved into a local and the member cleared, so the deferred call below
        // depends on its own copy only.
        const HelpRelatedAction action = m_pendingAction;
        m_pendingAction = HelpRelatedAction::None;
        if (action == HelpRelatedAction::None) {
            focusReturn.restore();
            return;
        }
        // Emitted from the event loop once the dialog is gone, never from inside
        // its own event handling; skipped if the button dies before that.
        QTimer::singleShot(0, this, [this, action, focusReturn] {
            emit relatedActionClicked(action);
            // Comes after the emit, so directly connected slots have finished before the focus is
            // given back.
            focusReturn.restore();
        });
    });
    dialog->show();
}
