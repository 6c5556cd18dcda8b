#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The ten built-in reference recipes of the guided builder and the choice of
 * one for the user's bait type and boilie style. Every style's dry lines are
 * scaled to 1000 g when the table is built, so a reference-based recipe starts
 * from a complete dry mix. Pure apart from one debug line per choice.
 */

/** One line of a reference style, naming the ingredient it wants by catalog aliases. */
struct GuidedReferenceLine
{
    /** Catalog names or ids, in the order the resolution tries them. */
    QStringList aliases;
    /** g per kg of dry mix for a dry line, ml per kg of dry mix for a liquid line. */
    double amount = 0.0;
    bool liquid = false;
};

/** A built-in reference recipe. The empty style has empty texts, bait type 0 and no lines. */
struct GuidedReferenceStyle
{
    QString id;
    /** Translated ("GuidedText") when the table is built. */
    QString displayName;
    /** `RecipeType` as an int: 0 boilie, 1 wafter, 2 pop-up. */
    int baitType = 0;
    QList<GuidedReferenceLine> dryLines;
    QList<GuidedReferenceLine> liquidLines;
    QStringList roleLabels;
    QStringList focusLabels;
};

/** A dry line (`liquid` false) of `grams` g/kg. */
GuidedReferenceLine guidedDryReferenceLine(const QStringList &aliases, double grams);
/** A liquid line (`liquid` true) of `millilitres` ml/kg. */
GuidedReferenceLine guidedLiquidReferenceLine(const QStringList &aliases, double millilitres);

/**
 * Appends `style` to `styles` with its dry lines scaled so that they sum to
 * 1000 g; liquid lines keep their amounts; a style without dry amounts is
 * appended unscaled.
 */
void guidedAddReferenceStyle(QList<GuidedReferenceStyle> &styles, GuidedReferenceStyle style);

/** The ten styles in table order, built anew (texts translated now). */
QList<GuidedReferenceStyle> guidedReferenceStyles();

/**
 * The style for `baitType`: pop-up (2) and wafter (1) get their base style
 * whatever `styleId` says; a boilie (0) the boilie style whose id equals the
 * trimmed `styleId` exactly, else "boilie_balanced_commercial_feeding"; any
 * other bait type the empty style. `usagePurpose` is only logged.
 */
GuidedReferenceStyle guidedSelectReferenceStyle(int baitType, const QString &styleId, const QString &usagePurpose);
