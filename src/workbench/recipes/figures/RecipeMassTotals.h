#pragma once

#include <QList>

struct RecipeLine;

/**
 * A recipe's lines summed by kind, grams (or millilitres) per kilogram of dry
 * mix: the dry mass every per-kilogram figure of the editor is read against,
 * and the rest. The batch totals, the quick report and the hydration all
 * stand on these two sums.
 */
struct RecipeMassTotals
{
    /** The dry lines (`RecipeMath::isDryLine`, as `RecipeMath::dryGramsOfRecipe` sums them). */
    double dry_gPerKg = 0.0;
    /** Every other line (liquids and flavours), read as millilitres. */
    double nonDry_gPerKg = 0.0;
};

/** The totals of `lines`, each amount as stored (a negative one lowers its sum). */
RecipeMassTotals massTotalsOf(const QList<RecipeLine> &lines);
