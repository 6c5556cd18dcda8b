// One diagnostic line on how much of the catalog carries what the amino models read.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoTrace.h"

namespace {

// Joins the searched fields into one lower-case text for the keyword rules. The blanks keep the
// end of one field from fusing with the start of the next into a false match.
QString auditText(const Ingredient &ingredient)
{
    const QChar blank = QLatin1Char(' ');
    return (ingredient.id + blank + ingredient.name + blank + ingredient.category + blank + ingredient.functionalTags
            + blank + ingredient.intelligenceTags)
        .toLower();
}

// Six significant digits, trailing zeros dropped: 1 of 3 gives 33.3333, 1 of 2 gives 50.
QString percentText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void AminoLimitingModel::auditAminoData(const IngredientCatalog *catalog)
{
    // An empty catalog must leave here, because the percentages below divide by its size.
    if (!catalog || catalog->isEmpty()) {
        AminoTrace::write({QStringLiteral("[AMINO_AUDIT]"), QStringLiteral("scanned=0"),
                           QStringLiteral("reason=no_catalog")});
        return;
    }
    int withProteinPct = 0;
    int withDigestibility = 0;
    int withHydrolysateHint = 0;
    int withCatalogAminoProfile = 0;
    int withEstimatedAminoProfile = 0;
    int withProteinSourceClass = 0;
    for (const Ingredient &ingredient : *catalog) {
        const QString text = auditText(ingredient);
        // An unset protein value and one of exactly 0.1 both count as no protein.
        const bool hasProtein = ingredient.protein.isSet() && ingredient.protein.value > 0.1;
        const bool usable = IngredientAmino::isUsableProfile(ingredient.aminoProfile);
        withProteinPct += hasProtein ? 1 : 0;
        withDigestibility += ingredient.digestibility.isSet() && ingredient.digestibility.value > 0.01 ? 1 : 0;
        withHydrolysateHint
            += containsAnyKeyword(text, {u"hydrolysate", u"hydrolysed", u"hydrolyzed", u"predigested", u"cpsp"}) ? 1
                                                                                                                  : 0;
        withCatalogAminoProfile += usable ? 1 : 0;
        // A usable catalog profile counts here too, so this count never falls below
        // withCatalogAminoProfile, and the text rules run only for the rest.
        withEstimatedAminoProfile += usable || ingredientSpecificProfile(text).has_value() ? 1 : 0;
        // Either classifier is enough. The bucket rule takes a protein mass, so 1.0 or 0.0 stands
        // in for "has protein" or "has none".
        withProteinSourceClass += classifyProteinSource(ingredient) != ProteinSourceClass::Unknown
                                          || proteinBucketOf(text, hasProtein ? 1.0 : 0.0).id != 0
                                      ? 1
                                      : 0;
    }
    // Held as a double so that the shares are not cut by integer division: 3 usable profiles among
    // 8 ingredients give missingCatalogAminoPct=62.5.
    const double n = double(catalog->size());
    AminoTrace::write({QStringLiteral("[AMINO_AUDIT]"), QStringLiteral("scanned="), QString::number(catalog->size()),
                       QStringLiteral("withProteinPct="), QString::number(withProteinPct),
                       QStringLiteral("withCatalogAminoProfile="), QString::number(withCatalogAminoProfile),
                       QStringLiteral("withEstimatedAminoProfile="), QString::number(withEstimatedAminoProfile),
                       QStringLiteral("withHydrolysateHint="), QString::number(withHydrolysateHint),
                       QStringLiteral("withDigestibility="), QString::number(withDigestibility),
                       QStringLiteral("withProteinSourceClass="), QString::number(withProteinSourceClass),
                       QStringLiteral("missingCatalogAminoPct="),
                       percentText(100.0 * (n - withCatalogAminoProfile) / n), QStringLiteral("unknownProfilePct="),
                       percentText(100.0 * (n - withEstimatedAminoProfile) / n),
                       QStringLiteral("note=optional_catalog_amino_columns")});
}
