#pragma once

#include "core/AnalyticalCoverage.h"
#include "core/RecipeContent.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

/**
 * One stored version of a recipe family, as the recipe files hold it.
 * The cost totals of its `RecipeContent` are copied with the record but
 * never written to the recipe files; the prices they were taken at are.
 */
struct RecipeVersion : RecipeContent
{
    QString versionId;
    int versionNumber = 1;
    QDateTime createdAt;
    QString versionNote;
    bool isActive = false;
    bool isLocked = false;
    QDateTime lockedAt;
    AnalyticalCoverage analyticalCoverage;

    /** True when the note marks the built-in showcase preset (exact text). */
    bool isBuiltInShowcase() const;

    /**
     * The version's object in the recipe family files. The cost totals and
     * `eggSourceModeSet` are not written; the cost lines and the egg price are. Pure. Defined in
     * storage/RecipeVersionJson.cpp.
     */
    QJsonObject toJson() const;
    /**
     * The version read from its object; never fails: missing or mistyped keys
     * fall back to their defaults (a missing number reads as 0), and without a
     * readable "eggSourceMode" the mode is inferred from the eggs and lines.
     * Ids are repaired by the family loader, not here.
     */
    static RecipeVersion fromJson(const QJsonObject &object);
};
