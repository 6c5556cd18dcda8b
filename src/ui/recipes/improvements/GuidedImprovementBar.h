#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
struct GuidedImprovementUndo;

/**
 * The banner above the recipe editor after an improvement was applied: what
 * changed, "Keep Change" and "Undo". It is visible exactly while the undo
 * record it was last given is active, and keeps no copy of the record; the
 * recipes tab owns the record and reacts to `keepRequested` and
 * `undoRequested`. Texts in the context "RecipesTab". GUI thread.
 */
class GuidedImprovementBar : public QWidget
{
    Q_OBJECT

public:
    explicit GuidedImprovementBar(QWidget *parent = nullptr);

    /** Shows `record`'s banner text while it is active; hides the banner otherwise. */
    void showRecord(const GuidedImprovementUndo &record);

    /** The text shown, for the tab's log and tests. */
    QString statusText() const;

signals:
    void keepRequested();
    void undoRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_statusLabel = nullptr;
    QPushButton *m_keepButton = nullptr;
    QPushButton *m_undoButton = nullptr;
};
