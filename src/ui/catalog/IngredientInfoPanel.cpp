#include "IngredientInfoPanel.h"

#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientDetailTexts.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/ReferenceCodes.h"
#include "models/PictureFiles.h"
#include "platform/AppDataPaths.h"
#include "ui/catalog/IngredientDetailSections.h"
#include "ui/common/IngredientPictureCache.h"
#include "ui/common/ScrollBarFader.h"
#include "ui/common/TabPageParent.h"
#include "ui/common/TintedIcon.h"
#include "core/DisplayNumber.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kDash = QString(QChar(0x2014));

// Rows of the value sections, in grid order.
enum NutritionRow { ProteinRow, FatRow, FiberRow, DensityRow };
enum BehaviourRow { DigestibilityRow, SolubilityRow, BindingRow, AttractionRow, OilRow };
enum IdentityRow { CategoryRow, MyIngredientsRow, MyInventoryRow, FormRow, UsageRow, TagsRow };

/** Lower-cased, trimmed, spaces and "-" to "_". */
QString lookupKey(const QString &text)
{
    return IngredientNameLocalizer::normalizeKey(text);
}

/** The lookup key with every character outside [a-z0-9_] removed. */
QString pictureKey(const QString &text)
{
    static const QRegularExpression notKeyChar(QStringLiteral("[^a-z0-9_]"));
    return lookupKey(text).remove(notKeyChar);
}

QString percentText(const OptionalNumber &n)
{
    return n.isSet() ? QStringLiteral("%1 %").arg(displayNumber(n.value, 1)) : kDash;
}

QString ratingText(const std::optional<double> &value)
{
    return value ? IngredientDetailTexts::formatBehaviourValue(*value) : kDash;
}

std::optional<double> own(const OptionalNumber &n)
{
    return n.isSet() ? std::optional<double>(n.value) : std::nullopt;
}

QLabel *mutedCaption(QWidget *parent)
{
    auto *caption = new QLabel(parent);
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
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setProperty("role", "nutrition-value");
    label->setWordWrap(wrap);
    return label;
}

// 24: the longest short value a section shows in English ("Member of My Ingredients"); a
// longer text (a tag list, a note) may wrap in its column.
constexpr int kPhraseCharacters = 24;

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

QPixmap cachedPicture(const QString &path)
{
    QCache<QString, QPixmap> &cache = ingredientPictureCache();
    if (const QPixmap *hit = cache.object(path))
        return *hit;
    // Through the picture reader: a user's file is capped and decoded under Qt's allocation limit.
    QImage image;
    const QPixmap picture = PictureFiles::readIngredientPicture(path, &image) ? QPixmap::fromImage(image) : QPixmap();
    if (!picture.isNull())
        cache.insert(path, new QPixmap(picture), 1);
    return picture;
}

} // namespace

IngredientInfoPanel::IngredientInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    buildUi();
    m_tabs->setCurrentIndex(m_overviewTab);
    clear();
}

IngredientInfoPanel::~IngredientInfoPanel() = default;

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

    m_titleLabel = new QLabel(m_contentFrame);
    m_titleLabel->setObjectName(QStringLiteral("ingredientInfoTitle"));
    QFont titleFont = m_titleLabel->font();
    titleFont.setPointSize(12);
    titleFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    content->addWidget(m_titleLabel);
    m_captionLabel = mutedCaption(m_contentFrame);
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
    m_headerLabel = new QLabel(card);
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
    m_localNutritionCaption = mutedCaption(nutrition);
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
    m_inheritanceCaption = mutedCaption(behaviour);
    behaviour->layout()->addWidget(m_inheritanceCaption);
    facts->addWidget(behaviour, 1, Qt::AlignTop);
    m_sectionPairs << facts;

    QVBoxLayout *referenceLayout = nullptr;
    m_referenceSection = sectionWidget(card, &referenceLayout, &m_referenceTitle, QString());
    m_referenceLabel = new QLabel(m_referenceSection);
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
    m_notesCaption = new QLabel(notes);
    m_notesCaption->setWordWrap(true);
    m_notesCaption->setProperty("role", "muted-caption");
    notesLayout->addWidget(m_notesCaption);
    m_notesLabel = new QLabel(notes);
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
    setNames(m_nutritionRows, {tr("Protein"), tr("Fat"), tr("Fiber"), tr("Density")});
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

void IngredientInfoPanel::setIntelligence(const IngredientIntelligenceMap *intelligence)
{
    m_intelligence = intelligence;
}

void IngredientInfoPanel::setFunctionalKnowledgeSection(QWidget *section, std::function<bool(const Ingredient &)> show,
                                                        std::function<void()> clear)
{
    if (m_knowledgeSection && m_knowledgeSection != section)
        m_knowledgeSection->deleteLater();
    m_knowledgeSection = section;
    m_showKnowledge = std::move(show);
    m_clearKnowledge = std::move(clear);
    if (section) {
        section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        static_cast<QVBoxLayout *>(m_knowledgeHost->layout())->insertWidget(0, section);
    }
    if (m_clearKnowledge)
        m_clearKnowledge();
    setFunctionalKnowledgeAvailable(false);
}

void IngredientInfoPanel::setFunctionalKnowledgeAvailable(bool available)
{
    m_tabs->setTabEnabled(m_knowledgeTab, available);
    m_tabs->setTabVisible(m_knowledgeTab, available);
    if (!available)
        m_tabs->setCurrentIndex(m_overviewTab);
}

QString IngredientInfoPanel::placeholderPicturePath()
{
    return QStringLiteral(":/images/placeholder_ingredient.png");
}

QStringList IngredientInfoPanel::builtInPictureCandidates(const QString &id)
{
    const QString key = pictureKey(id);
    QStringList names = {key};
    const QString compact = QString(key).remove(QLatin1Char('_'));
    if (compact != key)
        names << compact;
    QStringList paths;
    for (const QString &name : std::as_const(names)) {
        if (name.isEmpty())
            continue;
        for (const char *extension : {"png", "jpg", "jpeg", "webp"})
            paths << QStringLiteral(":/images/ingredients/%1.%2").arg(name, QLatin1String(extension));
    }
    return paths;
}

QString IngredientInfoPanel::picturePathFor(const Ingredient &ingredient)
{
    QString path = ingredient.imagePath.trimmed();
    if (!path.isEmpty() && QFileInfo(path).isRelative())
        path = QDir(AppDataPaths::dataDir()).filePath(path);
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    for (const QString &candidate : builtInPictureCandidates(ingredient.id)) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return placeholderPicturePath();
}

void IngredientInfoPanel::showPicture(const QString &path)
{
    const QPixmap picture = cachedPicture(path);
    if (picture.isNull()) {
        m_picture = QPixmap();
        m_imageLabel->clear();
        m_imageLabel->setText(tr("No image"));
        return;
    }
    m_imageLabel->clear();
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_picture = picture;
    m_imageLabel->setPixmap(m_picture);
    fitPicture();
    m_imageLabel->update();
}

void IngredientInfoPanel::fitPicture()
{
    if (m_picture.isNull() || m_imageLabel->width() <= 0 || m_imageLabel->height() <= 0)
        return;
    const QPixmap scaled =
        m_picture.scaled(m_imageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.isNull())
        m_imageLabel->setPixmap(scaled);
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

void IngredientInfoPanel::setTitle(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        m_titleLabel->setText(trimmed);
}

void IngredientInfoPanel::clear()
{
    m_titleLabel->setText(tr("Select an ingredient"));
    m_captionLabel->clear();
    m_captionLabel->setToolTip(QString());
    m_captionLabel->setVisible(false);
    for (QList<ValueRow> *rows : {&m_nutritionRows, &m_behaviourRows, &m_identityRows})
        for (ValueRow &row : *rows)
            row.value->clear();
    m_glutenValue->clear();
    m_glutenRow->setVisible(false);
    m_notesLabel->clear();
    for (QLabel *caption : {m_localNutritionCaption, m_inheritanceCaption}) {
        caption->clear();
        caption->setVisible(false);
    }
    m_referenceLabel->clear();
    m_referenceSection->setVisible(false);
    m_aminoSection->clear();
    m_liquidSection->clear();
    m_preservationSection->clear();
    m_handlingSection->clear();
    m_confidenceSection->clear();
    if (m_clearKnowledge)
        m_clearKnowledge();
    setFunctionalKnowledgeAvailable(false);
    showPicture(placeholderPicturePath());
    arrangeSectionPairs();
}

void IngredientInfoPanel::showIngredient(const Ingredient &ingredient, bool inStock, const QList<Ingredient> *catalog,
                                         bool exampleStock)
{
    showPicture(picturePathFor(ingredient));

    // Title and notes: the translation entry of the id, else of the name.
    QString key = lookupKey(ingredient.id);
    IngredientTranslation entry;
    bool found = IngredientNameLocalizer::translationEntry(key, m_language, &entry);
    if (!found) {
        key = pictureKey(ingredient.name);
        found = !key.isEmpty() && IngredientNameLocalizer::translationEntry(key, m_language, &entry);
    }
    m_titleLabel->setText(IngredientNameLocalizer::displayName(ingredient, m_language));
    m_notesLabel->setText(ingredientDescriptionText(ingredient, found ? &entry : nullptr));

    // What a custom ingredient borrows from its reference.
    EffectiveAnalyticalIdentity resolution;
    bool usable = false;
    const Ingredient *reference = nullptr;
    if (catalog) {
        resolution = resolveEffectiveAnalyticalIdentity(ingredient, catalog);
        usable = hasActiveReferenceAssignment(ingredient, catalog);
        if (usable)
            reference = findIngredientById(catalog, ingredient.referenceAssignment.referenceIngredientId);
    }
    const QString referenceName = reference
        ? IngredientNameLocalizer::displayNameForMode(reference->id, reference->name, IngredientNameMode::Localized,
                                                      m_language)
        : QString();
    const bool activeAssignment = ingredient.hasReferenceAssignment
        && ingredient.referenceAssignment.status == qint32(ReferenceAssignmentStatus::Active);
    if (activeAssignment && usable && reference) {
        m_captionLabel->setText(tr("Reference basis: %1").arg(referenceName));
        m_captionLabel->setToolTip(tr("This product uses selected analytical characteristics from the assigned "
                                      "reference ingredient. Product-specific values and disabled inheritance "
                                      "groups remain local."));
        m_captionLabel->setVisible(true);
    } else if (activeAssignment && !ingredient.referenceAssignment.referenceIngredientId.trimmed().isEmpty()) {
        m_captionLabel->setText(tr("Assigned reference ingredient could not be found."));
        m_captionLabel->setToolTip(
            tr("The assigned reference ingredient is missing or unusable. No silent reassignment was made."));
        m_captionLabel->setVisible(true);
    } else {
        m_captionLabel->clear();
        m_captionLabel->setToolTip(QString());
        m_captionLabel->setVisible(false);
    }

    // Nutrition: the ingredient's own values only.
    m_nutritionRows[ProteinRow].value->setText(percentText(ingredient.protein));
    m_nutritionRows[FatRow].value->setText(percentText(ingredient.fat));
    m_nutritionRows[FiberRow].value->setText(percentText(ingredient.fiber));
    m_nutritionRows[DensityRow].value->setText(
        ingredient.density.isSet() ? tr("%1 g/ml").arg(displayNumber(ingredient.density.value, 2)) : kDash);
    const bool noLocalNutrition = !ingredient.protein.isSet() && !ingredient.fat.isSet() && !ingredient.fiber.isSet();
    m_localNutritionCaption->setText(usable && noLocalNutrition
                                         ? tr("Local nutrition not set. Recipe calculations use the product’s locally "
                                              "entered nutritional values only.")
                                         : QString());
    m_localNutritionCaption->setVisible(usable && noLocalNutrition);

    if (usable && reference) {
        const QStringList lines = {
            tr("Protein in reference ingredient: %1").arg(percentText(reference->protein)),
            tr("Fat in reference ingredient: %1").arg(percentText(reference->fat)),
            tr("Fiber in reference ingredient: %1").arg(percentText(reference->fiber)),
            QString(),
            tr("Not used in calculations for this product until entered as local product values."),
            tr("Reference: %1").arg(referenceName),
        };
        m_referenceLabel->setText(lines.join(QLatin1Char('\n')));
        m_referenceLabel->setToolTip(tr("Reference nutrition is shown for comparison only. Recipe calculations use "
                                        "the product’s locally entered nutritional values."));
        m_referenceSection->setVisible(true);
    } else {
        m_referenceLabel->clear();
        m_referenceSection->setVisible(false);
    }

    // Behaviour: own values first, then what the reference lends.
    const bool inheriting = resolution.behaviour.source == InheritedFieldSource::ReferenceIngredient;
    const auto inherited = [&](const char *name) -> std::optional<double> {
        if (!inheriting)
            return std::nullopt;
        const auto it = resolution.behaviour.value.constFind(QLatin1String(name));
        bool ok = false;
        const double v = it == resolution.behaviour.value.constEnd() ? 0.0 : it.value().toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    bool usedInherited = false;
    const auto pick = [&](std::optional<double> first, std::optional<double> second, const char *key) {
        if (first)
            return first;
        if (second)
            return second;
        const std::optional<double> lent = inherited(key);
        usedInherited = usedInherited || lent.has_value();
        return lent;
    };
    m_behaviourRows[DigestibilityRow].value->setText(
        ratingText(pick(own(ingredient.digestibility), std::nullopt, "digestibility")));
    m_behaviourRows[SolubilityRow].value->setText(
        ratingText(pick(own(ingredient.solubility), std::nullopt, "solubility")));
    m_behaviourRows[BindingRow].value->setText(
        ratingText(pick(own(ingredient.binding), own(ingredient.bindingRating), "bindingStrength")));
    m_behaviourRows[AttractionRow].value->setText(ratingText(own(ingredient.attraction)));
    std::optional<double> oil = own(ingredient.oilContent);
    if (!oil && m_intelligence) {
        const auto it = m_intelligence->constFind(lookupKey(ingredient.id));
        if (it != m_intelligence->constEnd())
            oil = it.value().oilContent;
    }
    m_behaviourRows[OilRow].value->setText(ratingText(oil));
    const bool showGluten = ingredient.gluten.isSet() && std::abs(ingredient.gluten.value) >= 0.001;
    m_glutenRow->setVisible(showGluten);
    if (showGluten)
        m_glutenValue->setText(IngredientDetailTexts::formatBehaviourValue(ingredient.gluten.value));
    else
        m_glutenValue->clear();
    const bool showInheritance = inheriting && reference && usedInherited;
    m_inheritanceCaption->setText(showInheritance ? tr("Inherited from %1").arg(referenceName) : QString());
    m_inheritanceCaption->setVisible(showInheritance);

    // Identity.
    m_identityRows[CategoryRow].value->setText(IngredientDetailTexts::categoryDisplayText(ingredient.category));
    m_identityRows[MyIngredientsRow].value->setText(ingredient.isInMyIngredients() ? tr("Member of My Ingredients")
                                                                                   : tr("Not in My Ingredients"));
    QLabel *stock = m_identityRows[MyInventoryRow].value;
    if (inStock && exampleStock) {
        stock->setText(tr("Showcase example stock"));
        stock->setToolTip(tr("A first start stocks each ingredient of the showcase recipes so that they can be "
                             "tried. Set your own quantity, cost or supplier in My Inventory, or remove the row."));
    } else {
        stock->setText(inStock ? tr("In stock") : tr("Not in stock"));
        stock->setToolTip(QString());
    }
    m_identityRows[FormRow].value->setText(IngredientDetailTexts::formRowText(ingredient));
    QString usage = kDash;
    if (ingredient.usageMin.isSet())
        usage = formatUsageRange(ingredient.usageMin.value, ingredient.usageMax.valueOr(ingredient.usageMin.value));
    else if (ingredient.usageMax.isSet())
        usage = formatUsageRange(0.0, ingredient.usageMax.value);
    m_identityRows[UsageRow].value->setText(usage);
    Ingredient tagged = ingredient;
    if (catalog) {
        QString functional;
        resolveEffectiveIngredientFields(ingredient, catalog, nullptr, nullptr, nullptr, &functional);
        if (!functional.trimmed().isEmpty())
            tagged.functionalTags = functional;
    }
    m_identityRows[TagsRow].value->setText(IngredientDetailTexts::tagsRowText(tagged));

    m_aminoSection->setIngredient(ingredient, catalog, m_language);
    m_liquidSection->setIngredient(ingredient);
    m_preservationSection->setIngredient(ingredient);
    m_handlingSection->setIngredient(ingredient);
    m_confidenceSection->setIngredient(ingredient);

    const bool knowledge = m_showKnowledge && m_showKnowledge(ingredient);
    const bool wasKnowledge = m_tabs->currentIndex() == m_knowledgeTab;
    setFunctionalKnowledgeAvailable(knowledge);
    if (knowledge && wasKnowledge)
        m_tabs->setCurrentIndex(m_knowledgeTab);
    // The values just set decide whether a pair still fits side by side; a panel
    // arranged while it was empty would otherwise clip the right-hand column.
    arrangeSectionPairs();
}
