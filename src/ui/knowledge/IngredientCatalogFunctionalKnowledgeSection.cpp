/*
 * Shows what is known about one ingredient as a stack of text blocks, in a practical or a
 * technical presentation. setIngredientId looks up which kinds exist, picks the mode and calls
 * renderCurrentMode, which has a presenter produce sections and appends them as blocks to
 * m_bodyLayout. A click on a mode button or a language change renders again for the stored id.
 * Rendering only appends, so clearBody has to run before it. m_preferredMode holds the user's
 * choice, while m_currentMode is what the present ingredient allows.
 */
#include "ui/knowledge/IngredientCatalogFunctionalKnowledgeSection.h"

#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainPresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgePresenter.h"
#include "core/Ingredient.h"
#include "ui/knowledge/KnowledgeSectionBlocks.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

IngredientCatalogFunctionalKnowledgeSection::IngredientCatalogFunctionalKnowledgeSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ingredientCatalogFunctionalKnowledgeSection"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::Bold);
    // pointSize() is -1 for a font sized in pixels; adding 1 would then request a size of 0, so
    // such a font only becomes bold.
    if (titleFont.pointSize() > 0)
        titleFont.setPointSize(titleFont.pointSize() + 1);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_title->setProperty("role", QStringLiteral("section-title"));
    layout->addWidget(m_title);

    m_caption = new QLabel(this);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setProperty("role", QStringLiteral("muted-caption"));
    layout->addWidget(m_caption);

    m_modeBar = new QWidget(this);
    m_modeBar->setObjectName(QStringLiteral("ifkPracticalTechnicalModeBar"));
    auto *barLayout = new QHBoxLayout(m_modeBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    m_practicalButton = new QPushButton(m_modeBar);
    m_technicalButton = new QPushButton(m_modeBar);
    m_practicalButton->setObjectName(QStringLiteral("ifkPracticalButton"));
    m_technicalButton->setObjectName(QStringLiteral("ifkTechnicalButton"));
    for (QPushButton *button : {m_practicalButton, m_technicalButton}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(false);
        button->setMinimumHeight(26);
        barLayout->addWidget(button);
    }
    barLayout->addStretch(1);
    // The button ids are the enum values, because handleModeClicked casts the id straight back to
    // a mode.
    m_modeGroup->addButton(m_practicalButton, static_cast<int>(FunctionalKnowledgeMode::Practical));
    m_modeGroup->addButton(m_technicalButton, static_cast<int>(FunctionalKnowledgeMode::Technical));
    // idClicked follows clicks, not setChecked, so checking a button from code does not change the
    // preferred mode.
    connect(m_modeGroup, &QButtonGroup::idClicked, this,
            &IngredientCatalogFunctionalKnowledgeSection::handleModeClicked);
    layout->addWidget(m_modeBar);
    m_modeBar->hide();

    // Holds nothing but knowledge blocks: clearBody removes whatever is in it and setIngredientId
    // takes a count above 0 as content. The stretch below therefore belongs to the outer layout.
    m_bodyLayout = new QVBoxLayout();
    m_bodyLayout->setContentsMargins(0, 4, 0, 0);
    m_bodyLayout->setSpacing(14);
    layout->addLayout(m_bodyLayout);
    // Height beyond the content goes below it, not between title, caption and mode bar.
    layout->addStretch(1);

    retranslateUi();
    m_practicalButton->setChecked(true);
    hide();
}

void IngredientCatalogFunctionalKnowledgeSection::setIngredient(const Ingredient &ingredient)
{
    setIngredientId(ingredient.id);
}

// Replaces whatever was shown. The old blocks go first, so the early returns below also leave an
// empty body behind.
void IngredientCatalogFunctionalKnowledgeSection::setIngredientId(const QString &id)
{
    clearBody();
    m_ingredientId = id;
    m_hasContent = false;

    IngredientFunctionalKnowledge &knowledge = IngredientFunctionalKnowledge::instance();
    if (id.isEmpty() || !knowledge.isAvailable()) {
        // With the id cleared, a later language change finds nothing to render.
        m_ingredientId.clear();
        m_hasPlain = false;
        m_hasTechnical = false;
        m_modeBar->hide();
        hide();
        return;
    }

    const bool technical = knowledge.hasTechnicalKnowledge(id);
    const bool plain = knowledge.hasPlainKnowledge(id);
    m_hasPlain = plain;
    m_hasTechnical = technical;
    // The id is kept here, but both flags are false, so renderCurrentMode adds nothing for it.
    if (!plain && !technical) {
        m_modeBar->hide();
        hide();
        return;
    }

    m_modeBar->setVisible(plain && technical);
    m_practicalButton->setEnabled(plain);
    m_technicalButton->setEnabled(technical);
    // The preference applies only when there is a choice. If the user picked Technical, an
    // ingredient with plain knowledge alone shows Practical, and the next one with both returns to
    // Technical, since m_preferredMode was not touched.
    if (plain && technical)
        m_currentMode = m_preferredMode;
    else
        m_currentMode = plain ? FunctionalKnowledgeMode::Practical : FunctionalKnowledgeMode::Technical;
    {
        // A programmatic check is not the user's choice of mode.
        const QSignalBlocker blocker(m_modeGroup);
        (m_currentMode == FunctionalKnowledgeMode::Practical ? m_practicalButton : m_technicalButton)
            ->setChecked(true);
    }

    renderCurrentMode();
    // Existing knowledge need not yield anything to show, as a presenter can report no content;
    // the blocks actually built decide, not the two flags.
    m_hasContent = m_bodyLayout->count() > 0;
    // Without a host yet, showing would open the section as a window of its own.
    if (!m_hasContent)
        hide();
    else if (parentWidget())
        show();
}

// Resets the state tied to the ingredient. m_preferredMode and m_language stay for the next one.
void IngredientCatalogFunctionalKnowledgeSection::clear()
{
    clearBody();
    m_ingredientId.clear();
    m_hasContent = false;
    m_hasPlain = false;
    m_hasTechnical = false;
    m_modeBar->hide();
    hide();
}

bool IngredientCatalogFunctionalKnowledgeSection::hasContent() const
{
    return m_hasContent;
}

void IngredientCatalogFunctionalKnowledgeSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The knowledge texts follow the interface language too.
        if (!m_ingredientId.isEmpty()) {
            // Without this the newly rendered blocks would be added below the old ones.
            clearBody();
            renderCurrentMode();
        }
    }
}

// Appends the blocks for m_currentMode and may change that mode: when the plain presentation is
// empty and technical knowledge exists, it switches to Technical and falls through to the second
// branch. m_preferredMode is left alone, so the fallback does not count as the user's choice. If
// neither presentation has content, the body stays as it was.
void IngredientCatalogFunctionalKnowledgeSection::renderCurrentMode()
{
    if (m_currentMode == FunctionalKnowledgeMode::Practical && m_hasPlain) {
        const IngredientKnowledgePresentation plain = IngredientFunctionalKnowledgePlainPresenter::present(m_ingredientId, m_language);
        if (plain.hasContent) {
            buildKnowledgeSectionBlocks(m_bodyLayout, this, plain.sections);
            return;
        }
        if (!m_hasTechnical)
            return;
        // Plain texts can all be stale; the technical ones are then the only ones to show.
        m_currentMode = FunctionalKnowledgeMode::Technical;
    }
    if (m_currentMode == FunctionalKnowledgeMode::Technical && m_hasTechnical) {
        const IngredientKnowledgePresentation technical =
            IngredientFunctionalKnowledgePresenter::presentForCatalog(m_ingredientId, m_language);
        if (technical.hasContent)
            buildKnowledgeSectionBlocks(m_bodyLayout, this, technical.sections);
    }
}

void IngredientCatalogFunctionalKnowledgeSection::clearBody()
{
    // takeAt hands over the layout item and returns null once the layout is empty, which ends the
    // loop.
    while (QLayoutItem *item = m_bodyLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // deleteLater waits for the event loop, so the block outlives this call; hiding it
            // keeps it from being painted along with its replacements.
            widget->hide();
            widget->deleteLater();
        }
        // Deletes only the layout's wrapper; the widget inside is a separate object, already
        // scheduled above.
        delete item;
    }
}

void IngredientCatalogFunctionalKnowledgeSection::handleModeClicked(int id)
{
    const auto mode = static_cast<FunctionalKnowledgeMode>(id);
    // Ignores a mode the present ingredient has no knowledge for, so neither the preference nor
    // the body changes.
    if ((mode == FunctionalKnowledgeMode::Practical && !m_hasPlain)
        || (mode == FunctionalKnowledgeMode::Technical && !m_hasTechnical))
        return;
    // The only assignment to the preference after construction, which keeps it a record of clicks
    // alone.
    m_preferredMode = mode;
    m_currentMode = mode;
    clearBody();
    renderCurrentMode();
}

// Sets the fixed texts, once from the constructor and again on each language change. The blocks in
// the body are not covered; changeEvent renders those anew.
void IngredientCatalogFunctionalKnowledgeSection::retranslateUi()
{
    m_title->setText(tr("Functional Knowledge"));
    m_caption->setText(tr("Evidence-based functional information for bait formulation."));
    m_practicalButton->setText(tr("Practical"));
    m_technicalButton->setText(tr("Technical"));
}
