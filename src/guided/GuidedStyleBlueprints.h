#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/*
 * Boilie style ids and the six built-in boilie blueprints of the guided
 * builder: display name, base categories, functional layers and the keyword
 * lists that tell which catalog ingredients fit each part of the style. Pure.
 */

/** One built-in boilie blueprint. Labels are translated ("GuidedText"); keyword lists are lower case. */
struct GuidedBlueprint
{
    QString id;
    QString displayName;
    /** `RecipeType` as an int; 0 in every built-in blueprint. */
    int type = 0;
    QString styleId;
    QStringList baseCategories;
    QStringList functionalLayers;
    QStringList requiredDryBase;
    QStringList preferredDryBase;
    QStringList preferredDryFunctional;
    QStringList preferredLiquid;
    QStringList preferredShelf;
};

/**
 * The style id of any style text: "marine_fishmeal", "balanced_commercial",
 * "milk_protein", "birdfood_mix", "nut_seed_mix", "high_protein_foodbait",
 * "high_attraction", "soluble_stick_mix" or "custom" ("balanced_commercial"
 * when nothing fits, also for an empty text).
 */
QString guidedStyleIdOf(const QString &styleText);
/** Trimmed, lower case; '-', '/' and blanks as '_', runs of '_' as one. */
QString guidedUnderscoreKeyText(const QString &text);
/** The six blueprints in table order, built anew (labels translated now). */
QList<GuidedBlueprint> guidedBuiltinBlueprints();
/**
 * The blueprint for the user's choices: for a boilie (0) a "shelf" strategy or
 * purpose gives the shelf-stable marine blueprint, else the style's family;
 * wafters, pop-ups and unknown styles the balanced commercial blueprint.
 */
GuidedBlueprint guidedStyleBlueprint(int baitType, const QString &styleText, const QString &usagePurpose,
                                     const QString &primary, const QString &secondary);
