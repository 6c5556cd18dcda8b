#pragma once

#include "core/Ingredient.h"

#include <QWidget>

class QGridLayout;
class QLabel;

/** A bold rich-text title label of a detail section. */
QLabel *sectionTitleLabel(const QString &title, QWidget *parent);
/** A word-wrapping, selectable value label (role "nutrition-value"), right and top aligned. */
QLabel *sectionValueLabel(QWidget *parent);
/** Adds a name label and a value label (stored in `valueSlot`) as `row` of `grid`; both carry `toolTip`. */
void addAminoRow(QGridLayout *grid, int row, const QString &name, QLabel **valueSlot, QWidget *parent,
                 const QString &toolTip = QString());

/**
 * The amino profile of an ingredient and its provenance, in eight rows. A custom
 * ingredient without its own profile shows the one it inherits from its active
 * reference. Always visible; "—" in every row when cleared.
 */
class IngredientCatalogAminoSection : public QWidget
{
    Q_OBJECT
public:
    explicit IngredientCatalogAminoSection(QWidget *parent = nullptr);
    ~IngredientCatalogAminoSection() override;
    /** Shows `ingredient`; `catalog` (may be null) resolves an inherited profile. */
    void setIngredient(const Ingredient &ingredient, const QList<Ingredient> *catalog, const DisplayLanguage &language);
    void clear();
    /** Row values, for tests and accessibility: "Usable profile", "Source", … in order. */
    QStringList rowTexts() const;

private:
    QList<QLabel *> m_values;
};

/**
 * The liquid composition block; for a liquid without one, the fallback caption.
 * Hidden when there is nothing to show.
 */
class IngredientCatalogLiquidCompositionSection : public QWidget
{
    Q_OBJECT
public:
    explicit IngredientCatalogLiquidCompositionSection(QWidget *parent = nullptr);
    ~IngredientCatalogLiquidCompositionSection() override;
    void setIngredient(const Ingredient &ingredient);
    void clear();
    QString valueText() const;
    QString captionText() const;

private:
    QLabel *m_value = nullptr;
    QLabel *m_caption = nullptr;
};

/** One titled block of lines (preservation or nutrition handling); hidden without the block. */
class IngredientCatalogBlockSection : public QWidget
{
    Q_OBJECT
public:
    QString valueText() const;
    void clear();

protected:
    IngredientCatalogBlockSection(const QString &title, QWidget *parent);
    ~IngredientCatalogBlockSection() override;
    void showLines(const QStringList &lines);

private:
    QLabel *m_value = nullptr;
};

/** The preservation block of an ingredient. */
class IngredientCatalogPreservationSection : public IngredientCatalogBlockSection
{
    Q_OBJECT
public:
    explicit IngredientCatalogPreservationSection(QWidget *parent = nullptr);
    ~IngredientCatalogPreservationSection() override;
    void setIngredient(const Ingredient &ingredient);
};

/** The nutrition handling block of an ingredient. */
class IngredientCatalogNutritionHandlingSection : public IngredientCatalogBlockSection
{
    Q_OBJECT
public:
    explicit IngredientCatalogNutritionHandlingSection(QWidget *parent = nullptr);
    ~IngredientCatalogNutritionHandlingSection() override;
    void setIngredient(const Ingredient &ingredient);
};

/** One muted line naming the sources of the ingredient's own data; hidden when none. */
class IngredientCatalogDataConfidenceSection : public QWidget
{
    Q_OBJECT
public:
    explicit IngredientCatalogDataConfidenceSection(QWidget *parent = nullptr);
    ~IngredientCatalogDataConfidenceSection() override;
    void setIngredient(const Ingredient &ingredient);
    void clear();
    QString text() const;

private:
    QLabel *m_caption = nullptr;
};
