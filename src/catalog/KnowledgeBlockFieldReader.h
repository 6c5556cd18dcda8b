#pragma once

#include <QJsonObject>
#include <QString>

/**
 * Reads the optional fields of one knowledge block (a JSON object such as
 * "liquid_composition" or "preservation") into the caller's fields. A field is
 * taken only when it is present, well-typed and in range; then the block's found
 * flag is set. A present but unusable number is left out and reported through the
 * block's diagnostic line; an absent or null field is skipped silently. A rejected
 * field keeps whatever the caller had put into its target.
 *
 * The reader borrows the object, the found flag and the id; they must outlive it.
 */
class KnowledgeBlockFieldReader
{
public:
    /** Which diagnostic line reports a rejected number of the ranged readers. */
    enum class Report { LiquidComposition, Preservation, NutritionHandling };

    KnowledgeBlockFieldReader(const QJsonObject &block, bool &found, const QString &ingredientId,
                              Report report);

    /** A finite number from 0 to 100 (liquid-composition report). */
    void readLiquidPercentField(const QString &key, double &target);
    /** A finite number from 0 to 100 (preservation report). */
    void readPreservationPercentField(const QString &key, double &target);
    /** A finite number from 0 to 1 (preservation report). */
    void readPreservationFractionField(const QString &key, double &target);
    /** A text that is not empty after trimming, stored trimmed; never reported. */
    void readJsonTextField(const QString &key, QString &target);

    /**
     * A finite number in [low, high] reported through this block's line; the shared
     * rule behind the named readers, for blocks with other ranges (pH, energy).
     */
    void readRangedNumberField(const QString &key, double &target, double low, double high);

    /**
     * Number rule without the found flag: true with `value` set when the key holds a
     * finite number in range; false (reporting the key when it was present and not
     * null) otherwise. For fields whose acceptance the caller decides itself.
     */
    bool takeRangedNumber(const QString &key, double low, double high, double &value) const;

private:
    bool takeNumber(const QString &key, double low, double high, Report report,
                    double &value) const;
    void readNumber(const QString &key, double &target, double low, double high, Report report);
    void reportRejected(const QString &key, Report report) const;

    const QJsonObject &m_block;
    bool &m_found;
    const QString &m_ingredientId;
    Report m_report;
};
