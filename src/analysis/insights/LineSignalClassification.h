#pragma once

#include <QString>

struct Ingredient;

/**
 * The attractant and origin signals of one analysed recipe line. All false
 * until a rule of `RecipeInsightsService::lineSignalFlags` sets them.
 */
struct LineSignalFlags
{
    bool isFishmeal = false;
    bool isMarineProtein = false;
    bool isMarine = false;
    bool isPredigested = false;
    bool isHydrolysate = false;
    bool isYeastExtract = false;
    bool isKrill = false;
    bool isSquid = false;
    bool isGLM = false;
    bool isLiver = false;
    bool isBirdfood = false;
    bool isNutSeed = false;
    bool isMilk = false;
    bool isSolubleAttractor = false;
    bool isFlavour = false;
    bool isOil = false;

    friend bool operator==(const LineSignalFlags &, const LineSignalFlags &) = default;
};

/**
 * Lower-cased, trimmed, "_" and "-" read as spaces, runs of white space
 * collapsed to one space. The common form of every text the line signal and
 * ingredient class rules read.
 */
QString normalizeSignalText(const QString &text);

/** Whether `text` contains one of the ids of named fishmeals (e.g. "herring_meal"). */
bool isNamedFishmealId(const QString &text);

/**
 * Whether `text` contains a marine protein id ("krill_meal", "squid_powder",
 * ...). Flavours and oils ("flavour", "flavor", "_oil", ending in " oil") never
 * count.
 */
bool isMarineProteinSignalId(const QString &text);

/**
 * Sets the flags whose phrases occur in the combined line text `combined`
 * ("fishmeal", "yeast extract", "green lipped mussel", ...), and `isOil` when
 * the normalised key names an oil.
 */
void applyPhraseSignals(LineSignalFlags &flags, const QString &combined, const QString &normalizedKey);

namespace RecipeInsightsService {

/**
 * The signal flags of one recipe line, read from its lookup key (the key of its
 * intelligence entry, else the canonical key of its id or name), the catalog
 * ingredient it resolved to (may be null), its name and its intelligence tags
 * text (comma separated, empty without an entry). Pure; safe on any thread.
 */
LineSignalFlags lineSignalFlags(const QString &lookupKey, const Ingredient *catalogIngredient,
                                const QString &lineName, const QString &intelligenceTags);

} // namespace RecipeInsightsService
