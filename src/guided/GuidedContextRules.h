#pragma once

#include "guided/GuidedBuilderContext.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

/*
 * The two built-in tables of the guided candidate engine: the seven context
 * rules (bonus and penalty categories and tags per context) and the twelve
 * shelves (which categories and tags a shelf admits, its order and when it is
 * offered). Rebuilt on each call.
 */

using GuidedContextPredicate = std::function<bool(const GuidedBuilderContext &)>;

struct GuidedContextRule
{
    QString id;
    GuidedContextPredicate predicate;
    QSet<QString> boostedSecondaryCategories;
    QSet<QString> boostedTags;
    QSet<QString> penalizedSecondaryCategories;
    QSet<QString> penalizedTags;
    qint32 bonus = 0;
    /** 10 or more is a strong penalty. */
    qint32 penalty = 0;
    QString reasonKey;
};

struct GuidedShelfDefinition
{
    QString id;
    /** Untranslated; shown in the context "GuidedCandidateEngine". */
    QString title;
    QStringList descriptionKeys;
    QSet<QString> primaryCategories;
    QSet<QString> secondaryCategories;
    QSet<QString> tags;
    QSet<QString> supportTags;
    qint32 maxItems = 12;
    qint32 minItems = 1;
    /** Higher first. */
    qint32 orderWeight = 100;
    /** Empty: always offered. */
    GuidedContextPredicate predicate;
};

namespace GuidedShelfIds {
extern const QString MarineProteinSources;
extern const QString MilkProteinSources;
extern const QString PlantProteinSources;
extern const QString SolubleLiquidAttractors;
extern const QString NaturalAttractors;
extern const QString StructuralBinders;
extern const QString EnergySources;
extern const QString ColdWaterSupport;
extern const QString FlavourSupport;
extern const QString HookbaitStructureSupport;
extern const QString CerealCarriers;
extern const QString BirdfoodSources;
} // namespace GuidedShelfIds

QList<GuidedContextRule> guidedBuiltinContextRules();
QList<GuidedShelfDefinition> guidedBuiltinShelfDefinitions();
