#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"

#include <QList>
#include <QString>

/*
 * Manual 1:1 replacements of reference lines: the replacement role of a line,
 * the family rule of a role, the offered candidates with their compatibility
 * score, and the application of the user's choices to a reference plan. Pure
 * apart from log lines.
 */

/** Replacement role of a reference line; the numbers are fixed. */
enum class GuidedReplacementRole : int {
    Unknown = 0,
    MarineProteinAnchor = 1,
    CerealBinder = 2,
    PlantProteinCarrier = 3,
    MilkProteinBinder = 4,
    BirdfoodTexture = 5,
    NutSeedCarrier = 6,
    SolubleAttractor = 7,
    SaltMineral = 8,
    ShelfPreservative = 9,
    HumectantLiquid = 10,
    PopupBase = 11,
    WafterBase = 12,
    FlavourSignal = 13,
    VisualSupport = 14,
    OilEnergy = 15,
    BinderHardener = 16,
};

/** One offered replacement. */
struct GuidedReplacementCandidate
{
    int catalogIndex = -1;
    QString name;
    int role = 0;
    int score = 0;
    /** 0 same family, 1 neighbouring family, 2 fallback; 99 unset. */
    int tier = 99;
    QString reason;
};

/**
 * The score (0 = not offered) of a candidate of `candidateRole` for a line of
 * `lineRole` in a recipe of `recipeType`; `text` is the candidate's search
 * text, lower case with white space collapsed. `reason` and `tier` receive the
 * rule that decided ("compatible" and 0 when none).
 */
int guidedReplacementCompatibility(int lineRole, int recipeType, int candidateRole, const QString &text,
                                   QString *reason = nullptr, int *tier = nullptr);
/** Higher score first, then lower tier, then the lower-cased name in code-unit order. */
bool guidedReplacementCandidateBefore(const GuidedReplacementCandidate &a, const GuidedReplacementCandidate &b);

/** One replacement chosen in the dialog. */
struct GuidedManualReplacementRecord
{
    /** `guidedReferenceLineKey` of the replaced line. */
    QString lineKey;
    int fromIndex = -1;
    int toIndex = -1;
    /** The line's amount when chosen; informational. */
    double amount = 0.0;
    /** A liquid record is always refused. */
    bool liquid = false;
    /** `GuidedReplacementRole` of the line when chosen. */
    int role = 0;
};

/** "Unknown", "MarineProteinAnchor" … "BinderHardener" for logs; unknown values "Unknown". */
QString guidedReplacementRoleId(int role);
/** The translated label of a role ("General" for unknown values). */
QString guidedReplacementRoleLabel(int role);
/** The role of a plan line of a recipe of `recipeType`, by its alias, name and the ingredient's texts (may be null). */
GuidedReplacementRole guidedReplacementRoleOf(int recipeType, const GuidedReferencePlanLine &line,
                                              const Ingredient *ingredient);
/** Name, category, form, role, tags, description and notes; lower case, white space simplified (no id). */
QString guidedReplacementFamilyText(const Ingredient &ingredient);
/** Whether the candidate belongs to the family of `lineRole`; `reason` receives the refusal id. */
bool guidedReplacementFamilyCompatible(int lineRole, const Ingredient &candidate, QString *reason = nullptr);
/**
 * Up to 12 catalog ingredients that may replace `line` (of `lineRole`, whose
 * ingredient is at `fromIndex`), best first. `considered` and `accepted`
 * receive the counts before the cut.
 */
QList<GuidedReplacementCandidate> guidedReplacementCandidates(int recipeType, int lineRole,
                                                              const GuidedReferencePlanLine &line,
                                                              const GuidedCatalog &catalog, int fromIndex,
                                                              int *considered = nullptr, int *accepted = nullptr);
/** The plan with the records applied to its dry lines (a later record for a key wins); skips are logged. */
GuidedReferencePlan guidedApplyManualReplacements(const GuidedReferencePlan &plan,
                                                  const QList<GuidedManualReplacementRecord> &records,
                                                  const GuidedCatalog &catalog);
