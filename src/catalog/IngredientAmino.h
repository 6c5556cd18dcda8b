#pragma once

#include "core/AminoAcid.h"
#include "core/AminoProfileKind.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;

/** Where an amino-acid profile comes from; the tier orders the strength. */
enum class AminoSourceType : int {
    Unknown = 0, ///< tier 0
    LiteratureEstimate = 1, ///< tier 1, "literature_estimate"
    ManufacturerSpec = 2, ///< tier 3, "manufacturer_spec"
    MeasuredLab = 3, ///< tier 4, "measured"
    UserEntered = 4, ///< tier 2, "user_entered"
};

/**
 * Rules on an ingredient's amino-acid profile: presence and usability of values,
 * the inferred profile kind, the source type and tier, and the short texts of the
 * catalog table. Stateless; texts are translated in the context "IngredientAmino".
 * The decisions between a saved and a built-in row are methods of `Ingredient`.
 */
class IngredientAmino
{
    Q_DECLARE_TR_FUNCTIONS(IngredientAmino)
public:
    IngredientAmino() = delete;

    /** Number of present values (at least 0 and above 1e-12), 0 to 12. */
    static int countPresentValues(const AminoProfile &values);
    /** More than three values present. */
    static bool isUsableProfile(const AminoProfile &values);
    /** Present count / 12. */
    static double coverageFraction(const AminoProfile &values);
    /** True when exactly one is present, or both are and they are not fuzzily equal. */
    static bool valuesDiffer(double a, double b);

    /** A canonical source key ("literature_estimate", "manufacturer_spec", "measured", "user_entered") or empty. */
    static QString normalizeSourceKey(const QString &text);

    /** The stated kind, else the kind inferred from the ingredient's texts and values. */
    static AminoProfileKind inferProfileKind(const Ingredient &ingredient);
    /** The source type from the stated source, the measured flag or a usable profile. */
    static AminoSourceType sourceTypeOf(const Ingredient &ingredient);

    /** "Unknown", "LiteratureEstimate", "ManufacturerSpec", "MeasuredLab" or "UserEntered". */
    static QString sourceTypeKey(AminoSourceType type);
    /** Translated label, "Unknown source" for an unknown type. */
    static QString sourceTypeLabel(AminoSourceType type);
    /** Strength tier 0 to 4; 0 for an unknown type. */
    static int sourceTier(AminoSourceType type);

    /** Label of the ingredient's source type. */
    static QString sourceLabelOf(const Ingredient &ingredient);
    /** Translated label of the inferred kind. */
    static QString kindLabel(const Ingredient &ingredient);
    /** Confidence as "65%", or "—" when there is no usable profile or no confidence. */
    static QString confidenceText(const Ingredient &ingredient);

    /**
     * Short text of the catalog table: "Free AA", "Hydro", "Profile" or "—". A
     * custom ingredient without its own profile shows the one it borrows from an
     * active reference; `catalog` may be absent.
     */
    static QString tableCellText(const Ingredient &ingredient, const QList<Ingredient> *catalog);
    /** Every text `tableCellText` can give but the dash, in the interface language (to size the column). */
    static QStringList tableCellTexts();
    /** Tooltip of that cell, with source and confidence for a usable profile. */
    static QString profileTooltip(const Ingredient &ingredient, const QList<Ingredient> *catalog);
    /** The tooltip computed without a catalog. */
    static QString profileTooltipNoCatalog(const Ingredient &ingredient);

    /**
     * Sets the measured and estimated flags as a catalog reader does after reading a
     * usable profile; leaves an ingredient without a usable profile unchanged.
     */
    static void deriveProfileFlags(Ingredient &ingredient);
};
