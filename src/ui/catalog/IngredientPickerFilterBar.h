#pragma once

#include "catalog/IngredientFilterCriteria.h"

#include <QWidget>

class IngredientTagFilterButton;
class QBoxLayout;
class QComboBox;
class QLineEdit;

/**
 * A search field, primary and secondary category combos, the tag button and a
 * view combo (without "Hidden": pickers never show hidden ingredients) that keep
 * an `IngredientFilterCriteria` up to date. Every user change emits
 * `filtersChanged` once; setting a state or retranslating emits nothing. The
 * search text is not part of the criteria: owners read `searchText`.
 *
 * Each row of two controls stays side by side while both show their first
 * item ("All …") whole and puts them one above the other when narrower, so a
 * long "All …" text in some language never widens the pane it sits in.
 */
class IngredientPickerFilterBar : public QWidget
{
    Q_OBJECT
public:
    explicit IngredientPickerFilterBar(QWidget *parent = nullptr);

    /** The search field's text, untrimmed. */
    QString searchText() const;
    /** The search field's placeholder. */
    void setSearchPlaceholderText(const QString &text);
    /** A copy of the criteria the controls describe. */
    IngredientFilterCriteria filterState() const { return m_criteria; }
    /** The current `CatalogViewFilter` value. */
    int viewFilter() const { return m_viewFilter; }
    /** Writes the controls' current values into every given out-parameter. */
    void readFilterState(QString *search, QString *primaryId, QString *secondaryId, QString *viewKey,
                         QSet<QString> *tags, int *matchMode) const;
    /** Puts every control into the given state (unknown ids fall back to "all"); emits nothing. */
    void setFilterState(const QString &search, const QString &primaryId, const QString &secondaryId,
                        const QString &viewKey, const QSet<QString> &tags, int matchMode);
    /** `setFilterState` with no secondary category, no tags and match mode any. */
    void focusIngredients(const QString &search, const QString &primaryId, const QString &viewKey);
    /** Re-reads every text in the current language, keeping the state; emits nothing. */
    void retranslate();
    /** Copies the control values into the criteria. */
    void syncCriteria();

    QLineEdit *searchEdit() const { return m_searchEdit; }
    QComboBox *primaryCombo() const { return m_primaryCombo; }
    QComboBox *secondaryCombo() const { return m_secondaryCombo; }
    IngredientTagFilterButton *tagButton() const { return m_tagButton; }
    QComboBox *viewCombo() const { return m_viewCombo; }

    /** The narrowest width with every row side by side, in pixels. */
    int sideBySideWidth() const;
    /** As wide as the widest single control: narrower rows stack their controls. */
    QSize minimumSizeHint() const override;

signals:
    /** A control was changed by the user (every keystroke in the search field). */
    void filtersChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refillSecondary(bool reset);
    void fillViewCombo();
    void announceChange();
    /** Puts each row's controls side by side or one above the other for `width`. */
    void arrangeRows(int width);

    QLineEdit *m_searchEdit = nullptr;
    QComboBox *m_primaryCombo = nullptr;
    QComboBox *m_secondaryCombo = nullptr;
    IngredientTagFilterButton *m_tagButton = nullptr;
    QComboBox *m_viewCombo = nullptr;
    QBoxLayout *m_categoriesRow = nullptr;
    QBoxLayout *m_viewsRow = nullptr;
    IngredientFilterCriteria m_criteria;
    int m_viewFilter = int(CatalogViewFilter::All);
};
