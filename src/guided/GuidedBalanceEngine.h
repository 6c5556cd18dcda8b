#pragma once

#include "core/GuidedBalance.h"
#include "core/Ingredient.h"
#include "guided/GuidedBuilderContext.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

/*
 * The balance of the ingredients ticked on the guided builder's review page:
 * class counters, then fixed rules that turn counts and intent into gaps,
 * concentrations and strengths. Texts are source texts of the context
 * "GuidedBalanceEngine"; the result's lists hold their translations. Pure.
 */

/** Advice family of a finding; the numbers are fixed. */
enum class GuidedBalanceAdviceKind : qint32 {
    None = 0,
    Flavour = 1,
    Concentration = 2,
    FlavourConcentration = 3,
    HookbaitStructure = 4,
    Attraction = 5,
    Preservation = 6,
    Protein = 7,
    Binder = 8,
    SolubleAttraction = 9,
};

/** Higher severity first, then id. */
bool guidedBalanceFindingLess(const GuidedBalanceFinding &a, const GuidedBalanceFinding &b);

class GuidedBalanceEngine
{
    Q_DECLARE_TR_FUNCTIONS(GuidedBalanceEngine)

public:
    /** The balance of `selection` (catalog indexes; repeats and bad indexes are skipped) under `context`. */
    static GuidedBalanceResult evaluate(const GuidedBuilderContext &context, const IngredientCatalog &catalog,
                                        const QList<qint32> &selection);
    /** The translation of a source text in the context "GuidedBalanceEngine". */
    static QString translate(const QString &text);
    static GuidedBalanceAdviceKind adviceKindForId(const QString &id);
    /** Appends a finding unless its id is present, and files its translated texts. */
    static void addFinding(GuidedBalanceResult &result, GuidedBalanceSeverity severity, const QString &id,
                           const char *title, const char *detail);
    /** Clears the domain flags by warning prefixes and sorts the findings. */
    static void finalize(GuidedBalanceResult &result);
    static bool isSolubleAttractor(const Ingredient &ingredient);
    static bool isOilOrEnergySource(const Ingredient &ingredient);
    static bool isPreservationSupport(const Ingredient &ingredient);
};
