#pragma once

// The list and preview of the reference-profile picker: suggested profiles first,
// then the others, filtered by category and search text. Pure functions over a
// profile set, so the dialog only shows what they return.

#include "core/ReferenceProfile.h"
#include "reference/EffectiveReferenceProfile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct ReferenceProfileSet;

/** One entry of the picker list: a section header, or a profile with its id. */
struct ReferenceProfilePickerEntry
{
    bool header = false;
    QString text;
    /** Empty for headers. */
    QString profileId;
};

/** Profile targets shown in the preview at most. */
inline constexpr int kReferencePickerPreviewTargets = 8;

/** A profile text translated in the context "ReferenceProfile"; the stored text when there is no translation. */
QString referenceProfileTranslatedText(const QString &stored);

/** The distinct stored categories of `profiles`, sorted case-insensitively. */
QStringList referenceProfilePickerCategories(const ReferenceProfileSet &profiles);

/**
 * Whether `profile` passes an exact `category` (empty: any) and `search`, which is
 * trimmed and lower-cased here and looked for in the translated name, the translated
 * description and the id, each lower-cased.
 */
bool referenceProfileMatchesPickerFilter(const ReferenceProfile &profile, const QString &category,
                                         const QString &search);

/**
 * The picker list: "Suggested profiles" (whenever there are suggestions) with the
 * suggested profiles the set has and the filter passes, then "All profiles" with every
 * other passing profile in the set's order. The entry of `currentProfileId` gets
 * " (selected)" after its name.
 */
QList<ReferenceProfilePickerEntry> buildReferenceProfilePickerEntries(
    const ReferenceProfileSet &profiles, const QList<ReferenceProfileSuggestion> &suggestions,
    const QString &currentProfileId, const QString &category, const QString &search);

/** The rich-text preview of `profile`, every value escaped; at most eight target lines. */
QString referenceProfilePickerPreview(const ReferenceProfile &profile);
