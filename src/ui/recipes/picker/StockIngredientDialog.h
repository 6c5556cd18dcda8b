#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class TypedNumberSpinBox;

/** One ingredient the dialog offers: its catalog id, the name shown and its stock unit. */
struct StockChoice
{
    QString id;
    QString name;
    QString unit;
};

/**
 * Puts one ingredient that a recipe search found only in the catalog into
 * stock: a list of the matches, best first and the first highlighted, and the
 * quantity to stock. Enter on a highlighted ingredient takes the user to the
 * quantity, Enter there adds it; Escape leaves the stock as it was. The caller
 * runs it modally and reads `chosenId` and `quantity` after acceptance. Texts
 * in the context "StockIngredientDialog". GUI thread.
 */
class StockIngredientDialog : public QDialog
{
    Q_OBJECT

public:
    /** Offers `choices` (at least one; the first is highlighted). */
    explicit StockIngredientDialog(const QList<StockChoice> &choices, QWidget *parent = nullptr);

    /** The id of the highlighted ingredient; empty when none is. */
    QString chosenId() const;
    /** The typed quantity, in the chosen ingredient's unit. */
    double quantity() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    /** The quantity's label and suffix follow the highlighted ingredient's unit. */
    void showChosenUnit();

    QList<StockChoice> m_choices;
    QLabel *m_prompt = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_quantityLabel = nullptr;
    TypedNumberSpinBox *m_quantity = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
