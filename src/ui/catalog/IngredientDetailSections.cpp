/*
 * Builds the titled blocks of the ingredient detail view and fills their labels with texts
 * prepared by IngredientDetailTexts. Each section creates its labels once in its constructor and
 * ends that constructor with clear(), so it starts in its empty state. Later calls to
 * setIngredient only replace text and visibility. The amino section keeps its rows on screen when
 * empty, whereas the other sections hide themselves. Labels belong to their Qt parent, and the
 * sections keep plain pointers to them.
 */
#include "IngredientDetailSections.h"

#include "catalog/IngredientDetailTexts.h"
#include "ui/PlainToolTip.h"
#include "ui/common/WrappedLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Passing the section to the layout's constructor installs it there, so this is called once per
// section. Side and bottom margins are zero; only the top gap and the spacing vary.
QVBoxLayout *sectionLayout(QWidget *section, int top, int spacing)
{
    section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, top, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Overrides the right alignment set by sectionValueLabel, for blocks of running lines instead of
// table values. Returns the same label so that calls can be nested.
QLabel *leftAligned(QLabel *label)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Makes the wrapping label for secondary text. The "role" property is a hook for style sheet
// selectors, so renaming it would detach the label from rules that match it.
QLabel *mutedCaption(QWidget *parent)
{
    auto *caption = new WrappedLabel(parent);
    caption->setWordWrap(true);
    caption->setProperty("role", "muted-caption");
    return caption;
}

} // namespace

QLabel *sectionTitleLabel(const QString &title, QWidget *parent)
{
    // The label is forced to rich text for the bold tags, so the title must be escaped: "A < B"
    // would otherwise be read as markup.
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

QLabel *sectionValueLabel(QWidget *parent)
{
    // Selectable, a QLabel lays its document out twice for every height a layout pass asks.
    auto *label = new WrappedLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setProperty("role", "nutrition-value");
    return label;
}

void addAminoRow(QGridLayout *grid, int row, const QString &name, QLabel **valueSlot, QWidget *parent,
                 const QString &toolTip)
{
    auto *nameLabel = new QLabel(name, parent);
    // Applies the style first, so that the size hint below is measured with the final font.
    nameLabel->ensurePolished();
    // Keeps short names aligned at 90 pixels without cutting long ones: a hint of 70 gives 90, a
    // hint of 130 stays 130.
    nameLabel->setMinimumWidth(qMax(90, nameLabel->sizeHint().width()));
    nameLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    nameLabel->setProperty("role", "nutrition-label");
    QLabel *value = sectionValueLabel(parent);
    // Without a tip of their own, the labels let Qt pass the tooltip request to the parent, so the
    // section's tip appears over them.
    if (!toolTip.isEmpty()) {
        nameLabel->setToolTip(plainToolTip(toolTip));
        value->setToolTip(plainToolTip(toolTip));
    }
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(value, row, 1);
    if (valueSlot)
        *valueSlot = value;
}

IngredientCatalogAminoSection::IngredientCatalogAminoSection(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionLayout(this, 4, 6);
    QLabel *title = sectionTitleLabel(IngredientDetailTexts::tr("Amino Profile / Protein Quality"), this);
    title->setToolTip(IngredientDetailTexts::generalAminoToolTip());
    layout->addWidget(title);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    // All spare width goes to the values; the name column stays as wide as its labels need.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    const QString sourceTip = IngredientDetailTexts::tr(
        "Where this amino profile comes from. Existing evidence tiers are preserved (catalog, literature estimate, "
        "user-entered, and related sources).");
    const QString confidenceTip = IngredientDetailTexts::tr(
        "Confidence in this amino profile estimate — not recipe Data Confidence and not a quality verdict for the "
        "ingredient.");
    // The order of these rows is a contract: setIngredient fills them by position. An empty second
    // string means the row has no tip of its own.
    const QList<QPair<QString, QString>> rows = {
        {IngredientDetailTexts::tr("Usable profile"), QString()},
        {IngredientDetailTexts::tr("Source"), sourceTip},
        {IngredientDetailTexts::tr("Profile kind"), QString()},
        {IngredientDetailTexts::tr("Confidence"), confidenceTip},
        {IngredientDetailTexts::tr("Basis"), QString()},
        {IngredientDetailTexts::tr("Exact product"), QString()},
        {IngredientDetailTexts::tr("Reference"), QString()},
        {IngredientDetailTexts::tr("Note"), QString()},
    };
    for (int r = 0; r < rows.size(); ++r) {
        QLabel *value = nullptr;
        addAminoRow(grid, r, rows[r].first, &value, this, rows[r].second);
        // Appended in row order, so m_values[3] is the "Confidence" value.
        m_values << value;
    }
    layout->addLayout(grid);
    // Has to come after the loop, because clear() writes through m_values.
    clear();
}

IngredientCatalogAminoSection::~IngredientCatalogAminoSection() = default;

// Obtains all row texts in one call and assigns them by position, then gives the whole section the
// matching tooltip.
void IngredientCatalogAminoSection::setIngredient(const Ingredient &ingredient, const QList<Ingredient> *catalog,
                                                  const DisplayLanguage &language)
{
    const IngredientDetailTexts::AminoRows r = IngredientDetailTexts::aminoRows(ingredient, catalog, language);
    // Must keep the order of the constructor's rows. Swapping two entries would compile and show
    // values beside the wrong names.
    const QStringList texts = {r.usableProfile, r.source, r.profileKind, r.confidence,
                               r.basis,         r.exactProduct, r.reference, r.note};
    // value(i) returns an empty string past the end, so a text list shorter than the rows leaves
    // blanks instead of failing.
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(texts.value(i));
    setToolTip(plainToolTip(r.toolTip));
}

// Repeats the placeholder of the first empty row in every row and replaces the tooltip, so nothing
// of the previous ingredient remains.
void IngredientCatalogAminoSection::clear()
{
    const IngredientDetailTexts::AminoRows r = IngredientDetailTexts::emptyAminoRows();
    for (QLabel *value : std::as_const(m_values))
        value->setText(r.usableProfile);
    setToolTip(plainToolTip(r.toolTip));
}

QStringList IngredientCatalogAminoSection::rowTexts() const
{
    QStringList texts;
    for (const QLabel *value : m_values)
        texts << value->text();
    return texts;
}

IngredientCatalogLiquidCompositionSection::IngredientCatalogLiquidCompositionSection(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionLayout(this, 4, 4);
    layout->addWidget(sectionTitleLabel(IngredientDetailTexts::tr("Liquid Composition"), this));
    m_value = leftAligned(sectionValueLabel(this));
    layout->addWidget(m_value);
    m_caption = mutedCaption(this);
    layout->addWidget(m_caption);
    clear();
}

IngredientCatalogLiquidCompositionSection::~IngredientCatalogLiquidCompositionSection() = default;

// Chooses between three states: the composition lines, a caption alone, or a hidden section. A
// present composition wins even when a caption exists.
void IngredientCatalogLiquidCompositionSection::setIngredient(const Ingredient &ingredient)
{
    const QString caption = IngredientDetailTexts::liquidCompositionCaption(ingredient);
    if (ingredient.liquidComposition.present) {
        m_value->setText(
            IngredientDetailTexts::joinNonEmptyLines(IngredientDetailTexts::liquidCompositionLines(ingredient)));
        m_value->setVisible(true);
        // The unused label is emptied as well as hidden, so captionText() and valueText() report
        // only what the current state shows.
        m_caption->clear();
        m_caption->setVisible(false);
        setVisible(true);
    } else if (!caption.isEmpty()) {
        m_value->clear();
        m_value->setVisible(false);
        m_caption->setText(caption);
        m_caption->setVisible(true);
        setVisible(true);
    } else {
        // Leaves the two labels' own visibility as it was; both showing branches set it again for
        // each label.
        clear();
    }
}

// Hiding the section hides its title too, so no heading is left above an empty block. The explicit
// hide also keeps it from appearing when its parent is shown.
void IngredientCatalogLiquidCompositionSection::clear()
{
    m_value->clear();
    m_caption->clear();
    setVisible(false);
}

QString IngredientCatalogLiquidCompositionSection::valueText() const
{
    return m_value->text();
}

QString IngredientCatalogLiquidCompositionSection::captionText() const
{
    return m_caption->text();
}

IngredientCatalogBlockSection::IngredientCatalogBlockSection(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionLayout(this, 4, 4);
    layout->addWidget(sectionTitleLabel(title, this));
    m_value = leftAligned(sectionValueLabel(this));
    layout->addWidget(m_value);
    clear();
}

IngredientCatalogBlockSection::~IngredientCatalogBlockSection() = default;

// Joins the lines into one label text. An empty list goes through clear(), so the text of the
// previous ingredient cannot linger in valueText().
void IngredientCatalogBlockSection::showLines(const QStringList &lines)
{
    if (lines.isEmpty()) {
        clear();
        return;
    }
    m_value->setText(IngredientDetailTexts::joinNonEmptyLines(lines));
    setVisible(true);
}

void IngredientCatalogBlockSection::clear()
{
    m_value->clear();
    setVisible(false);
}

QString IngredientCatalogBlockSection::valueText() const
{
    return m_value->text();
}

IngredientCatalogPreservationSection::IngredientCatalogPreservationSection(QWidget *parent)
    : IngredientCatalogBlockSection(IngredientDetailTexts::tr("Preservation"), parent)
{
}

IngredientCatalogPreservationSection::~IngredientCatalogPreservationSection() = default;

void IngredientCatalogPreservationSection::setIngredient(const Ingredient &ingredient)
{
    // The text helper decides whether there is anything to say; an empty list hides the block
    // through showLines.
    showLines(IngredientDetailTexts::preservationLines(ingredient));
}

IngredientCatalogNutritionHandlingSection::IngredientCatalogNutritionHandlingSection(QWidget *parent)
    : IngredientCatalogBlockSection(IngredientDetailTexts::tr("Nutrition Handling"), parent)
{
}

IngredientCatalogNutritionHandlingSection::~IngredientCatalogNutritionHandlingSection() = default;

void IngredientCatalogNutritionHandlingSection::setIngredient(const Ingredient &ingredient)
{
    // Differs from the preservation block only in its title and in the source of its lines;
    // showing and hiding are shared.
    showLines(IngredientDetailTexts::nutritionHandlingLines(ingredient));
}

IngredientCatalogDataConfidenceSection::IngredientCatalogDataConfidenceSection(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *layout = sectionLayout(this, 2, 2);
    m_caption = mutedCaption(this);
    // Captions from mutedCaption are not made selectable there, so this line adds it for the one
    // text of this section.
    m_caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_caption);
    clear();
}

IngredientCatalogDataConfidenceSection::~IngredientCatalogDataConfidenceSection() = default;

// Visibility follows directly from the text, so an ingredient without data hides the section with
// no separate call to clear().
void IngredientCatalogDataConfidenceSection::setIngredient(const Ingredient &ingredient)
{
    const QString text = IngredientDetailTexts::dataConfidenceText(ingredient);
    m_caption->setText(text);
    setVisible(!text.isEmpty());
}

void IngredientCatalogDataConfidenceSection::clear()
{
    m_caption->clear();
    setVisible(false);
}

QString IngredientCatalogDataConfidenceSection::text() const
{
    return m_caption->text();
}
