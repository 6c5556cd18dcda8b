#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

/**
 * Lets the user pick the feeding boilie the hook bait's biological signal is
 * compared against; no feed by default. It only reports the choice: the
 * insights view recomputes and pushes a new presentation. Only a user change
 * emits; the caller's setters never do.
 */
class HookbaitFeedContextSelector : public QFrame
{
    Q_OBJECT

public:
    /** One eligible feeding boilie. */
    struct FeedOption
    {
        QString feedSessionId;
        QString label;
    };

    /** Starts on the placeholder with the hint shown. */
    explicit HookbaitFeedContextSelector(QWidget *parent = nullptr);
    ~HookbaitFeedContextSelector() override;

    /** Refills the list after the placeholder, keeping the chosen feed when it is still offered. */
    void setFeedOptions(const QList<FeedOption> &options);
    /** Selects the placeholder. */
    void resetSelection();
    /** Selects the option with `id`; the placeholder for an empty or unknown id. */
    void setSelectedFeedSessionId(const QString &id);
    /** Shows or hides the selector. */
    void setSelectorVisible(bool visible);

    /** The chosen feed's session id; empty on the placeholder. */
    QString selectedFeedSessionId() const;

signals:
    /** The user chose another entry; empty for the placeholder. */
    void feedSelectionChanged(const QString &feedSessionId);
    /** The user pressed "Remove comparison". */
    void removeComparisonRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void onCurrentIndexChanged(int index);
    void onRemoveClicked();
    void selectQuietly(int index);

    QLabel *m_title = nullptr;
    QLabel *m_hint = nullptr;
    QComboBox *m_combo = nullptr;
    QPushButton *m_remove = nullptr;
};
