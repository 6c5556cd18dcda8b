#include "IngredientInfoPanel.h"

#include "ui/catalog/IngredientDetailSections.h"
#include "ui/common/ScrollBarFader.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/tabs/TabPageParent.h"
#include "ui/common/theme/TintedIcon.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// 24: the longest short value a section shows in English ("Member of My Ingredients"); a
// longer text (a tag list, a note) may wrap in its column.
constexpr int kPhraseCharacters = 24;

// The panel's wrapped texts are WrappedLabels: a QLabel lays its text out again for every height
// a layout pass asks, and a selectable one its document twice.

QLabel *hiddenMutedCaption(QWidget *parent)
{
    auto *caption = new WrappedLabel(parent);
    caption->setWordWrap(true);
    caption->setProperty("role", "muted-caption");
    caption->setVisible(false);
    return caption;
}

QWidget *sectionWidget(QWidget *parent, QVBoxLayout **layout, QLabel **title, const QString &text)
{
    auto *section = new QWidget(parent);
    section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *v = new QVBoxLayout(section);
    v->setSpacing(6);
    v->setContentsMargins(0, 6, 0, 6);
    auto *t = new QLabel(text, section);
    QFont font = t->font();
    font.setWeight(QFont::Bold);
    t->setFont(font);
    t->setProperty("role", "section-title");
    v->addWidget(t);
    *layout = v;
    *title = t;
    return section;
}

QGridLayout *valueGrid(int verticalSpacing)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(verticalSpacing);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    return grid;
}

// An explicit minimum width is what a layout squeezes a label to; it must hold
// the whole name in the theme's font, or a narrow panel clips "My Ingredients".
void setNameText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->ensurePolished();
    label->setMinimumWidth(qMax(90, label->sizeHint().width()));
}

QLabel *nameLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(90);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setProperty("role", "nutrition-label");
    return label;
}

QLabel *valueLabel(QWidget *parent, bool wrap)
{
    QLabel *label = wrap ? new WrappedLabel(parent) : new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setProperty("role", "nutrition-value");
    label->setWordWrap(wrap);
    return label;
}

/**
 * The width `section` needs for each of its wrapping labels to hold its text on one line,
 * as far as its first kPhraseCharacters characters: its minimum (the longest word of
 * each) widened by what the widest such phrase lacks.
 */
int phraseWidth(QWidget *section)
{
    int lacking = 0;
    for (const QLabel *label : section->findChildren<QLabel *>()) {
        if (!label->wordWrap() || label->text().isEmpty() || !label->isVisibleTo(section))
            continue;
        const QMargins margins = label->contentsMargins();
        const int phrase = label->fontMetrics().horizontalAdvance(label->text().left(kPhraseCharacters))
            + margins.left() + margins.right() + 2 * label->margin();
        lacking = std::max(lacking, phrase - label->minimumSizeHint().width());
    }
    return section->minimumSizeHint().width() + lacking;
}

/** A page of `tabs` that scrolls its content vertically; the content is made in its viewport (scrolledContent). */
QScrollArea *scrollPage(QTabWidget *tabs, const QString &title, int *index)
{
    auto *page = new QWidget(tabPageParent(tabs));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(0);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    new ScrollBarFader(scroll->verticalScrollBar(), scroll->viewport());
    layout->addWidget(scroll);
    *index = tabs->addTab(page, title);
    return scroll;
}

/**
 * The scrolled widget of `scroll`, made where it stays: a widget moved into the viewport
 * gets the style anew with everything inside it. Filled, it is handed to the scroll area
 * with setScrolledContent.
 */
QWidget *scrolledContent(QScrollArea *scroll)
{
    return new QWidget(scroll->viewport());
}

void setScrolledContent(QScrollArea *scroll, QWidget *content)
{
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    content->setMinimumWidth(0);
    // The scroll area sizes a resizable content to its viewport at each of its own layouts;
    // its size hint, which the scroll area would otherwise resize it to first, measured every
    // text of the still unpolished card for a size nobody sees.
    content->resize(scroll->viewport()->size());
    scroll->setWidget(content);
}

} // namespace

QWidget *IngredientInfoPanel::buildValueSection(QWidget *parent, const QStringList &names, QList<ValueRow> &rows,
                                                bool wrapValues, QLabel **sectionTitle)
{
    QVBoxLayout *layout = nullptr;
    QWidget *section = sectionWidget(parent, &layout, sectionTitle, QString());
    QGridLayout *grid = valueGrid(4);
    for (int r = 0; r < names.size(); ++r) {
        ValueRow row{nameLabel(names[r], section), valueLabel(section, wrapValues)};
        grid->addWidget(row.name, r, 0);
        grid->addWidget(row.value, r, 1);
        rows << row;
    }
    layout->addLayout(grid);
    return section;
}

void IngredientInfoPanel::buildUi()
{
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    m_contentFrame = new QFrame(this);
    m_contentFrame->setProperty("role", "ingredient-info-panel");
    m_contentFrame->setAttribute(Qt::WA_StyledBackground, true);
    m_contentFrame->setAutoFillBackground(true);
    m_contentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_contentFrame->setMinimumWidth(320);
    auto *content = new QVBoxLayout(m_contentFrame);
    content->setContentsMargins(16, 16, 16, 16);
    panelLayout->addWidget(m_contentFrame);

    auto *imageCard = new QFrame(m_contentFrame);
    imageCard->setObjectName(QStringLiteral("ingredientImageCard"));
    imageCard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    imageCard->setMinimumHeight(260);
    imageCard->setMaximumHeight(260);
    auto *imageLayout = new QVBoxLayout(imageCard);
    imageLayout->setContentsMargins(4, 4, 4, 4);
    m_imageLabel = new QLabel(imageCard);
    m_imageLabel->setProperty("role", "image-placeholder");
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_imageLabel->setScaledContents(false);
    // The picture is scaled to the label in resizeEvent; its own size must not
    // push the panel wider.
    m_imageLabel->setMinimumSize(1, 1);
    imageLayout->addWidget(m_imageLabel);
    content->addWidget(imageCard);
    content->addSpacing(10);

    m_titleLabel = new WrappedLabel(m_contentFrame);
    m_titleLabel->setObjectName(QStringLiteral("ingredientInfoTitle"));
    QFont titleFont = m_titleLabel->font();
    titleFont.setPointSize(12);
    titleFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    content->addWidget(m_titleLabel);
    m_captionLabel = hiddenMutedCaption(m_contentFrame);
    content->addWidget(m_captionLabel);
    content->addSpacing(8);

    m_tabs = new QTabWidget(m_contentFrame);
    m_tabs->setObjectName(QStringLiteral("ingredientInfoDetailTabs"));
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setExpanding(false);
    // The base line of a document-mode bar runs out from a lone tab as a stray rule.
    m_tabs->tabBar()->setDrawBase(false);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->addWidget(m_tabs, 1);

    // Overview: one card with the value sections and the detail sections.
    m_overviewScroll = scrollPage(m_tabs, QString(), &m_overviewTab);
    QWidget *overview = scrolledContent(m_overviewScroll);
    auto *overviewLayout = new QVBoxLayout(overview);
    overviewLayout->setContentsMargins(0, 0, 0, 0);
    overviewLayout->setSpacing(0);
    auto *card = new QFrame(overview);
    card->setObjectName(QStringLiteral("insightCard"));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->setMinimumWidth(0);
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 0);
    grid->setColumnMinimumWidth(1, 0);
    overviewLayout->addWidget(card);
    overviewLayout->addStretch(1);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    m_headerIcon = new QLabel(card);
    m_headerIcon->setFixedSize(18, 18);
    header->addWidget(m_headerIcon);
    m_headerLabel = new WrappedLabel(card);
    m_headerLabel->setObjectName(QStringLiteral("ingredientInfoHeader"));
    QFont headerFont = m_headerLabel->font();
    headerFont.setPointSize(14);
    headerFont.setWeight(QFont::Bold);
    m_headerLabel->setFont(headerFont);
    m_headerLabel->setWordWrap(true);
    m_headerLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_headerLabel->setMinimumWidth(0);
    header->addWidget(m_headerLabel, 1);
    header->addStretch();
    grid->addLayout(header, 0, 0, 1, 2);

    QWidget *nutrition = buildValueSection(card, {QString(), QString(), QString(), QString()},
                                           m_nutritionRows, false, &m_nutritionTitle);
    m_localNutritionCaption = hiddenMutedCaption(nutrition);
    nutrition->layout()->addWidget(m_localNutritionCaption);
    // Side by side where the panel is wide enough, else one above the other (arrangeSectionPairs).
    auto *facts = new QBoxLayout(QBoxLayout::LeftToRight);
    facts->setSpacing(24);
    facts->addWidget(nutrition, 1, Qt::AlignTop);
    grid->addLayout(facts, 1, 0, 1, 2);

    QWidget *behaviour = buildValueSection(card, {QString(), QString(), QString(), QString(), QString()},
                                           m_behaviourRows, false, &m_behaviourTitle);
    m_glutenRow = new QWidget(behaviour);
    QGridLayout *glutenGrid = valueGrid(0);
    m_glutenRow->setLayout(glutenGrid);
    m_glutenName = nameLabel(QString(), m_glutenRow);
    m_glutenValue = valueLabel(m_glutenRow, false);
    glutenGrid->addWidget(m_glutenName, 0, 0);
    glutenGrid->addWidget(m_glutenValue, 0, 1);
    static_cast<QGridLayout *>(behaviour->layout()->itemAt(1)->layout())->addWidget(m_glutenRow, 5, 0, 1, 2);
    m_inheritanceCaption = hiddenMutedCaption(behaviour);
    behaviour->layout()->addWidget(m_inheritanceCaption);
    facts->addWidget(behaviour, 1, Qt::AlignTop);
    m_sectionPairs << facts;

    QVBoxLayout *referenceLayout = nullptr;
    m_referenceSection = sectionWidget(card, &referenceLayout, &m_referenceTitle, QString());
    m_referenceLabel = new WrappedLabel(m_referenceSection);
    m_referenceLabel->setWordWrap(true);
    m_referenceLabel->setProperty("role", "nutrition-value");
    referenceLayout->addWidget(m_referenceLabel);
    grid->addWidget(m_referenceSection, 2, 0, 1, 2);

    QWidget *identity = buildValueSection(card, {QString(), QString(), QString(), QString(), QString(), QString()},
                                          m_identityRows, true, &m_identityTitle);
    auto *about = new QBoxLayout(QBoxLayout::LeftToRight);
    about->setSpacing(24);
    about->addWidget(identity, 1, Qt::AlignTop);
    grid->addLayout(about, 3, 0, 1, 2);

    QVBoxLayout *notesLayout = nullptr;
    QWidget *notes = sectionWidget(card, &notesLayout, &m_notesTitle, QString());
    notes->setMinimumWidth(0);
    m_notesCaption = new WrappedLabel(notes);
    m_notesCaption->setWordWrap(true);
    m_notesCaption->setProperty("role", "muted-caption");
    notesLayout->addWidget(m_notesCaption);
    m_notesLabel = new WrappedLabel(notes);
    m_notesLabel->setObjectName(QStringLiteral("ingredientCatalogNotesLabel"));
    m_notesLabel->setWordWrap(true);
    m_notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notesLabel->setMinimumWidth(0);
    m_notesLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_notesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notesLayout->addWidget(m_notesLabel);
    about->addWidget(notes, 1, Qt::AlignTop);
    m_sectionPairs << about;

    auto *separator = new QFrame(card);
    separator->setProperty("role", "section-separator");
    separator->setFixedHeight(1);
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(separator, 4, 0, 1, 2);

    m_aminoSection = new IngredientCatalogAminoSection(card);
    grid->addWidget(m_aminoSection, 5, 0, 1, 2);
    m_liquidSection = new IngredientCatalogLiquidCompositionSection(card);
    grid->addWidget(m_liquidSection, 6, 0, 1, 2);
    m_preservationSection = new IngredientCatalogPreservationSection(card);
    grid->addWidget(m_preservationSection, 7, 0, 1, 2);
    m_handlingSection = new IngredientCatalogNutritionHandlingSection(card);
    grid->addWidget(m_handlingSection, 8, 0, 1, 2);
    m_confidenceSection = new IngredientCatalogDataConfidenceSection(card);
    grid->addWidget(m_confidenceSection, 9, 0, 1, 2);

    m_overviewCard = card;
    setScrolledContent(m_overviewScroll, overview);
    // The pairs follow the width the card really gets: the viewport's, which changes with
    // the panel and when the scroll bar comes or goes.
    m_overviewScroll->viewport()->installEventFilter(this);

    // Functional Knowledge: hosts the section the owner hands over.
    QScrollArea *knowledgeScroll = scrollPage(m_tabs, QString(), &m_knowledgeTab);
    m_knowledgeHost = scrolledContent(knowledgeScroll);
    auto *knowledgeLayout = new QVBoxLayout(m_knowledgeHost);
    knowledgeLayout->setContentsMargins(12, 8, 12, 12);
    knowledgeLayout->setSpacing(0);
    knowledgeLayout->addStretch(1);
    setScrolledContent(knowledgeScroll, m_knowledgeHost);
    setFunctionalKnowledgeAvailable(false);

    retranslateUi();
}

void IngredientInfoPanel::retranslateUi()
{
    const auto setNames = [](QList<ValueRow> &rows, const QStringList &names) {
        for (int i = 0; i < rows.size() && i < names.size(); ++i)
            setNameText(rows[i].name, names[i]);
    };
    m_tabs->setTabText(m_overviewTab, tr("Overview"));
    m_tabs->setTabText(m_knowledgeTab, tr("Functional Knowledge"));
    m_headerLabel->setText(tr("Ingredient Information"));
    m_headerIcon->setPixmap(tintedIcon(QStringLiteral(":/icons/kpi_ingredients.svg"),
                                       QApplication::palette().color(QPalette::WindowText), QSize(18, 18))
                                .pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
    m_nutritionTitle->setText(tr("Nutrition"));
    m_behaviourTitle->setText(tr("Behaviour"));
    m_referenceTitle->setText(tr("Reference data — informational only"));
    m_identityTitle->setText(tr("Identity"));
    m_notesTitle->setText(tr("Catalog Notes"));
    m_notesCaption->setText(tr("Catalog or supplier description — separate from Functional Knowledge."));
    setNames(m_nutritionRows, {tr("Protein"), tr("Fat"), tr("Crude fibre"), tr("Density")});
    setNames(m_behaviourRows,
             {tr("Digestibility"), tr("Solubility"), tr("Binding"), tr("Attraction"), tr("Oil")});
    setNameText(m_glutenName, tr("Gluten"));
    setNames(m_identityRows, {tr("Category"), tr("My Ingredients"), tr("My Inventory"), tr("Form"), tr("Usage"),
                              tr("Tags")});
    m_identityRows[MyIngredientsRow].value->setToolTip(
        tr("My Ingredients is your personal ingredient collection. It is separate from stock quantities in My "
           "Inventory."));
    m_identityRows[MyInventoryRow].value->setToolTip(
        tr("Shows whether this ingredient has a stock row in My Inventory, including quantity and cost."));
    arrangeSectionPairs();
}

void IngredientInfoPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_tabs)
        retranslateUi();
    else if (event->type() == QEvent::PaletteChange && m_headerIcon)
        retranslateUi(); // the header icon takes the new text colour
    QWidget::changeEvent(event);
}

void IngredientInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

bool IngredientInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_overviewScroll && watched == m_overviewScroll->viewport())
        arrangeSectionPairs();
    return QWidget::eventFilter(watched, event);
}

void IngredientInfoPanel::arrangeSectionPairs()
{
    // The card's frame (the theme's border and padding) and its grid's margins sit
    // between the viewport and the sections.
    const QMargins frame = m_overviewCard->contentsMargins();
    const QMargins margins = m_overviewCard->layout()->contentsMargins();
    const int available = m_overviewScroll->viewport()->width() - frame.left() - frame.right() - margins.left()
        - margins.right();
    for (QBoxLayout *pair : std::as_const(m_sectionPairs)) {
        int needed = pair->spacing() * (pair->count() - 1);
        QList<std::pair<QWidget *, int>> sections;
        for (int i = 0; i < pair->count(); ++i) {
            if (QWidget *section = pair->itemAt(i)->widget()) {
                // A label's new text marks only its own grid stale; the section's layout
                // would answer with the minimum of the texts before until the next pass.
                section->layout()->invalidate();
                // Side by side only where each short value keeps its phrase on one line:
                // squeezed to their longest words, "Not in My Ingredients" and "Showcase
                // example stock" broke over lines in a column a third of the card wide.
                sections.append({section, phraseWidth(section)});
                needed += sections.last().second;
            }
        }
        const auto direction = available >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (pair->direction() != direction)
            pair->setDirection(direction);
        // Side by side the pair shares the row by its stretch; each section is held at its phrases' width.
        for (const auto &[section, width] : std::as_const(sections))
            section->setMinimumWidth(direction == QBoxLayout::LeftToRight ? width : 0);
    }
}
