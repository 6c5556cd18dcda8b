/*
 * Checks optional JSON fields and copies the accepted ones into the caller's variables. The named
 * number readers differ only in range and report kind; they go through `readNumber`, which adds
 * the found flag to the shared test in `takeNumber`. Text has its own path without reports. The
 * found flag is only ever set here, never cleared, so the caller must initialise it, and one
 * accepted field is enough to set it.
 */
#include "KnowledgeBlockFieldReader.h"

#include "catalog/KnowledgeBlockLog.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

// The id is held by reference, so passing a string literal would bind it to a temporary that is
// gone before the first read.
KnowledgeBlockFieldReader::KnowledgeBlockFieldReader(const QJsonObject &block, bool &found,
                                                     const QString &ingredientId, Report report)
    : m_block(block)
    , m_found(found)
    , m_ingredientId(ingredientId)
    , m_report(report)
{
}

// Both bounds are inclusive: for 0 to 100, 100 is accepted and 100.5 is reported. `value` is
// written only on success.
bool KnowledgeBlockFieldReader::takeNumber(const QString &key, double low, double high,
                                           Report report, double &value) const
{
    const auto it = m_block.constFind(key);
    if (it == m_block.constEnd())
        return false;
    const QJsonValue v = it.value();
    // An explicit null counts as "not given", so it leaves before the report.
    if (v.isNull() || v.isUndefined())
        return false;
    // A number written as text, a bool or a container is not a number.
    const double number = v.isDouble() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN();
    // The NaN that stands for a wrong type fails the finite test, so wrong types and out-of-range
    // numbers share one rejection path.
    if (std::isfinite(number) && number >= low && number <= high) {
        value = number;
        return true;
    }
    reportRejected(key, report);
    return false;
}

void KnowledgeBlockFieldReader::readNumber(const QString &key, double &target, double low,
                                           double high, Report report)
{
    double value = 0.0;
    if (takeNumber(key, low, high, report, value)) {
        target = value;
        m_found = true;
    }
}

bool KnowledgeBlockFieldReader::takeRangedNumber(const QString &key, double low, double high,
                                                 double &value) const
{
    // Bypasses `readNumber`, so the found flag stays as it was and the caller must set its own.
    return takeNumber(key, low, high, m_report, value);
}

void KnowledgeBlockFieldReader::readRangedNumberField(const QString &key, double &target,
                                                      double low, double high)
{
    readNumber(key, target, low, high, m_report);
}

void KnowledgeBlockFieldReader::readLiquidPercentField(const QString &key, double &target)
{
    // The report kind is fixed here, whatever kind the constructor received.
    readNumber(key, target, 0.0, 100.0, Report::LiquidComposition);
}

void KnowledgeBlockFieldReader::readPreservationPercentField(const QString &key, double &target)
{
    readNumber(key, target, 0.0, 100.0, Report::Preservation);
}

void KnowledgeBlockFieldReader::readPreservationFractionField(const QString &key, double &target)
{
    readNumber(key, target, 0.0, 1.0, Report::Preservation);
}

void KnowledgeBlockFieldReader::readJsonTextField(const QString &key, QString &target)
{
    const auto it = m_block.constFind(key);
    if (it == m_block.constEnd())
        return;
    const QString text = it.value().toString().trimmed(); // non-text reads as empty
    if (text.isEmpty())
        return;
    target = text;
    m_found = true;
}

void KnowledgeBlockFieldReader::reportRejected(const QString &key, Report report) const
{
    // No default case: a new report kind needs its own branch, or its rejections go unlogged.
    switch (report) {
    case Report::LiquidComposition:
        logLiquidCompositionIgnored(m_ingredientId, key);
        break;
    case Report::Preservation:
        logPreservationIgnored(m_ingredientId, key);
        break;
    case Report::NutritionHandling:
        logNutritionHandlingIgnored(m_ingredientId, key);
        break;
    }
}
