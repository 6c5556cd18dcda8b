#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/** A physical state of an ingredient ("DRY", "LIQUID"). */
struct PhysicalStateDef
{
    QString id;
    QString displayKey;
    qint32 sortOrder = 0;
    QStringList aliases;
};

/** A primary category; `storageKey` is the text ingredient records store. */
struct PrimaryCategoryDef
{
    QString id;
    QString displayKey;
    QString storageKey;
    qint32 sortOrder = 0;
    QStringList allowedStates;
    QStringList aliases;
    QMap<QString, double> functionalGroupWeights;
};

/** A secondary category under a primary one; deprecated entries may name a replacement. */
struct SecondaryCategoryDef
{
    QString id;
    QString parentId;
    QString displayKey;
    qint32 sortOrder = 0;
    QStringList aliases;
    bool deprecated = false;
    QString replacementId;
    bool filterSafe = true;
};

/** A tag within a facet ("FUNCTION", "SOURCE", …). */
struct TagDef
{
    QString id;
    QString facet;
    QString displayKey;
    QStringList aliases;
    bool filterSafe = true;
    bool deprecated = false;
    QString replacementId;
    qint32 sortOrder = 0;
};

/** One complete registry with its alias and id indexes. */
struct CategoryRegistryData
{
    int schemaVersion = 1;
    QString registryVersion = QStringLiteral("1.0.0");
    QList<PhysicalStateDef> physicalStates;
    QList<PrimaryCategoryDef> primaryCategories;
    QList<SecondaryCategoryDef> secondaryCategories;
    QList<TagDef> tags;

    QHash<QString, QString> primaryAliasIndex;
    QHash<QString, QString> secondaryAliasIndex;
    QHash<QString, QString> tagAliasIndex;

    QHash<QString, int> primaryIdIndex;
    QHash<QString, int> secondaryIdIndex;
    QHash<QString, int> tagIdIndex;
    QHash<QString, int> physicalStateIdIndex;
};

/** How a category or tag text resolved. */
enum class CategoryResolutionKind {
    Exact = 0,
    Alias = 1,
    Unresolved = 2,
    Empty = 3,
};

/** The result of resolving a free text against the registry. */
struct CategoryResolution
{
    QString id;
    QString input;
    CategoryResolutionKind kind = CategoryResolutionKind::Empty;
    QString matchedAlias;
    bool unresolved = false;
    QString message;
};
