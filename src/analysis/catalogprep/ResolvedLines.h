#pragma once

#include "analysis/catalogprep/KnowledgeEntryTags.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class PreparedCatalog;

/**
 * What every stage asks of one analysis line, found once per analysis: its
 * catalog row in the analysis's preparation, its identity key, its knowledge
 * entry with the entry's tags split once, and its kind.
 */
struct ResolvedLine
{
    /** The line's catalog row, null when none; points into the analysed catalog. */
    const Ingredient *row = nullptr;
    /** The row's position in the preparation, -1 when none. */
    qsizetype rowPosition = -1;
    /** canonicalIngredientKey of the id, else of the name: the line's identity in merges. */
    QString key;
    /** canonicalIngredientKey of the name alone. */
    QString nameKey;
    /** The line's knowledge entry (by id and name), null when none; points into the pinned knowledge. */
    const IngredientIntelligence *knowledge = nullptr;
    /** The key the entry is stored under; empty without an entry. */
    QString knowledgeKey;
    /** The entry's tags, split once; empty without an entry. */
    KnowledgeEntryTags knowledgeTags;
    /** The line's name, lower-cased. */
    QString lowerName;
};

/**
 * The lines of one analysis bound to their catalog rows and knowledge once, at
 * the analysis entry, and handed to every stage with the options. A stage
 * reads the resolved line of a line of its recipe only while that recipe holds
 * the very list these were resolved for (`describes`); a changed copy (a
 * scaled or edited recipe) is not described and gets lines of its own
 * (`RecipeInsightsService::resolvedLinesFor`). Immutable, so threads may share it.
 */
class ResolvedLines
{
public:
    using Ptr = std::shared_ptr<const ResolvedLines>;
    /** The resolved line of a line (see `identityOf`); it follows from the line's id and name only. */
    using IdentityOf = std::function<ResolvedLine(const RecipeLine &)>;

    /**
     * The resolved line of `line` whose catalog row is `row` (null when none)
     * in the catalog `prepared` describes (may be null without a catalog),
     * with its knowledge entry from `intelligence` (may be null). Pure.
     */
    static ResolvedLine identityOf(const RecipeLine &line, const Ingredient *row, const PreparedCatalog *prepared,
                                   const IngredientIntelligenceMap *intelligence);

    /**
     * Every line of `lines` resolved by `identityOf` under the knowledge
     * `intelligence`. A line whose id and name are those of a line of
     * `earlier` (made under the same knowledge) takes that line's instead.
     */
    static Ptr resolve(const QList<RecipeLine> &lines, const IngredientIntelligenceMap *intelligence,
                       const IdentityOf &identityOf, const ResolvedLines *earlier = nullptr);

    /** Whether `lines` is the list these were resolved for (the same storage): line i is then `at(i)`. */
    bool describes(const QList<RecipeLine> &lines) const
    {
        return lines.constData() == m_lines.constData() && lines.size() == m_lines.size();
    }

    /** The first resolved line of a line with exactly `id` and `name`, or null. */
    const ResolvedLine *find(const QString &id, const QString &name) const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (m_lines.at(i).ingredientId == id && m_lines.at(i).name == name)
                return &m_resolved.at(i);
        }
        return nullptr;
    }

    /** The resolved line of line `i` (0 <= i < size()). */
    const ResolvedLine &at(qsizetype i) const { return m_resolved.at(i); }
    qsizetype size() const { return m_resolved.size(); }
    /** The knowledge the lines were resolved under. */
    const IngredientIntelligenceMap *intelligence() const { return m_intelligence; }

private:
    QList<RecipeLine> m_lines;
    QList<ResolvedLine> m_resolved;
    const IngredientIntelligenceMap *m_intelligence = nullptr;
};
