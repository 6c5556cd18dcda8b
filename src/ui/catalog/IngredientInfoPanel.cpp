/*
 * Fills the panel's widgets with one ingredient's data, or with the empty state. showIngredient
 * resolves the reference ingredient early, and that result then decides the caption, the
 * comparison block and the inherited ratings further down. Nutrition rows show local values only,
 * while three of the behaviour ratings may be borrowed from the reference. A picture goes from
 * path choice through the shared cache to a copy scaled to the label. clear and showIngredient
 * both end with arrangeSectionPairs, because new texts change the width the sections need. A new
 * language or new intelligence records redraw nothing by themselves; the next showIngredient reads
 * them.
 */
#include "IngredientInfoPanel.h"

#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientDetailTexts.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/ReferenceCodes.h"
#include "guided/GuidedSuggestionTexts.h"
#include "models/PictureFiles.h"
#include "platform/AppDataPaths.h"
#include "ui/catalog/IngredientDetailSections.h"
#include "ui/common/IngredientPictureCache.h"
#include "core/DisplayNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// Stands for a value that is not set, so that it cannot be taken for a real 0.
const QString kDash = QString(QChar(0x2014));

/** Lower-cased, trimmed, spaces and "-" to "_". */
QString lookupKey(const QString &text)
{
    return IngredientNameLocalizer::normalizeKey(text);
}

/** The lookup key with every character outside [a-z0-9_] removed. */
QString pictureKey(const QString &text)
{
    static const QRegularExpression notKeyChar(QStringLiteral("[^a-z0-9_]"));
    // "Krill Meal (dried)" becomes "krill_meal_(dried)" and then "krill_meal_dried". A text with
    // none of the allowed characters gives an empty key, which both callers have to skip.
    return lookupKey(text).remove(notKeyChar);
}

QString percentText(const OptionalNumber &n)
{
    return n.isSet() ? QStringLiteral("%1 %").arg(displayNumber(n.value, 1)) : kDash;
}

QString ratingText(const std::optional<double> &value)
{
    // Only a missing value gives the dash; a value of 0 is formatted like any other number.
    return value ? IngredientDetailTexts::formatBehaviourValue(*value) : kDash;
}

// Brings a stored number into the form that can be chained with inherited values. A set 0 counts
// as a value, so it keeps the reference's number out.
std::optional<double> own(const OptionalNumber &n)
{
    return n.isSet() ? std::optional<double>(n.value) : std::nullopt;
}

// Looks in the shared cache first and decodes the file only on a miss. The result is null when the
// file cannot be read; such a failure is not cached, so the next call tries again.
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
    // The cache owns the pixmap it was given and may delete it at any insert, so callers get their
    // own copy. QPixmap shares its data, which keeps that copy cheap.
    return picture;
}

} // namespace

IngredientInfoPanel::IngredientInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    // Must run first: it creates the labels and sections that clear writes to, and sets the tab
    // indexes used from here on.
    buildUi();
    m_tabs->setCurrentIndex(m_overviewTab);
    clear();
}

IngredientInfoPanel::~IngredientInfoPanel() = default;

// Keeps the bare pointer, so the map must stay alive until another one or null is set. The
// ingredient on show is not refreshed.
void IngredientInfoPanel::setIntelligence(const IngredientIntelligenceMap *intelligence)
{
    m_intelligence = intelligence;
}

void IngredientInfoPanel::setFunctionalKnowledgeSection(QWidget *section, std::function<bool(const Ingredient &)> show,
                                                        std::function<void()> clear)
{
    // An earlier section is deleted once control is back in the event loop. Handing over the same
    // section again only replaces its callbacks.
    if (m_knowledgeSection && m_knowledgeSection != section)
        m_knowledgeSection->deleteLater();
    m_knowledgeSection = section;
    m_showKnowledge = std::move(show);
    m_clearKnowledge = std::move(clear);
    if (section) {
        section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Index 0 puts the section above the stretch that buildUi added, which keeps it at the top
        // of the page. The layout also makes the host its parent. The cast relies on buildUi
        // giving the host a QVBoxLayout.
        static_cast<QVBoxLayout *>(m_knowledgeHost->layout())->insertWidget(0, section);
    }
    if (m_clearKnowledge)
        m_clearKnowledge();
    // The tab stays hidden until the next showIngredient gets true from the show callback, even if
    // an ingredient is on display now.
    setFunctionalKnowledgeAvailable(false);
}

void IngredientInfoPanel::setFunctionalKnowledgeAvailable(bool available)
{
    m_tabs->setTabEnabled(m_knowledgeTab, available);
    m_tabs->setTabVisible(m_knowledgeTab, available);
    // Leaves the tab that has just been hidden. Making it available does not select it; that is
    // left to the caller.
    if (!available)
        m_tabs->setCurrentIndex(m_overviewTab);
}

QString IngredientInfoPanel::placeholderPicturePath()
{
    return QStringLiteral(":/images/placeholder_ingredient.png");
}

// "Fish-Meal" gives the names "fish_meal" and "fishmeal", each with four extensions, so eight
// paths with the underscore form first. "garlic" has no underscore and gives four. An id with an
// empty key gives none.
QStringList IngredientInfoPanel::builtInPictureCandidates(const QString &id)
{
    const QString key = pictureKey(id);
    QStringList names = {key};
    // remove changes the string in place, so it works on a copy and key stays intact for the
    // comparison.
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
    // A stored path whose file is gone falls through to the built-in pictures instead of leaving
    // the panel without one.
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    for (const QString &candidate : builtInPictureCandidates(ingredient.id)) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return placeholderPicturePath();
}

// Keeps the full-size picture in m_picture, from which fitPicture makes the copy for the label's
// current size.
void IngredientInfoPanel::showPicture(const QString &path)
{
    const QPixmap picture = cachedPicture(path);
    if (picture.isNull()) {
        // Without this reset the next resize would put the previous picture back over the "No
        // image" text.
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

// Scales from the stored original and not from the pixmap in the label, so repeated resizing does
// not add up losses. A picture of 800 x 600 in a label of 300 x 252 takes the smaller factor,
// 0.375, and becomes 300 x 225.
void IngredientInfoPanel::fitPicture()
{
    if (m_picture.isNull() || m_imageLabel->width() <= 0 || m_imageLabel->height() <= 0)
        return;
    const QPixmap scaled =
        m_picture.scaled(m_imageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.isNull())
        m_imageLabel->setPixmap(scaled);
}

// Touches the title label only; the next clear or showIngredient overwrites it.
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
    // Only the values are emptied. The row names belong to retranslateUi and stay.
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
    // Empty until a section has been handed over, as during construction; calling an empty
    // std::function would throw.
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
    // Second try, by name: pictureKey also drops punctuation, so a name with brackets or commas
    // can still match an entry.
    if (!found) {
        key = pictureKey(ingredient.name);
        found = !key.isEmpty() && IngredientNameLocalizer::translationEntry(key, m_language, &entry);
    }
    m_titleLabel->setText(IngredientNameLocalizer::displayName(ingredient, m_language));
    // A lift material that stays in the water says so above its description, in the words and the
    // language the guided lists give it: the catalog note that carries it is English only.
    m_notesLabel->setText(
        guidedCautionedRowTip(ingredient, ingredientDescriptionText(ingredient, found ? &entry : nullptr)));

    // What a custom ingredient borrows from its reference.
    EffectiveAnalyticalIdentity resolution;
    bool usable = false;
    const Ingredient *reference = nullptr;
    if (catalog) {
        resolution = resolveEffectiveAnalyticalIdentity(ingredient, catalog);
        usable = hasActiveReferenceAssignment(ingredient, catalog);
        // The lookup by id may still give null, so code that reads the reference tests the pointer
        // as well as usable.
        if (usable)
            reference = findIngredientById(catalog, ingredient.referenceAssignment.referenceIngredientId);
    }
    // Empty without a reference; the texts that use it are shown only when there is one.
    const QString referenceName = reference
        ? IngredientNameLocalizer::displayNameForMode(reference->id, reference->name, IngredientNameMode::Localized,
                                                      m_language)
        : QString();
    const bool activeAssignment = ingredient.hasReferenceAssignment
        && ingredient.referenceAssignment.status == qint32(ReferenceAssignmentStatus::Active);
    // Three cases: an active assignment that resolves names its reference, an active one with an
    // id that does not resolve says so, and anything else hides the caption. Without a catalog, an
    // active assignment with an id falls into the second case.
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
    // Density is left out of the test: an ingredient with nothing but a density still counts as
    // having no local nutrition. A set 0 counts as entered.
    const bool noLocalNutrition = !ingredient.protein.isSet() && !ingredient.fat.isSet() && !ingredient.fiber.isSet();
    m_localNutritionCaption->setText(usable && noLocalNutrition
                                         ? tr("Local nutrition not set. Recipe calculations use the product’s locally "
                                              "entered nutritional values only.")
                                         : QString());
    m_localNutritionCaption->setVisible(usable && noLocalNutrition);

    if (usable && reference) {
        // The empty entry makes a blank line between the reference's figures and the note on their
        // use.
        const QStringList lines = {
            tr("Protein in reference ingredient: %1").arg(percentText(reference->protein)),
            tr("Fat in reference ingredient: %1").arg(percentText(reference->fat)),
            tr("Crude fibre in reference ingredient: %1").arg(percentText(reference->fiber)),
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
    // Reads one field the reference lends. A missing field or one that is no number leaves ok
    // false and gives no value, so it is never shown as 0.
    const auto inherited = [&](const char *name) -> std::optional<double> {
        if (!inheriting)
            return std::nullopt;
        const auto it = resolution.behaviour.value.constFind(QLatin1String(name));
        bool ok = false;
        const double v = it == resolution.behaviour.value.constEnd() ? 0.0 : it.value().toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    bool usedInherited = false;
    // Takes the first value present: own, second own, inherited. With binding unset and
    // bindingRating 3 the row shows 3 and the reference is not asked. If both are unset and the
    // reference lends 4, it shows 4 and usedInherited becomes true, which the inheritance caption
    // below depends on.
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
    // Attraction and oil do not go through pick, so neither is taken from the reference. Oil falls
    // back to the intelligence record of the ingredient's id instead.
    m_behaviourRows[AttractionRow].value->setText(ratingText(own(ingredient.attraction)));
    std::optional<double> oil = own(ingredient.oilContent);
    if (!oil && m_intelligence) {
        const auto it = m_intelligence->constFind(lookupKey(ingredient.id));
        if (it != m_intelligence->constEnd())
            oil = it.value().oilContent;
    }
    m_behaviourRows[OilRow].value->setText(ratingText(oil));
    // Unlike the other ratings, gluten loses its whole row when unset or practically zero: 0.0004
    // hides it, 0.001 shows it.
    const bool showGluten = ingredient.gluten.isSet() && std::abs(ingredient.gluten.value) >= 0.001;
    m_glutenRow->setVisible(showGluten);
    if (showGluten)
        m_glutenValue->setText(IngredientDetailTexts::formatBehaviourValue(ingredient.gluten.value));
    else
        m_glutenValue->clear();
    // All rows that call pick must be filled before this point. An ingredient that inherits but
    // has its own value in each of them gets no caption.
    const bool showInheritance = inheriting && reference && usedInherited;
    m_inheritanceCaption->setText(showInheritance ? tr("Inherited from %1").arg(referenceName) : QString());
    m_inheritanceCaption->setVisible(showInheritance);

    // Identity.
    m_identityRows[CategoryRow].value->setText(IngredientDetailTexts::categoryDisplayText(ingredient.category));
    m_identityRows[MyIngredientsRow].value->setText(ingredient.isInMyIngredients() ? tr("Member of My Ingredients")
                                                                                   : tr("Not in My Ingredients"));
    QLabel *stock = m_identityRows[MyInventoryRow].value;
    // exampleStock matters only together with inStock; without a stock row the text is "Not in
    // stock".
    if (inStock && exampleStock) {
        stock->setText(tr("Showcase example stock"));
        stock->setToolTip(tr("A first start stocks each ingredient of the showcase recipes so that they can be "
                             "tried. Set your own quantity, cost or supplier in My Inventory, or remove the row."));
    } else {
        stock->setText(inStock ? tr("In stock") : tr("Not in stock"));
        // A label keeps its tooltip between ingredients, so the showcase hint would otherwise
        // remain on the next one.
        stock->setToolTip(QString());
    }
    m_identityRows[FormRow].value->setText(IngredientDetailTexts::formRowText(ingredient));
    // Minimum 2 and maximum 10 give the range 2 to 10. A minimum of 5 alone gives 5 to 5, a
    // maximum of 10 alone gives 0 to 10, and neither leaves the dash.
    QString usage = kDash;
    if (ingredient.usageMin.isSet())
        usage = formatUsageRange(ingredient.usageMin.value, ingredient.usageMax.valueOr(ingredient.usageMin.value));
    else if (ingredient.usageMax.isSet())
        usage = formatUsageRange(0.0, ingredient.usageMax.value);
    m_identityRows[UsageRow].value->setText(usage);
    // The effective tags go into a copy made for display, so the caller's ingredient keeps its
    // own. A blank result leaves the copy's tags as they were.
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

    // The callback fills the section as well as answering, so it is called once per ingredient.
    // With no callback the answer is false and the tab is hidden.
    const bool knowledge = m_showKnowledge && m_showKnowledge(ingredient);
    // Noted before the availability call, which may switch to the overview. A reader on the
    // knowledge tab stays there while each next ingredient has something to show; after one that
    // has nothing, the overview remains selected.
    const bool wasKnowledge = m_tabs->currentIndex() == m_knowledgeTab;
    setFunctionalKnowledgeAvailable(knowledge);
    if (knowledge && wasKnowledge)
        m_tabs->setCurrentIndex(m_knowledgeTab);
    // The values just set decide whether a pair still fits side by side; a panel
    // arranged while it was empty would otherwise clip the right-hand column.
    arrangeSectionPairs();
}
