#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

/**
 * The explainability report's vocabulary, its stored JSON form, content hash
 * and validation. Pure and re-entrant: composition calls these on analysis
 * worker threads. Shown texts are translated in the context
 * "RecipeExplainability" at each call.
 */
namespace RecipeExplainability {

/** The stored id; a value outside the enumeration gives "MixedOrUnclear". */
QString strategyId(RecipeExplainabilityStrategy strategy);
/** Trimmed, exact (case included) match of the twelve ids; anything else MixedOrUnclear. */
RecipeExplainabilityStrategy strategyFromId(const QString &text);
/** The translated shown text; MixedOrUnclear and values out of range give "Mixed or unclear". */
QString strategyText(RecipeExplainabilityStrategy strategy);

/** The stored id; out of range gives "Summary". */
QString statementTypeId(RecipeExplainabilityStatementType type);
/** Trimmed exact match of "Strength" … "Appendix"; anything else Summary. */
RecipeExplainabilityStatementType statementTypeFromId(const QString &text);

/** "Info", "Positive", "Caution" or "Warning"; out of range gives "Info". */
QString severityId(RecipeExplainabilitySeverity severity);
/** Trimmed exact match of "Positive", "Caution", "Warning"; anything else Info. */
RecipeExplainabilitySeverity severityFromId(const QString &text);

/** The translated priority word; any value but 0, 1, 3 and 4 gives "Optional". */
QString priorityText(RecipeExplainabilityPriority priority);

/**
 * Whether "QVN_RECIPE_EXPLAINABILITY_DIAG" is on (a non-zero integer when the
 * switches were last applied). A cheap flag test; callers use it to skip work
 * that only feeds a diagnostic line.
 */
bool diagEnabled();
/**
 * Writes "[QVN_RECIPE_EXPLAINABILITY_DIAG] <stage> <message>" when the switch
 * is on (an empty message leaves tag and stage). Any thread.
 */
void logDiag(const QString &stage, const QString &message = QString());

/** One text per array element (a non-string element gives an empty text); not an array: empty. */
QStringList stringListFromJson(const QJsonValue &value);

/** The thirteen keys of one statement, all written. */
QJsonObject statementToJson(const RecipeExplainabilityStatement &statement);
/** Never fails: a missing or mistyped key gives the field's default. */
RecipeExplainabilityStatement statementFromJson(const QJsonObject &object);

/**
 * The seventeen keys of the report document, all written; a non-finite
 * confidence has no JSON form and is written as null.
 */
QJsonObject reportToJson(const RecipeExplainabilityReport &report);
/**
 * Reads a report document; never fails and checks nothing (the schema version
 * is kept as stored). Whether it may be kept is for `validateReport`,
 * `RecipeExplainabilityReport::isUsable` and the stored-report repair.
 */
RecipeExplainabilityReport reportFromJson(const QJsonObject &object);

/**
 * 64 lower-case hex digits: the SHA-256 of the compact document of the report
 * with its id and composition time cleared, so only the content counts.
 */
QString contentHash(const RecipeExplainabilityReport &report);

/**
 * The checks of a report, every issue blocking: the schema version, finite
 * confidences, non-empty unique statement ids and evidence on every statement
 * but an Appendix. Nothing else is checked.
 */
RecipeExplainabilityValidation validateReport(const RecipeExplainabilityReport &report);

} // namespace RecipeExplainability
