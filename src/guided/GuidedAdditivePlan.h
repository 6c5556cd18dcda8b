#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedSelection.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

/*
 * The extras a reference-based guided recipe takes from the user's choices:
 * never an ingredient the reference already holds, at most two dry and two
 * liquid extras, the dry extras together at most 80 g/kg, each amount held in
 * a band. Sources are considered by plan priority (strategies first).
 */

/** One planned extra. */
struct GuidedAdditivePlanItem
{
    int catalogIndex = -1;
    QString name;
    GuidedAdditionSource source = GuidedAdditionSource::Other;
    bool liquid = false;
    /** g/kg of dry mix (dry) or ml/kg of dry mix (liquid). */
    double amount = 0.0;
    /** "normal_dry" or "normal_liquid". */
    QString reason;
};

/** The plan: kept extras and the dropped ones with an untranslated note each ("reason:name"). */
struct GuidedAdditivePlan
{
    QList<GuidedAdditivePlanItem> dryItems;
    QList<GuidedAdditivePlanItem> liquidItems;
    QList<int> droppedIndices;
    QStringList dropNotes;
};

/** The role label of an ingredient for the recipe being built (bound to bait type and primary strategy). */
using GuidedRoleLabel = std::function<QString(const Ingredient &ingredient, const QString &searchText)>;

/**
 * Plans the `selected` extras (catalog indexes in dialog order), with their
 * sources (`sources` may be null: Other), against the reference's dry and
 * liquid catalog indexes.
 */
GuidedAdditivePlan guidedBuildAdditivePlan(const QList<int> &selected, const QHash<int, GuidedAdditionSource> *sources,
                                           const GuidedCatalog &catalog, const QSet<int> &referenceDry,
                                           const QSet<int> &referenceLiquid, const GuidedRoleLabel &roleLabel);

/** Base g/kg of a dry extra by its name, category, form and role label: binders 45, hydrolysates 22, milk 30 … 15. */
double guidedAdditiveBaseDryAmount(const Ingredient &ingredient, const QString &roleLabel);
/** Binder, semolina, gluten, structure; or a flour or meal that is no fishmeal, krill, insect or liver meal. */
bool guidedIsBinderOrStructureText(const QString &text);
/** Grams held at 0 to 60 (binder or structure) or 0 to 40. */
double guidedClampAdditiveDryAmount(const QString &searchText, double grams);
/** Millilitres held in the band of the liquid: flavour 3–5, sweetener 1–3, hydrolysate 5–20, oil 0–10, else 5–10. */
double guidedClampAdditiveLiquidAmount(const Ingredient &ingredient, const QString &searchText, double millilitres);

QString guidedAdditionSourceKey(GuidedAdditionSource source);
int guidedAdditionsSourceOrder(GuidedAdditionSource source);
int guidedAdditivePlanKindOrder(GuidedAdditionSource source);
/** Translated heading of a source's additions; empty for unknown values. */
QString guidedAdditionsSourceTitle(GuidedAdditionSource source);
