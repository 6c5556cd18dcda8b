/*
 * Judges how much an ingredient's amino-acid profile is worth and decides whether a saved row
 * should take over the profile of its built-in counterpart. The count of present values is the
 * base: the usable test rests on it, and kind, source type and flags rest on the usable test.
 * Source text and a stored flag are turned into a source type, whose tier the upgrade decision
 * compares. The decisions on Ingredient change no row: they answer yes or no, two of them with a
 * reason code, and copyAminoProfileFrom is the separate step that transfers the data.
 */
#include "IngredientAmino.h"

#include "core/Ingredient.h"

#include <algorithm>
#include <cmath>

namespace {

// Doubles as a signal: the tooltip code compares the result of confidenceText with its own dash to
// learn that there is no confidence to show, so both constants must stay equal.
const QString kDash = QStringLiteral("\u2014");

// Relative comparison, scaled by the smaller magnitude. For 5.0 and 5.00001 the scaled difference
// is about 1e7, far above 5, so they differ. Zero equals only zero, because the right side is then
// 0.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The match is case-sensitive, so callers pass text already in lower case and words written in
// lower case.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&text](const char *w) { return text.contains(QLatin1String(w)); });
}

} // namespace

int IngredientAmino::countPresentValues(const AminoProfile &values)
{
    return int(std::count_if(values.cbegin(), values.cend(), isAminoValuePresent));
}

bool IngredientAmino::isUsableProfile(const AminoProfile &values)
{
    // Four present values are the minimum; a profile with exactly three is not usable.
    return countPresentValues(values) > 3;
}

double IngredientAmino::coverageFraction(const AminoProfile &values)
{
    // Nine present values of twelve give 0.75. Both operands are converted first, as an integer
    // division would give 0 for every incomplete profile.
    return std::clamp(double(countPresentValues(values)) / double(kAminoAcidCount), 0.0, 1.0);
}

bool IngredientAmino::valuesDiffer(double a, double b)
{
    const bool hasA = isAminoValuePresent(a);
    const bool hasB = isAminoValuePresent(b);
    if (hasA != hasB)
        return true;
    // Two absent values count as equal whatever numbers stand for them, so a different marker for
    // "absent" does not make two profiles differ.
    if (!hasA)
        return false;
    return !fuzzyEqual(a, b);
}

// Matches the whole trimmed text, not a part of it: " Lab " gives "measured", while "lab report"
// gives an empty key. An empty result therefore covers both blank and unrecognised text, and a
// caller that must tell them apart has to look at the text itself.
QString IngredientAmino::normalizeSourceKey(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return {};
    if (t == QLatin1String("literature_estimate") || t == QLatin1String("literature")
        || t == QLatin1String("estimated"))
        return QStringLiteral("literature_estimate");
    if (t == QLatin1String("manufacturer_spec") || t == QLatin1String("manufacturer"))
        return QStringLiteral("manufacturer_spec");
    if (t == QLatin1String("measured") || t == QLatin1String("lab") || t == QLatin1String("analytical"))
        return QStringLiteral("measured");
    if (t == QLatin1String("user_entered") || t == QLatin1String("user"))
        return QStringLiteral("user_entered");
    return {};
}

AminoProfileKind IngredientAmino::inferProfileKind(const Ingredient &ingredient)
{
    // A stated kind wins over everything inferred below, even when the profile holds too few
    // values to be usable.
    if (ingredient.aminoProfileKind != AminoProfileKind::Unknown)
        return ingredient.aminoProfileKind;
    // Tested before usability, since a single amino acid normally has far fewer than four values
    // and would otherwise end as Unknown.
    if (ingredient.isSingleAminoAcid())
        return AminoProfileKind::FreeAminoCompound;
    if (ingredient.hasUsableAminoProfile()) {
        // The fields are joined with spaces so that one search covers them all. The word list
        // holds both underscore and space forms because ids and names are searched together.
        const QString text = (ingredient.id + QLatin1Char(' ') + ingredient.name + QLatin1Char(' ')
                              + ingredient.category + QLatin1Char(' ') + ingredient.functionalTags)
                                 .toLower();
        if (containsAny(text, {"hydrolysate", "hydrolysed", "hydrolyzed", "soluble_fish",
                               "soluble marine", "predigested", "cpsp"}))
            return AminoProfileKind::HydrolysateEstimate;
        // A usable profile without any of these words is taken as intact protein; the words alone,
        // without a usable profile, give Unknown.
        return AminoProfileKind::IntactProtein;
    }
    return AminoProfileKind::Unknown;
}

// Recognised source text outranks the stored flag: a row with source "literature" and
// hasMeasuredAminoProfile set is still a literature estimate. The flag counts only when the text
// gives no key.
AminoSourceType IngredientAmino::sourceTypeOf(const Ingredient &ingredient)
{
    const QString source = ingredient.aminoProfileSource.trimmed();
    const QString key = normalizeSourceKey(source);
    if (key == QLatin1String("measured"))
        return AminoSourceType::MeasuredLab;
    if (key == QLatin1String("manufacturer_spec"))
        return AminoSourceType::ManufacturerSpec;
    if (key == QLatin1String("user_entered"))
        return AminoSourceType::UserEntered;
    if (key == QLatin1String("literature_estimate"))
        return AminoSourceType::LiteratureEstimate;
    if (ingredient.hasMeasuredAminoProfile)
        return AminoSourceType::MeasuredLab;
    // Only a blank source falls back to a literature estimate. A usable profile with unrecognised
    // text stays Unknown, which puts it in tier 0.
    if (ingredient.hasUsableAminoProfile() && source.isEmpty())
        return AminoSourceType::LiteratureEstimate;
    return AminoSourceType::Unknown;
}

QString IngredientAmino::sourceTypeKey(AminoSourceType type)
{
    // The switch has no default case, so a compiler can warn when a new enumerator is not handled
    // here. Unknown, and a number outside the enum, reach the return below.
    switch (type) {
    case AminoSourceType::LiteratureEstimate:
        return QStringLiteral("LiteratureEstimate");
    case AminoSourceType::ManufacturerSpec:
        return QStringLiteral("ManufacturerSpec");
    case AminoSourceType::MeasuredLab:
        return QStringLiteral("MeasuredLab");
    case AminoSourceType::UserEntered:
        return QStringLiteral("UserEntered");
    case AminoSourceType::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString IngredientAmino::sourceTypeLabel(AminoSourceType type)
{
    switch (type) {
    case AminoSourceType::LiteratureEstimate:
        return tr("Literature estimate");
    case AminoSourceType::ManufacturerSpec:
        return tr("Manufacturer data sheet");
    case AminoSourceType::MeasuredLab:
        return tr("Measured / lab data");
    case AminoSourceType::UserEntered:
        return tr("User-entered profile");
    case AminoSourceType::Unknown:
        break;
    }
    return tr("Unknown source");
}

// Strength must be compared through this function and not through the enum's numbers: UserEntered
// is 4 in the enum but tier 2, below ManufacturerSpec, which is 2 in the enum but tier 3.
int IngredientAmino::sourceTier(AminoSourceType type)
{
    switch (type) {
    case AminoSourceType::LiteratureEstimate:
        return 1;
    case AminoSourceType::UserEntered:
        return 2;
    case AminoSourceType::ManufacturerSpec:
        return 3;
    case AminoSourceType::MeasuredLab:
        return 4;
    case AminoSourceType::Unknown:
        break;
    }
    return 0;
}

QString IngredientAmino::sourceLabelOf(const Ingredient &ingredient)
{
    return sourceTypeLabel(sourceTypeOf(ingredient));
}

QString IngredientAmino::kindLabel(const Ingredient &ingredient)
{
    // Labels the inferred kind, so a row whose stored kind is Unknown can still show "Intact
    // protein".
    switch (inferProfileKind(ingredient)) {
    case AminoProfileKind::IntactProtein:
        return tr("Intact protein");
    case AminoProfileKind::HydrolysateEstimate:
        return tr("Hydrolysate estimate");
    case AminoProfileKind::FreeAminoCompound:
        return tr("Free amino compound");
    case AminoProfileKind::Unknown:
        break;
    }
    return tr("Unknown");
}

QString IngredientAmino::confidenceText(const Ingredient &ingredient)
{
    // A free amino compound is exempt from the minimum count, so a single amino acid with one
    // value still shows its confidence.
    if (countPresentValues(ingredient.aminoProfile) <= 3
        && inferProfileKind(ingredient) != AminoProfileKind::FreeAminoCompound)
        return kDash;
    if (ingredient.aminoProfileConfidence <= 0.0)
        return kDash;
    // std::lround rounds half away from zero.
    return QStringLiteral("%1%").arg(std::lround(ingredient.aminoProfileConfidence * 100.0));
}

// Reads hasMeasuredAminoProfile through sourceTypeOf and then overwrites it, yet a second call
// gives the same result. At most one of the two flags ends up true. An Unknown source with
// confidence 0.4 is marked estimated; with confidence 0 neither flag is set.
void IngredientAmino::deriveProfileFlags(Ingredient &ingredient)
{
    if (!ingredient.hasUsableAminoProfile())
        return;
    const AminoSourceType type = sourceTypeOf(ingredient);
    const bool measured = type == AminoSourceType::MeasuredLab;
    ingredient.hasMeasuredAminoProfile = measured;
    ingredient.hasEstimatedAminoProfile = !measured
        && (type == AminoSourceType::LiteratureEstimate || type == AminoSourceType::ManufacturerSpec
            || type == AminoSourceType::UserEntered || ingredient.aminoProfileConfidence > 0.0);
}

// --- Decisions between a saved row and the built-in row of the same ingredient ---

namespace {

// Returns false in every case, so a decision can store its code and leave in one statement. The
// reason pointer may be null.
bool refuse(QString *reason, const char *code)
{
    if (reason)
        *reason = QString::fromLatin1(code);
    return false;
}

} // namespace

bool Ingredient::hasUsableAminoProfile() const
{
    return IngredientAmino::isUsableProfile(aminoProfile);
}

// Looks the id up in a fixed list first. Other ids need the "l_" prefix and an "l-" or "l " in
// their texts: "l_lysine_hcl" named "L-Lysine HCl" is not listed but passes by its name.
bool Ingredient::isSingleAminoAcid() const
{
    static const QStringList singles = {
        QStringLiteral("l_lysine"),        QStringLiteral("l_methionine"),
        QStringLiteral("l_threonine"),     QStringLiteral("l_tryptophan"),
        QStringLiteral("l_valine"),        QStringLiteral("l_leucine"),
        QStringLiteral("l_isoleucine"),    QStringLiteral("l_histidine"),
        QStringLiteral("l_phenylalanine"), QStringLiteral("l_cysteine"),
        QStringLiteral("l_tyrosine"),      QStringLiteral("glycine"),
        QStringLiteral("glutamic_acid"),   QStringLiteral("beta_alanine"),
    };
    const QString key = id.trimmed().toLower();
    if (singles.contains(key))
        return true;
    if (!key.startsWith(QLatin1String("l_")))
        return false;
    const QString text = (id + QLatin1Char(' ') + name + QLatin1Char(' ') + category).toLower();
    return text.contains(QLatin1String("l-")) || text.contains(QLatin1String("l "));
}

// Accepts only a literature estimate replacing a literature estimate, to bring in corrected values
// or metadata; a change to a stronger source belongs to shouldUpgradeAminoProfileFromBundled. On
// true the reason stays empty. After copyAminoProfileFrom(builtIn) the same call answers
// "already_up_to_date", so repeating it on each start settles.
bool Ingredient::shouldRefreshAminoMetadataFromBundled(const Ingredient &builtIn, QString *reason) const
{
    if (reason)
        reason->clear();
    if (userAdded)
        return refuse(reason, "user_custom_ingredient");
    if (!hasUsableAminoProfile())
        return refuse(reason, "saved_profile_missing");
    if (!builtIn.hasUsableAminoProfile())
        return refuse(reason, "bundled_profile_missing");
    // A usable saved profile with a blank source and no measured flag counts as a literature
    // estimate here, so it can be refreshed.
    const AminoSourceType saved = IngredientAmino::sourceTypeOf(*this);
    if (saved == AminoSourceType::UserEntered)
        return refuse(reason, "user_entered_protected");
    if (saved == AminoSourceType::MeasuredLab)
        return refuse(reason, "measured_protected");
    if (saved == AminoSourceType::ManufacturerSpec)
        return refuse(reason, "manufacturer_spec_protected");
    if (saved != AminoSourceType::LiteratureEstimate)
        return refuse(reason, "saved_not_literature_estimate");
    if (IngredientAmino::sourceTypeOf(builtIn) != AminoSourceType::LiteratureEstimate)
        return refuse(reason, "bundled_not_literature_estimate");

    const QString builtInReference = builtIn.aminoSourceReference.trimmed();
    const QString builtInNote = builtIn.aminoSourceNote.trimmed();
    // Without confidence, reference and note, the built-in row could blank out metadata the saved
    // row already has.
    if (builtIn.aminoProfileConfidence <= 0.0 || builtInReference.isEmpty() || builtInNote.isEmpty())
        return refuse(reason, "bundled_incomplete_literature_metadata");

    // Compares the stored kinds, not the inferred ones: Unknown against IntactProtein is a
    // difference. The source text is left out, so "literature" against "literature_estimate" alone
    // triggers nothing.
    const bool metadataDiffers = !fuzzyEqual(aminoProfileConfidence, builtIn.aminoProfileConfidence)
        || aminoProfileKind != builtIn.aminoProfileKind
        || aminoSourceReference.trimmed() != builtInReference
        || aminoSourceNote.trimmed() != builtInNote;
    bool valuesDiffer = false;
    // Stops at the first amino acid that differs.
    for (int i = 0; i < kAminoAcidCount && !valuesDiffer; ++i)
        valuesDiffer = IngredientAmino::valuesDiffer(aminoProfile[size_t(i)],
                                                     builtIn.aminoProfile[size_t(i)]);
    if (valuesDiffer || metadataDiffers)
        return true;
    return refuse(reason, "already_up_to_date");
}

bool Ingredient::adoptsBundledAminoProfile(const Ingredient &builtIn) const
{
    // Covers the case both other decisions refuse as "saved_profile_missing": there is no usable
    // saved profile to protect, so neither tier nor provenance is asked for.
    return !userAdded && builtIn.hasUsableAminoProfile() && !hasUsableAminoProfile();
}

// Accepts a built-in profile only from a strictly higher tier. A saved manufacturer profile (3)
// gives way to a measured one (4) but not to a literature estimate (1).
bool Ingredient::shouldUpgradeAminoProfileFromBundled(const Ingredient &builtIn, QString *reason) const
{
    if (reason)
        reason->clear();
    if (userAdded)
        return refuse(reason, "user_custom_ingredient");
    if (!hasUsableAminoProfile())
        return refuse(reason, "saved_profile_missing");
    if (!builtIn.hasUsableAminoProfile())
        return refuse(reason, "bundled_profile_missing");
    const AminoSourceType saved = IngredientAmino::sourceTypeOf(*this);
    const AminoSourceType bundled = IngredientAmino::sourceTypeOf(builtIn);
    // Must come before the tier comparison: user-entered data is only tier 2, so a manufacturer
    // profile of tier 3 would otherwise replace what the user typed.
    if (saved == AminoSourceType::UserEntered)
        return refuse(reason, "user_entered_protected");
    if (saved == AminoSourceType::MeasuredLab)
        return refuse(reason, "measured_protected");
    if (bundled == AminoSourceType::UserEntered)
        return refuse(reason, "bundled_not_upgrade_tier");
    if (bundled == AminoSourceType::Unknown)
        return refuse(reason, "bundled_unknown_source");
    const int bundledTier = IngredientAmino::sourceTier(bundled);
    const int savedTier = IngredientAmino::sourceTier(saved);
    if (bundledTier < savedTier)
        return refuse(reason, "would_downgrade");
    // Two literature estimates, tier 1 each, end here; their differences are handled by the
    // refresh decision.
    if (bundledTier == savedTier)
        return refuse(reason, "bundled_not_stronger");
    if (builtIn.aminoProfileConfidence <= 0.0)
        return refuse(reason, "bundled_invalid_confidence");
    // Only a literature estimate replacing an Unknown source gets through here without reference
    // and note. Manufacturer and measured data must name their origin.
    if (bundled != AminoSourceType::ManufacturerSpec && bundled != AminoSourceType::MeasuredLab)
        return true;
    if (!builtIn.aminoSourceReference.trimmed().isEmpty() && !builtIn.aminoSourceNote.trimmed().isEmpty())
        return true;
    return refuse(reason, "bundled_missing_provenance");
}

// Values, source, confidence, kind and flags move together, because sourceTypeOf and the decisions
// read them in combination; copying the values alone would credit them to the old source. Identity
// fields and userAdded stay those of the target.
void Ingredient::copyAminoProfileFrom(const Ingredient &source)
{
    aminoProfile = source.aminoProfile;
    aminoProfileSource = source.aminoProfileSource;
    aminoProfileConfidence = source.aminoProfileConfidence;
    aminoProfileKind = source.aminoProfileKind;
    hasMeasuredAminoProfile = source.hasMeasuredAminoProfile;
    hasEstimatedAminoProfile = source.hasEstimatedAminoProfile;
    aminoSourceReference = source.aminoSourceReference;
    aminoSourceNote = source.aminoSourceNote;
}
