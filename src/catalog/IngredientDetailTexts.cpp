/*
 * Turns the stored data of one ingredient into translated display text, from amino acid rows to
 * composition lines, tags and descriptions. The ingredient passed in is never changed; the amino
 * rows work on a copy that may first borrow the profile of a reference ingredient. Missing data
 * takes one of two shapes: a dash where a row has to show something, or an empty result where the
 * line is to be dropped. Stored keys pass through label methods that translate known words and
 * make unknown ones readable, so a new key still appears as text.
 */
#include "IngredientDetailTexts.h"

#include "catalog/AminoSourceTexts.h"
#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientAmino.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/IngredientTranslation.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "core/DisplayNumber.h"

#include <cmath>

namespace {

const QString kDash = QString(QChar(0x2014));

// The marker may stand in either the reference or the note, in any letter case, so both are
// searched as one lower-cased text.
bool isClassAnchorAmino(const Ingredient &ingredient)
{
    return (ingredient.aminoSourceReference + QLatin1Char(' ') + ingredient.aminoSourceNote)
        .toLower()
        .contains(QLatin1String("class_anchor"));
}

// "Source: label — reference", either alone, or nothing.
QString sourceLine(const QString &quality, const QString &reference)
{
    const QString label = IngredientDetailTexts::sourceQualityLabel(quality);
    const QString ref = reference.trimmed();
    // The two-string arg() fills both places in one pass, so a "%2" that happens to be part of the
    // label stays plain text.
    if (!label.isEmpty() && !ref.isEmpty())
        return IngredientDetailTexts::tr("Source: %1 — %2").arg(label, ref);
    if (!label.isEmpty() || !ref.isEmpty())
        return IngredientDetailTexts::tr("Source: %1").arg(label.isEmpty() ? ref : label);
    return QString();
}

// A custom ingredient without its own profile borrows the reference's, with its
// provenance; returns the note that says so, empty when nothing was borrowed.
QString inheritAminoProfile(Ingredient &copy, const Ingredient &ingredient, const QList<Ingredient> *catalog,
                            const DisplayLanguage &language)
{
    // An ingredient's own usable profile takes precedence. Borrowing needs a catalog, an active
    // reference assignment and a policy that allows amino data; on this and each later early
    // return `copy` is still untouched.
    if (ingredient.hasUsableAminoProfile() || !catalog || !hasActiveReferenceAssignment(ingredient, catalog)
        || !ingredient.referenceAssignment.policy.useAminoProfile)
        return QString();
    // The policy allows borrowing, but the resolver decides where the value comes from. Only a
    // usable profile that it attributes to the reference ingredient is taken over.
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(ingredient, catalog);
    if (e.aminoProfile.source != InheritedFieldSource::ReferenceIngredient
        || !IngredientAmino::isUsableProfile(e.aminoProfile.value))
        return QString();
    // The resolved value carries the id of its source, but the descriptive fields below have to be
    // read from that ingredient itself. If the catalog does not hold it, nothing is borrowed, so a
    // profile is never shown without its origin.
    const Ingredient *source = findIngredientById(catalog, e.aminoProfile.sourceIngredientId);
    if (!source)
        return QString();
    // The values and everything that describes them move together. Leaving one of these fields at
    // the custom ingredient's own value would show, say, a borrowed profile with the wrong basis
    // or source.
    copy.aminoProfile = e.aminoProfile.value;
    copy.aminoProfileKind = source->aminoProfileKind;
    copy.aminoProfileSource = source->aminoProfileSource;
    copy.aminoSourceReference = source->aminoSourceReference;
    copy.aminoSourceNote = source->aminoSourceNote;
    copy.aminoSourceBasis = source->aminoSourceBasis;
    copy.productSpecific = source->productSpecific;
    copy.productSpecificSet = source->productSpecificSet;
    copy.hasMeasuredAminoProfile = source->hasMeasuredAminoProfile;
    copy.hasEstimatedAminoProfile = source->hasEstimatedAminoProfile;
    // A confidence recorded with the inheritance replaces the source ingredient's own, which
    // serves only when none was recorded.
    copy.aminoProfileConfidence = e.aminoProfile.provenance.hasConfidence ? e.aminoProfile.provenance.confidence
                                                                          : source->aminoProfileConfidence;
    return IngredientDetailTexts::tr("Inherited from %1")
        .arg(IngredientNameLocalizer::displayNameForMode(source->id, source->name, IngredientNameMode::Localized, language));
}

// Two spellings of each known basis share one text. A word not listed here is returned trimmed and
// lower-cased, without translation.
QString basisText(const QString &basis)
{
    const QString b = basis.trimmed().toLower();
    if (b.isEmpty())
        return IngredientDetailTexts::tr("Not specified");
    if (b == QLatin1String("g_per_100g_protein") || b == QLatin1String("percent_of_protein"))
        return IngredientDetailTexts::tr("g / 100 g protein");
    if (b == QLatin1String("g_per_100g_product") || b == QLatin1String("percent_of_product"))
        return IngredientDetailTexts::tr("Source unit: per product (see note)");
    if (b == QLatin1String("unavailable"))
        return IngredientDetailTexts::tr("Unavailable");
    return b;
}

} // namespace

QString IngredientDetailTexts::generalAminoToolTip()
{
    return tr("Amino profiles support estimated limiting-amino analysis. Literature estimates are class-level "
              "values unless a manufacturer or measured source is provided. Informational only.");
}

IngredientDetailTexts::AminoRows IngredientDetailTexts::emptyAminoRows()
{
    // Filled by position: eight dashes for the rows, then the tooltip. A member added to AminoRows
    // ahead of the tooltip would shift it into the wrong place.
    return {kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, generalAminoToolTip()};
}

IngredientDetailTexts::AminoRows IngredientDetailTexts::aminoRows(const Ingredient &ingredient,
                                                                  const QList<Ingredient> *catalog,
                                                                  const DisplayLanguage &language)
{
    // Everything below reads `copy`, not `ingredient`, so that kind, usability and field count
    // describe the profile actually shown. The borrowing has to come before inferProfileKind for
    // the same reason.
    Ingredient copy = ingredient;
    const QString inheritedNote = inheritAminoProfile(copy, ingredient, catalog, language);
    const AminoProfileKind kind = IngredientAmino::inferProfileKind(copy);
    const bool freeAmino = kind == AminoProfileKind::FreeAminoCompound;
    const bool usable = copy.hasUsableAminoProfile();
    const int count = IngredientAmino::countPresentValues(copy.aminoProfile);

    AminoRows rows = emptyAminoRows();
    rows.usableProfile = freeAmino ? tr("No (free amino compound)")
        : usable                   ? tr("Yes (%1 fields)").arg(count)
                                   : tr("No");
    // Tested before usability, because a free amino compound gets its own explanation whether or
    // not it has profile values. The rows not set here keep their dash.
    if (freeAmino) {
        rows.profileKind = IngredientAmino::kindLabel(copy);
        rows.note = tr("Used for free amino / peptide attraction, not nutritional completeness.");
        return rows;
    }
    if (!usable) {
        rows.profileKind = tr("No amino profile available");
        return rows;
    }

    const bool classAnchor = isClassAnchorAmino(copy);
    // Inheritance outranks the class-anchor marker: a profile borrowed from a class-anchor source
    // names the ingredient it came from, while `classAnchor` still affects the exact-product row.
    if (!inheritedNote.isEmpty()) {
        rows.source = inheritedNote;
    } else if (classAnchor) {
        rows.source = tr("Class-anchor estimate");
    } else {
        rows.source = IngredientAmino::sourceLabelOf(copy);
        // The unknown case is recognised by comparing label texts, as sourceLabelOf returns a
        // display string and not the enum value. Both sides have to come from IngredientAmino for
        // this to match.
        if (rows.source == IngredientAmino::sourceTypeLabel(AminoSourceType::Unknown))
            rows.source = tr("Unknown");
    }
    rows.profileKind = IngredientAmino::kindLabel(copy);
    rows.confidence = IngredientAmino::confidenceText(copy);
    rows.basis = basisText(copy.aminoSourceBasis);
    // productSpecificSet tells an explicit "no" from a flag nobody stored. With the flag unset and
    // false the row says "No (class proxy)" for a class anchor and "Not specified" otherwise; a
    // true flag reads "Yes" either way.
    if (copy.productSpecificSet)
        rows.exactProduct = copy.productSpecific ? tr("Yes") : tr("No");
    else
        rows.exactProduct = copy.productSpecific ? tr("Yes")
            : classAnchor                        ? tr("No (class proxy)")
                                                 : tr("Not specified");
    const QString reference = copy.aminoSourceReference.trimmed();
    rows.reference = reference.isEmpty() ? tr("Not specified") : AminoSourceTexts::shown(reference);
    const QString note = copy.aminoSourceNote.trimmed();
    // The generic class-level sentence is a filler for a profile without a note. A borrowed
    // profile leads with its origin instead and puts the source's note, if there is one, on the
    // next line.
    if (inheritedNote.isEmpty())
        rows.note = note.isEmpty() ? tr("Class-level estimate; informational only.") : AminoSourceTexts::shown(note);
    else
        rows.note = note.isEmpty() ? inheritedNote : inheritedNote + QLatin1Char('\n') + AminoSourceTexts::shown(note);
    // Appended to the general tooltip that emptyAminoRows put there, so hydrolysates show both
    // texts.
    if (kind == AminoProfileKind::HydrolysateEstimate)
        rows.toolTip += QLatin1Char('\n')
            + tr("Hydrolysates are handled cautiously: they contribute to free-amino attraction separately and "
                 "have reduced confidence in complete protein analysis.");
    return rows;
}

QStringList IngredientDetailTexts::liquidCompositionLines(const Ingredient &ingredient)
{
    const IngredientLiquidComposition &c = ingredient.liquidComposition;
    if (!c.present)
        return {};
    QStringList lines;
    // formatPercentValue returns an empty string for NaN and negative values, which drops the
    // line. Zero is real data: a salt value of 0 gets a line, one of -1 does not.
    const auto percent = [&lines](const QString &label, double value) {
        const QString text = formatPercentValue(value);
        if (!text.isEmpty())
            lines << label.arg(text);
    };
    percent(tr("Moisture: %1"), c.moisturePct);
    percent(tr("Dry matter: %1"), c.dryMatterPct);
    percent(tr("Ash: %1"), c.ashPct);
    percent(tr("Salt: %1"), c.saltPct);
    // Negative means not stored, and NaN fails the comparison too, so neither gives a line here or
    // for the energy below.
    if (c.ph >= 0.0)
        lines << tr("pH: %1").arg(displayNumber(c.ph, 1));
    if (c.kcalPer100g >= 0.0)
        lines << tr("Energy: %1 kcal/100g").arg(displayNumber(c.kcalPer100g, 0));
    if (!c.proteinBasis.trimmed().isEmpty())
        lines << tr("Protein basis: %1").arg(c.proteinBasis.trimmed());
    const QString source = sourceLine(c.sourceQuality, c.sourceReference);
    if (!source.isEmpty())
        lines << source;
    return lines;
}

QString IngredientDetailTexts::liquidCompositionCaption(const Ingredient &ingredient)
{
    // An ingredient without a recognised form also compares unequal to Liquid, so it gets no
    // caption.
    if (ingredient.liquidComposition.present
        || ingredient.form != RecipeLineType::Liquid)
        return QString();
    return tr("Liquid composition: fallback estimate");
}

QStringList IngredientDetailTexts::preservationLines(const Ingredient &ingredient)
{
    const IngredientPreservation &p = ingredient.preservation;
    if (!p.present)
        return {};
    QStringList lines;
    // The role line is written even without a role, so a present block never gives an empty list.
    lines << tr("Role: %1").arg(p.role.trimmed().isEmpty() ? kDash : humanizeKey(p.role));
    if (p.activePct >= 0.0)
        lines << tr("Active: %1%").arg(displayNumber(p.activePct, 0));
    // One stored bound is enough for the line. `bound` turns a negative or NaN value into 0, so a
    // minimum of -1 with a maximum of 0.3 reads as a range from 0 to 0.3.
    if (p.targetUsePctMin >= 0.0 || p.targetUsePctMax >= 0.0) {
        const auto bound = [](double v) { return displayNumber(v > 0.0 ? v : 0.0, 2); };
        lines << tr("Target use: %1–%2%").arg(bound(p.targetUsePctMin), bound(p.targetUsePctMax));
    }
    const auto strength = [&lines](const QString &label, double value) {
        if (value >= 0.0)
            lines << label.arg(displayNumber(value, 2));
    };
    strength(tr("Water activity reduction: %1"), p.awReductionStrength);
    strength(tr("Mould inhibition: %1"), p.moldInhibitionStrength);
    strength(tr("Yeast inhibition: %1"), p.yeastInhibitionStrength);
    strength(tr("Bacteria inhibition: %1"), p.bacteriaInhibitionStrength);
    if (!p.phEffect.trimmed().isEmpty())
        lines << tr("pH effect: %1").arg(p.phEffect.trimmed());
    if (p.effectivePhMax >= 0.0)
        lines << tr("Effective below pH: %1").arg(displayNumber(p.effectivePhMax, 1));
    if (p.requiresLowPh)
        lines << tr("Requires low pH for full effect");
    const QString source = sourceLine(p.sourceQuality, p.sourceReference);
    if (!source.isEmpty())
        lines << source;
    return lines;
}

// The weight line appears only when it tells more than the normal case: a weight of 1 gives none,
// 0.25 reads as 25%, and 0 is still shown as 0%. A negative weight counts as not stored.
QStringList IngredientDetailTexts::nutritionHandlingLines(const Ingredient &ingredient)
{
    const IngredientNutritionHandling &n = ingredient.nutritionHandling;
    if (!n.present)
        return {};
    QStringList lines;
    const QString mode = nutritionHandlingModeLabel(n.mode);
    // An empty mode comes back from the label method as the dash, which would be a meaningless
    // line in this list, so it is filtered out here.
    if (!mode.isEmpty() && mode != kDash)
        lines << mode;
    // The weight is the share of its protein, fat and fibre the recipe's nutrition counts (the dry
    // nutrition multiplies by it), so it reads as that share. The block's display flag is not
    // shown: no screen acts on it, and the mode line already says whether the values count.
    if (n.bulkNutritionWeight >= 0.0 && !qFuzzyCompare(n.bulkNutritionWeight, 1.0))
        lines << tr("Counted in the recipe's protein, fat and fibre: %1")
                     .arg(QStringLiteral("%1%").arg(displayNumber(n.bulkNutritionWeight * 100.0, 0)));
    if (const QString amino = aminoScoringModeLabel(n.aminoScoringMode); !amino.isEmpty())
        lines << tr("Amino acids: %1").arg(amino);
    const QString source = sourceQualityLabel(n.sourceQuality);
    if (!source.isEmpty())
        lines << tr("Source: %1").arg(source);
    return lines;
}

// Judges the ingredient's own amino data only: there is no catalog parameter, so a profile that
// aminoRows would borrow is not mentioned. The result is empty when there is neither amino data
// nor a present block.
QString IngredientDetailTexts::dataConfidenceText(const Ingredient &ingredient)
{
    QStringList parts;
    if (IngredientAmino::inferProfileKind(ingredient) == AminoProfileKind::FreeAminoCompound)
        parts << tr("Amino: Free amino compound");
    else if (ingredient.hasUsableAminoProfile())
        parts << (isClassAnchorAmino(ingredient) ? tr("Amino: Class-anchor estimate")
                                                 : tr("Amino: %1").arg(IngredientAmino::sourceLabelOf(ingredient)));
    // A block that is present but names no source quality still gets an entry, with the fallback
    // text in place of the quality.
    const auto block = [&parts](bool present, const QString &label, const QString &quality, const QString &fallback) {
        if (!present)
            return;
        const QString q = sourceQualityLabel(quality);
        parts << label.arg(q.isEmpty() ? fallback : q);
    };
    block(ingredient.liquidComposition.present, tr("Liquid composition: %1"),
          ingredient.liquidComposition.sourceQuality, tr("Catalog data"));
    block(ingredient.preservation.present, tr("Preservation: %1"), ingredient.preservation.sourceQuality,
          tr("Catalog data"));
    block(ingredient.nutritionHandling.present, tr("Nutrition handling: %1"),
          ingredient.nutritionHandling.sourceQuality, tr("Catalog role data"));
    return parts.join(QStringLiteral(" · "));
}

QString IngredientDetailTexts::categoryDisplayText(const QString &category)
{
    const QString text = category.trimmed();
    if (text.isEmpty())
        return kDash;
    return QvnCategoryRegistry::instance().displayLabel(text);
}

QString IngredientDetailTexts::formRowText(const Ingredient &ingredient)
{
    // A word the program does not read as a form is shown as the user wrote it.
    const QString kind = ingredient.form ? ingredientKindLabel(*ingredient.form)
                                         : ingredient.formWordAsStored.value_or(QString()).trimmed();
    const QString unit = ingredient.unit.trimmed();
    if (kind.isEmpty() && unit.isEmpty())
        return kDash;
    if (kind.isEmpty())
        return unit;
    if (unit.isEmpty())
        return kind;
    return QStringLiteral("%1 / %2").arg(kind, unit);
}

QString IngredientDetailTexts::ingredientKindLabel(RecipeLineType kind)
{
    // Without a default label, compilers that check enum switches can point out a kind added
    // later. Until it has its own case, such a kind is shown as "Dry".
    switch (kind) {
    case RecipeLineType::Liquid:
        return tr("Liquid");
    case RecipeLineType::Flavour:
        return tr("Flavour");
    case RecipeLineType::Dry:
        break;
    }
    return tr("Dry");
}

// The two tag fields are alternatives and are not merged: functional tags are shown only when the
// intelligence tags are blank.
QString IngredientDetailTexts::tagsRowText(const Ingredient &ingredient)
{
    const QString intelligence = ingredient.intelligenceTags.trimmed();
    if (!intelligence.isEmpty())
        return formatTagList(intelligence);
    const QString functional = ingredient.functionalTags.trimmed();
    if (!functional.isEmpty())
        return formatTagList(functional);
    return kDash;
}

QString IngredientDetailTexts::formatTagList(const QString &text)
{
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    QStringList shown;
    // Bars and commas separate tags equally, so "sweet|fruity, nutty" gives three pieces. Blank
    // pieces are skipped.
    for (const QString &group : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        for (const QString &part : group.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString piece = part.trimmed();
            if (piece.isEmpty())
                continue;
            // A stored tag word is shown under the name of the registry tag it is an alias of,
            // in the interface language, and synonyms ("color", "colour") under it once; a word
            // no tag knows (a user's own) is shown as words, not as a stored key.
            const CategoryResolution tag = registry.resolveTag(piece);
            if (tag.id.isEmpty() || tag.unresolved) {
                // `piece` is const and replace() changes a string in place, hence the copy.
                shown << QString(piece).replace(QLatin1Char('_'), QLatin1Char(' '));
                continue;
            }
            // Duplicates are found by the displayed name, so two tags whose names read the same in
            // the current language also appear once.
            const QString name = registry.tagDisplayName(tag.id);
            if (!shown.contains(name))
                shown << name;
        }
    }
    return shown.isEmpty() ? kDash : shown.join(QStringLiteral(", "));
}

// Only NaN stands for a missing behaviour value. A negative number is displayed, unlike in
// formatPercentValue, where it means no data.
QString IngredientDetailTexts::formatBehaviourValue(double value)
{
    return std::isnan(value) ? kDash : displayNumber(value, 2);
}

QString IngredientDetailTexts::formatPercentValue(double value)
{
    if (std::isnan(value) || value < 0.0)
        return QString();
    return QStringLiteral("%1%").arg(displayNumber(value, 1));
}

QString IngredientDetailTexts::humanizeKey(const QString &key)
{
    QString text = key.trimmed();
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    // An empty string has no first character to write to, hence the check. Only that character
    // changes: "soft_Acid" becomes "Soft Acid".
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString IngredientDetailTexts::nutritionHandlingModeLabel(const QString &mode)
{
    const QString m = mode.trimmed().toLower();
    if (m == QLatin1String("free_amino"))
        return tr("Excluded from bulk nutrition; used as free amino signal");
    if (m == QLatin1String("exclude_bulk_nutrition"))
        return tr("Excluded from bulk protein, fat and fibre");
    if (m == QLatin1String("structure_only"))
        return tr("Structural ingredient; excluded from bulk nutrition");
    if (m == QLatin1String("visual_only"))
        return tr("Colour or look only; excluded from bulk nutrition");
    if (m == QLatin1String("trace_additive"))
        return tr("Used in traces; too little to count in bulk nutrition");
    if (m == QLatin1String("normal"))
        return tr("Counted in bulk nutrition");
    if (m.isEmpty())
        return kDash;
    // Known words are matched in lower case, but the fallback gets the original text, so an
    // unknown key keeps its own capitals.
    return humanizeKey(mode);
}

// A blank key gives an empty string, not a dash. sourceLine, nutritionHandlingLines and
// dataConfidenceText test for that to leave out the label or use their fallback.
QString IngredientDetailTexts::sourceQualityLabel(const QString &key)
{
    const QString k = key.trimmed().toLower();
    if (k.isEmpty())
        return QString();
    if (k == QLatin1String("supplier_spec"))
        return tr("Supplier data sheet");
    if (k == QLatin1String("manufacturer_spec"))
        return tr("Manufacturer data sheet");
    if (k == QLatin1String("literature_estimate"))
        return tr("Literature estimate");
    if (k == QLatin1String("catalog_role") || k == QLatin1String("catalog_role_metadata"))
        return tr("Catalog role data");
    if (k == QLatin1String("catalog_chemical_truth"))
        return tr("Catalog chemical truth");
    if (k == QLatin1String("class_estimate"))
        return tr("Estimated from similar ingredients of its kind");
    return humanizeKey(key);
}

// The known labels begin in lower case because nutritionHandlingLines sets them after "Amino
// acids: ". "none" is a stored statement and gets a line, while a blank mode returns an empty
// string and gets none.
QString IngredientDetailTexts::aminoScoringModeLabel(const QString &mode)
{
    const QString m = mode.trimmed().toLower();
    if (m.isEmpty())
        return QString();
    if (m == QLatin1String("none"))
        return tr("not counted in the recipe's amino acid profile");
    if (m == QLatin1String("free_amino"))
        return tr("counted as free amino acids (an attraction signal), not as protein");
    if (m == QLatin1String("intact_protein"))
        return tr("counted as protein in the recipe's amino acid profile");
    return humanizeKey(mode);
}

// Each entry is trimmed and kept whole, so line breaks inside an entry survive; only entries that
// are blank as a whole disappear.
QString IngredientDetailTexts::joinNonEmptyLines(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            kept << t;
    }
    return kept.join(QLatin1Char('\n'));
}

QString formatUsageRange(double a, double b)
{
    // The bounds may come in either order: 5 and 2 give the same text as 2 and 5. The dash appears
    // only when both are practically zero, so 0 and 3 still show as a range.
    const double lower = qMin(a, b);
    const double upper = qMax(a, b);
    if (std::abs(lower) <= 1e-12 && std::abs(upper) <= 1e-12)
        return kDash;
    // A percent sign followed by a space is no place marker for arg(), so these signs stay in the
    // text.
    return QStringLiteral("%1 % – %2 %").arg(displayNumber(lower, 1)).arg(displayNumber(upper, 1));
}

// Chooses between the ingredient's own text and the reference text of `entry`, which may be null.
// For a built-in ingredient with a reference, its own text wins only if it is recognised as the
// user's; for a user-added one any non-blank text wins.
QString ingredientDescriptionText(const Ingredient &ingredient, const IngredientTranslation *entry)
{
    const QString own = ingredient.description.trimmed();
    const QString reference = entry ? entry->description.trimmed() : QString();
    const bool customText = ingredient.userAdded || reference.isEmpty()
        || IngredientNameLocalizer::isUserCustomDescription(ingredient.id, own);
    if (!own.isEmpty() && customText)
        return translateCatalogDescription(own);
    if (reference.isEmpty())
        return IngredientDetailTexts::tr("No product-specific description available.");
    // From here on a reference text exists and no own text was chosen. A built-in ingredient can
    // show the reference as its description, while for a user-added one it is marked as a
    // reference, since it does not describe that very product.
    if (!ingredient.userAdded)
        return translateCatalogDescription(reference);
    return IngredientDetailTexts::tr("No product-specific description available.\n\nReference description:\n%1")
        .arg(translateCatalogDescription(reference));
}

QString translateCatalogDescription(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    // The English text itself is the lookup key, so it has to match the translation entry exactly
    // after trimming. Without a match translate() returns the text it was given, which is why a
    // user's own description can pass through here.
    return QCoreApplication::translate("QvnCatalogDescription", trimmed.toUtf8().constData());
}
