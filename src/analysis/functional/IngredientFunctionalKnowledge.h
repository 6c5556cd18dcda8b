#pragma once

#include "analysis/functional/FunctionalKnowledgeOverlay.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "platform/OperationStatus.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/** One plain unit resolved for a language. */
struct PlainKnowledgeUnitText
{
    QString unitKey;
    /** What to show; empty when not available. */
    QString text;
    /** The unit has a text that is neither blank nor stale. */
    bool available = false;
    /** Another language than English was asked for and the English text is shown. */
    bool usedFallback = false;
    bool stale = false;
};

/** One plain comparison resolved for a language. */
struct PlainKnowledgeComparisonText
{
    QString ingredientId;
    /** As stored; may be empty. */
    QString otherIngredientId;
    /** Not trimmed; empty when not available. */
    QString text;
    bool available = false;
    bool usedFallback = false;
    bool stale = false;
    bool otherHasTechnical = false;
    bool otherHasPlain = false;
};

/**
 * The one entry point to the ingredient functional knowledge: availability, technical
 * records, status and the plain units and comparisons of an ingredient in a language.
 * It keeps the plain overlay of the language last asked for.
 *
 * Process-wide and reached from the GUI thread and the background advice jobs: the
 * stores serialise their own first loads, and the cached overlay is read and replaced
 * under a lock and handed out as a shared immutable value, so a caller keeps a valid
 * overlay even when another language replaces the cache meanwhile.
 *
 * Ingredient ids are used exactly as passed. A language hint that is blank means the
 * interface language; otherwise it is trimmed and lower-cased.
 */
class IngredientFunctionalKnowledge
{
public:
    static IngredientFunctionalKnowledge &instance();

    /** Both stores are loaded (technical first, then plain with its stale check). */
    bool isAvailable();

    bool hasTechnicalKnowledge(const QString &ingredientId);
    bool hasPlainKnowledge(const QString &ingredientId);
    /** Empty for an empty id, an unloaded store or an id without a record. */
    QJsonObject technicalRecord(const QString &ingredientId);
    /** The record's "knowledgeStatus" text; empty without one. */
    QString knowledgeStatus(const QString &ingredientId);

    static bool isDeferredIngredient(const QString &ingredientId);

    /** The hint trimmed and lower-cased; the system's language when it is blank. */
    static QString normalizedLocale(const QString &hint);

    /**
     * The cached plain overlay of the hint's code, loading it when another code was
     * cached; none for English, unsupported codes and a failed load. A failed load is
     * not repeated until another supported code has been asked for.
     */
    std::shared_ptr<const FunctionalKnowledgeOverlay> plainOverlay(const QString &hint);

    /**
     * The compiled-in plain overlay of a code, else "data/ifk_plain_i18n/ifk_plain_<code>.json"
     * in the data folder beside the executable. On failure the overlay holds the last error.
     */
    [[nodiscard]] static OperationStatus loadPlainOverlay(FunctionalKnowledgeOverlay &overlay, const QString &code);

    /** "whatIsIt", "whyUseIt", "inTheDough", "duringCooking", "finishedBait", "watchOut". */
    static QStringList plainUnitKeys();

    /** The record's units under the six keys, in display order, resolved for the hint's language. */
    QList<PlainKnowledgeUnitText> plainUnitTexts(const QString &ingredientId, const QString &hint);

    /**
     * `plainUnitTexts` of an id with a usable plain text (`hasPlainKnowledge`), else none.
     * Until the stores are loaded the record is read alone from the compiled-in files and
     * kept for the next ask: the first screen's advice needs the excerpts of a few
     * ingredients, and loading every record for them kept 2 MB and took 60-80 ms of the
     * window's thread before the window showed (the stores are read on a pool thread after).
     */
    QList<PlainKnowledgeUnitText> usablePlainUnitTexts(const QString &ingredientId, const QString &hint);

    /** One unit in a language, translated only when the overlay's digest matches its English text. */
    static PlainKnowledgeUnitText resolvePlainUnit(const QString &ingredientId, const QString &unitKey,
                                                   const PlainKnowledgeUnit &unit, const QString &hint,
                                                   const FunctionalKnowledgeOverlay *overlay);

    /** The record's comparisons in file order, resolved for the hint's language. */
    QList<PlainKnowledgeComparisonText> plainComparisons(const QString &ingredientId, const QString &hint);

private:
    IngredientFunctionalKnowledge() = default;

    QList<PlainKnowledgeUnitText> unitTextsOf(const QString &ingredientId, const PlainKnowledgeRecord &record,
                                              const QString &hint);
    /** The record read alone before the stores load (empty for an id without one); nothing when the files do not read so. */
    std::optional<PlainKnowledgeRecord> shippedPlainRecord(const QString &ingredientId);

    QMutex m_shippedMutex;
    QHash<QString, PlainKnowledgeRecord> m_shippedRecords;

    QMutex m_overlayMutex;
    QString m_plainLocale;
    std::shared_ptr<const FunctionalKnowledgeOverlay> m_plainOverlay;
    bool m_plainOverlayOk = false;
};
