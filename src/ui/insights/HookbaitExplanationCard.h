#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;

/**
 * One hook-bait explanation item: a title naming its kind, a headline, a body,
 * one line per supporting metric and the limitation notes. Keys become texts
 * here; repeated or empty texts are dropped, and a card with nothing
 * informative left stays hidden.
 */
class HookbaitExplanationCard : public QFrame
{
    Q_OBJECT

public:
    /** A new card is empty and hidden. */
    explicit HookbaitExplanationCard(QWidget *parent = nullptr);
    ~HookbaitExplanationCard() override;

    /** Copies the item, shows the card and rebuilds; the rebuild hides it again when nothing remains. */
    void setItem(const HookbaitExplanationItem &item);
    /** Back to the default item, all labels empty, the card hidden. */
    void clear();
    /** An item is held, the card is shown and a headline, body, metric or note line holds text. */
    bool hasVisibleContent() const;
    /** Fills the labels from the held item; nothing without one. */
    void rebuild();

    /**
     * The translated text of an explanation key. Unknown key-like tokens (with
     * "_" and no space) give "Evidence note unavailable"; a plain sentence is
     * shown as it is; an empty key gives an empty text.
     */
    static QString textForKey(const QString &key);
    /** The display name of a metric or contribution group id; empty when none is known. */
    static QString metricLabel(const QString &metricId);
    /** The id without "_contribution_points", "_group_value01" or "01" and one trailing "_". */
    static QString baseMetricKey(const QString &metricId);
    /**
     * The metric line of one evidence record, or an empty text with
     * `recognised` false when its id has no label.
     */
    static QString contributionLine(const HookbaitExplanationEvidence &evidence, bool &recognised);

    /** Trimmed, with each inner run of white space made one blank. */
    static QString normalizeWhitespace(const QString &text);
    /** The normalised text without its closing ".", "!" or "?" marks. */
    static QString comparableText(const QString &text);
    /** Appends a non-empty `line` unless `lines` holds it already, white space aside. */
    static void appendUniqueLine(QStringList &lines, const QString &line);
    /** The text is the translated "Evidence note unavailable", white space aside. */
    static bool isEvidenceNoteUnavailable(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void hideEverything();

    HookbaitExplanationItem m_item;
    bool m_hasItem = false;
    QLabel *m_title = nullptr;
    QLabel *m_headline = nullptr;
    QLabel *m_body = nullptr;
    QLabel *m_metrics = nullptr;
    QLabel *m_notes = nullptr;
};
