#pragma once

#include "ui/common/HelpTopic.h"

#include <QPointer>
#include <QToolButton>

class QDialog;

/**
 * The small "?" button of a section header. Its tooltip is the topic's summary;
 * a click opens a short modal help dialog. When the user picks the topic's
 * related action there, `relatedActionClicked` is emitted once, after the dialog
 * is gone; the host decides what to open and can mark the action unavailable.
 */
class ContextHelpButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ContextHelpButton(QWidget *parent = nullptr);
    ~ContextHelpButton() override;

    /**
     * Copies `topic` and refreshes tooltip, accessible texts and object name. A
     * topic that is the catalogue's own (same key and texts as `HelpContent`) is
     * read again from the catalogue when the language changes.
     */
    void setTopic(const HelpTopic &topic);

    /** The topic currently shown. */
    const HelpTopic &topic() const { return m_topic; }

    /**
     * Marks the related action usable or not, with the reason shown as its
     * tooltip; used the next time the dialog opens. A new topic resets both.
     */
    void setRelatedActionAvailability(bool available, const QString &reason = {});

public slots:
    /** Opens the help dialog without blocking; the call returns at once. */
    void showHelpDialog();

signals:
    /** The user closed the dialog through the related-action button. */
    void relatedActionClicked(HelpRelatedAction action);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshPresentation();

    HelpTopic m_topic;
    bool m_topicFromCatalogue = false;
    HelpRelatedAction m_pendingAction = HelpRelatedAction::None;
    QPointer<QDialog> m_dialog;
};
