#pragma once

#include "guided/GuidedCatalog.h"

#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The classic dry-base ingredients of a guided recipe (semolina and flours,
 * soy flour, milk proteins and powders, birdfood) by kind with their style
 * priorities, and the filters that keep liquids, floaters and shelf additives
 * out of the dry-base lists. Pure; any thread.
 */

/** Kind of a dry-base ingredient; the numbers are fixed. */
enum class GuidedCerealBaseKind : int {
    None = 0,
    Semolina = 1,
    WheatFlour = 2,
    WholemealFlour = 3,
    RiceFlour = 4,
    MaizeFlour = 5,
    SoyFlour = 6,
    AcidCasein = 7,
    WheyProtein = 8,
    MilkPowder = 9,
    Vitamealo = 10,
    BirdfoodBase = 11,
};

/** The first kind whose words the lower-case search text holds (wholemeal before wheat flour). */
GuidedCerealBaseKind guidedCerealBaseKind(const QString &searchText);
/** "None", "Semolina", … "BirdfoodBase"; unknown values "None". */
QString guidedCerealBaseKindKey(GuidedCerealBaseKind kind);
/** The kind is not None. */
bool guidedHasCerealBaseKind(const QString &searchText);
/** Priority of the kind; milk kinds rank higher under style id "milk_protein", birdfood under "birdfood_mix". */
int guidedCerealBasePriority(const QString &searchText, const QString &styleId);
/**
 * No dry-base candidate: a buoyancy item in a boilie (type 0), a liquid or
 * flavour, a liquid by the planning or candidate tests, or a shelf additive
 * without a cereal base kind.
 */
bool guidedExcludedFromFoundation(const Ingredient &ingredient, const QString &searchText, int recipeType);
/** The same tests, but a shelf-additive text is exempt only for a marine protein. */
bool guidedExcludedFromBaseMixSlots(const Ingredient &ingredient, const QString &searchText, int recipeType);
/**
 * The catalog index of the first ingredient, keyword by keyword in list order
 * and then catalog order, that is not in `excluded`, has a name, passes the
 * foundation filter and whose search text holds the keyword; -1 when none.
 */
int guidedFirstDryBaseForKeywords(const GuidedCatalog &catalog, const QSet<int> *excluded, int recipeType,
                                  const QStringList &keywords);
