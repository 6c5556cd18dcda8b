#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferenceStyles.h"

#include <QList>
#include <QString>
#include <QStringList>

/*
 * A reference style resolved against the catalog: every line bound to one
 * catalog ingredient, lines on the same ingredient merged, the pop-up base
 * found by its own rules, buoyancy materials kept out of base formulas, the
 * wafter's pop-up base capped at 300 g, and a stable text key per line.
 * Unresolvable lines are dropped with a warning; nothing here fails.
 */

/** One resolved line. */
struct GuidedReferencePlanLine
{
    int catalogIndex = -1;
    /** The first alias of the style line that is not blank, trimmed. */
    QString alias;
    /** The catalog ingredient's name. */
    QString name;
    /** g/kg of dry mix for a dry line, ml/kg of dry mix for a liquid line. */
    double amount = 0.0;
    bool liquid = false;
};

/** A reference style resolved to catalog ingredients; lines in ascending catalog index. */
struct GuidedReferencePlan
{
    QString referenceId;
    QString displayName;
    QList<GuidedReferencePlanLine> dryLines;
    QList<GuidedReferencePlanLine> liquidLines;
    /** Sum of the dry amounts, g/kg. */
    double dryTotal = 0.0;
    /** True when there is at least one dry line. */
    bool valid = false;
};

/** The alias normalised and split at blanks, tokens under 3 characters and "and", "the", "with" dropped. */
QStringList guidedAliasTokens(const QString &alias);
/** Some alias of the line, normalised, names "popup", "plain" and "base". */
bool guidedIsPopupPlainBaseLine(const GuidedReferenceLine &line);
/** The text names dry egg ("… whole egg powder", "dry egg", "egg powder"); case-sensitive on lower-case text. */
bool guidedIsEggPowderText(const QString &text);

/**
 * The candidate check of one reference line: `index` when the candidate is
 * acceptable for the line of `style` (expecting a liquid or not, with all its
 * `aliases`), matched through `alias` in `pass`; -1 for airball material that
 * the line does not ask for, or a candidate of the wrong form.
 */
int guidedAcceptReferenceCandidate(const GuidedCatalog &catalog, const GuidedReferenceStyle &style, bool expectLiquid,
                                   const QStringList &aliases, int index, const QString &alias, const char *pass);

/**
 * The catalog index standing for a line with `aliases`: an exact name or id
 * match, then a containment match (aliases of 3 or more characters; a name
 * inside an alias only for names of 3 or more characters), then all alias
 * tokens; the earliest accepted catalog ingredient of a pass wins. -1 when none.
 */
int guidedResolveReferenceAlias(const GuidedCatalog &catalog, const QStringList &aliases, bool expectLiquid,
                                const GuidedReferenceStyle &style);

/** Caps the pop-up base of "wafter_base_default" at 300 g, giving the excess to its cereal and birdfood lines. */
void guidedApplyWafterBaseCap(GuidedReferencePlan &plan);

/** `style` resolved against `catalog` (see the file comment); the empty style gives an empty, invalid plan. */
GuidedReferencePlan guidedResolveReferencePlan(const GuidedReferenceStyle &style, const GuidedCatalog &catalog);

/** Trimmed, lower case, white-space runs and '|' as single blanks: a key part never holds '|'. */
QString guidedLineKeyPart(const QString &text);
/**
 * "referenceId|lineNumber|alias|name|amount|dry-or-liquid", each text through
 * `guidedLineKeyPart`, the amount rounded half away from zero to one decimal.
 */
QString guidedReferenceLineKey(const QString &referenceId, int lineNumber, const GuidedReferencePlanLine &line);

/**
 * The plan with duplicate dry lines merged again (same catalog index, else
 * same name, else same alias); invalid amounts and lines without identity stay
 * unmerged. Liquid lines and `valid` are copied; `dryTotal` is recomputed
 * over finite amounts. `reason` names the caller in the log lines.
 */
GuidedReferencePlan guidedMergeDuplicateReferenceLines(const GuidedReferencePlan &plan, const GuidedCatalog &catalog,
                                                       const QString &reason);
/** Whether a dry line of the plan (name and alias) names a pop-up base that carries dry egg. */
bool guidedPlanHasDryEggPopupBase(const GuidedReferencePlan &plan);
