#pragma once

#include <QList>
#include <QString>

struct RecipeDiagnosticFinding;

/*
 * The analysis writes its warnings and finished-bait notes as free English
 * sentences; these rules recognise fixed phrases in them (lower-case substring
 * match, so "low" is found in "yellow") to give each a severity, title,
 * category and advice. A code is compared exactly. Texts are translated in the
 * context "RecipeWarningEngine"; a default passed in comes back unchanged.
 */

bool matchesSwellingFamily(const QString &text);
bool matchesEggFamily(const QString &code, const QString &text);
/** Looks in the code, one blank and the text joined. */
bool matchesBlockingFamily(const QString &code, const QString &text);
bool matchesHardnessFamily(const QString &text);
bool matchesOilAttractionFamily(const QString &text);
bool matchesWarningFamily(const QString &text);
bool matchesSolubilityFamily(const QString &text);
bool matchesStarchOilFamily(const QString &text);
bool matchesNoteFamily(const QString &text);
bool matchesMoistureFamily(const QString &code, const QString &text);

/** Severity 0, 1 or 2 of an analysis sentence. */
int severityFromText(const QString &text);
/** Category of a finding made from `text`, else `defaultCategory`. */
QString noteFamilyCategory(const QString &text, const QString &defaultCategory);
/** Title of a finding made from an analysis sentence, else `defaultTitle`. */
QString tradeOffTitle(const QString &text, const QString &defaultTitle);
/** Recommended action for a finding made from `text` with `severity`. */
QString tradeOffAdviceText(const QString &text, int severity);
/** Title of a finished-bait problem finding. */
QString moistureNoteTitle(const QString &code, const QString &text);
/** Finding kind of a finished-bait problem code: 2 moisture, 1 structure or 10 general. */
int moistureTopicClass(const QString &code);
/** Trimmed base, then a full stop (when the base is not empty) and the trimmed suffix when not blank. */
QString joinFindingKey(const QString &base, const QString &suffix);

namespace RecipeWarningEngine {
/**
 * Merges repeats in place, keeping the first of each: same non-empty key, or
 * the same trimmed text ignoring case. The kept finding takes a more severe
 * severity, the smaller order at equal severity, and a title or advice it
 * lacks; everything else of the repeat is dropped.
 */
void deduplicateFindings(QList<RecipeDiagnosticFinding> &findings);
}
