#pragma once

#include "platform/OperationStatus.h"

#include "catalog/CategoryRegistryData.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

struct Ingredient;

/**
 * The one authority on ingredient categories, secondary categories and tags.
 *
 * Content comes from "data/category_registry_v1.json" beside the executable, or
 * from the built-in registry when that file is missing or invalid. Free texts
 * resolve to stable ids through normalised aliases. Created and loaded on the
 * GUI thread; read-only afterwards apart from the sets of ids in use.
 */
class QvnCategoryRegistry
{
    Q_DECLARE_TR_FUNCTIONS(QvnCategoryRegistry)
public:
    /** The process-wide registry. */
    static QvnCategoryRegistry &instance();

    /**
     * Loads the registry once; a non-empty `path` always loads again from that
     * file. Succeeds when the content came from a file. When the file is
     * missing ("file_missing"), unreadable ("file_unreadable"), over the
     * knowledge-file limits ("file_too_large", kKnowledgeFileLimits) or invalid
     * ("invalid_registry", the message lists the problems; also nesting too deep) the built-in
     * registry is installed instead and the failure is returned.
     */
    [[nodiscard]] OperationStatus ensureLoaded(const QString &path = QString());

    /**
     * Installs a registry unless one is: the file's, or the built-in one when
     * the file cannot be used (that failure is logged). For callers that need
     * a category map and have no use for where it came from.
     */
    void ensureInstalled();

    CategoryResolution resolveCategory(const QString &text);
    /** Resolves against secondary categories; a non-empty `parentId` must match exactly. */
    CategoryResolution resolveSecondaryCategory(const QString &text, const QString &parentId);
    CategoryResolution resolveTag(const QString &text);

    PrimaryCategoryDef primaryCategoryById(const QString &id);
    SecondaryCategoryDef secondaryCategoryById(const QString &id);
    TagDef tagById(const QString &id);
    QString storageKeyForCategory(const QString &id);

    QList<PrimaryCategoryDef> primaryCategories();
    QList<SecondaryCategoryDef> secondaryCategoriesOf(const QString &parentId);
    QList<SecondaryCategoryDef> filterSecondaryCategories(const QString &parentId, bool includeAll);
    QList<TagDef> filterTags();
    bool isTagFilterable(const QString &tagId);
    /** Follows replacement links of deprecated entries; empty when none is valid or on a cycle. */
    QString effectiveSecondaryId(const QString &secondaryId);

    void setUsedSecondaryIds(const QSet<QString> &ids);
    void setUsedTagIds(const QSet<QString> &ids);

    QString primaryCategoryDisplayName(const QString &text);
    /**
     * Label of the primary category a free category text resolves to, translated;
     * "—" when the text is empty or names no known category.
     */
    QString displayLabel(const QString &text);
    QString secondaryCategoryDisplayName(const QString &text);
    QString tagDisplayName(const QString &text);
    /** Texts under which a category text can be found, without duplicates. */
    QStringList categorySearchTerms(const QString &text);

    /**
     * Sets `primaryCategoryId`/`categoryUnresolved` from the ingredient's category text;
     * true when a primary category was resolved. `applyCategoryFields` (CategoryFields.h)
     * adds the taxonomy classification on top.
     */
    bool applyPrimaryCategory(Ingredient &ingredient);

    bool isLoadedExternal() const { return m_loadedExternal; }
    bool isUsingFallback() const { return m_usingFallback; }
    QString registryVersion() const { return m_registryVersion; }
    int schemaVersion() const { return m_schemaVersion; }

    /** Parses, indexes and validates a registry file; `registry` changes only on success. */
    static bool parseJson(const QByteArray &bytes, CategoryRegistryData &registry, QStringList &errors);
    /** Appends validation messages; true when `errors` is empty afterwards. */
    static bool validate(const CategoryRegistryData &registry, QStringList &errors);
    /** The built-in registry with its indexes built. */
    static CategoryRegistryData buildEmbeddedFallback();
    /** Rebuilds the seven indexes, appending index messages to `errors`. */
    static void rebuildIndexes(CategoryRegistryData &registry, QStringList &errors);
    /** Trimmed, lower-cased, runs of white space folded to one space. */
    static QString normalizeRegistryKey(const QString &text);

private:
    QvnCategoryRegistry() = default;
    void install(const CategoryRegistryData &data, bool external);

    CategoryRegistryData m_data;
    QSet<QString> m_usedSecondaryIds;
    QSet<QString> m_usedTagIds;
    bool m_loaded = false;
    OperationStatus m_loadStatus;
    bool m_loadedExternal = false;
    bool m_usingFallback = true;
    int m_schemaVersion = 1;
    QString m_registryVersion = QStringLiteral("1.0.0");
};
