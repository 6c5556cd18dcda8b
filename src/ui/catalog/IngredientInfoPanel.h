#pragma once

#include "core/DisplayLanguage.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class IngredientCatalogAminoSection;
class IngredientCatalogDataConfidenceSection;
class IngredientCatalogLiquidCompositionSection;
class IngredientCatalogNutritionHandlingSection;
class IngredientCatalogPreservationSection;
class QBoxLayout;
class QFrame;
class QLabel;
class QScrollArea;
class QTabWidget;

/**
 * The detail panel of the ingredient catalog: picture, name, catalog notes,
 * nutrition and behaviour values, identity facts, what a custom ingredient takes
 * from its reference ingredient, the detail sections and, on a second tab, the
 * ingredient's functional knowledge. Read only. Pictures are kept in the
 * process-wide picture cache; the intelligence records are the ones the owner
 * loaded with the catalog (`setIntelligence`), never read again here.
 */
class IngredientInfoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit IngredientInfoPanel(QWidget *parent = nullptr);
    ~IngredientInfoPanel() override;

    /** The empty state: "Select an ingredient", the placeholder picture, every value cleared. */
    void clear();
    /**
     * Shows `ingredient`. `inStock`: My Inventory has a stock row for it. `catalog`
     * is the effective catalog; without it no reference is resolved or usable.
     * `exampleStock`: that row is still the untouched stock a first start gives the
     * showcase recipes' ingredients, and the panel says so.
     */
    /** The language names and descriptions are shown in from the next `showIngredient` on. */
    void setDisplayLanguage(const DisplayLanguage &language) { m_language = language; }
    void showIngredient(const Ingredient &ingredient, bool inStock, const QList<Ingredient> *catalog,
                        bool exampleStock = false);
    /** Shows the trimmed text as the title; a blank text changes nothing. */
    void setTitle(const QString &text);

    /**
     * The intelligence records loaded with the catalog (not owned; may be null),
     * read for the oil value of an ingredient without its own.
     */
    void setIntelligence(const IngredientIntelligenceMap *intelligence);

    /**
     * Hosts the functional-knowledge section on the "Functional Knowledge" tab.
     * `show` passes it an ingredient and answers whether it has something to
     * show; `clear` empties it. The tab is offered only while `show` answered
     * true. Without a section the tab stays hidden.
     */
    void setFunctionalKnowledgeSection(QWidget *section, std::function<bool(const Ingredient &)> show,
                                       std::function<void()> clear);
    /** The functional-knowledge tab's scrolled widget, the parent to make its section in. */
    QWidget *functionalKnowledgeHost() const { return m_knowledgeHost; }

    /**
     * The picture path of an ingredient: its own `imagePath` (relative to the data
     * folder) when that file exists, else the first built-in picture of its id
     * (`builtInPictureCandidates`), else the placeholder.
     */
    static QString picturePathFor(const Ingredient &ingredient);
    /** The built-in picture paths tried for an id, in order. */
    static QStringList builtInPictureCandidates(const QString &id);
    /** The placeholder picture. */
    static QString placeholderPicturePath();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DisplayLanguage m_language;
    // Rows of the value sections, in grid order.
    enum NutritionRow { ProteinRow, FatRow, FiberRow, DensityRow };
    enum BehaviourRow { DigestibilityRow, SolubilityRow, BindingRow, AttractionRow, OilRow };
    enum IdentityRow { CategoryRow, MyIngredientsRow, MyInventoryRow, FormRow, UsageRow, TagsRow };

    struct ValueRow
    {
        QLabel *name = nullptr;
        QLabel *value = nullptr;
    };

    void buildUi();
    void retranslateUi();
    void showPicture(const QString &path);
    void fitPicture();
    /** Each pair of fact sections side by side when both fit the panel's width, else stacked. */
    void arrangeSectionPairs();
    QWidget *buildValueSection(QWidget *parent, const QStringList &names, QList<ValueRow> &rows, bool wrapValues,
                               QLabel **sectionTitle);
    void setFunctionalKnowledgeAvailable(bool available);

    QLabel *m_imageLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_captionLabel = nullptr;
    QFrame *m_contentFrame = nullptr;
    QList<QBoxLayout *> m_sectionPairs;
    QFrame *m_overviewCard = nullptr;
    QScrollArea *m_overviewScroll = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_headerLabel = nullptr;
    QLabel *m_headerIcon = nullptr;
    QList<ValueRow> m_nutritionRows;
    QList<ValueRow> m_behaviourRows;
    QList<ValueRow> m_identityRows;
    QLabel *m_nutritionTitle = nullptr;
    QLabel *m_behaviourTitle = nullptr;
    QLabel *m_identityTitle = nullptr;
    QLabel *m_notesTitle = nullptr;
    QLabel *m_referenceTitle = nullptr;
    QWidget *m_referenceSection = nullptr;
    QLabel *m_referenceLabel = nullptr;
    QWidget *m_glutenRow = nullptr;
    QLabel *m_glutenName = nullptr;
    QLabel *m_glutenValue = nullptr;
    QLabel *m_localNutritionCaption = nullptr;
    QLabel *m_inheritanceCaption = nullptr;
    QLabel *m_notesCaption = nullptr;
    QLabel *m_notesLabel = nullptr;
    IngredientCatalogAminoSection *m_aminoSection = nullptr;
    IngredientCatalogLiquidCompositionSection *m_liquidSection = nullptr;
    IngredientCatalogPreservationSection *m_preservationSection = nullptr;
    IngredientCatalogNutritionHandlingSection *m_handlingSection = nullptr;
    IngredientCatalogDataConfidenceSection *m_confidenceSection = nullptr;
    QWidget *m_knowledgeHost = nullptr;
    QWidget *m_knowledgeSection = nullptr;
    std::function<bool(const Ingredient &)> m_showKnowledge;
    std::function<void()> m_clearKnowledge;
    int m_overviewTab = -1;
    int m_knowledgeTab = -1;
    QPixmap m_picture;
    const IngredientIntelligenceMap *m_intelligence = nullptr;
};
